// The 1-D statistics item's record: its size, and every older version read from a byte
// fixture and written back as version 8.
#include <gtest/gtest.h>

#include <sstream>

#include "service/stats/ScrRpt1DStat.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "tests/service/stats/ScrStatBytes.h"
#include "tests/service/stats/ScrStatFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

// The record's bytes as a string, so that two records can be compared whole.
std::string Written(const CDataContainer& record)
{
    std::ostringstream out(std::ios::binary);
    record.Write(out);
    return out.str();
}

// After the version byte and the parts before enabled (version 6 on): 7 enabled with
// statistic 0 on, title "T", set 1 with upper 0 at 9.5, set 2 at 7, then texts with
// decimals 0 "3" and set 1's first below message "low".
CStatBytes& FromEnabled(CStatBytes& b)
{
    b.Flags(7, 1).Text("T").LimitSet(7, 9.5).LimitSet(7, 7.0);
    // Fourteen texts, two for each of the seven statistics, and then 28 messages, four for each.
    b.Text("3").Text("").EmptyTexts(12).Text("low").EmptyTexts(27);
    return b;
}

// Checks that an item read from an older version writes a version 8 record of the announced size,
// and that reading this record into a fresh item and writing it again gives the same bytes.
void ExpectCurrentForm(CScrRpt1DStat& item)
{
    const std::string written = Written(item);
    EXPECT_EQ(written.size(), item.GetStoredSize());
    EXPECT_EQ(written[0], 8);
    CScrRpt1DStat again(kAnalyserKind);
    std::istringstream in(written, std::ios::binary);
    ASSERT_TRUE(again.Read(in));
    EXPECT_EQ(Written(again), written);
}

class ScrRpt1DStatRecord : public ::testing::Test {
protected:
    void SetUp() override { scr_stats::RegisterLibraries(); }

    // Sets the window before reading, so that a test can tell a stored window from one the record
    // left alone. A failed read is reported but the item is still returned, and the checks that
    // follow then run on it.
    CScrRpt1DStat ReadItem(const std::string& bytes, std::uint16_t window = 60)
    {
        CScrRpt1DStat item(kAnalyserKind);
        item.choice.window = window;
        std::istringstream in(bytes, std::ios::binary);
        EXPECT_TRUE(item.Read(in));
        return item;
    }
};

}  // namespace

TEST_F(ScrRpt1DStatRecord, PressureItemIs640Bytes)
{
    CScrRpt1DStat item(kAnalyserKind);
    item.settings.title = CStr(u"Pressure");
    // The 640 bytes below include this show-if record, so a change in its size is reported here
    // first.
    ASSERT_EQ(DefaultShowIf(kAnalyserKind).size(), 19u);
    EXPECT_EQ(item.GetStoredSize(), 640u);
    CStatBytes expected;
    // The defaults in stored order: column 0, window 60, unit 0 and seven flags that are off.
    expected.U8(8).Raw(DefaultShowIf(kAnalyserKind)).U8(1).U16(0).U16(60).U16(0).Flags(7).Text("Pressure");
    // Two empty limit sets, each with 14 flags of 2 bytes and 14 limits of 8, make 2 x 140 = 280
    // bytes. The 42 texts are the 14 and 28 that FromEnabled also writes.
    expected.Zeros(280).EmptyTexts(42);
    EXPECT_EQ(Written(item), expected.Str());
}

TEST_F(ScrRpt1DStatRecord, Versions0To4WithNarrowTexts)
{
    for (const std::uint8_t v : {0, 1}) {
        CStatBytes b;
        b.U8(v).U16(3).U16(1).U16(1).U16(0).U16(1).U16(1).Ansi("Old", 64);
        CScrRpt1DStat item = ReadItem(b.Str(), 45);
        EXPECT_EQ(item.choice.column, 3);
        EXPECT_EQ(item.choice.window, 45);  // not stored: kept
        // These versions store five flags; the last two statistics come out as off.
        EXPECT_EQ(item.settings.enabled, (std::array<std::uint16_t, 7>{1, 1, 0, 1, 1, 0, 0}));
        EXPECT_EQ(item.settings.title, CStr(u"Old"));
        ExpectCurrentForm(item);
    }
    CStatBytes v2;
    // Version 2 stores all seven flags and puts the window after the title.
    v2.U8(2).U16(3).Flags(7, 1).Ansi("Two", 64).U16(30);
    CScrRpt1DStat two = ReadItem(v2.Str());
    EXPECT_EQ(two.choice.window, 30);
    EXPECT_EQ(two.settings.sets[0].upperOn[0], 0);

    CStatBytes v3;
    // Version 3 appends the first limit set, so the second one must stay off.
    v3.U8(3).U16(3).Flags(7, 1).Ansi("Three", 64).U16(30).LimitSet(7, 9.5);
    CScrRpt1DStat three = ReadItem(v3.Str());
    EXPECT_EQ(three.settings.sets[0].upper[0], 9.5);
    EXPECT_EQ(three.settings.sets[1].upperOn[0], 0);
    ExpectCurrentForm(three);

    CStatBytes v4;
    // Version 4 adds the unit, the second limit set and the texts. Decimals take 7 x 2 bytes and
    // labels 7 x 16, both narrow, while the messages already carry their own length.
    v4.U8(4).U16(3).Flags(7, 1).Ansi("Four", 64).U16(30).LimitSet(7, 9.5).U16(1).LimitSet(7, 7.0);
    v4.Ansi("3", 2).Zeros(12).Ansi("Average", 16).Zeros(96).Text("low").EmptyTexts(27);
    CScrRpt1DStat four = ReadItem(v4.Str());
    EXPECT_EQ(four.choice.unit, 1);
    EXPECT_EQ(four.settings.sets[1].upper[0], 7.0);
    EXPECT_EQ(four.settings.decimals[0], CStr(u"3"));
    EXPECT_EQ(four.settings.label[0], CStr(u"Average"));
    EXPECT_EQ(four.settings.sets[0].belowText[0], CStr(u"low"));
    ExpectCurrentForm(four);
}

