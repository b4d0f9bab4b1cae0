/*
 * Exercises the common base of the pressure tables: inserting, removing, sizing and resetting
 * rows, the default row that answers past the end, and the pressure mode, report exclusions and
 * current report that act on the rows. Target pressures are read through column 1, so a list of
 * targets shows both the order and the content of the rows. The state falls into rows, the default
 * row and table-wide settings, and Clear, Reset and AssignFrom differ in which of these they
 * touch. Tests that need reports take a sample set or fake types; the others use an empty report
 * list.
 */
#include "conditions/tables/PressureTableBase.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/conditions/tables/TableFixtures.h"

namespace VESTRA_TEST_FILE {

namespace {

// Column 1 holds the target, the first argument of the Row helper.
std::vector<double> Targets(const CPressureTableBase& table)
{
    std::vector<double> targets;
    for (std::uint16_t index = 0; index < table.GetCount(); ++index)
        targets.push_back(*table.GetRow(index).GetColumn(1));
    return targets;
}

TEST(PressureTableBaseTest, NewTableIsEmptyAbsoluteAndAssignsToReportZero)
{
    const CPressureTableBase table{CTableReportList()};
    EXPECT_EQ(table.GetCount(), 0);
    // Mode 1 is the absolute one and mode 0 the relative one.
    EXPECT_EQ(table.GetPressureMode(), 1);
    EXPECT_FALSE(table.IsRelativeMode());
    EXPECT_FALSE(table.IsRelativeCalculated());
    EXPECT_EQ(table.GetCurrentIndex(), 0);
    EXPECT_EQ(table.GetTableAssignmentFlag(), 1);
    EXPECT_EQ(table.GetComponentGases().GetCount(), 0);
    EXPECT_EQ(table.GetDefaultElement().GetColumn(1)[0], 0.0);
}

TEST(PressureTableBaseTest, ReportListKeepsOnlyReportsWithPointExclusionsInOrder)
{
    const SSampleReports reports;
    const CPressureTableBase table(reports.List());
    const CTableReportList& list = table.GetReportList();
    // Reports without point exclusions are dropped, so a position in this list is not the position
    // in the list given. Exclusion bits count by the position here.
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetReportNumber(0), 103);
    EXPECT_EQ(list.GetReportNumber(1), 106);
    // The list points to the reports it was given instead of copying them, so they must outlive
    // the table.
    EXPECT_EQ(list.GetAt(1), &reports.tplot);
}

TEST(PressureTableBaseTest, RowPastTheEndIsTheDefaultRow)
{
    CPressureTableBase table{CTableReportList()};
    table.GetDefaultElement().SetStartPressure(0.25);
    // The addresses are compared: past the end the caller gets the default row itself and not a
    // copy, so a change made through that reference would change the default.
    EXPECT_EQ(&table.GetRow(0), &table.GetDefaultElement());
    table.InsertRow(Row(0.1), 0);
    EXPECT_NE(&table.GetRow(0), &table.GetDefaultElement());
    EXPECT_EQ(&table.GetRow(1), &table.GetDefaultElement());
    // The cast gives the address of the row's AssignmentData part, which is what GetAssignment
    // refers to.
    EXPECT_EQ(&table.GetAssignment(1), static_cast<AssignmentData*>(&table.GetDefaultElement()));
    EXPECT_EQ(table.GetAssignmentCount(), 1);
}

TEST(PressureTableBaseTest, InsertKeepsOrderAndRefusesIndexPastTheEnd)
{
    CPressureTableBase table{CTableReportList()};
    EXPECT_TRUE(table.InsertRow(Row(0.3), 0));
    EXPECT_TRUE(table.InsertRow(Row(0.1), 0));
    // Index 2 equals the count at this point, which appends. The steps are 0.3, then 0.1 0.3, then
    // 0.1 0.3 0.4, then 0.2 goes in at 1.
    EXPECT_TRUE(table.InsertRow(Row(0.4), 2));
    EXPECT_TRUE(table.InsertRow(Row(0.2), 1));
    // The count is 4 here, so index 4 would still append and 5 is refused.
    EXPECT_FALSE(table.InsertRow(Row(0.9), 5));
    EXPECT_EQ(Targets(table), (std::vector<double>{0.1, 0.2, 0.3, 0.4}));
}

TEST(PressureTableBaseTest, EraseRemovesOneRowAndRefusesIndexPastTheEnd)
{
    CPressureTableBase table{CTableReportList()};
    for (const double target : {0.1, 0.2, 0.3})
        table.InsertRow(Row(target), table.GetCount());
    // With three rows, index 3 is already refused: erasing needs an existing row, while inserting
    // also accepts the index equal to the count.
    EXPECT_FALSE(table.Erase(3));
    EXPECT_TRUE(table.Erase(1));
    EXPECT_EQ(Targets(table), (std::vector<double>{0.1, 0.3}));
}

TEST(PressureTableBaseTest, SetSizeAppendsDefaultRowsOrDropsTheTailAndClearKeepsTheDefault)
{
    CPressureTableBase table{CTableReportList()};
    table.GetDefaultElement() = Row(0.5);
    table.InsertRow(Row(0.1), 0);
    EXPECT_EQ(table.SetSize(3), 3);
    // The appended rows are copies of the default row with its target 0.5; the row already there
    // keeps 0.1.
    EXPECT_EQ(Targets(table), (std::vector<double>{0.1, 0.5, 0.5}));
    EXPECT_EQ(table.SetSize(1), 1);
    EXPECT_EQ(Targets(table), (std::vector<double>{0.1}));
    table.Clear();
    EXPECT_EQ(table.GetCount(), 0);
    EXPECT_EQ(*table.GetDefaultElement().GetColumn(1), 0.5);
}

TEST(PressureTableBaseTest, ResetMakesFreshRowsAndKeepsTheDefaultRow)
{
    CPressureTableBase table{CTableReportList()};
    table.GetDefaultElement() = Row(0.5);
    // Each value set here differs from that of a new row, so whatever Reset left behind would
    // show.
    CPressureData row = Row(0.1, 3.0, 0.05);
    row.GetEquilibrationInterval().SetRawValue(40);
    row.SetExcluded(0, true);
    table.InsertRow(row, 0);
    table.SetPressureModeDirect(0);
    table.SetRelativeCalculated(true);
    table.Reset();
    // Reset keeps the number of rows and renews their content. The row gets the target 0.0 of a
    // newly made row and not the 0.5 of the default row, which itself stays unchanged.
    ASSERT_EQ(table.GetCount(), 1);
    EXPECT_EQ(*table.GetRow(0).GetColumn(1), 0.0);
    EXPECT_EQ(table.GetRow(0).GetStartPressure(), 0.0);
    EXPECT_EQ(table.GetRow(0).GetExclusionMask(), 0u);
    EXPECT_EQ(table.GetRow(0).GetEquilibrationInterval().GetValue(), 5);
    EXPECT_EQ(table.GetPressureMode(), 1);
    EXPECT_FALSE(table.IsRelativeCalculated());
    EXPECT_EQ(*table.GetDefaultElement().GetColumn(1), 0.5);
}

// The mode of a table with rows is fixed unless set directly.
TEST(PressureTableBaseTest, PressureModeChangesOnlyWhileEmpty)
{
    CPressureTableBase table{CTableReportList()};
    EXPECT_EQ(table.SetPressureMode(0), 0);
    EXPECT_TRUE(table.IsRelativeMode());
    table.InsertRow(Row(0.1), 0);
    // The result is the mode in force after the call: asked for 3 while a row exists, the table
    // answers 0 and stays relative.
    EXPECT_EQ(table.SetPressureMode(3), 0);
    EXPECT_EQ(table.GetPressureMode(), 0);
    table.SetPressureModeDirect(3);
    EXPECT_EQ(table.GetPressureMode(), 3);
}

TEST(PressureTableBaseTest, KindOfPressuresFollowsModeAndRelativeCalculation)
{
    struct SCase {
        std::uint16_t mode;
        bool calculated;
        bool absolute;
        bool relative;
    };
    // Mode 0 alone gives relative pressures and mode 1 alone absolute ones. With relative
    // calculation on, modes 0 and 2 have both kinds.
    for (const SCase& c : {SCase{0, false, false, true}, SCase{1, false, true, false}, SCase{0, true, true, true},
                           SCase{2, true, true, true}}) {
        CPressureTableBase table{CTableReportList()};
        table.SetPressureModeDirect(c.mode);
        table.SetRelativeCalculated(c.calculated);
        EXPECT_EQ(table.HasAbsolutePressures(), c.absolute) << c.mode << c.calculated;
        EXPECT_EQ(table.HasRelativePressures(), c.relative) << c.mode << c.calculated;
    }
}

TEST(PressureTableBaseTest, CurrentIndexMakesRowsAnswerForThatReport)
{
    const SSampleReports reports;
    CPressureTableBase table(reports.List());
    // A row answers with the mask bit of the current index. For index 1 that is bit 1: clear in
    // 01, set in 10 and 11, clear in 0.
    for (const std::uint32_t mask : {0b01u, 0b10u, 0b11u, 0u}) {
        CPressureData row = Row(0.1);
        row.SetExclusionMask(mask);
        table.InsertRow(row, table.GetCount());
    }
    const auto assigned = [&table] {
        std::vector<bool> rows;
        for (std::uint16_t index = 0; index < table.GetCount(); ++index)
            rows.push_back(table.GetAssignment(index).IsAssigned());
        return rows;
    };
    table.SetCurrentIndex(1);
    EXPECT_EQ(table.GetCurrentIndex(), 1);
    EXPECT_EQ(assigned(), (std::vector<bool>{false, true, true, false}));
    table.SetCurrentIndex(0);
    EXPECT_EQ(assigned(), (std::vector<bool>{true, false, true, false}));
    // Rows added later, and rows moved while the table grows, answer for it too.
    CPressureData added = Row(0.2);
    added.SetExclusionMask(0b01u);
    // Twenty rows inserted at the front move the first four to the indexes 20 to 23, which covers
    // growth of the storage as well as shifting.
    for (int row = 0; row < 20; ++row)
        table.InsertRow(added, 0);
    table.SetSize(26);
    std::vector<bool> expected(20, true);
    // The first four values are the old masks read at bit 0. The last two belong to the rows
    // SetSize appended from the default row, whose mask is empty.
    expected.insert(expected.end(), {true, false, true, false, false, false});
    EXPECT_EQ(assigned(), expected);
    table.SetSize(4);
    // An index beyond a row's byte must not wrap onto report 1.
    table.SetCurrentIndex(257);
    EXPECT_EQ(assigned(), (std::vector<bool>(4, false)));
}

TEST(PressureTableBaseTest, AssignmentFlagReachesEveryRowAndExcludingAllSetsEveryBit)
{
    CPressureTableBase table{CTableReportList()};
    table.SetSize(2);
    table.SetAssignmentFlag(0);
    EXPECT_EQ(table.GetTableAssignmentFlag(), 0);
    EXPECT_EQ(table.GetRow(0).GetAssignmentFlag(), 0);
    EXPECT_EQ(table.GetRow(1).GetAssignmentFlag(), 0);
    table.SetAllRowsExcluded(true);
    // All 32 bits are set although the report list is empty, so the mask does not depend on the
    // reports present.
    EXPECT_EQ(table.GetRow(1).GetExclusionMask(), 0xFFFFFFFFu);
    table.SetAllRowsExcluded(false);
    EXPECT_EQ(table.GetRow(0).GetExclusionMask(), 0u);
}

// Only the first 31 reports of a list have a bit; a later one's stored numbers
// stay as they are.
TEST(PressureTableBaseTest, ReportBeyondBitThirtyIsNeitherMaskedNorChanged)
{
    std::vector<CFakeReportType> types;
    for (ReportID number = 1; number <= 32; ++number)
        types.emplace_back(number, true);
    // Pointers are taken in a second loop because the vector may move its elements while it grows.
    std::vector<const CPointReportType*> references;
    for (const CFakeReportType& type : types)
        references.push_back(&type);
    CPressureTableBase table{CTableReportList(references)};
    CPressureData row = Row(0.1);
    // Report 32 stands at list index 31 and has no bit, so it is entered by number. Index 0 is
    // report 1, which is excluded through its bit.
    row.SetReportListed(32, true);
    row.SetExcluded(0, true);
    table.InsertRow(row, 0);
    table.StoreAllExclusions();
    const CPressureData& stored = table.GetRow(0);
    // Storing keeps the number 32 that was already listed and adds 1 from the mask behind it.
    ASSERT_EQ(stored.GetReportCount(), 2);
    EXPECT_EQ(stored.GetReportNumber(0), 32);
    EXPECT_EQ(stored.GetReportNumber(1), 1);

    // The way back, from stored numbers to bits: 1 becomes bit 0, and 32 gives none.
    table.GetRow(0).RebuildExclusionMask(table.GetReportList());
    EXPECT_EQ(table.GetRow(0).GetExclusionMask(), 0b1u);
}

TEST(PressureTableBaseTest, AssignFromCopiesAllButTheDefaultRow)
{
    const SSampleReports reports;
    CPressureTableBase source(reports.List());
    // The source's default row differs from the target's 0.5, so a default row copied along would
    // be noticed.
    source.GetDefaultElement() = Row(0.9);
    for (const double target : {0.1, 0.2, 0.3})
        source.InsertRow(Row(target), source.GetCount());
    source.SetPressureModeDirect(0);
    source.SetRelativeCalculated(true);
    source.SetCurrentIndex(1);
    source.SetAssignmentFlag(0);
    SMassSpecTableEntry gas;
    gas.name = CStr(u"N2");
    gas.masses[0] = 28.0;
    gas.intensities[0] = 1.0;
    CMassSpecList given;
    given.Add(gas);
    // Gives the source a component gas, so that the copy of the gas list can be checked as well.
    source.SyncMassSpecComponents(given, given);

    // The source has three rows: a target with one row must grow, and one with five must lose its
    // tail.
    for (const std::uint16_t before : {std::uint16_t{1}, std::uint16_t{5}}) {
        SCOPED_TRACE(before);
        CPressureTableBase target{CTableReportList()};
        target.GetDefaultElement() = Row(0.5);
        target.SetSize(before);
        target.AssignFrom(source);
        EXPECT_EQ(Targets(target), (std::vector<double>{0.1, 0.2, 0.3}));
        EXPECT_EQ(*target.GetDefaultElement().GetColumn(1), 0.5);
        EXPECT_EQ(target.GetPressureMode(), 0);
        EXPECT_TRUE(target.IsRelativeCalculated());
        EXPECT_EQ(target.GetCurrentIndex(), 1);
        EXPECT_EQ(target.GetTableAssignmentFlag(), 0);
        ASSERT_EQ(target.GetReportList().GetCount(), 2);
        EXPECT_EQ(target.GetReportList().GetAt(0), &reports.bet);
        ASSERT_EQ(target.GetComponentGases().GetCount(), 1);
        EXPECT_EQ(target.GetComponentGases().GetAt(0).name, CStr(u"N2"));
    }
}

TEST(PressureTableBaseTest, AssignFromItselfKeepsRowsAndReportList)
{
    const SSampleReports reports;
    CPressureTableBase table(reports.List());
    table.InsertRow(Row(0.1), 0);
    table.InsertRow(Row(0.2), 1);
    // An assignment that emptied its target before copying would lose the rows here.
    table.AssignFrom(table);
    EXPECT_EQ(Targets(table), (std::vector<double>{0.1, 0.2}));
    EXPECT_EQ(table.GetReportList().GetCount(), 2);
}

TEST(PressureTableBaseTest, IsothermPointsTakeTheGivenColumnAgainstVolumeAdsorbed)
{
    CPressureTableBase table{CTableReportList()};
    TDynamicTableBase<CVXPoint, 0> points;
    // A leftover point shows that the call empties the list even when the table has no rows to
    // give.
    points.Append(CVXPoint(9.0, 9.0));
    table.GetIsothermPoints(points, 1);
    EXPECT_EQ(points.GetCount(), 0);

    CPressureData excluded = Row(0.2, 20.0);
    // An exclusion from all reports does not keep a row out of the points; both rows are expected
    // below.
    excluded.SetExcludedFromAll(true);
    table.InsertRow(Row(0.1, 10.0), 0);
    table.InsertRow(excluded, 1);
    // X is taken from the column asked for and Y from the row's volume, so the first row gives
    // (0.1, 10.0).
    table.GetIsothermPoints(points, 1);
    ASSERT_EQ(points.GetCount(), 2);
    EXPECT_EQ(points[0].X(), 0.1);
    EXPECT_EQ(points[0].Y(), 10.0);
    EXPECT_EQ(points[1].X(), 0.2);
    EXPECT_EQ(points[1].Y(), 20.0);
}

TEST(PressureTableBaseTest, NumberFormatsAreNarrowAndWide)
{
    const CPressureTableBase table{CTableReportList()};
    EXPECT_EQ(table.GetNarrowFormat(), FixedFormat(8, 4));
    EXPECT_EQ(table.GetWideFormat(), FixedFormat(11, 9));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
