// The F-plot's comparison with a reference isotherm and its run over a sample and its
// overlays: the worked example, the span's ends, a reference with a desorption branch,
// each failure and the error list over repeated runs.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/reports/fits/FPlotSampleFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using fplot_test::FPlotRun;
using fplot_test::Points;
using fplot_test::Reference;
using fplot_test::Sample;

// Collecting the pressures lets a test compare count, order and exact values in one step, with all
// of them printed on failure.
std::vector<double> Xs(const std::vector<CVXPoint>& points)
{
    std::vector<double> x;
    for (const CVXPoint& p : points)
        x.push_back(p.X());
    return x;
}

std::vector<CStr> Texts(std::initializer_list<unsigned int> ids)
{
    std::vector<CStr> texts;
    for (unsigned int id : ids)
        texts.emplace_back(id);
    return texts;
}

}  // namespace

TEST_F(FPlotRun, WorkedExampleGivesTheRatiosAtTheReferenceNodes)
{
    AddIsotherm(Sample()).SetReference("/data/ref.SMP", Reference());
    ASSERT_EQ(Report().Compare(Isotherm(0), Report().GetReferencePoints()), 0);
    EXPECT_EQ(Xs(Report().GetComparisonPoints()), (std::vector<double>{0.1, 0.3, 0.7, 0.9}));
    const std::vector<double> sample{55, 71.4, 121, 190};
    const std::vector<double> reference{50, 68, 110, 200};
    const std::vector<double> ratios{1.1, 1.05, 1.1, 0.95};
    // The size is asserted before the loop because the loop indexes both lists; a shorter list
    // would otherwise be read past its end.
    ASSERT_EQ(Report().GetReferenceQuantities().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        // The sample's quantities must come through unchanged and are compared exactly, while the
        // reference's are allowed a rounding error. The two lists run in parallel, so index i
        // means the same pressure in both. At 0.3 the ratio is 71.4 / 68 = 1.05.
        EXPECT_EQ(Report().GetComparisonPoints()[i].Y(), sample[i]);
        EXPECT_EQ(Report().GetReferenceQuantities()[i].X(), Report().GetComparisonPoints()[i].X());
        EXPECT_NEAR(Report().GetReferenceQuantities()[i].Y(), reference[i], 1e-12);
        EXPECT_NEAR(sample[i] / Report().GetReferenceQuantities()[i].Y(), ratios[i], 1e-12);
    }
}

TEST_F(FPlotRun, APointAtTheLargestReferencePressureStaysOneAboveGoes)
{
    // The reference ends at 0.9. That pressure itself is kept, while a point 1e-7 higher is
    // dropped, so the upper end of the span has no slack of that size.
    AddIsotherm({{0.9, 190}, {0.9000001, 191}}).SetReference("/data/ref.SMP", Reference());
    ASSERT_EQ(Report().Compare(Isotherm(0), Report().GetReferencePoints()), 0);
    EXPECT_EQ(Xs(Report().GetComparisonPoints()), (std::vector<double>{0.9}));
}

TEST_F(FPlotRun, AReferenceWithADesorptionBranchComparesOverItsAdsorptionBranch)
{
    // As the editor copies every point: the desorption points come back down.
    Points withDesorption = Reference();
    // At 0.3 the reference now has 68 going up and 90 coming down, and likewise two quantities at
    // 0.5 and 0.7. The expected 68, 85 and 110 show that the added points have no influence.
    withDesorption.insert(withDesorption.end(), {{0.7, 150}, {0.5, 120}, {0.3, 90}});
    AddIsotherm({{0.3, 68}, {0.5, 85}, {0.7, 110}}).SetReference("/data/ref.SMP", withDesorption);
    ASSERT_EQ(Report().Compare(Isotherm(0), Report().GetReferencePoints()), 0);
    ASSERT_EQ(Report().GetReferenceQuantities().size(), 3u);
    EXPECT_NEAR(Report().GetReferenceQuantities()[0].Y(), 68, 1e-12);
    EXPECT_NEAR(Report().GetReferenceQuantities()[1].Y(), 85, 1e-12);
    EXPECT_NEAR(Report().GetReferenceQuantities()[2].Y(), 110, 1e-12);
}

