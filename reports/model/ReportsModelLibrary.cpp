#include "reports/model/ReportsModelLibrary.h"

#include "reports/model/options/ImportedPoreDataSet.h"
#include "reports/model/options/ReportOptionsSubset.h"
#include "reports/model/overlay/OverlayList.h"
#include "reports/model/plot/PlotData.h"
#include "reports/model/reporttypes/BaseReportList.h"
#include "reports/model/reporttypes/ReportDescriptions.h"

void RegisterReportsModelLibrary()
{
    // The first description of a class stays, so a repeated call changes nothing.
    RegisterBaseReportDescription();
    RegisterReportListBaseDescription();
    RegisterBaseReportListDescription();
    RegisterPlotDataDescription();
    RegisterOverlayListDescription();
    RegisterImportedPoreDataSetDescription();
    RegisterReportOptionsSubsetDescription();
}
