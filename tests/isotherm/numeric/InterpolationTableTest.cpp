/*
 * Checks the interval search over sorted knots and the interpolation table built from x and y
 * pairs. The table sorts its pairs, merges equal x, and evaluates either straight segments or an
 * Akima curve held within its interval's values. The two modes differ outside the data: linear
 * extends the end segments, the spline holds the end values. The later tests cover state that
 * lives between calls, so changing the mode, replacing the data or evaluating in another order
 * must not leave old results behind.
 */
#include "isotherm/numeric/InterpolationTable.h"

#include <gtest/gtest.h>

#include <vector>

#include "isotherm/numeric/IntervalSearch.h"
#include "tests/isotherm/numeric/NumericTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace numeric_test;

CInterpolationTable Table(std::initializer_list<double> x, std::initializer_list<double> y, int mode)
{
    return CInterpolationTable(VectorOf(x), VectorOf(y), mode);
}

// Interval i runs from v[i] to v[i + 1], so four knots give the answers 0 to 2. The start is only
// a hint for the walk: it may be out of range, and it changes the answer only at a knot shared by
// two intervals.
TEST(IntervalSearchTest, FindsTheIntervalFromAnyStart)
{
    const std::vector<double> v = {1, 2, 3, 4};
    struct SCase {
        double x;
        int start;
        int expected;
    };
    const SCase cases[] = {
        {0.0, 0, 0},   // below: first interval
        {1.0, 0, 0},   {1.5, 2, 0},   {2.5, 0, 1},   {2.5, 2, 1},
        {3.5, 0, 2},   {4.0, 1, 2},
        {9.0, 0, 2},   // above: last interval
        {2.0, 0, 0},   // a knot belongs to the interval the walk meets first
        {2.0, 2, 1},
        {3.5, 3, 2},   // a start past the last interval begins at 0
        {3.5, -4, 2},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(FindInterval(c.x, v.data(), 4, c.start), c.expected) << c.x << " from " << c.start;
    // With fewer than two knots there is no interval, and the answer is 0. A caller has to handle
    // such tables itself before it reads v[i + 1].
    EXPECT_EQ(FindInterval(5.0, v.data(), 1, 0), 0);
    EXPECT_EQ(FindInterval(5.0, v.data(), 0, 0), 0);
}

TEST(InterpolationTableTest, LinearAtAndBetweenKnotsAndOutside)
{
    CInterpolationTable table = Table({0, 1, 3}, {10, 20, 60}, CInterpolationTable::Linear);
    struct SCase {
        double x;
        double y;
    };
    // The slopes are 10 and then 20, so -1 gives 10 - 10 = 0 and 4 gives 60 + 20 = 80.
    const SCase cases[] = {
        {0, 10}, {1, 20}, {3, 60},   // knots
        {0.5, 15}, {2, 40}, {2.5, 50},
        {-1, 0},                     // first interval extrapolated
        {4, 80},                     // last interval extrapolated
    };
    for (const SCase& c : cases)
        EXPECT_DOUBLE_EQ(table.Evaluate(c.x), c.y) << c.x;
}

TEST(InterpolationTableTest, EmptyAndSinglePairTables)
{
    EXPECT_EQ(CInterpolationTable(CInterpolationTable::Spline).Evaluate(3.0), 0.0);
    EXPECT_EQ(Table({2}, {7}, CInterpolationTable::Linear).Evaluate(-5.0), 7.0);
    EXPECT_EQ(Table({2}, {7}, CInterpolationTable::Spline).Evaluate(9.0), 7.0);
}

TEST(InterpolationTableTest, UnsortedDataIsSortedWithItsY)
{
    CInterpolationTable table = Table({3, 1, 2}, {30, 10, 20}, CInterpolationTable::Linear);
    ASSERT_EQ(table.GetCount(), 3);
    EXPECT_EQ(table.GetX(0), 1);
    EXPECT_EQ(table.GetY(0), 10);
    EXPECT_EQ(table.GetX(2), 3);
    EXPECT_EQ(table.GetY(2), 30);
    EXPECT_DOUBLE_EQ(table.Evaluate(2.5), 25.0);
}

TEST(InterpolationTableTest, EqualXBecomeOnePairWithTheMeanY)
{
    // The two y at x = 1 become (10 + 20) / 2 = 15, so 1.5 gives 15 + 0.5 x 25 = 27.5. Left apart,
    // the equal x would form an interval of zero width and a division by 0 in its slope.
    CInterpolationTable table = Table({1, 1, 2}, {10, 20, 40}, CInterpolationTable::Linear);
    ASSERT_EQ(table.GetCount(), 2);
    EXPECT_EQ(table.GetX(0), 1);
    EXPECT_EQ(table.GetY(0), 15);
    EXPECT_DOUBLE_EQ(table.Evaluate(1.5), 27.5);

    // Runs anywhere, also after sorting.
    CInterpolationTable runs = Table({5, 2, 5, 2, 5, 3}, {1, 2, 2, 4, 6, 0}, CInterpolationTable::Linear);
    ASSERT_EQ(runs.GetCount(), 3);
    EXPECT_EQ(runs.GetX(0), 2);
    EXPECT_EQ(runs.GetY(0), 3);
    EXPECT_EQ(runs.GetX(1), 3);
    EXPECT_EQ(runs.GetY(1), 0);
    EXPECT_EQ(runs.GetX(2), 5);
    EXPECT_EQ(runs.GetY(2), 3);
}

TEST(InterpolationTableTest, ShorterYVectorLimitsTheData)
{
    // The third x has no y and is dropped, so 3 lies outside the data and is extrapolated from the
    // last segment: 20 + 10 = 30.
    CInterpolationTable table = Table({1, 2, 3}, {10, 20}, CInterpolationTable::Linear);
    EXPECT_EQ(table.GetCount(), 2);
    EXPECT_DOUBLE_EQ(table.Evaluate(3), 30.0);
}

TEST(InterpolationTableTest, SplineMatchesAkimaReferenceValues)
{
    // Reference values from an exact rational evaluation of the same method.
    CInterpolationTable squares = Table({0, 1, 2, 3, 4}, {0, 1, 4, 9, 16}, CInterpolationTable::Spline);
    EXPECT_NEAR(squares.Evaluate(1.5), 2.25, 1e-12);
    EXPECT_NEAR(squares.Evaluate(0.5), 0.25, 1e-12);
    // The parabola itself has 10.5625 here. The curve follows x squared at the two points above
    // but not in this last interval, so the expected value must come from the method and not from
    // the square.
    EXPECT_NEAR(squares.Evaluate(3.25), 10.75, 1e-12);

    CInterpolationTable irregular = Table({0, 1, 3, 4, 6}, {1, 3, 2, 5, 4}, CInterpolationTable::Spline);
    EXPECT_NEAR(irregular.Evaluate(0.5), 2.2864583333333335, 1e-12);
    EXPECT_NEAR(irregular.Evaluate(2.0), 2.5, 1e-12);
    EXPECT_NEAR(irregular.Evaluate(3.5), 3.6822916666666665, 1e-12);
    EXPECT_NEAR(irregular.Evaluate(5.0), 4.5, 1e-12);
}

TEST(InterpolationTableTest, SplineHoldsEndValuesAndKnots)
{
    CInterpolationTable table = Table({0, 1, 3, 4, 6}, {1, 3, 2, 5, 4}, CInterpolationTable::Spline);
    // The end values are compared exactly, while the inner knots, where the cubic is evaluated,
    // get a tolerance.
    EXPECT_EQ(table.Evaluate(0), 1);
    EXPECT_EQ(table.Evaluate(6), 4);
    EXPECT_EQ(table.Evaluate(-3), 1);   // no extrapolation below
    EXPECT_EQ(table.Evaluate(10), 4);   // nor above
    EXPECT_NEAR(table.Evaluate(1), 3, 1e-12);
    EXPECT_NEAR(table.Evaluate(3), 2, 1e-12);
}

TEST(InterpolationTableTest, SplineOfALineIsTheLine)
{
    // On a line all segment slopes are equal, so Akima's weights, which are differences of
    // neighbouring slopes, are all 0. A weighted mean without a fallback would divide 0 by 0 and
    // give NaN here.
    CInterpolationTable table = Table({0, 1, 2, 5}, {1, 3, 5, 11}, CInterpolationTable::Spline);
    for (double x : {0.25, 1.5, 3.0, 4.75})
        EXPECT_NEAR(table.Evaluate(x), 1 + 2 * x, 1e-12) << x;
    // Two pairs: a straight segment as well.
    EXPECT_NEAR(Table({0, 2}, {0, 4}, CInterpolationTable::Spline).Evaluate(0.5), 1.0, 1e-12);
}

TEST(InterpolationTableTest, SplineNeverLeavesTheIntervalsValues)
{
    // Between two equal values the curve would bulge to 11.875; it stays at 10.
    CInterpolationTable plateau = Table({0, 1, 2, 3}, {0, 10, 10, 0}, CInterpolationTable::Spline);
    // Exact comparison works here because a clamped answer is the knot's own y and not a computed
    // value.
    EXPECT_EQ(plateau.Evaluate(1.5), 10.0);
    // Rising interval overshooting above (12.64 unclamped) and below (-0.54).
    EXPECT_EQ(Table({0, 1, 2, 3}, {0, 10, 11, 0}, CInterpolationTable::Spline).Evaluate(1.5), 11.0);
    EXPECT_EQ(Table({0, 1, 2, 3}, {0, 1, 10, 10}, CInterpolationTable::Spline).Evaluate(0.4), 0.0);
}

TEST(InterpolationTableTest, ModeChangeRebuildsTheCurve)
{
    CInterpolationTable table = Table({0, 1, 2, 3}, {0, 10, 11, 0}, CInterpolationTable::Linear);
    EXPECT_DOUBLE_EQ(table.Evaluate(1.5), 10.5);
    table.SetMode(CInterpolationTable::Spline);
    EXPECT_EQ(table.Evaluate(1.5), 11.0);
    table.SetMode(CInterpolationTable::Linear);
    EXPECT_DOUBLE_EQ(table.Evaluate(1.5), 10.5);
    table.SetMode(7);  // any mode but 1 is linear
    // The point outside the data tells the modes apart: linear extends the first slope of 10 to
    // -10, where the spline would hold 0.
    EXPECT_DOUBLE_EQ(table.Evaluate(-1), -10);
}

TEST(InterpolationTableTest, NewDataReplacesPreparedSlopes)
{
    CInterpolationTable table = Table({0, 1, 2, 3}, {0, 10, 10, 0}, CInterpolationTable::Spline);
    EXPECT_EQ(table.Evaluate(1.5), 10.0);
    table.SetData(VectorOf({0, 1, 2, 5}), VectorOf({1, 3, 5, 11}));
    EXPECT_NEAR(table.Evaluate(3.0), 7.0, 1e-12);
}

TEST(InterpolationTableTest, EvaluationOrderDoesNotChangeAnswers)
{
    const auto x = {0.0, 1.0, 3.0, 4.0, 6.0, 7.5, 9.0};
    const auto y = {1.0, 3.0, 2.0, 5.0, 4.0, 4.5, 8.0};
    for (int mode : {CInterpolationTable::Linear, CInterpolationTable::Spline}) {
        // One table serves all points, while each comparison builds a fresh one, so anything the
        // walked table remembers from earlier calls shows as a difference.
        CInterpolationTable walked = Table(x, y, mode);
        std::vector<double> points;
        // The points run past both ends of 0 to 9 and hit no knot, where the interval found may
        // depend on the start of the search.
        for (double p = -1; p <= 10; p += 0.37)
            points.push_back(p);
        for (double p : points)
            EXPECT_EQ(walked.Evaluate(p), Table(x, y, mode).Evaluate(p)) << p;
        // The way back starts from the state the upward pass left at the top end, so each interval
        // is now entered from above.
        for (auto it = points.rbegin(); it != points.rend(); ++it)
            EXPECT_EQ(walked.Evaluate(*it), Table(x, y, mode).Evaluate(*it)) << *it;
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
