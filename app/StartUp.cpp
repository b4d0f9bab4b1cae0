#include "app/StartUp.h"

#include <QApplication>
#include <clocale>

#include "core/log/LogMessage.h"
#include "core/log/Logger.h"
#include "core/text/Str.h"
#include "platform/ProgramFolder.h"
#include "platform/VersionInfo.h"
#include "platform/WindowHandles.h"
#include "platform/gui/DialogFonts.h"
#include "platform/gui/MessageBus.h"
#include "platform/gui/ProgramCaption.h"
#include "platform/gui/ResourceIcon.h"
#include "platform/gui/Wnd.h"
#include "ui/frames/DialogFonts.h"

namespace {
CWnd& DesktopWindow() {
    static CWnd desktop;
    return desktop;
}
}  // namespace

void SetUpProcess(const std::filesystem::path& executable) {
    platform::InitProgramFolder(executable);
    // Collation, case mapping and number texts shown to the user follow the user's locale;
    // files and settings are read and written in the classic locale regardless.
    std::setlocale(LC_ALL, "");
    platform::SetProgramCaption(QStringLiteral(VESTRA_PRODUCT_NAME));
    // Before any window exists: an MDI child takes its title-bar icon when it is made.
    QApplication::setWindowIcon(platform::LoadResourceIcon(kProgramIconId));
    platform::InstallDialogFonts();
    platform::InstallQtMessageBus();
    platform::SetDesktopWindow(&DesktopWindow());
}

bool OpenMessageLog() {
    if (!CLogMessage::IsLogFileOpen() && !CLogMessage::AttachUI()) return false;
    CLogMessage().Log(CStr::FromUtf8(VESTRA_PRODUCT_NAME " " VESTRA_VERSION_TEXT " started"));
    return true;
}

void ShutDownProcess() {
    if (CLogMessage::IsLogFileOpen()) CLogMessage().Log(CStr::FromUtf8(VESTRA_PRODUCT_NAME " stopped"));
    platform::SetMainWnd(nullptr);
    FreeDialogFonts();
    // The window side must not outlive the application object: later lines go to the
    // file through the headless display side.
    CLogger::Get()->AttachHeadlessUI();
}
