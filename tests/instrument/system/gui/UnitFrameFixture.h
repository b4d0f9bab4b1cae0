#pragma once
// For the tests that start an analyser unit on a real main frame: the frame shown over the
// program's sources with the instrument shell on the analysers' start-up type (and taken
// back afterwards), and the program's service folders with the file layer over them.

#include <QApplication>
#include <filesystem>
#include <memory>

#include "app/mainframe/MainFrameBase.h"
#include "app/mainframe/MainFrameSources.h"
#include "core/files/FileSpec.h"
#include "instrument/startup/InstrumentComBase.h"
#include "instrument/system/InitStartupType.h"
#include "instrument/system/gui/InstrumentShellWindow.h"
#include "logs/gui/InstLogViewFactory.h"
#include "platform/WindowHandles.h"
#include "service/gui/ServiceTestController.h"
#include "storage/attributes/FileAttr.h"
#include "storage/manager/FileManager.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/runonce/RunOnceScope.h"

namespace unitframe_test {

inline void ShowFrameForUnits(CMainFrameBase& frame)
{
    InstallInstLogViewMaker();
    frame.InitFrame();
    InstallMainFrameSources();
    // The unit loop points the main window at its own queue: the frame takes it back.
    platform::SetMainWnd(&frame.GetWnd());
    frame.show();
    GetInitStartupType(0).SetShell(&GetInstrumentShellWindow());
}

// As at the program's end: an operation still counted in the run-once scope is forgotten,
// so the next test starts, as the next program does, with none.
inline void ReleaseFrameForUnits()
{
    GetInitStartupType(0).SetShell(nullptr);
    platform::SetMainWnd(nullptr);
    DestroyRunOnceScope();
}

// The service folders as the program's installation has them, and the file layer over the
// program folder, installed, offering the program's own files.
inline std::unique_ptr<CFileSubsystem> ServiceFileLayer(const std::filesystem::path& programFolder,
                                                        const CFileSpec& settingsFile)
{
    for (const char* sub : {"service/template", "service/userdiag", "data", "Hardware"})
        std::filesystem::create_directories(programFolder / sub);
    auto files = std::make_unique<CFileSubsystem>(CStr(u"4850"), settingsFile, settingsFile);
    files->BuildDirectoryInfoTable();
    SetFileSubsystem(files.get());
    files->GetFileManager().SetAttributeList({SFileAttr(0, CStr(u"4850"), 2)});
    return files;
}

// Runs the unit's loop (the simulated analyser included) for the seconds of its virtual
// time, in steps of 100 ms, letting the windows follow.
template <class Loop>
void RunFor(Loop& loop, int seconds)
{
    for (int i = 0; i < seconds * 10; ++i) {
        loop.Run(100);
        QApplication::processEvents();
    }
}

// The unit's service-test controller of the kind; null when it has none.
inline CServiceTestController* ServiceTestControllerOf(const CInstrumentComSystem& system, int kind)
{
    for (const auto& controller : system.GetControllers())
        if (auto* found = dynamic_cast<CServiceTestController*>(controller.get()); found && found->GetKind() == kind)
            return found;
    return nullptr;
}

}  // namespace unitframe_test
