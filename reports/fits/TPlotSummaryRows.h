#pragma once
// What the summary page takes from the sample's t-plot report: the micropore area, the
// external surface area and the micropore volume of the sample's result of this run.

#include <optional>

class CReportParamTable;
class CReportType;
class GADList;

struct STPlotSummaryValues {
    double microporeArea = 0.0;
    double externalArea = 0.0;
    double microporeVolume = 0.0;
};

// The sample's t-plot results when the type is there and its run over the list
// succeeds; empty otherwise, so no earlier run's results are ever shown or judged.
std::optional<STPlotSummaryValues> TPlotSummaryValues(CReportType* type, GADList& isotherms);
// The area table's t-plot lines: the micropore area (6043) only when it is 0 or more,
// the external area (6044); each with the blank row after it.
void AddTPlotSummaryAreaRows(CReportParamTable& table, const STPlotSummaryValues& values, bool showMicroporeArea,
                             bool showExternalArea);
// The pore-volume table's micropore volume row (6056) and the blank row after it.
void AddTPlotSummaryVolumeRow(CReportParamTable& table, const STPlotSummaryValues& values);
