// The BET run over a sample and its overlays: the engine's input each isotherm gets from
// its own sample's options, the numbers on a hand-checked isotherm, table mode and the
// error list.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/BETCalculation.h"
#include "tests/reports/fits/AllZeroIsotherm.h"
#include "tests/reports/fits/BETSampleFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using bet_test::BETRun;
using bet_test::Points;
using bet_test::S1;

void ExpectRel(double actual, double expected, double tolerance = 1e-12)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tolerance) << "expected " << expected;
}

// Copies the vector element by element into a std::vector, so that a whole result can be compared
// with a braced list in one EXPECT_EQ and a mismatch prints both sides.
template <class T>
std::vector<T> Values(const CNumVector<T>& v)
{
    std::vector<T> out;
    for (unsigned i = 0; i < v.GetCount(); ++i)
        out.push_back(v[i]);
    return out;
}

// The lowest point, 0.35, already lies above the default upper fit bound of 0.30, so an isotherm
// made of these points has nothing to fit.
const Points kAboveFitRange{{0.35, 80}, {0.45, 90}, {0.60, 110}};

}  // namespace

// The flags are sums of bits: a fitted point reads 7, and the ends outside both the report range
// and the fit bounds read 1. The curve has one value per point, 13, while the fit arrays hold the
// 8 fitted points alone. The other set stays empty because the default report range ends where the
// fit bounds do.
TEST_F(BETRun, DefaultOptionsOnTheHandCheckedIsotherm)
{
    AddIsotherm(S1());
    EXPECT_TRUE(Report().DoInitReport(list, 1));
    EXPECT_TRUE(Report().IsInitialised());
    EXPECT_FALSE(Report().HasErrorPage());
    const CNumBETCalculation& bet = Report().GetCalculation(0);
    EXPECT_EQ(Values(bet.flags), (std::vector<short>{1, 7, 7, 7, 7, 7, 7, 7, 7, 1, 1, 1, 1}));
    EXPECT_EQ(bet.status, 4);
    // The area follows from the monolayer quantity: 0.162 nm2 x 6.02214129e23 x 59.96259 /
    // 2.2414e22 = 260.9919 m2/g.
    ExpectRel(bet.surfaceArea, 260.99186501603083);
    ExpectRel(bet.surfaceAreaError, 0.5720510723472757);
    ExpectRel(bet.constantC, 121.22329887011324);
    ExpectRel(bet.monolayerQuantity, 59.96258999119494);
    ExpectRel(bet.correlation, 0.9999858117971117);
    EXPECT_EQ(bet.crossSection, 0.162);
    ASSERT_EQ(bet.curve.GetCount(), 13u);
    ExpectRel(bet.curve[6], 72.5590109140577);
    ASSERT_EQ(bet.fitRouquerol.GetCount(), 8u);
    // The Rouquerol value is (1 - x) Q: at the first fitted point, 0.95 x 54.36123 = 51.64317.
    ExpectRel(bet.fitRouquerol[0], 51.6431654676259);
    ExpectRel(bet.fitRouquerol[7], 58.73787465940055);
    EXPECT_EQ(bet.otherPressures.GetCount(), 0u);
    EXPECT_EQ(Report().GetErrors(), Texts({5422}));
}

// Only the report range is widened, the fit bounds stay at 0.05 to 0.30. The points at 0.02 and
// 0.40 therefore read 3 instead of 1 and go to the other arrays, and the area must be the same as
// with the default range.
TEST_F(BETRun, AWiderReportRangeMakesTheEndsTheOtherSet)
{
    AddIsotherm(S1()).BET().GetPressureRange()->Set(0.02, 0.40, 1);
    EXPECT_TRUE(Report().DoInitReport(list, 1));
    const CNumBETCalculation& bet = Report().GetCalculation(0);
    EXPECT_EQ(Values(bet.flags), (std::vector<short>{3, 7, 7, 7, 7, 7, 7, 7, 7, 3, 1, 1, 1}));
    EXPECT_EQ(Values(bet.otherPressures), (std::vector<double>{0.02, 0.40}));
    ASSERT_EQ(bet.otherTransform.GetCount(), 2u);
    // The transform is x / ((1 - x) Q), which is x over the Rouquerol value of the same point:
    // 0.02 / 42.77396 = 0.000467574 and 0.40 / 59.25926 = 0.00675.
    ExpectRel(bet.otherTransform[0], 0.00046757414785303234);
    ExpectRel(bet.otherTransform[1], 0.006750000000000001);
    ExpectRel(bet.otherRouquerol[0], 42.77396449704142);
    ExpectRel(bet.otherRouquerol[1], 59.25925925925925);
    ExpectRel(bet.surfaceArea, 260.99186501603083);
}

