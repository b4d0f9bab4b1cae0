#pragma once
// Script times go to the analyser as unsigned 32-bit counts of milliseconds.
// Times come from stored files and from fields without an upper limit, so the
// conversion is bounded: NaN and values at or below zero give 0, values past
// the counter's range give its largest value.

#include <cstdint>

// value × millisecondsPerUnit, truncated and bounded as above.
std::uint32_t ToMilliseconds(double value, double millisecondsPerUnit);

inline std::uint32_t MinutesToMilliseconds(double minutes) { return ToMilliseconds(minutes, 60000.0); }
inline std::uint32_t SecondsToMilliseconds(double seconds) { return ToMilliseconds(seconds, 1000.0); }
