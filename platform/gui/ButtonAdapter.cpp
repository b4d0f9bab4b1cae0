/*
 * Turns a button's clicked signal, and Enter where no dialog handles it, into one listener
 * notification. Both routes meet in OnClicked, which commits pending edits before it notifies, so
 * the listener sees current values. The check state is read and set directly on the Qt button,
 * with 2 standing for the indeterminate state of a check box.
 */
#include "platform/gui/ButtonAdapter.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>

#include "platform/gui/PendingEdits.h"

namespace platform {

ButtonAdapter::ButtonAdapter(QAbstractButton* button, IControlListener* listener) : ControlAdapter(button, listener) {
    if (button) connect(button, &QAbstractButton::clicked, this, [this] { OnClicked(); });
}

QAbstractButton* ButtonAdapter::Button() const { return qobject_cast<QAbstractButton*>(Widget()); }

void ButtonAdapter::OnClicked() {
    if (!Deliverable()) return;
    // Committing can run code that destroys this adapter, so the guard is tested before any member
    // is used again. The listener is fetched afresh afterwards because the commit may also have
    // changed whether it can be notified.
    const QPointer<ButtonAdapter> guard(this);
    CommitPendingEdits(Widget());
    if (!guard) return;
    if (IControlListener* listener = Deliverable()) listener->OnControlClicked();
}

int ButtonAdapter::GetCheck() const {
    QAbstractButton* button = Button();
    if (!button) return 0;
    if (auto* box = qobject_cast<QCheckBox*>(button); box && box->isTristate())
        return box->checkState() == Qt::PartiallyChecked ? 2 : box->checkState() == Qt::Checked ? 1 : 0;
    return button->isChecked() ? 1 : 0;
}

void ButtonAdapter::SetCheck(int state) {
    QAbstractButton* button = Button();
    if (!button) return;
    ProgramChange([&] {
        if (auto* box = qobject_cast<QCheckBox*>(button); box && state == 2) {
            // The box remains tristate afterwards, which GetCheck requires before it reports 2.
            box->setTristate(true);
            box->setCheckState(Qt::PartiallyChecked);
            return;
        }
        // An exclusive group refuses to uncheck its checked button; the program may.
        QButtonGroup* group = button->group();
        const bool exclusive = group && group->exclusive() && state == 0;
        if (exclusive) group->setExclusive(false);
        // State 2 on a button that is not a check box arrives here and counts as checked.
        button->setChecked(state != 0);
        if (exclusive) group->setExclusive(true);
    });
}

void ButtonAdapter::Click() {
    if (QAbstractButton* button = Button()) button->click();
}

bool ButtonAdapter::FilterEvent(QObject* watched, QEvent* event) {
    if (watched != Widget() || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // Enter on the numeric keypad carries KeypadModifier, so that one is ignored while Ctrl, Shift
    // or Alt leave the key to Qt.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    // In a dialog Enter presses the focused push button or the default one, which reports
    // the click; elsewhere Enter on a button is its click, without pressing it.
    if (qobject_cast<QDialog*>(Widget()->window())) return false;
    // Notifies without going through the Qt button, so a check box keeps its state.
    OnClicked();
    return true;
}

}  // namespace platform
