/*
 * Runs one file selection, in the program's own form or in a file dialog, and leaves the outcome
 * in members for the caller to read. The constructor settles the start folder, then the pattern
 * and filters, then the fields, and each step uses what the earlier ones left. Filters and the
 * identities to include or exclude belong between construction and OnOK, which picks the kind of
 * dialog. RefreshListing rebuilds m_listing from the current folder with those include and exclude
 * lists, and both a folder change and an accepted file dialog lead to it.
 */
#include "storage/gui/selector/FileSelector.h"

#include <QWidget>
#include <string>

#include "platform/ProgramFolder.h"
#include "platform/WindowHandles.h"
#include "platform/gui/Wnd.h"
#include "storage/cache/DeclinedBuilds.h"
#include "storage/files/FileTypeData.h"
#include "storage/gui/ReportDestEditing.h"
#include "storage/gui/VXDirSelectEditField.h"
#include "storage/gui/selector/FileListSorting.h"
#include "storage/gui/selector/SelectorLibraries.h"
#include "storage/manager/FileManager.h"
#include "storage/reportservices/ReportDestEditing.h"
#include "storage/selection/FileSelectType.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/selection/FileStatusTable.h"
#include "storage/selection/Libraries.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/fields/edit/CharFilter.h"
#include "ui/fields/edit/VXStaticField.h"
#include "ui/fields/edit/VXTextEditField.h"
#include "ui/fields/lists/VXComboBoxField.h"
#include "ui/fields/lists/VXListCtrlField.h"

namespace {

constexpr std::uint32_t kNameFilter = char_filter::EmptyAllowed | char_filter::PathWildcards;
constexpr std::uint32_t kDescriptionFilter = char_filter::EmptyAllowed | char_filter::Printable;
constexpr int kDescriptionLength = 51;
constexpr unsigned int kMultipleFilesName = 1642;
constexpr unsigned int kExportListEntry = 1809;

QWidget* MainWindow()
{
    CWnd* main = platform::GetMainWnd();
    return main ? main->GetWidget() : nullptr;
}

// Kinds 11, 12 and those below 1 run in the program's own form; the others, 1 to 10 and above 12,
// go to RunFileDialog.
bool IsOwnDialogKind(std::int32_t kind)
{
    return kind == 11 || kind == 12 || kind < 1;
}

// Closes the path with a slash, so that its last part reads as a folder and not as a file name. An
// empty path stays empty.
CStr ProgramFolderText()
{
    CStr folder = CStr::FromUtf8(platform::ProgramFolder().string());
    if (!folder.IsEmpty() && folder.GetAt(folder.GetLength() - 1) != u'/')
        folder += u'/';
    return folder;
}

}  // namespace

// The type and info objects are kept as plain pointers, so both must outlive the dialog.
CFileSelector::CFileSelector(SFileSelectType& type, const CStr& initialPath, CFileSelectorInfo* info,
                             std::uint32_t statusMask, const CStr& description, QWidget* parent)
    : CVXFormDialog(parent ? parent : MainWindow(), static_cast<unsigned int>(type.templateId)),
      m_info(info),
      m_type(&type),
      m_descriptionText(description),
      m_destination(MakeReportDest()),
      m_savedDestination(MakeReportDest()),
      m_parentWindow(parent ? parent : MainWindow()),
      m_initialSpec(initialPath),
      m_filters(&type),
      m_statusMask(statusMask)
{
    // Library places where the program keeps its data in libraries, else its folders.
    m_places = 0;
    for (std::int32_t category = 0; category < NoLibraryCategory; ++category) {
        if (NLibraries::IsLibraryCategory(category))
            m_places = 1;
    }
    CompleteInitialSpec();
    if (!type.title.IsEmpty())
        SetTitle(type.title);
    // For a library the whole path is the place to list; otherwise the file name is cut off and
    // the folder remains.
    m_directoryText = IsWindowsLibrary(m_initialSpec) ? m_initialSpec.GetFullPath() : m_initialSpec.GetLocation();
    m_directoryFieldText = m_directoryText;
    SetUpPattern();
    // Kinds 1 and 2 stop here: they get no fields, no stored sort order and no destination
    // pattern. Code that runs for them too has to test the field pointers for null.
    if (type.kind == 1 || type.kind == 2)
        return;
    MakeFields();
    m_savedFileName = m_fileNameText;
    if (m_info) {
        // A negative stored column becomes 0, the first column.
        m_sortColumn = m_info->GetSortColumn() < 0 ? 0 : m_info->GetSortColumn();
        m_sortAscending = m_info->GetSortAscending() != 0;
    }
    if (type.withDestination) {
        m_destination->SetFilePath(type.destinationPattern);
        // Only the program's own dialog shows the destination's form.
        if (IsOwnDialogKind(type.kind) && (type.kind != 9 || !type.withExportChoice))
            m_destinationEditor = CreateReportDestSubEditor(*m_destination, this, type.kind == 9);
    }
}

