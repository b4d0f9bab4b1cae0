/*
 * Checks the Psat table CPsatVsTDC in the forms it takes outside memory: current and legacy binary
 * records, XML and a report table. A new table holds ten default nitrogen pairs, and a record that
 * cannot be read brings these back, so the tests first fill the table with something else to tell
 * a reset from no change. Byte images are built by hand with CStoredBytes and compared whole. The
 * last tests cover CVXPoint, alone and as the element of a stored dynamic table.
 */
#include "isotherm/psat/PsatVsTDC.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/text/Str.h"
#include "storage/reflection/VXPoint.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/isotherm/gas/StoredBytes.h"
#include "tests/reports/model/tables/TableReadBack.h"

namespace VESTRA_TEST_FILE {

namespace {

using gas_test::CStoredBytes;
using Pairs = std::vector<std::pair<double, double>>;

// Psat first, then temperature. The numbers are compared exactly with the table, so a changed
// default fails here even in its last digit.
const Pairs kNitrogen = {{600.193, 75.4},  {634.512, 75.85}, {674.383, 76.35}, {720.42, 76.9},
                         {742.119, 77.15}, {759.833, 77.35}, {777.867, 77.55}, {805.525, 77.85},
                         {853.268, 78.35}, {903.122, 78.85}};

// Keeps the table's own order, so a comparison of pairs also checks that nothing was sorted or
// moved.
Pairs PairsOf(const CPsatVsTDC& table)
{
    Pairs pairs;
    for (int i = 0; i < table.GetCount(); ++i)
        pairs.emplace_back(table.GetPsat(i), table.GetTemperature(i));
    return pairs;
}

// A result of 0 from Write means failure; the check does not end the test, and the bytes written
// so far are still returned.
std::string Written(const CPsatVsTDC& table)
{
    std::ostringstream out(std::ios::binary);
    EXPECT_NE(table.Write(out), 0);
    return out.str();
}

// Reads bytes into a table that held one edited pair; the result of Read.
std::uint16_t ReadInto(CPsatVsTDC& table, const std::string& bytes, bool* streamFailed = nullptr)
{
    // A new table already holds the defaults, so without this pair a Read that did nothing would
    // pass as one that restored them.
    table.Clear();
    table.Add(1, 2);
    std::istringstream in(bytes, std::ios::binary);
    const std::uint16_t result = table.Read(in);
    // Taken before the stream goes out of scope, as the caller only sees the bytes and not the
    // stream.
    if (streamFailed)
        *streamFailed = in.fail();
    return result;
}

// The legacy body: a table of points (u16 count, u16 0, default point, points).
std::string LegacyTable(std::uint8_t version, const Pairs& points)
{
    CStoredBytes b;
    b.U8(version).U16(static_cast<std::uint16_t>(points.size())).U16(0);
    // Its values -1 and -2 would show up in the pairs if the reader took the default point for the
    // first entry.
    b.U16(2).F64(-1).F64(-2);  // the default point, never used
    for (const auto& [x, y] : points)
        b.U16(2).F64(x).F64(y);
    return b.Str();
}

TEST(PsatVsTDCTest, NewAndResetTablesHoldTheTenNitrogenPairs)
{
    CPsatVsTDC table;
    EXPECT_EQ(PairsOf(table), kNitrogen);
    // One changed and one removed pair make sure that SetDefaults restores both the values and the
    // count.
    table.SetPsat(3, 1);
    table.RemoveAt(0);
    table.SetDefaults();
    EXPECT_EQ(PairsOf(table), kNitrogen);
}

TEST(PsatVsTDCTest, TheNitrogenPairsFitTheUsualBath)
{
    // Reference: the exact least-squares solution of the five-term fit through the
    // ten pairs (rational arithmetic), evaluated to 60 digits.
    const CPsatVsTDC table;
    double psat = 0;
    ASSERT_TRUE(table.PsatAtT(psat, 77.35));
    // Five terms cannot pass through all ten pairs, so the curve gives 759.8334 where the stored
    // pair says 759.833.
    EXPECT_NEAR(psat, 759.8334053, 1e-4);
    double temperature = 0;
    ASSERT_TRUE(table.TAtPsat(temperature, 760));
    // A search that settles within 1e-5 of 760 may be off by 0.0076 in Psat. The table rises by
    // about 89 per degree here, which makes about 9e-5 in temperature, just inside this tolerance.
    EXPECT_NEAR(temperature, 77.351864, 1e-4);
}

TEST(PsatVsTDCTest, StoredFormIsTheVersionCountAndPairs)
{
    CPsatVsTDC table;
    table.Clear();
    // One version byte and a four-byte count make the five bytes of an empty table. Each pair adds
    // two doubles, or 16 bytes, so the two pairs below take 37.
    EXPECT_EQ(Written(table), CStoredBytes().U8(2).U32(0).Str());
    EXPECT_EQ(table.GetStoredSize(), 5u);

    table.Add(760, 77.35);
    table.Add(1.5e3, 80);
    const std::string expected = CStoredBytes().U8(2).U32(2).F64(760).F64(77.35).F64(1.5e3).F64(80).Str();
    EXPECT_EQ(Written(table), expected);
    EXPECT_EQ(table.GetStoredSize(), expected.size());

    CPsatVsTDC back;
    ASSERT_NE(ReadInto(back, expected), 0);
    EXPECT_EQ(PairsOf(back), (Pairs{{760, 77.35}, {1.5e3, 80}}));
}

TEST(PsatVsTDCTest, LegacyPointTablesBecomePairsInOrder)
{
    for (std::uint8_t version : {0, 1}) {
        SCOPED_TRACE(int(version));
        CPsatVsTDC table;
        // The third point has the lowest Psat, which shows that reading keeps the stored order.
        // Its x becomes the Psat and its y the temperature.
        ASSERT_NE(ReadInto(table, LegacyTable(version, {{700, 76.5}, {800, 78}, {650, 76}})), 0);
        EXPECT_EQ(PairsOf(table), (Pairs{{700, 76.5}, {800, 78}, {650, 76}}));
        // After reading, the member holds the version found in the record, not the current one.
        EXPECT_EQ(table.GetVersionMember(), version);
    }
}

TEST(PsatVsTDCTest, MoreThanTenStoredPairsAreReadWholeButTenKept)
{
    CStoredBytes b;
    b.U8(2).U32(12);
    for (int i = 0; i < 12; ++i)
        b.F64(100 + i).F64(70 + i);
    b.U8(0x5A);  // what follows the record
    std::istringstream in(b.Str(), std::ios::binary);
    CPsatVsTDC table;
    // Pairs eleven and twelve have to be consumed although they are dropped. Otherwise whatever is
    // read next from the same stream would start in the middle of this record.
    ASSERT_NE(table.Read(in), 0);
    EXPECT_EQ(table.GetCount(), 10);
    EXPECT_EQ(table.GetLastPsat(), 109);
    EXPECT_EQ(in.get(), 0x5A);
}

TEST(PsatVsTDCTest, DamagedOrNewerRecordsGiveTheDefaults)
{
    const std::string two = CStoredBytes().U8(2).U32(2).F64(760).F64(77).F64(800).F64(78).Str();
    const std::string legacy = LegacyTable(1, {{700, 76.5}, {800, 78}});
    // The cuts fall inside the four-byte count, inside the last temperature and one byte before
    // the end of a legacy point. The newer version has no bytes missing and is refused for its
    // number alone.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty stream", ""},
        {"newer version", CStoredBytes().U8(3).U32(0).Str()},
        {"count cut", two.substr(0, 3)},
        {"second pair cut", two.substr(0, two.size() - 4)},
        {"legacy point cut", legacy.substr(0, legacy.size() - 1)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        CPsatVsTDC table;
        bool failed = false;
        EXPECT_EQ(ReadInto(table, bytes, &failed), 0);
        EXPECT_EQ(PairsOf(table), kNitrogen);
        // The defaults alone would look like a good record to a caller that goes on reading, so
        // the stream itself has to be left in the failed state.
        EXPECT_TRUE(failed) << "a record around the table stops there";
    }
}

TEST(PsatVsTDCTest, XmlHasOnePointPerPairWithStreamNumbers)
{
    CPsatVsTDC table;
    table.Clear();
    table.Add(760.0, 77.35);
    table.Add(1234567.0, 0.1);
    pugi::xml_document doc;
    pugi::xml_node parent = doc.append_child("psat");
    table.WriteXml(parent);
    std::ostringstream xml;
    parent.print(xml, "", pugi::format_raw);
    // Numbers have the six significant digits of a default stream, so 1234567 becomes 1.23457e+06.
    // XML is therefore coarser than the binary record, which keeps the full double.
    EXPECT_EQ(xml.str(), "<psat><point><saturationPressure>760</saturationPressure><temperature>77.35</temperature>"
                         "</point><point><saturationPressure>1.23457e+06</saturationPressure>"
                         "<temperature>0.1</temperature></point></psat>");
}

// Records what the table asks of the report side.
// The report table of the pairs as it stands on the page.
class PsatReportTest : public ::testing::Test {
protected:
    // Inside this fixture the name hides the free function that returns stored bytes. The returned
    // table belongs to the page in report, so it stays valid for the whole test.
    CReportTableData& Written(const CPsatVsTDC& table, bool showTitles)
    {
        title = table.WriteReportRows(report.Place(), showTitles);
        const std::vector<CReportTableData*> tables = table_read_back::Tables(*report.page);
        EXPECT_EQ(tables.size(), 1u);
        EXPECT_EQ(report.last, tables.at(0));
        // The size check above does not stop the test, so at() turns a missing table into an
        // exception instead of an invalid read.
        return *tables.at(0);
    }

