// The arithmetic of dragged graph lines: clipping to the plot, hit zones, the picked point,
// the range as receivers get it, its share of the x scale, and the selection flags.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "reports/model/graph/GraphAxisData.h"
#include "reports/output/graph/ClippedSegment.h"
#include "reports/output/graph/DragLineHits.h"

namespace VESTRA_TEST_FILE {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::optional<SPixelSegment> Clip(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, bool verticalOnly)
{
    // The plot from x 10 to 110 and y 100 (top) to 200 (bottom).
    const SPixelRect plot{10, 100, 110, 200};
    SPixelSegment out;
    const bool drawn =
        verticalOnly ? ClipVerticalToPlot(plot, a, b, c, d, out) : ClipSegmentToPlot(plot, a, b, c, d, out);
    return drawn ? std::optional<SPixelSegment>(out) : std::nullopt;
}

TEST(ClippedSegment, SegmentsAreCutAtThePlotEdges)
{
    struct SCase {
        std::int32_t a, b, c, d;
        bool verticalOnly;
        std::optional<SPixelSegment> drawn;
    };
    const SCase cases[] = {
        // Across the plot: cut at left and right.
        {0, 150, 200, 150, false, SPixelSegment{{10, 150}, {110, 150}}},
        {200, 150, 0, 150, false, SPixelSegment{{110, 150}, {10, 150}}},
        // Vertical beside the plot, on either side.
        {5, 120, 5, 180, false, std::nullopt},
        {120, 50, 120, 250, false, std::nullopt},
        // Vertical through the plot: cut at bottom and top (t 0.25 and 0.75).
        {50, 50, 50, 250, false, SPixelSegment{{50, 100}, {50, 200}}},
        {50, 250, 50, 50, true, SPixelSegment{{50, 200}, {50, 100}}},
        // On the left edge itself.
        {10, 120, 10, 180, true, SPixelSegment{{10, 120}, {10, 180}}},
        // Slanted: t from 10/120 to 100/120, x 10 to 100, y 190 to 100.
        {0, 200, 120, 80, false, SPixelSegment{{10, 190}, {100, 100}}},
        // Horizontal above the plot: nothing (not drawn at y 50 across the plot's width).
        {0, 50, 200, 50, false, std::nullopt},
        // Wholly right of the plot.
        {200, 150, 300, 160, false, std::nullopt},
        // Wholly inside: as it is.
        {20, 120, 30, 130, false, SPixelSegment{{20, 120}, {30, 130}}},
        // The vertical variant draws nothing slanted or of no length.
        {20, 120, 30, 130, true, std::nullopt},
        {20, 120, 20, 120, true, std::nullopt},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(Clip(c.a, c.b, c.c, c.d, c.verticalOnly), c.drawn) << c.a << "," << c.b << " " << c.c << "," << c.d;
}

SEdgePlace On(std::int32_t pixel) { return {true, pixel, 0}; }
SEdgePlace Off(int side) { return {false, 0, side}; }

TEST(DragLineHits, RangeEdgesAreGrabbedOnTheLineOrFromTheirZone)
{
    // The plot from x 50 to 250; the lines from y 200 up to 20.
    const SLineExtent extent{true, 200, 20};
    struct SCase {
        std::int32_t x, y;
        SEdgePlace start, end;
        SRangeHit hit;
    };
    const SCase cases[] = {
        {101, 100, On(100), On(180), {true, false, false, false}},
        {99, 100, On(100), On(180), {true, false, false, false}},
        {102, 100, On(100), On(180), {}},
        {179, 100, On(100), On(180), {false, true, false, false}},
        // Both edges on the axis: the zones are not tested.
        {45, 100, On(100), On(180), {}},
        // Ends of the line are not on it.
        {100, 200, On(100), On(180), {}},
        {100, 20, On(100), On(180), {}},
        // A start below the minimum is grabbed from 44 to 48, left of the plot.
        {43, 100, Off(-1), On(180), {}},
        {44, 100, Off(-1), On(180), {true, false, true, false}},
        {48, 100, Off(-1), On(180), {true, false, true, false}},
        {49, 100, Off(-1), On(180), {}},
        // ... and not from the right zone.
        {253, 100, Off(-1), On(180), {false, false, false, true}},
        // An end above the maximum from 252 to 256, right of the plot.
        {251, 100, On(100), Off(1), {}},
        {252, 100, On(100), Off(1), {false, true, false, true}},
        {256, 100, On(100), Off(1), {false, true, false, true}},
        {257, 100, On(100), Off(1), {}},
        // An edge that is no number is never grabbed.
        {46, 100, Off(0), On(180), {false, false, true, false}},
        // Outside the lines' extent nothing is hit.
        {46, 201, Off(-1), On(180), {}},
    };
    for (const SCase& c : cases) {
        const SRangeHit hit = HitTestRangeEdges(c.x, c.y, 50, 250, extent, c.start, c.end);
        EXPECT_EQ(hit.onStart, c.hit.onStart) << c.x << "," << c.y;
        EXPECT_EQ(hit.onEnd, c.hit.onEnd) << c.x << "," << c.y;
        EXPECT_EQ(hit.leftZone, c.hit.leftZone) << c.x << "," << c.y;
        EXPECT_EQ(hit.rightZone, c.hit.rightZone) << c.x << "," << c.y;
    }
    const SRangeHit none = HitTestRangeEdges(100, 100, 50, 250, SLineExtent{false, 200, 20}, On(100), On(180));
    EXPECT_FALSE(none.onStart);
}

TEST(DragLineHits, TheNearestPointIsTakenOnlyWhenCloserThanFiveInBothDirections)
{
    const std::vector<SPickablePoint> points = {{3, 100, 100}, {7, 110, 100}, {9, 104, 104}};
    struct SCase {
        std::int32_t x, y;
        std::optional<std::size_t> picked;
    };
    const SCase cases[] = {
        {104, 100, 3},  // 4 from the first and from the third: the first
        {96, 100, 3},
        {95, 100, std::nullopt},   // 5 off in x
        {100, 105, std::nullopt},  // nearest (the first, 5) is 5 off in y
        {107, 101, 7},
        {104, 105, 9},
    };
    for (const SCase& c : cases) {
        std::size_t index = 0;
        const bool picked = PickNearestPoint(points, c.x, c.y, index);
        EXPECT_EQ(picked ? std::optional<std::size_t>(index) : std::nullopt, c.picked) << c.x << "," << c.y;
    }
    std::size_t index = 0;
    EXPECT_FALSE(PickNearestPoint({}, 0, 0, index));
}

TEST(DragLineHits, RangesAreOrderedAndShareTheScale)
{
    EXPECT_EQ(OrderedRange(5, 2).from, 2);
    EXPECT_EQ(OrderedRange(5, 2).to, 5);
    EXPECT_EQ(OrderedRange(2, 5).from, 2);
    struct SCase {
        double start, end;
        bool linear;
        double from, to;
    };
    const SCase cases[] = {
        {0, 0.3, false, 0.3, 0.3},
        {0, 0.3, true, 0, 0.3},
        {0.01, 0.3, false, 0.01, 0.3},
        {0.3, 0, false, 0.3, 0},
    };
    for (const SCase& c : cases) {
        const SAxisRange share = RangeScaleShare(c.start, c.end, c.linear);
        EXPECT_EQ(share.from, c.from) << c.start << " " << c.linear;
        EXPECT_EQ(share.to, c.to) << c.start << " " << c.linear;
    }
}

CNumVector<short> Flags(std::vector<short> values)
{
    CNumVector<short> flags(static_cast<unsigned>(values.size()));
    std::copy(values.begin(), values.end(), flags.begin());
    return flags;
}

std::vector<short> Values(const CNumVector<short>& flags) { return {flags.begin(), flags.end()}; }

TEST(DragLineHits, SelectionFlagsAreToggledAndFitted)
{
    struct SCase {
        std::vector<short> flags;
        unsigned count;
        std::size_t index;
        std::vector<short> after;
    };
    const SCase toggles[] = {
        {{1, 0, 1}, 3, 1, {1, 1, 1}},
        {{2, 0, 1}, 3, 0, {0, 0, 1}},
        // Another count: cleared first, then one toggled.
        {{1, 1}, 3, 2, {0, 0, 1}},
        {{1, 1, 1, 1}, 3, 0, {1, 0, 0}},
    };
    for (const SCase& c : toggles) {
        CNumVector<short> flags = Flags(c.flags);
        ToggleSelectionFlag(flags, c.count, c.index);
        EXPECT_EQ(Values(flags), c.after);
    }
    CNumVector<short> shorter = Flags({1, 2, 3});
    FitFlagsToCount(shorter, 2);
    EXPECT_EQ(Values(shorter), (std::vector<short>{1, 2}));
    CNumVector<short> longer = Flags({1});
    FitFlagsToCount(longer, 3);
    EXPECT_EQ(Values(longer), (std::vector<short>{1, 0, 0}));
}

TEST(DragLineHits, ValuesArePlacedAgainstTheirAxis)
{
    CRSGraphAxisData x(kAxisBottomX, 1);
    x.autoMinimum = x.autoMaximum = 0;
    x.minimum = 0;
    x.maximum = 100;
    CGraphAxisScale xScale(&x);
    xScale.SetRect(50, 200, 250, 20, false);
    struct SCase {
        double value;
        bool onAxis;
        std::int32_t pixel;
        int side;
    };
    const SCase cases[] = {
        {50, true, 150, 0}, {0, true, 50, 0}, {100, true, 250, 0}, {-1, false, 0, -1}, {101, false, 0, 1},
        {kNaN, false, 0, 0},
    };
    for (const SCase& c : cases) {
        const SEdgePlace place = PlaceOnAxis(xScale, c.value);
        EXPECT_EQ(place.onAxis, c.onAxis) << c.value;
        EXPECT_EQ(place.pixel, c.pixel) << c.value;
        EXPECT_EQ(place.side, c.side) << c.value;
    }
    CRSGraphAxisData logarithmic(kAxisBottomX, 2);
    logarithmic.linear = 0;
    logarithmic.autoMinimum = logarithmic.autoMaximum = 0;
    logarithmic.minimum = 1;
    logarithmic.maximum = 100;
    CGraphAxisScale logScale(&logarithmic);
    logScale.SetRect(50, 200, 250, 20, false);
    EXPECT_EQ(PlaceOnAxis(logScale, 0).side, -1);
    EXPECT_EQ(PlaceOnAxis(logScale, 10).pixel, 150);

    CRSGraphAxisData y(kAxisLeftY, 3);
    CGraphAxisScale yScale(&y);
    yScale.SetRect(50, 200, 250, 20, false);
    const SLineExtent extent = ExtentOfAxis(yScale);
    EXPECT_TRUE(extent.onAxis);
    EXPECT_EQ(extent.y1, 200);
    EXPECT_EQ(extent.y2, 20);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
