#pragma once
// What the window side of the platform registers: the dialog-template control classes of
// its own (the grid). Runs from the program's registration list; a repeated call changes
// nothing.

namespace platform {

void RegisterPlatformGuiLibrary();

}  // namespace platform