CFileSelector::~CFileSelector() = default;

// Fills in a missing folder, first from the stored settings and then from the program folder. A
// start path that names a folder keeps it. A stored library replaces the whole path, while a
// stored folder is set only as the directory.
void CFileSelector::CompleteInitialSpec()
{
    if (m_initialSpec.GetLocation().IsEmpty() && m_info && !m_info->GetLocationSpec().GetLocation().IsEmpty()) {
        if (m_info->IsLibrary())
            m_initialSpec.SetPath(m_info->GetLocation());
        else
            m_initialSpec.SetDirectory(m_info->GetLocationSpec().GetLocation());
    }
    // Without any folder the selection starts in the program folder (nothing to warn about).
    if (m_initialSpec.GetLocation().IsEmpty())
        m_initialSpec.SetDirectory(ProgramFolderText());
    EnsureDirectory(m_initialSpec, 0, CStr());
}

// Picks the pattern in a fixed order: the extension of the start path, the type's pattern, the
// stored file name, then "*.*". A start path ending in "a.smp" gives "*.smp" as the pattern and
// "a.smp" as the first name text. A library skips the first step, since its extension belongs to
// the library and not to what it holds, and the stored name as well.
void CFileSelector::SetUpPattern()
{
    const bool library = IsWindowsLibrary(m_initialSpec);
    if (!library && !m_initialSpec.GetExtension().IsEmpty())
        m_filePattern = CStr(u"*") + m_initialSpec.GetExtension();
    else if (!Type().filePattern.IsEmpty())
        m_filePattern = Type().filePattern;
    else if (library || !m_info || m_info->GetLocationSpec().GetFileName().IsEmpty())
        m_filePattern = CStr(u"*.*");
    else
        m_filePattern = m_info->GetLocationSpec().GetFileName();
    // Survives the Clear below, which empties only the filters.
    m_filters.currentPattern = m_filePattern;

    const CFileTypeData types;
    const SFileTypeEntry* entry = &types.FindType(m_filePattern);
    // In a library the category of the library itself decides the type, so the entry found by the
    // pattern is replaced.
    if (library && entry->libraryCategory != NoLibraryCategory)
        entry = &types.FindByCategory(LibraryCategoryOfFile(m_initialSpec));
    // When no type is known, the filter made from the select type stays in place.
    if (entry->typeId != FileTypeId::None) {
        m_filters.Clear();
        m_filters.AddType(entry->typeId);
    }
    m_fileNameText = library || m_initialSpec.GetFileName().IsEmpty() ? m_filePattern : m_initialSpec.GetFileName();
}

