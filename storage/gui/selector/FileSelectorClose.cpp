// Closing the program's own selection dialog: what OK accepts and refuses, and Cancel.
#include <cstdlib>
#include <string>

#include "core/gui/QtText.h"
#include "core/log/DefaultNoQuestion.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "platform/gui/ListViewAdapter.h"
#include "storage/gui/VXDirSelectEditField.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/manager/FileManager.h"
#include "storage/reportservices/ReportDestEditing.h"
#include "storage/selection/FileSelectType.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/selection/FileStatusTable.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/fields/edit/VXTextEditField.h"
#include "ui/fields/lists/VXListCtrlField.h"
#include "ui/views/SubEditor.h"

namespace {

constexpr int kReadOnlyError = 13;
constexpr unsigned int kReadOnlyNotice = 1398;
constexpr unsigned int kCannotOpenMessage = 1404;
constexpr unsigned int kStatusRefusedMessage = 1518;
constexpr unsigned int kCompleteRefusedMessage = 1519;
constexpr unsigned int kMustExistMessage = 1504;
constexpr std::uint32_t kCompleteStatus = 8;
// Up to this kind CheckFirstSelection takes an existing file without a question; a higher kind has
// to pass the overwrite check first.
constexpr std::int32_t kLastOpenKind = 14;

// Reads the leading decimal digits and stops at the first other character, so "12a" gives 12 and
// an empty text gives 0. The limit is tested before the multiplication: the largest result is
// 16777215 * 10 + 9 = 167772159, which fits in 32 bits.
std::uint32_t StatusNumber(const CStr& text)
{
    std::uint32_t value = 0;
    for (char16_t unit : text.Text()) {
        if (unit < u'0' || unit > u'9' || value > 0xFFFFFFu)
            break;
        value = value * 10 + static_cast<std::uint32_t>(unit - u'0');
    }
    return value;
}

// A mask of 0 lets every status through. Otherwise one shared bit is enough, in the status as
// stored or in its mapped value.
bool StatusPasses(std::uint32_t status, std::uint32_t mask)
{
    const auto mapped = static_cast<std::uint32_t>(MapStatusValue(static_cast<std::int32_t>(status)));
    return mask == 0 || (status & mask) != 0 || (mapped & mask) != 0;
}

}  // namespace

bool CFileSelector::CanCancel()
{
    // The rows go before the records because each row's item data is the address of a record in
    // m_listing. The destination then returns to its saved state; nothing is written to the
    // directory record here.
    ClearRows();
    m_listing.clear();
    m_destination->Assign(*m_savedDestination);
    return true;
}

bool CFileSelector::CanCloseOnOK()
{
    // The sorting is stored before any check, so it is kept even when this OK is refused. A
    // parameter of -3 is stored as column 2, descending.
    const int sortParam = GetSortParam();
    if (m_info) {
        m_info->SetSortColumn(std::abs(sortParam) - 1);
        m_info->SetSortAscending(sortParam > 0 ? 1 : 0);
    }
    if (m_directoryField) {
        if (const int code = m_directoryField->Validate(); code != CVXField::kNoError) {
            m_directoryField->SetErrorState(false, code, true);
            return false;
        }
    }
    // With the name field still current, its text may not have been committed yet. It is committed
    // and handled here first, because OnNameCommitted can change the folder, the name and the
    // pattern that the steps below rely on.
    if (m_nameEdit && GetCurrentField() == m_nameEdit) {
        if (m_nameEdit->IsModified())
            m_nameEdit->Commit();
        OnNameCommitted(nullptr);
        // A typed pattern only filters the list.
        if (Candidate().HasWildcard())
            return false;
    }
    if (m_destinationEditor && m_destinationEditor->HasError())
        return false;

    // Trimmed before Candidate() joins the folder and name texts, since blanks between them would
    // end up inside the path.
    m_directoryText.Trim();
    m_fileNameText.Trim();
    m_descriptionText.Trim();
    m_selection.clear();
    const CFileSpec candidate = Candidate();
    const std::vector<int> rows = SelectedRows();
    platform::ListViewAdapter* view = m_fileList ? m_fileList->ListView() : nullptr;
    // OnListSelectionChanged puts the file pattern into the name text when two or more rows are
    // selected, so a wildcard together with selected rows means the rows themselves. With rows 2
    // and 5 selected, a multi-select kind takes both and any other kind only row 2.
    if (!rows.empty() && candidate.HasWildcard()) {
        for (int row : rows) {
            m_selection.push_back(PathOfRow(row));
            if (!Type().multiSelect)
                break;
        }
    } else if (m_acceptAll && view && view->GetItemCount() > 0) {
        // Nothing specific was chosen and m_acceptAll still stands; OnListSelectionChanged clears
        // it as soon as the user touches the selection. Every row shown is taken, so files
        // filtered out of the list stay out.
        for (int row = 0; row < view->GetItemCount(); ++row)
            m_selection.push_back(PathOfRow(row));
    } else if (view && rows.size() == 1 && m_fileNameText.Find(u'\\') >= 0 &&
               FromQString(view->GetItemText(rows.front(), 0)) == m_fileNameText) {
        // A listed file whose name holds a backslash: on this system that is part of the
        // name, so the file is taken by its listed path; a file specification made of it
        // would read the backslash as a separator and could name a file outside the folder.
        m_selection.push_back(PathOfRow(rows.front()));
    } else {
        // What remains is a single name, typed or taken from one row. It must form a full path,
        // and an existing file must also pass the status check.
        if (!candidate.IsFullyQualified() || !CheckCandidateFile(candidate))
            return false;
        m_selection.push_back(candidate.GetFullPath());
    }
    // A refused path must not stay behind in the result that GetSelection returns.
    if (!CheckFirstSelection()) {
        m_selection.clear();
        return false;
    }
    ClearRows();
    m_listing.clear();
    // The folder is remembered only here, after every check has passed.
    if (m_info)
        m_info->StoreDirectory(m_directoryText);
    return true;
}

