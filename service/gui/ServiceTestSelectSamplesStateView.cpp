#include "service/gui/ServiceTestSelectSamplesStateView.h"

#include "core/gui/QtText.h"
#include "platform/gui/WindowText.h"
#include "reports/output/gui/dest/ReportDestDlg.h"
#include "reports/output/gui/dest/ReportDestSubEditor.h"
#include "sample/ports/OperationSamplesData.h"
#include "sample/ports/gui/AnalysisSamplesSubEditor.h"
#include "service/document/ScrSample.h"
#include "service/gui/ServiceTestFileIds.h"
#include "service/gui/ServiceTestSelectSamplesState.h"
#include "storage/gui/combos/FileSelectComboField.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/edit/CharFilter.h"
#include "ui/fields/edit/VXTextEditField.h"
#include "ui/wizard/WizzardHostFrame.h"

namespace {

constexpr int kNextButton = 1;

unsigned TemplateOf(const CServiceTestSelectSamplesState* state)
{
    return state && state->GetMode() >= CServiceTestSelectSamplesState::kUserDiagnostics
               ? CServiceTestSelectSamplesStateView::kTemplateFileTemplate
               : CServiceTestSelectSamplesStateView::kSamplesTemplate;
}

CFileSelectorInfo& TemplateFolder()
{
    CFileSubsystem* files = GetFileSubsystem();
    return files ? files->GetSelectorInfo(kScrTemplateCategory) : GetEmptySelectorInfo();
}

}  // namespace

CServiceTestSelectSamplesStateView::CServiceTestSelectSamplesStateView(CVXViewFrame* frame,
                                                                       CServiceTestSelectSamplesState* state)
    : CVXFormView(frame, TemplateOf(state), GetWizzardViewRect(frame).left, GetWizzardViewRect(frame).top,
                  GetWizzardViewRect(frame).right, GetWizzardViewRect(frame).bottom),
      m_state(state),
      m_samples(state ? state->GetSamples() : nullptr),
      m_templateId(TemplateOf(state))
{
    if (m_templateId == kSamplesTemplate)
        AddSamplesFields();
    else
        AddTemplateFileFields();
    // What the file's information says is shown, never edited here.
    for (const int id : {kCommentControl, kNumberControl}) {
        if (QWidget* control = GetDlgItem(id))
            control->setEnabled(false);
    }
    InitFields();
    if (m_state)
        m_state->AttachView(this);
    RefillFileList();
    if (m_fileCombo)
        OnFileChosen();
    UpdateNextButton();
    show();
}

CServiceTestSelectSamplesStateView::~CServiceTestSelectSamplesStateView()
{
    if (m_state)
        m_state->DetachView(this);
}

void CServiceTestSelectSamplesStateView::OnViewDestroy()
{
    ShowMessage(CStr());
    if (m_state)
        m_state->DetachView(this);
    m_state = nullptr;
}

void CServiceTestSelectSamplesStateView::AddSamplesFields()
{
    if (m_samples)
        m_samplesEditor = new CAnalysisSamplesSubEditor(this, m_samples.get(), m_samples, false);
    if (GetDlgItem(kReportsButton)) {
        m_reportsButton = AddField(std::make_unique<CVXButtonField>(kReportsButton));
        if (m_reportsButton)
            m_reportsButton->AddClickHandler(this, &CServiceTestSelectSamplesStateView::OnReportsClicked,
                                             kReportsButton);
    }
}

