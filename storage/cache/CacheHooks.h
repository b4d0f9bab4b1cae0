#pragma once
// The service of the application that the attribute cache calls; the application
// installs it at start-up. Without it no wait cursor is shown.

#include <functional>

// Shows (1) or removes (-1) the wait cursor.
using WaitCursorHook = std::function<void(int)>;
struct SWaitCursorHookTag;
// Upward hook: the wait cursor is the application object's (app/), a window-system matter.
void SetWaitCursorHook(WaitCursorHook hook);
bool IsWaitCursorHookInstalled();
void ShowWaitCursor(int step);
