#pragma once
// Where a printed item lies on one printer page.

#include <cstdint>

struct SPageSegment {
    std::int32_t page = 0;     // from 0
    std::int32_t offsetX = 0;  // where inside the item the segment starts
    std::int32_t offsetY = 0;
    std::int32_t left = 0;     // on its page, device pixels
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    std::uint8_t drawn = 1;
    bool operator==(const SPageSegment&) const = default;
};
