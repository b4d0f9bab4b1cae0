// Legend layout, overlay paths, surface quadrilaterals and the text forms of curves and
// surfaces, against values worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <vector>

#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphSurfaceData.h"
#include "reports/output/graph/GraphTextForms.h"
#include "reports/output/graph/LegendLayout.h"
#include "reports/output/graph/OverlayPath.h"
#include "reports/output/graph/SurfaceGeometry.h"
#include "tests/reports/output/graph/CurveGraphicsTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

// The caller has to keep the returned pointer for the whole test, because curves and surfaces are
// only handed the raw pointer from get().
std::unique_ptr<CDataSetColumn> Numbers(std::uint32_t id, std::vector<double> values)
{
    auto column = std::make_unique<CDataSetColumn>(id);
    column->SetValues(values.data(), values.size());
    return column;
}

// Red goes into the lowest byte and blue into the third, so Rgb(50, 0, 205) is 0xCD0032.
constexpr std::uint32_t Rgb(int r, int g, int b)
{
    return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b) << 16;
}

}  // namespace

TEST(LegendLayout, PlacementTable)
{
    struct SCase {
        std::uint8_t mode;
        SLegendPlacement placement;
    };
    // Modes 1 to 7 show a legend. The rows for 0, 8 and 255 expect every flag false, so a mode
    // outside that range must fall back to no legend.
    const SCase cases[] = {
        {0, {false, false, false, false, false}}, {1, {true, true, false, true, false}},
        {2, {true, false, false, true, true}},    {3, {true, true, false, false, false}},
        {4, {true, true, true, false, false}},    {5, {true, false, false, false, true}},
        {6, {true, false, false, false, false}},  {7, {true, false, false, false, false}},
        {8, {false, false, false, false, false}}, {255, {false, false, false, false, false}},
    };
    for (const SCase& c : cases) {
        const SLegendPlacement p = LegendPlacement(c.mode);
        // The mode is cast to int because a stream would print a std::uint8_t as a character.
        EXPECT_EQ(p.shown, c.placement.shown) << int(c.mode);
        EXPECT_EQ(p.stacked, c.placement.stacked) << int(c.mode);
        EXPECT_EQ(p.rightAnchored, c.placement.rightAnchored) << int(c.mode);
        EXPECT_EQ(p.bottomAnchored, c.placement.bottomAnchored) << int(c.mode);
        EXPECT_EQ(p.grid, c.placement.grid) << int(c.mode);
    }
}

TEST(LegendLayout, SizesAndPlaces)
{
    const std::vector<SLegendEntrySize> five(5, SLegendEntrySize{40, 10});
    // A grid of 5 entries in 2 columns (90 / 40) of height 10: (2 + 5 - 1) x 10 / 2 = 30.
    SLegendBlock grid = MeasureLegend(2, five, 90);
    EXPECT_EQ(grid.columns, 2);
    EXPECT_EQ(grid.height, 30);
    // The block takes the width of its two columns, 2 x 40, not the 90 that were offered.
    EXPECT_EQ(grid.width, 80);
    // Bottom-anchored: the block ends at y.
    std::vector<SPixelPoint> places = PlaceLegendEntries(2, grid, five, 100, 200);
    // The block is 30 high and ends at 200, so it starts at 170. Entries fill it row by row, and
    // the fifth stands alone in the third row.
    EXPECT_EQ(places, (std::vector<SPixelPoint>{{100, 170}, {140, 170}, {100, 180}, {140, 180}, {100, 190}}));
    // No room for one column still gives one.
    EXPECT_EQ(MeasureLegend(5, five, 10).columns, 1);

    const std::vector<SLegendEntrySize> mixed{{30, 10}, {50, 12}};
    SLegendBlock stacked = MeasureLegend(4, mixed, 0);
    // A stacked block is as wide as its widest entry, 50, and as high as all entries together, 10
    // + 12.
    EXPECT_EQ(stacked.width, 50);
    EXPECT_EQ(stacked.height, 22);
    // Mode 4 is anchored on the right: the block ends at x = 100 and starts at 100 - 50. Both
    // entries begin at that left edge, the second one lower by the first one's height.
    EXPECT_EQ(PlaceLegendEntries(4, stacked, mixed, 100, 5), (std::vector<SPixelPoint>{{50, 5}, {50, 15}}));
    SLegendBlock row = MeasureLegend(6, mixed, 0);
    // In a row the two measures swap roles: the widths add up, 30 + 50, and the highest entry
    // gives the height.
    EXPECT_EQ(row.width, 80);
    EXPECT_EQ(row.height, 12);
    EXPECT_EQ(PlaceLegendEntries(6, row, mixed, 0, 0), (std::vector<SPixelPoint>{{0, 0}, {30, 0}}));

    EXPECT_EQ(MeasureLegend(0, mixed, 100).height, 0);
    // The mode alone decides here. The block and the entries are valid, yet an unknown mode places
    // nothing.
    EXPECT_TRUE(PlaceLegendEntries(9, row, mixed, 0, 0).empty());
}

