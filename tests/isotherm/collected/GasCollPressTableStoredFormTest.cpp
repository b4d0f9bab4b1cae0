// The collected points' stored record: the point table's own record (tested with the
// table), then the counts this record adds, in each version.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "isotherm/collected/GasCollPressTable.h"
#include "tests/conditions/tables/TableFixtures.h"
#include "tests/isotherm/collected/CollectedBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

// Checks the bytes a collected-point table writes and what it takes back from them. The fixture
// writes a two-row point table once and keeps its bytes; Record wraps these in a version byte and
// the 16-bit fields that follow, so the expected form is put together without CGasCollPressTable.
// The tests compare a written table with such a record, read records of each version back, cut
// them short, and convert the selections after a read.
class GasCollPressTableStoredFormTest : public ::testing::Test {
protected:
    GasCollPressTableStoredFormTest()
    {
        // The write test gives its own table these same values, so both point tables must come out
        // as the same bytes.
        points.InsertRow(CPressureData(10.0, 0.1, 1.0, 2.0, 3), 0);
        points.InsertRow(CPressureData(20.0, 0.2, 2.0, 3.0, 4), 1);
        std::ostringstream out(std::ios::binary);
        // ASSERT_TRUE returns on failure and cannot be used in a constructor; a failed write is
        // recorded here and the test body still runs.
        EXPECT_TRUE(points.Write(out));
        pointRecord = out.str();
    }

    // version byte, the point table, count, entered type and, before version 3, the source.
    std::string Record(std::uint8_t version, std::uint16_t count, std::uint16_t entered, std::uint16_t source = 0)
    {
        CCollectedBytes bytes;
        bytes.U8(version).Raw(pointRecord).U16(count).U16(entered);
        if (version < 3)
            bytes.U16(source);
        return bytes.Str();
    }

    SSampleReports reports;
    // Built from the list in reports, so it must stay declared after it.
    CPressureTable points{reports.List()};
    std::string pointRecord;
};

}  // namespace

TEST_F(GasCollPressTableStoredFormTest, WritesVersion3WithoutTheSelectionSource)
{
    CGasCollPressTable table(reports.List());
    ASSERT_TRUE(table.SetPoint(0, 10.0, 2.0, 3, 1));
    // A desorption reading adds its row but leaves the branch alone: two points are stored with an
    // adsorption count of 1.
    ASSERT_TRUE(table.SetPoint(1, 20.0, 3.0, 4, 0));
    for (std::uint16_t row = 0; row < 2; ++row) {
        CPressureData& point = table.GetPoints().GetRow(row);
        *point.GetColumn(NPressureData::relativePressure) = 0.1 * (row + 1);
        *point.GetColumn(NPressureData::volumeAdsorbed) = 1.0 * (row + 1);
    }
    table.SetEnteredType(1);
    // Neither this value nor the shared-top flag has a place in the version 3 bytes expected
    // below.
    table.SetSelectionSource(0);
    table.SetSharedTopFlag(1);

    std::ostringstream out(std::ios::binary);
    ASSERT_TRUE(table.Write(out));
    EXPECT_EQ(out.str(), Record(3, 1, 1));
    EXPECT_EQ(table.GetStoredSize(), out.str().size());
    // One version byte and two 16-bit fields: 1 + 2 + 2 = 5.
    EXPECT_EQ(table.GetStoredSize(), pointRecord.size() + 5);
}

TEST_F(GasCollPressTableStoredFormTest, EveryVersionReadsItsOwnFields)
{
    struct SCase {
        std::uint8_t version;
        std::uint16_t source;  // as stored, or the value the table keeps
    };
    // Record drops the source for version 3, so the 1 expected there is the table's own value,
    // while the 0 of versions 1 and 2 is read from the bytes.
    for (const SCase& c : {SCase{1, 0}, SCase{2, 0}, SCase{3, 1}}) {
        // A marker after the record shows where the read ended.
        std::istringstream in(Record(c.version, 2, 1, c.source) + "\x5A", std::ios::binary);
        CGasCollPressTable table(reports.List());
        ASSERT_TRUE(table.Read(in)) << int(c.version);
        EXPECT_EQ(table.GetPointCount(), 2) << int(c.version);
        EXPECT_EQ(table.GetAdsorptionCount(), 2) << int(c.version);
        EXPECT_EQ(table.GetEnteredType(), 1) << int(c.version);
        EXPECT_EQ(table.GetSelectionSource(), c.source) << int(c.version);
        EXPECT_EQ(table.GetVersionMember(), c.version);
        EXPECT_EQ(*table.GetPoints().GetRow(1).GetColumn(NPressureData::measuredPressure), 20.0);
        EXPECT_EQ(in.get(), 0x5A) << int(c.version);
    }
}

TEST_F(GasCollPressTableStoredFormTest, UnknownVersionsAndShortRecordsGiveTheDefaults)
{
    const std::string whole = Record(3, 2, 1);
    // The versions just outside 1 to 3, then a record lacking the last byte of the entered type,
    // then one that ends after the first byte of the count.
    for (const std::string& bytes : {Record(0, 2, 1), Record(4, 2, 1), whole.substr(0, whole.size() - 1),
                                     whole.substr(0, pointRecord.size() + 2)}) {
        std::istringstream in(bytes, std::ios::binary);
        CGasCollPressTable table(reports.List());
        // The table starts with a point, so the zeros below show that a failed read clears it
        // instead of leaving the old state.
        ASSERT_TRUE(table.SetPoint(0, 1.0, 1.0, 0, 1));
        EXPECT_EQ(table.Read(in), 0);
        EXPECT_TRUE(in.fail());
        EXPECT_EQ(table.GetPointCount(), 0);
        EXPECT_EQ(table.GetAdsorptionCount(), 0);
    }
}

TEST_F(GasCollPressTableStoredFormTest, Version1TableConvertsItsSelectionsUnasked)
{
    std::istringstream in(Record(1, 2, 0, 1), std::ios::binary);
    CGasCollPressTable table(reports.List());
    ASSERT_TRUE(table.Read(in));
    EXPECT_TRUE(table.ConvertSelectionsToRanges([](ReportID) -> CPointReportType* { return nullptr; }, false));
    // Converted once: its bits are exclusions now.
    EXPECT_FALSE(table.ConvertSelectionsToRanges([](ReportID) -> CPointReportType* { return nullptr; }, false));

    std::istringstream current(Record(3, 2, 0), std::ios::binary);
    ASSERT_TRUE(table.Read(current));
    EXPECT_FALSE(table.ConvertSelectionsToRanges([](ReportID) -> CPointReportType* { return nullptr; }, false));
}

}  // namespace VESTRA_TEST_FILE
