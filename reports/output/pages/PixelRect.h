#pragma once
// A rectangle in pixels of a screen or a printer, with right and bottom as the mapping
// that made it says (exclusive for screen rectangles, the converted value for device ones).

#include <cstdint>

struct SPixelRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    bool operator==(const SPixelRect&) const = default;
};
