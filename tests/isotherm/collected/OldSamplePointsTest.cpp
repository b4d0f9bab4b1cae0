// Points of older sample records: picked out of the record by their byte offsets and
// taken into the collected points with their per-report selections.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "isotherm/collected/GasCollPressTable.h"
#include "isotherm/collected/OldSamplePoints.h"
#include "tests/conditions/tables/TableFixtures.h"

namespace VESTRA_TEST_FILE {

namespace {

// A record of the given size, zero everywhere until poked.
class CRecord {
public:
    // The size is fixed here and the pokes never grow the record, so an offset plus the width of
    // its value has to stay within it.
    explicit CRecord(std::size_t size) : m_bytes(size, '\0') {}
    // Returns the record itself so that pokes can be chained; a later poke at the same offset
    // replaces the earlier one, which is how the tests alter a single field of Layout1().
    CRecord& U8(std::size_t at, std::uint8_t value)
    {
        m_bytes[at] = static_cast<char>(value);
        return *this;
    }
    // Low byte first: 0xFFFE at 1748 puts 0xFE at 1748 and 0xFF at 1749.
    CRecord& U16(std::size_t at, std::uint16_t value) { return U8(at, value & 0xFF).U8(at + 1, value >> 8); }
    CRecord& F32(std::size_t at, float value)
    {
        // Takes the float's bit pattern, not its rounded value, and stores the low half first:
        // 2.0F is 0x40000000, so the bytes are 00 00 00 40.
        const auto bits = std::bit_cast<std::uint32_t>(value);
        return U16(at, bits & 0xFFFF).U16(at + 2, static_cast<std::uint16_t>(bits >> 16));
    }
    CRecord& F32s(std::size_t at, const std::vector<float>& values)
    {
        for (std::size_t i = 0; i < values.size(); ++i)
            F32(at + 4 * i, values[i]);
        return *this;
    }
    CRecord& U16s(std::size_t at, const std::vector<std::uint16_t>& values)
    {
        for (std::size_t i = 0; i < values.size(); ++i)
            U16(at + 2 * i, values[i]);
        return *this;
    }
    CRecord& U8s(std::size_t at, const std::vector<std::uint8_t>& values)
    {
        for (std::size_t i = 0; i < values.size(); ++i)
            U8(at + i, values[i]);
        return *this;
    }
    // Refers to the record's own bytes, so with a temporary such as Layout1().Str() it must be
    // used within the same full expression.
    const std::string& Str() const { return m_bytes; }

private:
    std::string m_bytes;
};

// Exactly 200 points fit: the minutes start at 2550 and take 2 bytes each, and 2550 + 2 * 200 =
// 2950.
constexpr std::size_t kLayout1Size = 2950;
constexpr std::size_t kLayout2Size = 2941;
constexpr std::size_t kLayout3Size = 19604;

// Three relative points, 2 g of sample, adsorption count 2; row 0 selected for 105,
// row 1 for the summary (100), row 2 for BET (103 and 104).
CRecord Layout1()
{
    CRecord record(kLayout1Size);
    // The order of the pokes is free, but the offsets are the contract with the reader: pressures
    // at 745, point count at 1746, adsorption count at 1748.
    record.U8(0, 4).F32(193, 2.0F).F32s(745, {0.5F, 0.25F, 0.125F}).U16(1746, 3).U16(1748, 2);
    record.F32s(1750, {10.0F, 20.0F, 15.0F}).U16s(2550, {1, 2, 3}).U8s(1545, {0x02, 0x10, 0x01});
    return record;
}

// List() passes on the addresses of these members, so each test declares its CReports before the
// table, which is then destroyed first.
class CReports {
public:
    CFakeReportType summary{100, true};
    CFakeReportType bet{103, true};
    CFakeReportType betPair{104, true};
    CFakeReportType langmuir{105, true};
    CFakeReportType tplot{106, true};
    CFakeReportType desorption{107, true};
    CFakeReportType micro{108, true};
    CTableReportList List() const
    {
        // The position in this list is the report's bit in a row's mask, so reordering it changes
        // every expected mask: 106 is bit 4, 107 bit 5 and 108 bit 6.
        return CTableReportList({&summary, &bet, &betPair, &langmuir, &tplot, &desorption, &micro});
    }
};

// In these tests a set bit marks a report the point was selected for, although the getter speaks
// of exclusion.
std::uint32_t Mask(const CGasCollPressTable& table, std::uint16_t row)
{
    return table.GetPoints().GetRow(row).GetExclusionMask();
}

double Column(const CGasCollPressTable& table, std::uint16_t row, int column)
{
    return *table.GetPoints().GetRow(row).GetColumn(static_cast<std::uint16_t>(column));
}

}  // namespace

TEST(OldSamplePoints, Layout1FieldsComeFromTheirOffsets)
{
    const auto points = ReadOldSampleLayout1(Layout1().Str());
    ASSERT_TRUE(points.has_value());
    EXPECT_EQ(points->pressureKind, 4);
    EXPECT_EQ(points->sampleMass, 2.0F);
    EXPECT_EQ(points->pointCount, 3);
    EXPECT_EQ(points->adsorptionCount, 2);
    EXPECT_EQ(points->pressures, (std::vector<float>{0.5F, 0.25F, 0.125F}));
    EXPECT_EQ(points->quantities, (std::vector<float>{10.0F, 20.0F, 15.0F}));
    EXPECT_EQ(points->minutes, (std::vector<std::uint16_t>{1, 2, 3}));
    EXPECT_EQ(points->flags, (std::vector<std::uint8_t>{0x02, 0x10, 0x01}));
}

TEST(OldSamplePoints, RecordsThatCannotHoldTheirPointsAreRefused)
{
    // At 2000 bytes the count of 3 and the quantities at 1750 are still present, but the minutes
    // at 2550 are cut off.
    EXPECT_FALSE(ReadOldSampleLayout1(Layout1().Str().substr(0, 2000)).has_value());
    // One point above the 200 that the layout has room for; the next line holds the limit itself.
    EXPECT_FALSE(ReadOldSampleLayout1(CRecord(kLayout1Size).U16(1746, 201).Str()).has_value());
    EXPECT_TRUE(ReadOldSampleLayout1(CRecord(kLayout1Size).U16(1746, 200).Str()).has_value());
    // Layout 2 keeps a signed count: a negative one is no count of points.
    EXPECT_FALSE(ReadOldSampleLayout2(CRecord(kLayout2Size).U16(1739, 0xFFFF).Str()).has_value());
    // Here the room is for 1000 points: pressures start at 8604 and quantities at 12604, which is
    // 4 * 1000 bytes later.
    EXPECT_FALSE(ReadOldSampleLayout3(CRecord(kLayout3Size).U16(8600, 1001).Str()).has_value());
    EXPECT_FALSE(ReadOldSampleLayout3(std::string(100, '\0')).has_value());
}

TEST(OldSamplePoints, RelativePointsAreScaledByPoAndKeepTheirSelections)
{
    CReports reports;
    CGasCollPressTable table(reports.List());
    // Both halves of the test start from type 1: the relative load has to end at kRelativeEntered,
    // while the absolute load has to leave the 1 alone.
    table.SetEnteredType(1);
    ASSERT_TRUE(table.LoadFromOldSample(*ReadOldSampleLayout1(Layout1().Str()), 700.0));
    ASSERT_EQ(table.GetPointCount(), 3);
    EXPECT_EQ(table.GetAdsorptionCount(), 2);
    EXPECT_EQ(table.GetEnteredType(), NGasCollPressTable::kRelativeEntered);
    // 0.25 * 700 = 175, exact in binary, so plain equality will do.
    EXPECT_EQ(Column(table, 1, NPressureData::measuredPressure), 175.0);
    EXPECT_EQ(Column(table, 1, NPressureData::correctedPressure), 175.0);
    // The record's 20 divided by its 2 g of sample; the result goes to the adsorbed column, and
    // the dosed one stays 0.
    EXPECT_EQ(Column(table, 1, NPressureData::volumeAdsorbed), 10.0);
    EXPECT_EQ(Column(table, 1, NPressureData::quantityDosed), 0.0);
    EXPECT_EQ(table.GetPoints().GetRow(2).GetElapsedTime(), 3);
    // Bits by the table's list: 100 at 0, 103 at 1, 104 at 2, 105 at 3.
    EXPECT_EQ(Mask(table, 0), 1u << 3);
    EXPECT_EQ(Mask(table, 1), 1u << 0);
    // Flag 0x01 alone selects two reports, 103 and 104, so one flag bit becomes two mask bits.
    EXPECT_EQ(Mask(table, 2), (1u << 1) | (1u << 2));

    CGasCollPressTable absolute(reports.List());
    absolute.SetEnteredType(1);
    ASSERT_TRUE(absolute.LoadFromOldSampleAbsolute(*ReadOldSampleLayout1(Layout1().Str())));
    EXPECT_EQ(Column(absolute, 1, NPressureData::measuredPressure), 0.25);
    EXPECT_EQ(absolute.GetEnteredType(), 1);
}

TEST(OldSamplePoints, AdsorptionCountStaysInsideThePoints)
{
    CReports reports;
    CGasCollPressTable table(reports.List());
    // A count of 9 is cut down to the 3 points present.
    ASSERT_TRUE(table.LoadFromOldSampleAbsolute(*ReadOldSampleLayout1(Layout1().U16(1748, 9).Str())));
    EXPECT_EQ(table.GetAdsorptionCount(), 3);
    // 0xFFFE counts as -2 and ends at 0; taken as unsigned 65534 it would have been cut to 3. The
    // second load also replaces what the first left in the table.
    ASSERT_TRUE(table.LoadFromOldSampleAbsolute(*ReadOldSampleLayout1(Layout1().U16(1748, 0xFFFE).Str())));
    EXPECT_EQ(table.GetAdsorptionCount(), 0);
}

// Without a sample mass there is no quantity per gram: 0, not infinity.
TEST(OldSamplePoints, RecordWithoutSampleMassLeavesQuantitiesAtZero)
{
    CReports reports;
    CGasCollPressTable table(reports.List());
    ASSERT_TRUE(table.LoadFromOldSampleAbsolute(*ReadOldSampleLayout1(Layout1().F32(193, 0.0F).Str())));
    EXPECT_EQ(Column(table, 0, NPressureData::volumeAdsorbed), 0.0);
    // Only the quantity depends on the mass, so the record is still accepted and its pressure
    // kept.
    EXPECT_EQ(Column(table, 0, NPressureData::measuredPressure), 0.5);
}

TEST(OldSamplePoints, AdsorptionOnlyRecordsUseTheMicroporeFlags)
{
    CRecord record(kLayout2Size);
    // No adsorption count is poked for this layout: the loader counts both points as adsorption.
    record.U8(0, 1).F32(193, 1.0F).F32s(729, {100.0F, 200.0F}).U16(1739, 2).F32s(1741, {1.0F, 2.0F});
    record.U16s(2541, {5, 6}).U8s(1529, {0x04, 0x02});
    CReports reports;
    CGasCollPressTable table(reports.List());
    ASSERT_TRUE(table.LoadFromOldSampleAdsorptionOnly(*ReadOldSampleLayout2(record.Str()), 700.0));
    EXPECT_EQ(table.GetAdsorptionCount(), 2);
    // The pressure stays 200 although 700 is passed in; scaled as a relative one it would be
    // 140000.
    EXPECT_EQ(Column(table, 1, NPressureData::measuredPressure), 200.0);
    EXPECT_EQ(table.GetPoints().GetRow(1).GetElapsedTime(), 6);
    // The same flag byte is read differently here: 0x04 stands for 108, which is seventh in the
    // list and so bit 6.
    EXPECT_EQ(Mask(table, 0), 1u << 6);  // bit 2: 108
    EXPECT_EQ(Mask(table, 1), 1u << 3);  // bit 1: 105
}

TEST(OldSamplePoints, ScannedRecordsFindTheirBranchFromThePoints)
{
    CRecord record(kLayout3Size);
    record.F32(8520, 1.0F).F32(8524, 1000.0F).U16(8600, 5);
    record.F32s(8604, {100.0F, 200.0F, 300.0F, 250.0F, 150.0F}).F32s(12604, {1.0F, 2.0F, 3.0F, 2.5F, 1.5F});
    record.U16s(16604, {1, 2, 3, 4, 5});
    CReports reports;
    CGasCollPressTable table(reports.List());
    ASSERT_TRUE(table.LoadFromOldSampleScanned(*ReadOldSampleLayout3(record.Str())));
    EXPECT_EQ(table.GetPointCount(), 5);
    // The fourth point is the first where both values fall, 300 to 250 and 3 to 2.5, so the three
    // before it are adsorption.
    EXPECT_EQ(table.GetAdsorptionCount(), 3);
    // Below the saturation pressure: 106 while rising, 107 once fallen.
    EXPECT_TRUE(table.GetPoints().GetRow(0).IsExcluded(4));
    EXPECT_TRUE(table.GetPoints().GetRow(4).IsExcluded(5));

    // Without a point where both fall, every point is adsorption.
    record.F32s(12604, {1.0F, 2.0F, 3.0F, 4.0F, 5.0F});
    // The pressures still fall at the fourth point, but the quantities now rise from 3 to 4, and a
    // fall in one alone does not start desorption.
    ASSERT_TRUE(table.LoadFromOldSampleScanned(*ReadOldSampleLayout3(record.Str())));
    EXPECT_EQ(table.GetAdsorptionCount(), 5);
}

TEST(OldSamplePoints, LoaderRefusesARecordShorterThanItsCount)
{
    SOldSamplePoints points;
    // The count promises two points while only one pressure is given, a mismatch built by hand
    // without going through a reader.
    points.pointCount = 2;
    points.pressures = {1.0F};
    CReports reports;
    CGasCollPressTable table(reports.List());
    // A point already in the table shows that a refused load leaves the earlier contents in place:
    // the count is still 1 afterwards.
    ASSERT_TRUE(table.SetPoint(0, 5.0, 1.0, 0, 1));
    EXPECT_FALSE(table.LoadFromOldSampleAbsolute(points));
    EXPECT_EQ(table.GetPointCount(), 1);
}

}  // namespace VESTRA_TEST_FILE
