/*
 * Runs CBJHCalc, which turns a curve of relative pressures and quantities into groups of pore
 * volume and area between boundary diameters, and BJHPoreDiameter, which gives the diameter for
 * one pressure. Nitrogen builds a complete input from a shared 28-point curve. A test changes the
 * fields it is about and constructs the calculator, which computes in its constructor; the status
 * and results can then be read in any order. Inputs that cannot be computed are checked through
 * their status and a total of -1.
 */
#include "calc/poresize/BJHCalc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "calc/thickness/ThicknessFunction.h"
#include "tests/calc/poresize/VectorHelpers.h"

namespace VESTRA_TEST_FILE {

namespace {

using Doubles = std::vector<double>;

// A mesoporous desorption branch: 0.99 to 0.65 in steps of 0.02, then 0.60 to 0.15 in steps of 0.05.
Doubles DesorptionPressures()
{
    Doubles p;
    // The counters are integers, so each pressure comes from a single division and no rounding
    // error builds up along the curve. This part gives 18 points.
    for (int i = 99; i >= 65; i -= 2)
        p.push_back(i / 100.0);
    // Ten more points make 28, which has to stay the length of kQuantities.
    for (int i = 60; i >= 15; i -= 5)
        p.push_back(i / 100.0);
    return p;
}

// Paired by index with DesorptionPressures: 359.441445 belongs to 0.99 and 103.876413 to 0.15.
// Change the two together, since arrays of different lengths are refused.
const Doubles kQuantities = {359.441445, 348.267449, 344.281224, 341.985969, 340.420251, 339.251961, 338.330025,
                             337.573999, 336.936165, 336.382416, 335.842901, 334.908869, 332.600581, 326.254103,
                             316.209280, 293.176421, 268.364572, 239.829316, 180.256960, 152.685029, 141.087969,
                             134.630532, 129.230163, 124.119305, 119.150919, 114.217312, 109.189812, 103.876413};

// The function-local static lives to the end of the program, so the pointer that Nitrogen stores
// in an input stays valid after Nitrogen returns.
const CThicknessFunction& Halsey()
{
    static const CThicknessFunction halsey(CThicknessFunction::Halsey);
    return halsey;
}

CBJHCalc::SInput Nitrogen(std::uint8_t bjh, CBJHCalc::ECorrection correction)
{
    CBJHCalc::SInput in;
    in.relativePressures = Vec(DesorptionPressures());
    in.quantities = Vec(kQuantities);
    in.thickness = &Halsey();
    in.bjh = bjh;
    in.adsorption = 0;
    in.correction = correction;
    in.densityConversion = 0.0015468;
    in.propertyFactor = 9.53;
    in.openFraction = 0;
    // Limits wide enough to keep all 27 groups of the shared curve in range.
    in.maxDiameter = 3000;
    in.minDiameter = 17;
    return in;
}

// Scales the tolerance with the expected value, so 1e-9 is equally strict for an area near 358 and
// a volume near 0.002. An expected value of 0 would leave no tolerance at all.
void ExpectRelative(double actual, double expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tolerance);
}

// Expected totals for one combination of bjh and correction.
struct SVariant {
    const char* name;
    std::uint8_t bjh;
    CBJHCalc::ECorrection correction;
    double volume;
    double area;
};

class BJHVariants : public testing::TestWithParam<SVariant> {};

TEST_P(BJHVariants, TotalsOverTheWholeRange)
{
    const SVariant& v = GetParam();
    const CBJHCalc calc(Nitrogen(v.bjh, v.correction));
    ASSERT_EQ(calc.GetStatus(), CBJHCalc::Computed);
    EXPECT_EQ(calc.GetGroupCount(), 27);
    EXPECT_EQ(calc.GetGroupsInRange(), 27u);
    ExpectRelative(calc.GetTotalVolume(), v.volume);
    ExpectRelative(calc.GetTotalArea(), v.area);

    CNumVector<double> cumulative;
    // Summed from the first group, the whole volume stands at the last index.
    calc.GetCumulativeVolume(cumulative, true);
    ASSERT_EQ(cumulative.GetCount(), 27u);
    ExpectRelative(cumulative[26], v.volume);
    // Summed from the other end, the whole area stands at index 0.
    calc.GetCumulativeArea(cumulative, false);
    ExpectRelative(cumulative[0], v.area);
}

// The same points given as the adsorption branch (rising) are reversed first.
TEST_P(BJHVariants, AnAdsorptionBranchGivesTheSameResults)
{
    const SVariant& v = GetParam();
    CBJHCalc::SInput in = Nitrogen(v.bjh, v.correction);
    Doubles p = DesorptionPressures();
    Doubles q = kQuantities;
    // Both arrays are reversed, or the quantities would belong to the wrong pressures.
    std::reverse(p.begin(), p.end());
    std::reverse(q.begin(), q.end());
    in.relativePressures = Vec(p);
    in.quantities = Vec(q);
    in.adsorption = 1;
    const CBJHCalc calc(in);
    ASSERT_EQ(calc.GetStatus(), CBJHCalc::Computed);
    EXPECT_EQ(calc.GetGroupsInRange(), 27u);
    ExpectRelative(calc.GetTotalVolume(), v.volume);
    ExpectRelative(calc.GetTotalArea(), v.area);
}

// GoogleTest appends these names to the test names, so they must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Passes, BJHVariants,
    testing::Values(SVariant{"Standard", 1, CBJHCalc::Standard, 0.5595462273786133, 358.33573494445125},
                    SVariant{"KrukJaroniecSayari", 1, CBJHCalc::KrukJaroniecSayari, 0.5437444213056469,
                             321.6330476463171},
                    SVariant{"Faas", 1, CBJHCalc::Faas, 0.554424170733029, 356.04303797042274},
                    SVariant{"DollimoreHeal", 0, CBJHCalc::Standard, 0.5474450884545599, 350.8447733619997}),
    [](const testing::TestParamInfo<SVariant>& info) { return info.param.name; });

