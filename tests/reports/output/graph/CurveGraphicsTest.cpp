// The arithmetic of curve drawing against values worked out by hand on the 100-by-100 plot of
// SPlotAxes (x pixel v, y pixel 100 - v).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "reports/model/graph/GraphCurveData.h"
#include "reports/output/graph/CurvePath.h"
#include "reports/output/graph/CurveShapes.h"
#include "reports/output/graph/CurveStyle.h"
#include "reports/output/styles/DefaultCurveStyle.h"
#include "tests/reports/output/graph/CurveGraphicsTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

SPixelRect Plot() { return {0, 0, 100, 100}; }

}  // namespace

TEST(CurveSymbols, ShapesOfEverySymbol)
{
    struct SCase {
        std::uint8_t symbol;
        ESymbolDrawing drawing;
        std::vector<SPixelPoint> points;
    };
    const SCase cases[] = {
        {0, kSymbolPolyline, {{-1, 0}, {1, 0}, {0, 0}, {0, -1}, {0, 1}, {0, 0}}},
        {1, kSymbolEllipse, {{-1, -1}, {1, 1}}},
        {2, kSymbolPolyline, {{-1, -1}, {1, 1}, {0, 0}, {1, -1}, {-1, 1}, {0, 0}}},
        {3, kSymbolPolygon, {{-1, 1}, {0, -1}, {1, 1}}},
        {4, kSymbolPolygon, {{-1, -1}, {0, 1}, {1, -1}}},
        {5, kSymbolPolygon, {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}},
        {6, kSymbolPolygon, {{0, 1}, {1, 0}, {0, -1}, {-1, 0}}},
        {7, kSymbolPolygon, {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}},
        {8, kSymbolPolygon, {{-1, 1}, {-1, -1}, {1, 1}, {1, -1}}},
        {9, kSymbolNothing, {}},
        {10, kSymbolPolyline, {{-1, 0}, {1, 0}, {0, 0}, {0, -1}, {0, 1}, {0, 0}}},  // out of range: plus
        {255, kSymbolPolyline, {{-1, 0}, {1, 0}, {0, 0}, {0, -1}, {0, 1}, {0, 0}}},
    };
    for (const SCase& c : cases) {
        const SSymbolShape shape = SymbolShape(c.symbol);
        EXPECT_EQ(shape.drawing, c.drawing) << int(c.symbol);
        EXPECT_EQ(shape.points, c.points) << int(c.symbol);
    }
    const std::vector<SPixelPoint> triangle{{7, 23}, {10, 17}, {13, 23}};
    EXPECT_EQ(PlaceSymbol(SymbolShape(3), 3, 10, 20), triangle);
}

TEST(CurveLabels, OffsetsOfEveryPosition)
{
    // A label of 20 by 10 with g = 3.
    const SPixelPoint expected[] = {{-23, -13}, {-10, -13}, {3, -13}, {-23, -5}, {-10, -5},
                                    {3, -5},    {-23, 3},   {-10, 3}, {3, 3}};
    for (std::uint8_t p = 0; p < 9; ++p)
        EXPECT_EQ(LabelOffset(p, 20, 10, 3), expected[p]) << int(p);
    EXPECT_EQ(LabelOffset(9, 20, 10, 3), expected[4]);  // out of range: centred
    EXPECT_EQ(LabelOffset(200, 20, 10, 3), expected[4]);
}

TEST(CurveBars, EdgesFromNeighbourMidpoints)
{
    // A single bar spans the x axis from its minimum to its maximum.
    EXPECT_EQ(BarEdges({37}, 0, 100, 0, 100), (std::vector<SBarEdges>{{0, 100}}));
    // 20, 40, 80: first from (60 - 40) / 2 = 10, last to (240 - 40) / 2 = 100.
    EXPECT_EQ(BarEdges({20, 40, 80}, 0, 100, 0, 100), (std::vector<SBarEdges>{{10, 30}, {30, 60}, {60, 100}}));
    // Limited to the clip rectangle.
    EXPECT_EQ(BarEdges({20, 40, 80}, 15, 90, 0, 100), (std::vector<SBarEdges>{{15, 30}, {30, 60}, {60, 90}}));
    // Edges that meet give one pixel.
    EXPECT_EQ(BarEdges({50, 50}, 0, 100, 0, 100), (std::vector<SBarEdges>{{50, 51}, {50, 51}}));
    EXPECT_TRUE(BarEdges({}, 0, 100, 0, 100).empty());
    EXPECT_EQ(MarkerPoints(10), (std::vector<std::size_t>{2, 5, 7}));
    EXPECT_TRUE(MarkerPoints(0).empty());
}