void CServiceTestSelectSamplesStateView::AddTemplateFileFields()
{
    const std::int32_t kind = m_state ? m_state->GetInstrumentKind() : 0;
    auto combo = std::make_unique<CFileSelectComboField>(kFileCombo, TemplateFolder(), &m_chosenFileName,
                                                         CStr(GetInstrumentFileNames(kind).GetSvtWildcard()), false,
                                                         CStr());
    combo->SetShowBrowse(false);
    m_fileCombo = AddField(std::move(combo));
    if (m_fileCombo)
        m_fileCombo->AddSelChangeHandler(this, &CServiceTestSelectSamplesStateView::OnFileComboChanged, kFileCombo);
    if (GetDlgItem(kNewFileText))
        m_newFileTextField = AddField(std::make_unique<CVXTextEditField>(
            kNewFileText, &CServiceTestSelectSamplesState::NewFileText(), kNewFileTextLength, char_filter::DefaultText,
            kNewFileLabel, 0));
    if (CReportDest* destination = m_state ? m_state->GetReportDest() : nullptr) {
        m_destinationEditor = new CReportDestSubEditor(this, destination, true);
        m_destinationEditor->AddOutputSwitch();
    }
}

void CServiceTestSelectSamplesStateView::RefillFileList()
{
    if (!m_fileCombo)
        return;
    m_fileCombo->Refresh();
    if (m_fileCombo->GetCount() > 0)
        m_fileCombo->SelectItem(-1, true);
}

void CServiceTestSelectSamplesStateView::LoadFields()
{
    // The file list is filled anew; a test chosen before stays chosen through the bound text.
    CVXFormView::LoadFields();
    if (m_fileCombo && m_state && m_state->GetTemplateFile().IsEmpty() && m_fileCombo->GetCount() > 0)
        m_fileCombo->SelectItem(-1, true);
    UpdateNextButton();
}

void CServiceTestSelectSamplesStateView::Refresh()
{
    ShowMessage(CStr());
    if (m_samplesEditor)
        m_samplesEditor->Reload();
    if (m_newFileTextField && m_samples) {
        if (const auto file = m_samples->GetSample(0).lock()) {
            m_newFileTextField->Commit();
            file->SetSampleInfoText2(CServiceTestSelectSamplesState::NewFileText());
        }
    }
}

void CServiceTestSelectSamplesStateView::UpdateNextButton()
{
    if (!m_state)
        return;
    bool chosen = false;
    if (m_templateId == kSamplesTemplate)
        chosen = m_samples && m_samples->GetSample(0).lock() != nullptr;
    else
        chosen = !m_state->GetTemplateFile().IsEmpty();
    m_state->SetButtonEnabled(kNextButton, chosen && !HasActiveError());
}

void CServiceTestSelectSamplesStateView::OnFieldError(CVXField* field)
{
    CVXFormView::OnFieldError(field);
    UpdateNextButton();
}

void CServiceTestSelectSamplesStateView::OnFieldErrorCleared(CVXField* field)
{
    CVXFormView::OnFieldErrorCleared(field);
    UpdateNextButton();
}

int CServiceTestSelectSamplesStateView::OnFileComboChanged(zEvent*)
{
    OnFileChosen();
    UpdateNextButton();
    return 1;
}

void CServiceTestSelectSamplesStateView::OnFileChosen()
{
    CFileSpec chosen;
    if (!m_state || !m_fileCombo || !m_fileCombo->GetSelectedFile(chosen) || chosen.IsEmpty())
        return;
    if (const std::unique_ptr<CScrSample> source = m_state->ChooseTemplate(chosen)) {
        if (m_newFileTextField) {
            CServiceTestSelectSamplesState::NewFileText() = source->GetSampleInfoText2();
            m_newFileTextField->Load();
        }
        ShowSampleInformation(*this, *source);
    }
    const CFileSpec& newFile = m_state->NameNewFile();
    if (QWidget* name = GetDlgItem(kNewFileName); name && !newFile.IsEmpty())
        platform::SetWindowText(name, ToQString(newFile.GetName()));
    m_state->OnTemplateChosen();
}

int CServiceTestSelectSamplesStateView::OnReportsClicked(zEvent*)
{
    CReportDest* destination = m_state ? m_state->GetReportDest() : nullptr;
    if (!destination)
        return 1;
    CReportDest copy = *destination;
    CReportDestDlg dialog(GetWnd(), copy, true, false);
    if (dialog.RunModal())
        *destination = copy;
    return 1;
}
