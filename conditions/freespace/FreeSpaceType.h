#pragma once
// EnumFreeSpaceType: how the free space of the sample tube is obtained for an analysis.
// Stored as 16 bits by the free-space conditions and the collected free-space block; the
// reduction chooses its free-space model by it. A value above 7 is treated as 7.

#include <cstdint>

class CStr;

enum class EnumFreeSpaceType : std::uint16_t {
    Measured = 0,
    MeasuredPreset = 1,
    Entered = 2,
    QuasiEquilibrium = 3,
    Calculated = 4,
    CalculatedFromBlank = 5,
    MeasuredAlternate = 6,
    NoFreeSpace = 7,
};

// The text of a type as lists and value trees show it; any value above 6 (the
// none-value and unknown ones) has the placeholder text.
CStr FreeSpaceTypeText(std::uint16_t type);
CStr FreeSpaceTypeText(EnumFreeSpaceType type);
// The same, found by the member descriptions.
CStr EnumDisplayText(EnumFreeSpaceType type);
