/*
 * Checks how a graph axis settles its range, chooses major and minor steps, labels its ticks and
 * maps values to pixels and back. AutoAxis fills the axis data and a CGraphAxisScale is built on
 * its address, so the two share state: the scale reads its bounds from the data, and SetDataRange
 * writes bounds back into it. ComputeTicks or SetScale has to run before steps and ticks are read,
 * and SetRect before pixels are mapped. CAxisRangeGather stands in front of this: it merges the
 * ranges of several contributions, and the result goes to SetDataRange.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "reports/model/graph/GraphAxisData.h"
#include "reports/output/graph/AxisRangeGather.h"
#include "reports/output/graph/GraphAxisScale.h"
#include "reports/output/graph/TickLabel.h"

namespace VESTRA_TEST_FILE {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// An axis scale whose label metrics a test sets, as measuring would.
class CMeasuredScale : public CGraphAxisScale {
public:
    using CGraphAxisScale::CGraphAxisScale;
    // One overhang serves both ends of the label. Call this before SetRect, which works out its
    // tick limit from these metrics.
    void SetMetrics(std::int32_t thickness, std::int32_t overhang)
    {
        m_labelThickness = thickness;
        m_overhangBefore = overhang;
        m_overhangAfter = overhang;
    }
};

// Only the data bounds are filled in. The automatic flags stay as the constructor leaves them, so
// GetRange follows dataMinimum and dataMaximum until a test clears autoMinimum or autoMaximum.
CRSGraphAxisData AutoAxis(std::uint8_t kind, double from, double to, bool linear = true)
{
    CRSGraphAxisData axis(kind, 1);
    axis.linear = linear ? 1 : 0;
    axis.dataMinimum = from;
    axis.dataMaximum = to;
    return axis;
}

// Reads the first tick, the maximum and the step from the scale's current state, so ComputeTicks
// or SetScale must have run before.
std::vector<double> MajorTicks(const CGraphAxisScale& scale)
{
    std::vector<double> ticks;
    scale.ForEachTick(scale.FirstMajorTick(), scale.Maximum(), scale.MajorStep(), [&](double v) { ticks.push_back(v); });
    return ticks;
}

TEST(GraphAxisScale, AutomaticZeroToHundredChoosesTenAndTwo)
{
    CRSGraphAxisData axis = AutoAxis(kAxisBottomX, 0, 100);
    CGraphAxisScale scale(&axis);
    // The steps 100, 50, 20, 10 give 2, 3, 6 and 11 ticks; 5 would give 21.
    const double steps[][2] = {{100, 20}, {50, 10}, {20, 5}, {10, 2}, {5, 1}};
    const int counts[] = {2, 3, 6, 11, 21};
    // Both ends carry a tick, so the count is 100 / step + 1: step 20 gives 5 + 1 = 6.
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(scale.SetScale(steps[i][0], steps[i][1], 0, 100), counts[i]) << steps[i][0];

    // The finest step whose count stays within the limit wins: 11 ticks fit into 15, the 21 of
    // step 5 do not.
    EXPECT_EQ(scale.ComputeTicks(15), 11);
    EXPECT_EQ(scale.MajorStep(), 10);
    EXPECT_EQ(scale.MinorStep(), 2);
    EXPECT_EQ(scale.Minimum(), 0);
    EXPECT_EQ(scale.Maximum(), 100);
    EXPECT_FALSE(scale.IsScientific());
    // The argument is capped at 15.
    EXPECT_EQ(scale.ComputeTicks(25), 11);
    // With a limit of 10, the 11 ticks of step 10 are one too many, so the coarser step 20 with 6
    // ticks is taken.
    EXPECT_EQ(scale.ComputeTicks(10), 6);
    EXPECT_EQ(scale.MajorStep(), 20);
}

TEST(GraphAxisScale, LogarithmicOneToThousandStepsByDecadesThenFives)
{
    CRSGraphAxisData axis = AutoAxis(kAxisLeftY, 1, 1000, false);
    CGraphAxisScale scale(&axis);
    // Steps 1000, 100, 10 and 5 give 2, 2, 4 and 7 ticks; 2 would give 16.
    EXPECT_EQ(scale.SetScale(1000, 10, 1, 1000), 2);
    EXPECT_EQ(scale.SetScale(100, 5, 1, 1000), 2);
    EXPECT_EQ(scale.SetScale(10, 2, 1, 1000), 4);
    EXPECT_EQ(scale.SetScale(5, 1, 1, 1000), 7);
    // Step 2 puts ticks at 1, 2, 4, 6 and 8 times the start of a decade: 5 in each of three
    // decades, and 1000 itself, make 16. That is one above 15, so ComputeTicks below settles on
    // step 5.
    EXPECT_EQ(scale.SetScale(2, 0.5, 1, 1000), 16);

    EXPECT_EQ(scale.ComputeTicks(15), 7);
    EXPECT_EQ(scale.MajorStep(), 5);
    EXPECT_EQ(scale.MinorStep(), 1);
    const std::vector<double> expected = {1, 5, 10, 50, 100, 500, 1000};
    const std::vector<double> ticks = MajorTicks(scale);
    ASSERT_EQ(ticks.size(), expected.size());
    // The tolerance is relative, 1e-12 at tick 1 and 1e-9 at tick 1000, because the ticks span
    // three decades.
    for (std::size_t i = 0; i < ticks.size(); ++i)
        EXPECT_NEAR(ticks[i], expected[i], expected[i] * 1e-12);
}

TEST(GraphAxisScale, LogarithmicWalks)
{
    CRSGraphAxisData axis = AutoAxis(kAxisBottomX, 1, 100, false);
    CGraphAxisScale scale(&axis);
    scale.SetScale(10, 1, 1, 100);
    const auto walk = [&](double step) {
        std::vector<double> values;
        // Rounding to three decimals removes floating-point residue, so the vectors below can be
        // compared exactly.
        scale.ForEachTick(1, 100, step, [&](double v) { values.push_back(std::round(v * 1000) / 1000); });
        return values;
    };
    // The step grows with the decade: step 2 advances by 2 up to 10 and by 20 from there to 100.
    // The walk goes from 1 to 2, not to 3, so that later ticks are multiples of the step.
    EXPECT_EQ(walk(2), (std::vector<double>{1, 2, 4, 6, 8, 10, 20, 40, 60, 80, 100}));
    EXPECT_EQ(walk(5), (std::vector<double>{1, 5, 10, 50, 100}));
    EXPECT_EQ(walk(1), (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
}

TEST(GraphAxisScale, ZeroToPointThirtyFiveLabelsByFiveHundredths)
{
    CRSGraphAxisData axis = AutoAxis(kAxisBottomX, 0, 0.35);
    CGraphAxisScale scale(&axis);
    EXPECT_EQ(scale.ComputeTicks(15), 8);
    std::vector<std::string> labels;
    for (double v : MajorTicks(scale))
        labels.push_back(FormatTickLabel(v, scale.MajorStep(), true, scale.IsScientific(), scale.ShowsMantissa()).main);
    // In doubles 7 x 0.05 comes out slightly above 0.35, so the last label also shows that the
    // tick at the maximum is not lost to rounding. Two decimals are kept throughout, as in 0.10,
    // to match the step.
    EXPECT_EQ(labels, (std::vector<std::string>{"0.00", "0.05", "0.10", "0.15", "0.20", "0.25", "0.30", "0.35"}));
}

TEST(GraphAxisScale, MicroRangeIsScientific)
{
    CRSGraphAxisData axis = AutoAxis(kAxisBottomX, 0, 5e-6);
    CGraphAxisScale scale(&axis);
    // Steps of 1e-6 give exactly 6 ticks on 0 to 5e-6, which just meets the limit.
    scale.ComputeTicks(6);
    EXPECT_DOUBLE_EQ(scale.MajorStep(), 1e-6);
    EXPECT_TRUE(scale.IsScientific());
    EXPECT_EQ(FormatTickLabel(3e-6, scale.MajorStep(), true, true, scale.ShowsMantissa()), (STickLabel{"3 x 10", "-6"}));
}

TEST(GraphAxisScale, RangeFromDataOrUserBounds)
{
    CRSGraphAxisData axis = AutoAxis(kAxisBottomX, 2, 8);
    axis.autoMaximum = 0;
    axis.maximum = 20;
    // The scale keeps the address of axis, so the assignments to axis further down change what
    // GetRange returns without building another scale.
    CGraphAxisScale scale(&axis);
    SAxisRange range = scale.GetRange();
    EXPECT_EQ(range.from, 2);
    EXPECT_EQ(range.to, 20);
    // A single value is widened by eps = (5 + 5) x 1e-6 x 0.5 = 5e-6.
    axis = AutoAxis(kAxisBottomX, 5, 5);
    range = scale.GetRange();
    // Half of eps goes to each side, so the value stays in the middle.
    EXPECT_DOUBLE_EQ(range.from, 5 - 2.5e-6);
    EXPECT_DOUBLE_EQ(range.to, 5 + 2.5e-6);
    // 0 to 0 becomes 0 to 1; a logarithmic axis raises both ends to 1e-30.
    axis = AutoAxis(kAxisBottomX, 0, 0);
    range = scale.GetRange();
    EXPECT_EQ(range.from, 0);
    EXPECT_EQ(range.to, 1);
    axis = AutoAxis(kAxisBottomX, -5, 100, false);
    EXPECT_EQ(scale.GetRange().from, 1e-30);
    // A single value on a logarithmic axis shows in its decade, a power of ten between the
    // decades beside it.
    const double single[][3] = {{1, 0.1, 10}, {3, 1, 10}, {0.05, 0.01, 0.1}, {100, 10, 1000}};
    for (const auto& [value, from, to] : single) {
        axis = AutoAxis(kAxisBottomX, value, value, false);
        range = scale.GetRange();
        EXPECT_DOUBLE_EQ(range.from, from) << value;
        EXPECT_DOUBLE_EQ(range.to, to) << value;
        EXPECT_GE(scale.ComputeTicks(15), 2) << value;
    }
}

TEST(GraphAxisScale, NonFiniteRangesComputeTicksOnZeroToOne)
{
    // The ends -1e308 and 1e308 are finite, but their difference of 2e308 overflows a double to
    // infinity, so this pair falls back to 0 to 1 like the others.
    const double bad[][2] = {{std::nan(""), 1}, {0, kInf}, {-kInf, kInf}, {-1e308, 1e308}, {std::nan(""), std::nan("")}};
    for (const auto& ends : bad) {
        SCOPED_TRACE(ends[0]);
        CRSGraphAxisData axis = AutoAxis(kAxisBottomX, ends[0], ends[1]);
        CGraphAxisScale scale(&axis);
        const SAxisRange range = scale.GetRange();
        EXPECT_EQ(range.from, 0);
        EXPECT_EQ(range.to, 1);
        EXPECT_EQ(scale.ComputeTicks(15), 11);
        EXPECT_DOUBLE_EQ(scale.MajorStep(), 0.1);
    }
    CRSGraphAxisData axis = AutoAxis(kAxisLeftY, std::nan(""), kInf, false);
    CGraphAxisScale scale(&axis);
    // The fallback is 0 to 1 here too, but zero has no logarithm, so the lower end is raised to
    // 1e-30.
    EXPECT_EQ(scale.GetRange().from, 1e-30);
    EXPECT_EQ(scale.GetRange().to, 1);
    EXPECT_GE(scale.ComputeTicks(15), 2);
    EXPECT_TRUE(std::isfinite(scale.Minimum()) && std::isfinite(scale.Maximum()));
}

TEST(GraphAxisScale, DataRangeKeepsTheMinimumSpan)
{
    // In the first case the top becomes 10.1, which is again 10 away from the user minimum of 0.1,
    // while the bottom stays at 4.
    struct {
        double userMinimum;
        double from;
        double to;
        double dataMinimum;
        double dataMaximum;
    } const cases[] = {
        // span 10 round 4..6: m 5, e 0; e is below the user minimum 0.1, so the top grows
        // by 0.1 - 0.
        {0.1, 4, 6, 4, 10.1},
        // e = 0 at or above the user minimum: the bottom moves down to it.
        {-100, 4, 6, 0, 10},
        // Wider than the span: unchanged.
        {0.1, 0, 50, 0, 50},
    };
    for (const auto& c : cases) {
        CRSGraphAxisData axis(kAxisBottomX, 1);
        axis.minimumSpan = 10;
        axis.minimum = c.userMinimum;
        CGraphAxisScale scale(&axis);
        // The adjusted bounds are stored in the axis data, which is why the checks read axis and
        // not the scale.
        scale.SetDataRange(c.from, c.to);
        EXPECT_DOUBLE_EQ(axis.dataMinimum, c.dataMinimum) << c.from;
        EXPECT_DOUBLE_EQ(axis.dataMaximum, c.dataMaximum) << c.from;
    }
}

TEST(GraphAxisScale, MappingAddsTheRoundingConstant)
{
    CRSGraphAxisData axis = AutoAxis(kAxisBottomX, 0, 1000);
    axis.autoMinimum = 0;
    axis.autoMaximum = 0;
    axis.minimum = 0;
    axis.maximum = 1000;
    CGraphAxisScale scale(&axis);
    // The first corner is the origin at the lower left, the second the upper right. A bottom axis
    // uses x 0 to 100, so one pixel covers 10 units.
    scale.SetRect(0, 200, 100, 0, false);
    // 104.99 lies at 10.499 pixels: + 0.50112341232 rounds up (+ 0.5 would not).
    EXPECT_EQ(scale.ValueToPixel(104.99), 11);
    // 10.4988 + 0.50112341232 is 10.9999, still short of 11, so the result is 10.
    EXPECT_EQ(scale.ValueToPixel(104.988), 10);
    EXPECT_EQ(scale.ValueToPixel(0), 0);
    EXPECT_EQ(scale.ValueToPixel(1000), 100);
    EXPECT_DOUBLE_EQ(scale.PixelToValue(25), 250);
    std::int32_t pixel = -1;
    EXPECT_TRUE(scale.ValueToPixelInRange(500, pixel));
    EXPECT_EQ(pixel, 50);
    EXPECT_FALSE(scale.ValueToPixelInRange(1001, pixel));
    // A value out of range overwrites the pixel with 0, which is also a valid position, so callers
    // must look at the returned flag.
    EXPECT_EQ(pixel, 0);
    EXPECT_FALSE(scale.ValueToPixelInRange(std::nan(""), pixel));
    // Far outside the scale the pixel stays in the int range.
    EXPECT_EQ(scale.ValueToPixel(1e300), 1 << 30);
    // The bound of 2 to the power 30 fits a 32-bit integer; converting an infinite double to an
    // integer is undefined in C++, so the limit has to apply before the conversion.
    EXPECT_EQ(scale.ValueToPixel(-kInf), -(1 << 30));
}

TEST(GraphAxisScale, ReversedAxisMapsItsMaximumToTheOrigin)
{
    CRSGraphAxisData axis = AutoAxis(kAxisLeftY, 0, 100);
    axis.reversed = 1;
    CGraphAxisScale scale(&axis);
    scale.SetRect(40, 300, 400, 100, false);
    EXPECT_EQ(scale.ValueToPixel(100), 300);  // y0, the origin corner
    EXPECT_EQ(scale.ValueToPixel(0), 100);
    EXPECT_DOUBLE_EQ(scale.PixelToValue(300), 100);
}

TEST(GraphAxisScale, LogarithmicMapping)
{
    CRSGraphAxisData axis = AutoAxis(kAxisBottomX, 1, 1000, false);
    CGraphAxisScale scale(&axis);
    scale.SetRect(0, 100, 300, 0, false);
    std::int32_t pixel = -1;
    // ValueToPixelInRange takes the plain value and forms the logarithm itself: 10 is one of three
    // decades over 300 pixels, hence 100. ValueToPixel below expects the logarithm, so the two are
    // not interchangeable on a logarithmic axis.
    EXPECT_TRUE(scale.ValueToPixelInRange(10, pixel));
    EXPECT_EQ(pixel, 100);
    EXPECT_EQ(scale.ValueToPixel(2), 200);  // already a logarithm
    EXPECT_FALSE(scale.ValueToPixelInRange(0, pixel));
    EXPECT_FALSE(scale.ValueToPixelInRange(-1, pixel));
    // The way back yields the plain value, 100, and not its logarithm 2.
    EXPECT_NEAR(scale.PixelToValue(200), 100, 1e-9);
}

TEST(GraphAxisScale, DepthOffsets)
{
    CRSGraphAxisData axis = AutoAxis(kAxisDepth1, 0, 10);
    class CDepthScale : public CGraphAxisScale {
    public:
        using CGraphAxisScale::CGraphAxisScale;
        void SetDepth(std::int32_t dx, std::int32_t dy) { m_dx = dx, m_dy = dy; }
    } scale(&axis);
    scale.ComputeTicks(15);
    scale.SetDepth(100, 40);
    // 5 is halfway along 0 to 10, so it gets half of each depth extent. The y offset is negative
    // because pixel rows count downwards.
    EXPECT_EQ(scale.DepthX(5), 50);
    EXPECT_EQ(scale.DepthY(5), -20);
    EXPECT_EQ(scale.ValueToPixel(5), 0);  // depth axes map along neither side
}

TEST(GraphAxisScale, RectangleGivesTheMostTicks)
{
    struct {
        std::uint8_t kind;
        bool linear;
        std::int32_t rect[4];
        int most;
    } const cases[] = {
        {kAxisBottomX, true, {0, 300, 400, 0}, 10},  // 400 / (4 x 10)
        {kAxisBottomX, false, {0, 300, 400, 0}, 5},  // halved
        {kAxisLeftY, true, {0, 300, 400, 0}, 5},     // 300 / (10 + 10) / 3
        {kAxisLeftY, false, {0, 300, 400, 0}, 5},
    };
    for (const auto& c : cases) {
        CRSGraphAxisData axis = AutoAxis(c.kind, 1, 100, c.linear);
        CMeasuredScale scale(&axis);
        scale.SetMetrics(12, 10);
        EXPECT_EQ(scale.SetRect(c.rect[0], c.rect[1], c.rect[2], c.rect[3], true), c.most) << int(c.kind);
        EXPECT_TRUE(scale.TicksComputed());
    }
    CRSGraphAxisData axis = AutoAxis(kAxisBottomX, 0, 100);
    CMeasuredScale scale(&axis);
    scale.SetMetrics(12, 10);
    EXPECT_EQ(scale.SetRect(0, 300, 400, 0, false), 6);  // at most 10 ticks: step 20
}

TEST(GraphAxisScale, LargestLabelThickness)
{
    CRSGraphAxisData a = AutoAxis(kAxisLeftY, 0, 1);
    CRSGraphAxisData b = AutoAxis(kAxisLeftY, 0, 1);
    auto first = std::make_shared<CMeasuredScale>(&a);
    auto second = std::make_shared<CMeasuredScale>(&b);
    first->SetMetrics(30, 1);
    second->SetMetrics(42, 1);
    EXPECT_EQ(CGraphAxisScale::MaxLabelThickness(std::vector{first, second}), 42);
    // No scales at all give -1, not 0. The element type is spelled out because it cannot be
    // deduced from empty braces.
    EXPECT_EQ(CGraphAxisScale::MaxLabelThickness(std::vector<std::shared_ptr<CMeasuredScale>>{}), -1);
}

TEST(AxisRangeGather, EmptyGraphAndBadContributions)
{
    CAxisRangeGather linear(true);
    CAxisRangeGather logarithmic(false);
    EXPECT_EQ(linear.From(), 0);
    EXPECT_EQ(linear.To(), 1);
    EXPECT_EQ(logarithmic.From(), 1);
    EXPECT_EQ(logarithmic.To(), 1);

    // A column without numbers contributes from = the largest double, to = its negative.
    EXPECT_FALSE(linear.Add(std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()));
    EXPECT_FALSE(linear.Add(std::nan(""), 3));
    EXPECT_FALSE(linear.Add(0, kInf));
    // Rejected ranges leave no trace, so the next accepted one still replaces the starting range
    // instead of being merged with it.
    EXPECT_FALSE(linear.HasContribution());
    EXPECT_TRUE(linear.Add(5, 7));  // the first replaces the start
    EXPECT_EQ(linear.From(), 5);
    EXPECT_TRUE(linear.Add(-2, 6));
    EXPECT_TRUE(linear.Add(4, 9));
    // Later ranges only widen the result: the lowest start of 5, -2 and 4, and the highest end of
    // 7, 6 and 9.
    EXPECT_EQ(linear.From(), -2);
    EXPECT_EQ(linear.To(), 9);

    // An empty graph's axes: linear 0 to 1, logarithmic 1 to 1.
    CRSGraphAxisData x(kAxisBottomX, 1);
    CRSGraphAxisData y(kAxisLeftY, 2);
    y.linear = 0;
    CGraphAxisScale xs(&x);
    CGraphAxisScale ys(&y);
    CAxisRangeGather xGather(true);
    CAxisRangeGather yGather(false);
    xs.SetDataRange(xGather.From(), xGather.To());
    ys.SetDataRange(yGather.From(), yGather.To());
    EXPECT_EQ(x.dataMinimum, 0);
    EXPECT_EQ(x.dataMaximum, 1);
    EXPECT_EQ(y.dataMinimum, 1);
    EXPECT_EQ(y.dataMaximum, 1);
    // The stored range is the single value 1, which GetRange widens to its neighbouring decades,
    // 0.1 to 10, so ticks can still be found.
    EXPECT_GE(ys.ComputeTicks(15), 1);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
