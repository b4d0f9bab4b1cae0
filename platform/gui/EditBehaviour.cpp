/*
 * Applies an edit's style rules as a key filter that sits in front of the widget. A key press is
 * first checked for Enter in a multi-line edit, then for digits, then for letter case. Returning
 * true means the key is dealt with here, and false leaves it to the edit.
 */
#include "platform/gui/EditBehaviour.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/gui/ControlInfo.h"
#include "resources/StyleFlags.h"

namespace platform {

using namespace res::style;

namespace {
constexpr const char* kInstalledProperty = "vestraEditBehaviour";
}

void EditBehaviour::Install(QWidget* edit) {
    // The property marks an edit already watched; a second filter would handle its keys twice.
    if (!edit || edit->property(kInstalledProperty).toBool()) return;
    edit->setProperty(kInstalledProperty, true);
    // Not leaked: the edit is its parent and deletes it.
    new EditBehaviour(edit);
}

EditBehaviour::EditBehaviour(QWidget* edit) : QObject(edit) { edit->installEventFilter(this); }

bool EditBehaviour::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* edit = static_cast<QWidget*>(watched);
    auto* key = static_cast<QKeyEvent*>(event);
    const std::uint32_t style = StyleOf(edit);
    auto* multiLine = qobject_cast<QPlainTextEdit*>(edit);

    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (multiLine && enter) {
        if (key->modifiers() & Qt::ControlModifier) {
            // Ctrl+Enter always breaks the line in a multi-line edit.
            if (!multiLine->isReadOnly()) multiLine->insertPlainText(QStringLiteral("\n"));
            return true;
        }
        if (!(style & ES_WANTRETURN)) {
            // Both steps are needed: returning true keeps the edit from breaking the line, and the
            // ignored event travels on to the parent widget.
            key->ignore();  // on to the dialog, which presses its default button
            return true;
        }
    }

    const QString text = key->text();
    // Keys such as Backspace and the arrows, and Ctrl or Alt shortcuts, skip the character rules.
    if (text.isEmpty() || !text.at(0).isPrint() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    if (style & ES_NUMBER) {
        for (QChar c : text)
            if (!c.isDigit()) return true;  // dropped, as Windows drops it
    }
    if (!(style & (ES_UPPERCASE | ES_LOWERCASE))) return false;
    // Upper case wins if both styles are set.
    const QString converted = (style & ES_UPPERCASE) ? text.toUpper() : text.toLower();
    // With ES_UPPERCASE, "A" goes to the edit as usual, while "a" is replaced by inserting "A" and
    // swallowed.
    if (converted == text) return false;
    if (auto* line = qobject_cast<QLineEdit*>(edit)) {
        if (line->isReadOnly()) return false;
        line->insert(converted);
        return true;
    }
    if (multiLine && !multiLine->isReadOnly()) {
        multiLine->insertPlainText(converted);
        return true;
    }
    return false;
}

}  // namespace platform
