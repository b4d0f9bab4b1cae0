#pragma once
// The window a message or dialog opens over when its caller names none: the window the
// user acted in. A window without an owner is a window of its own to the window manager,
// which may put it behind the main window, where the user never sees it.

class QWidget;

namespace platform {

// Whether the window is there for the user: shown and not minimized.
bool IsShownWindow(const QWidget* window);

// The modal dialog that is up, else the program's active window, else the main window;
// null before the main window exists. A window being closed or hidden is never chosen.
QWidget* MessageOwner();

// requested when given, else MessageOwner().
QWidget* MessageOwnerOr(QWidget* requested);

}  // namespace platform
