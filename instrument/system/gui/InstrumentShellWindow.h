#pragma once
// The instrument systems' shell over the program's main frame: the unit submenus in its
// menu bar, the handlers on its main menu, the close with a message, the file chooser,
// the error dialog and the run-once scope. InstallInstrumentShell makes it the shell the
// systems use.

class IInstrumentShell;

// The shell of the running program (one per process).
IInstrumentShell& GetInstrumentShellWindow();
void InstallInstrumentShell();
