// The program's own selection dialog (kinds 11 and 12): set-up, the file list and the
// handlers of its fields.
#include <QAbstractButton>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

#include "core/gui/QtText.h"
#include "core/time/TimeStamp.h"
#include "platform/gui/ListViewAdapter.h"
#include "storage/attributes/FAttrTable.h"
#include "storage/gui/VXDirSelectEditField.h"
#include "storage/gui/selector/FileListSorting.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/gui/selector/SelectorLibraries.h"
#include "storage/manager/FileManager.h"
#include "storage/selection/FileSelectType.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/selection/FileStatusTable.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/fields/edit/VXTextEditField.h"
#include "ui/fields/lists/VXComboBoxField.h"
#include "ui/fields/lists/VXListCtrlField.h"

namespace {

// Labels of the template that belong to a field the kind may not have.
constexpr int kNameLabelId = 1429;
constexpr int kStatusLabelId = 1432;
constexpr int kDirectoryLabelId = 1436;

// One column of the list: the number of its caption string, its width in characters and the key of
// the value it shows and sorts by.
struct SColumn {
    unsigned int caption;
    int widthChars;
    int key;
};

bool HasWildcardText(const CStr& text)
{
    return text.Find(u'*') >= 0 || text.Find(u'?') >= 0;
}

// The item data is the address AddListRow stored, so it is valid only while m_listing keeps its
// records in place. Item data of zero gives null.
const SFileListingRecord* RecordOfRow(platform::ListViewAdapter* view, int row)
{
    return reinterpret_cast<const SFileListingRecord*>(view->GetItemData(row));
}

}  // namespace

// ---- Set-up ------------------------------------------------------------------------------------

bool CFileSelector::OnInitDialog()
{
    CVXFormDialog::OnInitDialog();
    if (CVXField* ok = GetOkButtonField(); ok && !Type().buttonText.IsEmpty()) {
        if (auto* button = qobject_cast<QAbstractButton*>(ok->GetWindow()))
            button->setText(ToQString(Type().buttonText));
    }
    // The template holds every control the kinds may have; those of absent fields go.
    const struct {
        bool present;
        int controls[2];
    } parts[] = {{m_nameEdit != nullptr, {kNameEditId, kNameLabelId}},
                 {m_descriptionEdit != nullptr && m_descriptionEdit->IsVisible(), {kDescriptionEditId, kDescriptionLabelId}},
                 {m_statusCombo != nullptr, {kStatusComboId, kStatusLabelId}},
                 {m_directoryField != nullptr, {kDirectoryFieldId, kDirectoryLabelId}},
                 {m_exportCombo != nullptr, {kExportComboId, kExportLabelId}}};
    // A control is hidden only when no field is attached to it. This also removes the label of an
    // absent field, which would otherwise stand alone in the dialog.
    for (const auto& part : parts) {
        if (part.present)
            continue;
        for (int control : part.controls) {
            if (!FindField(control))
                ShowField(control, false);
        }
    }

    // InsertColumns also selects the stored status, so it has to come before RefreshListing, whose
    // rows are filtered by it.
    InsertColumns();
    RefreshListing();
    // Skipped for a proposal with a wildcard: the handler clears m_acceptAll, which would stop OK
    // from taking every listed file.
    if (!m_initialSpec.HasWildcard())
        OnListSelectionChanged(nullptr);
    // Entry 0 or no entry needs no second pass; the handler would also write the filter into the
    // directory record.
    if (m_statusCombo && m_statusCombo->GetSelectedIndex() > 0)
        OnStatusFilterChanged(nullptr);
    if (CVXField* current = GetCurrentField(); current && current->GetWindow())
        current->SetFocus();
    else if (m_fileList && m_fileList->GetWindow())
        m_fileList->GetWindow()->setFocus();
    // The focus is set: the dialog must not move it to its first control.
    return false;
}

void CFileSelector::InsertColumns()
{
    // Columns that exist already are kept, so a repeated call neither doubles them nor selects the
    // stored status again.
    if (!m_fileList || !m_fileList->ListView() || m_fileList->ListView()->GetColumnCount() > 0)
        return;
    std::vector<SColumn> columns{{1636, 13, kColumnName}, {1637, 25, kColumnDescription}, {1638, 15, kColumnModified}};
    if (m_statusCombo) {
        SelectStoredStatus();
        columns.push_back({1639, 8, kColumnStatus});
    }
    if (Type().withColumn5)
        columns.push_back({1640, 10, kColumnIdentity});
    if (Type().withColumn6)
        columns.push_back({1641, 25, kColumnFurtherText});
    // The number of keys so far is the next column's index, so positions and keys stay in step.
    // With a status field and withColumn6 but not withColumn5, the further text gets column 4.
    // AddListRow must fill the optional columns in this same order.
    std::vector<int> keys;
    for (const SColumn& column : columns) {
        m_fileList->InsertColumn(static_cast<int>(keys.size()), CStr(column.caption), column.widthChars);
        keys.push_back(column.key);
    }
    SetListingColumns(keys);
}