// Group 10 lies between the points at 0.79 and 0.77. Its area agrees with 4V/D from its own volume
// and mean diameter: 4 * 0.0020376 / 95.7025 * 1e4 = 0.85165, where 1e4 turns cm³/Å into m².
TEST(BJHCalc, StandardGroupTen)
{
    const CBJHCalc calc(Nitrogen(1, CBJHCalc::Standard));
    ASSERT_EQ(calc.GetStatus(), CBJHCalc::Computed);
    CNumVector<double> v;
    calc.GetMeanDiameters(v);
    ASSERT_EQ(v.GetCount(), 27u);
    ExpectRelative(v[10], 95.70250709340738);
    calc.GetBoundaryDiameters(v);
    ASSERT_EQ(v.GetCount(), 28u);
    ExpectRelative(v[10], 100.43640896184144);
    calc.GetBoundaryPressures(v);
    ASSERT_EQ(v.GetCount(), 28u);
    ExpectRelative(v[10], 0.79);
    calc.GetIncrementalArea(v);
    ExpectRelative(v[10], 0.8516476702640149);
    calc.GetIncrementalVolume(v);
    ExpectRelative(v[10], 0.002037620430113144);

    CNumVector<double> density;
    EXPECT_TRUE(calc.GetVolumeDensity(density, false));
    EXPECT_EQ(density.GetCount(), 27u);
    EXPECT_TRUE(calc.GetAreaLogDensity(density, true));
    EXPECT_EQ(density.GetCount(), 27u);
}

// The mean diameter decides whether a group is in range: group 10, with a mean of 95.70, is kept
// under a maximum of 100 although its upper boundary is 100.436.
TEST(BJHCalc, DiameterRange)
{
    CBJHCalc::SInput in = Nitrogen(1, CBJHCalc::Standard);
    in.maxDiameter = 100;
    in.minDiameter = 40;
    const CBJHCalc ranged(in);
    ASSERT_EQ(ranged.GetStatus(), CBJHCalc::Computed);
    EXPECT_EQ(ranged.GetFirstGroupInRange(), 10u);
    EXPECT_EQ(ranged.GetGroupsInRange(), 10u);
    ExpectRelative(ranged.GetTotalVolume(), 0.512380567864614);
    ExpectRelative(ranged.GetTotalArea(), 346.35113294449116);
    // The arrays are cut to the range too, so index 0 here is boundary 10 of the full calculation.
    CNumVector<double> boundaries;
    ranged.GetBoundaryDiameters(boundaries);
    EXPECT_EQ(boundaries.GetCount(), 11u);
    ExpectRelative(boundaries[0], 100.43640896184144);

    // The minimum is still 40, so the limits are crossed and no mean can lie between them.
    in.maxDiameter = 10;
    const CBJHCalc below(in);
    EXPECT_EQ(below.GetStatus(), CBJHCalc::NoGroupInRange);
    EXPECT_EQ(below.GetTotalVolume(), -1.0);
}