TEST(OverlayPaths, FunctionLeavingAtTheTopDrawsNoLineAlongTheEdge)
{
    SPlotAxes axes;
    // At exactly 30 and 70 neither comparison holds, so both ends of the middle stretch already
    // give 200, which lies above the scale. The last point of the first line is therefore at x =
    // 30 and the first point of the second at x = 70, both held at the top edge, pixel 0.
    const auto f = [](double v) { return v < 30 || v > 70 ? 50.0 : 200.0; };
    const std::vector<SPolyline> lines = FunctionPolylines(f, axes.x, axes.y);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].front(), (SPixelPoint{0, 50}));
    EXPECT_EQ(lines[0].back(), (SPixelPoint{30, 0}));  // up to the edge
    EXPECT_EQ(lines[1].front(), (SPixelPoint{70, 0}));  // and back down from it
    EXPECT_EQ(lines[1][1], (SPixelPoint{71, 50}));
    EXPECT_EQ(lines[1].back(), (SPixelPoint{100, 50}));
    for (const SPolyline& line : lines) {
        for (std::size_t k = 1; k < line.size(); ++k)
            EXPECT_FALSE(line[k - 1].y == 0 && line[k].y == 0) << line[k].x;
    }
    // Values without a number break the line.
    const auto holes = [](double v) { return v > 40 && v < 60 ? std::nan("") : v; };
    // 40 and 60 still have values and only what lies between them is NaN, so one line ends and a
    // second begins.
    EXPECT_EQ(FunctionPolylines(holes, axes.x, axes.y).size(), 2u);
}

TEST(OverlayPaths, VerticalLines)
{
    SPlotAxes axes;
    const SClipBox box = ShrinkClip({0, 0, 100, 100}, 1);
    SPixelPoint from;
    SPixelPoint to;
    ASSERT_TRUE(ValueLineSegment(40, axes.x, axes.y, box, from, to));
    // Pixel rows count downwards, so the segment starts at the bottom of the plot, 100, and ends
    // at the top, 0.
    EXPECT_EQ(from, (SPixelPoint{40, 100}));
    EXPECT_EQ(to, (SPixelPoint{40, 0}));
    EXPECT_FALSE(ValueLineSegment(150, axes.x, axes.y, box, from, to));
    EXPECT_FALSE(ValueLineSegment(std::nan(""), axes.x, axes.y, box, from, to));

    SPlotAxes logarithmic(false, true);
    // Zero has no logarithm and so no place on this axis. Ten lands in the middle, at 50, as it
    // would on a scale from 1 to 100.
    EXPECT_FALSE(ValueLineSegment(0, logarithmic.x, logarithmic.y, box, from, to));
    ASSERT_TRUE(ValueLineSegment(10, logarithmic.x, logarithmic.y, box, from, to));
    EXPECT_EQ(from.x, 50);
}

TEST(SurfaceColours, GreenThroughBlueToRed)
{
    // The value is scaled to c = 0..255 and cut to a whole number. In the lower half green is 255
    // - 2c and blue 2c: 25 gives c = 63, green 129, blue 126. From 128 on red is 2(c - 128) and
    // blue 255 minus red: 60 gives c = 153, red 50, blue 205.
    EXPECT_EQ(SurfaceColor(100, 0, 100), Rgb(254, 0, 1));  // at the y maximum: c = 255
    EXPECT_EQ(SurfaceColor(0, 0, 100), Rgb(0, 255, 0));
    EXPECT_EQ(SurfaceColor(25, 0, 100), Rgb(0, 129, 126));  // c = 63
    EXPECT_EQ(SurfaceColor(60, 0, 100), Rgb(50, 0, 205));   // c = 153
    // Values beyond either end take the colour of that end.
    EXPECT_EQ(SurfaceColor(101, 0, 100), Rgb(254, 0, 1));
    EXPECT_EQ(SurfaceColor(-1, 0, 100), Rgb(0, 255, 0));
    EXPECT_EQ(SurfaceColor(5, 5, 5), Rgb(0, 255, 0));  // an empty scale divides by nothing
}

