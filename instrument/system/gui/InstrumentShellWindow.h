#pragma once
// The instrument systems' shell over the program's main frame: the unit submenus in its
// menu bar, the handlers on its main menu, the close with a message, the file chooser,
// the error dialog, the run-once scope and the unit's windows. The program hands it to the
// start-up unit types when it schedules them.

class IInstrumentShell;

// The shell of the running program (one per process).
IInstrumentShell& GetInstrumentShellWindow();
