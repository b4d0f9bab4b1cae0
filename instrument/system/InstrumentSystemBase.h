#pragma once
// CInstrumentSystemBase: everything the program keeps for one connected unit apart from
// the link: the unit's configuration (shared), its event log, its submenu with the
// handlers behind it (manual control, calibration save and restore), and the unit's
// information file. The unit's start-up object creates it (it enters the start-up's
// slots); the start-up unit type places it and its menu, and later removes and deletes it.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

#include "core/text/Str.h"
#include "instrument/link/TimeOneShot.h"
#include "instrument/startup/InstrumentComBase.h"
#include "operation/frames/InstrumentSimpleViews.h"
#include "operation/frames/ManualControlViewMaker.h"

class CCommInstInitBase;
class CCommPhysicalTCP;
class CConfigIdleNotifier;
class CFileSpec;
class CInstConfigBase;
class CProblemDiagnosticData;
class CScrScheduleDiagnosticData;
class CScrCommTransport;
class Hub;
class IInstrumentShell;
struct SInstrumentWindowDesc;
namespace NInstLog {
class CInstLogBase;
}

// A start prompt open over a unit's schedule: told when the schedule goes (the unit is
// dropped or deleted), after which it must not reach the system any more.
class IScheduleStartPrompt {
public:
    virtual void OnScheduleGone() = 0;

protected:
    ~IScheduleStartPrompt() = default;
};

class CInstrumentSystemBase : public CTimeOneShotEvH, public CInstrumentComSystem {
public:
    // Command offsets in the unit's block of 100.
    static constexpr int kManualControlOffset = 0;
    static constexpr int kInstrumentWindowOffset = 1;
    static constexpr int kConfigureOffset = 3;
    static constexpr int kProblemDiagnosticOffset = 21;
    static constexpr int kScheduleEditOffset = 20;
    // The schedule check waits at most this long; a longer wait is one hour.
    static constexpr std::uint32_t kLongestScheduleWaitMs = 7199999;
    static constexpr std::uint32_t kScheduleHourMs = 3600000;
    // The service-test file commands: show, open results, print, list, open reports.
    static constexpr int kServiceShowOffset = 6;
    static constexpr int kServiceResultsOffset = 8;
    static constexpr int kServicePrintOffset = 9;
    static constexpr int kServiceListOffset = 10;
    static constexpr int kServiceReportsOffset = 19;
    // The service-test controller of scheduled diagnostics.
    static constexpr int kSchedDiagKind = 3;
    static constexpr int kRestoreCalibrationOffset = 90;
    static constexpr int kSaveCalibrationOffset = 91;
    static constexpr std::uint32_t kAnalyserTcpPort = 1040;
    static constexpr int kAccountsOption = 8;
    static constexpr unsigned kMenuTitleId = 2016;       // unit number
    static constexpr unsigned kShutdownMessageId = 1989; // unit name
    // The restore's question: the file, and the backup the current calibration goes to
    // first; without a backup because the analyser reported no calibration; without one
    // because the file chosen is the backup itself.
    static constexpr unsigned kRestoreQuestionId = 2277;          // file, backup
    static constexpr unsigned kRestoreUncalibratedQuestionId = 33906;  // file
    static constexpr unsigned kRestoreBackupQuestionId = 33907;   // file
    static constexpr unsigned kCalibrationFileTitleId = 2564;
    static constexpr unsigned kInfoFailedId = 2596;
    static constexpr unsigned kInfoTitleId = 2599;
    static constexpr unsigned kInfoProgramId = 2600;
    static constexpr unsigned kInfoSerialId = 2601;
    static constexpr unsigned kInfoDateId = 2602;
    static constexpr unsigned kNoCalibrationId = 33905;

    // Enters the system in the start-up object's first free slot (none when all are taken).
    explicit CInstrumentSystemBase(CCommInstInitBase* startup);
    ~CInstrumentSystemBase() override;
    CInstrumentSystemBase(const CInstrumentSystemBase&) = delete;
    CInstrumentSystemBase& operator=(const CInstrumentSystemBase&) = delete;

    // The diagnostic schedule's timer.
    void OnTimer() override;
    // Inserts the menu resource as the unit's submenu at the position of the menu bar and
    // registers the handlers of manual control and the calibration commands.
    virtual void AddMenu(int unit, int position, unsigned menuId);
    virtual void RemoveMenu(int position);
    virtual void RestoreCalibration(const CFileSpec& /*file*/) {}
    // Whether the calibration is in the file: the base writes none.
    virtual bool SaveCalibration(const CFileSpec& /*file*/) { return false; }
    // Whether the file can hold a calibration of this unit; one that cannot is refused with
    // a word before anything is asked, saved or sent. The base knows no layout.
    virtual bool CanRestoreCalibration(const CFileSpec& /*file*/) const { return true; }
    // Whether the analyser reported a calibration: without one there is nothing to save
    // but the defaults of an uncalibrated unit.
    virtual bool HasCalibration() const { return true; }
    virtual void WriteInstrumentDetails(std::wostream& /*out*/) {}
    virtual void UpdateMenus();
    // The saved report files of the user-diagnostic folder, opened in report windows.
    virtual int OpenServiceReports();

    std::shared_ptr<NInstLog::CInstLogBase> GetInstrumentLog() const override { return m_log; }
    // Keeps the configuration, makes the unit's event log and the idle notifier, and
    // records the configuration's start-up unit type (0 analyser, 1 degassing station).
    void SetConfig(std::shared_ptr<CInstConfigBase> config, int typeIndex);
    std::shared_ptr<CInstConfigBase> GetConfig() const override { return m_config; }
    // The configuration's title; empty without one.
    CStr GetName() const;
    // Reads the unit's "Model", "Serial", "TCPAddr" and the program's "PCIP", writes each
    // back at once, and sets the layer up with them (null layer: settings only).
    void SetupTCP(const CStr& defaultModel, CCommPhysicalTCP* layer);

