#pragma once
// Bringing the program up and down around its main window.

#include <filesystem>
#include <memory>

class QMainWindow;
class QString;

// Program folder, process locale, dialog fonts and the message log (with the display
// side installed before, see main).
// False when the program must not start (the message log could not be opened).
bool StartProgram(const std::filesystem::path& executable);

// The main window, titled from the version block, registered as the program's main window.
std::unique_ptr<QMainWindow> CreateMainWindow();

// The main window's title: product name and version.
QString MainWindowTitle();

// Writes the program's end to the message log and forgets the main window.
void StopProgram();
