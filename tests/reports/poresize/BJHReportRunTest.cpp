// The BJH and Dollimore-Heal run over a sample whose desorption branch is the
// engine's 28-point nitrogen set: totals, the tabular columns in Å, fixed pore
// sizes, the messages by status, page mapping and titles, the conditions and the
// exported distribution, against values worked out for the set.
#include <gtest/gtest.h>

#include <vector>

#include "core/text/Format.h"
#include "reports/model/results/ReportResults.h"
#include "tests/reports/poresize/BJHSampleFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using bjh_test::BJHRun;
using bjh_test::ExpectRel;

}  // namespace

// Each AddIsotherm call appends one sample to the fixture's list, and Report() with no number
// means report 107 of the first sample. The totals and columns read below depend on DoInitReport
// having run first.
TEST_F(BJHRun, TotalsAndColumnsAtTheDefaults)
{
    AddIsotherm(false);
    ASSERT_TRUE(Report().DoInitReport(list, 1));
    const CBJHCalc& calc = Report().GetCalculation(0);
    EXPECT_EQ(calc.GetStatus(), 0);
    EXPECT_EQ(calc.GetGroupsInRange(), 20u);
    ExpectRel(Report().GetTotalPoreVolume().GetValue(), 0.5197183262372714);
    ExpectRel(Report().GetTotalPoreArea().GetValue(), 330.12531283719005);
    // Four times volume over area, with 10000 turning cm³ per m² into Å: 40000 * 0.51972 / 330.125
    // = 62.97.
    ExpectRel(Report().GetAveragePoreDiameter().GetValue(), 62.97224793466039);

    const std::vector<double> average = Column(BJHAverageDiameter);
    ASSERT_EQ(average.size(), 20u);
    ExpectRel(average[0], 785.1809943962926);
    ExpectRel(Column(BJHIncrementalVolume)[0], 0.01887556207344453);
    // The area follows from the volume and the average diameter on the same row: 40000 * 0.0188756
    // / 785.181 = 0.96159.
    ExpectRel(Column(BJHIncrementalArea)[0], 0.9615903700245579);
    ExpectRel(Column(BJHCumulativeVolumeColumn)[19], 0.5197183262372714);
    ExpectRel(Column(BJHDifferentialVolumeColumn)[0], 1.4810531272389261e-05);
    // Both differentials divide the first increment, 0.0188756, by the group's width. The plain
    // one uses the difference of the boundaries, about 1934.1 - 659.6 = 1274.5. This one uses the
    // difference of their base-10 logarithms, about 0.4672.
    ExpectRel(Column(BJHLogDifferentialVolumeColumn)[0], 0.04040175755088444);

    ASSERT_TRUE(Report().CheckColumns());
    // Twenty groups need 21 boundaries, so this column is one longer than the others. Entry 1 is
    // the lower edge of the first group, which is why it lies below that group's average of
    // 785.18.
    EXPECT_EQ(Report().GetColumnValues(0).size(), 21u);
    ExpectRel(Report().GetColumnValues(0)[1], 659.5878883028893);

    // The rows stay ordered from the largest pores down and only the direction of summing turns.
    // The total therefore moves to row 0, and row 19 keeps just the smallest group's own volume.
    // No new run is needed, because the columns are worked out on request.
    Report().SetCumulativeFromSmall(CumulativeFromSmallest);
    ExpectRel(Column(BJHCumulativeVolumeColumn)[0], 0.5197183262372714);
    ExpectRel(Column(BJHCumulativeVolumeColumn)[19], 0.014020494145591195);
}

TEST_F(BJHRun, NanometresAndRadius)
{
    AddIsotherm(false);
    ASSERT_TRUE(Report().DoInitReport(list, 1));
    // Units are changed after the run on purpose, since they apply when a column is read. Choice
    // 30 halves the diameter and the nanometre scale divides by ten: 785.181 / 2 / 10 = 39.259.
    // TearDown puts back both global choices.
    GetBaseUnits().SetActiveChoice(BJHPoreDim_T::Instance(), 30);
    ChooseLength(0.1);
    ExpectRel(Column(BJHAverageDiameter)[0], 39.25904971981463);
    // A differential is per unit of length, so it scales the opposite way: 1.48105e-5 * 2 * 10 =
    // 2.9621e-4.
    ExpectRel(Column(BJHDifferentialVolumeColumn)[0], 2.9621062544778522e-04);
}