TEST_F(FPlotRun, EachFailureLeavesTheComparisonEmpty)
{
    struct SCase {
        const char* name;
        const char* file;  // "" : none chosen
        Points reference;
        double rangeLow, rangeHigh;  // the sample's own report range
        // Zero means success. The other values serve as text ids too: 7344 and 7346 turn up as
        // lines of the error list in the tests below.
        std::uint16_t expected;
    };
    // Each failing case breaks one condition and keeps the others good, so its code is
    // unambiguous. In the fourth, the reference spans 0.4 to 0.6, between the sample's points at
    // 0.3 and 0.7, so nothing can be compared.
    const SCase cases[] = {
        {"no reference file", "", Reference(), 0.0, 1.0, 7346},
        {"no report point in the range", "/r.SMP", Reference(), 0.96, 1.0, 7347},
        {"no reference point", "/r.SMP", {}, 0.0, 1.0, 7345},
        {"no point inside the span", "/r.SMP", {{0.4, 80}, {0.5, 85}, {0.6, 95}}, 0.0, 1.0, 7344},
        {"the worked example", "/r.SMP", Reference(), 0.0, 1.0, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The isotherms go before the samples they were built on. With the samples gone, the next
        // AddIsotherm supplies the first one again, which Report() uses.
        list.Clear();
        samples.clear();
        tableLists.clear();
        fplot_test::CSampleWithFPlot& sample = AddIsotherm(Sample());
        sample.SetReference(c.file, c.reference);
        sample.FPlot().GetPressureRange()->Set(c.rangeLow, c.rangeHigh, 1);
        EXPECT_EQ(Report().Compare(Isotherm(0), Report().GetReferencePoints()), c.expected);
        // Both lists must be empty exactly when the comparison fails; the worked example at the
        // end checks the other direction.
        EXPECT_EQ(Report().GetComparisonPoints().empty(), c.expected != 0);
        EXPECT_EQ(Report().GetReferenceQuantities().empty(), c.expected != 0);
    }
}

TEST_F(FPlotRun, DefaultOptionsFailWithNoReferenceFile)
{
    AddIsotherm(Sample());
    // The default reference already holds one point, so the failure below is the missing file
    // (7346) and not the missing points (7345).
    EXPECT_EQ(Report().GetReferencePoints().GetCount(), 1);
    EXPECT_FALSE(Report().DoInitReport(list, 1));
    EXPECT_TRUE(Report().HasErrorPage());
    EXPECT_EQ(Report().GetErrors(), Texts({5422, 7346}));
}

TEST_F(FPlotRun, RepeatedRunsWriteEachLineOnce)
{
    AddIsotherm(Sample()).SetReference("/data/ref.SMP", Reference());
    // The overlay fails against the sample's reference: none of its points lies in it.
    AddIsotherm({{0.95, 300}, {0.97, 310}});
    AddIsotherm(Sample());
    for (int run = 0; run < 2; ++run) {
        // A failing overlay does not fail the run: the sample and the second overlay still have
        // results, and the error page is added beside them.
        EXPECT_TRUE(Report().DoInitReport(list, 3));
        EXPECT_TRUE(Report().HasErrorPage());
        EXPECT_FALSE(Report().IsDataItemFailed(0));
        EXPECT_TRUE(Report().IsDataItemFailed(1));
        EXPECT_FALSE(Report().IsDataItemFailed(2));
    }
    // The first seven lines come from the first run: the sample's heading lines, then a 5417 line
    // and a path line for each overlay, with 7344 after the first. The second run finds the
    // headings already written and adds just the last 7344.
    const CStr overlay1 = CStr(5416u) + Isotherm(1).GetFileSpec().GetCompactPath(54);
    const CStr overlay2 = CStr(5416u) + Isotherm(2).GetFileSpec().GetCompactPath(54);
    // The second run repeats only the failure's line.
    const std::vector<CStr> expected{CStr(5422u), CStr(32540u), CStr(5417u), overlay1,
                                     CStr(7344u), CStr(5417u),  overlay2,    CStr(7344u)};
    EXPECT_EQ(Report().GetErrors(), expected);
}

}  // namespace VESTRA_TEST_FILE