TEST_F(BETRun, ExcludedPointsAndPointsAtTheFitBounds)
{
    // 0.05 and 0.30 lie on the fit bounds and are fitted; the excluded 0.20 only counts
    // as a point, and a point at relative pressure 1 is never fitted.
    Points points = S1();
    // Both ranges below reach up to 1.0, so it is not a bound that keeps this point out of the
    // fit. At x = 1 the factor 1 - x in the transform's denominator is zero.
    points.back() = {1.0, 200};
    CBETReportType& own = AddIsotherm(points).BET();
    own.GetPressureRange()->Set(0.0, 1.0, 1);
    own.SetFitBounds(0.05, 1.0);
    // Rows count from 0, so row 6 is the seventh point, 0.20. Its flag becomes 5, which is the 7
    // of a fitted point without the 2.
    Isotherm(0).Points.GetRow(6).SetExcluded(0, true);
    EXPECT_TRUE(Report().DoInitReport(list, 1));
    EXPECT_EQ(Values(Report().GetCalculation(0).flags),
              (std::vector<short>{3, 7, 7, 7, 7, 7, 5, 7, 7, 7, 7, 7, 1}));
}

// The first target is stored 1e-9 below its bound and the sixth 3e-8 above, and both must be
// fitted, whereas 1e-7 above is outside. The tolerance at the upper bound thus has to lie between
// 3e-8 and 1e-7; an exact comparison would lose two of the six points.
TEST_F(BETRun, PointsOnTheBoundsAtStoredPrecisionAreFitted)
{
    // The six targets 0.05 to 0.30 as a single-precision analyser stores them, on an exact
    // BET isotherm with C = 100 and Qm = 50 cm3/g, and a seventh point 1e-7 past 0.30.
    // Hand-worked: area = 0.162 nm2 x 6.02214129e23 x 50 / 2.2414e22 = 217.6289125 m2/g.
    const double x[] = {0.049999999, 0.10, 0.15, 0.20, 0.25, 0.300000030, 0.3000001};
    Points points;
    // The quantity comes from the BET equation, Q = Qm C p / ((1 - p)(1 + (C - 1) p)). At p = 0.10
    // that is 500 / (0.9 x 10.9) = 50.97. The transform is then an exact straight line, and the
    // fit has to give back C and Qm up to rounding.
    for (double p : x)
        points.emplace_back(p, 50.0 * 100.0 * p / ((1.0 - p) * (1.0 + 99.0 * p)));
    AddIsotherm(points);
    ASSERT_TRUE(Report().DoInitReport(list, 1));
    const CNumBETCalculation& bet = Report().GetCalculation(0);
    EXPECT_EQ(Values(bet.flags), (std::vector<short>{7, 7, 7, 7, 7, 7, 1}));
    EXPECT_EQ(bet.fitPressures.GetCount(), 6u);
    ExpectRel(bet.surfaceArea, 217.6289125, 1e-9);
    ExpectRel(bet.constantC, 100.0, 1e-9);
}

// This failure has a status of its own, apart from the 1 of an isotherm without fittable points,
// and its own error text. The results must be plain zeros, not the outcome of a division by a zero
// quantity.
TEST_F(BETRun, AnIsothermWithNothingAdsorbedSaysSoAndGivesNoArea)
{
    AddIsotherm(all_zero_test::ZeroIsotherm());
    EXPECT_FALSE(Report().DoInitReport(list, 1));
    const CNumBETCalculation& bet = Report().GetCalculation(0);
    EXPECT_EQ(bet.status, CNumBETCalculation::NothingAdsorbed);
    EXPECT_FALSE(bet.HasResults());
    EXPECT_EQ(bet.surfaceArea, 0.0);
    EXPECT_EQ(bet.constantC, 0.0);
    EXPECT_EQ(bet.correlation, 0.0);
    EXPECT_EQ(Report().GetErrors(), Texts({5422, 38460, 5071}));
}

