/*
 * Carries one service test through its run: it opens the test's file, hands script and texts to
 * the monitor base class, stores what comes back and moves the wizard on. StartRun or Resume
 * begins; OnRunStarted, OnDataReply, OnRunFinishing and OnRunEnded then fill the file and set the
 * buttons. The samples object is the shared state, from which methods fetch the file through
 * GetFile, allowing for null. The header is optional, so the run does not depend on an open
 * window.
 */
#include "service/gui/ServiceTestAnalysisState.h"

#include "core/text/Format.h"
#include "core/time/TimeStamp.h"
#include "instrument/channels/ScrCommTransport.h"
#include "instrument/config/InstConfigBase.h"
#include "logs/eventlog/InstLogInterfaces.h"
#include "operation/analysis/gui/WizardHeader.h"
#include "sample/base/SampleReports.h"
#include "sample/ports/OperationSamplesData.h"
#include "scripts/editing/AnlScript.h"
#include "scripts/editing/unit/ScrLogMonitor.h"
#include "scripts/records/Script4810.h"
#include "service/document/ScrAnalysisCond.h"
#include "service/document/ScrSample.h"
#include "service/gui/ScrAnlMonCtrl.h"
#include "service/gui/ScrSelectValvePrompt.h"
#include "service/gui/ServiceTestAnalysisStateView.h"
#include "service/gui/ServiceTestWizard.h"
#include "service/rows/ScrCollectedData.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "ui/dialogs/ModelessOwner.h"
#include "ui/wizard/WizzardStateMgr.h"
#include "ui/wizard/WizzardView.h"

namespace {

// Open mode of a file being written by a running test.
constexpr int kRunningOpenMode = 5;

// The script belongs to the file's analysis conditions, so the pointer must not be used after the
// file is gone. Null stands for a missing file or missing conditions.
const CScrAnlScript* ScriptOf(const std::shared_ptr<CScrSample>& file)
{
    return file && file->GetAnalysisCond() ? &file->GetAnalysisCond()->GetScript() : nullptr;
}

// Keeps the end of the path, where the file name is: with length 5, abcdefgh becomes defgh.
CStr Shortened(const CStr& path, std::size_t length)
{
    const std::u16string& text = path.Text();
    return text.size() <= length ? path : CStr(text.substr(text.size() - length));
}

}  // namespace

// The base is initialised first and copies the samples pointer; only then does the member take it
// by move, which leaves the parameter empty.
CServiceTestAnalysisState::CServiceTestAnalysisState(CWizzardState* wizard, CWizardHeader* header,
                                                     std::shared_ptr<CServiceTestSamplesData> samples,
                                                     CReportDest* reportDest, CScrCommTransport* transport,
                                                     std::shared_ptr<CInstConfigBase> config, int mode)
    : CScrAnlMon(wizard, transport, std::move(config), samples),
      m_reportDest(reportDest),
      m_testSamples(std::move(samples)),
      m_header(header),
      m_mode(mode)
{
}

CServiceTestAnalysisState::~CServiceTestAnalysisState()
{
    // A state that goes while its run goes on (the program ends) leaves the monitor
    // nothing of its file.
    if (m_runLogLinked)
        DetachRunLog();
}

CVXFrameInterface* CServiceTestAnalysisState::CreateView(CWizzardView* wizardView)
{
    if (!wizardView)
        return nullptr;
    return new CServiceTestAnalysisStateView(wizardView->GetFrame(), this);
}

// A run works on one file, sample 0. The result is null when there are no samples, when the weak
// reference has expired or when the sample is of another type; otherwise it keeps the file alive
// while the caller holds it.
std::shared_ptr<CScrSample> CServiceTestAnalysisState::GetFile() const
{
    return m_testSamples ? std::dynamic_pointer_cast<CScrSample>(m_testSamples->GetSample(0).lock()) : nullptr;
}

// ---- Start, resume, end --------------------------------------------------------------------

void CServiceTestAnalysisState::StartRun()
{
    m_runEnded = 0;
    if (m_testSamples) {
        // Earlier openings are let go first, so that the file is opened anew in the mode for a
        // running test.
        m_testSamples->ReleaseAll();
        m_testSamples->OpenSamples(kRunningOpenMode);
    }
    const std::shared_ptr<CScrSample> file = GetFile();
    if (!file || !ScriptOf(file)) {
        // With no file or no script there is nothing to run, and the wizard gets the same key as
        // from button 3.
        ReleaseAndKey(3);
        return;
    }
    LogRunEvent(kStartedText, *file);
    CWizzardState::Activate();
    // The transport and the log monitor are told the script before the base class starts the run,
    // so they know it when the run's messages arrive.
    TellScriptIdentity(*file);
    OnStateChanged();
    ShowCommandsInHeader();
    CScrAnlMon::StartRun();
    file->SetState(kFileRunning);
    file->Save(CFileSpec());
    // During the run only button 2, which opens the command confirmation, stays on; OnRunEnded
    // reverses the set.
    SetButtonEnabled(0, false);
    SetButtonEnabled(1, false);
    SetButtonEnabled(3, false);
    SetButtonEnabled(2, true);
}