TEST_F(ScrRpt1DStatRecord, Versions5To8)
{
    CStatBytes v5;
    // The order of version 4, but with title, decimals and labels stored like the messages.
    v5.U8(5).U16(3).Flags(7, 1).Text("T").U16(30).LimitSet(7, 9.5).U16(1).LimitSet(7, 7.0);
    v5.Text("3").Text("").EmptyTexts(12).Text("low").EmptyTexts(27);
    CStatBytes v6;
    // From version 6 on, column, window and unit stand together ahead of the enabled flags, so the
    // rest can come from FromEnabled.
    v6.U8(6).U8(1).U16(3).U16(30).U16(1);
    FromEnabled(v6);
    CStatBytes v7;
    v7.U8(7).U32(2).U8(1).U16(3).U16(30).U16(1);
    FromEnabled(v7);
    CStatBytes v8;
    v8.U8(8).Raw(DefaultShowIf(kAnalyserKind)).U8(1).U16(3).U16(30).U16(1);
    FromEnabled(v8);
    for (const CStatBytes* bytes : {&v5, &v6, &v7, &v8}) {
        CScrRpt1DStat item = ReadItem(bytes->Str());
        const int v = bytes->Str()[0];
        EXPECT_EQ(item.choice.column, 3) << v;
        EXPECT_EQ(item.choice.window, 30) << v;
        EXPECT_EQ(item.choice.unit, 1) << v;
        EXPECT_EQ(item.settings.title, CStr(u"T")) << v;
        EXPECT_EQ(item.settings.sets[0].upper[0], 9.5) << v;
        EXPECT_EQ(item.settings.sets[1].upper[0], 7.0) << v;
        EXPECT_EQ(item.settings.decimals[0], CStr(u"3")) << v;
        EXPECT_EQ(item.settings.sets[0].belowText[0], CStr(u"low")) << v;
        const CScrShowIfData& showIf = item.GetShowIf();
        // Version 7 stores the number 2, which has just bit 1 set, and it comes back as condition
        // 1 being set and always being off. Versions 5 and 6 store no condition and keep the
        // default, always.
        EXPECT_EQ(showIf.always, v == 7 ? 0 : 1) << v;
        if (v == 7) {
            EXPECT_EQ(showIf.conditions.at(1), CScrShowIfData::kSet);
        }
        ExpectCurrentForm(item);
    }
    // Version 8 is the form that is written, so this record must come back unchanged.
    EXPECT_EQ(Written(ReadItem(v8.Str())), v8.Str());
}

TEST_F(ScrRpt1DStatRecord, NewerOrCutRecordsFail)
{
    CScrRpt1DStat item(kAnalyserKind);
    item.settings.title = CStr(u"Kept?");
    // The length is given because the string would otherwise end at the zero byte. Version 9 is
    // one above the newest known version.
    std::istringstream newer(std::string("\x09\x00", 2), std::ios::binary);
    EXPECT_FALSE(item.Read(newer));
    // A refused record still resets the item: the title set above is gone and the default title is
    // back. Callers cannot count on the old settings after a failed read.
    EXPECT_EQ(item.settings.title, CStr(u"1-D Statistics"));
    CStatBytes cut;
    // The record stops after the column, so the window is the first field that cannot be read.
    cut.U8(8).Raw(DefaultShowIf(kAnalyserKind)).U8(1).U16(3);
    std::istringstream in(cut.Str(), std::ios::binary);
    EXPECT_FALSE(item.Read(in));
}

TEST_F(ScrRpt1DStatRecord, ReadThroughTheItemMaker)
{
    CScrRpt1DStat item(kAnalyserKind);
    std::ostringstream out(std::ios::binary);
    // WriteItem and ReadItem work through the base class: the reader gets no item to fill, so the
    // stream itself must say which class to make.
    ASSERT_TRUE(CScrRptItem::WriteItem(out, &item));
    std::istringstream in(out.str(), std::ios::binary);
    std::unique_ptr<CScrRptItem> read;
    ASSERT_TRUE(CScrRptItem::ReadItem(kAnalyserKind, in, read));
    EXPECT_EQ(read->GetKind(), 2);
    EXPECT_EQ(read->GetTitle(), CStr(u"1-D Statistics"));
}

}  // namespace VESTRA_TEST_FILE
