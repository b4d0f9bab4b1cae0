#pragma once
// SEnableTwoCond: enables its dependent while a check box is enabled and checked and a
// radio group's stored index is a given value.

#include "ui/fields/choice/EnableIf.h"

class CVXCheckField;
class CVXRadioField;

struct SEnableTwoCond : NVXActionField::SEnableIf {
    SEnableTwoCond(CVXCheckField* check, CVXRadioField* radio, int value) : check(check), radio(radio), value(value) {}
    int Evaluate() override;

    CVXCheckField* check;
    CVXRadioField* radio;
    int value;
};
