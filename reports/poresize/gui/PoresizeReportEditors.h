#pragma once

#include <cstdint>
#include <vector>

// The editors of the pore-size reports (BJH and Dollimore-Heal, DFT), registered by report
// number with the report types' editor makers (reports/framework/gui). Once at start-up.
void RegisterPoresizeReportEditors();
// The report numbers whose option and interactive editors are registered here.
const std::vector<std::uint16_t>& PoresizeEditedReports();