// Faas boundaries keep the pressure of the point at which they were formed.
TEST(BJHCalc, FaasBoundaryPressuresFollowTheirPoints)
{
    const CBJHCalc calc(Nitrogen(1, CBJHCalc::Faas));
    CNumVector<double> pressures;
    calc.GetBoundaryPressures(pressures);
    const Doubles points = DesorptionPressures();
    ASSERT_EQ(pressures.GetCount(), 28u);
    for (unsigned i = 0; i < 28; ++i)
        EXPECT_DOUBLE_EQ(pressures[i], points[i]);
}

// A step that desorbs less than its film frees forms no group; the later
// boundaries still carry the pressures at which they were formed.
TEST(BJHCalc, FaasStepWithoutGroupKeepsLaterBoundaryPressures)
{
    CBJHCalc::SInput in = Nitrogen(1, CBJHCalc::Faas);
    in.relativePressures = Vec({0.95, 0.9, 0.85, 0.8, 0.7, 0.6});
    // Only 0.0001 leaves between 0.9 and 0.85, so the five steps give four groups and 0.85 is no
    // boundary.
    in.quantities = Vec({400, 300, 299.9999, 200, 150, 120});
    const CBJHCalc calc(in);
    ASSERT_EQ(calc.GetStatus(), CBJHCalc::Computed);
    EXPECT_EQ(calc.GetGroupCount(), 4);
    CNumVector<double> pressures;
    calc.GetBoundaryPressures(pressures);
    EXPECT_EQ(Values(pressures), (Doubles{0.95, 0.9, 0.8, 0.7, 0.6}));
}

// The status is a plain int, so the table fixes the numeric values of the enumerators. A non-null
// change edits the input after p, q and adsorption are set.
struct SStatusCase {
    const char* name;
    Doubles p;
    Doubles q;
    std::uint8_t adsorption;
    int status;
    void (*change)(CBJHCalc::SInput&);
};

TEST(BJHCalc, StatusesOfBadInput)
{
    // NaN has its own row beside 0 because each ordered comparison with NaN is false: a check
    // written as factor <= 0 would let it through.
    const SStatusCase cases[] = {
        {"noThickness", {0.9, 0.5}, {10, 5}, 0, 5, [](CBJHCalc::SInput& in) { in.thickness = nullptr; }},
        {"zeroFactor", {0.9, 0.5}, {10, 5}, 0, 6, [](CBJHCalc::SInput& in) { in.propertyFactor = 0; }},
        {"nanFactor", {0.9, 0.5}, {10, 5}, 0, 6, [](CBJHCalc::SInput& in) { in.propertyFactor = NAN; }},
        {"zeroDensity", {0.9, 0.5}, {10, 5}, 0, 7, [](CBJHCalc::SInput& in) { in.densityConversion = 0; }},
        {"empty", {}, {}, 0, 1, nullptr},
        {"onePoint", {0.9}, {10}, 0, 1, nullptr},
        {"lengthsDiffer", {0.9, 0.5}, {10}, 0, 1, nullptr},
        {"onlyNumbersCount", {0.9, NAN}, {10, 5}, 0, 1, nullptr},
        // falling points given as adsorption are reversed into rising ones
        {"fallingAsAdsorption", {0.9, 0.7, 0.5}, {10, 8, 6}, 1, 2, nullptr},
        // the last point is empty: nothing is appended and no step is left for a group
        {"noGroup", {0.9, 0.5}, {10, 0}, 0, 3, nullptr},
        {"thicknessGivesNone", {0.9, 0.5}, {10, 5}, 0, 5, [](CBJHCalc::SInput& in) {
             // Static, because the input holds only the address and the calculation runs after
             // this lambda has returned. The table's points, 0.6 and 0.8, enclose neither 0.9 nor
             // 0.5.
             static CThicknessFunction table(CThicknessFunction::UserTable);
             table.SetPoints(Vec({0.6, 0.8}), Vec({5, 7}));
             in.thickness = &table;
         }},
    };
    for (const SStatusCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row has to give the same status with and without bjh.
        for (std::uint8_t bjh : {0, 1}) {
            CBJHCalc::SInput in = Nitrogen(bjh, CBJHCalc::Faas);
            in.relativePressures = Vec(c.p);
            in.quantities = Vec(c.q);
            in.adsorption = c.adsorption;
            if (c.change != nullptr)
                c.change(in);
            const CBJHCalc calc(in);
            EXPECT_EQ(calc.GetStatus(), c.status);
            EXPECT_EQ(calc.GetTotalArea(), -1.0);
            CNumVector<double> out;
            calc.GetMeanDiameters(out);
            EXPECT_EQ(out.GetCount(), 0u);
        }
    }
}