TEST_F(BETRun, TableModeInterpolatesTheTablePressures)
{
    AddIsotherm(S1());
    Report().SetUseTable(1);
    EXPECT_TRUE(Report().DoInitReport(list, 1));
    const CNumBETCalculation& bet = Report().GetCalculation(0);
    EXPECT_EQ(Values(bet.relativePressures), (std::vector<double>{0.05, 0.125, 0.2, 0.275, 0.35}));
    EXPECT_EQ(Values(bet.flags), (std::vector<short>{15, 15, 15, 15, 11}));
    const double quantities[] = {54.36122680802726, 64.83277575606947, 72.65322580645159, 81.03474660329158,
                                 90.8371906925437};
    for (int i = 0; i < 5; ++i)
        ExpectRel(bet.quantities[i], quantities[i]);
    EXPECT_EQ(bet.status, 4);
    ExpectRel(bet.surfaceArea, 261.5311915778197, 1e-9);
    ExpectRel(bet.constantC, 117.18842836896853, 1e-9);
    ExpectRel(bet.monolayerQuantity, 60.08649966743683, 1e-9);
    ExpectRel(bet.correlation, 0.999999662989122, 1e-9);
}

// A table needs at least three leading rows that do not descend. Each row must also lie above the
// first point of the isotherm, and each but the last must have a point beyond it. Text 5150 comes
// twice in these cases, but once in the interactive editor's test, where the points are fitted
// instead of the table.
TEST_F(BETRun, UnusableOrUncoveredTablesAsTheSample)
{
    struct SCase {
        std::vector<double> table;
        bool initialises;
        short status;
        std::vector<unsigned int> errors;
    };
    const SCase cases[] = {
        {{0.05, 0.1, 0.08, 0.2}, false, 1, {5422, 8120, 5211, 5071}},  // only two leading rows
        {{}, false, 1, {5422, 8120, 5211, 5071}},
        {{0.05, 0.05, 0.1}, true, 4, {5422}},  // equal neighbours count
        {{0.02, 0.1, 0.2, 0.3}, false, 1, {5422, 5150, 5211, 5150, 5071}},  // not above the first point
        {{0.05, 0.1, 0.96, 0.99}, false, 1, {5422, 5150, 5211, 5150, 5071}},  // no point beyond 0.96
        {{0.05, 0.1, 0.2, 1.5}, true, 4, {5422}},  // the last row may lie beyond the isotherm
    };
    for (const SCase& c : cases) {
        // AddIsotherm appends, so without the clearing a run over one isotherm would take the
        // first case's sample again. The new sample also brings an empty error list, which the
        // comparison of the whole list relies on.
        list.Clear();
        samples.clear();
        tableLists.clear();
        AddIsotherm(S1());
        SetTable(c.table);
        EXPECT_EQ(Report().DoInitReport(list, 1), c.initialises) << c.table.size();
        EXPECT_EQ(Report().GetCalculation(0).status, c.status) << c.table.size();
        std::vector<CStr> errors;
        for (unsigned int id : c.errors)
            errors.emplace_back(id);
        EXPECT_EQ(Report().GetErrors(), errors) << c.table.size();
        EXPECT_EQ(Report().HasErrorPage(), !c.initialises);
    }
}

TEST_F(BETRun, ASampleWithoutFittablePointsIsNotGenerated)
{
    AddIsotherm(kAboveFitRange);
    EXPECT_FALSE(Report().DoInitReport(list, 1));
    EXPECT_FALSE(Report().IsInitialised());
    EXPECT_TRUE(Report().HasErrorPage());
    EXPECT_EQ(Report().GetCalculation(0).status, 1);
    EXPECT_EQ(Report().GetErrors(), Texts({5422, 5211, 5071}));
}

