/*
 * Drives an evacuation from port choice to the analyser's final report, with the record's state
 * deciding which page is shown and what each button does. Button handlers only ask; OnConfirm
 * sends the command once the operator agrees, and OnPortState brings back the real suspended or
 * ended state. Activate and Deactivate take and release the port's in-use mark in the
 * configuration, and entering the run-once scope at a run's start or resumption is matched by
 * leaving it in Deactivate. Each change of state is followed by a save, so the stored record
 * agrees with it.
 */
#include "operation/gui/evac/AnalysisEvacWizzard.h"

#include <QApplication>

#include "core/gui/QtText.h"
#include "core/text/Format.h"
#include "core/time/TimeStamp.h"
#include "instrument/channels/CommOperation.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/unit/Instrument.h"
#include "logs/eventlog/InstLogInterfaces.h"
#include "operation/evac/AnalysisEvacDefaults.h"
#include "operation/analysis/RefusedPortCommand.h"
#include "operation/evac/AnalysisEvacRecord.h"
#include "operation/gui/controllers/InstrumentControllerBase.h"
#include "operation/gui/evac/AnalysisEvacMonDlg.h"
#include "operation/gui/evac/AnalysisEvacView.h"
#include "operation/gui/frames/InstrumentSystemFrame.h"
#include "platform/gui/ProgramCaption.h"
#include "storage/manager/FileManager.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/fields/edit/VXStaticField.h"
#include "ui/frames/VXFormView.h"
#include "ui/runonce/RunOnceScope.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/wizard/WizzardButtonView.h"
#include "ui/wizard/WizzardView.h"

namespace {

constexpr unsigned kStartTextId = 2030;
// Button 3 says what it does: it closes the window, or during a run asks whether to cancel it.
constexpr unsigned kCloseTextId = 36262;
constexpr unsigned kCancelEvacuationTextId = 38300;
// The running evacuation's commands, each with its letter.
constexpr unsigned kContinueTextId = 39602;
constexpr unsigned kSuspendTextId = 39600;
constexpr unsigned kResumeTextId = 39601;
constexpr unsigned kSuspendedMessageId = 36311;
// The continue, suspend, resume, cancelled and finished texts are logged as they stand; the start
// text gets the port number through PortText.
constexpr unsigned kContinueLogId = 30173;
constexpr unsigned kSuspendLogId = 30174;
constexpr unsigned kResumeLogId = 30175;
constexpr unsigned kStartLogId = 30176;
constexpr unsigned kCancelledLogId = 30177;
constexpr unsigned kFinishedLogId = 30178;
constexpr unsigned kRunningPortId = 30179;
constexpr unsigned kTitleId = 30172;
constexpr unsigned kCancelQuestionId = 30181;
constexpr unsigned kContinueQuestionId = 30182;
constexpr unsigned kSuspendQuestionId = 30183;
constexpr unsigned kResumeQuestionId = 30184;
// The analyser's port states that end an evacuation: ended, and stopped after a cancel.
constexpr std::int8_t kPortEnded = 2;
constexpr std::int8_t kPortStopped = 3;

// Gives null when there is no file subsystem; the record is then constructed without a hub.
Hub* FileHub()
{
    CFileSubsystem* files = GetFileSubsystem();
    return files ? &files->GetFileManager() : nullptr;
}

}  // namespace

CAnalysisEvacWizzard::CAnalysisEvacWizzard(CInstrumentControllerBase* controller, CInstrument* instrument,
                                           std::shared_ptr<NInstLog::CInstLogBase> instrumentLog,
                                           std::uint8_t portSlot)
    : m_portSlot(portSlot), m_instrument(instrument), m_instrumentLog(std::move(instrumentLog)),
      m_controller(controller), m_config(instrument ? instrument->GetConfig() : nullptr)
{
    const CFileSpec schedule = m_config ? m_config->GetScheduleFile() : CFileSpec();
    m_record = std::make_unique<CAnalysisEvacRecord>(FileHub(), schedule, portSlot, GetDefaultEvacSettings());
    m_record->Open();
    // An opened record is not enough: a trial save must also succeed. If it fails, the wizard
    // still works but SaveRecord does nothing.
    m_recordUsable = m_record->IsOpen() && m_record->Save(CFileSpec()) != 0;

    CCommOperation* channel = m_instrument ? m_instrument->GetOperation() : nullptr;
    const std::uint8_t port = m_record->evacPort;
    // A stored port at or above the port count comes from a damaged file: nothing runs there.
    if (m_record->evacState == kRunning && port < GetPortCount() && channel && channel->GetPortState(port) != 0) {
        // The in-use mark and the run-once scope are set up again here, since this path passes
        // through neither Activate nor the start in OnButton1. Deactivate later undoes both.
        CWizzardStateMgr::Resume();
        m_config->SetAnalysisPortInUse(port);
        EnterRunOnceScope();
        SetButtonText(1, CStr(kContinueTextId));
        SetButtonEnabled(0, true);
    } else {
        // Anything that cannot be resumed, a set-up left open included, becomes idle and is saved
        // at once, so the next start does not find the old state.
        m_record->evacState = kIdle;
        m_record->evacPort = CAnalysisEvacRecord::kNoPort;
        SaveRecord();
    }
    SetButtonText(0, CStr(kStartTextId));
    UpdateCloseButton();
    SetButtonVisible(2, false);
    // Attached last, so that reports from the channel meet a record whose state is already
    // settled.
    Attach(channel);
}

