#include "platform/gui/ButtonControls.h"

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

}  // namespace platform
