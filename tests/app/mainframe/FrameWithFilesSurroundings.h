#pragma once
// A shown main frame over the test's own program folder with a file subsystem (settings
// file "vestra.INI" there) and an autostart folder of the test's own for the run-once
// registration, for tests of the instrument windows that keep records in a unit's data
// file. A derived fixture lets its windows go in its own destructor, before this one.

#include <QApplication>

#include <filesystem>
#include <memory>

#include "app/mainframe/MainFrameBase.h"
#include "app/mainframe/MainFrameSources.h"
#include "core/settings/ProgramSettings.h"
#include "platform/RunOnce.h"
#include "platform/WindowHandles.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/app/mainframe/MainFrameTestSupport.h"
#include "ui/runonce/RunOnceScope.h"

namespace mainframe_test {

class FrameWithFilesSurroundings : public FrameSurroundings {
public:
    FrameWithFilesSurroundings() : m_savedAutostart(platform::AutostartFolder())
    {
        GetProgramSettings();
        platform::SetAutostartFolder(folder.Path() / "autostart");
        DestroyRunOnceScope();
        subsystem = std::make_unique<CFileSubsystem>(CStr(u"4850"), settingsFile, settingsFile);
        subsystem->BuildDirectoryInfoTable();
        SetFileSubsystem(subsystem.get());
        frame->InitFrame();
        InstallMainFrameSources();
        platform::SetMainWnd(&frame->GetWnd());
        frame->show();
    }
    ~FrameWithFilesSurroundings()
    {
        QApplication::processEvents();
        platform::SetMainWnd(nullptr);
        frame.reset();
        SetFileSubsystem(nullptr);
        subsystem.reset();
        DestroyRunOnceScope();
        platform::SetAutostartFolder(m_savedAutostart);
    }

    std::unique_ptr<CMainFrameBase> frame = std::make_unique<CMainFrameBase>();
    CFileSpec settingsFile{CStr::FromUtf8((folder.Path() / "vestra.INI").string())};
    std::unique_ptr<CFileSubsystem> subsystem;

private:
    std::filesystem::path m_savedAutostart;
};

}  // namespace mainframe_test
