#pragma once
// The values of the analyser's 640-byte calibration record that the program knows, each
// with the range an analyser's calibration can hold for it. A file is restored only when
// every one lies in its range: random or foreign bytes that happen to be finite numbers
// are not a calibration.
//
// The record's known values:
// - the zero calibration at offset 0: its time (64-bit seconds, -1 for none; an
//   uncalibrated analyser holds 0) and its two zero values (32-bit floats at 8 and 12,
//   which no transducer holds beyond its full scale of 1000 torr);
// - calibration values 1 to 15 at 56 + 32 i and value 16 at 584 (32-bit floats): an
//   uncalibrated analyser holds 100.0, its nominal value, and a calibration corrects it
//   by a few percent at most, never by half of it.

#include <array>
#include <cstdint>
#include <optional>

#include "core/text/Str.h"

inline constexpr std::size_t kCalRecordSize = 640;

// The first value out of its range: its name, the value and the range as the user reads
// them in the refusal; a NaN or an infinity is no number at all.
struct SCalRecordFault {
    CStr field;
    CStr value;
    CStr range;
    bool notANumber = false;
};

// Nothing when every known value of the record lies in its range.
std::optional<SCalRecordFault> FindCalRecordFault(const std::array<std::uint8_t, kCalRecordSize>& record);