// Makes the optional fields the type asks for and the file list in any case. A field pointer can
// be null, because the type does not want the field or because AddField gave none, so handlers are
// attached only after a test.
void CFileSelector::MakeFields()
{
    const SFileSelectType& type = Type();
    if (type.withNameField) {
        m_nameEdit = AddField(std::make_unique<CVXTextEditField>(kNameEditId, &m_fileNameText, 0, kNameFilter, 0, 0));
        SetCurrentField(m_nameEdit);
    }
    if (type.withExportChoice) {
        m_exportCombo = AddField(std::make_unique<CVXComboBoxField>(kExportComboId));
        AddField(std::make_unique<CVXStaticField>(kExportLabelId));
    }
    if (type.withStatusFilter)
        MakeStatusCombo();
    if (type.withDescriptionField) {
        m_descriptionEdit = AddField(std::make_unique<CVXTextEditField>(
            kDescriptionEditId, &m_descriptionText, kDescriptionLength, kDescriptionFilter, kDescriptionLabelId, 0));
        // Kinds 3 and 4 hide the field but still have it, so its text remains bound to
        // m_descriptionText.
        if (m_descriptionEdit && (type.kind == 3 || type.kind == 4))
            m_descriptionEdit->Hide();
    }
    // Works on m_directoryFieldText, a separate text, so that typing does not alter
    // m_directoryText, the folder the listing is read from.
    if (type.withDirectoryField)
        m_directoryField = AddField(std::make_unique<CVXDirSelectEditField>(kDirectoryFieldId, &m_directoryFieldText));
    m_fileList = AddField(std::make_unique<CVXListCtrlField>(kFileListId, type.multiSelect, &CompareListingRecords));

    if (m_statusCombo)
        m_statusCombo->AddSelChangeHandler(this, &CFileSelector::OnStatusFilterChanged, kStatusComboId, kStatusComboId);
    if (m_directoryField)
        m_directoryField->AddCommitHandler(this, &CFileSelector::OnDirectoryCommitted, kDirectoryFieldId,
                                           kDirectoryFieldId);
    if (m_fileList) {
        m_fileList->AddSelChangeHandler(this, &CFileSelector::OnListSelectionChanged, kFileListId, kFileListId);
        m_fileList->AddDoubleClickHandler(this, &CFileSelector::OnListDoubleClick, kFileListId, kFileListId);
    }
    if (m_nameEdit)
        m_nameEdit->AddCommitHandler(this, &CFileSelector::OnNameCommitted, kNameEditId, kNameEditId);
}

// Fills the status box with the statuses the mask lets through and puts the rest on the exclude
// list, so the mask limits the listing itself and not just the choices in the box.
void CFileSelector::MakeStatusCombo()
{
    m_statusCombo = AddField(std::make_unique<CVXComboBoxField>(kStatusComboId));
    if (!m_statusCombo)
        return;
    // The mask is a set of bits, and 0 lets everything through. A mask of 6 passes the values 2
    // and 4 but not 1; -1 has all bits set and passes any mask.
    const auto passes = [this](std::int32_t value) {
        return m_statusMask == 0 || (static_cast<std::uint32_t>(value) & m_statusMask) != 0;
    };
    const std::vector<SFileStatusEntry>& table = GetFileStatusTable();
    // The entry with value 0 is offered only beside another status that passes. That must be known
    // before the filling loop, as the entry may come first in the table.
    bool anyPasses = false;
    for (const SFileStatusEntry& entry : table)
        anyPasses = anyPasses || (entry.value != 0 && passes(entry.value));
    for (const SFileStatusEntry& entry : table) {
        if (entry.value == 0) {
            if (anyPasses)
                m_statusCombo->AddItemData(entry.text, 0);
        } else if (passes(entry.value)) {
            m_statusCombo->AddItemData(entry.text, static_cast<std::uint32_t>(entry.value));
        } else if (entry.value != -1) {
            // Files of a status the caller does not allow are never listed.
            m_exclude.emplace_back(FileAttrId::Status, CStr::FromUtf8(std::to_string(entry.value)), 0);
        }
    }
}

// ---- Results and options -------------------------------------------------------------------

const CStr& CFileSelector::GetFirstSelection() const
{
    // A static empty text allows a reference to be returned when nothing is selected. Otherwise
    // the reference points into m_selection and lasts only until that list changes.
    static const CStr empty;
    return m_selection.empty() ? empty : m_selection.front();
}

// Not a plain getter: for a type with multiple selection it also sets m_acceptAll.
SFileSelectType& CFileSelector::GetSelectType()
{
    if (Type().IsMultiSelect())
        m_acceptAll = 1;
    return Type();
}

QWidget* CFileSelector::GetParentWindow() const
{
    return m_parentWindow.data();
}

// Lets the first filter a caller adds replace the ones set up by the constructor. The flag is then
// cleared, so later calls add to the list: two calls of AddTypeFilter with different types leave
// both filters.
void CFileSelector::ClearDefaultFilters()
{
    if (!m_defaultFilters)
        return;
    m_defaultFilters = 0;
    m_filters.Clear();
}

void CFileSelector::AddTypeFilter(std::int32_t typeId)
{
    ClearDefaultFilters();
    m_filters.AddType(typeId);
}

// The pattern serves only to find the type; the filter added carries that type's own caption and
// wildcard.
void CFileSelector::AddCategoryFilter(const CStr& pattern)
{
    ClearDefaultFilters();
    m_filters.AddType(CFileTypeData().FindType(pattern).typeId);
}

