#pragma once
// The hooks through which lower layers call the parts of the program above them (the main
// frame, the application object, windows, dialogs, the report output): the one place where
// the program installs them, and the start-up check that none it needs is left empty.

#include <string>
#include <vector>

// Said in the message log when the program refuses to run with a hook missing.
inline constexpr unsigned kProgramHooksMissing = 1567;

// Installs every hook the program's higher layers give its lower ones, before the
// application object starts. The main frame installs its own while it lives (the MDI area,
// its status-bar size and modeless owners, the units menu command, save-as and the
// attributes of new files).
void InstallProgramHooks();

// The names of the hooks the program needs that are empty; none once InstallProgramHooks
// ran and the main frame stands.
std::vector<std::string> MissingProgramHooks();

// Logs the missing hooks in one line; true when none is missing.
bool CheckProgramHooks();