TEST_F(BJHRun, FixedPoreSizes)
{
    AddIsotherm(false);
    // This is a reference into the report, so the edits below reach its table directly.
    CFixedPoreTable& fixed = Report().GetFixedPoreTable();
    ASSERT_TRUE(Report().DoInitReport(list, 1));
    Report().SetTabularIntervals(BJHFixedIntervals);
    // The default table: one interval from 10 to 5.
    EXPECT_EQ(Column(BJHDiameterRange), (std::vector<double>{10.0, 5.0}));
    EXPECT_EQ(Column(BJHAverageDiameter), (std::vector<double>{7.5}));

    // Five sizes bound four intervals, and each fixed interval reports its midpoint, as in (300 +
    // 100) / 2 = 200.
    fixed.SetSize(5);
    const double sizes[] = {300, 100, 50, 30, 20};
    for (std::uint16_t k = 0; k < 5; ++k)
        fixed.GetAt(k).value = sizes[k];
    EXPECT_EQ(Column(BJHAverageDiameter), (std::vector<double>{200, 75, 40, 25}));
    const std::vector<double> cumulative = Column(BJHCumulativeVolumeColumn);
    const double expected[] = {0.0410080669332506, 0.4666902801221668, 0.5197183262372714, 0.5197183262372714};
    // Each increment is the difference of neighbouring cumulative values, for example 0.46669 -
    // 0.04101 = 0.42568. The total is already reached at 30, so the interval from 30 to 20 adds
    // nothing.
    const double increments[] = {0.0410080669332506, 0.4256822131889162, 0.05302804611510464, 0};
    const std::vector<double> incremental = Column(BJHIncrementalVolume);
    ASSERT_EQ(cumulative.size(), 4u);
    ASSERT_EQ(incremental.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        ExpectRel(cumulative[k], expected[k], 1e-9);
        // The tolerance is absolute here because ExpectRel scales its own by the expected value,
        // which would leave none at all for the expected 0.
        EXPECT_NEAR(incremental[k], increments[k], 1e-12);
    }
    // The boundary pressures are interpolated over all n + 1 boundaries.
    EXPECT_EQ(Column(BJHRelativePressure).size(), 4u);
}

TEST_F(BJHRun, AdsorptionBranchAndCorrections)
{
    AddIsotherm(true);
    ASSERT_TRUE(Report(106).DoInitReport(list, 1));
    // The fixture feeds the same 28 points in rising order for adsorption, so the totals must
    // equal those of the desorption report.
    ExpectRel(Report(106).GetTotalPoreVolume().GetValue(), 0.5197183262372714);
    ExpectRel(Report(106).GetTotalPoreArea().GetValue(), 330.12531283719005);
    Report(106).SetCorrection(CBJHCalc::Standard);
    // The correction enters the calculation itself, so the report has to be run again before the
    // totals change.
    ASSERT_TRUE(Report(106).DoInitReport(list, 1));
    ExpectRel(Report(106).GetTotalPoreVolume().GetValue(), 0.5371322930842759);
    ExpectRel(Report(106).GetTotalPoreArea().GetValue(), 338.7013244508793);
}

TEST_F(BJHRun, PoreDiameterAt)
{
    AddIsotherm(false);
    // No DoInitReport comes first: the diameter follows from the pressure, the adsorptive's name
    // and the report's settings alone.
    ExpectRel(Report().PoreDiameterAt(0.95, CStr(u"N2")), 403.12228992498075);
    ExpectRel(Report().PoreDiameterAt(0.8, CStr(u"n2")), 106.09119600735362);
    EXPECT_EQ(Report().PoreDiameterAt(0.8, CStr(u"CO2")), 0.0);
    Report().SetThicknessEquation(CThicknessFunction::UserTable);
    // Zero is the answer whenever an ingredient is lacking, be it the adsorptive's property
    // factor, as for CO2 above, or a thickness curve, as here.
    EXPECT_EQ(Report().PoreDiameterAt(0.8, CStr(u"N2")), 0.0);
}

