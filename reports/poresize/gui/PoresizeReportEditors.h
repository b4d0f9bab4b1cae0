#pragma once
// The editors of the pore-size reports, registered by report number with the report
// types' editor makers (reports/framework/gui). Once at start-up.
void RegisterPoresizeReportEditors();
