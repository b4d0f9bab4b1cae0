// The isotherm data of the reports: branch ranges with and without a shared turning
// point, the points a report takes, further cycles, and the list that owns them.
#include "reports/framework/isodata/GAD.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "reports/framework/isodata/GADList.h"
#include "reports/framework/isodata/TurningPoints.h"
#include "storage/reflection/VXPoint.h"
#include "tests/conditions/tables/TableFixtures.h"

namespace VESTRA_TEST_FILE {

namespace {

// BET (bit 0), the isotherm (no bit) and Langmuir (bit 1).
struct SReports {
    CFakeReportType bet{103, true};
    CFakeReportType isotherm{102, false};
    CFakeReportType langmuir{104, true};
    CTableReportList list{{&bet, &isotherm, &langmuir}};
};

// Rows of (relative pressure, quantity); the absolute pressure is 760 times the relative.
void Fill(CPressureTable& table, const std::vector<std::pair<double, double>>& points)
{
    table.SetSize(0);
    for (const auto& [relative, quantity] : points)
        table.InsertRow(CPressureData(760.0 * relative, relative, quantity), table.GetCount());
}

std::vector<std::pair<double, double>> Pairs(const TDynamicTableBase<CVXPoint, 0>& table)
{
    std::vector<std::pair<double, double>> pairs;
    for (std::uint16_t i = 0; i < table.GetCount(); ++i)
        pairs.emplace_back(table.GetAt(i).X(), table.GetAt(i).Y());
    return pairs;
}

}  // namespace

TEST(GAD, BranchRangesShareTheTurningPointWhenTheCountsOverlap)
{
    struct SCase {
        std::uint16_t rows;
        std::uint16_t adsorption, desorption;
        std::uint16_t desorptionStart, bothEnd;
    };
    const SCase cases[] = {
        {16, 10, 7, 9, 16},   // 10 + 7 points in 16 rows: row 9 is in both branches
        {16, 10, 6, 10, 16},  // nothing shared
        {16, 20, 5, 16, 16},  // counts that do not fit stay inside the table
        {10, 10, 1, 9, 10},   // no desorption measured: only the turning point
    };
    SReports reports;
    for (const SCase& c : cases) {
        GAD data(nullptr, reports.list);
        Fill(data.Points, std::vector<std::pair<double, double>>(c.rows, {0.5, 1.0}));
        data.AdsorptionCount = c.adsorption;
        data.DesorptionCount = c.desorption;
        EXPECT_EQ(data.GetBranchStart(true), 0);
        EXPECT_EQ(data.GetBranchEnd(true), std::min(c.adsorption, c.rows));
        EXPECT_EQ(data.GetBranchStart(false), c.desorptionStart);
        EXPECT_EQ(data.GetBranchEnd(false), c.bothEnd);
    }
}

TEST(GAD, AReportTakesItsBranchInsideItsRangeWithoutItsExcludedPoints)
{
    SReports reports;
    GAD data(nullptr, reports.list);
    Fill(data.Points, {{0.05, 10}, {0.2, -1}, {0.3, 12}, {0.31, 13}, {0.9, 20}, {0.3, 15}, {0.1, 11}});
    data.AdsorptionCount = 5;
    data.DesorptionCount = 3;  // the turning point 0.9 is shared
    data.Points.GetRow(2).SetExcluded(0, true);  // out of BET only

    const CPressureRange range(0.05, 0.30, 1);
    TDynamicTableBase<CVXPoint, 0> table;
    data.GetPointsInRange(table, NPressureData::relativePressure, 103, range, GAD::Adsorption, true);
    EXPECT_EQ(Pairs(table), (std::vector<std::pair<double, double>>{{0.05, 10}}));
    data.GetPointsInRange(table, NPressureData::relativePressure, 104, range, GAD::Adsorption, true);
    EXPECT_EQ(Pairs(table), (std::vector<std::pair<double, double>>{{0.05, 10}, {0.3, 12}}));
    data.GetPointsInRange(table, NPressureData::relativePressure, 104, range, GAD::Adsorption, false);
    EXPECT_EQ(Pairs(table), (std::vector<std::pair<double, double>>{{0.05, 10}, {0.2, -1}, {0.3, 12}}));
    data.GetPointsInRange(table, NPressureData::relativePressure, 104, range, GAD::Desorption, true);
    EXPECT_EQ(Pairs(table), (std::vector<std::pair<double, double>>{{0.3, 15}, {0.1, 11}}));

    // An absolute range compares the pressures; the report without a bit has no exclusions.
    std::vector<double> x{99.0};
    std::vector<double> y{99.0};
    data.GetReportData(x, y, NPressureData::correctedPressure, 102, CPressureRange(200.0, 600.0, 0), GAD::Both);
    EXPECT_EQ(x, (std::vector<double>{99.0, 760.0 * 0.3, 760.0 * 0.31, 760.0 * 0.3}));
    EXPECT_EQ(y, (std::vector<double>{99.0, 12, 13, 15}));
}

TEST(GAD, APointOnABoundAtStoredPrecisionIsInsideTheRange)
{
    // The targets 0.05 and 0.30 as a single-precision analyser delivers them, and points a
    // little beyond (1e-7 relative pressure, 17 and 3 single-precision units).
    SReports reports;
    GAD data(nullptr, reports.list);
    Fill(data.Points, {{0.0499999, 1}, {0.049999999, 2}, {0.2, 3}, {0.300000013, 4}, {0.300000030, 5}, {0.3000001, 6}});
    data.AdsorptionCount = 6;
    TDynamicTableBase<CVXPoint, 0> table;
    data.GetPointsInRange(table, NPressureData::relativePressure, 104, CPressureRange(0.05, 0.30, 1),
                          GAD::Adsorption, true);
    EXPECT_EQ(Pairs(table), (std::vector<std::pair<double, double>>{
                                {0.049999999, 2}, {0.2, 3}, {0.300000013, 4}, {0.300000030, 5}}));
    // An absolute range the same way: 760 x 0.300000013 = 228.00000988 is on 228 mmHg.
    data.GetPointsInRange(table, NPressureData::correctedPressure, 104, CPressureRange(38.0, 228.0, 0),
                          GAD::Adsorption, true);
    EXPECT_EQ(table.GetCount(), 4u);
    // The value at a pressure counts the same points.
    double pressure = 0.31;
    double quantity = 0.0;
    EXPECT_TRUE(data.GetValueAtPressure(pressure, quantity, 104, CPressureRange(0.05, 0.30, 1), GAD::Adsorption,
                                        false));
    EXPECT_EQ(quantity, 5);
}

TEST(GAD, ExclusionFlagsOfABranchStayInsideIt)
{
    // 5 + 3 points in 7 rows: the turning point (row 4) starts the desorption branch.
    SReports reports;
    GAD data(nullptr, reports.list);
    Fill(data.Points, {{0.1, 1}, {0.2, 2}, {0.3, 3}, {0.4, 4}, {0.9, 5}, {0.5, 4}, {0.2, 3}});
    data.AdsorptionCount = 5;
    data.DesorptionCount = 3;
    struct SCase {
        bool adsorption;
        ReportID report;
        std::vector<std::uint16_t> set;
        std::vector<std::uint32_t> masks;  // the seven rows, then the default row
    };
    const SCase cases[] = {
        {false, 104, {1, 0, 2, 1, 1}, {0, 0, 0, 0, 2, 0, 2, 0}},
        {true, 103, {0, 1}, {0, 1, 0, 0, 0, 0, 0, 0}},
        {true, 102, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 0, 0}},  // no bit: nothing
    };
    for (const SCase& c : cases) {
        for (std::uint16_t row = 0; row <= 7; ++row)
            data.Points.GetRow(row).SetExclusionMask(0);
        data.SetPointExclusions(c.adsorption, c.report, c.set);
        std::vector<std::uint32_t> masks;
        for (std::uint16_t row = 0; row <= 7; ++row)
            masks.push_back(data.Points.GetRow(row).GetExclusionMask());
        EXPECT_EQ(masks, c.masks) << c.report;
        std::vector<std::uint16_t> flags;
        data.GetPointExclusions(c.adsorption, c.report, flags);
        EXPECT_EQ(flags.size(), c.adsorption ? 5u : 3u);
    }
}