// A total of -1 can be told from a computed total of 0.
TEST(BJHCalc, DefaultIsNotComputed)
{
    const CBJHCalc calc;
    EXPECT_EQ(calc.GetStatus(), CBJHCalc::NotComputed);
    EXPECT_EQ(calc.GetTotalArea(), -1.0);
    EXPECT_EQ(calc.GetTotalVolume(), -1.0);
}

// The filter compares each point with the one just before it in the input.
TEST(BJHCalc, FilterAndTheAppendedEmptyPoint)
{
    CBJHCalc::SInput in = Nitrogen(0, CBJHCalc::Standard);
    in.relativePressures = Vec({0.9, 0.8, 0.7});
    // 12 lies above 10 and is dropped. 11 is then compared with 12, not with the kept 10, and
    // stays, which leaves the boundaries 0.9 and 0.7.
    in.quantities = Vec({10, 12, 11});
    // Without this, the minimum of 17 from Nitrogen could cut off groups of narrow pores.
    in.minDiameter = 0;
    const CBJHCalc filtered(in);
    ASSERT_EQ(filtered.GetStatus(), CBJHCalc::Computed);
    CNumVector<double> pressures;
    filtered.GetBoundaryPressures(pressures);
    EXPECT_EQ(Values(pressures), (Doubles{0.9, 0.7}));

    // 1 at the end: (0, 0) follows and the step into 0.5 forms a group; 0 at the end does not.
    in.relativePressures = Vec({0.9, 0.5});
    in.quantities = Vec({10, 1});
    EXPECT_EQ(CBJHCalc(in).GetGroupCount(), 1);
    in.quantities = Vec({10, 0});
    EXPECT_EQ(CBJHCalc(in).GetStatus(), CBJHCalc::NoGroup);
}

TEST(BJHCalc, RangeOfTheFirstGroupOnly)
{
    CBJHCalc::SInput in = Nitrogen(1, CBJHCalc::Standard);
    const CBJHCalc all(in);
    CNumVector<double> means;
    all.GetMeanDiameters(means);
    // The means fall from group to group, so a minimum halfway between the first two leaves group
    // 0 alone.
    in.minDiameter = (means[0] + means[1]) / 2;
    const CBJHCalc first(in);
    ASSERT_EQ(first.GetStatus(), CBJHCalc::Computed);
    EXPECT_EQ(first.GetGroupsInRange(), 1u);
    CNumVector<double> boundaries;
    first.GetBoundaryDiameters(boundaries);
    EXPECT_EQ(boundaries.GetCount(), 2u);
    // one group has no smoothed density
    CNumVector<double> density;
    EXPECT_FALSE(first.GetVolumeDensity(density, true));
    // The refused call still sizes its output, with one 0 for the one group.
    EXPECT_EQ(Values(density), Doubles{0});
}

// The logarithm of a pressure below 1 is negative, so subtracting 9.53 / log(p) adds to the film
// thickness, and the factor 2 turns the radius into a diameter. At 0.79 the Kelvin part is 2 *
// 40.43 = 80.86 of the 100.44 found at boundary 10 in StandardGroupTen.
TEST(BJHPoreDiameter, KelvinDiameterWithTheFilm)
{
    const double p = 0.79;
    const double expected = 2 * (Halsey().Evaluate(p) - 9.53 / std::log(p));
    EXPECT_DOUBLE_EQ(BJHPoreDiameter(p, 9.53, &Halsey()), expected);
    // log(1) is 0 and would be a zero divisor; this case and a null thickness function both give
    // 0.
    EXPECT_EQ(BJHPoreDiameter(1.0, 9.53, &Halsey()), 0);
    EXPECT_EQ(BJHPoreDiameter(0.5, 9.53, nullptr), 0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