CAnalysisEvacWizzard::~CAnalysisEvacWizzard()
{
    // An open question holds a pointer to this wizard for its answer, so it is ended before the
    // wizard goes away.
    EndMonitor();
    Detach();
}

std::uint16_t CAnalysisEvacWizzard::GetEvacState() const { return m_record->evacState; }

std::uint8_t CAnalysisEvacWizzard::GetEvacPort() const { return m_record->evacPort; }

CVXFormView* CAnalysisEvacWizzard::GetRunningPage() const { return m_runningPage.data(); }

int CAnalysisEvacWizzard::GetPortCount() const { return m_config ? m_config->GetNumPorts() : 0; }

void CAnalysisEvacWizzard::SaveRecord()
{
    // Saved in place: the block is in the file on disk once Save returns.
    if (m_recordUsable) m_record->Save(CFileSpec());
}

void CAnalysisEvacWizzard::UpdateCloseButton()
{
    SetButtonText(3, CStr(m_record->evacState == kRunning ? kCancelEvacuationTextId : kCloseTextId));
}

void CAnalysisEvacWizzard::LogMessage(const CStr& text)
{
    if (m_instrumentLog) m_instrumentLog->LogMessageEvent(CTimeStamp(), text, true);
}

// Ports count from 0 inside and from 1 for the operator: port 0 is shown as 1.
CStr CAnalysisEvacWizzard::PortText(unsigned id) const { return CStr(LoadFormat(id) % (m_record->evacPort + 1)); }

QWidget* CAnalysisEvacWizzard::WizardWindow() const { return m_controller ? m_controller->GetFrame() : nullptr; }

void CAnalysisEvacWizzard::ShowTitle()
{
    if (!m_controller || m_record->evacPort >= CInstConfig4810::kAnalysisPortCount) return;
    const CStr title(LoadFormat(kTitleId) % m_config->GetTitle());
    m_controller->SetTitleText(CStr(MakeFormat(CStr(u"%s - %d")) % title % (m_record->evacPort + 1)));
}

// ---- States ------------------------------------------------------------------------------------

void CAnalysisEvacWizzard::Activate()
{
    CWizzardStateMgr::Activate();
    int free = -1;
    // Stops at the first free port: with 0 and 1 in use it takes 2. If none is free, Deactivate
    // runs with the state still idle, so it neither logs an end nor leaves the run-once scope.
    for (int p = 0; p < GetPortCount() && free < 0; ++p)
        if (!m_config->IsAnalysisPortInUse(p)) free = p;
    if (free < 0) {
        // Taken meanwhile: there is nothing to evacuate.
        Deactivate();
        return;
    }
    m_record->evacPort = static_cast<std::uint8_t>(free);
    // Marked at once, before the operator has confirmed anything, so that another evacuation
    // window does not pick the same port.
    m_config->SetAnalysisPortInUse(free);
    SetButtonEnabled(0, false);
    // Button 0 has no task during set-up; OnButton0 acts only in a run.
    SetButtonVisible(0, false);
    SetButtonText(1, CStr(kStartTextId));
    SetButtonEnabled(1, true);
    SetButtonEnabled(3, true);
    // A value left from an earlier run would make Deactivate log the next one as cancelled.
    m_cancelRequested = 0;
    // Set before the calls below, because the close button's text and the page from CreateView
    // both follow the state.
    m_record->evacState = kSetup;
    UpdateCloseButton();
    UpdateViews();
    SaveRecord();
}

void CAnalysisEvacWizzard::Deactivate()
{
    EndMonitor();
    // Logging and leaving the scope depend on the running state, so they come before it is reset.
    // Closing a set-up page skips both.
    if (m_record->evacState == kRunning) {
        LogMessage(CStr(m_cancelRequested ? kCancelledLogId : kFinishedLogId));
        LeaveRunOnceScope();
    }
    // The mark is released while the record still names the port; the next line drops the number.
    if (m_record->evacPort < GetPortCount()) m_config->ClearAnalysisPortInUse(m_record->evacPort);
    m_record->evacPort = CAnalysisEvacRecord::kNoPort;
    m_record->evacState = kIdle;
    UpdateCloseButton();
    m_runningPage = nullptr;
    CWizzardHandler::Deactivate();
    SaveRecord();
}

