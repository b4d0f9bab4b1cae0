#include "app/StartUp.h"

#include "app/FileLayerStartUp.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <clocale>

#include "core/log/LogMessage.h"
#include "core/log/LogUIInterface.h"
#include "core/log/Logger.h"
#include "core/quantities/QuantityCatalogue.h"
#include "core/settings/ProgramSettings.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitsDialogRows.h"
#include "core/text/Str.h"
#include "platform/ProgramFolder.h"
#include "platform/VersionInfo.h"
#include "platform/WindowHandles.h"
#include "platform/gui/DialogFonts.h"
#include "platform/gui/MessageBus.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/grid/GridControlClass.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "storage/registration/StorageRegistration.h"
#include "ui/frames/DialogFonts.h"
#include "ui/frames/MdiClient.h"

namespace {
CWnd& DesktopWindow() {
    static CWnd desktop;
    return desktop;
}

CWnd& MainWindowHandle() {
    static CWnd main;
    return main;
}
}  // namespace

bool StartProgram(const std::filesystem::path& executable) {
    platform::InitProgramFolder(executable);
    // Collation, case mapping and number texts shown to the user follow the user's locale;
    // files and settings are read and written in the classic locale regardless.
    std::setlocale(LC_ALL, "");
    QApplication::setApplicationDisplayName(QStringLiteral(VESTRA_PRODUCT_NAME));
    platform::InstallDialogFonts();
    platform::InstallQtMessageBus();
    platform::RegisterGridControlClass();
    platform::SetDesktopWindow(&DesktopWindow());
    if (!CLogMessage::IsLogFileOpen() && !CLogMessage::AttachUI()) return false;
    CLogMessage().Log(CStr::FromUtf8(VESTRA_PRODUCT_NAME " " VESTRA_VERSION_TEXT " started"));

    // The program-wide tables, made once in dependency order before any document opens.
    RegisterStorageLibrary();
    BuildQuantityFormatters();
    const auto rows = GetStandardUnitsDialogRows();
    GetBaseUnits().Init(kUnitsDialogId, static_cast<int>(rows.size()), rows.data());
    GetBaseUnits().LoadSettings(GetProgramSettings());
    return StartFileLayer();
}

QString MainWindowTitle() {
    return QStringLiteral(VESTRA_PRODUCT_NAME " " VESTRA_VERSION_TEXT);
}

std::unique_ptr<QMainWindow> CreateMainWindow() {
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle(MainWindowTitle());
    auto* mdiArea = new QMdiArea(window.get());
    window->setCentralWidget(mdiArea);
    SetViewFrameMdiArea(mdiArea);
    window->resize(1024, 720);
    MainWindowHandle().Attach(window.get());
    platform::SetMainWnd(&MainWindowHandle());
    return window;
}

void StopProgram() {
    StopFileLayer();
    FreeInstrumentLibraries();
    CLogMessage().Log(CStr::FromUtf8(VESTRA_PRODUCT_NAME " stopped"));
    platform::SetMainWnd(nullptr);
    MainWindowHandle().Attach(nullptr);
    SetViewFrameMdiArea(nullptr);
    FreeDialogFonts();
    // The window side must not outlive the application object: later lines go to the
    // file through the headless display side.
    SetLogUIFactory({});
    CLogger::Get()->AttachUI();
}
