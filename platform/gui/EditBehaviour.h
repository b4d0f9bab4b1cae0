#pragma once
// The typing rules of an edit control's style, applied while the user types: ES_NUMBER takes
// digits only, ES_UPPERCASE and ES_LOWERCASE convert letters, and a multi-line edit without
// ES_WANTRETURN leaves Enter to the dialog (Ctrl+Enter still breaks the line). The style is
// read at each key, so a changed style (ModifyStyle) applies at once.

#include <QObject>

class QWidget;

namespace platform {

class EditBehaviour : public QObject {
public:
    // Watches the edit (a QLineEdit or QPlainTextEdit) as its child.
    static void Install(QWidget* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit EditBehaviour(QWidget* edit);
};

}  // namespace platform
