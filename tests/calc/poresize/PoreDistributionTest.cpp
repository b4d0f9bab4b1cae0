/*
 * Checks distributions in which n + 1 boundary sizes enclose n bins, and what is made from them:
 * cumulative sums from either end, densities per size or per decade, and the columns of a graph.
 * An imported distribution adds a volume before the first size or after the last, so its
 * cumulative curve has a value at each size, while the base curve has one for each bin.
 * CumulativeToIncrements goes the opposite way, from a cumulative column to bins and such a start
 * or end volume. Arrays that do not fit together give an invalid distribution, and the tests also
 * fix what each function then does to its output.
 */
#include "calc/poresize/PoreDistribution.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/poresize/ImportedPoreDistribution.h"
#include "core/units/UnitsTypeList.h"
#include "reports/model/graph/GraphCurveData.h"
#include "tests/calc/poresize/VectorHelpers.h"

namespace VESTRA_TEST_FILE {

namespace {

using Doubles = std::vector<double>;

// The relative part of the tolerance vanishes for an expected 0, so 1e-15 is added to leave room
// for rounding there.
void ExpectNear(const CNumVector<double>& actual, const Doubles& expected)
{
    ASSERT_EQ(actual.GetCount(), expected.size());
    for (unsigned i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-12 * std::fabs(expected[i]) + 1e-15) << "index " << i;
}

// Two bins: 0.1 between 100 and 50, and 0.2 between 50 and 20.
CBJHPoreDistribution Sample() { return CBJHPoreDistribution(Vec({100, 50, 20}), Vec({0.1, 0.2})); }

TEST(PoreDistribution, CumulativeCurveAndDensities)
{
    const CBJHPoreDistribution d = Sample();
    ASSERT_TRUE(d.IsValid());
    CNumVector<double> out;
    d.GetCumulative(out, true);
    ExpectNear(out, {0.1, 0.3});
    d.GetCumulative(out, false);
    ExpectNear(out, {0.3, 0.2});

    CNumVector<double> x;
    CNumVector<double> y;
    ASSERT_TRUE(d.GetCumulativeCurve(x, y, true));
    // Summed from the first size, a bin is complete at its second boundary, so the curve has
    // points at 50 and 20 and none at 100.
    ExpectNear(x, {50, 20});
    ExpectNear(y, {0.1, 0.3});

    // The width of a bin counts as positive although the sizes fall: 0.1 / 50 = 0.002. The log
    // density divides by decades instead, and from 100 to 50 that is log10(100 / 50) = log10(2).
    ASSERT_TRUE(d.GetDensity(out, false));
    ExpectNear(out, {0.002, 0.2 / 30});
    ASSERT_TRUE(d.GetLogDensity(out, false));
    ExpectNear(out, {0.1 / std::log10(2.0), 0.2 / std::log10(2.5)});
}

TEST(PoreDistribution, ARatioNotAboveZeroTakesATinyDecade)
{
    // 20 / -10 has no real logarithm, so the bin is taken as 1e-9 of a decade wide, and 0.5 / 1e-9
    // gives 5e8.
    const CBJHPoreDistribution d(Vec({-10, 20}), Vec({0.5}));
    CNumVector<double> out;
    ASSERT_TRUE(d.ComputeDensity(out, CPoreDistribution::PerDecade));
    ExpectNear(out, {0.5 / 1e-9});
}

TEST(PoreDistribution, MismatchedArraysGiveTheEmptyInvalidDistribution)
{
    // Two values need three boundaries. With two, the object keeps neither array.
    const CBJHPoreDistribution d(Vec({100, 50}), Vec({0.1, 0.2}));
    EXPECT_FALSE(d.IsValid());
    EXPECT_EQ(d.GetBoundaries().GetCount(), 0u);
    // The 9 is a marker. GetCumulative has no return value to report a failure and empties its
    // output; the functions checked further down return false and leave their outputs as they
    // were.
    CNumVector<double> out = Vec({9});
    d.GetCumulative(out, true);
    EXPECT_EQ(out.GetCount(), 0u);

    CNumVector<double> x = Vec({9});
    CNumVector<double> y = Vec({9});
    out = Vec({9});
    EXPECT_FALSE(d.GetCumulativeCurve(x, y, true));
    EXPECT_FALSE(d.GetDensity(out, false));
    EXPECT_FALSE(d.GetDensity(out, true));
    EXPECT_FALSE(d.GetLogDensity(out, true));
    EXPECT_FALSE(d.ComputeSmoothedDensity(Vec({50}), out, 0));
    EXPECT_EQ(Values(x), Doubles{9});
    EXPECT_EQ(Values(y), Doubles{9});
    EXPECT_EQ(Values(out), Doubles{9});
}

// One bin leaves a cumulative curve of one point, which has no derivative.
TEST(PoreDistribution, SmoothedDensityOfOneBinIsRefusedWithZeros)
{
    // This distribution is valid, unlike one with mismatched arrays, so the refused smoothing
    // writes a 0 for the bin instead of leaving the output alone.
    const CBJHPoreDistribution d(Vec({100, 50}), Vec({0.1}));
    CNumVector<double> out;
    EXPECT_FALSE(d.GetDensity(out, true));
    EXPECT_EQ(Values(out), Doubles{0});
    EXPECT_FALSE(d.GetLogDensity(out, true));
    EXPECT_EQ(Values(out), Doubles{0});
}

TEST(PoreDistribution, SmoothedDensityIsTheDerivativeAtTheInnerBoundaries)
{
    // A cumulative volume linear in log10 D from the first bin on: 0.1 per decade.
    CNumVector<double> boundaries(11);
    CNumVector<double> values(10);
    // Boundaries run from 1000 down to 10 in steps of 0.2 decades. Each bin holds 0.02, so the
    // density is 0.02 / 0.2 = 0.1 per decade.
    for (unsigned i = 0; i <= 10; ++i)
        boundaries[i] = 1000 * std::pow(10.0, -0.2 * i);
    for (unsigned i = 0; i < 10; ++i)
        values[i] = 0.02;
    const CBJHPoreDistribution d(boundaries, values);
    CNumVector<double> out;
    ASSERT_TRUE(d.GetLogDensity(out, true));
    ASSERT_EQ(out.GetCount(), 10u);
    // A straight line has one slope everywhere, so the smoothing must return it at the two ends as
    // well.
    for (unsigned i = 0; i < 10; ++i)
        EXPECT_NEAR(out[i], 0.1, 1e-9);
}

// The start and end volumes lie outside the sizes. extended holds the bins with one of them joined
// on, which gives as many values as there are sizes.
struct SImportedCase {
    double start;
    double end;
    Doubles extended;
    Doubles cumulativeFromFirst;
    Doubles cumulativeFromLast;
};

// Sizes 100, 50 and 20 with 0.1 between 100 and 50 and 0.2 between 50 and 20. Summed from
// the first size, the value at a size is the start volume plus the bins before it; summed
// from the last, the end volume plus the bins after it: at 100, 0.1 + 0.2 + end.
TEST(ImportedPoreDistribution, StartOrEndVolumeExtendsTheValues)
{
    // The third row has both volumes: the points show only the start volume, while each cumulative
    // direction uses the one at its own end. With neither, the points begin with 0. Summed from
    // the last size, the first row gives 0.5, then 0.5 + 0.2 = 0.7, then 0.7 + 0.1 = 0.8.
    const SImportedCase cases[] = {
        {0, 0.5, {0.1, 0.2, 0.5}, {0, 0.1, 0.3}, {0.8, 0.7, 0.5}},
        {0.2, 0, {0.2, 0.1, 0.2}, {0.2, 0.3, 0.5}, {0.3, 0.2, 0}},
        {0.2, 0.5, {0.2, 0.1, 0.2}, {0.2, 0.3, 0.5}, {0.8, 0.7, 0.5}},
        {0, 0, {0, 0.1, 0.2}, {0, 0.1, 0.3}, {0.3, 0.2, 0}},
    };
    for (const SImportedCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.start << ", end " << c.end);
        const CImportedPoreDistribution d(Vec({100, 50, 20}), Vec({0.1, 0.2}), c.start, c.end);
        CNumVector<double> sizes;
        CNumVector<double> values;
        d.GetPoints(sizes, values);
        ExpectNear(sizes, {100, 50, 20});
        ExpectNear(values, c.extended);

        CNumVector<double> x;
        CNumVector<double> y;
        ASSERT_TRUE(d.GetCumulativeCurve(x, y, true));
        ExpectNear(x, {100, 50, 20});
        ExpectNear(y, c.cumulativeFromFirst);
        ASSERT_TRUE(d.GetCumulativeCurve(x, y, false));
        ExpectNear(x, {100, 50, 20});
        ExpectNear(y, c.cumulativeFromLast);
    }
}

TEST(ImportedPoreDistribution, MidpointsAndDensities)
{
    // The start volume of 0.5 belongs to no bin, so the densities are the same as without it.
    const CImportedPoreDistribution d(Vec({100, 50, 20}), Vec({0.1, 0.2}), 0.5, 0);
    CNumVector<double> out;
    d.GetMidpoints(out);
    ExpectNear(out, {75, 35});
    ASSERT_TRUE(d.GetDensity(out, false));
    ExpectNear(out, {0.002, 0.2 / 30});
    ASSERT_TRUE(d.GetDensity(out, true));
    EXPECT_EQ(out.GetCount(), 2u);

    const CImportedPoreDistribution invalid(Vec({100, 50}), Vec({0.1, 0.2}), 0.5, 0);
    CNumVector<double> sizes = Vec({1});
    CNumVector<double> values = Vec({1});
    out = Vec({9});
    // On an invalid set GetMidpoints leaves its output alone, whereas GetPoints empties both of
    // its arrays.
    invalid.GetMidpoints(out);
    EXPECT_EQ(Values(out), Doubles{9});
    invalid.GetPoints(sizes, values);
    EXPECT_EQ(sizes.GetCount() + values.GetCount(), 0u);
}

struct SCumulativeCase {
    const char* name;
    Doubles y;
    bool converts;
    Doubles increments;
    double start;
    double end;
};

TEST(CumulativeToIncrements, DecidesTheDirectionByItsSteps)
{
    // The majority of the steps sets the direction, and y is replaced by its differences in that
    // direction, one fewer than it had values. Falling 0.6, 0.3, 0.1 gives 0.3 and 0.2, and the
    // last value, 0.1, becomes the end volume; a rising curve keeps its first value as the start
    // volume. A step against the majority gives a negative increment, as from 3 to 2.5.
    const SCumulativeCase cases[] = {
        {"rising", {0.1, 0.3, 0.6}, true, {0.2, 0.3}, 0.1, 0},
        {"falling", {0.6, 0.3, 0.1}, true, {0.3, 0.2}, 0, 0.1},
        // nine rises, two falls: rising
        {"mostlyRising", {1, 2, 3, 2.5, 4, 5, 6, 5.5, 7, 8, 9, 10}, true,
         {1, 1, -0.5, 1.5, 1, 1, -0.5, 1.5, 1, 1, 1}, 1, 0},
        // five and five: no direction
        {"undecided", {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1}, false, {}, 0, 0},
        {"flat", {1, 1, 1}, false, {}, 0, 0},
        {"onePoint", {1}, false, {}, 0, 0},
    };
    for (const SCumulativeCase& c : cases) {
        SCOPED_TRACE(c.name);
        CNumVector<double> y = Vec(c.y);
        // No row expects -7, so an output that was left alone can be told from one that was set to
        // 0.
        double start = -7;
        double end = -7;
        const bool converted = CumulativeToIncrements(CNumVector<double>(y.GetCount()), y, start, end);
        EXPECT_EQ(converted, c.converts);
        if (c.converts) {
            ExpectNear(y, c.increments);
            EXPECT_DOUBLE_EQ(start, c.start);
            EXPECT_DOUBLE_EQ(end, c.end);
        } else {
            EXPECT_EQ(Values(y), c.y);
            EXPECT_EQ(start, -7);
            EXPECT_EQ(end, -7);
        }
    }
    CNumVector<double> y = Vec({0.1, 0.2});
    double start = -7;
    double end = -7;
    // The sizes must be as many as the values; three against two is refused and y keeps its
    // contents.
    EXPECT_FALSE(CumulativeToIncrements(Vec({1, 2, 3}), y, start, end));
    EXPECT_EQ(Values(y), (Doubles{0.1, 0.2}));
}

// A curve with bound x and y columns.
struct SCurveFixture {
    // The curve is given the addresses of columns in the same object. They are declared before it
    // and are therefore destroyed after it.
    SCurveFixture()
    {
        curve.SetColumn(kSlotX, &x, 1);
        curve.SetColumn(kSlotY, &y, 2);
    }
    CDataSetColumn x{1};
    CDataSetColumn y{2};
    CRSGraphCurveData curve;
};

TEST(ImportedPoreDistribution, FillColumnsDrawsEachSetAsImported)
{
    // "A" carries a start volume, "S1" (from a cumulative import) only an end volume.
    const CImportedPoreDistribution a(Vec({100, 50, 20}), Vec({0.1, 0.2}), 0.5, 0);
    const CImportedPoreDistribution s1(Vec({100, 50, 20}), Vec({0.05, 0.15}), 0, 0.10);
    // Kind 0 is the cumulative curve, 1 the stored points, 2 and 3 the densities per size and per
    // decade at the bin midpoints; 4 and -1 are refused. A set with only an end volume is summed
    // from its last size: 0.10, then 0.10 + 0.15 = 0.25, then 0.25 + 0.05 = 0.30. Smoothing does
    // not change a cumulative curve.
    const struct {
        const CImportedPoreDistribution* set;
        int kind;
        bool smooth;
        Doubles x;
        Doubles y;
    } cases[] = {
        {&a, 0, false, {100, 50, 20}, {0.5, 0.6, 0.8}},
        {&a, 0, true, {100, 50, 20}, {0.5, 0.6, 0.8}},
        {&s1, 0, false, {100, 50, 20}, {0.30, 0.25, 0.10}},
        {&s1, 0, true, {100, 50, 20}, {0.30, 0.25, 0.10}},
        {&a, 1, false, {100, 50, 20}, {0.5, 0.1, 0.2}},
        {&a, 2, false, {75, 35}, {0.002, 0.2 / 30}},
        {&a, 3, false, {75, 35}, {0.1 / std::log10(2.0), 0.2 / std::log10(2.5)}},
        {&a, 4, false, {}, {}},
        {&a, -1, false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " smooth " << c.smooth);
        SCurveFixture f;
        // An old value in x shows that the column is emptied before it is filled, and also when
        // the kind is refused.
        f.x.AppendValues(Doubles{9}.data(), 1);
        EXPECT_EQ(c.set->FillColumns(f.curve, c.kind, CUnitsTypeList(), c.smooth), !c.x.empty());
        ExpectNear(Vec(f.x.GetNumbers()), c.x);
        ExpectNear(Vec(f.y.GetNumbers()), c.y);
    }
}

TEST(ImportedPoreDistribution, ACumulativeCurveSumsTheWayTheReportAsks)
{
    using D = CImportedPoreDistribution;
    // The same two bins stored from the largest size and from the smallest.
    const D falling(Vec({100, 50, 20}), Vec({0.1, 0.09}), 0, 0);
    const D rising(Vec({20, 50, 100}), Vec({0.09, 0.1}), 0, 0);
    // Neither set has an end volume, so SumAsImported starts at the first stored size. The two
    // bins differ, which makes a sum from the wrong end visible at size 50: 0.1 from the largest
    // size, 0.09 from the smallest.
    const struct {
        const D* set;
        D::ESumFrom from;
        Doubles y;
    } cases[] = {
        {&falling, D::SumAsImported, {0, 0.1, 0.19}},   {&falling, D::SumFromLargest, {0, 0.1, 0.19}},
        {&falling, D::SumFromSmallest, {0.19, 0.09, 0}}, {&rising, D::SumAsImported, {0, 0.09, 0.19}},
        {&rising, D::SumFromSmallest, {0, 0.09, 0.19}}, {&rising, D::SumFromLargest, {0.19, 0.1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << ", first size " << c.set->GetBoundaries()[0]);
        SCurveFixture f;
        EXPECT_TRUE(c.set->FillColumns(f.curve, D::CumulativeCurve, CUnitsTypeList(), false, c.from));
        ExpectNear(Vec(f.y.GetNumbers()), c.y);
        // The imported points are not summed: the direction leaves them as stored.
        SCurveFixture points;
        EXPECT_TRUE(c.set->FillColumns(points.curve, D::ImportedPoints, CUnitsTypeList(), false, c.from));
        // The leading 0 is the start volume, which both sets give as 0.
        ExpectNear(Vec(points.y.GetNumbers()), c.set == &falling ? Doubles{0, 0.1, 0.09} : Doubles{0, 0.09, 0.1});
    }
}

// Falling widths 100, 50, 20 and 10 Å with 0.10, 0.09 and 0.05 cm³/g between them. From
// the smallest: 0 at 10, 0.05 at 20, 0.05 + 0.09 = 0.14 at 50, 0.14 + 0.10 = 0.24 at 100.
// From the largest: 0 at 100, 0.10 at 50, 0.19 at 20, 0.24 at 10. Stored the other way
// round, each size keeps its value.
TEST(ImportedPoreDistribution, SummingAgainstTheStoredOrderShiftsNoBin)
{
    using D = CImportedPoreDistribution;
    // With three different bins, a sum that is shifted by one bin gives a wrong value at some
    // size.
    const D falling(Vec({100, 50, 20, 10}), Vec({0.10, 0.09, 0.05}), 0, 0);
    const D rising(Vec({10, 20, 50, 100}), Vec({0.05, 0.09, 0.10}), 0, 0);
    const struct {
        const D* set;
        D::ESumFrom from;
        Doubles y;
    } cases[] = {
        {&falling, D::SumFromSmallest, {0.24, 0.14, 0.05, 0}},
        {&falling, D::SumFromLargest, {0, 0.10, 0.19, 0.24}},
        {&rising, D::SumFromSmallest, {0, 0.05, 0.14, 0.24}},
        {&rising, D::SumFromLargest, {0.24, 0.19, 0.10, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << ", first size " << c.set->GetBoundaries()[0]);
        SCurveFixture f;
        EXPECT_TRUE(c.set->FillColumns(f.curve, D::CumulativeCurve, CUnitsTypeList(), false, c.from));
        // The sizes stay in their stored order whichever end the sum starts from; only y depends
        // on the direction.
        ExpectNear(Vec(f.x.GetNumbers()), Values(c.set->GetBoundaries()));
        ExpectNear(Vec(f.y.GetNumbers()), c.y);
    }
}

TEST(ImportedPoreDistribution, FillColumnsOfABrokenSetLeavesBothColumnsEmpty)
{
    const CImportedPoreDistribution broken(Vec({100, 50}), Vec({0.1, 0.2}), 0.5, 0);
    SCurveFixture f;
    // A refusal must not leave old values in one column beside an empty other one, since the two
    // are read as pairs.
    f.y.AppendValues(Doubles{9}.data(), 1);
    EXPECT_FALSE(broken.FillColumns(f.curve, 0, CUnitsTypeList(), false));
    EXPECT_EQ(f.x.GetCount() + f.y.GetCount(), 0u);

    // Here the set is valid, and the refusal comes from the curve, which has no columns to fill.
    CRSGraphCurveData unbound;
    const CImportedPoreDistribution a(Vec({100, 50, 20}), Vec({0.1, 0.2}), 0.5, 0);
    EXPECT_FALSE(a.FillColumns(unbound, 0, CUnitsTypeList(), false));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