    table_read_back::SReportPage report;
    CStr title;
};

TEST_F(PsatReportTest, OneNumberedRightAlignedRowPerPair)
{
    using table_read_back::Columns;
    using Strings = std::vector<std::string>;
    // The expected cells have a decimal point, which depends on the locale of the thread.
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CPsatVsTDC table;
    table.Clear();
    table.Add(760, 77.35);
    table.Add(800, 78);
    const CReportTableData& made = Written(table, true);

    EXPECT_EQ(title.Text(), u"Saturation Pressure vs. Temperature");
    EXPECT_EQ(made.GetTitle(), title);
    EXPECT_TRUE(made.IsTitleShown());
    EXPECT_TRUE(made.AreColumnTitlesShown());
    EXPECT_EQ(made.GetRect().left, 75);
    EXPECT_EQ(made.GetRect().right, 775);
    ASSERT_EQ(made.GetColumnCount(), 3u);
    EXPECT_TRUE(made.GetColumn(0)->title.IsEmpty());
    // rfind from position 0 tests the start of the title only, so the unit after the bracket is
    // left open.
    EXPECT_EQ(made.GetColumn(1)->title.Text().rfind(u"Saturation Pressure (", 0), 0u);
    EXPECT_EQ(made.GetColumn(2)->title.Text().rfind(u"Temperature (", 0), 0u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(made.GetColumn(i)->GetAlignment(), kColumnAlignRight) << i;
    // The cells are listed column by column: row numbers, Psat with three decimals, temperature
    // with two.
    EXPECT_EQ(Columns(made), (std::vector<Strings>{{"1", "2"}, {"760.000", "800.000"}, {"77.35", "78.00"}}));
}

TEST_F(PsatReportTest, WithoutTitlesTheTableAndItsColumnsAreBlank)
{
    const CPsatVsTDC table;
    const CReportTableData& made = Written(table, false);
    EXPECT_EQ(title.Text(), u"Saturation Pressure vs. Temperature");
    // Hidden titles are a single space, not an empty string, while the call still returns the real
    // title. The rows and their numbers remain, ten for the default table.
    EXPECT_EQ(made.GetTitle(), CStr(u" "));
    EXPECT_FALSE(made.AreColumnTitlesShown());
    ASSERT_EQ(made.GetColumnCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(made.GetColumn(i)->title, CStr(u" ")) << i;
    EXPECT_EQ(table_read_back::Cells(*made.GetColumn(0)).size(), 10u);
}

TEST(VXPointTableTest, TableImagesKeepXAndYAtOffsets8And16)
{
    TDynamicTable<CVXPoint, 0> table(CVXPoint(-1, -2));
    table.Append(CVXPoint(1.5, 2.5));
    std::ostringstream out(std::ios::binary);
    ASSERT_NE(table.Write(out), 0);
    // After the version byte and the two-byte count comes the default element, then the one entry.
    // Each takes 24 bytes, a zero word followed by X and Y, so the whole image has 51.
    const std::string expected = CStoredBytes()
                                     .U8(1)
                                     .U16(1)
                                     .Bytes(std::string(8, '\0')).F64(-1).F64(-2)
                                     .Bytes(std::string(8, '\0')).F64(1.5).F64(2.5)
                                     .Str();
    EXPECT_EQ(out.str(), expected);
    EXPECT_EQ(table.GetStoredSize(), expected.size());

    // Reading ignores the first word and resizes the table to the stored count.
    std::string bytes = expected;
    // Offset 4 lies in the first word of the default element, which starts at offset 3.
    bytes[4] = '\x7F';
    TDynamicTable<CVXPoint, 0> back;
    // Two entries against a stored count of one show that Read shrinks the table instead of
    // appending to it.
    back.Append(CVXPoint());
    back.Append(CVXPoint());
    std::istringstream in(bytes, std::ios::binary);
    ASSERT_NE(back.Read(in), 0);
    ASSERT_EQ(back.GetCount(), 1);
    EXPECT_EQ(back[0].X(), 1.5);
    EXPECT_EQ(back[0].Y(), 2.5);
    EXPECT_EQ(back.GetDefaultElement().X(), -1);
}

TEST(VXPointTableTest, CoordinatesWrapModuloTwo)
{
    // Index 2 leads back to X and index 3 to Y, so an index past the second coordinate stays
    // inside the point.
    CVXPoint point(3, 4);
    EXPECT_EQ(*point.At(2), 3);
    EXPECT_EQ(*point.At(3), 4);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