TEST(CurveStyleOf, WidthFillAndDefaults)
{
    CRSGraphCurveData curve;
    SDefaultCurveStyle defaults;
    defaults.lineWidth = 3;
    defaults.fillPattern = 4;
    curve.SetFlagA(0);  // own fill
    curve.SetFlagB(0);  // own width
    curve.SetOptionWord(2);
    curve.SetThirdColor(-1);
    EXPECT_EQ(CurveStyleOf(curve, defaults, false).width, 2);
    EXPECT_EQ(CurveStyleOf(curve, defaults, true).width, 10);  // a 10-pixel pen on a printer
    EXPECT_EQ(CurveStyleOf(curve, defaults, false).fillPattern, -1);
    curve.SetFlagA(1);
    curve.SetFlagB(1);
    EXPECT_EQ(CurveStyleOf(curve, defaults, false).width, 3);
    EXPECT_EQ(CurveStyleOf(curve, defaults, true).width, 15);
    EXPECT_EQ(CurveStyleOf(curve, defaults, false).fillPattern, 4);
    EXPECT_EQ(EffectiveScreenWidth(curve, defaults), 3);
}

TEST(CurvePoints, LogarithmicAxesDropPointsWithoutLogarithm)
{
    const std::vector<CStr> labels{CStr(u"a"), CStr(u"b"), CStr(u"c"), CStr(u"d")};
    const SCurvePoints points = PrepareCurvePoints({1, 2, 3, 4}, {0, -1, 10, 100}, true, false, &labels);
    EXPECT_EQ(points.x, (std::vector<double>{3, 4}));
    EXPECT_EQ(points.y, (std::vector<double>{1, 2}));
    EXPECT_EQ(points.labels, (std::vector<CStr>{CStr(u"c"), CStr(u"d")}));
    // Labels of another length are not taken; the points stop at the shorter column.
    const SCurvePoints cut = PrepareCurvePoints({1, 2, 3}, {5, 6}, true, true, &labels);
    EXPECT_EQ(cut.Count(), 2u);
    EXPECT_TRUE(cut.labels.empty());
}

TEST(CurvePoints, NonFiniteValuesBecomeGaps)
{
    const SCurvePoints points = PrepareCurvePoints({0, 1, 2}, {kNaN, 2, kInf}, true, true, nullptr);
    ASSERT_EQ(points.Count(), 3u);
    EXPECT_TRUE(points.IsGap(0));
    EXPECT_FALSE(points.IsGap(1));
    EXPECT_TRUE(points.IsGap(2));
    SPlotAxes axes;
    EXPECT_TRUE(StraightPolylines(points, axes.x, axes.y, ShrinkClip(Plot(), 1)).empty());
    EXPECT_TRUE(SmoothPolylines(SplinePieces(points), axes.x, axes.y, ShrinkClip(Plot(), 1)).empty());
}

TEST(CurvePoints, MonotonicRuns)
{
    struct SCase {
        std::vector<double> x;
        std::vector<SPointRun> runs;
    };
    const SCase cases[] = {
        {{0, 1, 2, 1, 0}, {{0, 3}, {2, 3}}},  // rise then fall share the turning point
        {{0, 1, 2, 3}, {{0, 4}}},
        {{3, 2, 1}, {{0, 3}}},
        {{1, 1, 2}, {{0, 1}, {1, 2}}},        // equal first x values: a run of one
        {{0, 1, kNaN, 3, 4}, {{0, 2}, {3, 2}}},  // a gap ends a run
        {{5}, {{0, 1}}},
        {{}, {}},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(MonotonicRuns(c.x), c.runs) << c.x.size();

    SCurvePoints points;
    points.x = {0, 1, 2, 1, 0};
    points.y = {0, 1, 4, 9, 16};
    const std::vector<CInterpolationTable> pieces = SplinePieces(points);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].GetCount(), 3);
    EXPECT_EQ(pieces[1].GetCount(), 3);
    EXPECT_EQ(pieces[0].Evaluate(2), 4);  // the turning point in both
    EXPECT_EQ(pieces[1].Evaluate(2), 4);
}

