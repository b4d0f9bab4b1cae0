/*
 * Keeps the ordered control list of a built dialog and drives keyboard handling and the window's
 * size limits from it. The list order decides tab navigation, the choice among controls sharing a
 * mnemonic and the search for a default button, so methods that reorder it chain Qt's tab order
 * again. Event filters on the host and the controls feed key presses through MnemonicTargets to
 * Activate, and the host's show and hide events to HoldShownSize. Widgets are held by guarded
 * pointers: an entry may outlive its widget, and readers skip entries that have become null.
 */
#include "platform/gui/DialogTemplateInstance.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QPushButton>
#include <QVariant>
#include <QWidget>
#include <algorithm>

#include "platform/gui/ControlInfo.h"
#include "platform/gui/Mnemonics.h"
#include "platform/gui/ResourceText.h"
#include "platform/gui/WindowText.h"
#include "resources/StyleFlags.h"

namespace platform {
namespace {

constexpr const char* kInstanceProperty = "vestraTemplateInstance";

bool IsTextStatic(const QWidget* widget) {
    using namespace res::style;
    const std::uint32_t style = StyleOf(widget);
    switch (style & SS_TYPEMASK) {
    case SS_LEFT: case SS_CENTER: case SS_RIGHT: case SS_SIMPLE: case SS_LEFTNOWORDWRAP:
        // With SS_NOPREFIX an ampersand is ordinary text, so such a label carries no mnemonic.
        return !(style & SS_NOPREFIX);
    default:
        return false;
    }
}

// Whether the control's text is a caption that can carry a mnemonic (an edit's text is its
// contents and never does).
bool HasCaptionMnemonic(const QWidget* widget) {
    switch (ControlClassOf(widget)) {
    case ControlClass::Static: return IsTextStatic(widget);
    case ControlClass::GroupBox:
    case ControlClass::Button: return true;
    default: return false;
    }
}

// The character of an Alt+key press, or a null character for any other key.
QChar AltMnemonicCharacter(const QKeyEvent* key) {
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (!(modifiers & Qt::AltModifier) || (modifiers & (Qt::ControlModifier | Qt::MetaModifier))) return QChar();
    const int code = key->key();
    // Qt's codes for these keys equal their ASCII characters, so Alt+S gives 'S' whatever the case
    // of the key's text. Other letters, such as accented ones, are taken from the text below.
    if ((code >= Qt::Key_A && code <= Qt::Key_Z) || (code >= Qt::Key_0 && code <= Qt::Key_9)) return QChar(code);
    const QString text = key->text();
    return text.size() == 1 && text[0].isLetterOrNumber() ? text[0] : QChar();
}

}  // namespace

DialogTemplateInstance::DialogTemplateInstance(const res::DialogTemplate& dialogTemplate, QWidget* host,
                                               const DialogBaseUnits& units)
    : m_template(dialogTemplate), m_host(host), m_units(units) {
    if (host) {
        host->setProperty(kInstanceProperty, QVariant::fromValue(static_cast<QObject*>(this)));
        host->installEventFilter(this);
    }
}

DialogTemplateInstance::~DialogTemplateInstance() {
    // Gives the host its own size limits back if the instance goes away while the window is still
    // shown.
    HoldShownSize(QEvent::Hide);
    // A later instance on the same host overwrites the property; only the instance it still names
    // may clear it.
    if (m_host && FromHost(m_host) == this) m_host->setProperty(kInstanceProperty, QVariant());
}

DialogTemplateInstance* DialogTemplateInstance::FromHost(const QWidget* host) {
    if (!host) return nullptr;
    // The class declares no Q_OBJECT, so the type is checked with dynamic_cast instead of
    // qobject_cast.
    return dynamic_cast<DialogTemplateInstance*>(host->property(kInstanceProperty).value<QObject*>());
}

QWidget* DialogTemplateInstance::Host() const { return m_host.data(); }

QString DialogTemplateInstance::Caption() const { return FromResourceText(m_template.caption); }

QWidget* DialogTemplateInstance::GetDlgItem(int controlId) const {
    for (const Control& control : m_controls)
        if (control.id == controlId && control.widget) return control.widget.data();
    return nullptr;
}

std::vector<QWidget*> DialogTemplateInstance::Controls() const {
    std::vector<QWidget*> widgets;
    for (const Control& control : m_controls)
        if (control.widget) widgets.push_back(control.widget.data());
    return widgets;
}

std::vector<QWidget*> DialogTemplateInstance::TemplateTabStops() const {
    std::vector<QWidget*> widgets;
    for (const Control& control : m_controls)
        if (control.widget && control.templateTabStop) widgets.push_back(control.widget.data());
    return widgets;
}

// Walks up the parents, so focus in an inner widget, such as the line edit of an editable combo
// box, counts as the control around it. The walk ends at the host, and nothing outside it is
// matched.
QWidget* DialogTemplateInstance::ControlContaining(const QWidget* widget) const {
    for (; widget; widget = widget->parentWidget()) {
        for (const Control& control : m_controls)
            if (control.widget == widget) return control.widget.data();
        if (widget == m_host) break;
    }
    return nullptr;
}

QWidget* DialogTemplateInstance::GetNextTabItem(QWidget* from, bool previous) const {
    const std::vector<QWidget*> controls = Controls();
    const int count = static_cast<int>(controls.size());
    if (count == 0) return from;
    QWidget* own = ControlContaining(from);
    const auto found = std::find(controls.begin(), controls.end(), own);
    // An unknown `from` starts just outside the list: with 4 controls, -1 steps forward to index
    // 0, and 4 steps back to index 3.
    const int start = found != controls.end() ? static_cast<int>(found - controls.begin()) : (previous ? count : -1);
    const int step = previous ? -1 : 1;
    for (int n = 1; n <= count; ++n) {
        // The second addition is needed because C++ keeps the sign of a remainder: stepping back
        // from index 0 of 4 gives -1, then -1 + 4 = 3.
        const int index = ((start + step * n) % count + count) % count;
        QWidget* candidate = controls[index];
        if (candidate == own) break;
        // Tests the present focus policy, not the template's flag, so a radio group is entered at
        // the button its tab stop has moved to.
        if ((candidate->focusPolicy() & Qt::TabFocus) && candidate->isEnabled() && candidate->isVisibleTo(m_host))
            return candidate;
    }
    return own ? own : from;
}

void DialogTemplateInstance::Append(QWidget* widget, int controlId, bool templateTabStop) {
    // Does not chain the tab order; the builder does that once after its last Append.
    m_controls.push_back(Control{widget, controlId, templateTabStop});
    widget->installEventFilter(this);
}

void DialogTemplateInstance::AddControl(QWidget* widget, int controlId, Position position) {
    if (!widget) return;
    // Marked as no template tab stop, so TemplateTabStops leaves out controls added by the program
    // even if they take the Tab focus.
    Control control{widget, controlId, false};
    if (position == Position::Top)
        m_controls.insert(m_controls.begin(), control);
    else
        m_controls.push_back(control);
    widget->installEventFilter(this);
    ChainTabOrder();
}

void DialogTemplateInstance::PlaceAfter(QWidget* after, const std::vector<QWidget*>& controls) {
    std::vector<Control> moved;
    for (QWidget* widget : controls) {
        // `after` itself is never taken out, otherwise the search for the anchor below would miss
        // it.
        if (!widget || widget == after) continue;
        const auto found = std::find_if(m_controls.begin(), m_controls.end(),
                                        [widget](const Control& control) { return control.widget == widget; });
        if (found == m_controls.end()) continue;
        // The whole entry moves, so its id, tab stop flag and caption link go with it.
        moved.push_back(*found);
        m_controls.erase(found);
    }
    // Searched only after the removals, which shift positions and invalidate iterators. For the
    // order A B C D, placing D, C after A first leaves A B and then gives A D C B.
    const auto anchor = std::find_if(m_controls.begin(), m_controls.end(),
                                     [after](const Control& control) { return control.widget == after; });
    m_controls.insert(anchor == m_controls.end() ? m_controls.end() : anchor + 1, moved.begin(), moved.end());
    ChainTabOrder();
}

void DialogTemplateInstance::ChainTabOrder() {
    QWidget* previous = nullptr;
    for (const Control& control : m_controls) {
        QWidget* widget = control.widget.data();
        // Controls that take only click focus are chained as well: a radio button that becomes its
        // group's tab stop later then already has its place.
        if (!widget || widget->focusPolicy() == Qt::NoFocus) continue;
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void DialogTemplateInstance::CheckRadioButton(int firstId, int lastId, int checkId) {
    for (const Control& control : m_controls) {
        auto* button = qobject_cast<QAbstractButton*>(control.widget.data());
        // For ids 10 to 12 and checkId 11, button 11 is checked and 10 and 12 are unchecked. A
        // checkId outside the range clears the whole range.
        if (!button || control.id < firstId || control.id > lastId || !button->isCheckable()) continue;
        // An exclusive group refuses to uncheck its checked button; the program may.
        QButtonGroup* group = button->group();
        const bool exclusive = group && group->exclusive();
        if (exclusive) group->setExclusive(false);
        button->setChecked(control.id == checkId);
        if (exclusive) group->setExclusive(true);
    }
}

std::vector<QWidget*> DialogTemplateInstance::MnemonicTargets(QChar character) const {
    std::vector<QWidget*> targets;
    for (const Control& control : m_controls) {
        QWidget* widget = control.widget.data();
        if (!widget || !widget->isEnabled() || !widget->isVisibleTo(m_host) || !HasCaptionMnemonic(widget)) continue;
        // The text is read at each key press, so a caption changed at run time brings its new
        // letter with it.
        if (HasMnemonic(GetWindowText(widget), character)) targets.push_back(widget);
    }
    return targets;
}

void DialogTemplateInstance::SetCaptionLabel(QWidget* label, QWidget* control) {
    // Passing a null control removes the link, and the label acts as an ordinary label again.
    for (Control& entry : m_controls)
        if (entry.widget == label) entry.captionOf = control;
}

QWidget* DialogTemplateInstance::CaptionedControl(const QWidget* label) const {
    for (const Control& entry : m_controls)
        if (label && entry.widget == label) return entry.captionOf.data();
    return nullptr;
}

void DialogTemplateInstance::Activate(QWidget* control) {
    // A caption's letter is its control's: a click, as on the control's own letter.
    if (QWidget* captioned = CaptionedControl(control); captioned && captioned->isEnabled() && captioned->isVisibleTo(m_host))
        control = captioned;
    const ControlClass controlClass = ControlClassOf(control);
    if (controlClass == ControlClass::Static || controlClass == ControlClass::GroupBox) {
        // A label or group box has nothing to click; its letter leads to the next tab stop in
        // control order. When GetNextTabItem finds no other control it returns this one, and the
        // focus stays put.
        QWidget* next = GetNextTabItem(control);
        if (next && next != control) next->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    auto* button = qobject_cast<QAbstractButton*>(control);
    if (!button) return;
    // The focus moves first, so that the field being left commits before the click.
    if (button->focusPolicy() != Qt::NoFocus) button->setFocus(Qt::ShortcutFocusReason);
    button->click();
}

bool DialogTemplateInstance::ProcessDialogKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    // Shift and the keypad flag do not matter here, so Shift+Enter and the keypad's Enter work
    // like Enter.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const auto usable = [this](QWidget* widget) {
        return widget && widget->isEnabled() && widget->isVisibleTo(m_host) ? qobject_cast<QAbstractButton*>(widget) : nullptr;
    };
    QAbstractButton* target = nullptr;
    if (key.key() == Qt::Key_Escape) {
        target = usable(GetDlgItem(2));
    } else if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        // The focused push button comes before the default one. ControlContaining maps the focus
        // to a control of this instance, so a focused button elsewhere in the window is not
        // clicked.
        if (auto* focused = qobject_cast<QPushButton*>(ControlContaining(QApplication::focusWidget())); focused && usable(focused))
            target = focused;
        for (const Control& control : m_controls) {
            if (target) break;
            auto* button = qobject_cast<QPushButton*>(control.widget.data());
            // A default button that is disabled or hidden leaves the target null, and the search
            // goes on to the next default button.
            if (button && button->isDefault()) target = usable(button);
        }
    }
    if (!target) return false;
    Activate(target);
    return true;
}

bool DialogTemplateInstance::ProcessMnemonic(QChar character) {
    const std::vector<QWidget*> targets = MnemonicTargets(character);
    if (targets.empty()) return false;
    if (targets.size() == 1) {
        Activate(targets.front());
        return true;
    }
    // Several controls share the letter: the focus steps to the next of them, nothing is clicked.
    QWidget* focus = ControlContaining(QApplication::focusWidget());
    // A target counts as current if it has the focus itself, if the control it captions has it, or
    // if it is a label or group box whose next tab stop has it. Without the last two cases
    // repeated presses would stick at a label, which does not hold the focus itself.
    auto isCurrent = [&](QWidget* target) {
        if (target == focus || (focus && CaptionedControl(target) == focus)) return true;
        const ControlClass controlClass = ControlClassOf(target);
        return (controlClass == ControlClass::Static || controlClass == ControlClass::GroupBox) &&
               GetNextTabItem(target) == focus;
    };
    const auto current = std::find_if(targets.begin(), targets.end(), isCurrent);
    // For targets A, B, C, focus at B leads to C; focus at C, or at none of them, leads to A.
    QWidget* next = current == targets.end() || current + 1 == targets.end() ? targets.front() : *(current + 1);
    const ControlClass nextClass = ControlClassOf(next);
    if (QWidget* captioned = CaptionedControl(next))
        next = captioned;
    else if (nextClass == ControlClass::Static || nextClass == ControlClass::GroupBox)
        next = GetNextTabItem(next);
    if (next && next->focusPolicy() != Qt::NoFocus) next->setFocus(Qt::ShortcutFocusReason);
    return true;
}

void DialogTemplateInstance::HoldShownSize(QEvent::Type type) {
    QWidget* host = m_host.data();
    if (!host || !host->isWindow()) return;
    // The flag keeps a repeated show event from saving the held limits as the host's own, which
    // would leave the window fixed after it is hidden.
    if (type == QEvent::Show && !m_holdingSize) {
        m_freeMinimum = host->minimumSize();
        m_freeMaximum = host->maximumSize();
        m_holdingSize = true;
        const QSize shown = host->size();
        // A larger minimum of the host still wins: shown at 400 x 300 with a minimum of 500 x 200,
        // the window is held at 500 x 300. Without WS_THICKFRAME the maximum is set to the same
        // size.
        host->setMinimumSize(shown.expandedTo(m_freeMinimum));
        if (!(m_template.style.value & res::style::WS_THICKFRAME)) host->setMaximumSize(host->minimumSize());
    } else if (type == QEvent::Hide && m_holdingSize) {
        m_holdingSize = false;
        host->setMinimumSize(m_freeMinimum);
        host->setMaximumSize(m_freeMaximum);
    }
}

bool DialogTemplateInstance::eventFilter(QObject* watched, QEvent* event) {
    // The event is only observed: the filter returns false for it below, and the host handles its
    // showing and hiding as usual.
    if (watched == m_host && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        HoldShownSize(event->type());
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    QChar character = AltMnemonicCharacter(key);
    // On a button (which takes no characters) a plain letter works as the mnemonic as well.
    const bool onButton = qobject_cast<QAbstractButton*>(watched) != nullptr;
    // Shift is allowed, so a capital letter works too. Other controls are left out because a plain
    // letter may be input for them.
    if (character.isNull() && onButton && !(key->modifiers() & ~Qt::KeypadModifier & ~Qt::ShiftModifier) &&
        key->text().size() == 1 && key->text()[0].isLetterOrNumber())
        character = key->text()[0];
    if (character.isNull()) return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Claim the key before Qt's shortcuts see it, the letters of the main window's menu
        // bar too: a form inside a document window wins its letters while it has the keyboard.
        if (MnemonicTargets(character).empty()) return false;
        // Accepting the override makes Qt deliver the same key as an ordinary key press, which
        // comes back through this filter and is acted on below. Nothing is activated yet, so one
        // keystroke acts once.
        key->accept();
        return true;
    }
    // True stops the key before the watched widget sees it; a letter without a target passes on to
    // the widget.
    return ProcessMnemonic(character);
}

}  // namespace platform
