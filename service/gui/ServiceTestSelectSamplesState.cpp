#include "service/gui/ServiceTestSelectSamplesState.h"

#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "instrument/config/InstConfigBase.h"
#include "sample/base/SampleBase.h"
#include "sample/ports/OperationSamplesData.h"
#include "scripts/editing/AnlScript.h"
#include "scripts/records/Script4810.h"
#include "service/document/ScrAnalysisCond.h"
#include "service/document/ScrSample.h"
#include "service/gui/ScrAnlMon.h"
#include "service/gui/ScrWaitPrompt.h"
#include "service/gui/ServiceTestFileIds.h"
#include "service/gui/ServiceTestSelectSamplesStateView.h"
#include "service/gui/ServiceTestWizard.h"
#include "storage/manager/FileManager.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/dialogs/ModelessOwner.h"
#include "ui/dialogs/VXPostErrorDlg.h"
#include "ui/wizard/WizzardStateMgr.h"
#include "ui/wizard/WizzardView.h"

namespace {

constexpr std::uint16_t kLoaded = 1;
// The two file categories that hold templates.
constexpr std::int32_t kTemplateCategories[] = {5, 6};

CStr CategoryFolder(std::int32_t category)
{
    CFileSubsystem* files = GetFileSubsystem();
    return files ? files->GetSelectorInfo(category).GetLocationSpec().GetDirectory() : CStr();
}

bool IsTemplateFolder(const CStr& directory)
{
    for (const std::int32_t category : kTemplateCategories) {
        const CStr folder = CategoryFolder(category);
        if (!folder.IsEmpty() && folder.CompareNoCase(directory) == 0)
            return true;
    }
    return false;
}

bool IsInTemplateFolder(const CFileSpec& file) { return IsTemplateFolder(file.GetDirectory()); }

// The folder a run's copy of a template goes to: the service tests' folder. Its record
// remembers where the user last browsed, which is the template folder itself once a test
// was chosen there through Choose...: a copy there would show as one more template in
// every template list, so the run then takes the folder's own place below the data root.
CStr RunFolder()
{
    const CStr current = CategoryFolder(kScrServiceTestCategory);
    if (!current.IsEmpty() && !IsTemplateFolder(current))
        return current;
    CFileSubsystem* files = GetFileSubsystem();
    if (!files)
        return current;
    CFileSpec own;
    own.SetDirectory(GetDataRoot() + files->GetSelectorInfo(kScrServiceTestCategory).GetSubDirectory());
    return own.GetDirectory();
}

CServiceTestWizard* OwningWizard(const CWizzardState& state)
{
    return dynamic_cast<CServiceTestWizard*>(state.GetOwner());
}

}  // namespace

CServiceTestSelectSamplesState::CServiceTestSelectSamplesState(CWizzardState* wizard,
                                                               std::shared_ptr<CServiceTestSamplesData> samples,
                                                               std::shared_ptr<CInstConfigBase> config, int mode)
    : CWizzardState(wizard), m_config(std::move(config)), m_samples(std::move(samples)), m_mode(mode)
{
    if (const CServiceTestWizard* owner = OwningWizard(*this))
        m_fileCounter = owner->GetFileCounter();
    NewFileText().Empty();
}

CServiceTestSelectSamplesState::~CServiceTestSelectSamplesState() = default;

CStr& CServiceTestSelectSamplesState::NewFileText()
{
    static CStr text;
    return text;
}

std::int32_t CServiceTestSelectSamplesState::GetInstrumentKind() const
{
    return m_samples ? m_samples->GetInstrumentKind() : 0;
}

CReportDest* CServiceTestSelectSamplesState::GetReportDest() const
{
    CServiceTestWizard* owner = OwningWizard(*this);
    return owner ? &owner->GetReportDest() : nullptr;
}

CVXFrameInterface* CServiceTestSelectSamplesState::CreateView(CWizzardView* wizardView)
{
    if (!wizardView || !wizardView->GetFrame())
        return nullptr;
    return new CServiceTestSelectSamplesStateView(wizardView->GetFrame(), this);
}

void CServiceTestSelectSamplesState::Activate()
{
    CWizzardState::Activate();
    SetButtonEnabled(0, false);
}

