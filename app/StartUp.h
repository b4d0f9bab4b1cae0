#pragma once
// The process around the application object: the program folder, locale, fonts and
// message bus before anything else, the program-wide tables and the message log.

#include <filesystem>
#include <functional>

// Program folder, process locale, dialog fonts, the message bus and the desktop window.
void SetUpProcess(const std::filesystem::path& executable);

// The program-wide tables (storage registrations, quantity formatters, the units page),
// made once per process in dependency order before any document opens.
void RegisterProgramTables();
// What the libraries above the shell register (their stored classes' descriptions), run
// by RegisterProgramTables once the shell's own tables stand; the entry point sets it.
void SetLibraryRegistration(std::function<void()> registration);

// Opens the message log beside the program (with the display side installed before, see
// main) and notes the start; false when it cannot be opened.
bool OpenMessageLog();

// Writes the program's end to the message log and lets go of the fonts and the log's
// window side.
void ShutDownProcess();