// A failed overlay does not fail the report: the run still returns true, and the failure shows in
// the item's flag and on the error page. The closing text 5071, which comes when the sample itself
// fails, is absent.
TEST_F(BETRun, AFailedOverlayIsFlaggedAndHeadedOncePerFile)
{
    AddIsotherm(S1());
    AddIsotherm(kAboveFitRange);
    Report().SetGraphFlag(CBETReportType::Overlay, 1);
    ASSERT_EQ(Report().GetDataItemCount(list), 2);
    const CStr header = CStr(5416u) + Isotherm(1).GetFileSpec().GetCompactPath(54);
    const std::vector<CStr> firstRun{CStr(5422u), CStr(5420u), CStr(5417u), header, CStr(5211u)};
    // The error list is kept from run to run. Running twice without ClearErrors shows that the
    // general text and the headings are not written again for a file that already has them.
    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(Report().DoInitReport(list, 2));
        EXPECT_EQ(Report().GetCalculation(1).status, 1);
        EXPECT_TRUE(Report().IsDataItemFailed(1));
        EXPECT_FALSE(Report().IsDataItemFailed(0));
        EXPECT_TRUE(Report().HasErrorPage());
    }
    // The second run adds only the overlay's failure again.
    std::vector<CStr> both = firstRun;
    both.push_back(CStr(5211u));
    EXPECT_EQ(Report().GetErrors(), both);
}

// The same points are used twice, so the differences can come from the overlay's own options
// alone. Its bounds of 0.05 to 0.20 take in 0.05, 0.08, 0.11, 0.14, 0.17 and 0.20, six points
// against the sample's eight.
TEST_F(BETRun, EachOverlayUsesItsOwnSamplesRanges)
{
    AddIsotherm(S1());
    AddIsotherm(S1(), 0.2).BET().SetFitBounds(0.05, 0.20);
    Report().SetPageFlag(CBETReportType::IsothermPlot, 1);
    Report().SetGraphFlag(CBETReportType::Overlay2, 1);
    EXPECT_TRUE(Report().DoInitReport(list, 2));
    EXPECT_EQ(Report().GetCalculation(0).fitPressures.GetCount(), 8u);
    EXPECT_EQ(Report().GetCalculation(1).fitPressures.GetCount(), 6u);
    EXPECT_EQ(Report().GetCalculation(1).crossSection, 0.2);
    EXPECT_FALSE(Report().HasErrorPage());
}

TEST_F(BETRun, WithBothOverlaySwitchesOffOnlyTheSampleCounts)
{
    AddIsotherm(S1());
    AddIsotherm(kAboveFitRange);
    Report().SetPageFlag(CBETReportType::IsothermPlot, 1);
    EXPECT_EQ(Report().GetDataItemCount(list), 1);
    // The second isotherm would fail if it were calculated. The count of 1 keeps it out, so no
    // error is added for it, and its index gives the same shared calculation as one far out of
    // range.
    EXPECT_TRUE(Report().DoInitReport(list, static_cast<unsigned int>(Report().GetDataItemCount(list))));
    EXPECT_EQ(Report().GetErrors(), Texts({5422}));
    EXPECT_FALSE(Report().HasErrorPage());
    EXPECT_EQ(&Report().GetCalculation(1), &Report().GetCalculation(99));
}

TEST_F(BETRun, NoDataAndTheSharedEmptyCalculation)
{
    AddIsotherm(S1());
    // 65536 is one more than 16 bits hold and would become 0 if cut to them; it must be refused
    // just as 0 is. The errors are cleared in each pass because they would otherwise add up and
    // the count of 1 would not hold.
    for (unsigned int count : {0u, 65536u}) {
        Report().ClearErrors();
        EXPECT_FALSE(Report().DoInitReport(list, count));
        ASSERT_EQ(Report().GetErrorCount(), 1u);
        EXPECT_EQ(Report().GetErrors()[0].Left(5), CStr(u"1001-"));
    }
    // An index below or beyond the calculations gives one shared object instead of an error. Its
    // cross section is 1, not 0, while its status of 1 marks it as a failed fit.
    const CNumBETCalculation& empty = Report().GetCalculation(-1);
    EXPECT_EQ(&empty, &Report().GetCalculation(7));
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.crossSection, 1.0);
    EXPECT_EQ(empty.surfaceArea, 0.0);
}

