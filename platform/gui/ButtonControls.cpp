#include "platform/gui/ButtonControls.h"

#include <QButtonGroup>
#include <QKeyEvent>

namespace platform {

CheckBoxControl::CheckBoxControl(Behaviour behaviour, QWidget* parent) : QCheckBox(parent), m_behaviour(behaviour) {
    setTristate(behaviour == Behaviour::Automatic3State);
}

void CheckBoxControl::nextCheckState() {
    switch (m_behaviour) {
    case Behaviour::Manual:
        break;
    case Behaviour::Automatic:
        QCheckBox::nextCheckState();
        break;
    case Behaviour::Automatic3State:
        setCheckState(checkState() == Qt::Unchecked ? Qt::Checked
                      : checkState() == Qt::Checked ? Qt::PartiallyChecked
                                                    : Qt::Unchecked);
        break;
    }
}

RadioButtonControl::RadioButtonControl(bool automatic, QWidget* parent) : QRadioButton(parent), m_automatic(automatic) {
    // Windows groups radio buttons by WS_GROUP, not by parent: the builder puts automatic
    // ones into one exclusive button group per template group.
    setAutoExclusive(false);
}

void RadioButtonControl::nextCheckState() {
    if (m_automatic) QRadioButton::nextCheckState();
}

void RadioButtonControl::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
    const bool backward = key == Qt::Key_Up || key == Qt::Key_Left;
    const bool modified = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    QButtonGroup* buttons = group();
    if (!m_automatic || !buttons || !(forward || backward) || modified) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    // The group's buttons in template order; the focus stays where no other button can take it.
    const QList<QAbstractButton*> list = buttons->buttons();
    const auto count = list.size();
    const auto at = list.indexOf(this);
    for (qsizetype n = 1; n < count; ++n) {
        QAbstractButton* candidate = list[((at + (forward ? n : -n)) % count + count) % count];
        if (!candidate->isEnabled() || !candidate->isVisible()) continue;
        candidate->setFocus(Qt::TabFocusReason);
        candidate->click();
        break;
    }
    event->accept();
}

}  // namespace platform
