#pragma once
// The default colours and point symbols report types give the curves of a graph, so that
// the n-th curve of every report looks the same.

#include <cstdint>

// Colour word (red + 256 green + 65536 blue) of curve n; the table repeats every 16.
std::uint32_t CurveColorFromIndex(std::uint32_t index);
// The colour with its saturation scaled by the factor: each channel moves to the
// (truncated) mean of the three plus factor times its distance from it, computed in single
// precision, rounded half away from zero and kept within 0 to 255. Light shades of the palette (fit lines, second curves) take 0.4.
std::uint32_t ScaleColorSaturation(std::uint32_t color, double factor);
// Point symbol of curve n: the 16-bit index modulo the nine symbols.
std::uint8_t CurveSymbolFromIndex(std::uint16_t index);

// Colour word from its channels.
constexpr std::uint32_t ColorWord(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return red + 256u * green + 65536u * blue;
}
