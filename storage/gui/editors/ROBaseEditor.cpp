/*
 * Builds a form over a report section and carries edits between its controls and that section.
 * Build runs once from either constructor: it adds the fields, leaves out optional controls the
 * template lacks, hooks up the handlers and fills the report list. The list holds only enabled
 * types, so each entry carries its type's index in the section's list, and ReportTypeAt turns an
 * entry back into a type for the toggle, selection and options handlers. Loading another file
 * rereads the section, then refreshes the window or, without one, the form. Lock-mask changes can
 * re-enable fields, so the section's own limits are applied again after them.
 */
#include "storage/gui/editors/ROBaseEditor.h"

#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "storage/files/FileTypeData.h"
#include "storage/gui/combos/FileSelectComboField.h"
#include "storage/gui/container/Container.h"
#include "storage/hub/CodeRequest.h"
#include "storage/reportservices/ReportOptionsEditing.h"
#include "storage/reportservices/ReportTypeEditing.h"
#include "storage/reportservices/ReportTypeList.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/sections/CoordSubset.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/events/Event.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/edit/VXTextEditField.h"
#include "ui/fields/lists/VXCheckListBoxField.h"

namespace {

constexpr int kHeaderTextLength = 51;
constexpr int kPictureFileLength = 41;
constexpr std::uint32_t kPictureFileFilter = 65792;
constexpr int kPicturePromptWidth = 1180;
constexpr int kPictureUnitsWidth = 1200;
constexpr int kPicturePromptHeight = 1211;
constexpr int kPictureUnitsHeight = 1212;
constexpr int kSizeWidth = 8;
constexpr int kSizeDecimals = 2;
constexpr std::int32_t kLoadCodeMode = 3;
// Selects both the selector record and the file wildcard of the report-file field, so the two
// describe the same kind of file.
constexpr std::int32_t kReportOptionsCategory = 4;

// The controls OnItemChanged disables when the section allows no picture. The switch itself,
// kPictureCheckId, is not among them.
const int kPictureFields[] = {CROBaseEditor::kPictureFileId, CROBaseEditor::kBrowsePictureId,
                              CROBaseEditor::kPictureWidthId, CROBaseEditor::kPictureHeightId,
                              CROBaseEditor::kPictureButtonId};

// A cast across to the stored-section side of the same object. It gives null for a null section
// and for one that is no CCoordSubset, so m_sectionData may be null even while m_section is set.
// The helpers below cast anew because the constructors call them for the base class, before
// m_sectionData exists.
CCoordSubset* SectionData(IReportOptionsEditing* section)
{
    return dynamic_cast<CCoordSubset*>(section);
}

Hub* SectionHub(IReportOptionsEditing* section)
{
    const CCoordSubset* data = SectionData(section);
    return data ? data->GetHub() : nullptr;
}

// Falls back to the empty record when there is no file subsystem, so the report-file field can
// take the result by reference in either case.
CFileSelectorInfo& ReportOptionsRecord()
{
    CFileSubsystem* subsystem = GetFileSubsystem();
    return subsystem ? subsystem->GetCategorySelectorInfo(kReportOptionsCategory) : GetEmptySelectorInfo();
}

CFileSpec SectionFile(IReportOptionsEditing* section)
{
    const CCoordSubset* data = SectionData(section);
    return data ? data->GetFileSpec() : CFileSpec();
}

}  // namespace

CROBaseEditor::CROBaseEditor(unsigned int templateId, IReportOptionsEditing* section, CVXViewFrame* frame)
    : CVXIEditor(templateId, frame, SectionData(section), SectionHub(section), SectionFile(section)),
      m_section(section),
      m_sectionData(SectionData(section))
{
    Build();
}

CROBaseEditor::CROBaseEditor(const res::DialogTemplate& dialogTemplate, IReportOptionsEditing* section,
                             CVXViewFrame* frame)
    : CVXIEditor(dialogTemplate, frame, SectionData(section), SectionHub(section), SectionFile(section)),
      m_section(section),
      m_sectionData(SectionData(section))
{
    Build();
}

