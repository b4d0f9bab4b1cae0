/*
 * Keeps a process-wide map from library category to shell-library file and answers lookups from
 * it. CheckLibraries fills the map once through AddLibraryRecord; while it is empty the lookups
 * report no library. The checks build on one another: IsLibraryCategory asks LibraryFileExists,
 * which gets its path through HasLibrary and so depends on the flag set at the check. Folder lists
 * and the default save folder are not cached but read from the library file at each call.
 */
#include "storage/selection/Libraries.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <system_error>
#include <utility>

#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "platform/ShellLibrary.h"
#include "storage/subsystem/DirectoryCategories.h"
#include "storage/subsystem/FileSubsystem.h"

namespace fs = std::filesystem;

namespace NLibraries {
namespace {

// The library of each category, by its file name without extension.
const std::array<const char16_t*, kCategoryCount> kLibraryNames = {
    u"Adsorptive Properties", u"Analysis Conditions", u"Degas Conditions",
    u"Methods",               u"Report Options",      u"Sample Information",
    u"Penetrometer",          u"Material Properties", u"Sample Tube",
};

const CStr kLibraryExtension(u".library-ms");

struct SLibraryState {
    std::map<std::int32_t, SLibraryEntry> entries;
    // Set by CheckLibraries before it does its work; only ClearLibraries resets it.
    bool checked = false;
};

SLibraryState& LibraryState()
{
    static SLibraryState state;
    return state;
}

// Gives the functions that return a text by reference something that outlives the call.
const CStr& EmptyText()
{
    static const CStr empty;
    return empty;
}

// Without a file subsystem the empty record stands in, so callers need no null check.
const CFileSelectorInfo& LibraryFolderRecord()
{
    CFileSubsystem* subsystem = GetFileSubsystem();
    return subsystem ? subsystem->GetSelectorInfo(DirectoryCategory::Library) : GetEmptySelectorInfo();
}

int ToStatus(platform::ShellLibraryStatus status)
{
    switch (status) {
    case platform::ShellLibraryStatus::Ok: return kOk;
    case platform::ShellLibraryStatus::Unreadable: return kUnreadable;
    case platform::ShellLibraryStatus::Malformed: return kMalformed;
    case platform::ShellLibraryStatus::Foreign: return kForeign;
    case platform::ShellLibraryStatus::WriteFailed: return kWriteFailed;
    }
    // Reached only by a value outside the enumerators; it counts as a failure rather than as
    // success.
    return kUnreadable;
}

fs::path ToPath(const CStr& text) { return fs::path(text.ToUtf8()); }

CFileSpec DirectorySpec(const fs::path& folder)
{
    CFileSpec spec;
    spec.SetDirectory(CStr::FromUtf8(folder.string()));
    return spec;
}

// Only a folder that is plainly gone is dropped from a library: one that cannot be
// looked at (no access, a failing mount) may come back.
enum class EFolderState { Present, Gone, Unknown };

EFolderState FolderState(const fs::path& folder)
{
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    // The type is tested before the error code, because a missing path may set the error code too
    // and would then pass for Unknown. Something that exists but is no directory also ends as
    // Unknown, so its entry stays in the library.
    if (status.type() == fs::file_type::not_found)
        return EFolderState::Gone;
    if (!error && fs::is_directory(status))
        return EFolderState::Present;
    return EFolderState::Unknown;
}

}  // namespace

CStr GetLibraryName(std::int32_t category)
{
    // The range check guards the array index: -1 and 9 both give an empty name.
    return category >= 0 && category < kCategoryCount ? CStr(kLibraryNames[static_cast<std::size_t>(category)]) : CStr();
}

CFileSpec GetLibraryFile(std::int32_t category)
{
    return CFileSpec(LibraryFolderRecord().GetLocationSpec().GetLocation() + GetLibraryName(category) +
                     kLibraryExtension);
}

// The list works as a selection or as an exclusion: with categories {0, 1}, inList true examines 0
// and 1, and inList false examines 2 to 8. Categories left out still go to AddLibraryRecord with
// exists 0, so their record can be looked up although HasLibrary denies them.
void CheckLibraries(const std::vector<std::int32_t>& categories, bool inList)
{
    SLibraryState& state = LibraryState();
    if (state.checked)
        return;
    state.checked = true;

    const CFileSelectorInfo& base = LibraryFolderRecord();
    CStr missing;
    for (std::int32_t category = 0; category < kCategoryCount; ++category) {
        const CFileSpec file = GetLibraryFile(category);
        SLibraryEntry entry{base, 0};
        entry.record.SetLibraryPath(file.GetFullPath());

        const bool listed = std::find(categories.begin(), categories.end(), category) != categories.end();
        if (listed == inList) {
            if (IsWindowsLibrary(file)) {
                // Refreshing serves as the readability test as well: it loads the file and
                // rewrites it if folders have vanished. A failed rewrite is negative too, so such
                // a library also ends with exists 0.
                const int status = RefreshLibrary(file);
                // A library that cannot be read lists nothing: its category keeps to
                // plain folders, and the reason goes to the message log.
                if (status < 0)
                    CLogMessage().Log(DescribeFailure(status, file));
                entry.exists = status >= 0 ? 1 : 0;
            } else {
                missing.AppendWithSeparator(GetLibraryName(category), CStr(u", "));
            }
        }
        // Must follow the examination, because the map stores a copy of the entry and later
        // changes to the local one would not reach it.
        AddLibraryRecord(category, entry);
    }
    // The names are gathered over the whole loop so that the user gets one notice instead of one
    // for each category.
    if (!missing.IsEmpty())
        CLogMessage().Notice(CStr(kMissingLibrariesNotice) + CStr(u" ") + missing);
}

void ClearLibraries()
{
    LibraryState() = SLibraryState();
}

bool AddLibraryRecord(std::int32_t category, const SLibraryEntry& entry)
{
    if (!entry.record.IsLibrary())
        return false;
    // emplace leaves an existing entry untouched and reports false, so the first record of a
    // category wins until ClearLibraries.
    return LibraryState().entries.emplace(category, entry).second;
}

bool HasLibrary(std::int32_t category)
{
    if (category == kNoLibrary)
        return false;
    const auto found = LibraryState().entries.find(category);
    return found != LibraryState().entries.end() && found->second.exists != 0;
}

const CStr& GetLibraryPath(const CFileSelectorInfo& record)
{
    return record.IsLibrary() ? record.GetLocationSpec().GetFullPath() : EmptyText();
}

const CStr& GetLibraryPathOfCategory(std::int32_t category)
{
    if (!HasLibrary(category))
        return EmptyText();
    // HasLibrary has just found the entry, so at() cannot throw here.
    return GetLibraryPath(LibraryState().entries.at(category).record);
}

bool LibraryFileExists(std::int32_t category)
{
    const CStr& path = GetLibraryPathOfCategory(category);
    // Asks the disk again at each call, since the exists flag only tells what the check found and
    // the file may have gone since.
    return !path.IsEmpty() && CFileSpec(path).Exists();
}

bool IsLibraryCategory(std::int32_t category)
{
    return IsVistaOrLater() && LibraryFileExists(category);
}

bool AnyLibraryExists()
{
    // Entries that were not examined are in the map too, so each one is put to the full test.
    for (const auto& [category, entry] : LibraryState().entries)
        if (IsLibraryCategory(category))
            return true;
    return false;
}

// The result can be modified: with an entry, changes go straight into the map. Without one,
// callers share a single fallback object, and a later failed lookup wipes whatever was written to
// it.
CFileSelectorInfo& GetLibrarySelectorInfo(std::int32_t category)
{
    const auto found = LibraryState().entries.find(category);
    if (found != LibraryState().entries.end())
        return found->second.record;
    static CFileSelectorInfo fallback;
    fallback = CFileSelectorInfo();
    return fallback;
}

std::int32_t GetLibraryCategoryByName(const CStr& name)
{
    // The exists flag is not consulted, so a category that was not examined can match as well. The
    // map is ordered by category, so the lowest one wins if names are equal.
    for (const auto& [category, entry] : LibraryState().entries)
        if (entry.record.IsLibrary() && entry.record.GetLocationSpec().GetName().CompareNoCase(name) == 0)
            return category;
    return kNoLibrary;
}

int LoadShellLibrary(const CFileSpec& library, platform::ShellLibrary& out)
{
    if (!IsWindowsLibrary(library))
        return kNotALibrary;
    return ToStatus(out.Load(ToPath(library.GetFullPath())));
}

// Appends to folders without clearing it, and leaves it untouched when loading fails. With stored
// folders A, B, C and B gone, the walk finds C, removes index 1, then finds A; the reversed insert
// appends A, C.
int EnumLibraryFolders(const CFileSpec& library, std::vector<CFileSpec>& folders)
{
    platform::ShellLibrary shellLibrary;
    const int loaded = LoadShellLibrary(library, shellLibrary);
    if (loaded != kOk)
        return loaded;

    // Walk backwards so that removing a folder keeps the indices still to come.
    const std::vector<platform::ShellLibraryFolder> stored = shellLibrary.GetFolders();
    std::vector<CFileSpec> found;
    bool removed = false;
    for (std::size_t i = stored.size(); i-- > 0;) {
        if (stored[i].path.empty())
            continue;  // a location of another system: kept as it is
        switch (FolderState(stored[i].path)) {
        case EFolderState::Present: found.push_back(DirectorySpec(stored[i].path)); break;
        // The removal stands left of the || so that it runs for every vanished folder; the other
        // way round, the first success would skip the rest.
        case EFolderState::Gone: removed = shellLibrary.RemoveFolderAt(i) || removed; break;
        case EFolderState::Unknown: break;
        }
    }
    folders.insert(folders.end(), found.rbegin(), found.rend());
    // The file is rewritten only after a removal, so listing an unchanged library writes nothing.
    if (!removed)
        return kOk;
    // The folders are already appended at this point, so a caller can get a complete list together
    // with a negative status.
    return ToStatus(shellLibrary.Save(ToPath(library.GetFullPath())));
}

int RefreshLibrary(const CFileSpec& library)
{
    std::vector<CFileSpec> folders;
    return EnumLibraryFolders(library, folders);
}

CFileSpec GetLibraryDefaultSaveFolder(std::int32_t category)
{
    if (!IsLibraryCategory(category))
        return CFileSpec::Empty();
    platform::ShellLibrary library;
    if (LoadShellLibrary(CFileSpec(GetLibraryPathOfCategory(category)), library) != kOk)
        return CFileSpec::Empty();
    // Only reads: vanished folders are passed over here but not removed from the library. The
    // marked folder needs a pass of its own, as it may stand behind other existing folders.
    const std::vector<platform::ShellLibraryFolder> folders = library.GetFolders();
    for (const platform::ShellLibraryFolder& folder : folders)
        if (folder.isDefaultSave && !folder.path.empty() && FolderState(folder.path) == EFolderState::Present)
            return DirectorySpec(folder.path);
    for (const platform::ShellLibraryFolder& folder : folders)
        if (!folder.path.empty() && FolderState(folder.path) == EFolderState::Present)
            return DirectorySpec(folder.path);
    return CFileSpec::Empty();
}

CStr DescribeFailure(int status, const CFileSpec& library)
{
    // This message also serves kUnreadable and any status without a case of its own.
    unsigned int id = 4313;
    switch (status) {
    case kMalformed: id = 4314; break;
    case kForeign: id = 4315; break;
    case kWriteFailed: id = 4316; break;
    default: break;
    }
    return CStr(LoadFormat(id) % library.GetFullPath().ToWide());
}

}  // namespace NLibraries
