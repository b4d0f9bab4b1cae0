/*
 * Checks the byte form of a pressure table in both directions, comparing written tables with
 * records assembled field by field and reading such records into tables. The current record is a
 * version byte, row count, reserved word, default row, the rows and the pressure mode; the old
 * body has no version byte and carries extra excluded bytes. Read takes the whole record, whereas
 * ReadBody and ReadOldBody start at the count. The later tests feed in cut or false data and check
 * what remains of a table that was already filled.
 */
#include "conditions/tables/PressureTableBase.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/conditions/tables/TableFixtures.h"

namespace VESTRA_TEST_FILE {

namespace {

// The binary stream keeps each byte as written, which the comparisons and size checks rely on. A
// failed write is reported here, but the bytes so far are still returned.
std::string Written(const CPressureTableBase& table)
{
    std::ostringstream out(std::ios::binary);
    EXPECT_TRUE(table.Write(out));
    return out.str();
}

std::istringstream Stream(const std::string& bytes)
{
    return std::istringstream(bytes, std::ios::binary);
}

// Fixes the frame that the other records build on: version 1, count 0 and reserved 0, then the
// default row, which is stored even without rows, and last the mode, 1 unless a table is told
// otherwise.
TEST(PressureTableStoredFormTest, EmptyTableIsCountReservedDefaultRowAndMode)
{
    const CPressureTableBase table{CTableReportList()};
    CPointBytes expected;
    expected.Byte(1).U16(0).U16(0);
    AppendPoint(expected, SPointRecord()).U16(1);
    EXPECT_EQ(Written(table), expected.Str());
    EXPECT_EQ(table.GetStoredSize(), expected.Str().size());
}

// Rows carry the numbers of the reports their masks exclude them from; numbers
// of reports the table does not list stay with the row.
TEST(PressureTableStoredFormTest, RowsAreWrittenWithReportNumbersFromTheirMasks)
{
    const SSampleReports reports;
    CPressureTableBase table(reports.List());
    table.SetPressureModeDirect(0);
    table.GetDefaultElement().SetStartPressure(0.5);
    CPressureData first = Row(0.1, 12.5, 0.05);
    // Bit 1 stands for 106 in this list. 4711 is not listed, so no mask bit can stand for it; it
    // is kept in the row by number and is expected ahead of 106 in the record.
    first.SetElapsedTime(7);
    first.SetExcluded(1, true);
    first.SetReportListed(4711, true);
    CPressureData second = Row(0.2, 20.0, 0.1);
    second.SetExcluded(0, true);
    second.SetExcluded(1, true);
    second.SetExcludedFlag(true);
    second.GetPressureIncrement().SetRawValue(0.02);
    second.GetDoseIncrement().SetRawValue(1.5);
    second.GetEquilibrationInterval().SetRawValue(30);
    ASSERT_TRUE(table.InsertRow(first, 0));
    ASSERT_TRUE(table.InsertRow(second, 1));

    CPointBytes expected;
    expected.Byte(1).U16(2).U16(0);
    AppendPoint(expected, SPointRecord().Start(0.5));
    // The 12.5 given to Row appears nowhere in the expected record: of the values passed there,
    // only the target 0.1 and the start 0.05 are stored.
    AppendPoint(expected, SPointRecord().Columns(0.0, 0.1, 0.0).Elapsed(7).Reports({4711, 106}).Start(0.05));
    AppendPoint(expected, SPointRecord()
                              .Columns(0.0, 0.2, 0.0)
                              .Reports({103, 106})
                              .Excluded(1)
                              .Start(0.1)
                              .Increment(0.02)
                              .Dose(1.5)
                              .Interval(30));
    expected.U16(0);
    EXPECT_EQ(Written(table), expected.Str());
    EXPECT_EQ(table.GetStoredSize(), expected.Str().size());

    // Puts the numbers behind the mask into the row itself: bits 0 and 1 of the second row become
    // two stored reports, beginning with 103.
    table.StoreAllExclusions();
    ASSERT_EQ(table.GetRow(1).GetReportCount(), 2);
    EXPECT_EQ(table.GetRow(1).GetReportNumber(0), 103);
}

TEST(PressureTableStoredFormTest, WrittenTableReadsBackWithMasksAgainstItsReportList)
{
    const SSampleReports reports;
    CPressureTableBase source(reports.List());
    CPressureData row = Row(0.3, 40.0, 0.2);
    row.SetExcluded(1, true);
    source.InsertRow(row, 0);
    source.InsertRow(Row(0.4, 50.0, 0.3), 1);
    source.SetPressureModeDirect(0);
    const std::string bytes = Written(source);

    CPressureTableBase target(reports.List());
    // Set beforehand so that the check below can tell that reading clears it. Mode 0 serves the
    // same end, since a table that ignored the stored mode would still have 1.
    target.SetRelativeCalculated(true);
    auto in = Stream(bytes);
    ASSERT_TRUE(target.Read(in));
    ASSERT_EQ(target.GetCount(), 2);
    EXPECT_EQ(target.GetPressureMode(), 0);
    EXPECT_FALSE(target.IsRelativeCalculated());
    EXPECT_EQ(target.GetRow(0).GetExclusionMask(), 0b10u);
    EXPECT_EQ(target.GetRow(1).GetExclusionMask(), 0u);
    EXPECT_DOUBLE_EQ(*target.GetRow(1).GetColumn(1), 0.4);
    EXPECT_DOUBLE_EQ(target.GetRow(1).GetStartPressure(), 0.3);
    EXPECT_EQ(Written(target), bytes);
}

// A reader whose list orders the reports otherwise maps the stored numbers onto
// its own bits.
TEST(PressureTableStoredFormTest, MasksFollowTheReadingTablesOrder)
{
    const SSampleReports reports;
    CPointBytes bytes;
    bytes.Byte(1).U16(1).U16(0);
    AppendPoint(bytes, SPointRecord());
    AppendPoint(bytes, SPointRecord().Reports({106, 999}));
    bytes.U16(1);
    // Report 106 comes first here, so it maps to bit 0, though it is bit 1 in the sample list. 999
    // is in neither position and sets no bit.
    CPressureTableBase table(CTableReportList({&reports.tplot, &reports.bet}));
    auto in = Stream(bytes.Str());
    ASSERT_TRUE(table.Read(in));
    EXPECT_EQ(table.GetRow(0).GetExclusionMask(), 0b01u);
}

TEST(PressureTableStoredFormTest, ZeroStartPressuresTakeThePreviousTarget)
{
    CPointBytes bytes;
    bytes.Byte(1).U16(3).U16(0);
    AppendPoint(bytes, SPointRecord());
    AppendPoint(bytes, SPointRecord().Columns(0.0, 0.1, 0.0));
    AppendPoint(bytes, SPointRecord().Columns(0.0, 0.2, 0.0));
    AppendPoint(bytes, SPointRecord().Columns(0.0, 0.3, 0.0));
    bytes.U16(0);
    CPressureTableBase table{CTableReportList()};
    auto in = Stream(bytes.Str());
    ASSERT_TRUE(table.Read(in));
    // The first row has no predecessor and keeps 0. Each later row takes the target before it, not
    // the start before it, so the third gets 0.2.
    EXPECT_EQ(table.GetRow(0).GetStartPressure(), 0.0);
    EXPECT_EQ(table.GetRow(1).GetStartPressure(), 0.1);
    EXPECT_EQ(table.GetRow(2).GetStartPressure(), 0.2);
}

// The rows are stored with the start pressures a reader gives them (the previous
// row's target where a row has 0), so reading and writing again keeps every byte.
TEST(PressureTableStoredFormTest, ZeroStartPressuresAreStoredAsAReaderFillsThem)
{
    CPressureTableBase table{CTableReportList()};
    table.SetPressureModeDirect(0);
    ASSERT_TRUE(table.InsertRow(Row(0.1), 0));
    ASSERT_TRUE(table.InsertRow(Row(0.2), 1));
    ASSERT_TRUE(table.InsertRow(Row(0.3, 0.0, 0.25), 2));  // a start of its own stays
    ASSERT_TRUE(table.InsertRow(Row(0.4), 3));
    CPointBytes expected;
    expected.Byte(1).U16(4).U16(0);
    AppendPoint(expected, SPointRecord());
    AppendPoint(expected, SPointRecord().Columns(0.0, 0.1, 0.0));
    AppendPoint(expected, SPointRecord().Columns(0.0, 0.2, 0.0).Start(0.1));
    AppendPoint(expected, SPointRecord().Columns(0.0, 0.3, 0.0).Start(0.25));
    // The fill uses the target of the row before, 0.3, even though that row has a start of its
    // own, 0.25.
    AppendPoint(expected, SPointRecord().Columns(0.0, 0.4, 0.0).Start(0.3));
    expected.U16(0);
    const std::string bytes = Written(table);
    EXPECT_EQ(bytes, expected.Str());
    EXPECT_EQ(table.GetStoredSize(), bytes.size());
    // The table written keeps its own rows as they were.
    EXPECT_EQ(table.GetRow(1).GetStartPressure(), 0.0);

    CPressureTableBase again{CTableReportList()};
    auto in = Stream(bytes);
    ASSERT_TRUE(again.Read(in));
    EXPECT_EQ(again.GetRow(1).GetStartPressure(), 0.1);
    EXPECT_EQ(Written(again), bytes);
}

// Old rows end in a byte for the excluded flag, and one more byte follows the default row. The
// reader must consume that byte too, or every later field would be read one byte off; 0x55 and the
// reserved 0xABCD are arbitrary to it. Unlike the current form, a start pressure of 0 stays 0
// although the previous target is 0.1.
TEST(PressureTableStoredFormTest, OldFormReadsTrailingExcludedBytesAndLeavesStartPressures)
{
    const SSampleReports reports;
    CPointBytes bytes;
    bytes.U16(2).U16(0xABCD);
    AppendPoint(bytes, SPointRecord().Interval(9));
    bytes.Byte(0x55);
    AppendOldPoint(bytes, SPointRecord().Columns(1.0, 0.1, 2.0).Reports({106}).Increment(0.01).Interval(20), 1);
    AppendOldPoint(bytes, SPointRecord().Columns(3.0, 0.2, 4.0), 0);
    bytes.U16(0);
    CPressureTableBase table(reports.List());
    table.SetRelativeCalculated(true);
    auto in = Stream(bytes.Str());
    ASSERT_TRUE(table.ReadOldBody(in));
    EXPECT_EQ(table.GetDefaultElement().GetEquilibrationInterval().GetValue(), 9);
    ASSERT_EQ(table.GetCount(), 2);
    EXPECT_TRUE(table.GetRow(0).HasExcludedFlag());
    EXPECT_FALSE(table.GetRow(1).HasExcludedFlag());
    EXPECT_EQ(table.GetRow(0).GetExclusionMask(), 0b10u);
    EXPECT_EQ(table.GetRow(0).GetEquilibrationInterval().GetValue(), 20);
    EXPECT_EQ(table.GetRow(1).GetStartPressure(), 0.0);
    EXPECT_EQ(table.GetPressureMode(), 0);
    EXPECT_FALSE(table.IsRelativeCalculated());
    // Shows that the body was consumed to its last byte, including the mode after the rows.
    EXPECT_EQ(in.peek(), std::char_traits<char>::eof());
}

// The stored count decides the rows: surplus rows go, missing ones are added.
TEST(PressureTableStoredFormTest, StoredCountResizesTheTable)
{
    CPointBytes bytes;
    bytes.Byte(1).U16(3).U16(0);
    AppendPoint(bytes, SPointRecord().Interval(7));
    // The starts are not 0, so no filling from the previous target takes place here.
    for (int row = 0; row < 3; ++row)
        AppendPoint(bytes, SPointRecord().Columns(0.0, 0.1 * (row + 1), 0.0).Start(0.01));
    bytes.U16(1);
    // Three stored rows make the table of five shrink and the table of one grow.
    for (const std::uint16_t before : {std::uint16_t{5}, std::uint16_t{1}}) {
        SCOPED_TRACE(before);
        CPressureTableBase table{CTableReportList()};
        table.SetSize(before);
        table.SetCurrentIndex(4);
        auto in = Stream(bytes.Str());
        ASSERT_TRUE(table.Read(in));
        ASSERT_EQ(table.GetCount(), 3);
        EXPECT_DOUBLE_EQ(*table.GetRow(2).GetColumn(1), 0.3);
        // The interval comes from the row's own record, not from the stored default row, which has
        // 7.
        EXPECT_EQ(table.GetRow(2).GetEquilibrationInterval().GetValue(), 5);
        // Every row, old or added, answers for the table's current report.
        for (std::uint16_t row = 0; row < 3; ++row)
            EXPECT_EQ(table.GetRow(row).GetCurrentReportIndex(), 4);
    }
}

// Reading must leave the stream just behind the mode, so that whatever follows the table in the
// same stream can be read next.
TEST(PressureTableStoredFormTest, RecordStopsAtItsOwnEnd)
{
    CPressureTableBase source{CTableReportList()};
    source.InsertRow(Row(0.1), 0);
    const std::string bytes = Written(source) + "tail";
    CPressureTableBase table{CTableReportList()};
    auto in = Stream(bytes);
    ASSERT_TRUE(table.Read(in));
    std::string rest;
    in >> rest;
    EXPECT_EQ(rest, "tail");
}

// Gives the table values that differ from both a fresh table and the records read later, so that
// even a partial change shows up in ExpectUnchanged.
CPressureTableBase& Filled(CPressureTableBase& table)
{
    table.InsertRow(Row(0.7, 70.0, 0.6), 0);
    table.InsertRow(Row(0.8, 80.0, 0.7), 1);
    table.SetPressureModeDirect(0);
    table.GetDefaultElement().SetStartPressure(0.9);
    return table;
}

void ExpectUnchanged(const CPressureTableBase& table)
{
    // Stops this helper on a wrong count, before the checks below reach for rows that may not be
    // there.
    ASSERT_EQ(table.GetCount(), 2);
    EXPECT_DOUBLE_EQ(*table.GetRow(0).GetColumn(1), 0.7);
    EXPECT_DOUBLE_EQ(*table.GetRow(1).GetColumn(4), 80.0);
    EXPECT_EQ(table.GetPressureMode(), 0);
    EXPECT_EQ(table.GetDefaultElement().GetStartPressure(), 0.9);
}

// Every cut of a record is refused before the table changes: no row is
// half-read and no row is taken from a record that ends early.
TEST(PressureTableStoredFormTest, TruncatedBodyIsRefusedAndChangesNothing)
{
    CPressureTableBase source{CTableReportList()};
    source.InsertRow(Row(0.1, 1.0), 0);
    source.InsertRow(Row(0.2, 2.0), 1);
    source.InsertRow(Row(0.3, 3.0), 2);
    // ReadBody begins at the count, so the version byte is dropped.
    const std::string body = Written(source).substr(1);
    // Runs through every length short of the full one, so cuts fall inside the header, the rows
    // and the final mode. The source has three rows and the table two, so resizing before the
    // check would be noticed.
    for (std::size_t length = 0; length < body.size(); ++length) {
        SCOPED_TRACE(length);
        CPressureTableBase table{CTableReportList()};
        Filled(table);
        auto in = Stream(body.substr(0, length));
        EXPECT_EQ(table.ReadBody(in), 0);
        ExpectUnchanged(table);
    }
}

TEST(PressureTableStoredFormTest, TruncatedOldBodyIsRefusedAndChangesNothing)
{
    CPointBytes bytes;
    bytes.U16(2).U16(0);
    AppendPoint(bytes, SPointRecord());
    bytes.Byte(0);
    AppendOldPoint(bytes, SPointRecord().Columns(1.0, 0.1, 2.0), 1);
    AppendOldPoint(bytes, SPointRecord().Columns(3.0, 0.2, 4.0), 0);
    bytes.U16(0);
    const std::string& body = bytes.Str();
    for (std::size_t length = 0; length < body.size(); ++length) {
        SCOPED_TRACE(length);
        CPressureTableBase table{CTableReportList()};
        Filled(table);
        auto in = Stream(body.substr(0, length));
        EXPECT_EQ(table.ReadOldBody(in), 0);
        ExpectUnchanged(table);
    }
}

// A count that the data does not hold is refused without growing the table
// first.
TEST(PressureTableStoredFormTest, CountBeyondTheDataIsRefused)
{
    CPointBytes bytes;
    // Claims 65535 rows while one follows. The count must be weighed against the remaining bytes
    // before any row is added.
    bytes.Byte(1).U16(0xFFFF).U16(0);
    AppendPoint(bytes, SPointRecord());
    AppendPoint(bytes, SPointRecord().Columns(0.0, 0.5, 0.0));
    bytes.U16(1);
    CPressureTableBase table{CTableReportList()};
    Filled(table);
    auto in = Stream(bytes.Str().substr(1));
    EXPECT_EQ(table.ReadBody(in), 0);
    ExpectUnchanged(table);
}

// Through the record's own read a refused body leaves fresh rows, never a
// mixture of read and old ones.
TEST(PressureTableStoredFormTest, RefusedRecordLeavesDefaults)
{
    CPressureTableBase source{CTableReportList()};
    source.InsertRow(Row(0.1, 1.0), 0);
    const std::string cut = Written(source).substr(0, 20);
    std::string newer = Written(source);
    // A version above 1 is refused as well, even though the rest of the record is complete.
    newer[0] = 2;
    for (const std::string& bytes : {cut, newer}) {
        CPressureTableBase table{CTableReportList()};
        Filled(table);
        auto in = Stream(bytes);
        EXPECT_EQ(table.Read(in), 0);
        // Only the contents of the rows are reset: the count stays at 2, not the source's 1. The
        // mode returns to 1, while the default row keeps its start of 0.9.
        ASSERT_EQ(table.GetCount(), 2);
        EXPECT_EQ(*table.GetRow(0).GetColumn(1), 0.0);
        EXPECT_EQ(table.GetRow(1).GetEquilibrationInterval().GetValue(), 5);
        EXPECT_EQ(table.GetPressureMode(), 1);
        EXPECT_EQ(table.GetDefaultElement().GetStartPressure(), 0.9);
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
