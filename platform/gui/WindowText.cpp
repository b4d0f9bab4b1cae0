/*
 * Reads and writes the text of a widget by trying the Qt classes in turn, with the window title as
 * the last resort. Labels and group boxes show a converted form, so the text as written is stored
 * on the widget as a property and reading gives that back. Multi-line text has "\r\n" line ends
 * outside the editor and "\n" inside it.
 */
#include "platform/gui/WindowText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVariant>

#include "platform/gui/ControlInfo.h"
#include "platform/gui/Mnemonics.h"
#include "resources/StyleFlags.h"

namespace platform {
namespace {

// The text as written, for controls that show it in another form (labels, group boxes).
constexpr const char* kTextProperty = "vestraWindowText";

// Markers count unless the widget is known as a Static control with SS_NOPREFIX; a label of
// another class shows them whatever its style.
bool ShowsMnemonic(const QWidget* label) {
    return ControlClassOf(label) != ControlClass::Static || !(StyleOf(label) & res::style::SS_NOPREFIX);
}

void SetLabelText(QLabel* label, const QString& text) {
    label->setProperty(kTextProperty, text);
    if (ShowsMnemonic(label) && text.contains(u'&')) {
        label->setTextFormat(Qt::RichText);
        label->setText(MnemonicRichText(text));
    } else {
        // The format is set in both branches: left to detect it, Qt could take a plain caption
        // such as "<b>" as markup.
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
    }
}

// A group box shows its mnemonic without taking it as a Qt shortcut of its own: the dialog
// handles mnemonics. A single marker is dropped, "&&" kept for Qt to show as "&".
QString GroupBoxTitle(const QString& text) {
    QString title;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "A&b && c" becomes "Ab && c"; a marker at the very end has no character to mark and is
        // copied.
        if (text[i] == u'&' && i + 1 < text.size()) {
            if (text[i + 1] == u'&') title += QStringLiteral("&&");
            ++i;
            if (text[i] != u'&') title += text[i];
            continue;
        }
        title += text[i];
    }
    return title;
}

}  // namespace

QString GetWindowText(const QWidget* widget) {
    if (!widget) return QString();
    if (auto* label = qobject_cast<const QLabel*>(widget)) {
        const QVariant raw = label->property(kTextProperty);
        // Without the property the text was never set through SetWindowText, and the shown text is
        // the only one there is.
        return raw.isValid() ? raw.toString() : label->text();
    }
    if (auto* box = qobject_cast<const QGroupBox*>(widget)) {
        const QVariant raw = box->property(kTextProperty);
        return raw.isValid() ? raw.toString() : box->title();
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
    if (auto* edit = qobject_cast<const QPlainTextEdit*>(widget)) {
        QString text = edit->toPlainText();
        text.replace(u'\n', QStringLiteral("\r\n"));
        return text;
    }
    if (auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->currentText();
    return widget->windowTitle();
}

void SetWindowText(QWidget* widget, const QString& text) {
    if (!widget) return;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        SetLabelText(label, text);
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        box->setProperty(kTextProperty, text);
        box->setTitle(GroupBoxTitle(text));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // setText makes a shortcut from the marker, so the shortcut has to be cleared after it,
        // not before.
        button->setText(text);
        // The dialog handles mnemonics; a Qt shortcut of the button would also fire in other
        // windows of the same frame.
        button->setShortcut(QKeySequence());
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(text);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
        QString plain = text;
        plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const QSignalBlocker blocker(edit);
        edit->setPlainText(plain);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        const QSignalBlocker blocker(combo);
        if (combo->isEditable()) {
            combo->setEditText(text);
        } else {
            // MatchFixedString ignores case; a text that is not in the list leaves the selection
            // as it was.
            const int index = combo->findText(text, Qt::MatchFixedString);
            if (index >= 0) combo->setCurrentIndex(index);
        }
    } else {
        widget->setWindowTitle(text);
    }
}

}  // namespace platform