TEST_F(BETRun, ARunWithoutDataLeavesNoResultsOfTheRunBefore)
{
    AddIsotherm(S1());
    ASSERT_TRUE(Report().DoInitReport(list, 1));
    ASSERT_EQ(Report().GetCalculation(0).status, 4);
    GADList none;
    EXPECT_FALSE(Report().DoInitReport(none, 0));
    EXPECT_FALSE(Report().IsInitialised());
    EXPECT_EQ(&Report().GetCalculation(0), &Report().GetCalculation(-1));
    EXPECT_EQ(Report().GetSurfaceArea(), 0.0);
    // The good fit before is not what the checks now judge: the empty calculation fails.
    EXPECT_TRUE(Report().ValidationFailed(none));
    EXPECT_TRUE(Report().CheckCorrelation());
}

TEST_F(BETRun, AReportRangeStoredAsAbsolutePressureSelectsByPressure)
{
    // The fixture's points lie at 760 mmHg times their relative pressure: 38-228 mmHg is
    // 0.05-0.30, the same eight points as the relative range of the defaults.
    AddIsotherm(S1()).BET().GetPressureRange()->Set(38.0, 228.0, 0);
    EXPECT_TRUE(Report().DoInitReport(list, 1));
    const CNumBETCalculation& bet = Report().GetCalculation(0);
    EXPECT_EQ(Values(bet.flags), (std::vector<short>{1, 7, 7, 7, 7, 7, 7, 7, 7, 1, 1, 1, 1}));
    ExpectRel(bet.surfaceArea, 260.99186501603083);
    // A wider absolute range takes the ends in as the other set, as the relative one does.
    Report().GetPressureRange()->Set(15.0, 305.0, 0);
    // In absolute pressure 0.02 is 15.2 mmHg and 0.40 is 304 mmHg, so 15 to 305 just takes in both
    // ends. They read 3 because the fit bounds still leave them out.
    EXPECT_TRUE(Report().DoInitReport(list, 1));
    EXPECT_EQ(Values(Report().GetCalculation(0).flags), (std::vector<short>{3, 7, 7, 7, 7, 7, 7, 7, 7, 3, 1, 1, 1}));
}

// The cross section is taken from the isotherm's own data and is there even without BET options,
// whereas the pressures are left out. The sample and the table list are declared before the
// isotherm data built on them, so they outlive it.
TEST_F(BETRun, AnIsothermWhoseSampleHasNoBETOptionsGetsAnEmptyInput)
{
    AddIsotherm(S1());
    sample_base_test::CTestSample bare(manager, sample_base_test::SpecOf(folder / "bare.SMP"), 4);
    CTableReportList none;
    GAD other(&bare, none);
    other.CrossSectionalArea = 0.162;
    SBETCalcInput input;
    Report().BuildCalcInput(input, other);
    EXPECT_EQ(input.relativePressures.GetCount(), 0u);
    EXPECT_EQ(input.crossSection, 0.162);
}

// The flags carry no 8, so the fit used the points and reached status 4. The table starts at 0.02,
// which is not above the first point, and this alone makes the run return false.
TEST_F(BETRun, TheInteractiveEditorFitsThePointsButStillChecksTheTable)
{
    AddIsotherm(S1());
    SetTable({0.02, 0.1, 0.2, 0.3});
    Report().SetInteractive(true);
    EXPECT_FALSE(Report().DoInitReport(list, 1));
    EXPECT_EQ(Report().GetCalculation(0).status, 4);
    EXPECT_EQ(Values(Report().GetCalculation(0).flags), (std::vector<short>{1, 7, 7, 7, 7, 7, 7, 7, 7, 1, 1, 1, 1}));
    EXPECT_EQ(Report().GetErrors(), Texts({5422, 5150, 5071}));
}

}  // namespace VESTRA_TEST_FILE