void CServiceTestSelectSamplesState::OnButton1()
{
    if (!m_samples)
        return;
    if (m_mode >= kUserDiagnostics) {
        if (!PlaceNewFile())
            return;
    } else {
        if (!m_samples->CloseSampleWindows())
            return;
        if (!PlaceRunCopyOfTemplate())
            return;
        if (CServiceTestSelectSamplesStateView* view = GetView())
            view->Refresh();
    }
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
    if (trial.HasRefusedStep()) {
        CLogMessage().Warning(kRefusedStepWarning);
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

// A test chosen in the template folder is a template: the run goes on a numbered copy in
// the service tests' folder, as in user diagnostics, and the template stays as it was.
bool CServiceTestSelectSamplesState::PlaceRunCopyOfTemplate()
{
    CFileSpec chosen;
    if (const std::shared_ptr<CSampleBase> file = m_samples->GetSample(0).lock())
        chosen = file->GetFileSpec();
    if (chosen.IsEmpty() || !IsInTemplateFolder(chosen))
        return true;
    // The port's hold on the template goes before the template is read for the copy.
    m_samples->ReleaseAll();
    m_templateFile = chosen;
    m_newFile = CFileSpec();
    if (const std::unique_ptr<CScrSample> source = OpenTemplate())
        source->MakeFileName(m_newFile, &m_fileCounter, m_config ? m_config->GetSerial() : CStr(), RunFolder());
    const std::shared_ptr<CScrSample> copy = MakeNewFile();
    if (!copy) {
        m_samples->AssignFileToPort(0, chosen);
        return false;
    }
    copy->Save(CFileSpec());
    m_samples->SetSample(0, copy);
    if (CServiceTestWizard* owner = OwningWizard(*this))
        owner->SetFileCounter(m_fileCounter);
    return true;
}

// ---- User diagnostics ------------------------------------------------------------------------

bool CServiceTestSelectSamplesState::PlaceNewFile()
{
    m_samples->ReleaseAll();
    const std::shared_ptr<CScrSample> file = MakeNewFile();
    if (!file)
        return false;
    file->Save(CFileSpec());
    m_samples->SetSample(0, file);
    if (CServiceTestSelectSamplesStateView* view = GetView())
        view->Refresh();
    // The next new file takes the next number.
    if (CServiceTestWizard* owner = OwningWizard(*this))
        owner->SetFileCounter(m_fileCounter);
    return true;
}

std::shared_ptr<CScrSample> CServiceTestSelectSamplesState::MakeNewFile()
{
    CFileManager* manager = m_samples ? m_samples->GetFileManager() : nullptr;
    if (!manager || m_newFile.IsEmpty())
        return nullptr;
    const auto kind = static_cast<CScrServiceTestKind>(GetInstrumentKind());
    std::unique_ptr<CCoordSubset> made = CreateDocument(*manager, NScrBlocks::DocumentBlock(kind), m_newFile, kScrWritingMode, 1);
    auto* document = dynamic_cast<CScrSample*>(made.get());
    if (!document)
        return nullptr;
    std::shared_ptr<CScrSample> file(document);
    made.release();
    if (!file->CopySetupFrom(m_templateFile))
        CLogMessage().FileError(file->GetLastError(), m_newFile);
    file->SetSampleInfoText2(CStr());
    file->SetSampleInfoText3(CStr());
    return file;
}

std::unique_ptr<CScrSample> CServiceTestSelectSamplesState::ChooseTemplate(const CFileSpec& file)
{
    m_templateFile = file;
    return OpenTemplate();
}

std::unique_ptr<CScrSample> CServiceTestSelectSamplesState::OpenTemplate() const
{
    CFileManager* manager = m_samples ? m_samples->GetFileManager() : nullptr;
    if (!manager || m_templateFile.IsEmpty())
        return nullptr;
    auto sample = std::make_unique<CScrSample>(static_cast<CScrServiceTestKind>(GetInstrumentKind()), manager,
                                               m_templateFile, kScrReadOnlyMode, false);
    if (!sample->IsOpen() || !sample->IsComplete())
        return nullptr;
    return sample;
}

const CFileSpec& CServiceTestSelectSamplesState::NameNewFile()
{
    if (m_templateFile.IsEmpty())
        return m_newFile;
    m_newFile = CFileSpec();
    if (const std::unique_ptr<CScrSample> source = OpenTemplate())
        source->MakeFileName(m_newFile, &m_fileCounter, m_config ? m_config->GetSerial() : CStr(), CStr());
    return m_newFile;
}

void CServiceTestSelectSamplesState::OnTemplateChosen()
{
    SetButtonEnabled(1, true);
    if (m_samples)
        m_samples->SetReadyFlag(kLoaded);
}
