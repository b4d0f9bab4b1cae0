/*
 * Finds the page and top for an item, tests whether it fits, and builds its segment. FindPageSpot
 * gives the spot that the other functions take, and an empty area is tested before dividing
 * because its page advance may be 0.
 */
#include "reports/output/pages/PrintPlacement.h"

#include <algorithm>

SPageSpot FindPageSpot(std::int32_t y, const SPrintArea& area, const std::optional<SChainEnd>& chain,
                       bool moveWhenBeyond)
{
    if (area.IsEmpty())
        return {0, area.top};
    const std::int32_t advance = area.pageHeight + 1 - area.top;
    SPageSpot spot;
    // With height 1000 and top 50 the advance is 951, so y = 1050 lands on page 1 at 1050 - 951 =
    // 99.
    spot.page = (y - area.top) / advance;
    spot.top = y - spot.page * advance;
    if (chain) {
        spot = {chain->page, chain->bottom + chain->gapPixels};
        if (moveWhenBeyond && spot.top >= area.bottom)
            spot = NextPage(spot, area);
    }
    return spot;
}

bool FitsBelow(const SPageSpot& spot, std::int32_t h, const SPrintArea& area)
{
    return area.IsEmpty() || spot.top + h + 1 < area.bottom;
}

SPageSpot NextPage(const SPageSpot& spot, const SPrintArea& area)
{
    return {spot.page + 1, area.top};
}

std::int32_t FittedBottom(const SPixelRect& device, const SPageSpot& spot, const SPrintArea& area)
{
    return device.top - 1 + area.bottom - spot.top;
}

std::optional<SPageSegment> MakePageSegment(const SPageSpot& spot, const SPixelRect& device, const SPrintArea& area,
                                            bool dropWhenCut)
{
    const std::int32_t h = device.bottom - device.top;
    SPageSegment segment;
    segment.page = spot.page;
    segment.left = device.left;
    segment.right = device.right;
    segment.top = spot.top;
    segment.bottom = spot.top + h;
    if (segment.bottom > area.bottom) {
        if (dropWhenCut && !area.IsEmpty())
            return std::nullopt;
        // A spot already below the area's bottom gets height 0 instead of a negative one.
        segment.bottom = std::max(area.bottom, segment.top);
    }
    return segment;
}
