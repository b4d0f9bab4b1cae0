// Per-report exclusions across a save and a reopen by a sample whose report list
// has changed since, and rows copied between tables.
#include "conditions/tables/PressureTableBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tests/conditions/tables/TableFixtures.h"

namespace VESTRA_TEST_FILE {

namespace {

std::string Saved(const CPressureTableBase& table)
{
    std::ostringstream out(std::ios::binary);
    EXPECT_TRUE(table.Write(out));
    return out.str();
}

void Reopen(CPressureTableBase& table, const std::string& bytes)
{
    std::istringstream in(bytes, std::ios::binary);
    ASSERT_TRUE(table.Read(in));
}

std::vector<ReportID> Listed(const CPressureData& row)
{
    std::vector<ReportID> numbers;
    for (int position = 0; position < row.GetReportCount(); ++position)
        numbers.push_back(row.GetReportNumber(position));
    return numbers;
}

TEST(PressureTableExclusionsTest, ExclusionsSurviveAReportListThatChangedBetweenSaves)
{
    const SSampleReports reports;  // BET 103, isotherm 100 (no exclusions), t-plot 106
    const CFakeReportType bjh{112, true};

    // Saved with the list (BET, t-plot): row 0 out of t-plot, row 1 out of BET.
    CPressureTableBase first(reports.List());
    first.InsertRow(Row(0.1), 0);
    first.InsertRow(Row(0.2), 1);
    first.GetRow(0).SetExcluded(1, true);
    first.GetRow(1).SetExcluded(0, true);
    const std::string saved = Saved(first);

    // Reopened by a sample that lists (BJH, t-plot) only: BET has no bit, so row
    // 1 shows no exclusion; row 0 is out of t-plot, now bit 1.
    CPressureTableBase second(CTableReportList({&bjh, &reports.tplot}));
    Reopen(second, saved);
    EXPECT_EQ(second.GetRow(0).GetExclusionMask(), 0b10u);
    EXPECT_EQ(second.GetRow(1).GetExclusionMask(), 0u);
    // The user puts row 1 out of BJH and row 0 back into t-plot; the number of
    // BET, which that list does not know, stays with row 1.
    second.GetRow(1).SetExcluded(0, true);
    second.GetRow(0).SetExcluded(1, false);
    // Saving brings the rows' report numbers (what the change record lists) up
    // to date.
    const std::string resaved = Saved(second);
    EXPECT_EQ(Listed(second.GetRow(0)), std::vector<ReportID>{});
    EXPECT_EQ(Listed(second.GetRow(1)), (std::vector<ReportID>{103, 112}));

    // Back with the first list: BET is excluded again, BJH has no bit there.
    CPressureTableBase third(reports.List());
    Reopen(third, resaved);
    EXPECT_EQ(third.GetRow(0).GetExclusionMask(), 0u);
    EXPECT_EQ(third.GetRow(1).GetExclusionMask(), 0b01u);
    EXPECT_EQ(Saved(third), resaved);
}

// Reports at list index 31 and later have no bit: a save keeps their numbers as
// they were read, and no row can be excluded from them.
TEST(PressureTableExclusionsTest, ReportsFromIndexThirtyOneOnAreNeverExcluded)
{
    std::vector<CFakeReportType> types;
    for (ReportID number = 201; number <= 233; ++number)
        types.emplace_back(number, true);
    std::vector<const CPointReportType*> references;
    for (const CFakeReportType& type : types)
        references.push_back(&type);
    const CTableReportList list(references);

    CPointBytes bytes;
    bytes.Byte(1).U16(1).U16(0);
    AppendPoint(bytes, SPointRecord());
    AppendPoint(bytes, SPointRecord().Reports({232, 231, 201}));  // indices 31, 30, 0
    bytes.U16(0);
    CPressureTableBase table(list);
    Reopen(table, bytes.Str());
    EXPECT_EQ(table.GetRow(0).GetExclusionMask(), (1u << 30) | 1u);

    table.GetRow(0).SetExcluded(31, true);
    table.GetRow(0).SetExcluded(32, true);
    table.SetCurrentIndex(31);
    EXPECT_FALSE(table.GetRow(0).IsAssigned());
    table.SetAllRowsExcluded(true);
    EXPECT_FALSE(table.GetRow(0).IsExcluded(31));
    EXPECT_FALSE(table.GetRow(0).IsAssigned());
    // Every report with a bit is now listed; 232 stays, 233 is not added.
    table.StoreAllExclusions();
    const std::vector<ReportID> listed = Listed(table.GetRow(0));
    ASSERT_EQ(listed.size(), 31u);
    EXPECT_EQ(listed[0], 232);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), ReportID{233}), 0);
}

// A row keeps answering for its own table: copying another table's point into it
// takes the point's values, not the other table's assignment.
TEST(PressureTableExclusionsTest, CopiedPointKeepsTheReceivingTablesAssignment)
{
    const SSampleReports reports;
    CPressureTableBase source(reports.List());
    source.InsertRow(Row(0.1), 0);
    source.GetRow(0).SetExcluded(1, true);
    source.SetCurrentIndex(0);
    source.SetAssignmentFlag(0);

    CPressureTableBase target(reports.List());
    target.InsertRow(Row(0.5), 0);
    target.SetCurrentIndex(1);
    target.SetAssignmentFlag(2);

    target.GetRow(0) = source.GetRow(0);
    EXPECT_EQ(*target.GetRow(0).GetColumn(1), 0.1);
    EXPECT_EQ(target.GetRow(0).GetCurrentReportIndex(), 1);
    EXPECT_EQ(target.GetRow(0).GetAssignmentFlag(), 2);
    EXPECT_TRUE(target.GetRow(0).IsAssigned());  // excluded from the report at index 1

    ASSERT_TRUE(target.InsertRow(source.GetRow(0), 1));
    EXPECT_EQ(target.GetRow(1).GetCurrentReportIndex(), 1);
    EXPECT_EQ(target.GetRow(1).GetAssignmentFlag(), 2);
    EXPECT_EQ(source.GetRow(0).GetCurrentReportIndex(), 0);
    EXPECT_EQ(source.GetRow(0).GetAssignmentFlag(), 0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