// A failing sample answers false after 5535 and the status's message.
TEST_F(BJHRun, SampleWithoutPropertyFactor)
{
    AddIsotherm(false, 1.0, "CO2");
    // The run as a whole fails because the list's only sample does. A failing overlay behind a
    // good first sample leaves the result true.
    EXPECT_FALSE(Report().DoInitReport(list, 1));
    EXPECT_EQ(Report().GetCalculation(0).GetStatus(), CBJHCalc::BadPropertyFactor);
    EXPECT_EQ(Report().GetErrors(),
              (std::vector<CStr>{CStr(5422), CStr(LoadFormat(5535) % CStr(5240).ToWide()), CStr(5539)}));
}

TEST_F(BJHRun, SampleWithoutThicknessCurve)
{
    AddIsotherm(false);
    Report().SetThicknessEquation(CThicknessFunction::UserTable);
    EXPECT_FALSE(Report().DoInitReport(list, 1));
    EXPECT_EQ(Report().GetCalculation(0).GetStatus(), CBJHCalc::NoThicknessFunction);
    // For report 107, 5240 is the text id of the method name and 5242 that of the branch name.
    const CStr message(boost::wformat(L"%s: %s %s") % CStr(3109).ToWide() % CStr(5240).ToWide() %
                       CStr(5242).ToWide());
    ASSERT_EQ(Report().GetErrors().size(), 3u);
    EXPECT_EQ(Report().GetErrors()[2], message);
}

TEST_F(BJHRun, FailedOverlayPagesAndTitles)
{
    AddIsotherm(false);
    // Scaling by 0.1 brings the highest relative pressure from 0.99 down to 0.099, which leaves
    // the calculation too few points.
    AddIsotherm(false, 0.1);  // every point below 0.1
    Report().SetReportSelection(0, 1);
    Report().SetReportSelection(3, 1);
    ASSERT_TRUE(Report().DoInitReport(list, 2));
    EXPECT_EQ(Report().GetCalculation(1).GetStatus(), CBJHCalc::TooFewPoints);
    EXPECT_TRUE(Report().IsDataItemFailed(1));
    const std::vector<CStr>& errors = Report().GetErrors();
    // Four heading entries, the last of them naming the overlay's file, come before the two
    // messages for its status.
    ASSERT_EQ(errors.size(), 6u);
    EXPECT_EQ(errors[0], CStr(5422));
    EXPECT_EQ(errors[1], CStr(5420));
    EXPECT_EQ(errors[2], CStr(5417));
    EXPECT_EQ(errors[3], CStr(5416) + list.GetAt(1)->GetFileSpec().GetCompactPath(54));
    EXPECT_EQ(errors[4], CStr(LoadFormat(5536) % CStr(5240).ToWide()));
    EXPECT_EQ(errors[5], CStr(LoadFormat(5533) % CStr(5240).ToWide() % CStr(5242).ToWide()));
    // A second run adds no heading again.
    ASSERT_TRUE(Report().DoInitReport(list, 2));
    // Errors accumulate over runs. The four headings are written once and only the two messages
    // repeat, so 6 + 2 = 8.
    EXPECT_EQ(Report().GetErrors().size(), 8u);

    // One error page comes first, followed by a page for each selected slot in rising order, here
    // 0 and 3.
    EXPECT_EQ(Report().GetPageCount(), 3);
    EXPECT_EQ(Report().PageToSlot(0), CBJHBaseReportType::kErrorSlot);
    EXPECT_EQ(Report().PageToSlot(1), 0);
    EXPECT_EQ(Report().PageToSlot(2), 3);
    EXPECT_EQ(Report().GetPageTitle(0),
              CStr(boost::wformat(L"%s %s Error Report") % CStr(5240).ToWide() % CStr(5242).ToWide()));

    // Two graphs of kind 3: kind 2's title, then numbered.
    Report().SetReportSelection(0, 0);
    // Slots 1 and 3 are now selected and take their graphs from plots 0 and 2, one below the slot
    // number. The pages follow the new selection without another run.
    Report().SetReportSelection(1, 1);
    Report().GetPlot(0).graphKind = BJHDifferentialVolume;
    Report().GetPlot(2).graphKind = BJHDifferentialVolume;
    EXPECT_EQ(Report().GetPageTitle(1), Report().PageKindTitle(2));
    EXPECT_EQ(Report().GetPageTitle(2), CStr(boost::wformat(L"%s %u") % Report().PageKindTitle(2).ToWide() % 2u));
}

