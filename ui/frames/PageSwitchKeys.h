#pragma once
// The keys that switch the pages of a window with tabs, anywhere in the window, as in any
// tabbed window: Ctrl+Tab the next page, Ctrl+Shift+Tab the previous one, round the ends.
// Taken before the workspace, whose own Ctrl+Tab and Ctrl+Shift+Tab would bring another
// document window to the front.
//
// Ctrl+Shift+Tab is bound as such: the X11 keyboard reports it as Backtab with Shift, which
// a shortcut of Ctrl+Shift+Backtab never matches, while Ctrl+Shift+Tab matches it on every
// platform.

#include <QPointer>
#include <QShortcut>
#include <functional>
#include <vector>

class QWidget;

// With pageKeys, Ctrl+PageDown and Ctrl+PageUp switch the pages too. step is 1 for the next
// page, -1 for the previous one. The keys are children of the window.
std::vector<QPointer<QShortcut>> InstallPageSwitchKeys(QWidget* window, bool pageKeys, std::function<void(int step)> switchPage);
