// The collected data as the reports receive it: the GAD of a sample, the section's part
// of the options report and the Po texts of the report generator.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "reports/framework/isodata/GAD.h"
#include "storage/reflection/VXPoint.h"
#include "tests/conditions/tables/TableFixtures.h"
#include "tests/isotherm/collected/ReportSectionSupport.h"
#include "tests/reports/model/tables/TableReadBack.h"

namespace VESTRA_TEST_FILE {

namespace {

using collected_test::ProgramWithOptions;
using collected_test::S4850Section;
using Row = std::pair<std::string, std::string>;

// The section under test has its Po entered as 760 mmHg, so a relative pressure of 0.5 is stored
// as 380 and comes back as 0.5 once the section divides by Po. The multiplication and division may
// differ in the last bits, hence the comparisons with a small tolerance further down.
std::vector<double> TimesPo(const std::vector<double>& relative)
{
    std::vector<double> pressures;
    for (const double p : relative)
        pressures.push_back(p * 760.0);
    return pressures;
}

// Expected texts are looked up by id, so the comparisons carry no wording of their own.
std::string Text(unsigned id) { return CStr(id).ToUtf8(); }

// Goes through the same quantity type as the free-space values, so the expected cell follows
// whatever unit and number format is in force instead of a fixed string.
std::string Volume(double value)
{
    DFreespaceVolume volume;
    volume.SetRawValue(value);
    return volume.FormatWithUnits(0).ToUtf8();
}

// Checks where FillGAD cuts the isotherm and how it counts the two branches. The cut is the same
// with either Po setting. The desorption count is not: with havePoOverSample 1 it is the kept
// points less the adsorption points (6 - 3 = 3), and with 0 it is one more (4), even where no
// desorption point was measured (0 against 1).
TEST(FillGadTest, EndsTheIsothermWithTheDesorptionBranch)
{
    // The branch turns at 0.99 and ends at 0.2; 0.25 rises by more than 2 % of 0.99.
    struct SCase {
        std::vector<double> relative;
        std::uint16_t adsorption;
        std::uint16_t measuredPo;
        std::uint16_t kept;
        std::uint16_t desorption;
    };
    // The last step rises by 0.05 where 2 % of the turning pressure is 0.0198, so the seventh
    // point is left out and six stay.
    const std::vector<double> looped{0.1, 0.5, 0.99, 0.8, 0.3, 0.2, 0.25};
    const SCase cases[] = {
        {looped, 3, 1, 6, 3},
        {looped, 3, 0, 6, 4},
        {{0.1, 0.2, 0.3}, 3, 1, 3, 0},
        {{0.1, 0.2, 0.3}, 3, 0, 3, 1},
    };
    for (const SCase& c : cases) {
        S4850Section s;
        // SetPoints takes the number of adsorption points and stores the index of the last one, so
        // 3 makes row 2, the 0.99 of the looped cases, the turning point.
        s.SetPoints(TimesPo(c.relative), std::vector<double>(c.relative.size(), 10.0), c.adsorption);
        s.data.GetPoAndT().havePoOverSample = c.measuredPo;
        GAD gad(nullptr, s.reports);
        EXPECT_EQ(s.data.FillGAD(gad), 0);
        EXPECT_EQ(gad.AdsorptionCount, c.adsorption);
        EXPECT_EQ(gad.DesorptionCount, c.desorption) << c.relative.size() << " " << c.measuredPo;
        // Must stop the test on a mismatch, because the next check reads row 1.
        ASSERT_EQ(gad.Points.GetCount(), c.kept);
        EXPECT_NEAR(*gad.Points.GetRow(1).GetColumn(NPressureData::relativePressure), c.relative[1], 1e-15);
        // A shortened isotherm keeps every point for the further cycles.
        EXPECT_EQ(gad.AllPoints.GetCount(), c.kept < c.relative.size() ? c.relative.size() : 0u);
    }
}

// The 16 points fall into rows 0 to 5 up, 5 to 9 down, 9 to 12 up and 12 to 15 down. GAD's Points
// hold the first cycle only, rows 0 to 9, while the turning points and cycle ends are row numbers
// in the whole table.
TEST(FillGadTest, TheFirstCycleEndsAtTheLastRowItsTableKeeps)
{
    // Two cycles; the first turns at 0.95 (row 5) and ends at 0.1 (row 9).
    const std::vector<double> relative{0.05, 0.1, 0.2, 0.4, 0.7, 0.95, 0.8, 0.5,
                                       0.3,  0.1, 0.3, 0.6, 0.9, 0.7,  0.4, 0.2};
    struct SPart {
        int part;
        std::vector<double> relative;
    };
    // Part 0 is the rising branch of the cycle, part 1 the falling one and part 2 both. Rows 9 and
    // 12 are shared: the second cycle starts at the 0.1 that ends the first, and its 0.9 stands in
    // both branches but only once in part 2, which therefore has 7 points and not 8.
    const SPart parts[] = {
        {0, {0.1, 0.3, 0.6, 0.9}},
        {1, {0.9, 0.7, 0.4, 0.2}},
        {2, {0.1, 0.3, 0.6, 0.9, 0.7, 0.4, 0.2}},
    };
    for (const std::uint16_t measuredPo : {1, 0}) {
        S4850Section s;
        s.SetPoints(TimesPo(relative), std::vector<double>(relative.size(), 10.0), 6);
        s.data.GetPoAndT().havePoOverSample = measuredPo;
        GAD gad(nullptr, s.reports);
        s.data.FillGAD(gad);
        EXPECT_EQ(gad.Points.GetCount(), 10);
        // Of the ten rows kept, six are adsorption, which leaves 4. The turning point is counted
        // again when havePoOverSample is 0. The cycle boundaries below do not move with that
        // setting.
        EXPECT_EQ(gad.DesorptionCount, measuredPo != 0 ? 4 : 5);
        EXPECT_EQ(gad.TurningPoints, (std::vector<std::int32_t>{5, 12})) << measuredPo;
        EXPECT_EQ(gad.CycleEnds, (std::vector<std::int32_t>{9, 15})) << measuredPo;
        EXPECT_EQ(gad.GetCycleCount(), 2);
        // Both tables are reused for all three parts, so each call has to replace what the one
        // before left there. Appending would give 8 points at part 1.
        TDynamicTableBase<CVXPoint, 0> relativeTable;
        TDynamicTableBase<CVXPoint, 0> absoluteTable;
        for (const SPart& p : parts) {
            // Cycles count from 0 here, so 1 asks for the second one.
            gad.GetCyclePoints(relativeTable, absoluteTable, 1, p.part);
            std::vector<double> got;
            for (std::uint16_t i = 0; i < relativeTable.GetCount(); ++i)
                got.push_back(relativeTable.GetAt(i).X());
            ASSERT_EQ(got.size(), p.relative.size()) << measuredPo << " part " << p.part;
            for (std::size_t i = 0; i < got.size(); ++i)
                EXPECT_NEAR(got[i], p.relative[i], 1e-12) << measuredPo << " part " << p.part << " " << i;
        }
    }
}

// Follows exclusion flags on a round trip: from a GAD into the collected table, then into a second
// GAD filled from that table. Each report with a bit owns just that bit of a point's mask, so
// writing one report's flags must leave the other's alone.
TEST(FillGadTest, ExclusionsGoBackIntoTheCollectedTableAndComeBackWithTheNextFill)
{
    // BET (bit 0), the isotherm (no bit), Langmuir (bit 1); 4 adsorption and 2 desorption
    // points, nothing shared.
    CFakeReportType bet{103, true};
    CFakeReportType isotherm{102, false};
    CFakeReportType langmuir{104, true};
    // The list holds the addresses of the three report types, so they are declared before the
    // section and outlive it. Bits are handed out in list order to the types that take one, which
    // is why Langmuir gets bit 1 although it stands third.
    S4850Section s(CTableReportList({&bet, &isotherm, &langmuir}));
    s.SetPoints(TimesPo({0.1, 0.2, 0.3, 0.9, 0.5, 0.2}), std::vector<double>(6, 10.0), 4);
    s.data.GetPoAndT().havePoOverSample = 1;
    const CPressureTable& collected = s.data.GetPressTable().GetPoints();
    // The table is captured by reference and read anew at each call, so every result shows the
    // state after the latest write. With 6 points it gives 7 masks, the last being the default
    // row's.
    auto masks = [&collected] {
        std::vector<std::uint32_t> all;
        for (std::uint16_t row = 0; row <= collected.GetCount(); ++row)  // the default row too
            all.push_back(collected.GetRow(row).GetExclusionMask());
        return all;
    };

    GAD gad(nullptr, s.reports);
    s.data.FillGAD(gad);
    ASSERT_EQ(gad.Points.GetCount(), 6);
    // Three flags more than the branch holds: the desorption points and the default row stay.
    gad.SetPointExclusions(true, 103, {1, 0, 1, 0, 1, 1, 1});
    // Flags 0 to 3 belong to the four adsorption rows; rows 0 and 2 get bit 0, which is mask value
    // 1.
    EXPECT_EQ(masks(), (std::vector<std::uint32_t>{1, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(collected.GetCount(), 6);
    // Langmuir's bit set in the isotherm only, then written back.
    gad.Points.GetRow(1).SetExcluded(1, true);
    gad.Points.GetRow(5).SetExcluded(1, true);
    gad.WriteBackExclusions(104);
    // Bit 1 has the value 2, now on row 1 and on row 5, the second desorption point. Rows 0 and 2
    // keep their 1 because only Langmuir's bit is written.
    EXPECT_EQ(masks(), (std::vector<std::uint32_t>{1, 2, 1, 0, 0, 2, 0}));
    // A report without a bit writes nothing.
    gad.SetPointExclusions(true, 102, {1, 1, 1, 1});
    gad.WriteBackExclusions(102);
    EXPECT_EQ(masks(), (std::vector<std::uint32_t>{1, 2, 1, 0, 0, 2, 0}));

    // A new GAD has no memory of the calls above, so what it reports can only have come through
    // the collected table.
    GAD refilled(nullptr, s.reports);
    s.data.FillGAD(refilled);
    struct SCase {
        bool adsorption;
        ReportID report;
        std::vector<std::uint16_t> flags;
    };
    const SCase cases[] = {
        {true, 103, {1, 0, 1, 0}}, {false, 103, {0, 0}}, {true, 104, {0, 1, 0, 0}},
        {false, 104, {0, 1}},      {true, 102, {0, 0, 0, 0}},
    };
    // Starts with eight values that are no flags, so a call that neither sized the vector to its
    // branch nor overwrote the old contents would show.
    std::vector<std::uint16_t> flags{7, 7, 7, 7, 7, 7, 7, 7};
    for (const SCase& c : cases) {
        refilled.GetPointExclusions(c.adsorption, c.report, flags);
        EXPECT_EQ(flags, c.flags) << c.adsorption << " " << c.report;
    }
}

// IsTrimmed has to follow the collected table as it is at the time of the call. The first answer
// is given with 6 points on both sides, the second with 7 against 6 and no new fill in between.
TEST(FillGadTest, AnIsothermIsTrimmedOnceTheCollectedTableGrowsPastIt)
{
    S4850Section s;
    s.SetPoints(TimesPo({0.1, 0.2, 0.3, 0.9, 0.5, 0.2}), std::vector<double>(6, 10.0), 4);
    GAD gad(nullptr, s.reports);
    s.data.FillGAD(gad);
    EXPECT_FALSE(gad.IsTrimmed());
    // A point measured after the fill.
    CPressureTable& collected = s.data.GetCollectedTable();
    collected.InsertRow(CPressureData(0.1 * 760.0, 0.1, 10.0), collected.GetCount());
    EXPECT_TRUE(gad.IsTrimmed());
}

// No SetAdsorptive call is made, so FillGAD has to cope without one: the name stays empty and the
// numbers 0. Values of the section itself, such as the entered temperature, still arrive.
TEST(FillGadTest, WithoutAdsorptiveTheAdsorptiveValuesAreEmpty)
{
    S4850Section s;
    s.data.SetInstrumentTypeCode(9);
    // SetPoints stores 0 as quantity adsorbed, so the nonzero value checked at the end must have
    // been computed during the fill.
    s.SetPoints({50.0, 150.0}, {12.0, 30.0}, 2);
    GAD gad(nullptr, s.reports);
    s.data.FillGAD(gad);
    EXPECT_EQ(gad.AdsorptiveName.ToUtf8(), "");
    EXPECT_EQ(gad.DensityFactor, 0.0);
    EXPECT_EQ(gad.CrossSectionalArea, 0.0);
    EXPECT_EQ(gad.HardSphereDiameter, 0.0);
    EXPECT_DOUBLE_EQ(gad.AnalysisTemperature, 77.35);
    EXPECT_EQ(gad.InstrumentCode, 'J');
    // The points were recalculated on the way (column 4 of the worked example).
    EXPECT_NEAR(*gad.Points.GetRow(0).GetColumn(NPressureData::volumeAdsorbed), 18.1016224790392, 1e-12 * 18.1);
}

TEST(CollectedReportTest, IdentityTableListsTheRunsIdentity)
{
    S4850Section s;
    s.data.SetInstrumentTypeCode(9);
    s.data.SetUnitNumber(4);
    s.data.SetSerialNumber(CStr(u"S-1"));
    table_read_back::SReportPage report;
    SCollectedDataReportSwitches switches;
    // Only the identity is asked for, yet the points table is placed as well and comes last; the
    // item returned is that last table.
    switches.includeIdentity = true;
    CReportDataItemBase* last = s.data.AddReportParameters(report.Place(), switches);
    const auto tables = table_read_back::Tables(*report.page);
    ASSERT_EQ(tables.size(), 2u);  // the identity and the points
    EXPECT_EQ(last, tables.back());
    EXPECT_EQ(tables[0]->GetRect().left, 75);
    EXPECT_EQ(tables[0]->GetRect().right, 775);
    const std::vector<Row> rows = table_read_back::Rows(*tables[0]);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].first, Text(7012));
    // Code 9 is shown as a letter, the same J that FillGAD gives.
    EXPECT_EQ(rows[2], Row(Text(7014), "J"));
    EXPECT_EQ(rows[3], Row(Text(7015), "4"));
    EXPECT_EQ(rows[4], Row(Text(7016), "S-1"));
    EXPECT_EQ(rows[5], Row(Text(7019), Text(1481)));
}

TEST(CollectedReportTest, ReadingsThenPointsAllHiddenWhenAsked)
{
    S4850Section s;
    s.SetPoints({50.0, 150.0, 600.0}, {12.0, 30.0, 110.0}, 3);
    table_read_back::SReportPage report;
    SCollectedDataReportSwitches switches;
    switches.includeReadings = true;
    // Hiding affects the titles only as far as checked here: the tables are still placed on the
    // page and still carry their rows.
    switches.hidden = true;
    CReportDataItemBase* last = s.data.AddReportParameters(report.Place(), switches);
    const auto tables = table_read_back::Tables(*report.page);
    ASSERT_EQ(tables.size(), 3u);  // Po and temperature, free space, points
    EXPECT_EQ(last, tables.back());
    EXPECT_EQ(tables[1]->GetTitle().ToUtf8(), Text(6730));
    for (const CReportTableData* table : tables)
        EXPECT_FALSE(table->IsTitleShown()) << table->GetTitle().ToUtf8();
    // One row per point.
    EXPECT_EQ(table_read_back::Columns(*tables[2]).front().size(), 3u);
}

// The first row names the type and has no label. Flag 1031 leaves an entered free space with its
// cold row alone but keeps the warm row of a preset one, and 7180 changes both labels. Without
// free space the type row stands alone.
TEST(CollectedReportTest, FreeSpaceRowsFollowTheType)
{
    struct SCase {
        EnumFreeSpaceType type;
        std::vector<std::int32_t> flags;
        std::vector<Row> rows;
    };
    const std::string warm = Volume(16.0);
    const std::string cold = Volume(45.0);
    const SCase cases[] = {
        {EnumFreeSpaceType::Entered, {}, {{"", Text(6692)}, {Text(6693), warm}, {Text(6694), cold}}},
        {EnumFreeSpaceType::Entered, {1031}, {{"", Text(6692)}, {Text(8252), cold}}},
        {EnumFreeSpaceType::Entered, {7180}, {{"", Text(6692)}, {Text(6720), warm}, {Text(6721), cold}}},
        {EnumFreeSpaceType::MeasuredPreset, {1031}, {{"", Text(8249)}, {Text(6693), warm}, {Text(8252), cold}}},
        {EnumFreeSpaceType::NoFreeSpace, {}, {{"", Text(6701)}}},
    };
    for (const SCase& c : cases) {
        S4850Section s;
        // Replaces the program set by the section's constructor, so option 7181 is clear in all
        // cases and only the listed flags are set.
        s.data.SetOptionsFor(ProgramWithOptions(c.flags));
        s.data.GetFreeSpaceBlock().FreeSpaceType = c.type;
        // The measured pair is given the same 16 and 45 as the entered pair, so the texts prepared
        // above fit the measured case too.
        s.data.GetFreeSpaceBlock().MeasuredWarmFreeSpace.SetRawValue(16.0);
        s.data.GetFreeSpaceBlock().MeasuredColdFreeSpace.SetRawValue(45.0);
        table_read_back::SReportPage report;
        s.data.AddFreeSpaceParameters(report.Place(), false);
        const auto tables = table_read_back::Tables(*report.page);
        ASSERT_EQ(tables.size(), 1u);
        EXPECT_EQ(tables[0]->GetTitle().ToUtf8(), Text(6730));
        EXPECT_EQ(table_read_back::Rows(*tables[0]), c.rows) << static_cast<int>(c.type);
    }
}

// Argument 1 gives the formatted Po of the section and 3 a fixed text. The values 0 and 4 on
// either side give an empty text.
TEST(CollectedReportTest, PoTexts)
{
    S4850Section s;
    DPoPress po;
    po.SetRawValue(760.0);
    EXPECT_EQ(s.data.GetPoText(1), CStr(LoadFormat(6256) % po.FormatWithUnits(0).ToWide()));
    EXPECT_EQ(s.data.GetPoText(3), CStr(6453u));
    EXPECT_TRUE(s.data.GetPoText(0).IsEmpty());
    EXPECT_TRUE(s.data.GetPoText(4).IsEmpty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