CVXFrameInterface* CAnalysisEvacWizzard::CreateView(CWizzardView* wizardView)
{
    // The earlier page is being replaced, so status texts must not reach it. The pointer stays
    // null unless a running page is built.
    m_runningPage = nullptr;
    auto* frame = wizardView ? dynamic_cast<CInstrumentSystemFrame*>(wizardView->GetFrame()) : nullptr;
    if (!frame) return nullptr;
    switch (m_record->evacState) {
    case kSetup:
        return new CAnalysisEvacView(frame, *this);
    case kRunning:
        return CreateRunningPage(wizardView);
    default:
        return nullptr;
    }
}

CVXFormView* CAnalysisEvacWizzard::CreateRunningPage(CWizzardView* wizardView)
{
    // CreateView has already checked this frame with a dynamic cast, so the static one holds.
    auto* frame = static_cast<CInstrumentSystemFrame*>(wizardView->GetFrame());
    const SInstrumentFrameRect& r = frame->GetClientViewRect();
    auto* page = new CVXFormView(frame, kRunningPageId, r.left, r.top, r.right, r.bottom);
    page->AddField(std::make_unique<CVXStaticField>(kRunningPortItem));
    page->AddField(std::make_unique<CVXStaticField>(kRunningMessageItem));
    page->InitFields();
    if (CVXField* port = page->FindField(kRunningPortItem)) port->SetText(PortText(kRunningPortId));
    // Must precede ShowPortMessage, which finds the message line through this pointer. The text
    // received last is then visible on the new page at once.
    m_runningPage = page;
    ShowPortMessage();
    page->show();
    return page;
}

void CAnalysisEvacWizzard::ShowPortMessage()
{
    CVXFormView* page = m_runningPage.data();
    CVXField* line = page ? page->FindField(kRunningMessageItem) : nullptr;
    if (!line) return;
    // While suspended, the last message is placed inside the suspended text instead of being
    // replaced by it.
    line->SetText(m_suspended ? CStr(LoadFormat(kSuspendedMessageId) % m_portMessage) : m_portMessage);
}

void CAnalysisEvacWizzard::UpdateRunningPage(bool suspended)
{
    if (m_record->evacState != kRunning) return;
    m_suspended = suspended ? 1 : 0;
    // Button 0 offers the opposite of the present state: Resume when suspended, otherwise Suspend.
    SetButtonText(0, CStr(suspended ? kResumeTextId : kSuspendTextId));
    ShowPortMessage();
}

// ---- Buttons -------------------------------------------------------------------------------------

void CAnalysisEvacWizzard::OnButton1()
{
    // One button serves two commands: Start during set-up, and the question about continuing
    // during a run.
    if (m_record->evacState == kSetup) {
        LogMessage(PortText(kStartLogId));
        CCommOperation* channel = m_instrument ? m_instrument->GetOperation() : nullptr;
        if (channel) {
            // The record holds the inlet by name, but the start block takes its number, so the
            // name is looked up in the configuration at this moment.
            const auto inlet = static_cast<std::uint8_t>(m_config->FindInletName(m_record->inletName));
            channel->SendBlock7(MakeEvacStartBlock(*m_record, inlet).data());
        }
        // Has to be running before the calls below: UpdateRunningPage returns early in other
        // states, and UpdateViews would build the set-up page again.
        m_record->evacState = kRunning;
        EnterRunOnceScope();
        UpdateCloseButton();
        // Clears a suspended flag left from an earlier run and gives button 0 its Suspend text.
        UpdateRunningPage(false);
        SetButtonVisible(0, true);
        SetButtonText(1, CStr(kContinueTextId));
        for (int button : {0, 1, 3}) SetButtonEnabled(button, true);
        UpdateViews();
        SaveRecord();
        // The keyboard goes on to the run's first command (Suspend), not to Continue, which
        // Start's button has become and a second Enter would otherwise press.
        if (CWizzardButtonView* bar = GetButtonView())
            if (CVXButtonField* suspend = bar->GetButton(0)) {
                bar->SetCurrentField(suspend);
                suspend->SetFocus();
            }
    } else if (m_record->evacState == kRunning) {
        ShowMonitor(WizardWindow(), FromQString(platform::ProgramCaption()), PortText(kContinueQuestionId),
                    kConfirmContinue);
    }
}

