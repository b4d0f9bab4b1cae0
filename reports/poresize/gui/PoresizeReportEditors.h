#pragma once
// The editors of the BJH and Dollimore-Heal reports, registered by report number with
// the report types' editor makers (reports/framework/gui). Once at start-up.
void RegisterPoresizeReportEditors();
