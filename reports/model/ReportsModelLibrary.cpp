#include "reports/model/ReportsModelLibrary.h"

#include "reports/model/options/ImportedPoreDataSet.h"
#include "reports/model/options/ReportOptionsSubset.h"
#include "reports/model/overlay/OverlayList.h"
#include "reports/model/plot/PlotData.h"
#include "reports/model/reporttypes/BaseReportList.h"

void RegisterReportsModelLibrary()
{
    // The first description of a class stays, so a repeated call changes nothing.
    RegisterBaseReportListDescription();
    RegisterPlotDataDescription();
    RegisterOverlayListDescription();
    RegisterImportedPoreDataSetDescription();
    RegisterReportOptionsSubsetDescription();
}
