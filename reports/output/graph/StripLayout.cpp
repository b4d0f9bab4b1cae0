/*
 * Computes the strip height of a stacked graph and picks a style index for a curve from those
 * still free.
 */
#include "reports/output/graph/StripLayout.h"

#include <algorithm>

namespace {

constexpr std::int32_t kStripGap = 15;
constexpr std::int32_t kStackBand = 50;
constexpr std::int32_t kLeastStrip = 80;
constexpr std::uint8_t kStyles = 10;
constexpr std::uint8_t kKeptSymbol = 9;

}  // namespace

std::int32_t StackedStripHeight(std::size_t curves, std::int32_t height)
{
    const auto n = static_cast<std::int64_t>(std::max<std::size_t>(curves, 1));
    // Signed: a window lower than the gaps gives a negative share, raised like a small one.
    const std::int64_t share = (static_cast<std::int64_t>(height) - kStripGap * n - kStackBand) / n;
    return static_cast<std::int32_t>(std::max<std::int64_t>(share, kLeastStrip));
}

std::uint8_t PickFreeStyle(std::uint8_t ownSymbol, const std::vector<std::uint8_t>& taken)
{
    // Symbol 9 is returned even when it is in taken.
    if (ownSymbol == kKeptSymbol)
        return kKeptSymbol;
    for (std::uint8_t index = 0; index < kStyles; ++index)
        if (std::find(taken.begin(), taken.end(), index) == taken.end())
            return index;
    return 0;
}