void CAnalysisEvacWizzard::OnButton0()
{
    if (m_record->evacState != kRunning) return;
    const CStr caption = FromQString(platform::ProgramCaption());
    // The question follows the state the analyser reported last, not the command the operator sent
    // last.
    if (m_suspended)
        ShowMonitor(WizardWindow(), caption, PortText(kResumeQuestionId), kConfirmResume);
    else
        ShowMonitor(WizardWindow(), caption, PortText(kSuspendQuestionId), kConfirmSuspend);
}

void CAnalysisEvacWizzard::OnButton3()
{
    // During a run the button only asks, and the window stays until the analyser reports the end.
    // During set-up it closes directly and frees the port.
    if (m_record->evacState == kRunning)
        ShowMonitor(WizardWindow(), FromQString(platform::ProgramCaption()), PortText(kCancelQuestionId),
                    kConfirmCancel);
    else
        Deactivate();
}

// ---- Confirmations -------------------------------------------------------------------------------

void CAnalysisEvacWizzard::ShowMonitor(QWidget* parent, const CStr& caption, const CStr& text, int type)
{
    EndMonitor();
    // Owned here until RunModal returns, so an End called from inside the dialog's own button
    // handler does not destroy it while that handler runs.
    auto dialog = std::make_unique<CAnalysisEvacMonDlg>(parent, caption, text, type, this);
    monitorDialog = dialog.get();
    dialog->RunModal();
    // OnConfirm normally clears the pointer through EndMonitor. The comparison covers a dialog
    // that closed another way and leaves a newer dialog's pointer alone.
    if (monitorDialog == dialog.get()) monitorDialog = nullptr;
}

void CAnalysisEvacWizzard::EndMonitor()
{
    CAnalysisEvacMonDlg* dialog = monitorDialog;
    // Cleared before End, so that a nested call finds no dialog and does not end it twice.
    monitorDialog = nullptr;
    if (dialog) dialog->End();
}

void CAnalysisEvacWizzard::OnConfirm(bool confirmed, int type)
{
    CCommOperation* channel = m_instrument ? m_instrument->GetOperation() : nullptr;
    // The state is tested again because the run may have ended while the question was open; the
    // answer then sends nothing.
    if (confirmed && m_record->evacState == kRunning && channel) {
        const int port = m_record->evacPort;
        switch (type) {
        case kConfirmCancel:
            SendPortCommand(*channel, &CCommOperation::SendPort13, port, m_instrumentLog.get());
            // Only remembered here: the run goes on until the analyser reports its end, and
            // Deactivate then logs it as cancelled.
            m_cancelRequested = 1;
            break;
        case kConfirmSuspend:
            // The suspended flag is not changed here; it follows with the analyser's next
            // OnPortState, and so does the text of button 0.
            SendPortCommand(*channel, &CCommOperation::SendPort11, port, m_instrumentLog.get());
            LogMessage(CStr(kSuspendLogId));
            break;
        case kConfirmResume:
            SendPortCommand(*channel, &CCommOperation::SendPort12, port, m_instrumentLog.get());
            LogMessage(CStr(kResumeLogId));
            break;
        case kConfirmContinue:
            SendPortCommand(*channel, &CCommOperation::SendPort10, port, m_instrumentLog.get());
            LogMessage(CStr(kContinueLogId));
            break;
        default:
            break;
        }
    }
    // Reached for Yes, No and an unsent command alike. The dialog refused to close by itself, so
    // without this call it would stay open.
    EndMonitor();
}

// ---- Operation channel -----------------------------------------------------------------------------

void CAnalysisEvacWizzard::OnPortState(int port, std::int8_t code, std::uint8_t suspended)
{
    // Reports for other ports, or arriving outside a run, are ignored; a late end report therefore
    // cannot close a new set-up.
    if (m_record->evacState != kRunning || port != m_record->evacPort) return;
    UpdateRunningPage(suspended != 0);
    // A stopped port counts as cancelled even if this wizard sent no cancel, for instance after a
    // restart. Code 3 thus logs the cancelled text, and code 2 the finished text unless a cancel
    // was confirmed before.
    if (code == kPortStopped) m_cancelRequested = 1;
    if (code == kPortEnded || code == kPortStopped) {
        // Acknowledged first, while the run is still current; Deactivate then frees the port for
        // others.
        if (CCommOperation* channel = m_instrument ? m_instrument->GetOperation() : nullptr)
            SendPortCommand(*channel, &CCommOperation::SendPort14, port, m_instrumentLog.get());
        Deactivate();
    }
}

void CAnalysisEvacWizzard::OnPortStatusText(int port, const CStr& text)
{
    if (port != m_record->evacPort || !m_runningPage) return;
    // Stored even while suspended, when the line is not redrawn; the next OnPortState shows the
    // new text. A message that arrives without a running page is dropped.
    m_portMessage = text;
    if (!m_suspended) ShowPortMessage();
}