// Applies the caller's status mask to a file named in the name field. A file that does not exist
// passes, because CheckFirstSelection decides whether a missing file is acceptable; without a
// status field there is no status condition.
bool CFileSelector::CheckCandidateFile(const CFileSpec& candidate)
{
    CFileSubsystem* subsystem = GetFileSubsystem();
    if (!m_statusCombo || !subsystem || !candidate.Exists())
        return true;
    CFileManager& manager = subsystem->GetFileManager();
    CSubsetFile* file = manager.OpenFile(nullptr, candidate, CFileManager::kLookOnlyMode, 1, CSubsetFile::kModeRead);
    if (!file) {
        if (manager.GetLastError() == kReadOnlyError)
            CLogMessage().Notice(CStr(LoadFormat(kReadOnlyNotice) % candidate.GetFullPath()));
        else
            CLogMessage().Message(CStr(LoadFormat(kCannotOpenMessage) % candidate.GetFileName()));
        return false;
    }
    // The attribute has to be read before the file is released; the checks afterwards use only the
    // number.
    const std::uint32_t status = StatusNumber(file->GetAttribute(FileAttrId::Status));
    manager.ReleaseFile(nullptr, file);
    if (StatusPasses(status, m_statusMask))
        return true;
    const unsigned int message = status == kCompleteStatus ? kCompleteRefusedMessage : kStatusRefusedMessage;
    CLogMessage().Message(CStr(LoadFormat(message) % candidate.GetFileName()));
    return false;
}

// Judges only the first path, even when several were chosen. The existence test uses the path text
// itself, while the specification serves just the message texts.
bool CFileSelector::CheckFirstSelection()
{
    const CFileSpec first(GetFirstSelection());
    const SFileSelectType& type = Type();
    // The path as selected: a listed name with a backslash is not read as a folder.
    if (PathExists(GetFirstSelection())) {
        if (type.kind <= kLastOpenKind)
            return true;
        if (!type.allowOverwrite)
            return false;
        // Yes replaces the file: No is the default.
        return AskYesNoDefaultNo(CStr(LoadFormat(kReplaceQuestion) % first.GetFullPath())) == CLogMessage::Yes;
    }
    if (type.mustExist) {
        CLogMessage().Message(CStr(LoadFormat(kMustExistMessage) % first.GetFullPath()));
        return false;
    }
    // For these two kinds a missing file may be created, but only after the user confirms; other
    // kinds that do not require an existing file accept the new name directly.
    if (type.kind == 3 || type.kind == 4) {
        CLogMessage question;
        question.AskYesNo(CStr(LoadFormat(kCreateQuestion) % first.GetFileName()));
        return question.IsYes();
    }
    return true;
}
