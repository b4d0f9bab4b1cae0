#pragma once
// A window's text as the program reads and writes it: a label's or a button's caption with
// its "&" markers, an edit control's contents (a multi-line edit with "\r\n" line ends), a
// combo box's edit or selected text, a dialog's caption. Setting it is a program change:
// the control raises no change notification for it.

#include <QString>

class QWidget;

namespace platform {

QString GetWindowText(const QWidget* widget);
void SetWindowText(QWidget* widget, const QString& text);

}  // namespace platform
