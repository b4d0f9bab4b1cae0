#include "ui/frames/ViewMnemonicKeys.h"

#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include "platform/gui/MenuBarMnemonics.h"
#include "ui/frames/VXFrameInterface.h"
#include "ui/frames/VXViewFrame.h"

CViewMnemonicKeys::CViewMnemonicKeys(CVXFrameInterface* view, std::function<bool(QChar)> claims)
    : m_view(view), m_claims(std::move(claims)) {}

QChar CViewMnemonicKeys::AltCharacter(const QKeyEvent* key) {
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (!(modifiers & Qt::AltModifier) || (modifiers & (Qt::ControlModifier | Qt::MetaModifier))) return QChar();
    const int code = key->key();
    if ((code >= Qt::Key_A && code <= Qt::Key_Z) || (code >= Qt::Key_0 && code <= Qt::Key_9)) return QChar(code);
    const QString text = key->text();
    return text.size() == 1 && text[0].isLetterOrNumber() ? text[0] : QChar();
}

void CViewMnemonicKeys::Watch(QWidget* widget) {
    // Installing again moves the watch to the front: it runs before the control's own filters.
    if (widget) widget->installEventFilter(this);
}

bool CViewMnemonicKeys::OnKeyPress(QKeyEvent* event) {
    const QChar character = AltCharacter(event);
    if (character.isNull() || platform::MenuBarTakesMnemonic(m_view->GetViewWindow(), character)) return false;
    Handle(character);
    event->accept();
    return true;
}

bool CViewMnemonicKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QChar character = AltCharacter(key);
    if (character.isNull()) return false;
    // The main window's menu bar keeps its letters, even where a control of the view has one.
    if (platform::MenuBarTakesMnemonic(qobject_cast<QWidget*>(watched), character)) return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // The window's shortcuts come first unless a control of the view has the key.
        if (!m_claims || !m_claims(character)) return false;
        key->accept();
        return true;
    }
    Handle(character);
    return true;
}

void CViewMnemonicKeys::Handle(QChar character) {
    if (m_view->ProcessMnemonic(character)) return;
    // Posted: the frame offers the key once this key's handling is over, and not at all when
    // the frame is gone by then.
    if (CVXViewFrame* frame = m_view->GetFrame())
        QTimer::singleShot(0, frame, [frame, character] { frame->PassMnemonic(character); });
}