// Lets one Build serve templates with different sets of controls: a field is made for an optional
// control only when the template has it.
bool CROBaseEditor::HasControl(int controlId) const
{
    return GetDlgItem(controlId) != nullptr;
}

void CROBaseEditor::Build()
{
    const CStr program = m_sectionData ? m_sectionData->GetTitleAttribute() : CStr();
    m_reportFile = AddField(std::make_unique<CFileSelectComboField>(
        kReportFileId, ReportOptionsRecord(), &m_reportFileText,
        CFileTypeData().FindByCategory(kReportOptionsCategory).wildcard, true, program));
    // AddField's result is tested before each use here, and the members it fills may stay null;
    // the handlers test them again for that reason.
    if (m_reportFile)
        m_reportFile->AddSelChangeHandler(this, &CROBaseEditor::OnReportFileSelected, kReportFileId, kReportFileId);

    if (HasControl(kOverlaysId)) {
        if (auto* overlays = AddField(std::make_unique<CVXButtonField>(kOverlaysId)))
            overlays->AddClickHandler(this, &CROBaseEditor::OnOverlays, kOverlaysId, kOverlaysId);
    }
    m_optionsButton = AddField(std::make_unique<CVXButtonField>(kOptionsButtonId));
    if (m_optionsButton)
        m_optionsButton->AddClickHandler(this, &CROBaseEditor::OnReportOptions, kOptionsButtonId, kOptionsButtonId);

    m_reportList = AddField(std::make_unique<CVXCheckListBoxField>(kReportListId));
    if (m_reportList) {
        m_reportList->AddCheckToggledHandler(this, &CROBaseEditor::OnReportToggled, kReportListId, kReportListId);
        m_reportList->AddSelChangeHandler(this, &CROBaseEditor::OnReportSelected, kReportListId, kReportListId);
        // A double click on an entry runs the same handler as the options button, so that handler
        // checks for itself whether the type has options.
        m_reportList->AddDoubleClickHandler(this, &CROBaseEditor::OnReportOptions, kReportListId, kReportListId);
    }

    if (m_section) {
        // The fields below are given addresses inside the section's own options, so the section
        // must outlive them and these options must stay where they are.
        SReportHeaderOptions& options = m_section->GetHeaderOptions();
        if (HasControl(kHeaderCheckId)) {
            auto* header = AddField(std::make_unique<CVXCheckField>(kHeaderCheckId, &options.headerOn));
            if (header && HasControl(kHeaderTextId)) {
                // The field under the title switch edits the title the page headers show.
                auto* text = AddField(std::make_unique<CVXTextEditField>(kHeaderTextId, &options.headerTitle,
                                                                         kHeaderTextLength));
                header->EnableWhenChecked(text);
            }
        }
        CVXCheckField* picture = nullptr;
        if (HasControl(kPictureCheckId))
            picture = AddField(std::make_unique<CVXCheckField>(kPictureCheckId, &options.pictureOn));
        // Ties a field to the picture switch. It accepts null, as AddField may give none, and
        // without a switch in the template the field simply stays independent.
        auto dependent = [&](CVXField* field) {
            if (field && picture)
                picture->EnableWhenChecked(field);
        };
        if (HasControl(kPictureFileId)) {
            m_pictureFile = AddField(std::make_unique<CVXTextEditField>(
                kPictureFileId, &options.pictureFile, kPictureFileLength, kPictureFileFilter, 0, 0));
            dependent(m_pictureFile);
        }
        if (HasControl(kBrowsePictureId)) {
            auto* browse = AddField(std::make_unique<CVXButtonField>(kBrowsePictureId));
            if (browse)
                browse->AddClickHandler(this, &CROBaseEditor::OnBrowsePicture, kBrowsePictureId, kBrowsePictureId);
            dependent(browse);
        }
        if (HasControl(kPictureWidthId))
            dependent(AddField(std::make_unique<CVXNumericEditField<double>>(
                kPictureWidthId, &options.pictureWidth, kSizeWidth, kSizeDecimals, kPicturePromptWidth,
                kPictureUnitsWidth)));
        if (HasControl(kPictureHeightId))
            dependent(AddField(std::make_unique<CVXNumericEditField<double>>(
                kPictureHeightId, &options.pictureHeight, kSizeWidth, kSizeDecimals, kPicturePromptHeight,
                kPictureUnitsHeight)));
        if (HasControl(kPictureButtonId))
            dependent(AddField(std::make_unique<CVXButtonField>(kPictureButtonId)));
    }

    RequestLockMask();
    ApplySectionLimits();
    InitFields();
    FillReportList();
    // Nothing is chosen yet: no options to open.
    OnReportSelected(nullptr);
}

