#pragma once
// Check boxes and radio buttons whose click follows the Windows button types: a plain check
// box or radio button (BS_CHECKBOX, BS_3STATE, BS_RADIOBUTTON) reports the click and leaves
// its state to the program; an automatic three-state box steps unchecked, checked,
// indeterminate as Windows does. In a group of automatic radio buttons the arrow keys move
// through the group as in a Windows dialog, choosing the button they reach.

#include <QCheckBox>
#include <QRadioButton>

namespace platform {

class CheckBoxControl : public QCheckBox {
public:
    enum class Behaviour { Manual, Automatic, Automatic3State };
    CheckBoxControl(Behaviour behaviour, QWidget* parent);
    Behaviour GetBehaviour() const { return m_behaviour; }

protected:
    void nextCheckState() override;

private:
    Behaviour m_behaviour;
};

class RadioButtonControl : public QRadioButton {
public:
    RadioButtonControl(bool automatic, QWidget* parent);
    bool IsAutomatic() const { return m_automatic; }

protected:
    void nextCheckState() override;
    // Down and Right move to the group's next enabled, shown button (Up and Left to the
    // previous one), wrapping, and click it: a choice as a click makes, from a group with no
    // button checked too.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_automatic;
};

}  // namespace platform
