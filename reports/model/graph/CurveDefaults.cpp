#include "reports/model/graph/CurveDefaults.h"

#include <array>

std::uint32_t CurveColorFromIndex(std::uint32_t index)
{
    static constexpr std::array<std::uint32_t, 16> kColors = {
        ColorWord(224, 0, 0),     ColorWord(0, 128, 0),   ColorWord(0, 0, 225),   ColorWord(0, 128, 128),
        ColorWord(128, 0, 128),   ColorWord(128, 128, 0), ColorWord(0, 0, 0),     ColorWord(128, 128, 128),
        ColorWord(0, 255, 255),   ColorWord(255, 0, 255), ColorWord(0, 255, 255), ColorWord(255, 255, 0),
        ColorWord(0, 128, 128),   ColorWord(128, 0, 128), ColorWord(0, 255, 0),   ColorWord(0, 0, 128),
    };
    return kColors[index % kColors.size()];
}

std::uint8_t CurveSymbolFromIndex(std::uint16_t index)
{
    constexpr std::uint16_t kSymbolCount = 9;
    return static_cast<std::uint8_t>(index % kSymbolCount);
}
