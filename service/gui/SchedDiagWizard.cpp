#include "service/gui/SchedDiagWizard.h"

#include "core/text/Format.h"
#include "service/gui/ServiceTestFileIds.h"
#include "storage/manager/FileManager.h"
#include "instrument/config/InstConfigBase.h"
#include "sample/ports/OperationSamplesData.h"
#include "service/document/ScrSample.h"
#include "service/document/ScrSampleInfo.h"
#include "service/gui/SchedSkipOrRunDlg.h"
#include "service/gui/ServiceTestAnalysisState.h"
#include "ui/wizard/WizzardStateMgr.h"

// ---- The wizard -------------------------------------------------------------------------------

CSchedDiagWizard::CSchedDiagWizard(int mode, CScrCommTransport* transport, std::shared_ptr<CInstConfigBase> config,
                                   CFileManager* manager)
    : CServiceTestWizard(mode, transport, std::move(config), kBlockId, manager)
{
    AddTransition(0, 1, kSelectState);
    AddTransition(kSelectState, 2, kSelectState);
    AddTransition(kRunState, 2, 0);
    AddTransition(kRunState, 0, kSelectState);
    CreateSamples();
    // The test list is not stored: a run the block took up cannot go on with its sequence.
    if (GetState())
        MarkBusy(false);
    SetState(nullptr, kStartStateId, false);
    HoldRunOnceScopeWhileRunning();
}

CWizzardState* CSchedDiagWizard::CreateState(int id)
{
    if (!GetSamples())
        return nullptr;
    CWizzardState* state = nullptr;
    if (id == kSelectState) {
        state = new CSchedDiagState(this, GetConfig(), GetSamples(), &m_testFiles, m_promptAllowed != 0,
                                    m_promptMinutes);
    } else if (id == kRunState) {
        state = new CServiceTestAnalysisState(this, GetHeader(), GetSamples(), &GetReportDest(), GetTransport(),
                                              GetConfig(), kMode);
    } else {
        return nullptr;
    }
    UpdateButtons(id);
    return state;
}

void CSchedDiagWizard::Activate()
{
    if (GetSamples() && GetSamples()->IsStopRequested()) {
        Deactivate();
        return;
    }
    CWizzardHandler::Activate();
    SetState(nullptr, kStartStateId, false);
    if (GetSamples())
        GetSamples()->Reset();
    MarkBusy(true);
    OnKey(1);
}

void CSchedDiagWizard::Deactivate()
{
    SetState(nullptr, kNoStateId, false);
    CWizzardHandler::Deactivate();
    if (GetSamples())
        GetSamples()->Reset();
    MarkBusy(false);
}

void CSchedDiagWizard::OnFrameNotify(std::intptr_t first, std::intptr_t second)
{
    if (GetStateId() == kRunState && GetState())
        GetState()->OnFrameNotify(first, second);
    UpdateButtons(GetStateId());
    SaveWizard();
}

void CSchedDiagWizard::UpdateButtons(int)
{
    SetButtonVisible(0, false);
    SetButtonVisible(1, false);
    SetButtonVisible(2, true);
    SetButtonVisible(3, false);
}

void CSchedDiagWizard::OnButton2() { EndSequence(); }

void CSchedDiagWizard::OnButton3() { EndSequence(); }

void CSchedDiagWizard::EndSequence()
{
    if (GetSamples())
        GetSamples()->Reset();
    SaveWizard();
    OnKey(3);
    Deactivate();
}

// ---- The state that takes the next test ----------------------------------------------------------

CSchedDiagState::CSchedDiagState(CWizzardState* wizard, std::shared_ptr<CInstConfigBase> config,
                                 std::shared_ptr<CServiceTestSamplesData> samples, std::vector<CFileSpec>* testFiles,
                                 bool promptAllowed, int promptMinutes)
    : CWizzardState(wizard),
      m_config(std::move(config)),
      m_samples(std::move(samples)),
      m_testFiles(testFiles),
      m_promptAllowed(promptAllowed ? 1 : 0),
      m_promptMinutes(promptMinutes)
{
    m_promptTimer.SetHandler(this);
}

CSchedDiagState::~CSchedDiagState()
{
    m_promptTimer.Stop();
}

bool CSchedDiagState::IsFlagged(const CFileSpec& file) const
{
    if (!file.Exists())
        return false;
    const CScrServiceTestKind kind = m_samples && m_samples->GetInstrumentKind() == 1
                                         ? CScrServiceTestKind::kDegasStation
                                         : CScrServiceTestKind::kAnalyser;
    const CScrSample sample(kind, m_samples ? m_samples->GetFileManager() : nullptr, file, kScrReadOnlyMode, false);
    return sample.GetSampleInfo() && sample.GetSampleInfo()->GetFlag();
}

void CSchedDiagState::Activate()
{
    CWizzardState::Activate();
    OnStateChanged();
    if (m_samples)
        m_samples->ReleaseSample(0);
    if (!m_samples || !m_testFiles || m_testFiles->empty() || m_samples->IsStopRequested()) {
        Key(kEndKey);
        return;
    }
    const CFileSpec file = m_testFiles->front();
    const bool flagged = IsFlagged(file);
    // The listed files are made for the run: each opens for writing.
    m_samples->AssignFileToPort(0, file, kScrWritingMode, true);
    m_testFiles->erase(m_testFiles->begin());
    if (!flagged) {
        Key(kRunKey);
        return;
    }
    if (!m_promptAllowed) {
        Key(kSkipKey);
        return;
    }
    m_promptTimer.Start(static_cast<std::uint32_t>(m_promptMinutes) * kMsPerMinute);
    const CStr question(LoadFormat(kQuestionText) % (file.GetFullPath() + CStr(u"\r\n")).ToWide());
    m_dialog = std::make_unique<CSchedSkipOrRunDlg>(question, this);
    const bool run = m_dialog->RunModal();
    m_promptTimer.Stop();
    m_dialog.reset();
    Key(run ? kRunKey : kSkipKey);
}

void CSchedDiagState::OnTimer()
{
    m_promptTimer.Stop();
    if (m_dialog)
        m_dialog->OnCancel();
}

void CSchedDiagState::Key(int key)
{
    // The wizard may replace this state: nothing of it is used afterwards.
    if (auto* wizard = dynamic_cast<CWizzardStateMgr*>(GetOwner()))
        wizard->OnKey(key);
}
