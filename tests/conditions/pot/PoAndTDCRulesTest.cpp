/*
 * Checks which of a block's three Po values counts for a given pair of PoType and temperatureType,
 * and how forcing entered values changes that pair and gives it back. GetPo, SetPo and
 * UsesCalculatedTemperaturePo read the pair, while ForceEnteredPo and ForceEnteredPair overwrite
 * it and remember the earlier one until the force is lifted or the block is reset. The block has
 * neither document nor Psat section, so its rules are tested on their own. The PoOptionsTest cases
 * need no block: they check the functions that turn option numbers into editor modes and texts.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "conditions/pot/PoAndTDC.h"
#include "core/text/Format.h"
#include "tests/conditions/pot/PotTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace pot_test;

class PoRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Three different values, so the number GetPo returns tells which member it came from.
        block.enteredPo.SetRawValue(700.0);
        block.measureSamplePo.SetRawValue(710.0);
        block.calculatedTemperaturePo.SetRawValue(720.0);
    }
    PoAndTDC block{nullptr, nullptr};
};

// PoType 4 picks the measured sample Po with either temperature type. The calculated Po counts
// only with temperatureType 1 and PoType 1, 2, 3, 5, 6 or 8. The other pairs, with the unknown
// values 9 and 2 among them, fall back to the entered Po.
TEST_F(PoRulesTest, PoInForceFollowsTheOptions)
{
    struct SCase {
        std::uint16_t temperatureType;
        std::uint16_t poType;
        double po;
        bool calculated;
    };
    const std::vector<SCase> cases{
        {1, 4, 710.0, false}, {1, 0, 700.0, false}, {1, 7, 700.0, false}, {1, 1, 720.0, true},
        {1, 2, 720.0, true},  {1, 3, 720.0, true},  {1, 5, 720.0, true},  {1, 6, 720.0, true},
        {1, 8, 720.0, true},  {1, 9, 700.0, false}, {0, 4, 710.0, false}, {0, 1, 700.0, false},
        {2, 1, 700.0, false},
    };
    for (const SCase& c : cases) {
        block.temperatureType = c.temperatureType;
        block.PoType = c.poType;
        EXPECT_DOUBLE_EQ(block.GetPo().GetValue(), c.po) << c.temperatureType << "/" << c.poType;
        EXPECT_EQ(block.UsesCalculatedTemperaturePo(), c.calculated) << c.temperatureType << "/" << c.poType;
    }
}

// SetPo must choose its member by the same rule as GetPo, or a value just set would not be the one
// read back.
TEST_F(PoRulesTest, SetPoSetsOnlyTheMemberInForce)
{
    block.temperatureType = 1;
    block.PoType = 2;
    block.SetPo(500.0);
    EXPECT_DOUBLE_EQ(block.calculatedTemperaturePo.GetValue(), 500.0);
    EXPECT_DOUBLE_EQ(block.enteredPo.GetValue(), 700.0);
    EXPECT_DOUBLE_EQ(block.measureSamplePo.GetValue(), 710.0);

    block.temperatureType = 0;
    block.PoType = 4;
    block.SetPo(501.0);
    EXPECT_DOUBLE_EQ(block.measureSamplePo.GetValue(), 501.0);
    // Still the 500.0 of the first step: the second SetPo went to the measured sample Po alone.
    EXPECT_DOUBLE_EQ(block.calculatedTemperaturePo.GetValue(), 500.0);
}

TEST_F(PoRulesTest, ForceEnteredPoOnlyWhenAsked)
{
    block.PoType = 6;
    // On a block that was never forced, lifting has nothing to give back and leaves PoType at 6.
    block.ForceEnteredPo(false);
    EXPECT_EQ(block.PoType, 6);
    block.ForceEnteredPo(true);
    EXPECT_EQ(block.PoType, 0);
}

// Absolute pressures force entered values; lifting the force gives back the pair the block
// had before the first force, unless the pair was changed meanwhile, and then forgets it.
TEST_F(PoRulesTest, LiftingTheForceGivesBackThePairBeforeIt)
{
    enum class EForce { Po, Pair, PairThenPo };
    struct SCase {
        std::uint16_t poType, temperatureType;
        EForce force;
        std::uint16_t forcedPo, forcedTemperature;
        int choiceMeanwhile;  // a Po type chosen while forced, or -1
        std::uint16_t liftedPo, liftedTemperature;
    };
    // ForceEnteredPo sets only PoType to 0, so 1/1 becomes 0/1, while ForceEnteredPair makes it
    // 0/0. In the PairThenPo case the second force must not overwrite the remembered 2/1 with the
    // forced 0/0. In the case with choice 7, PoType no longer matches the forced 0, so lifting
    // keeps 7 instead of going back to 5.
    const std::vector<SCase> cases{
        {5, 0, EForce::Po, 0, 0, -1, 5, 0},          {1, 1, EForce::Po, 0, 1, -1, 1, 1},
        {1, 1, EForce::Pair, 0, 0, -1, 1, 1},        {2, 1, EForce::PairThenPo, 0, 0, -1, 2, 1},
        {5, 0, EForce::Po, 0, 0, 7, 7, 0},           {0, 0, EForce::Pair, 0, 0, -1, 0, 0},
    };
    // The cases share one block. Each ends with the force lifted and the memory empty, so the next
    // one starts fresh.
    for (const SCase& c : cases) {
        block.PoType = c.poType;
        block.temperatureType = c.temperatureType;
        if (c.force == EForce::Po)
            block.ForceEnteredPo(true);
        else
            block.ForceEnteredPair(true);
        if (c.force == EForce::PairThenPo)
            block.ForceEnteredPo(true);
        EXPECT_EQ(block.PoType, c.forcedPo) << c.poType;
        EXPECT_EQ(block.temperatureType, c.forcedTemperature) << c.poType;
        // Holds for the 0/0 case too, where the force changes no value but the pair is remembered
        // all the same.
        EXPECT_TRUE(block.HoldsPairBeforeForce());
        if (c.choiceMeanwhile >= 0)
            block.PoType = static_cast<std::uint16_t>(c.choiceMeanwhile);
        // Either method lifts the force, whichever one set it: this call also gives back the
        // temperature type that ForceEnteredPair changed.
        block.ForceEnteredPo(false);
        EXPECT_EQ(block.PoType, c.liftedPo) << c.poType;
        EXPECT_EQ(block.temperatureType, c.liftedTemperature) << c.poType;
        EXPECT_FALSE(block.HoldsPairBeforeForce());
        // Lifted once, a second lift changes nothing.
        block.ForceEnteredPair(false);
        EXPECT_EQ(block.PoType, c.liftedPo) << c.poType;
    }
}

// The memory is not part of the stored form: a forced block writes the bytes of a block that
// holds the entered pair, and Reset forgets it.
TEST_F(PoRulesTest, TheForcesMemoryIsNotStored)
{
    // Takes the same three Po values as SetUp gives `block`, so the bytes could differ only
    // through the forced pair or its memory.
    PoAndTDC plain{nullptr, nullptr};
    plain.enteredPo.SetRawValue(700.0);
    plain.measureSamplePo.SetRawValue(710.0);
    plain.calculatedTemperaturePo.SetRawValue(720.0);
    block.PoType = 5;
    block.ForceEnteredPo(true);
    std::ostringstream forced, entered;
    block.Write(forced);
    plain.Write(entered);
    EXPECT_EQ(forced.str(), entered.str());
    // Version 9, then Po type 0 and temperature type 0.
    EXPECT_EQ(forced.str().substr(0, 5), std::string("\x09\x00\x00\x00\x00", 5));
    EXPECT_EQ(block.GetStoredSize(), plain.GetStoredSize());

    block.Reset();
    EXPECT_FALSE(block.HoldsPairBeforeForce());
    // Had Reset kept the memory, this lift would bring back PoType 5.
    block.ForceEnteredPo(false);
    EXPECT_EQ(block.PoType, 0);
}

// The block has no document to ask for the flag, so the stored 310.0 is ignored.
TEST_F(PoRulesTest, AmbientTemperatureIsFixedWithoutTheDocumentFlag)
{
    block.ambientTemperature.SetRawValue(310.0);
    EXPECT_DOUBLE_EQ(block.GetAmbientTemperature(), 298.0);
}

TEST(PoOptionsTest, CombinedModeOfTheEditors)
{
    // Indexed by PoType; entry 9 stands for an unknown option and gives 5, the mode option 8 has
    // as well. With a calculated temperature only options 0, 1 and 2 have a mode of their own, and
    // an unknown temperature type gives 5 too.
    const int byPoWithEnteredT[] = {5, 4, 10, 7, 6, 8, 9, 3, 5, 5};
    for (int po = 0; po < 10; ++po)
        EXPECT_EQ(GetPoTempMode(0, po), byPoWithEnteredT[po]) << po;
    const int byPoWithCalculatedT[] = {2, 1, 0, 5, 5, 5, 5, 5, 5, 5};
    for (int po = 0; po < 10; ++po)
        EXPECT_EQ(GetPoTempMode(1, po), byPoWithCalculatedT[po]) << po;
    EXPECT_EQ(GetPoTempMode(2, 1), 5);
}

// An unknown option shows text 3433 in the editors but an empty text in the report. The second
// argument of PoTypeReportText changes option 1 only; option 7 keeps 6234.
TEST(PoOptionsTest, TextsOfTheOptions)
{
    EXPECT_EQ(PoTypeDisplayTextId(0), 3460u);
    EXPECT_EQ(PoTypeDisplayTextId(8), 8757u);
    EXPECT_EQ(PoTypeDisplayTextId(9), 3433u);
    EXPECT_EQ(TempTypeDisplayTextId(1), 3461u);
    EXPECT_EQ(TempTypeDisplayTextId(2), 3433u);
    EXPECT_EQ(PoTypeReportText(1, false), CStr(6330u));
    EXPECT_EQ(PoTypeReportText(1, true), CStr(6334u));
    EXPECT_EQ(PoTypeReportText(7, true), CStr(6234u));
    EXPECT_TRUE(PoTypeReportText(9, false).IsEmpty());
    EXPECT_EQ(TempTypeReportText(0), CStr(6232u));
    EXPECT_EQ(TempTypeReportText(1), CStr(LoadFormat(6333) % PoUnitLabel().ToWide()));
}

TEST(PoOptionsTest, EditorLabelsTakeThePoUnitAndPort3HasASecondWording)
{
    const std::wstring unit = PoUnitLabel().ToWide();
    EXPECT_EQ(FormatPoTypeLabel(3, true), CStr(LoadFormat(6253) % unit));
    EXPECT_EQ(FormatPoTypeLabel(3, false), CStr(LoadFormat(6263) % unit));
    EXPECT_EQ(FormatPoTypeLabel(4, true), CStr(LoadFormat(6264) % unit));
    EXPECT_EQ(FormatPoTypeLabel(0, false), CStr(LoadFormat(6260) % unit));
    // The comparisons above would also hold if both sides were empty, so this makes sure there is
    // a text at all.
    EXPECT_FALSE(FormatPoTypeLabel(3, true).IsEmpty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
