// The quasi-equilibrium table: the point's and the table's stored forms byte by
// byte, the read of a cut record, the reset, and the lookups by minute.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "conditions/freespace/QuasiPalisadeTable.h"

namespace VESTRA_TEST_FILE {

namespace {

// Record bytes from hex text (blanks ignored).
std::string Hex(const char* text)
{
    // Digits are gathered in pairs and blanks skipped wherever they fall, so the texts can be
    // spaced by field. An odd digit at the end would be dropped silently.
    std::string bytes;
    std::string digits;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == ' ')
            continue;
        digits += *c;
        if (digits.size() == 2) {
            // A pair gives 0 to 255, which the cast turns into one char with the same bits.
            bytes += static_cast<char>(std::stoi(digits, nullptr, 16));
            digits.clear();
        }
    }
    return bytes;
}

// Quantity f64, pressure f64, minutes u16, little-endian.
const char* const kDefaultPoint = "0000000000000000 0000000000c08740 0000";     // 0.0, 760.0, 0
const char* const kPoint5At100 = "0000000000001440 0000000000005940 0a00";      // 5.0, 100.0, 10
const char* const kPoint2p5At350 = "0000000000000440 0000000000e47540 1400";    // 2.5, 350.25, 20

// Takes the common base, so points and tables go through the same helper. A write reports success
// with a non-zero result.
std::string Stored(const CBaseDataContainer& record)
{
    std::ostringstream out;
    EXPECT_NE(record.Write(out), 0);
    return out.str();
}

std::vector<CQuasiPalisadePoint> Points(const CQuasiPalisadeTable& table)
{
    // Copied into a vector so that whole tables can be compared with one ==, count and order
    // included.
    return std::vector<CQuasiPalisadePoint>(table.begin(), table.end());
}

CQuasiPalisadeTable TwoPoints()
{
    CQuasiPalisadeTable table;
    table.Append(CQuasiPalisadePoint(5.0, 100.0, 10));
    table.Append(CQuasiPalisadePoint(2.5, 350.25, 20));
    return table;
}

TEST(QuasiPalisadePointTest, StoredFormIsEighteenBytes)
{
    EXPECT_EQ(Stored(CQuasiPalisadePoint()), Hex(kDefaultPoint));
    EXPECT_EQ(Stored(CQuasiPalisadePoint(5.0, 100.0, 10)), Hex(kPoint5At100));
    // Two doubles and one 16-bit word: 8 + 8 + 2.
    EXPECT_EQ(CQuasiPalisadePoint().GetStoredSize(), 18u);

    // None of the three values is a default, so the reset has to change them all. The default
    // pressure is 760, not 0.
    CQuasiPalisadePoint point(1.0, 2.0, 3);
    point.SetDefaults();
    EXPECT_EQ(point, CQuasiPalisadePoint(0.0, 760.0, 0));
}

TEST(QuasiPalisadeTableTest, StoredFormByteByByte)
{
    // Version byte, 16-bit count, 16-bit reserved word, then one default point: 5 + 18 = 23 bytes.
    // That point is written even for an empty table and is not part of the count.
    const std::string empty = Hex("01 0000 0000 0000000000000000 0000000000c08740 0000");
    EXPECT_EQ(Stored(CQuasiPalisadeTable()), empty);
    EXPECT_EQ(empty.size(), 23u);
    EXPECT_EQ(CQuasiPalisadeTable().GetStoredSize(), 23u);

    // The count is 2 although three points follow, because the leading default point is not
    // counted. The record has 23 + 2 * 18 = 59 bytes.
    const std::string two = Hex("01 0200 0000") + Hex(kDefaultPoint) + Hex(kPoint5At100) + Hex(kPoint2p5At350);
    EXPECT_EQ(Stored(TwoPoints()), two);
    EXPECT_EQ(TwoPoints().GetStoredSize(), 23u + 2 * 18u);

    // The reserved word is not looked at.
    std::string reserved = two;
    // Byte 0 is the version and bytes 1 and 2 the count, so byte 3 is the low byte of the reserved
    // word.
    reserved[3] = '\x7f';
    std::istringstream in(reserved);
    CQuasiPalisadeTable read;
    EXPECT_NE(read.Read(in), 0);
    EXPECT_EQ(Points(read), Points(TwoPoints()));
}

