#pragma once
// Ends whatever modal mouse or keyboard mode a window's controls are in before the window
// goes: a mouse or keyboard grab held inside it is released and an open popup of one of its
// controls (a combo box's list, a menu) is closed, as a window message telling each control
// to cancel its mode would.

class QWidget;

// Null does nothing.
void CancelModes(QWidget* window);