// The single filters come first because the combined one is joined from them; it then lands in
// front of them.
void CFileSelector::SetTypeFilters(const std::vector<std::int32_t>& typeIds, const CStr& caption)
{
    ClearDefaultFilters();
    for (std::int32_t typeId : typeIds)
        m_filters.AddType(typeId);
    m_filters.AddCombinedFilter(caption);
}

// Leaves the default filters alone, since they may be among those to be joined.
void CFileSelector::AddCombinedFilter(const CStr& caption)
{
    m_filters.AddCombinedFilter(caption);
}

// Takes effect with the next RefreshListing; a listing already read is not filtered again.
void CFileSelector::AddIncludeIdentity(const CStr& identity)
{
    m_include.emplace_back(FileAttrId::Identity, identity, 0);
}

void CFileSelector::AddExcludeIdentity(const CStr& identity)
{
    m_exclude.emplace_back(FileAttrId::Identity, identity, 0);
}

void CFileSelector::ExcludeIdentitiesOfKind(std::int32_t kind)
{
    ExcludeIdentitiesOfKind(kind, m_exclude);
}

// Copies the attribute entries of this kind as the file manager has them now, so entries it gains
// later are not covered. Kind 0 or a missing subsystem leaves the list as it is.
void CFileSelector::ExcludeIdentitiesOfKind(std::int32_t kind, FileAttrList& list)
{
    CFileSubsystem* subsystem = GetFileSubsystem();
    if (kind == 0 || !subsystem)
        return;
    for (const SFileAttr& descriptor : subsystem->GetFileManager().GetAttributeList()) {
        if (descriptor.kind == kind)
            list.push_back(descriptor);
    }
}

// ---- Running ---------------------------------------------------------------------------------

bool CFileSelector::OnOK(int)
{
    // A No to building a folder's cache holds for the whole selection, its closing
    // listing included.
    const CDeclinedBuildScope declined;
    if (IsOwnDialogKind(Type().kind)) {
        const bool accepted = RunModal();
        // Copied from the form so that m_selectionCancelled tells of a cancel in the same way
        // after either kind of dialog.
        m_selectionCancelled = CVXFormDialog::IsCancelled();
        return accepted;
    }
    return RunFileDialog();
}

// A cancel sets m_selectionCancelled. An answer that is neither cancel nor accept also returns
// false but leaves that flag as it was. Only an accepted answer goes on to remember the folder,
// settle the destination and read the listing again.
bool CFileSelector::RunFileDialog()
{
    const CStr title = Type().title;
    CFileSpec result;
    CStr firstPath;
    // Emptied first, so that files from an earlier run are not taken for the result of this one.
    m_selection.clear();
    const int answer = m_shellDialog ? RunShellDialog(result, firstPath, title) : RunClassicDialog(result, firstPath, title);
    if (answer == kCancelled) {
        m_selectionCancelled = true;
        return false;
    }
    if (answer != kAccepted)
        return false;
    m_selectionCancelled = false;

    m_initialSpec = CFileSpec(GetFirstSelection());
    const int slash = GetFirstSelection().ReverseFind(u'/');
    // For "/d/a\b.smp" the last slash is at 2 and the backslash at 4, so just "/d/" is kept.
    // Without any slash the search starts at 0 and the folder part is empty.
    if (GetFirstSelection().Find(u'\\', slash + 1) >= 0) {
        // A name with a backslash (see RunShellDialog): only its folder is remembered.
        m_initialSpec = CFileSpec();
        m_initialSpec.SetDirectory(GetFirstSelection().Left(slash + 1));
    }
    // Has to come before StoreDirectory: it may switch m_info to the settings of the chosen file's
    // type, and the folder is to be stored there.
    FollowFileType(m_initialSpec);
    if (m_info && m_initialSpec != CFileSpec::Empty())
        m_info->StoreDirectory(m_initialSpec.GetLocation());
    bool multipleChoice = false;
    // One spec cannot name several files, so its name becomes a fixed text for kinds 7 and 8 and
    // "*" for the others. The real paths remain in m_selection.
    if (m_selection.size() >= 2) {
        if (Type().kind == 7 || Type().kind == 8) {
            m_initialSpec.SetName(CStr(kMultipleFilesName));
        } else {
            m_initialSpec.SetName(CStr(u"*"));
            multipleChoice = true;
        }
    }
    // Saved before the new path is set, so that ChooseDestination can bring back the old
    // destination after a cancel.
    m_savedDestination->Assign(*m_destination);
    m_destination->SetFilePath(m_initialSpec.GetFullPath());
    // The folder has been stored by now, so a cancel here takes back the destination but not the
    // remembered folder.
    if (Type().withDestination && !ChooseDestination(multipleChoice))
        return false;
    RefreshListing();
    return true;
}