// Count 3, the second point cut after its quantity: the first stays as stored,
// the others are defaults, and the read fails.
TEST(QuasiPalisadeTableTest, PointCutShortFailsTheRead)
{
    // The second point has its whole quantity, 2.5, but just two of the eight pressure bytes. It
    // must come out as a complete default, so the quantity already read may not remain in it.
    const std::string image = Hex("01 0300 0000") + Hex(kDefaultPoint) + Hex(kPoint5At100) +
                              Hex("0000000000000440 0000");
    std::istringstream in(image);
    CQuasiPalisadeTable table;
    // This earlier point must be gone afterwards: even a failed read replaces the old contents.
    table.Append(CQuasiPalisadePoint(9.0, 9.0, 9));
    EXPECT_EQ(table.Read(in), 0);
    EXPECT_TRUE(in.fail());
    const CQuasiPalisadePoint defaults;
    // The count of 3 from the header is kept, with defaults in the places that could not be read.
    EXPECT_EQ(Points(table), (std::vector<CQuasiPalisadePoint>{CQuasiPalisadePoint(5.0, 100.0, 10), defaults,
                                                               defaults}));
}

TEST(QuasiPalisadeTableTest, TruncatedAndGarbageRecordsFailCleanly)
{
    const std::string whole = Stored(TwoPoints());
    // Runs through each proper prefix of the 59 bytes, from nothing at all to one byte short.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        std::istringstream in(whole.substr(0, length));
        CQuasiPalisadeTable table;
        EXPECT_EQ(table.Read(in), 0) << length;
        // However little is left, the table may not hold more points than the two the record
        // announces.
        EXPECT_LE(table.GetCount(), 2u) << length;
    }
    std::istringstream newer(Hex("02 0100 0000"));
    CQuasiPalisadeTable table = TwoPoints();
    EXPECT_EQ(table.Read(newer), 0);
}

TEST(QuasiPalisadeTableTest, ResetKeepsTheCountAtDefaults)
{
    CQuasiPalisadeTable table;
    for (std::uint16_t i = 0; i < 4; ++i)
        table.Append(CQuasiPalisadePoint(1.0 + i, 50.0 * i, i));
    // The reset works on the points and leaves their number alone: four different points become
    // four equal defaults, not an empty table.
    table.SetDefaults();
    EXPECT_EQ(Points(table), std::vector<CQuasiPalisadePoint>(4, CQuasiPalisadePoint(0.0, 760.0, 0)));
}

struct SLookupCase {
    // The minute asked for; the other two members are the values of the point that must be found.
    std::uint16_t minutes;
    double pressure;
    double quantity;
};

class QuasiPalisadeLookupTest : public ::testing::TestWithParam<SLookupCase> {};

// Points at minutes 0, 10 and 20: the first not before the minute, else the last.
TEST_P(QuasiPalisadeLookupTest, FirstPointNotBeforeTheMinute)
{
    CQuasiPalisadeTable table;
    table.Append(CQuasiPalisadePoint(1.0, 100.0, 0));
    table.Append(CQuasiPalisadePoint(2.0, 200.0, 10));
    table.Append(CQuasiPalisadePoint(3.0, 300.0, 20));
    const SLookupCase& c = GetParam();
    // Both lookups must settle on the same point. For minute 11 the points at 0 and 10 are too
    // early, so the one at 20 answers with 300.0 and 3.0.
    EXPECT_EQ(table.PressureAt(c.minutes), c.pressure);
    EXPECT_EQ(table.QuantityAt(c.minutes), c.quantity);
}

// Minutes 0 and 10 hit a point exactly, 5 and 11 fall between two points, and 25 and 65535 lie
// past the last one, which then answers.
INSTANTIATE_TEST_SUITE_P(Minutes, QuasiPalisadeLookupTest,
                         ::testing::Values(SLookupCase{5, 200.0, 2.0}, SLookupCase{10, 200.0, 2.0},
                                           SLookupCase{25, 300.0, 3.0}, SLookupCase{0, 100.0, 1.0},
                                           SLookupCase{11, 300.0, 3.0}, SLookupCase{65535, 300.0, 3.0}));

TEST(QuasiPalisadeTableTest, EmptyTableAnswersZero)
{
    // Without points there is no last one to fall back on, so both lookups give 0.0 whatever the
    // minute.
    const CQuasiPalisadeTable table;
    EXPECT_EQ(table.PressureAt(0), 0.0);
    EXPECT_EQ(table.QuantityAt(7), 0.0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
