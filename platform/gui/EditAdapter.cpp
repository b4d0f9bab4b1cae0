/*
 * Gives the program one interface to two Qt edit widgets. The constructor finds out which kind it
 * has, and each method then branches on the two pointers, of which at most one is set; with
 * neither, queries return zero or false. User changes and pastes go to the listener that
 * Deliverable returns, if there is one, while the program's own replacements run inside
 * ProgramChange.
 */
#include "platform/gui/EditAdapter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace platform {

EditAdapter::EditAdapter(QWidget* edit, IControlListener* listener)
    : ControlAdapter(edit, listener),
      m_line(qobject_cast<QLineEdit*>(edit)),
      m_multiLine(qobject_cast<QPlainTextEdit*>(edit)) {
    // Kept before any colouring, as SetBackgroundColor starts from this palette each time.
    if (edit) m_normalPalette = edit->palette();
    if (m_line) {
        // textEdited is the user's change only; setText by the program does not raise it.
        connect(m_line, &QLineEdit::textEdited, this, [this] {
            if (IControlListener* listener = Deliverable()) listener->OnControlTextChanged();
        });
    } else if (m_multiLine) {
        // Unlike textEdited, textChanged is also raised by the program's changes, so here it rests
        // on Deliverable whether the listener hears of them.
        connect(m_multiLine, &QPlainTextEdit::textChanged, this, [this] {
            if (IControlListener* listener = Deliverable()) listener->OnControlTextChanged();
        });
    }
}

int EditAdapter::TextLength() const {
    if (m_line) return static_cast<int>(m_line->text().size());
    // The document counts its final paragraph separator too, so an empty one reports 1 and has
    // length 0.
    return m_multiLine ? m_multiLine->document()->characterCount() - 1 : 0;
}

bool EditAdapter::HasSelection() const {
    if (m_line) return m_line->hasSelectedText();
    return m_multiLine && m_multiLine->textCursor().hasSelection();
}

void EditAdapter::LimitText(int maxLength) {
    m_limit = maxLength > 0 ? maxLength : 0;
    // A QLineEdit enforces the limit itself, and 32767 is Qt's default. For a multi-line edit the
    // number is only remembered, and FilterEvent applies it.
    if (m_line) m_line->setMaxLength(m_limit > 0 ? m_limit : 32767);
}

void EditAdapter::SetSel(int start, int end) {
    if (m_line) {
        if (start < 0) {
            m_line->deselect();
            return;
        }
        const int length = static_cast<int>(m_line->text().size());
        const int stop = end < 0 || end > length ? length : end;
        // Qt wants a length, not an end: in "abcdef", start 2 and end -1 become setSelection(2,
        // 4).
        m_line->setSelection(start, stop - start);
    } else if (m_multiLine) {
        QTextCursor cursor = m_multiLine->textCursor();
        const int length = TextLength();
        if (start < 0) {
            cursor.clearSelection();
        } else {
            // The first call places the anchor and the second drags the cursor away from it. Both
            // positions are held to the text length, because QTextCursor refuses one out of range.
            cursor.setPosition(std::min(start, length));
            cursor.setPosition(end < 0 || end > length ? length : end, QTextCursor::KeepAnchor);
        }
        // textCursor() returned a copy, so the selection shows only once it is set back.
        m_multiLine->setTextCursor(cursor);
    }
}

// Without a selection both results are the cursor position. Either pointer may be null.
void EditAdapter::GetSel(int* start, int* end) const {
    int from = 0;
    int to = 0;
    if (m_line) {
        from = m_line->hasSelectedText() ? m_line->selectionStart() : m_line->cursorPosition();
        to = m_line->hasSelectedText() ? m_line->selectionEnd() : from;
    } else if (m_multiLine) {
        const QTextCursor cursor = m_multiLine->textCursor();
        from = cursor.selectionStart();
        to = cursor.selectionEnd();
    }
    if (start) *start = from;
    if (end) *end = to;
}

void EditAdapter::ReplaceSel(const QString& text) {
    ProgramChange([&] {
        if (m_line) m_line->insert(text);
        if (m_multiLine) m_multiLine->insertPlainText(text);
    });
}

bool EditAdapter::IsReadOnly() const {
    if (m_line) return m_line->isReadOnly();
    return m_multiLine && m_multiLine->isReadOnly();
}

void EditAdapter::SetReadOnly(bool readOnly) {
    if (m_line) m_line->setReadOnly(readOnly);
    if (m_multiLine) m_multiLine->setReadOnly(readOnly);
}

void EditAdapter::SetBackgroundColor(const QColor& color) {
    QWidget* edit = Widget();
    if (!edit) return;
    QPalette palette = m_normalPalette;
    if (color.isValid()) {
        // All three groups are set so that the colour also shows in a disabled edit or an inactive
        // window.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::Base, color);
    }
    edit->setPalette(palette);
}

// Returning true swallows the key before the edit sees it. The length test lets typing over a
// selection through, since that replaces text, as well as keys without printable text such as
// Backspace.
bool EditAdapter::FilterEvent(QObject* watched, QEvent* event) {
    if (watched != Widget() || event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Paste)) {
        if (IControlListener* listener = Deliverable()) listener->OnControlPaste(QGuiApplication::clipboard()->text());
        return false;  // the paste proceeds in every case
    }
    // A multi-line edit has no length limit of its own: typing stops at the program's.
    if (m_multiLine && m_limit > 0 && !key->text().isEmpty() && key->text().at(0).isPrint() &&
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && !HasSelection() && TextLength() >= m_limit)
        return true;
    return false;
}

}  // namespace platform