TEST(SurfaceQuads, QuadrilateralsLimitedToTheScales)
{
    SPlotAxes axes;
    auto x = Numbers(1, {0, 50, 100, 150});
    auto back = Numbers(2, {10, 20, 30, 40});
    auto front = Numbers(3, {50, 60, 70, 200});
    CRSGraphSurfaceData surface;
    surface.xColumn = x.get();
    surface.columns = {back.get(), nullptr, front.get()};  // the unresolved series draws nothing
    // Quadrilaterals join neighbouring columns only. The null in the middle spoils both pairs, and
    // the two good columns are not joined across it.
    EXPECT_TRUE(SurfaceQuads(surface, axes.x, axes.y, nullptr).empty());

    surface.columns = {back.get(), front.get()};
    const std::vector<SSurfaceQuad> quads = SurfaceQuads(surface, axes.x, axes.y, nullptr);
    // Four x values make three intervals, each with one quadrilateral between the two columns.
    ASSERT_EQ(quads.size(), 3u);
    // x 0..50: back 10, 20, front 60, 50; the highest 60 gives c = 153.
    const std::array<SPixelPoint, 4> first{{{0, 90}, {50, 80}, {50, 40}, {0, 50}}};
    // The corners go round the outline: back left, back right, front right, front left. Joining
    // them in another order would cross the edges.
    EXPECT_EQ(quads[0].corners, first);
    EXPECT_EQ(quads[0].color, Rgb(50, 0, 205));
    // x 100..150 is cut at 100; 200 is clamped to 100.
    EXPECT_EQ(quads[2].corners[1], (SPixelPoint{100, 70}));
    // Cut at x = 100, only the values at that end count: 30 at the back, which is pixel 70, and 70
    // in front. The 200 at x = 150 does not reach the colour, so red is 2(178 - 128) = 100.
    EXPECT_EQ(quads[2].color, Rgb(100, 0, 155));  // the highest, 70: c = 178
}

TEST(GraphTextForms, CurveText)
{
    auto x = Numbers(1, {0.001234});
    auto y = Numbers(2, {5});
    CRSGraphCurveData curve;
    curve.SetTitle(CStr(u"C"));
    curve.SetColumn(kSlotX, x.get(), 1);
    curve.SetColumn(kSlotY, y.get(), 2);
    std::wostringstream out;
    WriteCurveText(out, curve, CStr(u"P/Po"), CStr(u"Q"));
    // The x text is filled up to 16 characters, here with eight blanks, before the tab. The y
    // value follows after one more blank.
    EXPECT_EQ(out.str(), L"C\nP/Po\tQ\n0.001234        \t 5\n");

    // A linked curve follows after an empty line; a 16-character x keeps one blank.
    auto x2 = Numbers(3, {-1.23456e-100, 2});
    // x2 has two values and y2 only one, so the second x must not produce a line.
    auto y2 = Numbers(4, {7});
    auto linked = std::make_unique<CRSGraphCurveData>();
    linked->SetTitle(CStr(u"L"));
    linked->SetColumn(kSlotX, x2.get(), 1);
    linked->SetColumn(kSlotY, y2.get(), 2);
    // The linked curve now belongs to the first one and is written through it. The local pointer
    // is empty from here on.
    curve.LinkCurve(std::move(linked));
    std::wostringstream chained;
    WriteCurveText(chained, curve, CStr(u"P/Po"), CStr(u"Q"));
    EXPECT_EQ(chained.str(), L"C\nP/Po\tQ\n0.001234        \t 5\n\nL\nP/Po\tQ\n-1.23456e-100   \t 7\n");

    // A chain without data writes nothing.
    auto none = Numbers(5, {});
    CRSGraphCurveData empty;
    empty.SetColumn(kSlotX, none.get(), 1);
    std::wostringstream nothing;
    WriteCurveText(nothing, empty, CStr(u"a"), CStr(u"b"));
    // Without data not even the title or the heading line may appear.
    EXPECT_TRUE(nothing.str().empty());
}

TEST(GraphTextForms, SurfaceText)
{
    auto x = Numbers(1, {1, 2.5});
    auto a = Numbers(2, {3});
    auto b = Numbers(3, {4, 5});
    CRSGraphSurfaceData surface;
    surface.xColumn = x.get();
    surface.columns = {a.get(), b.get(), nullptr};
    std::wostringstream out;
    WriteSurfaceText(out, surface);
    // Each value is followed by a tab, the last one too. The first column has no second value and
    // leaves an empty cell, so 5 stays under its own column, while the null column gets no cell at
    // all.
    EXPECT_EQ(out.str(), L"1\t3\t4\t\n2.5\t\t5\t\n");
}

}  // namespace VESTRA_TEST_FILE
