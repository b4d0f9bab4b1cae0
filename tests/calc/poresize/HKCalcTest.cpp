/*
 * Runs CHKCalc, which searches for a pore width at each relative pressure and derives cumulative
 * volumes, derivatives and a median width from what it finds. NitrogenOnCarbon supplies an
 * eleven-point input; tests alter a field or a point, construct the calculator, which does its
 * work in the constructor, and in several cases compare with an unaltered run. A search starts
 * from an earlier width, so changing one point can move later widths slightly, and those
 * comparisons allow 1e-3 instead of 1e-6. A width of 0 marks a point without a result.
 */
#include "calc/poresize/HKCalc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/calc/poresize/VectorHelpers.h"

namespace VESTRA_TEST_FILE {

namespace {

using Doubles = std::vector<double>;

// Nitrogen on carbon at 77.35 K, the interaction computed from both parameter sets.
CHKCalcInput NitrogenOnCarbon(CHKCalc::EPoreModel model)
{
    CHKCalcInput in;
    // The tests below rely on the count of eleven and on 268 as the last and largest quantity.
    in.relativePressures = Vec({1e-7, 1e-6, 1e-5, 5e-5, 1e-4, 5e-4, 1e-3, 5e-3, 1e-2, 0.05, 0.1});
    in.quantities = Vec({2, 20, 80, 140, 170, 210, 225, 245, 252, 262, 268});
    // The arguments are the diameter, the diameter at zero energy, the density, the polarizability
    // and the magnetic susceptibility. The last three enter the interaction parameter.
    in.adsorptive = CPhysParameterBase(3.0, 2.747, 6.71e14, 1.46e-24, 2.0e-29);
    in.adsorbent = CPhysParameterBase(3.4, 2.747, 3.845e15, 1.02e-24, 13.5e-29);
    in.densityConversion = 0.0015468;
    in.temperature = 77.35;
    in.poreModel = model;
    in.computeInteraction = 1;
    return in;
}

// A failed ASSERT_EQ leaves only this helper, so it protects the indexing below while the calling
// test goes on.
void ExpectWidths(const CHKCalc& calc, const Doubles& expected)
{
    const CNumVector<double>& widths = calc.PoreWidths();
    ASSERT_EQ(widths.GetCount(), expected.size());
    for (unsigned j = 0; j < expected.size(); ++j)
        EXPECT_NEAR(widths[j], expected[j], 1e-6) << "point " << j;
}

// The first and last widths belong to the pressures 1e-7 and 0.1.
struct SGeometry {
    const char* name;
    CHKCalc::EPoreModel model;
    double first;
    double last;
    double median;
};

class HKGeometries : public testing::TestWithParam<SGeometry> {};

TEST_P(HKGeometries, EffectiveWidthsAndMedian)
{
    const SGeometry& g = GetParam();
    const CHKCalc calc(NitrogenOnCarbon(g.model));
    ASSERT_EQ(calc.GetStatus(), CHKCalc::Computed);
    const CNumVector<double>& widths = calc.PoreWidths();
    ASSERT_EQ(widths.GetCount(), 11u);
    EXPECT_NEAR(widths[0], g.first, 1e-6);
    EXPECT_NEAR(widths[10], g.last, 1e-6);
    EXPECT_NEAR(calc.GetMedianWidth(), g.median, 1e-9 * g.median);
    EXPECT_NEAR(calc.GetLargestVolume(), 268 * 0.0015468, 1e-12);
    EXPECT_EQ(calc.GetPressureAtLargestVolume(), 0.1);
}

INSTANTIATE_TEST_SUITE_P(Models, HKGeometries,
                         testing::Values(SGeometry{"Slit", CHKCalc::Slit, 3.87968, 16.266092, 5.422259276454133},
                                         SGeometry{"Cylinder", CHKCalc::Cylinder, 6.66848, 30.803752,
                                                   9.400490207096468},
                                         SGeometry{"Sphere", CHKCalc::Sphere, 9.54848, 65.508703,
                                                   15.307694113720231}),
                         [](const testing::TestParamInfo<SGeometry>& info) { return info.param.name; });

TEST(HKCalc, SlitWidthsOfEveryPoint)
{
    const CHKCalc calc(NitrogenOnCarbon(CHKCalc::Slit));
    ExpectWidths(calc, {3.87968, 4.347035, 4.932711, 5.466005, 5.743511, 6.555455, 7.008428, 8.476016, 9.402345,
                        13.115025, 16.266092});
    EXPECT_NEAR(calc.GetSlitConstant(), 61.34567665025859, 1e-9 * 61.3);
    EXPECT_NEAR(calc.GetLargestVolume(), 0.4145424, 1e-12);
    EXPECT_FALSE(calc.UseChengYang());
}

// The fit points are separate from the isotherm and may differ from it in number; the monolayer
// capacity is fitted to them.
CHKCalcInput WithChengYang(Doubles fitP, Doubles fitQ)
{
    CHKCalcInput in = NitrogenOnCarbon(CHKCalc::Slit);
    in.chengYang = 1;
    in.fitPressures = Vec(fitP);
    in.fitQuantities = Vec(fitQ);
    return in;
}

// The correction grows with the coverage, the quantity divided by the monolayer capacity. At 2 /
// 275.34, below 1 %, the width moves only from 3.87968 to 3.878816; at 268 / 275.34, about 97 %,
// it falls from 16.266092 to 8.810668.
TEST(HKCalc, ChengYangCorrection)
{
    const CHKCalc calc(WithChengYang({0.01, 0.02, 0.05, 0.1, 0.15, 0.2, 0.3}, {252, 256, 262, 268, 271, 273, 276}));
    ASSERT_EQ(calc.GetStatus(), CHKCalc::Computed);
    EXPECT_TRUE(calc.UseChengYang());
    EXPECT_NEAR(calc.GetMonolayerCapacity(), 275.3435384322374, 1e-9 * 275);
    ExpectWidths(calc, {3.878816, 4.338255, 4.879933, 5.321253, 5.517569, 6.074025, 6.333613, 7.103542, 7.479569,
                        8.621923, 8.810668});
}

// A fit with too few points or too much scatter switches the correction off, while reaching full
// coverage is reported with the correction still on.
TEST(HKCalc, ChengYangFitStatuses)
{
    const CHKCalc plain(NitrogenOnCarbon(CHKCalc::Slit));
    // one fit point between 0.02 and 0.2: computed without the correction
    const CHKCalc tooFew(WithChengYang({0.01, 0.05, 0.3}, {252, 262, 276}));
    EXPECT_EQ(tooFew.GetStatus(), CHKCalc::TooFewFitPoints);
    EXPECT_FALSE(tooFew.UseChengYang());
    // Exact equality is fair here: without the correction both runs do the same arithmetic on the
    // same isotherm.
    EXPECT_EQ(Values(tooFew.PoreWidths()), Values(plain.PoreWidths()));

    // All four points lie within the fit range, so the scatter is the cause and not the number of
    // points.
    const CHKCalc scattered(WithChengYang({0.02, 0.05, 0.1, 0.15}, {10, 300, 5, 400}));
    EXPECT_EQ(scattered.GetStatus(), CHKCalc::PoorFit);
    EXPECT_FALSE(scattered.UseChengYang());

    // a monolayer below the last quantity: the coverage is reached
    const CHKCalc reached(WithChengYang({0.02, 0.05, 0.1, 0.2}, {200, 210, 220, 230}));
    EXPECT_EQ(reached.GetStatus(), CHKCalc::CoverageReached);
    EXPECT_TRUE(reached.UseChengYang());
}

// A quantity of 0 has no coverage: the correction is 0 there, not 0/0.
TEST(HKCalc, ZeroQuantityWithChengYangStillGivesWidths)
{
    CHKCalcInput in = WithChengYang({0.01, 0.02, 0.05, 0.1, 0.15, 0.2, 0.3}, {252, 256, 262, 268, 271, 273, 276});
    in.quantities[0] = 0;
    const CHKCalc calc(in);
    ASSERT_EQ(calc.GetStatus(), CHKCalc::Computed);
    const CHKCalc plain(NitrogenOnCarbon(CHKCalc::Slit));
    // With a correction of 0 the first search is the same as the plain one, hence the tight
    // tolerance.
    EXPECT_NEAR(calc.PoreWidths()[0], plain.PoreWidths()[0], 1e-12);
    EXPECT_EQ(calc.CumulativeVolumes()[0], 0);
    // the searches start from other widths, so they settle within their 0.1 % of pressure
    EXPECT_NEAR(calc.PoreWidths()[10], 8.810668, 1e-3);
    EXPECT_GT(calc.GetMedianWidth(), 0);
}

// A search that cannot settle leaves that point and the later ones outside,
// and the summaries still run over what was found: at a temperature near 0
// every pressure lies at widths the search cannot reach in its steps.
TEST(HKCalc, UnsettledSearchEndsThePointsNotTheResults)
{
    CHKCalcInput in = NitrogenOnCarbon(CHKCalc::Slit);
    // Above 0, so it passes the check that refuses a temperature of 0, and the searches themselves
    // have to fail.
    in.temperature = 1e-300;
    const CHKCalc calc(in);
    EXPECT_EQ(calc.GetStatus(), CHKCalc::Computed);
    for (unsigned j = 0; j < 11; ++j) {
        EXPECT_EQ(calc.PoreWidths()[j], 0);
        EXPECT_EQ(calc.CumulativeVolumes()[j], 0);
        EXPECT_EQ(calc.Derivatives()[j], 0);
    }
    EXPECT_EQ(calc.GetLargestVolume(), 0);
    EXPECT_EQ(calc.GetMedianWidth(), 0);
}

TEST(HKCalc, PointsBelowTheSmallestPoreAreZero)
{
    CHKCalcInput in = NitrogenOnCarbon(CHKCalc::Slit);
    // This point gets 0 without ending the later searches, unlike a search that cannot settle.
    in.relativePressures[0] = 1e-30;
    const CHKCalc calc(in);
    const CHKCalc plain(NitrogenOnCarbon(CHKCalc::Slit));
    EXPECT_EQ(calc.PoreWidths()[0], 0);
    EXPECT_EQ(calc.Derivatives()[0], 0);
    // the next search starts from 1.5 (d_a + d_s) and settles where it did before
    EXPECT_NEAR(calc.PoreWidths()[1], plain.PoreWidths()[1], 1e-3);
}

TEST(HKCalc, StatusesOfBadInput)
{
    // onePoint shortens both arrays, so its status comes from the count and not from a mismatch.
    // The statuses are plain numbers, which fixes the values of the enumerators.
    const struct {
        const char* name;
        void (*change)(CHKCalcInput&);
        int status;
    } cases[] = {
        {"onePoint", [](CHKCalcInput& in) { in.relativePressures = Vec({0.1}); in.quantities = Vec({1}); }, 4},
        {"lengthsDiffer", [](CHKCalcInput& in) { in.quantities = Vec({1, 2}); }, 4},
        {"zeroTemperature", [](CHKCalcInput& in) { in.temperature = 0; }, 5},
        {"nanTemperature", [](CHKCalcInput& in) { in.temperature = NAN; }, 5},
    };
    for (const auto& c : cases) {
        CHKCalcInput in = NitrogenOnCarbon(CHKCalc::Cylinder);
        c.change(in);
        EXPECT_EQ(CHKCalc(in).GetStatus(), c.status) << c.name;
    }
    // The capacity of an idle object is 1, a divisor that leaves a quantity as it is.
    const CHKCalc idle;
    EXPECT_EQ(idle.GetStatus(), CHKCalc::TooFewPoints);
    EXPECT_EQ(idle.GetMonolayerCapacity(), 1.0);
    EXPECT_EQ(idle.PoreWidths().GetCount(), 0u);
}

TEST(HKCalc, NanPointsAreOutsideAndNothingRunsAway)
{
    CHKCalcInput in = NitrogenOnCarbon(CHKCalc::Cylinder);
    // One bad pressure and two bad quantities in the middle of the curve. Each costs only its own
    // point: the last point, which follows them all, still gets a width.
    in.relativePressures[3] = NAN;
    in.quantities[7] = NAN;
    in.quantities[8] = INFINITY;
    const CHKCalc calc(in);
    EXPECT_EQ(calc.GetStatus(), CHKCalc::Computed);
    EXPECT_EQ(calc.PoreWidths()[3], 0);
    EXPECT_EQ(calc.PoreWidths()[7], 0);
    EXPECT_EQ(calc.PoreWidths()[8], 0);
    EXPECT_GT(calc.PoreWidths()[10], 0);
}

TEST(HKCalc, MedianIsTheFirstWidthWhenItHoldsHalfTheVolume)
{
    CHKCalcInput in = NitrogenOnCarbon(CHKCalc::Slit);
    // The first point already holds 200 of 210, more than the half of 105, so there is no earlier
    // point to interpolate from.
    in.quantities = Vec({200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210});
    const CHKCalc calc(in);
    EXPECT_EQ(calc.GetMedianWidth(), calc.PoreWidths()[0]);
}

TEST(HKCalc, SmoothedDerivativeFollowsTheVolumeCurve)
{
    CHKCalcInput in = NitrogenOnCarbon(CHKCalc::Slit);
    in.smoothDerivative = 1;
    const CHKCalc calc(in);
    ASSERT_EQ(calc.Derivatives().GetCount(), 11u);
    // Starts at 1: the sign of the derivative at the first point is left open.
    for (unsigned j = 1; j < 11; ++j)
        EXPECT_GT(calc.Derivatives()[j], 0) << j;
}

TEST(HKCalc, EqualWidthsGiveAZeroDerivative)
{
    CHKCalcInput in = NitrogenOnCarbon(CHKCalc::Slit);
    // The quantity still rises from 2 to 20 between these points, so a plain difference quotient
    // would divide a real volume step by a width step of 0.
    in.relativePressures[1] = in.relativePressures[0];
    const CHKCalc calc(in);
    EXPECT_EQ(calc.PoreWidths()[1], calc.PoreWidths()[0]);
    EXPECT_EQ(calc.Derivatives()[1], 0);
}

TEST(HKCalc, InteractionAndSaitoFoleyTable)
{
    const CHKCalcInput in = NitrogenOnCarbon(CHKCalc::Slit);
    // as combines both substances and aa is the adsorptive with itself. The sum weights as with
    // the adsorbent's density and aa with the adsorptive's, so the order of the two arguments
    // matters.
    const double as = 4.9098e-6 * 1.02e-24 * 1.46e-24 / (1.46e-24 / 2.0e-29 + 1.02e-24 / 13.5e-29);
    const double aa = 1.22745e-6 * 1.46e-24 * 2.0e-29;
    EXPECT_DOUBLE_EQ(HKInteractionParameter(in.adsorbent, in.adsorptive), 3.845e15 * as + 6.71e14 * aa);

    // Each coefficient follows from the one before. beta[2] is beta[1] times ((1.5 + 2) / 2)^2,
    // which is 6.25 * 3.0625 = 19.140625. The first steps have the same form: alpha[1] = (4.5 +
    // 1)^2 = 30.25 and beta[1] = (1.5 + 1)^2 = 6.25.
    const SSaitoFoleyTable& t = SaitoFoleyCoefficients();
    EXPECT_EQ(t.alpha[0], 1);
    EXPECT_DOUBLE_EQ(t.alpha[1], 30.25);
    EXPECT_DOUBLE_EQ(t.beta[1], 6.25);
    EXPECT_DOUBLE_EQ(t.beta[2], 6.25 * (3.5 / 2) * (3.5 / 2));
}

TEST(PhysParameterBase, DefaultsAndValueCopy)
{
    CPhysParameterBase p(3, 2.5, 5e14, 2e-24, 3e-29);
    // Replaces all five values, so nothing from the constructor call remains.
    p.SetDefaults();
    EXPECT_EQ(p.diameter, 2.0);
    EXPECT_EQ(p.diameterAtZeroEnergy, 1.0);
    EXPECT_EQ(p.density, 1e14);
    EXPECT_EQ(p.polarizability, 1e-24);
    EXPECT_EQ(p.magneticSusceptibility, 1e-29);
    // The right-hand side is a temporary that ends with this statement, so the check after it
    // reads a copied value.
    p = CPhysParameterBase(3, 2.5, 5e14, 2e-24, 3e-29);
    EXPECT_EQ(p.magneticSusceptibility, 3e-29);
}

}  // namespace

// Stands after the unnamed namespace has closed, yet can call NitrogenOnCarbon, because the names
// of that namespace stay visible in the rest of the translation unit.
TEST(HKCalc, AFailedSmoothedDerivativeIsNotComputed)
{
    // Every point below the smallest pore: all widths 0, no spread to differentiate over.
    CHKCalcInput in = NitrogenOnCarbon(CHKCalc::Slit);
    for (unsigned j = 0; j < in.relativePressures.GetCount(); ++j)
        in.relativePressures[j] = 1e-30;
    in.smoothDerivative = 1;
    EXPECT_EQ(CHKCalc(in).GetStatus(), CHKCalc::NoSmoothedDerivative);
    // Unsmoothed, the same points are computed (their point-to-point differences are 0).
    in.smoothDerivative = 0;
    EXPECT_EQ(CHKCalc(in).GetStatus(), CHKCalc::Computed);
    // A curve the smoothing can follow stays computed.
    CHKCalcInput good = NitrogenOnCarbon(CHKCalc::Slit);
    good.smoothDerivative = 1;
    EXPECT_EQ(CHKCalc(good).GetStatus(), CHKCalc::Computed);
}

// Eleven points at one relative pressure: each width is searched from the one before, so
// the widths agree only to their last digits. Such widths do not differ: the smoothed
// derivative over them is not computed (a step of 1e-16 Å would make one of 1e13).
TEST(HKCalc, WidthsThatDifferOnlyByRoundingHaveNoSmoothedDerivative)
{
    CHKCalcInput in = NitrogenOnCarbon(CHKCalc::Slit);
    // The quantities still rise from 2 to 268, so the volume changes while the width in effect
    // does not.
    for (unsigned j = 0; j < in.relativePressures.GetCount(); ++j)
        in.relativePressures[j] = 0.001;
    in.smoothDerivative = 1;
    const CHKCalc calc(in);
    const CNumVector<double>& widths = calc.PoreWidths();
    ASSERT_EQ(widths.GetCount(), 11u);
    const auto [narrowest, widest] = std::minmax_element(widths.begin(), widths.end());
    // Rules out the situation of the test above, where the widths are all 0; here the searches do
    // succeed.
    ASSERT_GT(*narrowest, 0);
    // Apart, but only by rounding: the exact-equality test alone let them through.
    EXPECT_GT(*widest - *narrowest, 0);
    EXPECT_LT(*widest - *narrowest, 1e-9 * *widest);
    EXPECT_EQ(calc.GetStatus(), CHKCalc::NoSmoothedDerivative);
    for (unsigned j = 0; j < 11; ++j)
        EXPECT_EQ(calc.Derivatives()[j], 0) << j;
}

}  // namespace VESTRA_TEST_FILE
