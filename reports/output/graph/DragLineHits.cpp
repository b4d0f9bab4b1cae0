#include "reports/output/graph/DragLineHits.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::int32_t kZoneFar = 7;
constexpr std::int32_t kZoneNear = 1;

bool Grabs(const SEdgePlace& edge, bool leftZone, bool rightZone)
{
    return !edge.onAxis && ((edge.side < 0 && leftZone) || (edge.side > 0 && rightZone));
}

}  // namespace

SEdgePlace PlaceOnAxis(const CGraphAxisScale& axis, double value)
{
    SEdgePlace place;
    place.onAxis = axis.ValueToPixelInRange(value, place.pixel);
    if (!place.onAxis)
        place.side = value < axis.Minimum() ? -1 : (value > axis.Maximum() ? 1 : 0);
    return place;
}

SLineExtent ExtentOfAxis(const CGraphAxisScale& axis)
{
    SLineExtent extent;
    extent.onAxis = axis.ValueToPixelInRange(axis.Minimum(), extent.y1) &&
                    axis.ValueToPixelInRange(axis.Maximum(), extent.y2);
    return extent;
}

bool WithinLineExtent(std::int32_t y, const SLineExtent& extent)
{
    return extent.onAxis && y > std::min(extent.y1, extent.y2) && y < std::max(extent.y1, extent.y2);
}

bool HitsLine(std::int32_t x, std::int32_t y, std::int32_t lineX, const SLineExtent& extent)
{
    return WithinLineExtent(y, extent) && std::abs(x - lineX) < kLineGrabSlack;
}

SRangeHit HitTestRangeEdges(std::int32_t x, std::int32_t y, std::int32_t plotLeft, std::int32_t plotRight,
                            const SLineExtent& extent, const SEdgePlace& start, const SEdgePlace& end)
{
    SRangeHit hit;
    if (!WithinLineExtent(y, extent))
        return hit;
    hit.onStart = start.onAxis && HitsLine(x, y, start.pixel, extent);
    hit.onEnd = end.onAxis && HitsLine(x, y, end.pixel, extent);
    if (start.onAxis && end.onAxis)
        return hit;
    hit.leftZone = x > plotLeft - kZoneFar && x < plotLeft - kZoneNear;
    hit.rightZone = x > plotRight + kZoneNear && x < plotRight + kZoneFar;
    hit.onStart = hit.onStart || Grabs(start, hit.leftZone, hit.rightZone);
    hit.onEnd = hit.onEnd || Grabs(end, hit.leftZone, hit.rightZone);
    return hit;
}

bool PickNearestPoint(const std::vector<SPickablePoint>& points, std::int32_t x, std::int32_t y, std::size_t& index)
{
    const SPickablePoint* nearest = nullptr;
    std::int64_t best = 0;
    for (const SPickablePoint& p : points) {
        const std::int64_t distance = std::llabs(std::int64_t{y} - p.y) + std::llabs(std::int64_t{x} - p.x);
        if (nearest == nullptr || distance < best) {
            nearest = &p;
            best = distance;
        }
    }
    if (nearest == nullptr || std::llabs(std::int64_t{nearest->x} - x) >= kPointPickSlack ||
        std::llabs(std::int64_t{nearest->y} - y) >= kPointPickSlack)
        return false;
    index = nearest->index;
    return true;
}

SAxisRange OrderedRange(double start, double end)
{
    return end < start ? SAxisRange{end, start} : SAxisRange{start, end};
}

SAxisRange RangeScaleShare(double start, double end, bool linear)
{
    if (!linear && start == 0)
        return {end, end};
    return {start, end};
}

void MatchFlagsToCount(CNumVector<short>& flags, unsigned count)
{
    if (flags.GetCount() == count)
        return;
    flags.SetSize(count);
    std::fill(flags.begin(), flags.end(), short{0});
}

void FitFlagsToCount(CNumVector<short>& flags, unsigned count)
{
    const unsigned kept = std::min(flags.GetCount(), count);
    flags.Resize(count);
    std::fill(flags.begin() + kept, flags.end(), short{0});
}

void ToggleSelectionFlag(CNumVector<short>& flags, unsigned count, std::size_t index)
{
    MatchFlagsToCount(flags, count);
    if (index < flags.GetCount())
        flags[index] = flags[index] == 0 ? 1 : 0;
}
