#pragma once
// An event written from raw values gets its text and parameters from the tag expansion
// of its message number (logs/eventlog/TaggedText.h); a stored event is expanded again
// from its parameters when it is shown, in the units the user has chosen by then.

#include <cstdint>
#include <vector>

#include "core/text/Str.h"

namespace NInstLog {

struct SEvent;
struct SEventDesc;
class CUnitConfig;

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

// The expansion of the descriptor's message number (its code) with the raw 8-byte values
// (each the bits of a double); unit: the log's unit, or null.
SExpansion ExpandEventValues(const SEventDesc& desc, const std::vector<std::uint64_t>& values,
                             const CUnitConfig* unit);

// The event's text expanded again from its parameters; the stored text when the event
// has no descriptor or its message number gives no text.
CStr ExpandEventText(const SEvent& event, const CUnitConfig* unit);

}  // namespace NInstLog
