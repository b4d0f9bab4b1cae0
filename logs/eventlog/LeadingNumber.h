#pragma once
// A number in a unit's settings text, read as the settings always were: the leading
// decimal digits after optional blanks and a sign; a text without digits is 0.

#include <cstdint>

class CStr;

namespace NInstLog {

// The number, its size kept to at most limit either way.
std::int64_t LeadingNumber(const CStr& text, std::int64_t limit);

}  // namespace NInstLog
