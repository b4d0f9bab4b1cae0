// What a report asks of an isotherm with the sample's own report types behind it: the
// quantity at a pressure and the report's points, in the range the user set in the
// sample's report options (never that of a registered prototype).
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "reports/framework/isodata/GAD.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "storage/reflection/VXPoint.h"
#include "tests/reports/framework/NumberedReportType.h"
#include "tests/sample/base/SampleBaseTestSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

using sample_base_test::CTestSample;
using sample_base_test::SpecOf;
using Points = std::vector<std::pair<double, double>>;

// A sample whose report options offer BET (103, exclusion bit 0), the isotherm (102, no
// bit), Langmuir (104, bit 1) and BJH desorption (107, bit 2).
class CSampleWithReports : public CTestSample {
public:
    using CTestSample::CTestSample;
    CReportOptionsBase* GetReportOptions() const override { return &options; }

    CReportType& Type(ReportID number) const
    {
        return *dynamic_cast<CReportType*>(options.GetReportList().GetById(number));
    }
    // The point tables' view of the same report types.
    CTableReportList TableList() const
    {
        CTableReportList list;
        for (int i = 0; i < options.GetReportList().GetCount(); ++i)
            list.Add(dynamic_cast<CReportType*>(options.GetReportList().GetAt(i)));
        return list;
    }

    mutable CGasAdsReportOpt options{this, {
        [](CCoordSubset*) -> CReportTypeBase* { return new CTestReportType(103, true); },
        [](CCoordSubset*) -> CReportTypeBase* { return new CTestReportType(102, false); },
        [](CCoordSubset*) -> CReportTypeBase* { return new CTestReportType(104, true); },
        [](CCoordSubset*) -> CReportTypeBase* { return new CTestReportType(107, true); },
    }};
};

class GADReportQueries : public ::testing::Test {
protected:
    // The adsorption branch, then (when given) the desorption branch; nothing shared.
    void Fill(const Points& adsorption, const Points& desorption = {})
    {
        gad.Points.SetSize(0);
        for (const Points* branch : {&adsorption, &desorption})
            for (const auto& [relative, quantity] : *branch)
                gad.Points.InsertRow(CPressureData(760.0 * relative, relative, quantity), gad.Points.GetCount());
        gad.AdsorptionCount = static_cast<std::uint16_t>(adsorption.size());
        gad.DesorptionCount = static_cast<std::uint16_t>(desorption.size());
    }

    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    CSampleWithReports sample{manager, SpecOf(folder / "queries.SMP"), 4};
    // The isotherm's exclusion bits follow the sample's list.
    CTableReportList tableList = sample.TableList();
    GAD gad{&sample, tableList};
};

const Points kAdsorption{{0.05, 20}, {0.10, 31}, {0.20, 40}, {0.30, 44}, {0.50, 50}};

TEST_F(GADReportQueries, ValueAtPressure)
{
    Fill(kAdsorption);
    gad.Points.GetRow(2).SetExcluded(0, true);  // 0.20 out of BET only
    const CPressureRange whole(0.0, 1.0, 1);
    struct SCase {
        double asked;
        ReportID report;
        bool interpolate;
        double pressure, quantity;
    };
    const SCase cases[] = {
        {0.25, 104, true, 0.25, 42.169642857142854},
        {0.15, 104, true, 0.15, 36.53174603174603},
        {0.30, 104, true, 0.30, 44},  // a point at exactly the pressure
        {0.60, 104, true, 0.50, 50},  // outside the points: the nearer end
        {0.02, 104, true, 0.05, 20},
        {0.26, 104, false, 0.30, 44},
        {0.30, 104, false, 0.30, 44},  // exact after nearer-so-far points: its own pressure
        {0.25, 104, false, 0.20, 40},  // the first of two equally near points
        {0.25, 103, true, 0.25, 42.00205592105263},
        {0.25, 102, true, 0.25, 42.169642857142854},  // no exclusion bit
    };
    for (const SCase& c : cases) {
        double pressure = c.asked;
        double quantity = -1.0;
        EXPECT_TRUE(gad.GetValueAtPressure(pressure, quantity, c.report, whole, GAD::Adsorption, c.interpolate));
        EXPECT_DOUBLE_EQ(pressure, c.pressure) << c.asked << " " << c.report;
        EXPECT_NEAR(quantity, c.quantity, 1e-12 * c.quantity) << c.asked << " " << c.report;
    }
}

TEST_F(GADReportQueries, AnEmptyRangeIsTheSampleReportTypesRange)
{
    Fill(kAdsorption);
    sample.Type(104).GetPressureRange()->Set(0.05, 0.25, 1);
    struct SCase {
        double asked;
        bool interpolate;
        double pressure, quantity;
    };
    // With the whole range 0.26 would give 0.30 and 44.
    const SCase cases[] = {{0.25, false, 0.20, 40}, {0.26, false, 0.20, 40}, {0.26, true, 0.20, 40}};
    for (const SCase& c : cases) {
        double pressure = c.asked;
        double quantity = 0.0;
        EXPECT_TRUE(gad.GetValueAtPressure(pressure, quantity, 104, CPressureRange(0.3, 0.3, 1), GAD::Adsorption,
                                           c.interpolate));
        EXPECT_EQ(pressure, c.pressure) << c.asked;
        EXPECT_EQ(quantity, c.quantity) << c.asked;
    }
}

