#include "service/gui/ServiceTestSelectSamplesState.h"

#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "sample/ports/OperationSamplesData.h"
#include "scripts/editing/AnlScript.h"
#include "scripts/records/Script4810.h"
#include "service/document/ScrAnalysisCond.h"
#include "service/document/ScrSample.h"
#include "service/gui/ScrAnlMon.h"
#include "service/gui/ScrWaitPrompt.h"
#include "ui/dialogs/ModelessOwner.h"
#include "ui/dialogs/VXPostErrorDlg.h"
#include "ui/wizard/WizzardStateMgr.h"

CServiceTestSelectSamplesState::CServiceTestSelectSamplesState(CWizzardState* wizard,
                                                               std::shared_ptr<CServiceTestSamplesData> samples,
                                                               std::shared_ptr<CInstConfigBase> config, int mode)
    : CWizzardState(wizard), m_config(std::move(config)), m_samples(std::move(samples)), m_mode(mode)
{
}

CServiceTestSelectSamplesState::~CServiceTestSelectSamplesState() = default;

void CServiceTestSelectSamplesState::Activate()
{
    CWizzardState::Activate();
    SetButtonEnabled(0, false);
}

void CServiceTestSelectSamplesState::OnButton1()
{
    if (!m_samples || !m_samples->CloseSampleWindows())
        return;
    auto file = std::dynamic_pointer_cast<CScrSample>(m_samples->GetSample(0).lock());
    const bool run = file && TryRunFile(*file);
    // The run state opens the file again for the run: this hold must be gone by then.
    file.reset();
    if (run)
        Key(1);
}

void CServiceTestSelectSamplesState::OnButton3() { Key(3); }

bool CServiceTestSelectSamplesState::TryRunFile(CScrSample& file)
{
    const CScrAnalysisCond* conditions = file.GetAnalysisCond();
    if (!conditions || conditions->GetScript().GetStepCount() == 0) {
        QWidget* parent = GetPromptParent();
        m_errorPost = CModelessOwner::Create(
            new CVXPostErrorDlg(parent, CStr(LoadFormat(kNoStepsError) % file.GetFileSpec().GetFullPath().ToWide())),
            parent);
        return false;
    }
    // The trial: the run's buffer, written once.
    CScrScript4810 trial(CScrAnlMon::kScriptCapacity);
    conditions->GetScript().WriteBinary(trial);
    if (trial.IsOverflow()) {
        CLogMessage().Warning(kTooLongWarning);
        return false;
    }
    if (trial.HasTooManyRecordings()) {
        CLogMessage().Warning(kTooManyRecordingsWarning);
        return false;
    }
    file.Save(CFileSpec());
    return true;
}

void CServiceTestSelectSamplesState::Key(int key)
{
    if (auto* wizard = dynamic_cast<CWizzardStateMgr*>(GetOwner()))
        wizard->OnKey(key);
}