TEST_F(BJHRun, Conditions)
{
    AddIsotherm(false);
    AddIsotherm(true);
    GADList& both = list;
    EXPECT_FALSE(Report(107).ValidationFailed(both));
    GADList adsorption;
    (void)adsorption;
    Report(107).SetPoreRange(16.9, 3000);
    // The same list passed with the default range just before, so the lower limit of 16.9 alone
    // causes the refusal.
    EXPECT_TRUE(Report(107).ValidationFailed(both));
    Report(107).SetPoreRange(17, 3000);
    Report(121).SetThicknessEquation(CThicknessFunction::CarbonBlack);
    EXPECT_TRUE(Report(121).ValidationFailed(both));
}

TEST_F(BJHRun, ExportedDistribution)
{
    AddIsotherm(false);
    ASSERT_TRUE(Report().DoInitReport(list, 1));
    SReportResults results{CStr()};
    Report().ExportResults(results, 0);
    EXPECT_EQ(results.name, CStr(u"incremental distribution"));
    ASSERT_EQ(results.xValues.size(), 20u);
    // The exported sizes are the lower edges of the groups, not their averages, which gives 20
    // values from 21 boundaries.
    ExpectRel(results.xValues[0], 659.5878883028893);
    ExpectRel(results.yValues[0], 0.01887556207344453);
    SReportResults untouched{CStr(u"x")};
    // Data item indexes end at 25, so 26 has no distribution and the caller's object must stay as
    // it was.
    Report().ExportResults(untouched, 26);
    EXPECT_EQ(untouched.name, CStr(u"x"));
    EXPECT_TRUE(untouched.xValues.empty());
}

// A count past the list computes what the list holds; a full list of 26 items fills
// every flag and heading slot and no more.
TEST_F(BJHRun, CountsPastTheListOrTheFlags)
{
    AddIsotherm(false);
    AddIsotherm(false);
    ASSERT_TRUE(Report().DoInitReport(list, 40));
    EXPECT_EQ(Report().GetCalculation(1).GetStatus(), CBJHCalc::Computed);
    EXPECT_EQ(Report().GetCalculation(2).GetStatus(), CBJHCalc::NotComputed);
    EXPECT_FALSE(Report().IsDataItemFailed(2));

    // Two good samples are already in the list. From index 2 on, even positions get a good sample
    // and odd ones a failing one, so failures fall on 3, 5 and so on up to 25, the last slot.
    while (list.GetCount() < CBJHBaseReportType::kMaxDataItems)
        AddIsotherm(false, list.GetCount() % 2 == 0 ? 1.0 : 0.1);
    ASSERT_EQ(list.GetCount(), 26);
    ASSERT_TRUE(Report().DoInitReport(list, 65535));
    for (int i = 0; i < 26; ++i)
        EXPECT_EQ(Report().IsDataItemFailed(i), i > 2 && i % 2 == 1) << i;
    EXPECT_EQ(Report().GetCalculation(25).GetStatus(), CBJHCalc::TooFewPoints);
    EXPECT_EQ(Report().GetCalculation(26).GetStatus(), CBJHCalc::NotComputed);
    // Asking one past the last slot is allowed and answers as for an item that was never run.
    EXPECT_FALSE(Report().IsDataItemFailed(26));
}

}  // namespace VESTRA_TEST_FILE