TEST(GAD, FurtherCyclesAreFoundAfterTheFirst)
{
    SReports reports;
    GAD data(nullptr, reports.list);
    CPressureTable first(reports.list);
    CPressureTable all(reports.list);
    Fill(first, {{0.1, 1}, {0.5, 2}, {0.9, 3}, {0.6, 2}, {0.2, 1}});
    Fill(all, {{0.1, 1}, {0.5, 2}, {0.9, 3}, {0.6, 2}, {0.2, 1}, {0.15, 1}, {0.55, 2}, {0.95, 3}, {0.5, 2}, {0.1, 1}});
    data.AdsorptionCount = 3;
    data.DesorptionCount = 2;
    data.CopyPoints(first);
    data.BuildCycles(all);
    EXPECT_EQ(data.Points.GetCount(), 5);
    EXPECT_EQ(data.TurningPoints, (std::vector<std::int32_t>{2, 7}));
    EXPECT_EQ(data.CycleEnds, (std::vector<std::int32_t>{4, 9}));
    EXPECT_TRUE(data.HasCycles());
    EXPECT_EQ(data.GetCycleCount(), 2);

    TDynamicTableBase<CVXPoint, 0> relative;
    TDynamicTableBase<CVXPoint, 0> absolute;
    data.GetAllPoints(relative, absolute);
    EXPECT_EQ(relative.GetCount(), 10);
    EXPECT_EQ(absolute.GetAt(7).X(), 760.0 * 0.95);

    // Cycle 1 is the second: from the first cycle's end through its own turning point or end.
    struct SPart {
        int cycle, part;
        std::vector<double> relative;
    };
    const SPart parts[] = {
        {1, 0, {0.2, 0.15, 0.55, 0.95}}, {1, 1, {0.95, 0.5, 0.1}}, {1, 2, {0.2, 0.15, 0.55, 0.95, 0.5, 0.1}},
        {1, 3, {0.2, 0.15, 0.55, 0.95}}, {0, 2, {}},                 {2, 2, {}},
    };
    for (const SPart& p : parts) {
        data.GetCyclePoints(relative, absolute, p.cycle, p.part);
        std::vector<double> got;
        for (std::uint16_t i = 0; i < relative.GetCount(); ++i)
            got.push_back(relative.GetAt(i).X());
        EXPECT_EQ(got, p.relative) << p.cycle << " " << p.part;
        EXPECT_EQ(absolute.GetCount(), relative.GetCount());
    }

    // One cycle only (after the reset the fill always makes first): a cycle count of 1.
    data.HasCyclesFlag = 0;
    data.BuildCycles(first);
    EXPECT_FALSE(data.HasCycles());
    EXPECT_EQ(data.GetCycleCount(), 1);

    data.Reset();
    EXPECT_EQ(data.AdsorptiveName, CStr(u"N2"));
    EXPECT_EQ(data.Points.GetCount(), 0);
    EXPECT_EQ(data.AllPoints.GetCount(), 0);
    EXPECT_TRUE(data.TurningPoints.empty());
}