// Edits a clone, so m_destination takes the user's entries only once they are accepted. A cancel
// must still restore the saved copy, because the caller has already put the chosen file's path
// into m_destination.
bool CFileSelector::ChooseDestination(bool multipleChoice)
{
    const std::unique_ptr<IReportDestEditing> copy = m_destination->Clone();
    const bool accepted = Type().kind == 9
                              ? RunExportDestDialog(GetParentWindow(), *copy, multipleChoice, CStr(kExportListEntry))
                              : RunReportDestDialog(GetParentWindow(), *copy, multipleChoice);
    if (!accepted) {
        m_destination->Assign(*m_savedDestination);
        m_selectionCancelled = true;
        return false;
    }
    // A single name cannot serve several files, so it is replaced by "*" before the destination is
    // taken over; kind 9 keeps the name as entered.
    if (multipleChoice && Type().kind != 9) {
        CFileSpec file = copy->GetFileSpec();
        file.SetName(CStr(u"*"));
        copy->SetFilePath(file.GetFullPath());
    }
    m_destination->Assign(*copy);
    return true;
}

// Switches m_info to the settings kept for the chosen file's type. The type is found through the
// caption: a file "a.SMP" under the filter "Sample files" leads to the table entry with that
// caption. Without settings to begin with, without a subsystem or for kind 10 nothing changes.
void CFileSelector::FollowFileType(const CFileSpec& chosen)
{
    CFileSubsystem* subsystem = GetFileSubsystem();
    if (!m_info || !subsystem || Type().kind == 10)
        return;
    const CStr caption = m_filters.GetCaptionFor(chosen);
    const std::vector<SFileTypeEntry>& table = CFileTypeData::GetTable();
    std::int32_t typeId = FileTypeId::None;
    for (const SFileTypeEntry& entry : table) {
        // The first entry with the caption wins, so the table's order decides between types that
        // share one.
        if (CStr(static_cast<unsigned int>(entry.caption)).Text() == caption.Text()) {
            typeId = entry.typeId;
            break;
        }
    }
    // With no matching type the settings given by the caller stay in use.
    if (typeId != FileTypeId::None)
        m_info = &subsystem->GetSelectorInfoForType(typeId);
}

// Without a subsystem the listing ends up empty instead of keeping the rows of the previous
// folder.
void CFileSelector::RefreshListing()
{
    m_listing.clear();
    // After a No to building the folder's cache the files it does not hold are offered
    // too, by their names: a file the user has is never silently missing from the choice.
    if (CFileSubsystem* subsystem = GetFileSubsystem())
        subsystem->GetFileManager().ListEveryFolderFile(CFileSpec(m_directoryText), m_listing, m_include, m_exclude);
    if (m_statusCombo) {
        // A file listed by its name alone shows no status: nobody knows it yet.
        for (SFileListingRecord& record : m_listing)
            record.statusText = record.held ? GetFileStatusText(MapStatusValue(record.status)) : CStr();
    }
    // The list has no view until its window exists; m_listing is rebuilt all the same and only the
    // filling is left out.
    if (m_fileList && m_fileList->ListView())
        FillList();
}

// Returns true after a change and also for an empty location, which changes nothing. A relative
// path, a folder that does not exist or the folder already shown gives false, and the listing is
// not read again.
bool CFileSelector::ChangeDirectory(const CFileSpec& spec)
{
    if (spec.GetLocation().IsEmpty())
        return true;
    // The folders are compared as text, so another spelling of the current folder counts as a
    // change.
    if (!spec.IsAbsolute() || !spec.DirectoryExists() || spec.GetLocation().Text() == m_directoryText.Text())
        return false;
    m_directoryText = spec.GetLocation();
    RefreshListing();
    return true;
}
