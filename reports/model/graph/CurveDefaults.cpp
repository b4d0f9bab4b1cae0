#include "reports/model/graph/CurveDefaults.h"

#include <algorithm>
#include <array>
#include <cmath>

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

std::uint32_t ScaleColorSaturation(std::uint32_t color, double factor)
{
    const int channels[3] = {static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                             static_cast<int>((color >> 16) & 0xFF)};
    const int mean = (channels[0] + channels[1] + channels[2]) / 3;
    std::uint8_t scaled[3];
    // In single precision, as the palette's shades have always been computed: a factor
    // such as 0.54 lands some channels just below a half that double precision reaches.
    const float scale = static_cast<float>(factor);
    for (int i = 0; i < 3; ++i) {
        const long value =
            std::lround(static_cast<float>(channels[i] - mean) * scale + static_cast<float>(mean));
        scaled[i] = static_cast<std::uint8_t>(std::clamp<long>(value, 0, 255));
    }
    return ColorWord(scaled[0], scaled[1], scaled[2]);
}

std::uint8_t CurveSymbolFromIndex(std::uint16_t index)
{
    constexpr std::uint16_t kSymbolCount = 9;
    return static_cast<std::uint8_t>(index % kSymbolCount);
}