TEST(IsothermTurningPoints, WobblesWithinTwoPercentDoNotTurnTheRun)
{
    STurningPoints points{77, 77};
    EXPECT_FALSE(FindIsothermTurningPoints({}, 0, true, points));
    EXPECT_FALSE(FindIsothermTurningPoints({0.1, 0.2}, 2, true, points));
    EXPECT_EQ(points.top, 77u);
    // Tolerance 0.02: 0.49 after 0.5 is a wobble, 0.45 turns; 0.31 after 0.3 is a wobble.
    const std::vector<double> values{0.1, 0.5, 0.49, 1.0, 0.45, 0.3, 0.31, 0.2, 0.6};
    ASSERT_TRUE(FindIsothermTurningPoints(values, 0, true, points));
    EXPECT_EQ(points.top, 3u);
    EXPECT_EQ(points.end, 7u);
    ASSERT_TRUE(FindIsothermTurningPoints(values, 4, false, points));
    EXPECT_EQ(points.top, 4u);
    EXPECT_EQ(points.end, 7u);
}

TEST(GADList, OwnsInsertsErasesAndResizes)
{
    const CTableReportList reports;
    GADList list;
    EXPECT_FALSE(list.Insert(1, std::make_unique<GAD>(nullptr, reports)));
    ASSERT_TRUE(list.Insert(0, std::make_unique<GAD>(nullptr, reports)));
    auto second = std::make_unique<GAD>(nullptr, reports);
    GAD* front = second.get();
    ASSERT_TRUE(list.Insert(0, std::move(second)));
    EXPECT_EQ(list.GetAt(0), front);
    list.Resize(4);
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list.GetAt(3), nullptr);
    list.EraseAt(0);
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetAt(7), nullptr);
    list.Resize(1);
    EXPECT_EQ(list.GetCount(), 1);
}

TEST(GAD, ExclusionsInRangeGiveOneFlagPerKeptPoint)
{
    // The second point lies outside the range and the fourth is excluded from Langmuir:
    // of the five points kept, exactly the third (the fourth of the branch) is flagged.
    SReports reports;
    GAD data(nullptr, reports.list);
    Fill(data.Points, {{0.2, 1}, {0.05, 2}, {0.3, 3}, {0.4, 4}, {0.5, 5}, {0.6, 6}});
    data.AdsorptionCount = 6;
    data.SetPointExclusions(true, 104, {0, 0, 0, 1, 0, 0});
    const CPressureRange range(0.1, 1.0, 1);
    std::vector<std::uint16_t> flags;
    data.GetExclusionsInRange(103, range, GAD::Adsorption, false, 104, flags);
    EXPECT_EQ(flags, (std::vector<std::uint16_t>{0, 0, 1, 0, 0}));
    TDynamicTableBase<CVXPoint, 0> kept;
    data.GetPointsInRange(kept, NPressureData::relativePressure, 103, range, GAD::Adsorption, false);
    EXPECT_EQ(kept.GetCount(), flags.size());
    // A report without a bit flags nothing.
    data.GetExclusionsInRange(103, range, GAD::Adsorption, false, 102, flags);
    EXPECT_EQ(flags, (std::vector<std::uint16_t>(5, 0)));
}

}  // namespace VESTRA_TEST_FILE
