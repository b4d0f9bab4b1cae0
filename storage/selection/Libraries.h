#pragma once
// The shell-library service: the program can keep each kind of its data files in a shell
// library ("<name>.library-ms" in the folder of directory category 9), one per library
// category of the file-type table. This keeps the process-wide map of those libraries,
// checks them once at start-up (telling the user which are missing and dropping folders
// that no longer exist), and answers the file selection's questions: whether a category
// has its library, which category a library belongs to, which folder is a library's
// default save folder.
//
// Results are statuses: 0 success, 1 "not a library" (the file specification names no
// library file), negative a failure (the file cannot be read, is damaged or foreign, or
// cannot be written). A damaged or foreign library file is never written.

#include <cstdint>
#include <vector>

#include "core/text/Str.h"
#include "storage/selection/FileSelectorInfo.h"

namespace platform {
class ShellLibrary;
}

namespace NLibraries {

// Library categories 0 to 8; 9 stands for no library.
inline constexpr std::int32_t kCategoryCount = 9;
inline constexpr std::int32_t kNoLibrary = 9;

inline constexpr int kOk = 0;
inline constexpr int kNotALibrary = 1;
inline constexpr int kCancelled = 2;  // the management dialog was closed without saving
inline constexpr int kUnreadable = -1;
inline constexpr int kMalformed = -2;
inline constexpr int kForeign = -3;
inline constexpr int kWriteFailed = -4;

// The start-up notice that lists the missing libraries.
inline constexpr unsigned int kMissingLibrariesNotice = 3082;

struct SLibraryEntry {
    CFileSelectorInfo record;  // directory category 9's record located at the library file
    std::uint8_t exists = 0;   // 1: examined at start-up and found; 0: not examined (or unusable)
};

// "Adsorptive Properties" ... "Sample Tube" for 0 to 8; empty otherwise.
CStr GetLibraryName(std::int32_t category);
// The library file of the category in the folder of directory category 9.
CFileSpec GetLibraryFile(std::int32_t category);

// Once per process (later calls do nothing until ClearLibraries): for each category 0 to
// 8 whose library file exists, adds its map entry; a category is examined when it is in
// the list (inList true) or not in it (inList false). An examined library has its
// vanished folders removed and exists flag 1; examined categories without a file are
// named in notice 3082. The program examines 0, 1, 2, 3, 4, 5 and 8.
void CheckLibraries(const std::vector<std::int32_t>& categories, bool inList);
// Forgets the map and lets CheckLibraries run again.
void ClearLibraries();
// Adds the entry when its record names an existing library and the category has none.
bool AddLibraryRecord(std::int32_t category, const SLibraryEntry& entry);

// Every system here has shell libraries.
constexpr bool IsVistaOrLater() { return true; }
// False for 9; else the exists flag of the category's entry (false without one).
bool HasLibrary(std::int32_t category);
// The record's library file when it names one, else a shared empty text.
const CStr& GetLibraryPath(const CFileSelectorInfo& record);
const CStr& GetLibraryPathOfCategory(std::int32_t category);
bool LibraryFileExists(std::int32_t category);
// The category has its library and the library file exists.
bool IsLibraryCategory(std::int32_t category);
bool AnyLibraryExists();
// The category's library record; without one a shared default record, reset to the
// empty state at every such call.
CFileSelectorInfo& GetLibrarySelectorInfo(std::int32_t category);
// The category whose library file has that name (without extension, any case); 9 when none.
std::int32_t GetLibraryCategoryByName(const CStr& name);

// Loads the library (1 when the file specification names none).
int LoadShellLibrary(const CFileSpec& library, platform::ShellLibrary& out);
// Lists the library's existing folders as directory specifications, in the library's
// order. Folders that no longer exist are removed and the file rewritten; locations that
// name no folder here are kept but not listed.
int EnumLibraryFolders(const CFileSpec& library, std::vector<CFileSpec>& folders);
// EnumLibraryFolders without the list: removes the vanished folders.
int RefreshLibrary(const CFileSpec& library);
// The default save folder of the category's library as a directory specification: the
// marked folder when it exists, else the first existing folder; the shared empty
// file specification when the category has no library or the library no existing folder.
CFileSpec GetLibraryDefaultSaveFolder(std::int32_t category);

// The message for a failed status, naming the library file.
CStr DescribeFailure(int status, const CFileSpec& library);

}  // namespace NLibraries
