// The collected points: readings as the analyser reports them, whole replacements,
// the branch boundary and the merge of two open copies of the same data.
#include <gtest/gtest.h>

#include <vector>

#include "isotherm/collected/GasCollPressTable.h"
#include "tests/conditions/tables/TableFixtures.h"

namespace VESTRA_TEST_FILE {

namespace {

// Checks how the collected points and their adsorption count change together. Readings arrive one
// at a time through SetPoint, which also sets the table's length, or as whole lists that replace
// what was there; the count then decides where desorption starts. The last tests bring two copies
// of the same data together: a merge takes over the measured values, the count and the shared-top
// flag, and a separate call takes over the exclusions. Each test starts from an empty table, which
// Fill loads with adsorption readings where some are needed.
double Column(const CGasCollPressTable& table, std::uint16_t row, int column)
{
    return *table.GetPoints().GetRow(row).GetColumn(static_cast<std::uint16_t>(column));
}

// A table of n readings at 10, 20, ... mmHg, all adsorption.
void Fill(CGasCollPressTable& table, std::uint16_t n)
{
    // Indices must rise from 0, since each reading ends the table at its own row. A failed
    // assertion leaves only Fill, not the test that called it.
    for (std::uint16_t index = 0; index < n; ++index)
        ASSERT_TRUE(table.SetPoint(index, 10.0 * (index + 1), 1.0 + index, index, 1));
}

class GasCollPressTableTest : public ::testing::Test {
protected:
    // Declared before the table, which is built from its list.
    SSampleReports reports;
    CGasCollPressTable table{reports.List()};
};

}  // namespace

TEST_F(GasCollPressTableTest, ReadingStoresPressureDoseAndTime)
{
    // Index 2 on an empty table also creates rows 0 and 1, and as an adsorption reading it puts
    // all three in the branch.
    ASSERT_TRUE(table.SetPoint(2, 123.5, 4.25, 17, 1));
    EXPECT_EQ(table.GetPointCount(), 3);
    EXPECT_EQ(Column(table, 2, NPressureData::measuredPressure), 123.5);
    // With no correction made yet, the corrected pressure starts out as the measured one.
    EXPECT_EQ(Column(table, 2, NPressureData::correctedPressure), 123.5);
    EXPECT_EQ(Column(table, 2, NPressureData::quantityDosed), 4.25);
    EXPECT_EQ(table.GetPoints().GetRow(2).GetElapsedTime(), 17);
    EXPECT_EQ(table.GetAdsorptionCount(), 3);
}

TEST_F(GasCollPressTableTest, ReadingSetsRowsAndAdsorptionCount)
{
    struct SCase {
        std::uint16_t index;
        std::uint16_t isAdsorption;
        std::uint16_t rows;
        std::uint16_t count;
    };
    // On a table of 10 adsorption readings.
    for (const SCase& c : {SCase{5, 1, 6, 6}, SCase{5, 0, 6, 6}, SCase{10, 1, 11, 11}, SCase{10, 0, 11, 10},
                           SCase{12, 0, 13, 10}}) {
        CGasCollPressTable points(reports.List());
        Fill(points, 10);
        ASSERT_EQ(points.GetAdsorptionCount(), 10);
        // A reading leaves index + 1 rows, dropping later ones. An adsorption reading sets the
        // count to that number; a desorption reading only limits the old count to it: index 5
        // gives min(10, 6) = 6, index 12 gives min(10, 13) = 10.
        ASSERT_TRUE(points.SetPoint(c.index, 1.0, 1.0, 0, c.isAdsorption));
        EXPECT_EQ(points.GetPointCount(), c.rows) << c.index << " " << c.isAdsorption;
        EXPECT_EQ(points.GetAdsorptionCount(), c.count) << c.index << " " << c.isAdsorption;
    }
}

TEST_F(GasCollPressTableTest, ReadingBeyondTheLargestTableIsRefused)
{
    Fill(table, 2);
    // Index 65535 would need 65536 rows, one more than a 16-bit count can hold; the refusal must
    // leave rows and count as they were.
    EXPECT_FALSE(table.SetPoint(0xFFFF, 1.0, 1.0, 0, 1));
    EXPECT_EQ(table.GetPointCount(), 2);
    EXPECT_EQ(table.GetAdsorptionCount(), 2);
}

TEST_F(GasCollPressTableTest, FirstDesorptionIndexFollowsTheSharedTopFlag)
{
    table.SetAdsorptionCount(8);
    // With the flag at 0, desorption starts at the last adsorption row: 8 points give index 7.
    // With the flag at 1 it starts one row later, at 8.
    EXPECT_EQ(table.GetFirstDesorptionIndex(), 7);
    table.SetSharedTopFlag(1);
    EXPECT_EQ(table.GetFirstDesorptionIndex(), 8);
    table.SetAdsorptionCount(0);
    EXPECT_EQ(table.GetFirstDesorptionIndex(), 0);
}

TEST_F(GasCollPressTableTest, ReplacePointsTakesFourListsOfEqualLength)
{
    Fill(table, 3);
    // The lists are measured pressure, relative pressure, quantity adsorbed and quantity dosed.
    // The last argument is the index of the last adsorption point, so 4 gives a count of 5.
    ASSERT_TRUE(table.ReplacePoints({10, 20, 30, 40, 50}, {0.1, 0.2, 0.3, 0.4, 0.5}, {1, 2, 3, 4, 5},
                                    {6, 7, 8, 9, 10}, 4));
    EXPECT_EQ(table.GetPointCount(), 5);
    EXPECT_EQ(table.GetAdsorptionCount(), 5);
    EXPECT_EQ(Column(table, 1, NPressureData::measuredPressure), 20);
    EXPECT_EQ(Column(table, 1, NPressureData::correctedPressure), 20);
    EXPECT_EQ(Column(table, 1, NPressureData::relativePressure), 0.2);
    EXPECT_EQ(Column(table, 1, NPressureData::volumeAdsorbed), 2);
    EXPECT_EQ(Column(table, 1, NPressureData::quantityDosed), 7);
    // The lists carry no times, so the time Fill gave this row must not survive.
    EXPECT_EQ(table.GetPoints().GetRow(1).GetElapsedTime(), 0);

    // Unequal lists, or an index past the points: an empty table, the count kept.
    EXPECT_FALSE(table.ReplacePoints({10, 20, 30, 40, 50}, {0.1, 0.2, 0.3, 0.4}, {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, 2));
    EXPECT_EQ(table.GetPointCount(), 0);
    // The 5 is left from the replacement that succeeded, so after a refusal the count can exceed
    // the number of points.
    EXPECT_EQ(table.GetAdsorptionCount(), 5);
    // Two points have 1 as their last index, so 2 is refused although the lists are equally long.
    EXPECT_FALSE(table.ReplacePoints({10, 20}, {0.1, 0.2}, {1, 2}, {6, 7}, 2));
    EXPECT_EQ(table.GetPointCount(), 0);
}

TEST_F(GasCollPressTableTest, PressureVolumeListsAreAbsoluteEnteredPoints)
{
    ASSERT_TRUE(table.LoadFromPressureVolumeLists({100, 2000, 3000}, {1.5, 2.5, 3.5}, 1));
    EXPECT_EQ(table.GetPointCount(), 3);
    EXPECT_EQ(table.GetAdsorptionCount(), 2);
    EXPECT_EQ(table.GetEnteredType(), NGasCollPressTable::kAbsoluteEntered);
    EXPECT_TRUE(table.GetPoints().IsAbsoluteOnly());
    EXPECT_EQ(Column(table, 2, NPressureData::measuredPressure), 3000);
    EXPECT_EQ(Column(table, 2, NPressureData::correctedPressure), 3000);
    // The volumes go into the dose column, and the relative pressure stays 0 because only absolute
    // pressures were given.
    EXPECT_EQ(Column(table, 2, NPressureData::quantityDosed), 3.5);
    EXPECT_EQ(Column(table, 2, NPressureData::relativePressure), 0);

    // The branch never ends outside the points.
    ASSERT_TRUE(table.LoadFromPressureVolumeLists({1, 2}, {1, 2}, 7));
    EXPECT_EQ(table.GetAdsorptionCount(), 2);
    ASSERT_TRUE(table.LoadFromPressureVolumeLists({1, 2}, {1, 2}, -5));
    EXPECT_EQ(table.GetAdsorptionCount(), 0);
    // A quantity for every pressure, or nothing is taken.
    EXPECT_FALSE(table.LoadFromPressureVolumeLists({1, 2, 3}, {1, 2}, 1));
    // Unlike ReplacePoints, a refusal here keeps the points of the previous load.
    EXPECT_EQ(table.GetPointCount(), 2);
}

TEST_F(GasCollPressTableTest, ResetToSinglePointLeavesOneZeroRow)
{
    Fill(table, 4);
    table.ResetToSinglePoint();
    ASSERT_EQ(table.GetPointCount(), 1);
    // The zero row counts as an adsorption point, so the branch is not empty.
    EXPECT_EQ(table.GetAdsorptionCount(), 1);
    for (int column = 0; column < NPressureData::kColumnCount; ++column)
        EXPECT_EQ(Column(table, 0, column), 0.0) << column;
}

TEST_F(GasCollPressTableTest, MergeTakesTheNewerCopysReadings)
{
    Fill(table, 2);
    table.GetPoints().GetRow(0).SetExcluded(1, true);
    *table.GetPoints().GetRow(0).GetColumn(NPressureData::volumeAdsorbed) = 9.0;
    CGasCollPressTable newer(reports.List());
    Fill(newer, 4);
    // Writing row 0 again cuts this copy from four rows to one, with a count of 1.
    ASSERT_TRUE(newer.SetPoint(0, 11.0, 12.0, 13, 1));
    newer.SetSharedTopFlag(1);
    ASSERT_TRUE(newer.SetPoint(3, 44.0, 4.0, 3, 0));
    // The desorption reading at index 3 brought the rows back to 4 but left the count at 1, so the
    // count is set by hand.
    newer.SetAdsorptionCount(3);

    ASSERT_TRUE(table.MergeMeasuredFrom(newer));
    // The merge lengthens this copy from two rows to the newer copy's four.
    EXPECT_EQ(table.GetPointCount(), 4);
    EXPECT_EQ(table.GetAdsorptionCount(), 3);
    EXPECT_EQ(table.GetSharedTopFlag(), 1);
    EXPECT_EQ(Column(table, 0, NPressureData::measuredPressure), 0.0 + 11.0);
    EXPECT_EQ(Column(table, 0, NPressureData::correctedPressure), 11.0);
    EXPECT_EQ(Column(table, 0, NPressureData::quantityDosed), 12.0);
    EXPECT_EQ(table.GetPoints().GetRow(0).GetElapsedTime(), 13);
    // What this copy derived and excluded stays.
    EXPECT_EQ(Column(table, 0, NPressureData::volumeAdsorbed), 9.0);
    EXPECT_TRUE(table.GetPoints().GetRow(0).IsExcluded(1));
    EXPECT_EQ(Column(table, 3, NPressureData::measuredPressure), 44.0);
}

TEST_F(GasCollPressTableTest, MergeIntoALongerCopyChangesNothing)
{
    Fill(table, 3);
    CGasCollPressTable shorter(reports.List());
    Fill(shorter, 2);
    shorter.SetSharedTopFlag(1);
    // Two rows cannot update three, and the refusal must come before the count or the flag is
    // taken over.
    EXPECT_FALSE(table.MergeMeasuredFrom(shorter));
    EXPECT_EQ(table.GetPointCount(), 3);
    EXPECT_EQ(table.GetAdsorptionCount(), 3);
    EXPECT_EQ(table.GetSharedTopFlag(), 0);
}

// The bit of the 31st report is copied like the others: leaving it would keep this
// copy's exclusions for that report while every other report took the file's.
TEST_F(GasCollPressTableTest, CopyExclusionsTakesEveryReportsBit)
{
    Fill(table, 3);
    CGasCollPressTable other(reports.List());
    Fill(other, 2);
    // Bit 30, the 31st report's, is set together with bit 0.
    other.GetPoints().GetRow(0).SetExclusionMask(0x40000001u);
    other.GetPoints().GetRow(1).SetExclusionMask(0x00000002u);
    // The other copy has this bit clear in row 1, so the result shows that masks are replaced and
    // not combined: 0x40000000 becomes 0x00000002.
    table.GetPoints().GetRow(1).SetExclusionMask(0x40000000u);
    table.GetPoints().GetRow(2).SetExclusionMask(0x00000004u);

    table.CopyExclusionsFrom(other);
    EXPECT_EQ(table.GetPoints().GetRow(0).GetExclusionMask(), 0x40000001u);
    EXPECT_EQ(table.GetPoints().GetRow(1).GetExclusionMask(), 0x00000002u);
    // A row the other copy lacks keeps its own.
    EXPECT_EQ(table.GetPoints().GetRow(2).GetExclusionMask(), 0x00000004u);
    // The default element is not a row of the table, so copying must leave its mask empty.
    EXPECT_EQ(table.GetPoints().GetDefaultElement().GetExclusionMask(), 0u);
}

}  // namespace VESTRA_TEST_FILE
