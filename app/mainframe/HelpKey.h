#pragma once
// F1 opens the help from every window of the program. The main window's shortcut serves it
// and the windows inside it; a dialog is a window of its own, and a modal one shuts the main
// window's shortcuts out, so there the key, when nothing else took it, opens the help too.

#include <functional>

class QObject;

// Watches the application's key presses for as long as owner lives.
void InstallHelpKey(QObject& owner, std::function<void()> openHelp);
