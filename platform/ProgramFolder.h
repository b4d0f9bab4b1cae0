#pragma once
// The program folder: the executable's folder, holding the settings file (the
// executable's name with the extension "INI"), the message log ("LOG") and the data
// folders. When that folder is not writable (an installed copy), the program folder is
// $XDG_DATA_HOME/vestra instead, seeded from the installed one on first start.
// Tests set the folder explicitly and never touch the user's.

#include <filesystem>
#include <string>

namespace platform {

// Called once at start with the running executable's path (an empty path: the running
// executable's own, from /proc/self/exe). Symbolic links to the executable are followed.
// The module name is the executable's file name. When the executable's folder is not
// writable the program folder is $XDG_DATA_HOME/vestra (~/.local/share/vestra when
// unset), created when missing; the installed settings file (the executable's name with
// the extension "INI", beside the executable) is copied there when none is there yet.
void InitProgramFolder(const std::filesystem::path& executable);

// How InitProgramFolder decides whether a folder is writable; null restores the default
// (access with W_OK). Tests replace it, since every folder is writable to root.
using FolderWritableTest = bool (*)(const std::filesystem::path& folder);
void SetFolderWritableTest(FolderWritableTest test);

// Sets the program folder and the module name directly (tests, tools); the executable
// folder becomes the same folder.
void SetProgramFolder(const std::filesystem::path& folder, const std::string& moduleName = "vestra");

// The program folder (absolute). Before any of the calls above it is set up from the
// running executable, as InitProgramFolder({}) does.
std::filesystem::path ProgramFolder();

// The module path: program folder / module name, the stand-in of the module file name
// from which the settings file and the message log derive their names.
std::filesystem::path ModulePath();

// The program's settings file: the module path with the extension "INI"
// (<program folder>/vestra.INI). Every setting of the program goes there.
std::filesystem::path ProgramSettingsPath();

// The installed executable's own folder (where installed data lies), which may differ
// from the program folder.
std::filesystem::path ExecutableFolder();

}  // namespace platform
