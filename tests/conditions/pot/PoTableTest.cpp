// The Po table: its stored form byte by byte, growing by SetPoint, the reset that
// empties it and the reading of a short record.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "conditions/pot/PoTable.h"

namespace VESTRA_TEST_FILE {

namespace {

// Little-endian record bytes from hex text (blanks ignored).
std::string Hex(const char* text)
{
    std::string bytes;
    std::string digits;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == ' ')
            continue;
        digits += *c;
        if (digits.size() == 2) {
            bytes += static_cast<char>(std::stoi(digits, nullptr, 16));
            digits.clear();
        }
    }
    return bytes;
}

// Version 1, count 3, reserved 0, default (0.0, 0), then 760.1 at 0 min, 759.8 at
// 120 and 759.5 at 240.
const char* const kThreePoints =
    "01 0300 0000"
    " 0000000000000000 0000"
    " cdccccccccc08740 0000"
    " 6666666666be8740 7800"
    " 0000000000bc8740 f000";

std::vector<PoPoint> Points(const PoTable& table)
{
    return std::vector<PoPoint>(table.begin(), table.end());
}

std::string Stored(const PoTable& table)
{
    std::ostringstream out;
    EXPECT_NE(table.Write(out), 0);
    return out.str();
}

PoTable ThreePoints()
{
    PoTable table;
    table.SetPoint(0, 760.1, 0);
    table.SetPoint(1, 759.8, 120);
    table.SetPoint(2, 759.5, 240);
    return table;
}

TEST(PoTableTest, StoredFormOfThreePointsAndOfAnEmptyTable)
{
    const PoTable table = ThreePoints();
    EXPECT_EQ(Stored(table), Hex(kThreePoints));
    EXPECT_EQ(table.GetStoredSize(), 45u);

    PoTable read;
    std::istringstream in(Hex(kThreePoints));
    EXPECT_NE(read.Read(in), 0);
    EXPECT_EQ(Points(read), (std::vector<PoPoint>{{760.1, 0}, {759.8, 120}, {759.5, 240}}));

    const PoTable empty;
    EXPECT_EQ(Stored(empty), Hex("01 0000 0000 0000000000000000 0000"));
    EXPECT_EQ(empty.GetStoredSize(), 15u);
}

TEST(PoTableTest, ReadingTakesTheStoredCountAndDefaultElement)
{
    // The stored default element is what the table grows with afterwards.
    PoTable table = ThreePoints();
    table.SetPoint(5, 1.0, 1);
    std::istringstream in(Hex("01 0100 0000 0000000000c08740 0500 0000000000bc8740 f000"));
    EXPECT_NE(table.Read(in), 0);
    EXPECT_EQ(Points(table), (std::vector<PoPoint>{{759.5, 240}}));
    table.SetPoint(2, 700.0, 9);
    EXPECT_EQ(Points(table), (std::vector<PoPoint>{{759.5, 240}, {760.0, 5}, {700.0, 9}}));
}

TEST(PoTableTest, SetPointGrowsTheTableWithDefaultElements)
{
    PoTable table;
    EXPECT_TRUE(table.SetPoint(5, 760.0, 12));
    EXPECT_EQ(Points(table), (std::vector<PoPoint>{{}, {}, {}, {}, {}, {760.0, 12}}));
    EXPECT_TRUE(table.SetPoint(2, 759.0, 3));
    EXPECT_EQ(table.GetCount(), 6u);
    EXPECT_EQ(table[2], PoPoint(759.0, 3));
    // The one index no table of at most 65535 elements can reach.
    EXPECT_FALSE(table.SetPoint(0xFFFF, 1.0, 1));
    EXPECT_EQ(table.GetCount(), 6u);
}

TEST(PoTableTest, ResetEmptiesTheTable)
{
    PoTable table = ThreePoints();
    table.SetPoint(3, 759.0, 360);
    table.SetDefaults();
    EXPECT_TRUE(table.IsEmpty());
    EXPECT_EQ(table.GetStoredSize(), 15u);
}

struct SBadRecord {
    const char* name;
    std::string bytes;
    std::vector<PoPoint> left;  // what the table holds afterwards
};

TEST(PoTableTest, ShortOrRefusedRecordsFailAndKeepWhatWasRead)
{
    const std::string head = Hex("01 0300 0000 0000000000000000 0000");
    const std::string first = Hex("cdccccccccc08740 0000");
    const SBadRecord cases[] = {
        // One whole element of three, then half of the second.
        {"second element cut", head + first + Hex("6666666666be"), {{760.1, 0}, {}, {}}},
        {"only the first element", head + first, {{760.1, 0}, {}, {}}},
        // Nothing but the header: the table is as it was.
        {"default element cut", Hex("01 0300 0000 00000000"), {{1.0, 1}}},
        {"no body", Hex("01"), {{1.0, 1}}},
        // A version this layout does not know: nothing of it is taken.
        {"version 2", Hex("02 0000 0000 0000000000000000 0000"), {}},
        {"version 0", Hex("00 0000 0000 0000000000000000 0000"), {}},
        {"empty stream", std::string(), {}},
    };
    for (const SBadRecord& c : cases) {
        PoTable table;
        table.SetPoint(0, 1.0, 1);
        std::istringstream in(c.bytes);
        EXPECT_EQ(table.Read(in), 0) << c.name;
        EXPECT_TRUE(in.fail()) << c.name;
        EXPECT_EQ(Points(table), c.left) << c.name;
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
