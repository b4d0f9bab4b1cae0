#pragma once
// The editors of the micropore, isotherm and validation reports, registered by report
// number with the report types' editor makers (reports/framework/gui). Once at start-up.
void RegisterMicroporeReportEditors();
