#pragma once
// The tag expansion that turns an event descriptor's raw values into the event's text
// and parameters belongs to the instrument side; it installs it here at start-up.
// Without it, events written from raw values get no text and no parameters.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/hooks/HookSlot.h"
#include "core/text/Str.h"

namespace NInstLog {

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

using ExpandValuesFn =
    std::function<SExpansion(int descId, const std::vector<std::uint64_t>& values, const CUnitConfig* unit)>;
struct ExpandValuesTag;

// Data link: the instrument side ranks below logs, so logs can call its expansion directly
// once it exists (none installs it yet).
inline ExpandValuesFn& ExpandValuesHook()
{
    return HookSlot<ExpandValuesFn, ExpandValuesTag>();
}

}  // namespace NInstLog