void CFileSelector::SelectStoredStatus()
{
    const std::uint32_t stored = m_info ? m_info->GetStatusFilter() : 0;
    const int count = m_statusCombo->GetCount();
    int index = -1;
    for (int i = 0; i < count && index < 0; ++i) {
        if (m_statusCombo->GetItemData(i) == stored)
            index = i;
    }
    // The stored status is not among the entries this kind offers. The loop runs to the end so
    // that the last entry with value 0 wins: for the values 4, 0, 8, 0 and a stored 16 it selects
    // index 3. An empty list leaves the index at -1.
    if (index < 0) {
        // The last "any status" entry, else the first entry; either way no filter.
        for (int i = 0; i < count; ++i) {
            if (m_statusCombo->GetItemData(i) == 0)
                index = i;
        }
        if (index < 0 && count > 0)
            index = 0;
        m_statusCombo->SetCurSel(index);
        // Set to 0 even when the first entry, taken for want of a better one, carries a status of
        // its own.
        m_statusFilter = 0;
        return;
    }
    m_statusCombo->SetCurSel(index);
    m_statusFilter = stored;
}

// ---- The list ------------------------------------------------------------------------------------

int CFileSelector::GetSortParam() const
{
    int column = m_sortColumn;
    bool ascending = m_sortAscending;
    // Once the user sorted by a column, the list's choice counts.
    if (m_fileList && m_fileList->GetSortColumn() >= 0) {
        column = m_fileList->GetSortColumn();
        ascending = m_fileList->IsSortAscending();
    }
    // The shift by one lets column 0 carry a direction too: 1 is ascending, -1 descending.
    return ascending ? column + 1 : -(column + 1);
}

// Rebuilds all rows from m_listing: filters by status, then by name pattern, sorts what is left
// and adds it in order. It reads nothing from the disk folder, so changing a filter needs no new
// listing.
void CFileSelector::FillList()
{
    platform::ListViewAdapter* view = m_fileList ? m_fileList->ListView() : nullptr;
    if (!view)
        return;
    QWidget* widget = m_fileList->GetWindow();
    // Drawing stays off until the rows are complete. A return added between here and the matching
    // call below would leave the list without repainting.
    widget->setUpdatesEnabled(false);
    view->DeleteAllItems();

    CFileSubsystem* subsystem = GetFileSubsystem();
    const CFileSpec pattern(m_filePattern);
    // Pointers into m_listing, which the rows keep as item data; the vector must not grow or be
    // replaced while they are shown.
    std::vector<SFileListingRecord*> shown;
    shown.reserve(m_listing.size());
    for (SFileListingRecord& record : m_listing) {
        // A file listed by its name alone has a status nobody knows yet: it is offered
        // under every status.
        if (m_statusCombo && record.held) {
            const std::uint32_t chosen = m_statusFilter;
            // A visible status that equals the chosen one, or any visible status when none is
            // chosen, passes at once. The others need a common bit: with 12 chosen, status 8 is
            // shown, and with 4 chosen it is dropped. With 0 chosen the bit test fails for every
            // value, so hidden statuses stay out.
            if (IsHiddenStatus(static_cast<std::int32_t>(record.status)) || (chosen != 0 && chosen != record.status)) {
                std::uint32_t status = record.status;
                // For masks from 256 up the status is read anew from the file manager and
                // normalised. This happens only for records that failed the quick test, which
                // keeps the number of attribute reads down.
                if (m_statusMask >= 256 && subsystem) {
                    const CFileSpec file(record.folder + record.fileName);
                    status = NormaliseStatusValue(record.identity,
                                                  subsystem->GetFileManager().GetFileAttribute(file, FileAttrId::Status));
                }
                if ((status & chosen) == 0)
                    continue;
            }
        }
        if (!CFileSpec(record.fileName).MatchesPattern(pattern))
            continue;
        shown.push_back(&record);
    }
    // Adding the rows in their order spares the list a sort over thousands of rows.
    const int param = GetSortParam();
    // The sign of the parameter sets the direction, and files that compare equal keep their order
    // from the listing.
    std::stable_sort(shown.begin(), shown.end(), [param](const SFileListingRecord* a, const SFileListingRecord* b) {
        return CompareListingValues(*a, *b, param) < 0;
    });
    int index = 0;
    for (SFileListingRecord* record : shown)
        AddListRow(*record, index++);
    view->SetSortMark(std::abs(param) - 1, param > 0 ? +1 : -1);
    widget->setUpdatesEnabled(true);
    // The number of rows and the selection have changed, and the OK button depends on both.
    UpdateOkButton();
}

