/*
 * Builds an ordered choice of files out of a folder listing, working directly on the caller's
 * vector, which is held by reference and must outlive the dialog. Button clicks and double clicks
 * end in Add or Remove, which change the chosen list through CSelectedFilesCtrl, reload the folder
 * listing, reset the buttons and mark the dialog as modified. UpdateButtons derives what is
 * enabled from the tick, the limit and the number of paths, so it has to run after a change to one
 * of these.
 */
#include "storage/gui/selector/FileListSelector.h"

#include <QWidget>
#include <memory>

#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "storage/gui/selector/SelectedFilesCtrl.h"
#include "storage/selection/FileSelectType.h"
#include "storage/selection/FileSelectorInfo.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/lists/VXFancyListField.h"
#include "ui/fields/lists/VXListCtrlField.h"

namespace {

// Runs inside the initializer for the base class, because the base constructor reads the template
// id to create the form. The caller's own type object is changed and keeps this id afterwards.
SFileSelectType& WithListTemplate(SFileSelectType& type)
{
    type.templateId = static_cast<std::int32_t>(CFileListSelector::kTemplate);
    return type;
}

}  // namespace

CFileListSelector::CFileListSelector(SFileSelectType& type, std::vector<CStr>& paths, std::uint8_t* allFiles,
                                     const CStr& initialPath, CFileSelectorInfo* info, int limit)
    : CFileSelector(WithListTemplate(type), initialPath, info), m_paths(paths), m_limit(limit)
{
    m_selectedFiles = new CSelectedFilesCtrl(this, m_paths);
    m_selectedFiles->SetOnMoved([this] { SetModified(true); });
    m_addButton = AddField(std::make_unique<CVXButtonField>(kAddButtonId));
    if (m_addButton)
        m_addButton->AddClickHandler(this, &CFileListSelector::OnAddClicked, kAddButtonId, kAddButtonId);
    m_removeButton = AddField(std::make_unique<CVXButtonField>(kRemoveButtonId));
    if (m_removeButton)
        m_removeButton->AddClickHandler(this, &CFileListSelector::OnRemoveClicked, kRemoveButtonId, kRemoveButtonId);
    if (m_limit < 0) {
        // Without a caller's flag the box is bound to m_noFlag: ticking it still disables the
        // lists and buttons, but the state stays inside this dialog.
        m_allFilesBox = AddField(std::make_unique<CVXCheckField>(kAllFilesBoxId, allFiles ? allFiles : &m_noFlag));
        if (m_allFilesBox) {
            m_allFilesBox->AddClickHandler(this, &CFileListSelector::OnBoxClicked, kAllFilesBoxId, kAllFilesBoxId);
            m_allFilesBox->EnableWhenUnchecked(m_selectedFiles->GetListField());
            m_allFilesBox->EnableWhenUnchecked(GetFileList());
        }
    }
}

CFileListSelector::~CFileListSelector() = default;

bool CFileListSelector::OnInitDialog()
{
    const bool result = CFileSelector::OnInitDialog();
    // With a limit no field was made for the box, so its control is hidden by id.
    if (!m_allFilesBox)
        ShowField(kAllFilesBoxId, false);
    m_selectedFiles->Fill();
    // The flag may be set before the dialog opens, so the dependent lists are brought in line here
    // without waiting for a click.
    if (m_allFilesBox)
        m_allFilesBox->UpdateDependents();
    UpdateButtons();
    return result;
}

bool CFileListSelector::IsBoxTicked() const
{
    return m_allFilesBox && m_allFilesBox->IsChecked();
}

void CFileListSelector::UpdateButtons()
{
    const bool ticked = IsBoxTicked();
    // The list fields only stop listening when disabled: their windows show it too.
    for (CVXField* list : {static_cast<CVXField*>(m_selectedFiles->GetListField()), static_cast<CVXField*>(GetFileList())}) {
        if (list && list->GetWindow())
            list->GetWindow()->setEnabled(!ticked);
    }
    // With a limit of 3 and three paths there is no room: Add goes off while Remove stays on. A
    // limit of 0 leaves no room at all.
    const bool room = m_limit < 0 || static_cast<int>(m_paths.size()) < m_limit;
    if (m_addButton)
        m_addButton->Enable(room && !ticked);
    if (m_removeButton)
        m_removeButton->Enable(!m_paths.empty() && !ticked);
}

bool CFileListSelector::IsListed(const CStr& path) const
{
    const CFileSpec spec(path);
    for (const CStr& listed : m_paths) {
        if (CFileSpec(listed) == spec)
            return true;
    }
    return false;
}

void CFileListSelector::Add()
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty())
        return;
    std::vector<CStr> taken;
    for (int row : rows) {
        // Counts the paths taken in this round too, as m_paths does not grow until InsertPaths.
        // With a limit of 5 and three paths listed, two new files are taken; a further row brings
        // the warning, and those two are still inserted.
        if (m_limit >= 0 && static_cast<int>(m_paths.size() + taken.size()) >= m_limit) {
            CLogMessage().Warning(CStr(LoadFormat(kLimitWarning) % m_limit));
            break;
        }
        const CStr path = PathOfRow(row);
        // A file already chosen is not chosen twice.
        bool twice = IsListed(path);
        // IsListed knows only m_paths, so two selected rows naming the same file are caught by
        // this second comparison.
        for (const CStr& other : taken)
            twice = twice || CFileSpec(other) == CFileSpec(path);
        if (!twice)
            taken.push_back(path);
    }
    m_selectedFiles->InsertPaths(taken);
    RefreshListing();
    UpdateButtons();
    SetModified(true);
}

void CFileListSelector::Remove()
{
    const std::vector<int> rows = m_selectedFiles->SelectedRows();
    if (rows.empty())
        return;
    m_selectedFiles->RemoveRows(rows);
    RefreshListing();
    UpdateButtons();
    SetModified(true);
}

int CFileListSelector::OnAddClicked(zEvent*)
{
    Add();
    return 1;
}

int CFileListSelector::OnRemoveClicked(zEvent*)
{
    Remove();
    return 1;
}

int CFileListSelector::OnBoxClicked(zEvent*)
{
    SetModified(true);
    UpdateButtons();
    return 0;
}

int CFileListSelector::OnListDoubleClick(zEvent*)
{
    // Goes past the Add button and its enabled state, which is why Add checks the limit itself.
    Add();
    return 1;
}

void CFileListSelector::UpdateOkButton()
{
    if (CVXField* ok = GetOkButtonField())
        ok->Enable(true);
}

// The list is the result: OK only keeps the folder for the next selection.
bool CFileListSelector::CanCloseOnOK()
{
    if (CFileSelectorInfo* info = GetSelectorInfo(); info && GetDirectoryField())
        info->StoreDirectory(GetDirectoryText());
    return true;
}

// Passes no flag for the box, so with a negative maximum the tick is not written to anything of
// the caller's. The type's template id is overwritten as a side effect.
std::unique_ptr<CFileListSelector> MakeFileListSelector(SFileSelectType& type, std::vector<CStr>& paths,
                                                        const CStr& startDirectory, CFileSelectorInfo* info,
                                                        int maximumCount)
{
    return std::make_unique<CFileListSelector>(type, paths, nullptr, startDirectory, info, maximumCount);
}
