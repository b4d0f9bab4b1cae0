/*
 * Runs one unit from its configuration to its removal: log, diagnostic data, menu commands,
 * windows, calibration files and shutdown. SetConfig has to come first, because the shell, the
 * command base and the settings section are all found through m_config; until then the menu
 * commands do nothing. AddMenu and RegisterServiceCommands tie command ids (command base plus a
 * fixed offset) to the handlers here, which pass the user's choice to the shell or to virtual
 * methods of the derived system, such as SaveCalibration. Shutdown ends the path: it has the
 * start-up type remove the system, which deletes it.
 */
#include "instrument/system/InstrumentSystemBase.h"

#include <ctime>
#include <sstream>
#include <string>

#include "core/files/FileSpec.h"
#include "core/log/DefaultNoQuestion.h"
#include "core/log/LogMessage.h"
#include "core/options/OptionFlags.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "core/text/Format.h"
#include "core/time/TimeStamp.h"
#include "instrument/config/InstConfigBase.h"
#include "instrument/link/CommPhysicalTCP.h"
#include "instrument/startup/CommInstInitBase.h"
#include "instrument/system/ConfigIdleNotifier.h"
#include "instrument/system/InfoTextLines.h"
#include "instrument/system/InitStartupType.h"
#include "instrument/system/InstrumentShell.h"
#include "instrument/system/UnitWindows.h"
#include "logs/eventlog/CreateInstLog.h"
#include "logs/eventlog/InstLogInterfaces.h"
#include "platform/AtomicFile.h"
#include "platform/ProgramFolder.h"
#include "service/diagnostics/DiagnosticsClock.h"
#include "service/diagnostics/ProblemDiagnosticData.h"
#include "service/diagnostics/ScrScheduleDiagnosticData.h"
#include "storage/manager/FileManager.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

constexpr int kSettingWidth = 80;
constexpr int kProgramSettingWidth = 512;
// One flag for the whole program, not one per system: while a unit is shutting down, its message
// included, a call for this or another unit returns at once.
bool g_shutdownRunning = false;

CTimeStamp Now()
{
    CTimeStamp now;
    now.SetTime(static_cast<std::int64_t>(std::time(nullptr)));
    return now;
}

// Today as the ISO 8601 date (2026-12-14), the local date.
CStr IsoDate()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The date takes ten characters and a terminating zero, so 16 leaves room.
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return CStr::FromUtf8(text);
}

CFileSpec CalibrationFile(const CInstConfigBase& config, const CStr& name)
{
    CFileSpec file = config.GetCalibrationDirectory();
    file.SetName(name);
    file.SetExtension(u"CAL");
    return file;
}

// A setting with its default when missing (a present but empty value stays empty), written back.
CStr ReadBack(const CStr& section, const CStr& key, const CStr& defaultValue, int width)
{
    CIniFile& settings = GetProgramSettings();
    CStr value;
    settings.GetString(section, key, value, width, defaultValue);
    // Writing the value back puts a missing key into the settings with its default, where it can
    // be found and edited.
    settings.WriteString(section, key, value);
    return value;
}