void CFileSelector::AddListRow(SFileListingRecord& record, int)
{
    platform::ListViewAdapter* view = m_fileList->ListView();
    const int row = view->InsertItem(-1, ToQString(record.fileName));
    view->SetItemText(row, 1, ToQString(record.description));
    // The row of the current file name is selected and scrolled into view. The mark is kept in the
    // record, so the next FillList over the same listing selects the row again.
    if (record.fileName == m_fileNameText) {
        record.selected = 1;
        view->EnsureVisible(row);
    }
    if (record.selected)
        view->SetItemSelected(row, true);
    CTimeStamp written;
    written.SetTime(record.lastWriteTime);
    view->SetItemText(row, 2, ToQString(written.GetDateTimeText()));
    // Optional columns close up: the identity is in column 3 without a status field and in column
    // 4 with one. The order must match InsertColumns.
    int column = 3;
    if (m_statusCombo)
        view->SetItemText(row, column++, ToQString(record.statusText));
    if (Type().withColumn5)
        view->SetItemText(row, column++, ToQString(record.identity));
    if (Type().withColumn6)
        view->SetItemText(row, column++, ToQString(record.furtherText));
    // Links the row to its record, from which PathOfRow takes the folder.
    view->SetItemData(row, reinterpret_cast<quintptr>(&record));
}

std::vector<int> CFileSelector::SelectedRows() const
{
    std::vector<int> rows;
    platform::ListViewAdapter* view = m_fileList ? m_fileList->ListView() : nullptr;
    if (!view)
        return rows;
    for (int row = view->GetNextSelectedItem(-1); row >= 0; row = view->GetNextSelectedItem(row))
        rows.push_back(row);
    return rows;
}

void CFileSelector::ClearRows()
{
    if (platform::ListViewAdapter* view = m_fileList ? m_fileList->ListView() : nullptr)
        view->DeleteAllItems();
}

CStr CFileSelector::TypedFolder() const
{
    // A library is not itself a folder that a file name can be appended to, so its first folder
    // stands in. A library without folders leaves the directory text as it is.
    const CFileSpec location(m_directoryText);
    if (!IsWindowsLibrary(location))
        return m_directoryText;
    const std::vector<CFileSpec> folders = FoldersOfLocation(location);
    return folders.empty() ? m_directoryText : folders.front().GetLocation();
}

CFileSpec CFileSelector::Candidate() const
{
    // The two texts are joined as they are, so the folder text has to end with its own separator.
    CFileSpec candidate(TypedFolder() + m_fileNameText);
    if (candidate.GetExtension().IsEmpty() && !candidate.GetName().IsEmpty()) {
        // The proposal's extension, else the one the selection lists.
        CStr extension = m_initialSpec.GetExtension();
        // An extension of ".*" names no type and is not used. With no extension in the proposal,
        // "plan" becomes "plan.dat" under the pattern "*.dat" and stays "plan" under "*.*".
        if (extension.IsEmpty() && CFileSpec(m_filePattern).GetExtension() != L".*")
            extension = CFileSpec(m_filePattern).GetExtension();
        candidate.SetExtension(extension);
    }
    // A file that exists exactly as typed wins over one that differs in case.
    if (candidate.HasWildcard() || candidate.GetName().IsEmpty() || candidate.Exists())
        return candidate;
    // Extensions of data files are matched whatever their case: a listed file whose
    // extension differs only in case is the one meant.
    for (const SFileListingRecord& record : m_listing) {
        const CFileSpec listed(record.fileName);
        // Only the extension may differ in case; the name must match exactly. For "plan.dat" a
        // listed "plan.DAT" gives the candidate that extension, and the first match ends the
        // search.
        if (listed.GetName().Text() == candidate.GetName().Text() && listed.HasSameExtension(candidate)) {
            candidate.SetExtension(listed.GetExtension());
            break;
        }
    }
    return candidate;
}

CStr CFileSelector::PathOfRow(int row) const
{
    platform::ListViewAdapter* view = m_fileList->ListView();
    const SFileListingRecord* record = RecordOfRow(view, row);
    // The rows of a library can come from several folders, so the record's own folder counts; the
    // typed folder is used only when the record has none.
    const CStr folder = record && !record->folder.IsEmpty() ? record->folder : TypedFolder();
    return folder + FromQString(view->GetItemText(row, 0));
}

void CFileSelector::UpdateOkButton()
{
    CVXField* ok = GetOkButtonField();
    if (!ok)
        return;
    platform::ListViewAdapter* view = m_fileList ? m_fileList->ListView() : nullptr;
    const int rows = view ? view->GetItemCount() : 0;
    // Accepting all needs at least one row, as there would be nothing to take from an empty list.
    bool enable = !SelectedRows().empty() || (rows > 0 && m_acceptAll);
    // Candidate() may look for the file on disk, so it is asked only when the rows do not settle
    // the matter. Kinds 3 and 4 keep the button enabled whatever the name.
    if (!enable)
        enable = Candidate().IsFullyQualified() || Type().kind == 3 || Type().kind == 4;
    ok->Enable(enable);
}