// The points lie at 760 mmHg times their relative pressure. An absolute range selects by the
// absolute pressure: 38 to 152 mmHg is 0.05 to 0.20, so 0.26 finds 0.20 (40), not 0.30.
// A second range narrows the choice further, each range read as its own flag says.
TEST_F(GADReportQueries, ARangeOfAbsolutePressuresSelectsByAbsolutePressure)
{
    Fill(kAdsorption);
    const CPressureRange relativeUpToThirty(0.0, 0.30, 1);
    const CPressureRange absoluteFromSeventySix(76.0, 1000.0, 0);
    sample.Type(104).GetPressureRange()->Set(38.0, 152.0, 0);
    struct SCase {
        const char* what;
        CPressureRange range;
        const CPressureRange* within;
        double asked;
        bool found;
        double pressure, quantity;
    };
    const SCase cases[] = {
        {"38 to 152 mmHg", CPressureRange(38.0, 152.0, 0), nullptr, 0.26, true, 0.20, 40},
        {"the report's absolute range", CPressureRange(0.3, 0.3, 1), nullptr, 0.26, true, 0.20, 40},
        {"0.05 to 0.30 read as mmHg: below every point", CPressureRange(0.05, 0.30, 0), nullptr, 0.26, false, 0.26,
         -3.0},
        {"38 to 380 mmHg within 0 to 0.30", CPressureRange(38.0, 380.0, 0), &relativeUpToThirty, 0.45, true, 0.30, 44},
        {"0 to 0.1 within 76 mmHg and up", CPressureRange(0.0, 0.1, 1), &absoluteFromSeventySix, 0.05, true, 0.10, 31},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        double pressure = c.asked;
        double quantity = -3.0;
        EXPECT_EQ(gad.GetValueAtPressure(pressure, quantity, 104, c.range, GAD::Adsorption, false, c.within), c.found);
        EXPECT_EQ(pressure, c.pressure);
        EXPECT_EQ(quantity, c.quantity);
    }
}

TEST_F(GADReportQueries, ValueAtPressureOnADesorptionBranchStoredHighToLow)
{
    Fill(kAdsorption, {{0.5, 55}, {0.3, 50}, {0.2, 45}, {0.1, 35}, {0.05, 22}});
    double pressure = 0.25;
    double quantity = 0.0;
    EXPECT_TRUE(gad.GetValueAtPressure(pressure, quantity, 104, CPressureRange(0.0, 1.0, 1), GAD::Desorption, true));
    EXPECT_EQ(pressure, 0.25);
    EXPECT_NEAR(quantity, 47.89695945945946, 1e-12 * 47.9);
}

TEST_F(GADReportQueries, NothingCountedLeavesTheValuesAlone)
{
    Fill(kAdsorption);
    struct SCase {
        CPressureRange range;
        bool interpolate;
    };
    // No point inside; one point only cannot be interpolated.
    const SCase cases[] = {{CPressureRange(0.6, 0.9, 1), false}, {CPressureRange(0.6, 0.9, 1), true},
                           {CPressureRange(0.4, 0.9, 1), true}};
    for (const SCase& c : cases) {
        double pressure = 0.7;
        double quantity = -3.0;
        EXPECT_FALSE(gad.GetValueAtPressure(pressure, quantity, 104, c.range, GAD::Adsorption, c.interpolate));
        EXPECT_EQ(pressure, 0.7);
        EXPECT_EQ(quantity, -3.0);
    }
}

TEST_F(GADReportQueries, ReportPointsTakeTheSampleTypesRangeAndBranch)
{
    Fill({{0.05, 20}, {0.10, 31}, {0.20, -1}, {0.30, 44}, {0.50, 50}}, {{0.4, 47}, {0.25, 43}});
    sample.Type(103).GetPressureRange()->Set(0.05, 0.30, 1);
    sample.Type(107).GetPressureRange()->Set(0.25, 0.45, 1);
    gad.Points.GetRow(1).SetExcluded(0, true);  // 0.10 out of BET
    // A prototype of the same number with its default range is not asked.
    const CTestReportType prototype(103, true);
    struct SCase {
        const CPointReportType* type;
        Points expected;
    };
    const SCase cases[] = {
        {&prototype, {{0.05, 20}, {0.30, 44}}},
        {&sample.Type(107), {{0.30, 44}, {0.4, 47}, {0.25, 43}}},  // both branches
    };
    TDynamicTableBase<CVXPoint, 0> table;
    for (const SCase& c : cases) {
        table.Append(CVXPoint(9.0, 9.0));
        gad.GetReportPoints(table, NPressureData::relativePressure, *c.type);
        Points got;
        for (std::uint16_t i = 0; i < table.GetCount(); ++i)
            got.emplace_back(table.GetAt(i).X(), table.GetAt(i).Y());
        EXPECT_EQ(got, c.expected) << c.type->GetReportNumber();
    }
    EXPECT_EQ(gad.GetReportType(104), &sample.Type(104));
    EXPECT_EQ(gad.GetReportType(125), nullptr);
    const GAD withoutSample(nullptr, tableList);
    EXPECT_EQ(withoutSample.GetReportType(103), nullptr);
}

}  // namespace

TEST_F(GADReportQueries, SampleFileAndCaption)
{
    EXPECT_EQ(gad.GetFileSpec().GetFullPath(), SpecOf(folder / "queries.SMP").GetFullPath());
    struct SCase {
        const char16_t* description;
        const char16_t* caption;
    };
    for (const SCase& c : {SCase{u"Zeolite 13X", u"queries.SMP: Zeolite 13X"}, SCase{u"", u"queries.SMP: "}}) {
        sample.info.SetDescription(1, CStr(c.description));
        EXPECT_EQ(gad.GetSampleCaption(), CStr(c.caption)) << CStr(c.description).ToUtf8();
    }
    // An isotherm without a sample names nothing.
    const GAD alone(nullptr, tableList);
    EXPECT_TRUE(alone.GetFileSpec().IsEmpty());
    EXPECT_EQ(alone.GetSampleCaption(), CStr());
}

}  // namespace VESTRA_TEST_FILE
