#pragma once
// The process around the application object: the program folder, locale, fonts and
// message bus before anything else, and the message log. The program-wide tables are
// registered by the entry point, with every library, before the application starts.

#include <filesystem>

// The program's icon: every window without an icon of its own shows it (dialogs, tool
// windows, MDI children), never the toolkit's.
inline constexpr unsigned kProgramIconId = 201;

// Said on standard error when Qt cannot open a display (or load a platform plugin) and
// the program ends before its first window.
inline constexpr unsigned kNoDisplayMessage = 1562;

// Program folder, process locale, the program's icon, dialog fonts, the message bus and
// the desktop window.
void SetUpProcess(const std::filesystem::path& executable);

// Opens the message log beside the program (with the display side installed before, see
// main) and notes the start; false when it cannot be opened.
bool OpenMessageLog();

// Writes the program's end to the message log and lets go of the fonts and the log's
// window side.
void ShutDownProcess();