bool CServiceTestAnalysisState::Resume()
{
    // Resuming needs a run to rejoin: without a transport, or in run state 0, it gives up before
    // the files are touched.
    if (!GetTransport() || GetTransport()->GetRunState() == 0)
        return false;
    if (!m_testSamples)
        return false;
    m_testSamples->ReleaseAll();
    if (!m_testSamples->OpenSamples(kRunningOpenMode) || m_testSamples->CountSamples() == 0)
        return false;
    if (!CScrAnlMon::Resume())
        return false;
    const std::shared_ptr<CScrSample> file = GetFile();
    if (!file || !ScriptOf(file))
        return false;
    // This path does not pass through StartRun, so the step count and the script's identity are
    // told here.
    GetTransport()->SetStepCount(GetStepCount());
    TellScriptIdentity(*file);
    return true;
}

void CServiceTestAnalysisState::OnRunEnded()
{
    // Set first, so that SetHeader keeps the commands off for a window opened from now on.
    m_runEnded = 1;
    // Nothing is left to suspend, resume or continue: a command now would reach the idle
    // analyser and write its text into the finished file's log.
    SetCommandButtons(false, false, false);
    // A confirmation still open is for a run that is over: it goes without its command.
    if (m_header)
        m_header->CloseCommandPrompt();
    const std::shared_ptr<CScrSample> file = GetFile();
    if (file)
        LogRunEvent(kEndedText, *file);
    // Scheduled diagnostics move on by themselves and leave the buttons as they are. Otherwise the
    // set from StartRun is reversed, and button 1 takes the caption for a finished run.
    if (m_mode != kScheduledDiagnostics) {
        SetButtonText(1, CStr(kDoneCaption));
        SetButtonEnabled(0, true);
        SetButtonEnabled(1, true);
        SetButtonEnabled(3, true);
        SetButtonEnabled(2, false);
    }
    // The finished file is saved before the reports below, which are given its file specification
    // and not the object in memory.
    if (file) {
        file->SetState(kFileFinished);
        file->Save(CFileSpec());
    }
    SetPortStatus(0, kPortDone);
    if (file && m_mode != kScheduledDiagnostics && m_reportDest && m_reportDest->GetOutputSwitch() != 0 &&
        m_testSamples) {
        if (CFileManager* manager = m_testSamples->GetFileManager())
            OpenAndShowSampleReports(*manager, file->GetFileSpec(), m_reportDest, false);
    }
    // Only this run's script is taken off the monitor; a different one set in the meantime stays.
    if (CScrLogMonitor* monitor = GetLogMonitor(); monitor && file && monitor->GetCurrentScript() == ScriptOf(file))
        monitor->SetCurrentScript(nullptr);
    if (GetTransport())
        GetTransport()->ClearScriptInfo();
    // The wizard stores the ended run and no longer counts as an operation under way.
    OnStateChanged();
    // Scheduled diagnostics go on with the next due test. The end is told from the
    // monitor's own timer, and the wizard's Activate deletes this state: it runs later.
    if (m_mode == kScheduledDiagnostics)
        if (auto* wizard = dynamic_cast<CServiceTestWizard*>(GetOwner()))
            wizard->ActivateLater();
}

void CServiceTestAnalysisState::SetHeader(CWizardHeader* header)
{
    // Null takes the header away, for example when its window closes; each use of m_header in this
    // class tests for that.
    m_header = header;
    if (!m_header)
        return;
    ShowCommandsInHeader();
    // A window opened on a run that has ended keeps the commands off.
    const bool running = m_runEnded == 0;
    SetCommandButtons(running, running, running);
}

void CServiceTestAnalysisState::Deactivate()
{
    m_views.ForgetAll();
    if (m_header) {
        m_header->Reset();
        m_header->ClearSamples();
    }
    CWizzardState::Deactivate();
    OnStateChanged();
}

// ---- Buttons ------------------------------------------------------------------------------------

