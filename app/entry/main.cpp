// The program's entry point.
#include <filesystem>
#include <system_error>

#include "app/StartUp.h"
#include "app/program/application/AnalyserApp.h"
#include "app/application/GuardedApplication.h"
#include "app/entry/ProgramHooks.h"
#include "app/entry/ProgramLibraries.h"
#include "core/crash/LeftCrashDump.h"
#include "core/text/Str.h"
#include "platform/CrashHandler.h"
#include "platform/ProgramFolder.h"
#include "platform/WindowHandles.h"
#include "platform/gui/QtStartUpGuard.h"

int main(int argc, char** argv) {
    std::error_code ec;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) executable = std::filesystem::absolute(argv[0]);
    // A crash from here on leaves a dump in the program folder's "Log" folder.
    platform::InitProgramFolder(executable);
    CCrashHandler crashHandler;
    crashHandler.InstallProcessHandlers();
    crashHandler.InstallThreadHandlers();

    // Without a display Qt ends the process; that is no crash of the program, so it ends
    // with one plain line instead of Qt's abort and a crash dump.
    platform::CQtStartUpGuard startUpGuard(CStr(kNoDisplayMessage).ToUtf8());
    CGuardedApplication application(argc, argv);
    startUpGuard.End();

    // The entry point ties the subsystems together: higher ones install their
    // implementations of the hooks that lower ones declare, and every library registers
    // its tables, before the application starts.
    InstallProgramHooks();
    RegisterProgramLibraries();
    C4810App app;
    int result = 1;
    // With a hook left empty a part of the program would silently do nothing: the log says
    // which, and the program ends instead of running so.
    if (app.InitInstance(executable) && CheckProgramHooks()) {
        // A crash of the last run is told once the main window stands.
        ReportLeftCrashDump(platform::GetMainWnd());
        result = app.Run();
    }
    app.ExitInstance();
    return result;
}
