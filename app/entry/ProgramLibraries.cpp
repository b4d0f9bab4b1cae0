#include "app/entry/ProgramLibraries.h"

#include "calc/CalcLibrary.h"
#include "conditions/ConditionsLibrary.h"
#include "conditions/points/ReportID.h"
#include "core/CoreLibrary.h"
#include "isotherm/IsothermLibrary.h"
#include "isotherm/collected/CollectedDataLibrary.h"
#include "reports/fits/ReportsFitsLibrary.h"
#include "reports/framework/ReportsFrameworkLibrary.h"
#include "reports/model/ReportsModelLibrary.h"
#include "reports/model/options/ReportOptionsBase.h"
#include "sample/SampleLibrary.h"
#include "spc/SpcLibrary.h"
#include "storage/StorageLibrary.h"

void RegisterProgramLibraries()
{
    RegisterCoreLibrary();
    RegisterStorageLibrary();
    RegisterReportsModelLibrary();
    RegisterIsothermLibrary();  // the gas records, below the documents that hold them
    RegisterCalcLibrary();
    RegisterSampleLibrary();
    RegisterConditionsLibrary();
    // The report options name their selected reports by the points' report identities,
    // which rank above the report model.
    RegisterReportOptionsBaseDescription([](int number) { return ReportTypeText(static_cast<ReportID>(number)); });
    RegisterCollectedDataLibrary();  // the collected data, above the analysis conditions
    RegisterReportsFrameworkLibrary();  // the report types, above the documents they read
    RegisterReportsFitsLibrary();
    RegisterSpcLibrary();
}