// ---- Handlers ------------------------------------------------------------------------------------

int CFileSelector::OnStatusFilterChanged(zEvent*)
{
    if (!m_statusCombo)
        return 1;
    const int index = m_statusCombo->GetSelectedIndex();
    // Set before FillList, which filters by it; no selected entry counts as no filter. The record
    // receives the value at once, so the choice is remembered even if the dialog is cancelled
    // later.
    m_statusFilter = index >= 0 ? m_statusCombo->GetItemData(index) : 0;
    FillList();
    if (m_info)
        m_info->SetStatusFilter(m_statusFilter);
    return 1;
}

int CFileSelector::OnDirectoryCommitted(zEvent*)
{
    if (!m_directoryField)
        return 1;
    m_directoryField->Load();
    // The specification is given only the folder, with no file name.
    CFileSpec folder;
    folder.SetDirectory(m_directoryFieldText);
    ChangeDirectory(folder);
    return 1;
}

int CFileSelector::OnListSelectionChanged(zEvent*)
{
    // Any change of the selection ends the rule that OK without a choice takes every file.
    m_acceptAll = 0;
    const std::vector<int> rows = SelectedRows();
    // One row puts its name into the name field; several put the pattern there, which CanCloseOnOK
    // recognises by its wildcard. With no row selected the typed name stays.
    if (rows.size() == 1)
        m_fileNameText = FromQString(m_fileList->ListView()->GetItemText(rows.front(), 0));
    else if (rows.size() >= 2)
        m_fileNameText = m_filePattern;
    if (m_nameEdit)
        m_nameEdit->Load();
    UpdateOkButton();
    return 1;
}

int CFileSelector::OnListDoubleClick(zEvent* event)
{
    // The base class is named because OnOK of this class starts a whole selection instead of
    // closing the dialog. A double click beside the rows counts as a change of selection.
    if (!SelectedRows().empty())
        CVXFormDialog::OnOK();
    else
        OnListSelectionChanged(event);
    return 1;
}

int CFileSelector::OnNameCommitted(zEvent*)
{
    // A name typed with its folder: the folder goes to the directory field and is listed.
    const int separator = std::max(m_fileNameText.Find(u'/', 1), m_fileNameText.Find(u'\\', 1));
    // The search starts at the second character, so a separator at the very beginning does not
    // count by itself: "d\plan" is split, "\plan" is not.
    if (separator > 0) {
        const CFileSpec typed(m_fileNameText);
        m_fileNameText = typed.GetFileName();
        m_directoryFieldText = typed.GetLocation();
        if (m_directoryField) {
            m_directoryField->Load();
            // An invalid folder is reported and gets the focus, and the folder listed so far
            // stays. The name text has already lost its folder part by then.
            if (const int code = m_directoryField->Validate(); code != CVXField::kNoError) {
                m_directoryField->SetErrorState(false, code, true);
                m_directoryField->SetFocus();
                return 1;
            }
        }
        ChangeDirectory(typed);
        if (m_nameEdit)
            m_nameEdit->Load();
    }
    platform::ListViewAdapter* view = m_fileList ? m_fileList->ListView() : nullptr;
    if (view) {
        // A name that is already listed needs no further work. For any other name the selection is
        // cleared, since CanCloseOnOK would take rows still selected if the new name held a
        // wildcard.
        for (int row = 0; row < view->GetItemCount(); ++row) {
            if (FromQString(view->GetItemText(row, 0)) == m_fileNameText)
                return 1;
        }
        m_fileList->ClearSelection(-1);
    }
    const CFileSpec typed(TypedFolder() + m_fileNameText);
    m_fileNameText = typed.GetFileName();
    if (m_nameEdit)
        m_nameEdit->Load();
    bool patternChanged = false;
    // Only a name with a wildcard becomes the new pattern: "*.abc" replaces "*.dat", while "plan"
    // leaves the list as it is.
    if (m_fileNameText != m_filePattern && HasWildcardText(m_fileNameText)) {
        m_filePattern = m_fileNameText;
        patternChanged = true;
    }
    if (!typed.GetLocation().IsEmpty() && typed.HasWildcard()) {
        ChangeDirectory(typed);
        // Needed even after ChangeDirectory, which lists nothing when the folder is the one
        // already shown, although the pattern may be new.
        FillList();
    } else if (patternChanged) {
        FillList();
    } else {
        // The rows are still right; only the typed name can have changed whether OK is possible.
        UpdateOkButton();
    }
    return 1;
}
