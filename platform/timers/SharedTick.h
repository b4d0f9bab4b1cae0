#pragma once
// One periodic tick on the user-interface thread's event loop, shared by every caller:
// the first successful start fixes the period and the procedure, later starts are no-ops.
// The tick is never stopped; it ends with the application object.

namespace platform {

using TickProc = void (*)();

// Starts the shared tick; false while there is no application object to run it (a caller
// may try again later).
bool StartSharedTick(unsigned int periodMs, TickProc proc);

bool IsSharedTickRunning();

} // namespace platform
