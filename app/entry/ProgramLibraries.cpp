#include "app/entry/ProgramLibraries.h"

#include "conditions/ConditionsLibrary.h"
#include "core/CoreLibrary.h"
#include "isotherm/IsothermLibrary.h"
#include "isotherm/collected/CollectedDataLibrary.h"
#include "reports/framework/ReportsFrameworkLibrary.h"
#include "reports/model/ReportsModelLibrary.h"
#include "sample/SampleLibrary.h"
#include "spc/SpcLibrary.h"
#include "storage/StorageLibrary.h"

void RegisterProgramLibraries()
{
    RegisterCoreLibrary();
    RegisterStorageLibrary();
    RegisterReportsModelLibrary();
    RegisterIsothermLibrary();  // the gas records, below the documents that hold them
    RegisterSampleLibrary();
    RegisterConditionsLibrary();
    RegisterCollectedDataLibrary();  // the collected data, above the analysis conditions
    RegisterReportsFrameworkLibrary();  // the report types, above the documents they read
    RegisterSpcLibrary();
}
