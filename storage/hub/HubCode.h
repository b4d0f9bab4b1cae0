#pragma once
// The name under which a piece of shared data is known to the hub: a number and a
// text. A file is {0, its full path}; a stored section is {its block id, the file's
// full path}. The null code {0, ""} stands for "no code".

#include <cstdint>

#include "core/text/Str.h"

struct SHubCode {
    std::int32_t number = 0;
    CStr name;

    SHubCode() = default;
    SHubCode(std::int32_t n, const CStr& text) : number(n), name(text) {}

    bool IsNull() const { return number == 0 && name.IsEmpty(); }
    // Numbers equal and names equal as texts (case counts: "A" and "a" differ).
    bool operator==(const SHubCode& other) const { return number == other.number && name == other.name; }
    bool operator!=(const SHubCode& other) const { return !(*this == other); }
};
