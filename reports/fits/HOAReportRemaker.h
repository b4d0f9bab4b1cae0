#pragma once
// How a heat-of-adsorption report window is made again in the units chosen later: from a
// copy of what its editor held when the report was made (the editor is gone by then).

#include <vector>

#include "reports/model/items/ReportModel.h"

class IHOAReportEditor;

// The report made again from the same samples, temperatures, quantities and pages, without
// telling again what went wrong with single samples. A sample that added points then and
// does not now (its file deleted or changed) leaves the window as it is. contributed: by
// sample, whether it added points when the report was made.
ReportRemaker HOAReportRemaker(const IHOAReportEditor& editor, std::vector<bool> contributed);
