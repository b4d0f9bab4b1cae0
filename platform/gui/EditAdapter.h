#pragma once
// The adapter of an edit control (a QLineEdit, or a QPlainTextEdit for a multi-line edit):
// text changes reach the listener only when the user made them (EN_CHANGE), pastes are
// announced with the clipboard's text before they happen, and typed characters pass the
// listener's filter first.

#include <QColor>
#include <QPalette>

#include "platform/gui/ControlAdapter.h"

class QLineEdit;
class QPlainTextEdit;

namespace platform {

class EditAdapter : public ControlAdapter {
public:
    EditAdapter(QWidget* edit, IControlListener* listener);

    bool IsMultiLine() const { return m_multiLine != nullptr; }

    // The most characters the user can enter; 0 for no limit of the program's own.
    void LimitText(int maxLength);
    int GetLimitText() const { return m_limit; }

    // Selects from start to end (end -1: to the end of the text; start -1: no selection).
    void SetSel(int start, int end);
    void GetSel(int* start, int* end) const;
    // Replaces the selection as the program: no notification.
    void ReplaceSel(const QString& text);

    bool IsReadOnly() const;
    void SetReadOnly(bool readOnly);

    // The background behind the text (the error colours); an invalid colour gives back the
    // normal one.
    void SetBackgroundColor(const QColor& color);

protected:
    bool FilterEvent(QObject* watched, QEvent* event) override;

private:
    int TextLength() const;
    bool HasSelection() const;

    QLineEdit* m_line = nullptr;
    QPlainTextEdit* m_multiLine = nullptr;
    int m_limit = 0;
    QPalette m_normalPalette;
};

}  // namespace platform