void CServiceTestAnalysisState::OnButton0()
{
    if (const std::shared_ptr<CScrSample> file = GetFile()) {
        // Button 0 discards the collected data and saves the file as having none before the wizard
        // moves on. Unlike buttons 1 and 3 it does not release the samples.
        if (CScrCollectedData* data = file->GetScrCollectedData())
            data->Reset();
        file->SetState(kFileNoData);
        file->Save(CFileSpec());
    }
    Key(0);
}

void CServiceTestAnalysisState::OnButton1() { ReleaseAndKey(1); }

void CServiceTestAnalysisState::OnButton2()
{
    // The commands go off before the confirmation opens, so that no second one is given beside it.
    SetCommandButtons(false, false, false);
    if (m_header)
        m_header->OpenCommandPromptZero();
}

void CServiceTestAnalysisState::OnButton3() { ReleaseAndKey(3); }

void CServiceTestAnalysisState::ReleaseAndKey(int key)
{
    // The item views follow the file's tables; they go before the file does.
    m_views.ForEach([](CServiceTestAnalysisStateView& view) { view.CloseItemViews(); });
    if (m_testSamples)
        m_testSamples->ReleaseAll();
    Key(key);
}

void CServiceTestAnalysisState::Key(int key)
{
    // The key is dropped when the owner is not a wizard state manager. The wizard may replace this
    // state in answer to it, so callers must keep this as their last step.
    if (auto* wizard = dynamic_cast<CWizzardStateMgr*>(GetOwner()))
        wizard->OnKey(key);
}

// ---- Operator commands ------------------------------------------------------------------------

void CServiceTestAnalysisState::ShowCommandsInHeader()
{
    if (!m_header)
        return;
    m_header->ShowCommands(this, m_testSamples);
    // The confirmations run their command for the run's port and log it there: without
    // the samples they would do nothing at all.
    m_header->SetSamples(m_testSamples);
}

void CServiceTestAnalysisState::SetCommandButtons(bool a, bool b, bool c)
{
    if (!m_header)
        return;
    m_header->SetCommandsEnabled(a, b, c);
}

void CServiceTestAnalysisState::CancelPorts()
{
    // The commands go off even without a transport. Message 9 is also what the wait prompts send
    // for Cancel.
    SetCommandButtons(false, false, false);
    if (GetTransport())
        GetTransport()->Send(9, nullptr, 0);
    if (m_testSamples)
        m_testSamples->SetStopRequested(false);
}

void CServiceTestAnalysisState::SuspendPorts()
{
    // Suspending leaves just the third command on, and ResumePorts sets the opposite. The buttons
    // change with the command itself, without waiting for an answer from the instrument.
    SetCommandButtons(false, false, true);
    if (GetTransport())
        GetTransport()->SendSuspend();
}

void CServiceTestAnalysisState::ResumePorts()
{
    SetCommandButtons(true, true, false);
    if (GetTransport())
        GetTransport()->SendResume();
}

void CServiceTestAnalysisState::ContinuePorts()
{
    if (GetTransport())
        GetTransport()->SendContinue();
}

// ---- The monitor's operations -------------------------------------------------------------------

CStr CServiceTestAnalysisState::GetTitle() const { return GetConfig() ? GetConfig()->GetTitle() : CStr(); }

CStr CServiceTestAnalysisState::GetPromptText(std::uint8_t, std::uint16_t promptId) const
{
    const CScrAnlScript* script = ScriptOf(GetFile());
    return script ? script->GetRunningText(promptId) : CStr();
}

void CServiceTestAnalysisState::WriteScript(CScrScript4810& buffer)
{
    // Without a script the buffer stays as the caller passed it.
    if (const CScrAnlScript* script = ScriptOf(GetFile()))
        script->WriteBinary(buffer);
}

std::uint16_t CServiceTestAnalysisState::GetStepCount() const
{
    const CScrAnlScript* script = ScriptOf(GetFile());
    return script ? script->GetStepCount() : 0;
}

void CServiceTestAnalysisState::OnRunStarted()
{
    if (const std::shared_ptr<CScrSample> file = GetFile())
        if (CScrCollectedData* data = file->GetScrCollectedData())
            data->SetStartTime(CTimeStamp());
    SetPortStatus(0, kPortRunning);
    // The same set as after ResumePorts, since a run that has just started is not suspended.
    SetCommandButtons(true, true, false);
}

void CServiceTestAnalysisState::OnRunFinishing()
{
    if (const std::shared_ptr<CScrSample> file = GetFile())
        if (CScrCollectedData* data = file->GetScrCollectedData())
            data->SetEndTime(CTimeStamp());
}

