/*
 * Pins down the byte record of a pressure table and what reading, resetting and assigning leave in
 * the table. A record is a version byte, a row count, a reserved word, a default row, the rows and
 * the mode, followed by blocks and a flag that depend on the version. The tests build such records
 * byte by byte from one table of version cases. Where leftovers matter, the table is first given
 * values other than the defaults, so that a field the call fails to set shows up.
 */
#include "conditions/tables/PressureTable.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/conditions/tables/TableFixtures.h"

namespace VESTRA_TEST_FILE {

namespace {

// EXPECT rather than ASSERT, because a function that returns a value cannot use ASSERT; after a
// failed write the test goes on with whatever bytes came out.
std::string Written(const CPressureTable& table)
{
    std::ostringstream out(std::ios::binary);
    EXPECT_TRUE(table.Write(out));
    return out.str();
}

std::istringstream Stream(const std::string& bytes)
{
    return std::istringstream(bytes, std::ios::binary);
}

// BET (103) and BJH (105), both keeping exclusions.
struct SReports {
    // Report lists are built from the addresses of these members, so a test declares its SReports
    // before its tables and it is destroyed after them.
    CFakeReportType bet{103, true};
    CFakeReportType bjh{105, true};
};

TEST(PressureTableRecordTest, EmptyTableIsVersionCountReservedDefaultRowModeAndFlag)
{
    for (const bool absoluteOnly : {false, true}) {
        SCOPED_TRACE(absoluteOnly);
        CPressureTable table{CTableReportList()};
        table.SetAbsoluteOnly(absoluteOnly);
        CPointBytes expected;
        expected.Byte(7).U16(0).U16(0);
        AppendPoint(expected, SPointRecord()).U16(1).U16(absoluteOnly ? 1 : 0);
        // 75 bytes in all: the default row of 66 bytes is written even though the table has no
        // rows.
        ASSERT_EQ(expected.Str().size(), 1u + 2 + 2 + 66 + 2 + 2);
        EXPECT_EQ(Written(table), expected.Str());
        EXPECT_EQ(table.GetStoredSize(), expected.Str().size());
    }
}

// Each older version: which row form it carries, the obsolete blocks after the
// rows (read and dropped whatever they hold) and whether the absolute-only flag
// follows.
struct SVersionCase {
    std::uint8_t version;
    bool oldRowForm;
    std::vector<std::size_t> obsoleteBlocks;
    bool hasAbsoluteOnlyFlag;
};

// Newest first. Tests pick entries by position (0, 4 and 5 are versions 7, 3 and 2), so a new
// entry at the top shifts those indices. Only versions 3 and 4 have the old row form; 1 and 2 use
// the same form as 7.
const SVersionCase kVersionCases[] = {
    {7, false, {}, true},
    {6, false, {36}, true},
    {5, false, {20, 2, 36}, true},
    {4, true, {20, 2, 36}, true},
    {3, true, {20, 2, 36}, false},
    {2, false, {20}, false},
    {1, false, {}, false},
};

// Builds a record of the given version with one row that is excluded from report 103. Mode 0
// differs from a table's default of 1, so a test can tell that it was read.
std::string VersionRecord(const SVersionCase& version, std::uint16_t mode = 0)
{
    CPointBytes bytes;
    bytes.Byte(version.version).U16(1).U16(0);
    AppendPoint(bytes, SPointRecord());
    const SPointRecord row = SPointRecord().Columns(10.0, 0.25, 3.0).Reports({103}).Interval(20);
    if (version.oldRowForm) {
        bytes.Byte(0);                  // the old form's byte after the default row
        AppendOldPoint(bytes, row, 1);  // with its trailing excluded byte
    } else {
        AppendPoint(bytes, row);
    }
    bytes.U16(mode);
    for (const std::size_t size : version.obsoleteBlocks) {
        // Version 5, for example, gets 20 + 2 + 36 = 58 filler bytes.
        for (std::size_t index = 0; index < size; ++index)
            bytes.Byte(0xA5);
    }
    if (version.hasAbsoluteOnlyFlag)
        bytes.U16(1);
    return bytes.Str() + "tail";
}

TEST(PressureTableRecordTest, EveryVersionReadsItsRowsSkipsItsObsoleteBlocksAndStopsAtItsEnd)
{
    const SReports reports;
    for (const SVersionCase& version : kVersionCases) {
        SCOPED_TRACE(static_cast<int>(version.version));
        CPressureTable table(CTableReportList({&reports.bet, &reports.bjh}));
        // Versions 1 to 3 carry no flag, so reading them must turn this off instead of keeping the
        // old value.
        table.SetAbsoluteOnly(true);
        auto in = Stream(VersionRecord(version));
        ASSERT_TRUE(table.Read(in));
        ASSERT_EQ(table.GetCount(), 1);
        const CPressureData& row = table.GetRow(0);
        EXPECT_EQ(*row.GetColumn(1), 0.25);
        EXPECT_EQ(row.GetEquilibrationInterval().GetValue(), 20);
        // Report 103 is first in this table's list, hence bit 0.
        EXPECT_EQ(row.GetExclusionMask(), 0b01u);
        EXPECT_EQ(row.HasExcludedFlag(), version.oldRowForm);
        EXPECT_EQ(table.GetPressureMode(), 0);
        EXPECT_EQ(table.IsAbsoluteOnly(), version.hasAbsoluteOnlyFlag);
        EXPECT_EQ(table.GetVersionMember(), version.version);
        // What is left in the stream shows where the reader stopped: one byte too many would eat
        // the first letter, one too few would leave a record byte in front of it.
        std::string rest;
        in >> rest;
        EXPECT_EQ(rest, "tail");
    }
}

// What a refused record leaves: the defaults, whatever the table held before.
void ExpectDefaults(const CPressureTable& table)
{
    // The row count is left open; whatever rows remain must hold the default target of 1e-9 and no
    // exclusion.
    EXPECT_FALSE(table.IsAbsoluteOnly());
    EXPECT_EQ(table.GetPressureMode(), 1);
    for (std::uint16_t index = 0; index < table.GetCount(); ++index) {
        EXPECT_EQ(*table.GetRow(index).GetColumn(1), 1e-9);
        EXPECT_EQ(table.GetRow(index).GetExclusionMask(), 0u);
    }
}

TEST(PressureTableRecordTest, CutNewerAndGarbageRecordsFallBackToTheDefaults)
{
    const SReports reports;
    std::vector<std::string> refused;
    // Every cut of a version-7, a version-3 (old rows) and a version-2 record.
    for (const SVersionCase& version : {kVersionCases[0], kVersionCases[4], kVersionCases[5]}) {
        std::string whole = VersionRecord(version);
        whole.resize(whole.size() - 4);  // without the tail
        // Length 0 is included and the full length is not, so each piece lacks at least its last
        // byte.
        for (std::size_t length = 0; length < whole.size(); ++length)
            refused.push_back(whole.substr(0, length));
    }
    std::string newer = VersionRecord(kVersionCases[0]);
    // Only the version byte changes: 8 is past the newest version in the case table, and the 0
    // below comes before the first.
    newer[0] = 8;
    refused.push_back(newer);
    std::string zero = newer;
    zero[0] = 0;
    refused.push_back(zero);
    // A count of 65535 over bytes that are no points; two rows of 0xE0 bytes.
    std::string garbage(200, '\xFF');
    garbage[0] = 7;
    refused.push_back(garbage);
    std::string headers(105, '\xE0');
    // Version 7, count 2 and reserved 0, low byte first. The length 5 has to be given because the
    // literal contains zero bytes, at which a plain C string would end.
    headers.replace(0, 5, std::string("\x07\x02\x00\x00\x00", 5));
    refused.push_back(headers);

    for (const std::string& bytes : refused) {
        SCOPED_TRACE(bytes.size());
        CPressureTable table(CTableReportList({&reports.bet, &reports.bjh}));
        // Each setting here differs from its default, so ExpectDefaults catches what a refused
        // read leaves behind.
        table.InsertRow(Row(0.5), 0);
        table.GetRow(0).SetExcluded(1, true);
        table.SetPressureModeDirect(0);
        table.SetAbsoluteOnly(true);
        auto in = Stream(bytes);
        EXPECT_EQ(table.Read(in), 0);
        ExpectDefaults(table);
    }
}

TEST(PressureTableRecordTest, ResetSeedsEveryRowAndKeepsTheCount)
{
    const SReports reports;
    CPressureTable table(CTableReportList({&reports.bet, &reports.bjh}));
    for (std::uint16_t index = 0; index < 4; ++index) {
        CPressureData row(50.0, 0.1 * (index + 1), 12.0, 4.0, 9);
        row.SetStartPressure(0.05);
        row.SetExcluded(1, true);
        row.GetEquilibrationInterval().SetRawValue(30);
        table.InsertRow(row, index);
    }
    table.SetPressureModeDirect(0);
    table.SetRelativeCalculated(true);
    table.SetAbsoluteOnly(true);

    table.Reset();
    ASSERT_EQ(table.GetCount(), 4);
    for (std::uint16_t index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        const CPressureData& row = table.GetRow(index);
        for (std::uint16_t column = 0; column <= 10; ++column)
            EXPECT_EQ(*row.GetColumn(column), column == 1 ? 1e-9 : column == 3 ? 1e-5 : 0.0);
        EXPECT_EQ(row.GetStartPressure(), 0.0);
        EXPECT_EQ(row.GetExclusionMask(), 0u);
        EXPECT_EQ(row.GetEquilibrationInterval().GetValue(), 5);
    }
    EXPECT_EQ(table.GetPressureMode(), 1);
    EXPECT_FALSE(table.IsRelativeCalculated());
    EXPECT_FALSE(table.IsAbsoluteOnly());
}

// Exclusions travel by report number: bit 0 of a writer listing (103, 105) is
// bit 1 of a reader listing (105, 103).
TEST(PressureTableRecordTest, ExclusionFollowsTheReportNumberAcrossReportLists)
{
    const SReports reports;
    CPressureTable source(CTableReportList({&reports.bet, &reports.bjh}));
    source.InsertRow(Row(0.1), 0);
    source.InsertRow(Row(0.2), 1);
    source.GetRow(1).SetExcluded(0, true);

    CPressureTable target(CTableReportList({&reports.bjh, &reports.bet}));
    auto in = Stream(Written(source));
    ASSERT_TRUE(target.Read(in));
    EXPECT_EQ(target.GetRow(0).GetExclusionMask(), 0u);
    EXPECT_EQ(target.GetRow(1).GetExclusionMask(), 0b10u);
}

TEST(PressureTableRecordTest, AssignClearsTheAbsoluteOnlyFlagAndAssignAllCopiesIt)
{
    CPressureTable source{CTableReportList()};
    source.InsertRow(Row(0.3), 0);
    source.InsertRow(Row(0.4), 1);
    source.SetAbsoluteOnly(true);

    CPressureTable assigned{CTableReportList()};
    assigned.SetAbsoluteOnly(true);
    assigned.Assign(source);
    EXPECT_FALSE(assigned.IsAbsoluteOnly());
    EXPECT_EQ(assigned.GetCount(), 2);

    // Through the base's assignment as well.
    CPressureTable throughBase{CTableReportList()};
    throughBase.SetAbsoluteOnly(true);
    // Called through a base reference, the assignment must still clear the flag, as Assign does.
    static_cast<CPressureTableBase&>(throughBase).AssignFrom(source);
    EXPECT_FALSE(throughBase.IsAbsoluteOnly());

    CPressureTable all{CTableReportList()};
    all.AssignAll(source);
    EXPECT_TRUE(all.IsAbsoluteOnly());
    EXPECT_TRUE(all.AnswersOwnQuery());
    ASSERT_EQ(all.GetCount(), 2);
    EXPECT_EQ(*all.GetRow(1).GetColumn(1), 0.4);
}

// Only tables read from records before version 2 change their mode (to 0, the
// relative targets those records held).
TEST(PressureTableRecordTest, MarkOldAsAbsoluteTouchesOnlyTheOldestRecords)
{
    for (const SVersionCase& version : kVersionCases) {
        SCOPED_TRACE(static_cast<int>(version.version));
        CPressureTable table{CTableReportList()};
        // Mode 1 is written for each version, so that the change to 0 for version 1 can be seen.
        auto in = Stream(VersionRecord(version, 1));
        ASSERT_TRUE(table.Read(in));
        ASSERT_EQ(table.GetPressureMode(), 1);
        const bool old = version.version == 1;
        EXPECT_EQ(table.MarkOldAsAbsolute(), old);
        EXPECT_EQ(table.GetPressureMode(), old ? 0 : 1);
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