// Applied once while the form is built. OnItemChanged repeats the limits, because a lock-mask
// change can enable the fields again.
void CROBaseEditor::ApplySectionLimits()
{
    if (!m_section)
        return;
    if (!m_section->AllowsHeaderText()) {
        if (CVXField* field = FindField(kHeaderTextId))
            field->Disable();
    }
    if (!m_section->AllowsPicture()) {
        if (CVXField* field = FindField(kPictureFileId))
            field->Disable();
    }
}

int CROBaseEditor::CurrentEntry() const
{
    if (!m_reportList)
        return -1;
    // The selected entry as the list shows it; the caret when none is selected.
    const std::vector<int>& selected = m_reportList->GetSelectedItems();
    return selected.empty() ? m_reportList->GetSelectedIndex() : selected.front();
}

IReportTypeEditing* CROBaseEditor::ReportTypeAt(int entry) const
{
    // The range check comes before GetItemData, so callers may pass -1 from CurrentEntry or a
    // stale entry and get null.
    if (!m_section || !m_reportList || entry < 0 || entry >= m_reportList->GetCount())
        return nullptr;
    // Entry and index differ once a type is left out. With types 0, 1 and 2 and type 1 not
    // enabled, entry 1 holds 2, so this returns type 2.
    const std::uint32_t index = m_reportList->GetItemData(entry);
    return m_section->GetReportList().GetAt(static_cast<int>(index));
}

void CROBaseEditor::FillReportList()
{
    if (!m_section || !m_reportList)
        return;
    // The list is rebuilt from scratch, which drops the current entry; LoadFields saves and
    // restores it around this call.
    m_reportList->ResetContent();
    IReportTypeList& list = m_section->GetReportList();
    for (int i = 0; i < list.GetCount(); ++i) {
        const IReportTypeEditing* type = list.GetAt(i);
        // A skipped type still uses up its index i, which is why i is stored with the entry
        // instead of being derived from its position.
        if (!type || !type->IsEnabled())
            continue;
        m_reportList->AddItemData(type->GetReportName(), static_cast<std::uint32_t>(i), m_section->IsReportSelected(i));
    }
}

void CROBaseEditor::LoadFields()
{
    CVXIEditor::LoadFields();
    if (!m_reportList)
        return;
    // Read before the refill, which empties the list. The entry is restored by position, and only
    // if the new list is long enough: entry 4 is dropped when just 3 entries remain.
    const int current = CurrentEntry();
    FillReportList();
    if (current >= 0 && current < m_reportList->GetCount())
        m_reportList->SetCurSel(current, true);
}

void CROBaseEditor::OnItemChanged(const SHubCode& code, CBaseRequest* argument)
{
    // Notifications of other kinds, or for another code, end here and do not reach the base. An
    // editor without a code ignores them all.
    if (GetCode().IsNull() || code != GetCode() || !CodeRequest::Of(argument, CodeRequest::kLockMaskChanged))
        return;
    // The base must go first: it enables each registered field outside the new mask, which would
    // undo the section's limits if they were applied before it.
    CVXIEditor::OnItemChanged(code, argument);
    if (!m_section)
        return;
    if (!m_section->AllowsHeaderText()) {
        if (CVXField* field = FindField(kHeaderTextId))
            field->Disable();
    }
    if (!m_section->AllowsPicture()) {
        for (const int id : kPictureFields) {
            if (CVXField* field = FindField(id))
                field->Disable();
        }
    }
}

// ---- Handlers -----------------------------------------------------------------------------------

