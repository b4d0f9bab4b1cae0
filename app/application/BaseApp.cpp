#include "app/application/BaseApp.h"

#include <QApplication>
#include <QMainWindow>
#include <exception>

#include "app/FileLayerStartUp.h"
#include "app/StartUp.h"
#include "app/application/AppMessageBox.h"
#include "app/application/SingleInstanceLock.h"
#include "app/defaults/Defaults.h"
#include "core/calcqueue/CalcQueue.h"
#include "core/log/LogMessage.h"
#include "core/options/OptionFlags.h"
#include "core/text/Format.h"
#include "platform/ProgramFolder.h"
#include "platform/VersionInfo.h"
#include "platform/gui/ModalOwnerActivation.h"
#include "platform/gui/ProgramCaption.h"
#include "storage/manager/FileManager.h"
#include "storage/sections/CoordSubset.h"
#include "storage/subsystem/RegisteredDocumentSource.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/debug/DebugShowStateCommand.h"
#include "ui/picture/PictureExDlg.h"
#include "ui/runonce/RunOnceScope.h"

namespace {
CBaseApp*& TheApp() {
    static CBaseApp* app = nullptr;
    return app;
}

constexpr int kReadOnlyError = 13;
}  // namespace

// The model's default documents as the file subsystem asks for them.
class CBaseApp::CDefaultDocumentSource final : public IRegisteredDocumentSource {
public:
    CDefaultDocumentSource(CBaseApp& app, CFileSpec file) : m_app(app), m_file(std::move(file)) {}
    CFileSpec GetDefaultDocumentFile() const override { return m_file; }
    std::unique_ptr<CCoordSubset> CreateFirstRegisteredDocument(CFileManager& manager, const CFileSpec& file,
                                                                 int mode) override {
        return m_app.CreateDefaultSample(manager, file, mode);
    }
    std::unique_ptr<CCoordSubset> CreateNextRegisteredDocument(CFileManager& manager, const CFileSpec& file,
                                                                int mode) override {
        return m_app.CreateNextDefaultDocument(manager, file, mode);
    }

private:
    CBaseApp& m_app;
    CFileSpec m_file;
};

CBaseApp::CBaseApp() {
    TheApp() = this;
}

CBaseApp::~CBaseApp() {
    if (TheApp() == this) TheApp() = nullptr;
}

CBaseApp* CBaseApp::Get() {
    return TheApp();
}

CStr CBaseApp::MakeTitle(const CStr& productName, const CStr& productVersion, bool versionIsOneZero) {
    return CStr(LoadFormat(kTitleFormat) % productName.ToWide() % (versionIsOneZero ? std::wstring() : productVersion.ToWide()));
}

// ---- Model hooks: base behaviour ---------------------------------------------------------
std::unique_ptr<CCoordSubset> CBaseApp::CreateNextDefaultDocument(CFileManager&, const CFileSpec&, int) {
    return nullptr;
}
void CBaseApp::SetUpModel() {}
std::unique_ptr<CDefaults> CBaseApp::CreateDefaults() {
    return std::make_unique<CDefaults>();
}
bool CBaseApp::CreateSPCManager(CFileSubsystem&) {
    return true;
}
bool CBaseApp::RegisterReportTypes(CFileSubsystem&) {
    return true;
}
void CBaseApp::RegisterModelTypes(QMainWindow&) {}
void CBaseApp::ScheduleInstrumentStartup() {}
bool CBaseApp::AccountsInForce() {
    return false;
}
bool CBaseApp::MakesDefaultDocuments() const {
    return true;
}
bool CBaseApp::InitFrame(QMainWindow&) {
    return true;
}
void CBaseApp::RegisterMenuCommands(CFileSubsystem& files, CDefaults& defaults) {
    if (IMainMenuHost* menu = GetMainMenuHost()) {
        files.RegisterMenuHandlers(*menu);
        defaults.RegisterCommands(*menu);
    }
}
IMainMenuHost* CBaseApp::GetMainMenuHost() {
    return nullptr;
}
CEventServer* CBaseApp::GetMainMenuEvents() {
    return nullptr;
}
void CBaseApp::RestoreMainWindow(QMainWindow& frame) {
    frame.show();
}

// ---- Start-up ------------------------------------------------------------------------------
bool CBaseApp::InitInstance(const std::filesystem::path& executable) {
    return StartProcess(executable) && StartWindowsAndDocuments();
}

bool CBaseApp::StartProcess(const std::filesystem::path& executable) {
    SetUpProcess(executable);
    // The sign-in comes with the model that keeps accounts; this one keeps none.
    if (AccountsInForce()) SetOption(kUserAccountsOption);
    if (!OpenMessageLog()) return false;

    // One copy per user: a second one says so and ends, leaving the first alone.
    const std::string module = platform::ModulePath().filename().string();
    m_lock = std::make_unique<SInstanceLock>(SInstanceLock::LockFileFor(module, platform::ProgramFolder()));
    if (!m_lock->IsHeld()) {
        m_lock.reset();
        ShowAppMessage(kAnotherCopyRunning);
        // The running copy owns the log, the windows and the settings: leave them be.
        m_leaveProcessAlone = true;
        return false;
    }
    // An operation that asked to be resumed after a restart has had its start: the
    // autostart entry goes, as Windows removes a RunOnce value (only the copy that holds
    // the lock may, or a refused second copy would drop a running operation's entry).
    ClearRunOnceRegistration();
    // Sockets need no set-up of their own here (message 1001 has no cause).

    constexpr bool kOneZero = VESTRA_VERSION_MAJOR == 1 && VESTRA_VERSION_MINOR == 0 && VESTRA_VERSION_PATCH == 0;
    m_title = MakeTitle(CStr::FromUtf8(VESTRA_PRODUCT_NAME), CStr::FromUtf8(VESTRA_VERSION_TEXT), kOneZero);
    platform::SetProgramCaption(QString::fromStdString(m_title.ToUtf8()));

    m_defaults = CreateDefaults();
    SetDefaults(m_defaults.get());
    if (!m_defaults || !m_defaults->IsUsable()) {
        SetDefaults(nullptr);
        m_defaults.reset();
        ShowAppMessage(kDefaultsUnusable);
        return false;
    }
    SetUpModel();
    return true;
}

