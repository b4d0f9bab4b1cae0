#pragma once
// Where the keyboard is inside one document window, for code that hands it on as the window's
// commands change (a run's commands enabled, greyed or gone): the window's own keyboard
// place, whether the window is the one in front, and whether that place is the user's (a
// field he types or picks in) or nowhere a key does anything.

class QWidget;

namespace window_keyboard {

// The control of the document window holding `inside` that has, or last had, the keyboard.
QWidget* KeyboardIn(const QWidget* inside);
// The document window holding `inside` is the workspace's active one (a box over the main
// window may be in front of it: a control given the keyboard then has it once the box goes).
bool WindowInFront(const QWidget* inside);
// A control the user types or picks in: the keyboard is his there.
bool TakesTyping(const QWidget* control);
// The keyboard does nothing there: nowhere, a hidden or greyed control, or a bare view.
bool OnNoCommand(const QWidget* control);
// The control has just been given the keyboard by the program rather than by a key or a click:
// its window draws the focus mark of every control from now on, as it does once the user has
// pressed Tab (the style leaves a check or radio button unmarked until then).
void ShowKeyboardPlace(QWidget* control);
// The keyboard goes back to the control: its document window comes forward (drawn over any
// window in front of it, maximised as the workspace is) and the control takes the keyboard,
// unless its window was hidden or minimised meanwhile. A control greyed or hidden since leaves
// the keyboard where its window's own activation puts it.
void ReturnKeyboardTo(QWidget* control);

}  // namespace window_keyboard
