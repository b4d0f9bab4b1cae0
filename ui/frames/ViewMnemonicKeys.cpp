#include "ui/frames/ViewMnemonicKeys.h"

#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include "platform/gui/DialogTemplateInstance.h"
#include "platform/gui/Mnemonics.h"
#include "platform/gui/WindowText.h"
#include "ui/frames/VXFrameInterface.h"
#include "ui/frames/VXViewFrame.h"

namespace {

// Whether an enabled control shown in the view's window is marked with the character, as
// the view's ProcessMnemonic looks for it.
bool ViewWindowShowsMnemonic(const QWidget* window, QChar character) {
    if (!window || !window->isVisible()) return false;
    std::vector<QWidget*> controls;
    if (const auto* instance = platform::DialogTemplateInstance::FromHost(const_cast<QWidget*>(window)))
        controls = instance->Controls();
    else
        for (QWidget* child : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!child->isWindow()) controls.push_back(child);
    for (const QWidget* control : controls)
        if (control && control->isEnabled() && control->isVisibleTo(window) &&
            platform::HasMnemonic(platform::GetWindowText(control), character))
            return true;
    return false;
}

}  // namespace

CViewMnemonicKeys::CViewMnemonicKeys(CVXFrameInterface* view) : m_view(view) {}

CViewMnemonicKeys::CViewMnemonicKeys(CVXViewFrame* frame) : m_frame(frame) {}

CVXViewFrame* CViewMnemonicKeys::Frame() const { return m_view ? m_view->GetFrame() : m_frame; }

bool CViewMnemonicKeys::FrameShowsMnemonic(QChar character) const {
    const CVXViewFrame* frame = Frame();
    if (!frame) return ViewWindowShowsMnemonic(m_view->GetViewWindow(), character);
    for (const CVXFrameInterface* view : frame->GetViews())
        if (view && view->AcceptsFocus() && ViewWindowShowsMnemonic(view->GetViewWindow(), character)) return true;
    return false;
}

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
    if (character.isNull()) return false;
    Handle(character);
    event->accept();
    return true;
}

bool CViewMnemonicKeys::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QChar character = AltCharacter(key);
    if (character.isNull()) return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // The window's shortcuts (the menu bar's letters) come first unless a control of the
        // frame shows the key.
        if (!FrameShowsMnemonic(character)) return false;
        key->accept();
        return true;
    }
    Handle(character);
    return true;
}

void CViewMnemonicKeys::Handle(QChar character) {
    if (m_view && m_view->ProcessMnemonic(character)) return;
    // Posted: the frame offers the key once this key's handling is over, and not at all when
    // the frame is gone by then.
    if (CVXViewFrame* frame = Frame())
        QTimer::singleShot(0, frame, [frame, character] { frame->PassMnemonic(character); });
}
