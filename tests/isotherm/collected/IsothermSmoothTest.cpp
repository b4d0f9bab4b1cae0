// Smoothing of the low-pressure end of an isotherm: when it smooths at all, which
// points it may move, the resampling, the low-pressure power-law fit and the kernel.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "isotherm/collected/IsothermSmooth.h"

namespace VESTRA_TEST_FILE {

namespace {

using CPointTable = TDynamicTableBase<CVXPoint, 0>;

// Reads how many points the last curve was built over: the resampled count.
class CProbedSmooth : public CIsothermSmooth {
public:
    std::uint16_t LastBuildCount() const { return m_inputCount; }
};

CPointTable Table(const std::vector<std::pair<double, double>>& points)
{
    CPointTable table;
    for (const auto& [p, v] : points)
        table.Append(CVXPoint(p, v));
    return table;
}

// A Langmuir-like adsorption branch: count points spread evenly up to the
// pressure top, then three points high above P / Po = 0.1.
CPointTable Isotherm(unsigned count, double top)
{
    CPointTable table;
    for (unsigned k = 1; k <= count; ++k) {
        const double p = top * k / count;
        table.Append(CVXPoint(p, 100 * p / (5 + p)));
    }
    for (double p : {300.0, 500.0, 700.0})
        table.Append(CVXPoint(p, 100 * p / (5 + p)));
    return table;
}

void ExpectSame(const CPointTable& actual, const CPointTable& expected)
{
    ASSERT_EQ(actual.GetCount(), expected.GetCount());
    for (std::uint16_t k = 0; k < actual.GetCount(); ++k) {
        EXPECT_DOUBLE_EQ(actual[k].X(), expected[k].X()) << "point " << k;
        EXPECT_DOUBLE_EQ(actual[k].Y(), expected[k].Y()) << "point " << k;
    }
}

struct SNotSmoothedCase {
    const char* name;
    std::vector<std::pair<double, double>> points;
    double shift;  // what every pressure moves by
};

class NotSmoothed : public testing::TestWithParam<SNotSmoothedCase> {};

TEST_P(NotSmoothed, ReturnsZeroAndMovesPressuresOnlyByTheShift)
{
    const SNotSmoothedCase& c = GetParam();
    CPointTable points = Table(c.points);
    CIsothermSmooth smoother;
    EXPECT_EQ(smoother.Smooth(760, points), 0);
    CPointTable expected = Table(c.points);
    for (CVXPoint& point : expected)
        *point.At(0) += c.shift;
    ExpectSame(points, expected);
}

INSTANTIATE_TEST_SUITE_P(
    IsothermSmooth, NotSmoothed,
    testing::Values(
        SNotSmoothedCase{"FourPoints", {{0, 1}, {1, 2}, {2, 3}, {3, 4}}, 0},
        // Five region points resample to 10 < 11.
        SNotSmoothedCase{"FivePointRegion", {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 80}, {200, 90}, {300, 95}}, 0},
        SNotSmoothedCase{"FivePointRegionFromZero",
                         {{0, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 80}, {200, 90}, {300, 95}},
                         5e-5},
        SNotSmoothedCase{"NegativeFirstPressureShiftsAll",
                         {{-0.01, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 80}, {200, 90}, {300, 95}},
                         5e-5 + 0.01},
        // Only the first point lies below P / Po = 0.1, and above 0.9 of itself.
        SNotSmoothedCase{"AllButAZeroFirstAboveTenth", {{0, 5}, {100, 10}, {200, 20}, {300, 30}, {400, 40}}, 5e-5},
        SNotSmoothedCase{"AllAboveTenth", {{100, 5}, {200, 10}, {300, 20}, {400, 30}, {500, 40}}, 0},
        // A quantity of 0 in the region stops before the shift.
        SNotSmoothedCase{"ZeroQuantityInRegion",
                         {{0, 1}, {1, 0}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {300, 95}},
                         0}),
    [](const testing::TestParamInfo<SNotSmoothedCase>& info) { return info.param.name; });

TEST(IsothermSmooth, SmoothsTheRegionOnlyAndKeepsEveryQuantity)
{
    const CPointTable original = Isotherm(40, 70);
    CPointTable points = original;
    CIsothermSmooth smoother;
    ASSERT_EQ(smoother.Smooth(760, points), 1);
    // The region ends where the quantity passes 0.9 of the last point below
    // P / Po = 0.1 (100 x 70 / 75 = 93.3, so 84 cm3/g, reached at 26.25 mmHg).
    unsigned moved = 0;
    for (std::uint16_t k = 0; k < points.GetCount(); ++k) {
        EXPECT_EQ(points[k].Y(), original[k].Y());
        if (original[k].Y() > 0.9 * original[39].Y())
            EXPECT_EQ(points[k].X(), original[k].X()) << "point " << k;
        else {
            moved += points[k].X() != original[k].X();
            // A smooth curve through smooth data stays close to it.
            EXPECT_NEAR(points[k].X(), original[k].X(), 0.05 * original[k].X() + 0.05) << "point " << k;
        }
    }
    EXPECT_GT(moved, 0u);
}

TEST(IsothermSmooth, ResamplesTwicePerRegionPointUpToAThousand)
{
    for (const auto& [region, expected] : {std::pair{300, 600}, std::pair{600, 1000}}) {
        // region points of quantity 1 .. region, then a point still below
        // P / Po = 0.1 whose quantity is ten times the top: 0.9 of it ends the region.
        CPointTable points;
        for (int k = 1; k <= region; ++k)
            points.Append(CVXPoint(0.01 * k, k));
        points.Append(CVXPoint(70, 10.0 * region));
        points.Append(CVXPoint(300, 11.0 * region));
        CProbedSmooth smoother;
        ASSERT_EQ(smoother.Smooth(760, points), 1);
        EXPECT_EQ(smoother.LastBuildCount(), expected) << region;
        EXPECT_EQ(points[static_cast<std::uint16_t>(region)].X(), 70);
    }
}

TEST(IsothermSmooth, QuantityFallingBackFollowsTheIncreasingEnvelope)
{
    CPointTable points = Isotherm(40, 70);
    *points[10].At(1) = points[8].Y();  // a turn back inside the region
    CIsothermSmooth smoother;
    ASSERT_EQ(smoother.Smooth(760, points), 1);
    for (std::uint16_t k = 0; k < 20; ++k)
        EXPECT_TRUE(std::isfinite(points[k].X()) && points[k].X() > 0) << k;
}

// Pressures V^2 + offset for the quantities 1 .. 30 (six of them up to 0.2 of
// the top): the power law in V is exact once the fit's offset equals the data's.
CPointTable PowerLaw(double offset)
{
    CPointTable work;
    for (int k = 1; k <= 30; ++k)
        work.Append(CVXPoint(double(k) * k + offset, k));
    return work;
}

TEST(IsothermSmoothFit, FirstOffsetIsAlwaysTriedAndTheLimitEndsTheSearch)
{
    CIsothermSmooth smoother;
    // Only -0.0999 is tried with a limit below it: it fits exactly.
    CPointTable exact = PowerLaw(-0.0999);
    EXPECT_TRUE(smoother.FitLowPressure(exact, -1));
    for (int k = 1; k <= 30; ++k)
        EXPECT_NEAR(exact[static_cast<std::uint16_t>(k - 1)].X(), k * k - 0.0999, 1e-9 * k * k);

    // Data of offset 0.05: found when the limit lets the search reach it ...
    CPointTable reached = PowerLaw(0.05);
    EXPECT_TRUE(smoother.FitLowPressure(reached, 1));
    for (int k = 1; k <= 6; ++k)
        EXPECT_NEAR(reached[static_cast<std::uint16_t>(k - 1)].X(), k * k + 0.05, 1e-9);
    // ... not when the limit stops it first: the best fit then bends the data.
    CPointTable stopped = PowerLaw(0.05);
    EXPECT_TRUE(smoother.FitLowPressure(stopped, 0.01));
    EXPECT_GT(std::fabs(stopped[0].X() - 1.05), 1e-4);
    // Only the points up to 0.2 of the top quantity are fitted.
    for (std::uint16_t k = 6; k < 30; ++k)
        EXPECT_EQ(stopped[k].X(), (k + 1.0) * (k + 1) + 0.05);
}

TEST(IsothermSmoothFit, TooFewLowPointsOrNoRisingFitChangeNothing)
{
    CIsothermSmooth smoother;
    CPointTable few = PowerLaw(0);
    few.SetSize(24);  // top 24: four points up to 4.8
    const CPointTable fewBefore = few;
    EXPECT_FALSE(smoother.FitLowPressure(few, 1));
    ExpectSame(few, fewBefore);

    CPointTable falling;
    for (int k = 1; k <= 30; ++k)
        falling.Append(CVXPoint(100.0 / k, k));
    const CPointTable fallingBefore = falling;
    EXPECT_FALSE(smoother.FitLowPressure(falling, 1));
    ExpectSame(falling, fallingBefore);
}

// The kernel's weights sum to 0.9999996, are symmetric, and their second
// moment about the centre, 2 x (0.18509 + 4 x 0.12503 + 9 x 0.061858 +
// 16 x 0.020005 + 25 x 0.0029918), is 3.273614.
TEST(IsothermSmoothFilter, KernelWithReflectionsAboutBothEnds)
{
    struct SCase {
        bool squares;  // pressures k^2, else k
        bool keepStart;
        std::vector<std::pair<std::uint16_t, double>> expected;
    };
    const std::vector<SCase> cases = {
        // A straight line reflects into itself: every point is scaled by the sum.
        {false, false, {{0, 0}, {1, 0.9999996}, {5, 4.999998}, {10, 9.999996}}},
        {false, true, {{0, 0}, {4, 4}, {5, 4.999998}, {10, 9.999996}}},
        // Squares: the reflection about 0 makes the first point's sum cancel; the
        // last point's reflection pairs to 2 x 100; the middle picks up the moment.
        {true, false, {{0, 0}, {5, 25 * 0.9999996 + 3.273614}, {10, 99.99996}}},
        {true, true, {{0, 0}, {3, 9}, {5, 25 * 0.9999996 + 3.273614}, {10, 99.99996}}},
    };
    CIsothermSmooth smoother;
    for (const SCase& c : cases) {
        CPointTable work;
        for (int k = 0; k <= 10; ++k)
            work.Append(CVXPoint(c.squares ? double(k) * k : k, 7.0 + k));
        smoother.Filter(work, c.keepStart);
        for (const auto& [index, pressure] : c.expected)
            EXPECT_NEAR(work[index].X(), pressure, 1e-12 * (1 + pressure)) << c.squares << c.keepStart << index;
        EXPECT_EQ(work[3].Y(), 10.0);
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
