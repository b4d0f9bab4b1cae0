#include "app/entry/ProgramLibraries.h"

#include "calc/CalcLibrary.h"
#include "calibration/CalibrationLibrary.h"
#include "conditions/ConditionsLibrary.h"
#include "core/CoreLibrary.h"
#include "instrument/InstrumentLibrary.h"
#include "isotherm/IsothermLibrary.h"
#include "logs/eventlog/EventLogHooks.h"
#include "isotherm/collected/CollectedDataLibrary.h"
#include "platform/gui/PlatformGuiLibrary.h"
#include "reports/fits/ReportsFitsLibrary.h"
#include "reports/framework/ReportsFrameworkLibrary.h"
#include "reports/model/ReportsModelLibrary.h"
#include "reports/output/ReportsOutputLibrary.h"
#include "reports/poresize/ReportsPoresizeLibrary.h"
#include "reports/micropore/ReportsMicroporeLibrary.h"
#include "sample/SampleLibrary.h"
#include "sample/document/SampleDocumentLibrary.h"
#include "spc/SpcLibrary.h"
#include "scripting/ScriptingLibrary.h"
#include "scripts/ScriptsLibrary.h"
#include "service/ServiceLibrary.h"
#include "storage/StorageLibrary.h"
#include "storage/gui/StorageGuiHooks.h"
#include "ui/UiHooks.h"
#include "sample/gui/SampleGuiHooks.h"

void RegisterProgramLibraries()
{
    platform::RegisterPlatformGuiLibrary();
    RegisterCoreLibrary();
    RegisterStorageLibrary();
    RegisterReportsModelLibrary();
    RegisterReportsOutputLibrary();
    RegisterIsothermLibrary();  // the gas records, below the documents that hold them
    RegisterCalcLibrary();
    RegisterSampleLibrary();
    RegisterConditionsLibrary();
    RegisterCollectedDataLibrary();  // the collected data, above the analysis conditions
    RegisterSampleDocumentLibrary();  // the sample documents, above both
    RegisterReportsFrameworkLibrary();  // the report types, above the documents they read
    RegisterReportsFitsLibrary();
    RegisterReportsPoresizeLibrary();
    RegisterReportsMicroporeLibrary();
    RegisterSpcLibrary();
    RegisterInstrumentLibrary();  // the analyser's event texts, which the event logs expand
    RegisterCalibrationLibrary();
    RegisterScriptingLibrary();  // the user-defined report, above the report types it reads
    RegisterScriptsLibrary();  // the analyser's script steps and recording channels
    RegisterServiceLibrary();  // the service-test report items the scripts read
}

std::vector<NHooks::HookList> ProgramLibraryHooks()
{
    return {CoreLibraryHooks(),   UiLibraryHooks(),        StorageLibraryHooks(),  StorageGuiLibraryHooks(),
            ReportsModelLibraryHooks(), IsothermLibraryHooks(), SampleLibraryHooks(), SampleGuiLibraryHooks(),
            ConditionsLibraryHooks(), SampleDocumentLibraryHooks(), ReportsFrameworkLibraryHooks(),
            ScriptingLibraryHooks(), InstrumentLibraryHooks(),
            EventLogLibraryHooks(), ScriptsLibraryHooks(),
            SpcLibraryHooks(), ServiceLibraryHooks()};
}
