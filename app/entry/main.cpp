// The program's entry point.
#include <filesystem>
#include <system_error>

#include "app/application/AnalyserApp.h"
#include "app/StartUp.h"
#include "app/application/GuardedApplication.h"
#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/dosing/GasAdsAnalysisBackf.h"
#include "conditions/dosing/GasAdsDoseOpt.h"
#include "isotherm/range/PressureRange.h"
#include "conditions/equil/GasAdsAnalysisEquil.h"
#include "conditions/pot/PoAndTDC.h"
#include "conditions/prep/GasAdsAnalysisPrep.h"
#include "conditions/tables/PressureTableBase.h"
#include "reports/output/bridges/SectionReportTables.h"
#include "reports/output/errors/BaseReportList.h"
#include "reports/output/gui/dest/InstallReportDestinations.h"
#include "reports/output/gui/overlay/OverlaySelector.h"
#include "reports/output/overlay/OverlayList.h"
#include "reports/output/plot/PlotData.h"
#include "sample/degas/DegasTableTypes.h"
#include "sample/info/SampleInformationTypes.h"
#include "spc/variables/SPCFormatters.h"
#include "core/crash/LeftCrashDump.h"
#include "logs/gui/LogUI.h"
#include "platform/CrashHandler.h"
#include "platform/ProgramFolder.h"
#include "platform/WindowHandles.h"
#include "ui/units/InstallUnitsDialog.h"

int main(int argc, char** argv) {
    std::error_code ec;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) executable = std::filesystem::absolute(argv[0]);
    // A crash from here on leaves a dump in the program folder's "Log" folder.
    platform::InitProgramFolder(executable);
    CCrashHandler crashHandler;
    crashHandler.InstallProcessHandlers();
    crashHandler.InstallThreadHandlers();

    CGuardedApplication application(argc, argv);

    // The entry point ties the subsystems together: higher ones install their
    // implementations of the hooks that lower ones declare.
    InstallLogUI();
    InstallUnitsDialog();
    InstallReportDestinations();
    InstallSectionReportTables();
    InstallOverlaySelector();
    // The libraries above the shell describe their stored classes' members and build
    // their formatters, in dependency order.
    SetLibraryRegistration([] {
        RegisterDegasTableTypes();
        RegisterSampleInformationTypes();
        RegisterPressureTableDescriptions();  // with the points' descriptions
        RegisterAdsorptiveDescriptions();
        RegisterPoAndTDCDescriptions();
        RegisterEquilibrationDescriptions();
        RegisterAnalysisPrepDescriptions();
        RegisterDoseOptDescriptions();
        RegisterAnalysisBackfDescriptions();
        RegisterPressureRangeDescription();
        BuildSPCFormatters();
        RegisterBaseReportListDescription();
        RegisterPlotDataDescription();
        RegisterOverlayListDescription();
    });
    C4810App app;
    int result = 1;
    if (app.InitInstance(executable)) {
        // A crash of the last run is told once the main window stands.
        ReportLeftCrashDump(platform::GetMainWnd());
        result = app.Run();
    }
    app.ExitInstance();
    return result;
}