bool CBaseApp::StartWindowsAndDocuments() {
    m_frame = CreateMainFrame();
    if (!m_frame) return false;
    platform::InstallModalOwnerActivation();
    m_frame->setWindowTitle(QString::fromStdString(m_title.ToUtf8()));
    if (CEventServer* menuEvents = GetMainMenuEvents()) {
        CreateDebugShowState(*menuEvents);
        m_debugRegistry = true;
    }

    m_files = CreateFileSubsystem();
    SetFileSubsystem(m_files.get());
    bool usable = m_files && m_files->BuildDirectoryInfoTable();
    if (usable && !CreateSPCManager(*m_files)) usable = false;
    if (usable && !RegisterReportTypes(*m_files)) usable = false;
    if (!usable) {
        SetDefaults(nullptr);
        m_defaults.reset();
        ShowAppMessage(kFileSubsystemUnusable);
        DestroySPCManager();
        m_files.reset();
        SetFileSubsystem(nullptr);
        return false;
    }
    CheckShellLibraries();
    platform::IdleService::Instance().AddHandler(this);
    m_idleHandlerAdded = true;

    if (!InitFrame(*m_frame)) return false;
    RegisterModelTypes(*m_frame);
    RegisterMenuCommands(*m_files, *m_defaults);
    const bool opened = OpenDefaultDocuments();
    const int lastError = m_files->GetFileManager().GetLastError();

    if (m_files->IsShowSplash()) {
        CPictureExDlg splash(nullptr, CFileSpec(CStr::FromUtf8(platform::ProgramFolder().string() + "/")));
        splash.RunModal();
    }
    ScheduleInstrumentStartup();
    RestoreMainWindow(*m_frame);

    const CStr documentPath = m_defaults->GetDefaultDocumentSpec().GetFullPath();
    if (lastError == kReadOnlyError) {
        CLogMessage().Warning(CStr(LoadFormat(kDefaultDocumentReadOnly) % documentPath.ToWide()));
        return false;
    }
    if (!opened) {
        CLogMessage().Warning(CStr(LoadFormat(kDefaultDocumentNotOpened) % documentPath.ToWide()));
        return false;
    }
    return true;
}

bool CBaseApp::OpenDefaultDocuments() {
    if (!MakesDefaultDocuments()) return true;
    // The file subsystem keeps them (and finds them by block id from then on).
    CDefaultDocumentSource source(*this, m_defaults->GetDefaultDocumentSpec());
    return m_files->CreateRegisteredSubsets(source);
}

// ---- Running ------------------------------------------------------------------------------
int CBaseApp::Run() {
    try {
        return QApplication::exec();
    } catch (...) {
        ReleaseInstanceLock();
        ShowAppMessage(kUnexpectedError);
        return 0;
    }
}

bool CBaseApp::DeliverGuarded(const std::function<bool()>& deliver) {
    try {
        return deliver();
    } catch (const std::exception& error) {
        if (CLogMessage::IsLogFileOpen()) CLogMessage().Log(CStr::FromUtf8(error.what()));
    } catch (...) {
    }
    ShowAppMessage(kUnexpectedError);
    return false;
}

bool CBaseApp::OnIdle(long count) {
    // The first two calls of an idle period are the framework's own idle work.
    if (count < 2) return true;
    return RunCalcQueues();
}

bool CBaseApp::HoldsInstanceLock() const {
    return m_lock && m_lock->IsHeld();
}

void CBaseApp::ReleaseInstanceLock() {
    m_lock.reset();
}

// ---- Shut-down ----------------------------------------------------------------------------
void CBaseApp::DestroyMainFrame() {
    m_frame.reset();
}

int CBaseApp::ExitInstance() {
    if (m_leaveProcessAlone) {
        // A copy refused at the lock made nothing; the running copy's program is not ours.
        ReleaseInstanceLock();
        return 0;
    }
    if (m_idleHandlerAdded) platform::IdleService::Instance().RemoveHandler(this);
    m_idleHandlerAdded = false;
    // The menu goes with the frame: the handlers bound to it go first.
    if (m_defaults) m_defaults->UnregisterCommands();
    if (m_files) m_files->UnregisterMenuHandlers();
    DestroyMainFrame();
    if (m_debugRegistry) DestroyDebugShowState();
    m_debugRegistry = false;
    DestroyRunOnceScope();
    // Deleting the file subsystem saves the user's file settings.
    if (GetFileSubsystem() == m_files.get()) SetFileSubsystem(nullptr);
    m_files.reset();
    ReleaseFileLayerServices();
    if (GetDefaults() == m_defaults.get()) SetDefaults(nullptr);
    m_defaults.reset();
    ReleaseInstanceLock();
    ShutDownProcess();
    return 0;
}