TEST(CurveLines, StraightSegmentsClippedToTheShrunkPlot)
{
    SPlotAxes axes;
    // (-50, 50) to (50, 50): pixels (-50, 50) to (50, 50), entering at t = 0.5.
    SCurvePoints points;
    points.x = {-50, 50, 60};
    points.y = {50, 50, 70};
    std::vector<SPolyline> lines = StraightPolylines(points, axes.x, axes.y, ShrinkClip(Plot(), 1));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], (SPolyline{{0, 50}, {50, 50}, {60, 30}}));
    // Width 4 shrinks by 2: t = 0.52, the start 2 pixels in.
    lines = StraightPolylines(points, axes.x, axes.y, ShrinkClip(Plot(), 4));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].front(), (SPixelPoint{2, 50}));

    // A horizontal segment below the plot is skipped; the line goes on from its end.
    points.x = {10, 20, 30, 40};
    points.y = {-50, -50, 50, 60};
    lines = StraightPolylines(points, axes.x, axes.y, ShrinkClip(Plot(), 1));
    ASSERT_EQ(lines.size(), 1u);
    // (20, 150) to (30, 50) enters at y = 100: t = 0.5, x = 25.
    EXPECT_EQ(lines[0], (SPolyline{{25, 100}, {30, 50}, {40, 40}}));

    // A gap breaks the line into two.
    points.x = {10, 20, kNaN, 30, 40};
    points.y = {10, 20, kNaN, 30, 40};
    lines = StraightPolylines(points, axes.x, axes.y, ShrinkClip(Plot(), 1));
    EXPECT_EQ(lines, (std::vector<SPolyline>{{{10, 90}, {20, 80}}, {{30, 70}, {40, 60}}}));
}

TEST(CurveLines, SmoothPiecesWalkPixelColumns)
{
    SPlotAxes axes;
    SCurvePoints points;
    points.x = {0, 50, 100};
    points.y = {0, 50, 100};
    const std::vector<SPolyline> lines = SmoothPolylines(SplinePieces(points), axes.x, axes.y, ShrinkClip(Plot(), 1));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].front(), (SPixelPoint{0, 100}));
    EXPECT_EQ(lines[0].back(), (SPixelPoint{100, 0}));
    for (const SPixelPoint& p : lines[0]) {
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.y, 100);
    }
    // Values beyond the plot are not collected: only the columns 0..25 stay below y = 50.
    points.y = {0, 100, 200};
    const std::vector<SPolyline> steep =
        SmoothPolylines(SplinePieces(points), axes.x, axes.y, ShrinkClip(Plot(), 1));
    ASSERT_EQ(steep.size(), 1u);
    EXPECT_LE(steep[0].back().x, 51);
}

TEST(CurveLines, ExtremeValuesStayBounded)
{
    SPlotAxes axes;
    SCurvePoints points;
    points.x = {-1e308, 1e308, 5e-324, 50};
    points.y = {1e308, -1e308, 50, 5e-324};
    const SClipBox box = ShrinkClip(Plot(), 1);
    for (const SPolyline& line : StraightPolylines(points, axes.x, axes.y, box)) {
        for (const SPixelPoint& p : line) {
            EXPECT_TRUE(box.Contains(p.x, p.y)) << p.x << " " << p.y;
        }
    }
    for (const SPolyline& line : SmoothPolylines(SplinePieces(points), axes.x, axes.y, box))
        EXPECT_LE(line.size(), 2 * 101u);
}

}  // namespace VESTRA_TEST_FILE
