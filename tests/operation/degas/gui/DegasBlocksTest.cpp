// The blocks that start the analyser's degas ports, against the bytes worked out by hand:
// the set-up block of message 15 with its limited ramp rates and their one notice, and
// the evacuation block of message 16.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "operation/degas/DegasBlocks.h"
#include "sample/degas/DegasCond.h"
#include "sample/degas/DegasTableEntry.h"
#include "tests/operation/degas/gui/DegasTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

std::vector<std::uint8_t> Bytes(const std::uint8_t* at, std::size_t count) { return {at, at + count}; }

// The conditions of the worked example: ramp 10, evacuation rate 5, target 90.7,
// unrestricted 5.6, vacuum level 0.015, evacuation time 30.9, hold 100.2, switch on,
// mode 1, steps (12.5, 150.9, 60) and (2.0, 300, 120).
void FillExample(CDegasCond& c, double firstRate)
{
    c.SetDegasType(eDegasVacuumStation);
    c.GetDegasTable().SetDegasType(eDegasVacuumStation);
    c.rampRate = 10.0;
    c.evacRate = 5.0;
    c.tempTarget = 90.7;
    c.unrestrictedEvac = 5.6;
    c.vacuumLevel = 0.015;
    c.evacTime = 30.9;
    c.holdPressure = 100.2;
    c.backfill = 1;
    c.backfillType = 1;
    CDegasTable& table = c.GetDegasTable();
    table.Clear();
    CDegasTableEntry first;
    first.SetKTRampRate(firstRate);
    first.SetSoakTemp(150.9);
    first.SetSoakTime(60);
    CDegasTableEntry second;
    second.SetKTRampRate(2.0);
    second.SetSoakTemp(300);
    second.SetSoakTime(120);
    ASSERT_TRUE(table.Insert(first, 0));
    ASSERT_TRUE(table.Insert(second, 1));
}

class DegasBlocksTest : public degastest::DegasTest {};

TEST_F(DegasBlocksTest, AOnePortBlockCarriesTheConditionsAndLimitsTheRampRate)
{
    CDegasCond conditions(static_cast<CCoordSubset*>(nullptr));
    FillExample(conditions, 12.5);
    CDegasSetupBlock block;
    ASSERT_TRUE(block.AddPort(4, conditions));
    const std::uint8_t* bytes = block.GetBytes();
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[8], 4);
    const std::vector<std::uint8_t> entry = {0x00, 0x00, 0x20, 0x41, 0x00, 0x00, 0xA0, 0x40, 0x5A, 0x00, 0x05,
                                             0x00, 0x0F, 0x00, 0x1E, 0x00, 0x02, 0x00, 0x64, 0x00, 0x01, 0x01,
                                             0x00, 0x00, 0x00, 0x00, 0x20, 0x41, 0x00, 0x00, 0x00, 0x40};
    EXPECT_EQ(Bytes(bytes + 24, entry.size()), entry);
    EXPECT_EQ(Bytes(bytes + 24 + 48, 4), (std::vector<std::uint8_t>{0x96, 0x00, 0x2C, 0x01}));
    EXPECT_EQ(Bytes(bytes + 24 + 64, 4), (std::vector<std::uint8_t>{0x3C, 0x00, 0x78, 0x00}));
    // Nothing else is set: the other port bytes, the second entry and the unused words.
    EXPECT_EQ(bytes[9], 0);
    EXPECT_EQ(Bytes(bytes + 104, 80), std::vector<std::uint8_t>(80, 0));
    // One notice: the entered rate, then the one sent.
    const TFormattedNumeric<double> entered(DKTRampRate::StaticFormatter(), 12.5);
    const TFormattedNumeric<double> sent(DKTRampRate::StaticFormatter(), 10.0);
    EXPECT_EQ(shown->texts.size(), 1u);
    EXPECT_TRUE(Showed(CStr(LoadFormat(8621) % entered.FormatWithUnits().ToWide() % sent.FormatWithUnits().ToWide())));
}

TEST_F(DegasBlocksTest, OneNoticePerBlockAndNoneForARateShownAlike)
{
    CDegasCond conditions(static_cast<CCoordSubset*>(nullptr));
    FillExample(conditions, 12.5);
    conditions.GetDegasTable().GetEntry(1)->SetKTRampRate(11.0);
    CDegasSetupBlock block;
    block.AddPort(0, conditions);
    block.AddPort(1, conditions);
    EXPECT_EQ(block.GetCount(), 2);
    EXPECT_EQ(block.GetBytes()[9], 1);
    EXPECT_EQ(shown->texts.size(), 1u);
    // The maximum sent for the second step as well.
    float rate = 0;
    std::memcpy(&rate, block.GetBytes() + 24 + 28, 4);
    EXPECT_EQ(rate, 10.0f);

    shown->texts.clear();
    CDegasSetupBlock within;
    FillExample(conditions, 9.5);
    within.AddPort(0, conditions);
    EXPECT_TRUE(shown->texts.empty());
}

TEST_F(DegasBlocksTest, ValuesCountAsEqualWhenTheirTextsAre)
{
    const TFormattedNumeric<double> limit(DKTRampRate::StaticFormatter(), 10.0);
    EXPECT_TRUE(limit.IsSameText(10.04));
    EXPECT_FALSE(limit.DiffersInText(10.04));
    EXPECT_TRUE(limit.DiffersInText(12.5));
}

TEST_F(DegasBlocksTest, TheEvacuationBlockListsItsPortsAndValues)
{
    CDegasEvacBlock block(5.0, 5.0, 20.0);
    block.AddPort(0);
    block.AddPort(5);
    const std::vector<std::uint8_t> expected = {0, 0, 0, 0, 0, 0, 0, 2, 0, 5, 0, 0, 0, 0,
                                                0, 0, 0, 0, 0, 0, 0x00, 0x00, 0xA0, 0x40, 0x05, 0x00, 0x14, 0x00};
    EXPECT_EQ(Bytes(block.GetBytes(), CDegasEvacBlock::kSize), expected);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