    // A window of the unit with the views (made by the window side; its command, in the
    // unit's block, opens it) added to the system's controllers.
    void AddSimpleController(const SInstrumentWindowDesc& desc, const SInstrumentSimpleViews& views);
    // The three windows of every unit: the instrument window with its view, the status
    // window with its view over an optional bottom view, and the log window with the view
    // of the unit's event log at the instrument window's size.
    void CreateStandardWindows(InstrumentViewFactory instrumentView, int instrumentWidth, int instrumentHeight,
                               InstrumentViewFactory statusView, int statusWidth, int statusHeight,
                               InstrumentViewFactory statusBottomView = {}, int statusBottomHeight = 0);

    // A service-test controller of the kind (0 service test, 1 degassing-station service
    // test, 2 user diagnostics, 3 scheduled diagnostics) made by the window side, running
    // its scripts on the channel, added to the controllers; kind 3 is kept as the
    // scheduled-diagnostic controller. Then the service commands are registered.
    void AddServiceTestController(int kind, ManualControlViewMaker viewMaker, CScrCommTransport* channel,
                                  const SInstrumentWindowDesc* desc = nullptr);
    // The handlers of the service-test file commands and their menu states; a second call
    // registers nothing. Unregistering takes them off again when they are on.
    void RegisterServiceCommands();
    void UnregisterServiceCommands();
    bool AreServiceCommandsRegistered() const { return m_serviceCommandsRegistered; }
    // The scheduled-diagnostic controller; null without one.
    CInstrumentControllerBase* GetSchedDiagController() const { return m_schedDiagController; }

    // The command handlers; each answers 1 (handled).
    // The reports of chosen service-test files.
    int OpenServiceResults();
    // Show (the reports), print (the set-up summaries) and list chosen service-test files.
    int ShowServiceTestFiles();
    int PrintServiceTestFiles();
    int ListServiceTestFiles();
    int ToggleManualControl();
    // The unit's configuration dialog.
    int OnConfigure();
    int OnSaveCalibration();
    int OnRestoreCalibration();

    // Takes the system down: the message (when asked) and the log event, then the
    // start-up unit type removes its menu and deletes it. A call inside another is ignored.
    void Shutdown(bool closeProgramWhenLast, bool showMessage) override;
    // Writes the unit's information file ("info" + serial + ".dat"); false (with a warning)
    // when it cannot be written.
    bool WriteInstrumentInfo() override;
    // The schedule check: clears the done flags of closed windows, starts the first due
    // frequency (monthly, weekly, daily, once) or waits until the next window can open (an
    // hour at most; an hour when every frequency with tests is done). Nothing without a
    // schedule or tests.
    void ScheduleNextDiagnostic();
    // The frequency's day holds and the time's time of day lies in its window.
    bool IsInDiagnosticWindow(int kind, std::int64_t time) const;
    // Marks the frequency done, saves and asks with the start prompt; a busy unit waits
    // for its next busy change.
    void RunScheduledDiagnostic(int kind);
    // The start prompt of the frequency has closed: a one-time schedule is used up.
    void OnStartPromptClosed(int kind);
    // The prompts open over the schedule enter while they are open.
    void AddStartPrompt(IScheduleStartPrompt* prompt);
    void RemoveStartPrompt(IScheduleStartPrompt* prompt);
    // The schedule editor: reloads the schedule, runs the editor; OK saves and checks at
    // once, Cancel reloads. Answers 1.
    int EditScheduledDiagnostics();
    CScrScheduleDiagnosticData* GetScheduleData() const { return m_scheduleData.get(); }
    const CTimeOneShot& GetScheduleTimer() const { return m_scheduleTimer; }
    // The unit's diagnostic schedule (with its run folders) and problem-diagnostic details:
    // each loaded when its file exists, else saved, which makes the file. Dropped before a
    // restart of the unit.
    void LoadDiagnosticData();
    void DropDiagnosticData();
    CProblemDiagnosticData* GetProblemDiagnosticData() const { return m_problemData.get(); }
    // Problem Diagnostic: reloads the details, runs the dialog; OK saves, Cancel reloads.
    int EditProblemDiagnostic();

    CCommInstInitBase* GetStartup() const { return m_startup; }
    bool AreAccountsInForce() const { return m_accountsInForce; }
    // The first command id of the unit's block; 0 without configuration.
    int GetCommandBase() const;

protected:
    // The shell of the system's start-up unit type.
    IInstrumentShell* Shell() const;
    // The file manager of the file subsystem, where the unit's stored records live.
    static Hub* FileHub();

private:
    int OnUpdateMenus();
    // Closes the open start prompts: the schedule goes.
    void CloseStartPrompts();
    // The instrument kind the service-test files are of: 1 for a degassing station, else 0.
    int ServiceKind() const;

    CCommInstInitBase* m_startup;
    std::shared_ptr<NInstLog::CInstLogBase> m_log;
    bool m_accountsInForce;
    CTimeOneShot m_scheduleTimer;
    std::unique_ptr<CConfigIdleNotifier> m_idleNotifier;
    std::shared_ptr<CInstConfigBase> m_config;
    std::unique_ptr<CProblemDiagnosticData> m_problemData;
    std::unique_ptr<CScrScheduleDiagnosticData> m_scheduleData;
    std::vector<IScheduleStartPrompt*> m_startPrompts;
    bool m_serviceCommandsRegistered = false;
    // The listener of the service commands, apart from the menu's own handlers.
    const char m_serviceCommandsListener = 0;
    CInstrumentControllerBase* m_schedDiagController = nullptr;  // one of the controllers
};
