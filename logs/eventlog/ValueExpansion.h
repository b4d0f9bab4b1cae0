#pragma once
// The tag expansion that turns an event descriptor's raw values into the event's text
// and parameters belongs to the instrument side, which ranks below the logs: the log
// calls it directly once it exists. What the log does with an expansion is here.

#include <vector>

#include "core/text/Str.h"

namespace NInstLog {

struct SEvent;
struct SEventDesc;

struct SExpandedValue {
    bool isText = false;
    double number = 0.0;
    CStr text;
};

struct SExpansion {
    CStr text;
    std::vector<SExpandedValue> values;
};

// The expanded text becomes the event's text and the i-th expanded value its i-th
// parameter: a number takes the id and the formatter of the descriptor's i-th entry, a
// text takes the entry's id.
void ApplyExpansion(SEvent& event, const SEventDesc& desc, const SExpansion& expansion);

}  // namespace NInstLog
