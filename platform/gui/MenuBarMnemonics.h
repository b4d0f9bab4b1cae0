#pragma once
// The main window's menu bar keeps its own Alt keys: a form shown inside a window that has
// a menu bar (a document, report or instrument window of the main frame) does not take an
// Alt key one of the bar's menus is marked with, so Alt+F always opens File. Dialogs, which
// are windows of their own without a menu bar, keep every mnemonic of their controls.

#include <QChar>

class QWidget;

namespace platform {

// Whether a menu of the menu bar of the window that holds `inside` is marked with the
// character (without regard to case) and can be opened now.
bool MenuBarTakesMnemonic(const QWidget* inside, QChar character);

}  // namespace platform
