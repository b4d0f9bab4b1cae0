#pragma once
// The hooks through which lower layers call the parts of the program above them (the main
// frame, the application object, windows, dialogs, the report output): the one place where
// the program installs them, and the start-up check that none it needs is left empty.

#include <string>
#include <vector>

// Said in the message log when the program refuses to run with a hook missing.
inline constexpr unsigned kProgramHooksMissing = 1567;

// Installs every hook the program's higher layers give its lower ones, before the
// application object starts. An answer that needs the main frame asks the frame that
// stands at the time; the frame's document services still install save-as and the
// attributes of new files while they live.
void InstallProgramHooks();

// The hooks the libraries list that are empty, by name, and any slot the program declares
// that no list holds ("not listed: " and its tag); none once InstallProgramHooks ran and
// the main frame stands. Hooks listed as waiting on a part still to come are not counted.
std::vector<std::string> MissingProgramHooks();

// The hooks listed as waiting on a part still to come that are empty, by name.
std::vector<std::string> KnownHookGaps();

// Logs the missing hooks in one line; true when none is missing.
bool CheckProgramHooks();