void CROBaseEditor::OnReportFileChosen(const CFileSpec& file)
{
    // LoadReportFile uses m_sectionData unchecked, so this test guards it too.
    if (!m_sectionData)
        return;
    m_reportFileText = file.GetFullPath();
    if (LoadReportFile(file)) {
        // The section's content has changed as a whole, so a window is asked to refresh everything
        // it shows; without one, only this form's fields are reloaded.
        if (CContainer* container = GetContainer())
            container->RefreshAll();
        else
            LoadFields();
        SetModified(true);
    } else {
        // The section keeps the reason for the failure, and it is reported with the file's name.
        // The form is neither reloaded nor marked modified.
        CLogMessage().FileError(m_sectionData->GetLastError(), file);
    }
}

bool CROBaseEditor::LoadReportFile(const CFileSpec& file)
{
    return m_sectionData->Load(file, kLoadCodeMode) != 0;
}

int CROBaseEditor::OnReportFileSelected(zEvent*)
{
    CFileSpec file;
    // Does nothing unless the field yields a file and that file is not empty.
    if (m_reportFile && m_reportFile->GetSelectedFile(file) && !file.IsEmpty())
        OnReportFileChosen(file);
    return 1;
}

int CROBaseEditor::OnOverlays(zEvent*)
{
    if (m_section && m_section->EditOverlayFiles(nullptr))
        SetModified(true);
    return 0;
}

int CROBaseEditor::OnBrowsePicture(zEvent*)
{
    // A missing section gives an empty file just as no choice does, so the test below also covers
    // the use of m_section inside it.
    const CFileSpec picture = m_section ? ChoosePictureFile(GetWnd()) : CFileSpec();
    if (!picture.IsEmpty()) {
        m_section->GetHeaderOptions().pictureFile = picture.GetFullPath();
        // The path was written straight into the section's options, so the field has to reread it
        // to show it.
        if (m_pictureFile)
            m_pictureFile->Load();
        SetModified(true);
    }
    return 1;
}

int CROBaseEditor::OnReportToggled(zEvent* event)
{
    if (!m_section || !m_reportList)
        return 0;
    // The toggled entry; the current one when the event names none.
    const int entry = event && event->param >= 0 ? event->param : CurrentEntry();
    // Also validates the entry, so the GetItemData and IsItemChecked calls below work on an entry
    // that exists.
    const IReportTypeEditing* type = ReportTypeAt(entry);
    if (!type)
        return 0;
    const int index = static_cast<int>(m_reportList->GetItemData(entry));
    const bool checked = m_reportList->IsItemChecked(entry);
    // Acts only when the check mark and the section disagree, so a repeated event does not add or
    // remove a report twice. The section is queried by list index but changed by report number;
    // the two must not be mixed up.
    if (checked != m_section->IsReportSelected(index)) {
        if (checked)
            m_section->AddSelectedReport(type->GetReportNumber());
        else
            m_section->RemoveSelectedReport(type->GetReportNumber());
    }
    return 0;
}

// Does not use the event, so Build can call it with null to set the button's first state. No
// current entry gives a null type, which disables the button.
int CROBaseEditor::OnReportSelected(zEvent*)
{
    if (!m_optionsButton || !m_reportList)
        return 0;
    const IReportTypeEditing* type = ReportTypeAt(CurrentEntry());
    if (type && type->HasOptions())
        m_optionsButton->Enable(true);
    else
        m_optionsButton->Disable();
    return 0;
}

int CROBaseEditor::OnReportOptions(zEvent*)
{
    CContainer* container = GetContainer();
    IReportTypeEditing* type = ReportTypeAt(CurrentEntry());
    // Template id 0 means the type has no editor to open, and the id is also the key for finding
    // an open child below.
    if (!container || !type || !type->HasOptions() || type->GetEditorTemplateId() == 0)
        return 0;
    // An options window that is already open for this template is shown again instead of a second
    // one being made.
    const int existing = container->FindChild(static_cast<int>(type->GetEditorTemplateId()));
    if (existing >= 0) {
        container->ShowChild(existing, CContainer::kShow);
        return 0;
    }
    const int created = container->CreateChild(this);
    if (created >= 0) {
        type->Edit(container->GetChild(created));
        // The layout is computed only after Edit has put the type's editor into the new child.
        container->RecalcChildLayout(created);
    }
    return 0;
}