void CServiceTestAnalysisState::RecordInstrumentIdentity()
{
    const std::shared_ptr<CScrSample> file = GetFile();
    CScrCollectedData* data = file ? file->GetScrCollectedData() : nullptr;
    // Unit number and serial come from the configuration; without it, or without a data record,
    // the stored text is left alone.
    if (!data || !GetConfig())
        return;
    data->SetInstrumentText(CStr(LoadFormat(kInstrumentText) % static_cast<int>(GetConfig()->GetUnitNumber()) %
                                 GetConfig()->GetSerial().ToWide()));
}

void CServiceTestAnalysisState::OnDataReply(const std::vector<std::uint8_t>& reply, std::uint16_t)
{
    // The bytes are added to the collected data as they came; without a file or data record they
    // are dropped.
    if (const std::shared_ptr<CScrSample> file = GetFile())
        if (CScrCollectedData* data = file->GetScrCollectedData())
            data->AddDataItem(reply.data(), reply.size());
}

CStr CServiceTestAnalysisState::GetDataPromptText(std::uint16_t step, std::uint16_t valueId) const
{
    const CScrAnlScript* script = ScriptOf(GetFile());
    return script ? script->GetPromptText(step, valueId) : CStr();
}

std::unique_ptr<CModelessOwner> CServiceTestAnalysisState::CreateDataPrompt(CScrAnlMonCtrl& controller,
                                                                            std::uint16_t step, std::uint16_t valueId,
                                                                            const CStr& caption)
{
    const std::shared_ptr<CScrSample> file = GetFile();
    const CScrAnlScript* script = ScriptOf(file);
    if (!script)
        return nullptr;
    // The select-valve step's prompt is this side's window; other steps make their own.
    if (const auto* valve = dynamic_cast<const NScrSelectValve::CStep*>(script->GetStep(step)))
        return MakeSelectValvePrompt(*valve, SScrDataPromptContext{&controller, caption, file});
    // A step number that finds no step fails the cast above and ends up here too. The context is
    // shared so that the step's prompt can hold on to it after this call, and the returned pointer
    // makes the caller the owner of the window.
    auto context = std::make_shared<SScrDataPromptContext>(SScrDataPromptContext{&controller, caption, file});
    return std::unique_ptr<CModelessOwner>(script->CreateStepPrompt(nullptr, step, valueId, context));
}

// ---- Logging ------------------------------------------------------------------------------------

void CServiceTestAnalysisState::LogRunEvent(unsigned textId, CScrSample& file)
{
    const CStr text(LoadFormat(textId) % file.GetFileSpec().GetFullPath().ToWide());
    // One time stamp serves both logs, so their entries match. The file gets its entry in any
    // case, the instrument log only when a header is there to supply it.
    const CTimeStamp now = CTimeStamp();
    file.AddLogEntry(now, text);
    if (m_header)
        if (const auto log = m_header->GetInstrumentLog())
            log->LogAnalysisEvent(now, text, false);
}

void CServiceTestAnalysisState::TellScriptIdentity(CScrSample& file)
{
    // The analysis conditions are used unchecked: callers must first have got a script from
    // ScriptOf, as StartRun and Resume do.
    const CScrAnlScript* script = &file.GetAnalysisCond()->GetScript();
    if (GetTransport())
        GetTransport()->SetScriptInfo(Shortened(file.GetFileSpec().GetFullPath(), kShownPathLength), script);
    if (CScrLogMonitor* monitor = GetLogMonitor())
        monitor->SetCurrentScript(script);
}

CScrLogMonitor* CServiceTestAnalysisState::GetLogMonitor() const
{
    return GetTransport() ? GetTransport()->GetLogMonitor() : nullptr;
}

void CServiceTestAnalysisState::AttachRunLog()
{
    CScrLogMonitor* monitor = GetLogMonitor();
    const std::shared_ptr<CScrSample> file = GetFile();
    // Nothing is linked unless both ends exist. The flag set below tells the destructor that the
    // monitor still refers to this file's log and has to be detached.
    if (!monitor || !file)
        return;
    monitor->SetCurrentScript(ScriptOf(file));
    monitor->SetRunLog(file->GetSampleLog());
    m_runLogLinked = true;
}

void CServiceTestAnalysisState::DetachRunLog()
{
    // The flag is cleared even when there is no monitor, so the destructor does not detach a
    // second time.
    m_runLogLinked = false;
    if (CScrLogMonitor* monitor = GetLogMonitor()) {
        monitor->SetCurrentScript(nullptr);
        monitor->ClearRunLog();
    }
}