// The file's bytes: the byte-order mark, then the text as UTF-16LE code units.
std::string Utf16File(const CStr& text)
{
    // The length is given explicitly, so exactly the two bytes of the mark are taken.
    std::string bytes("\xFF\xFE", 2);
    for (char16_t unit : text.Text()) {
        // Low byte first, as the mark announces: the letter A, 0x0041, becomes 41 00.
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

}  // namespace

// The accounts option is read once here; a later change of the option does not reach a system that
// already exists.
CInstrumentSystemBase::CInstrumentSystemBase(CCommInstInitBase* startup)
    : m_startup(startup), m_accountsInForce(IsOptionSet(kAccountsOption))
{
    // The start-up object gets the pointer while just the base part is built and m_config is still
    // empty.
    if (m_startup) m_startup->EnterSystem(this);
}

CInstrumentSystemBase::~CInstrumentSystemBase()
{
    // The timer calls back into this object, so it stops before anything its handler could use is
    // taken down.
    m_scheduleTimer.Stop();
    CloseStartPrompts();
    // The handlers would outlive the system otherwise.
    UnregisterServiceCommands();
    // This pointer merely observes a controller held in the controller list, so it is cleared
    // before ReleaseControllers.
    m_schedDiagController = nullptr;
    m_idleNotifier.reset();
    // The system deletes its start-up object when RemoveSystem answers true; otherwise that object
    // lives on without it.
    if (m_startup && m_startup->RemoveSystem(this)) delete m_startup;
    m_startup = nullptr;
    // Shell() looks the shell up through m_config, so the service handlers had to be removed
    // before this line.
    m_config.reset();
    // CInstrumentSystem4810 has already released its controllers in its own destructor, before its
    // instrument went. This call serves a derived system that did not.
    ReleaseControllers();
    m_log.reset();
}

// Looked up afresh through the configuration on every call and null when there is no shell, so
// callers test the result before use.
IInstrumentShell* CInstrumentSystemBase::Shell() const { return FindInitStartupType(m_config).GetShell(); }

void CInstrumentSystemBase::OnTimer() { ScheduleNextDiagnostic(); }


// Makes what depends on the configuration, in order: the log, the idle notifier, then the start-up
// type's record. Diagnostic data is loaded last, and not at all without a file subsystem;
// m_problemData then stays null and EditProblemDiagnostic does nothing.
void CInstrumentSystemBase::SetConfig(std::shared_ptr<CInstConfigBase> config, int typeIndex)
{
    m_config = std::move(config);
    if (!m_config) return;
    m_log = NInstLog::CreateInstLog(m_config);
    m_idleNotifier = std::make_unique<CConfigIdleNotifier>(this, m_config);
    m_idleNotifier->Attach();
    RecordConfigStartupType(m_config, typeIndex);
    if (GetFileSubsystem()) LoadDiagnosticData();
}

// Null without a file subsystem; otherwise the file manager, which the diagnostic data objects are
// built on.
Hub* CInstrumentSystemBase::FileHub()
{
    CFileSubsystem* files = GetFileSubsystem();
    return files ? &files->GetFileManager() : nullptr;
}

// Handles both diagnostic files the same way: an existing file is loaded, and a missing one is
// created by saving the new object's initial contents, provided that object is open.
void CInstrumentSystemBase::LoadDiagnosticData()
{
    if (!m_config) return;
    m_problemData = std::make_unique<CProblemDiagnosticData>(FileHub(), m_config->GetProbDiagFile());
    if (m_config->GetProbDiagFile().Exists())
        m_problemData->Load(CFileSpec(), 3);
    else if (m_problemData->IsOpen())
        m_problemData->Save(CFileSpec());
    m_scheduleData = std::make_unique<CScrScheduleDiagnosticData>(FileHub(), m_config->GetSchedDiagFile(), m_config);
    if (m_config->GetSchedDiagFile().Exists())
        m_scheduleData->Load(CFileSpec(), 3);
    else if (m_scheduleData->IsOpen())
        m_scheduleData->Save(CFileSpec());
    // Comes after the load, so it works on the stored schedule and not on the initial one.
    m_scheduleData->CreateRunDirectories();
    m_scheduleTimer.SetHandler(this);
    // The first check from the message loop: otherwise only the unit's next busy change or
    // an edit would start timing a stored schedule.
    m_scheduleTimer.Start(0);
}

// InstrumentLost calls this before it queues the unit's restart, so the old data objects are gone
// before a new start-up can load the same files. The timer stops first because its handler deals
// with the schedule.
void CInstrumentSystemBase::DropDiagnosticData()
{
    m_scheduleTimer.Stop();
    CloseStartPrompts();
    m_problemData.reset();
    m_scheduleData.reset();
}

int CInstrumentSystemBase::EditProblemDiagnostic()
{
    IInstrumentShell* shell = Shell();
    if (!m_problemData || !shell) return 1;
    // Editing starts from what the file holds, not from what memory has gathered since the last
    // load.
    m_problemData->Load(CFileSpec(), 3);
    // The shell edits the object in place, so a refused edit is undone by loading the file again.
    if (shell->EditProblemDiagnostic(*m_problemData, *this))
        m_problemData->Save(CFileSpec());
    else
        m_problemData->Load(CFileSpec(), 3);
    return 1;
}

// Adds nothing without a shell or a configuration, so CreateStandardWindows needs no checks of its
// own.
void CInstrumentSystemBase::AddSimpleController(const SInstrumentWindowDesc& desc, const SInstrumentSimpleViews& views)
{
    IInstrumentShell* shell = Shell();
    if (shell && m_config) AddController(shell->MakeWindowController(*this, desc, views));
}

void CInstrumentSystemBase::CreateStandardWindows(InstrumentViewFactory instrumentView, int instrumentWidth,
                                                  int instrumentHeight, InstrumentViewFactory statusView,
                                                  int statusWidth, int statusHeight,
                                                  InstrumentViewFactory statusBottomView, int statusBottomHeight)
{
    SInstrumentSimpleViews instrument;
    instrument.mainViewFactory = std::move(instrumentView);
    instrument.clientWidth = instrumentWidth;
    instrument.clientHeight = instrumentHeight;
    AddSimpleController(kInstrumentWindowDesc, instrument);

    SInstrumentSimpleViews status;
    status.mainViewFactory = std::move(statusView);
    status.clientWidth = statusWidth;
    status.clientHeight = statusHeight;
    status.bottomViewFactory = std::move(statusBottomView);
    status.bottomViewHeight = statusBottomHeight;
    AddSimpleController(kStatusWindowDesc, status);

    // The log window has no size of its own and takes the instrument window's. Without a shell its
    // view factory stays empty, which does no harm as AddSimpleController then makes no window.
    SInstrumentSimpleViews log;
    if (IInstrumentShell* shell = Shell()) log.mainViewFactory = shell->InstrumentLogView();
    log.clientWidth = instrumentWidth;
    log.clientHeight = instrumentHeight;
    AddSimpleController(kLogWindowDesc, log);
}

CStr CInstrumentSystemBase::GetName() const { return m_config ? m_config->GetTitle() : CStr(); }

// Zero without a configuration, when an id would be the bare offset; the methods that register
// handlers should run after SetConfig.
int CInstrumentSystemBase::GetCommandBase() const { return m_config ? m_config->GetMenuBase() : 0; }

// Reads the connection settings and writes them back even when layer is null, so a call without a
// layer still fills in missing keys.
void CInstrumentSystemBase::SetupTCP(const CStr& defaultModel, CCommPhysicalTCP* layer)
{
    if (!m_config) return;
    const CStr section = m_config->GetSectionName();
    CStr model = ReadBack(section, u"Model", defaultModel, kSettingWidth);
    // ReadBack keeps an empty value that is present, but a model must not be empty: here the
    // default replaces it in the settings as well. Serial and addresses may stay empty.
    if (model.IsEmpty()) {
        model = defaultModel;
        GetProgramSettings().WriteString(section, u"Model", model);
    }
    const CStr serial = ReadBack(section, u"Serial", u"000", kSettingWidth);
    const CStr address = ReadBack(section, u"TCPAddr", u"0.0.0.0", kSettingWidth);
    // The computer's own address is shared by the units, so it comes from a common section and not
    // from the unit's.
    const CStr local = ReadBack(CStr(u"private"), u"PCIP", u"0.0.0.0", kProgramSettingWidth);
    if (layer)
        layer->Setup(model.ToUtf8().c_str(), serial.ToUtf8().c_str(), address.ToUtf8().c_str(), kAnalyserTcpPort,
                     local.ToUtf8().c_str());
}

// Needs the configuration, since the ids are built on the command base. The handlers are
// registered under this as listener, which lets RemoveMenu drop them with one call.
void CInstrumentSystemBase::AddMenu(int unit, int position, unsigned menuId)
{
    IInstrumentShell* shell = Shell();
    if (!shell) return;
    shell->InsertMenu(position, menuId, CStr(LoadFormat(kMenuTitleId) % unit));
    const unsigned base = static_cast<unsigned>(GetCommandBase());
    // The range holds a single id, the manual control item, but its handler refreshes the other
    // items of the menu too.
    shell->AddMenuUpdateHandler(this, base + kManualControlOffset, base + kManualControlOffset,
                                [this] { return OnUpdateMenus(); });
    shell->AddMenuCommandHandler(this, base + kManualControlOffset, [this] { return ToggleManualControl(); });
    shell->AddMenuCommandHandler(this, base + kConfigureOffset, [this] { return OnConfigure(); });
    shell->AddMenuCommandHandler(this, base + kProblemDiagnosticOffset, [this] { return EditProblemDiagnostic(); });
    shell->AddMenuCommandHandler(this, base + kScheduleEditOffset, [this] { return EditScheduledDiagnostics(); });
    shell->AddMenuCommandHandler(this, base + kSaveCalibrationOffset, [this] { return OnSaveCalibration(); });
    shell->AddMenuCommandHandler(this, base + kRestoreCalibrationOffset, [this] { return OnRestoreCalibration(); });
}

void CInstrumentSystemBase::RemoveMenu(int position)
{
    IInstrumentShell* shell = Shell();
    if (!shell) return;
    // The service commands have a listener key of their own, so removing the handlers of this
    // would leave them behind.
    UnregisterServiceCommands();
    shell->RemoveMenuHandlers(this);
    shell->RemoveMenu(position);
}

int CInstrumentSystemBase::OnUpdateMenus()
{
    if (!m_config) return 1;
    // Virtual: CInstrumentSystem4810 grays its own items first and then calls the base version.
    UpdateMenus();
    return 0;
}

void CInstrumentSystemBase::UpdateMenus()
{
    IInstrumentShell* shell = Shell();
    if (!shell || !m_config) return;
    const unsigned base = static_cast<unsigned>(GetCommandBase());
    const bool busy = m_config->IsBusy();
    // With accounts in force a busy unit shows manual control grayed and unchecked, even if it is
    // enabled. Otherwise the item follows the configuration's lock and its enabled state.
    if (m_accountsInForce && busy) {
        shell->EnableMenuItem(base + kManualControlOffset, false);
        shell->CheckMenuItem(base + kManualControlOffset, false);
    } else {
        shell->EnableMenuItem(base + kManualControlOffset, !m_config->IsManualLocked());
        shell->CheckMenuItem(base + kManualControlOffset, m_config->IsManualEnabled());
    }
    // Saving and restoring both need a unit that is not busy and an unrestricted user.
    const bool calibrationCommands = !busy && shell->IsUnrestrictedUser();
    shell->EnableMenuItem(base + kSaveCalibrationOffset, calibrationCommands);
    shell->EnableMenuItem(base + kRestoreCalibrationOffset, calibrationCommands);
    // The service items are touched only once their commands are registered, that is, after a
    // service-test controller was added.
    if (m_serviceCommandsRegistered) {
        const bool serviceCommands = shell->IsServiceMode() && shell->IsUnrestrictedUser();
        for (const int offset : {kServiceShowOffset, kServiceResultsOffset, kServicePrintOffset, kServiceListOffset})
            shell->EnableMenuItem(base + static_cast<unsigned>(offset), serviceCommands);
    }
}

void CInstrumentSystemBase::AddServiceTestController(int kind, ManualControlViewMaker viewMaker,
                                                     CScrCommTransport* channel, const SInstrumentWindowDesc* desc)
{
    IInstrumentShell* shell = Shell();
    if (!shell || !m_config) return;
    std::shared_ptr<CInstrumentControllerBase> controller =
        shell->MakeServiceTestController(*this, kind, std::move(viewMaker), channel, desc);
    // The raw pointer is taken before the move on the next line empties controller.
    if (controller && kind == kSchedDiagKind) m_schedDiagController = controller.get();
    AddController(std::move(controller));
    // Called for each service-test controller; after the first successful registration the flag
    // makes it a no-op.
    RegisterServiceCommands();
}

void CInstrumentSystemBase::RegisterServiceCommands()
{
    IInstrumentShell* shell = Shell();
    if (m_serviceCommandsRegistered || !shell || !m_config) return;
    m_serviceCommandsRegistered = true;
    const unsigned base = static_cast<unsigned>(GetCommandBase());
    // The address of a member serves as a second listener key, so these handlers can be removed
    // without touching those of AddMenu.
    const void* listener = &m_serviceCommandsListener;
    shell->AddMenuCommandHandler(listener, base + kServiceShowOffset, [this] { return ShowServiceTestFiles(); });
    shell->AddMenuCommandHandler(listener, base + kServiceResultsOffset, [this] { return OpenServiceResults(); });
    shell->AddMenuCommandHandler(listener, base + kServiceReportsOffset, [this] { return OpenServiceReports(); });
    shell->AddMenuCommandHandler(listener, base + kServiceListOffset, [this] { return ListServiceTestFiles(); });
    shell->AddMenuCommandHandler(listener, base + kServicePrintOffset, [this] { return PrintServiceTestFiles(); });
    // One handler covers the ids from show to list. It refreshes the whole menu, so it need not
    // know which item asked.
    shell->AddMenuUpdateHandler(listener, base + kServiceShowOffset, base + kServiceListOffset,
                                [this] { return OnUpdateMenus(); });
}

// Both RemoveMenu and the destructor call this; the flag turns the second call into a no-op.
void CInstrumentSystemBase::UnregisterServiceCommands()
{
    if (!m_serviceCommandsRegistered) return;
    m_serviceCommandsRegistered = false;
    if (IInstrumentShell* shell = Shell()) shell->RemoveMenuHandlers(&m_serviceCommandsListener);
}

// Tells the shell whose service reports to use: 1 for a degas station, 0 for other units.
int CInstrumentSystemBase::ServiceKind() const { return m_config && m_config->IsDegasStation() ? 1 : 0; }

int CInstrumentSystemBase::ShowServiceTestFiles()
{
    IInstrumentShell* shell = Shell();
    if (m_config && shell) shell->ShowServiceTestReports(ServiceKind(), false);
    return 1;
}

int CInstrumentSystemBase::OpenServiceResults() { return ShowServiceTestFiles(); }

// Differs from ShowServiceTestFiles in the last argument alone, true here and false there.
int CInstrumentSystemBase::OpenServiceReports()
{
    IInstrumentShell* shell = Shell();
    if (m_config && shell) shell->ShowServiceTestReports(ServiceKind(), true);
    return 1;
}

int CInstrumentSystemBase::PrintServiceTestFiles()
{
    IInstrumentShell* shell = Shell();
    if (m_config && shell) shell->PrintServiceTestReports(ServiceKind());
    return 1;
}

int CInstrumentSystemBase::ListServiceTestFiles()
{
    IInstrumentShell* shell = Shell();
    if (m_config && shell) shell->ListServiceTestFiles(ServiceKind());
    return 1;
}

// Flips the enabled state. Switching on also posts the command of the instrument window; switching
// off posts nothing.
int CInstrumentSystemBase::ToggleManualControl()
{
    if (!m_config) return 1;
    const bool wasOn = m_config->IsManualEnabled();
    m_config->SetManualEnabled(!wasOn);
    if (!wasOn)
        if (IInstrumentShell* shell = Shell())
            shell->PostCommand(static_cast<unsigned>(GetCommandBase() + kInstrumentWindowOffset));
    return 1;
}

int CInstrumentSystemBase::OnConfigure()
{
    IInstrumentShell* shell = Shell();
    if (m_config && shell) shell->EditConfiguration(*m_config);
    return 1;
}

int CInstrumentSystemBase::OnSaveCalibration()
{
    IInstrumentShell* shell = Shell();
    if (!m_config || !shell) return 1;
    // An analyser that reported no calibration (the demo analyser has none) would leave a
    // file of default values that restores as a calibration: say so and write nothing.
    if (!HasCalibration()) {
        shell->ShowErrorText(kNoCalibrationId);
        return 1;
    }
    // The dated name is a proposal: ChooseFile gets it in file, and the path used afterwards is
    // the one left there. A second save on the same day proposes the same name.
    CFileSpec file = CalibrationFile(*m_config, m_config->GetFileStem() + u"-" + IsoDate());
    if (!shell->ChooseFile(IInstrumentShell::kChooseToSave, kCalibrationFileTitleId, u"*.CAL", file)) return 1;
    SaveCalibration(file);
    WriteInstrumentInfo();
    return 1;
}

int CInstrumentSystemBase::OnRestoreCalibration()
{
    IInstrumentShell* shell = Shell();
    if (!m_config || !shell) return 1;
    // The name * makes the dialog start from the calibration files of the unit's directory.
    CFileSpec file = CalibrationFile(*m_config, u"*");
    if (!shell->ChooseFile(IInstrumentShell::kChooseExisting, kCalibrationFileTitleId, u"*.CAL", file)) return 1;
    // An unsuitable file ends the command here, before the user is asked and before a backup is
    // written.
    if (!CanRestoreCalibration(file)) return 1;
    // The name carries no date, so each backup replaces the one before: with stem ABC it is
    // ABCLAST.CAL. One step back is kept, no more.
    const CFileSpec backup = CalibrationFile(*m_config, m_config->GetFileStem() + u"LAST");
    // The backup would replace the file chosen, and a calibration the analyser never
    // reported has none: the question says which of the three happens.
    const bool isBackup = file == backup;
    // Three cases: another file with a calibration present saves a backup first; the backup file
    // itself is restored without one, or it would be overwritten before it is read; another file
    // without a calibration has nothing to back up.
    const bool savesBackup = !isBackup && HasCalibration();
    const CStr chosen = file.GetFullPath();
    // Yes replaces the analyser's calibration: No is the default.
    const CStr question =
        savesBackup ? CStr(LoadFormat(kRestoreQuestionId) % chosen % backup.GetFullPath())
                    : CStr(LoadFormat(isBackup ? kRestoreBackupQuestionId : kRestoreUncalibratedQuestionId) % chosen);
    if (AskYesNoDefaultNo(question) != CLogMessage::Yes) return 1;
    // A backup that could not be written (the save said why) leaves the analyser's
    // calibration as it is.
    if (savesBackup && !SaveCalibration(backup)) return 1;
    // Reached after a yes and, where a backup is due, after it was written.
    RestoreCalibration(file);
    return 1;
}

// Says so and logs it if asked, then removes the system. InstrumentLost passes showMessage as
// false for a restart, so that case passes silently. The caller must not use the system
// afterwards.
void CInstrumentSystemBase::Shutdown(bool closeProgramWhenLast, bool showMessage)
{
    if (g_shutdownRunning) return;
    g_shutdownRunning = true;
    if (showMessage) {
        const CStr text(LoadFormat(kShutdownMessageId) % GetName());
        CLogMessage().Message(text, 1);
        if (m_log) m_log->LogMessageEvent(Now(), text, true);
    }
    // Deletes this system.
    FindInitStartupType(m_config).RemoveSystem(this, closeProgramWhenLast);
    // The object is gone by now, which is why the flag is a global and not a member.
    g_shutdownRunning = false;
}

// Writes the unit's information text: a heading with program, serial number and date, a hyphen
// line, then what the derived system adds. False means no configuration or a failed write; just
// the failed write shows a warning.
bool CInstrumentSystemBase::WriteInstrumentInfo()
{
    if (!m_config) return false;
    CStr text = CStr(kInfoTitleId) + u"\r\n";
    // The program's name is its file name without folder and extension.
    text += CStr(kInfoProgramId) + CStr::FromUtf8(platform::ModulePath().stem().string()) + u"\r\n";
    text += CStr(kInfoSerialId) + m_config->GetSerial() + u"\r\n";
    CTimeStamp now = Now();
    text += CStr(kInfoDateId) + now.GetDateTimeText() + u"\r\n";
    text += CStr(u"\r\n");
    text.Append(u'-', kHyphenLineLength);
    text += CStr(u"\r\n");
    // The derived system writes wide characters to a stream; the result is then joined to the
    // heading as a CStr.
    std::wostringstream details;
    WriteInstrumentDetails(details);
    text += CStr(details.str().c_str());
    // The path goes to the file system as UTF-8, while the contents are written as UTF-16.
    const CFileSpec file = m_config->GetInfoFile();
    if (platform::WriteFileAtomically(std::filesystem::path(file.GetFullPath().ToUtf8()), Utf16File(text)))
        return true;
    CLogMessage().Warning(kInfoFailedId);
    return false;
}
