/*
 * Joins a check box's state and a radio group's stored index into kEnable or kDisable.
 */
#include "ui/fields/choice/EnableTwoCond.h"

#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/choice/VXRadioField.h"

int SEnableTwoCond::Evaluate() {
    const bool on = check->IsEnabled() && check->IsChecked() && radio->GetSelectedIndex() == value;
    return on ? kEnable : kDisable;
}
