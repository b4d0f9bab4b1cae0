/*
 * Pins the stored form of the preparation block, and the values it takes on construction, reset,
 * assignment and a refused read. PrepBytes builds the expected record from the same SPrepFields
 * that BlockOf puts into a block, so whole blocks are compared as bytes instead of field by field.
 * Versions 1 to 6 are read, while writing gives version 6. Ramp steps, damaged records and
 * snapshots are checked through the same bytes.
 */
#include "conditions/prep/GasAdsAnalysisPrep.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/conditions/prep/PrepBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

using prep_test::PrepBytes;
using prep_test::SPrepFields;

// A zero result from Write is reported as a failure, but the bytes written so far are still
// returned.
std::string Stored(const CDataContainer& record)
{
    std::ostringstream out(std::ios::binary);
    EXPECT_NE(record.Write(out), 0);
    return out.str();
}

// Returns the result of Read, where 0 means refused. The stream ends with the call, so a test that
// needs its state afterwards makes its own.
std::uint16_t ReadInto(CDataContainer& record, const std::string& bytes)
{
    std::istringstream in(bytes, std::ios::binary);
    return record.Read(in);
}

// Mirrors SPrepFields member by member: a new field has to be added there, here and in PrepBytes,
// or the byte comparisons no longer match. The table kind is the one field not carried over.
CGasAdsAnalysisPrep BlockOf(const SPrepFields& f)
{
    CGasAdsAnalysisPrep block(nullptr, nullptr);
    block.EvacRateOff = f.evacRateOff;
    block.EvacRate = f.evacRate;
    block.EvacPress = f.evacPress;
    block.EvacTime = f.evacTime;
    block.TimedStepOn = f.timedStepOn;
    block.TimedStepTime = f.timedStepTime;
    block.ExtraSwitch = f.extraSwitch;
    block.VacuumSetpoint.SetRawValue(f.vacuumSetpoint);
    block.VacuumLevel.SetRawValue(f.vacuumLevel);
    block.EvacRateMin = f.evacRateMin;
    block.PrepBackfill = f.prepBackfill;
    block.HeatingMantleOn = f.heatingMantleOn;
    block.TempTarget.SetRawValue(f.tempTarget);
    block.HeatingRampRate.SetRawValue(f.heatingRampRate);
    block.HoldPress.SetRawValue(f.holdPress);
    // A new block's table holds one step, while PrepBytes writes a table without steps.
    block.HeatingTable.Clear();
    block.ElevatorOperation = static_cast<CGasAdsAnalysisPrep::EElevatorOperation>(f.elevator);
    return block;
}

TEST(AnalysisPrepTest, DefaultsAfterConstructionAndReset)
{
    CGasAdsAnalysisPrep block(nullptr, nullptr);
    // The first pass sees the constructed block. The block is then filled with other values and
    // reset, so the second pass holds Reset to the same defaults.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(block.EvacRateOff, 0);
        EXPECT_EQ(block.EvacRate, 5.0);
        EXPECT_EQ(block.EvacPress, 5.0);
        EXPECT_EQ(block.EvacTime, 0.1);
        EXPECT_EQ(block.TimedStepOn, 0);
        EXPECT_EQ(block.TimedStepTime, 120);
        EXPECT_EQ(block.VacuumSetpoint.GetValue(), DVacSet().GetValue());
        EXPECT_EQ(block.VacuumLevel.GetValue(), DVacuumLevel().GetValue());
        EXPECT_EQ(block.ExtraSwitch, 0);
        EXPECT_EQ(block.EvacRateMin, 300.0);
        EXPECT_EQ(block.PrepBackfill, 1);
        EXPECT_EQ(block.HeatingMantleOn, 0);
        EXPECT_EQ(block.TempTarget.GetValue(), DKTTempTarget().GetValue());
        EXPECT_EQ(block.HeatingRampRate.GetValue(), DHeatingMantleRampRate().GetValue());
        EXPECT_EQ(block.HoldPress.GetValue(), DKTHoldPress().GetValue());
        EXPECT_EQ(block.HeatingTable.GetDegasType(), eDegasHeatingMantle);
        EXPECT_EQ(block.ElevatorOperation, CGasAdsAnalysisPrep::eElevatorOperation0);
        block = BlockOf(SPrepFields());
        // Another kind is set so that Reset has to bring the heating mantle kind back.
        block.HeatingTable.SetDegasType(eDegasPrepStation);
        block.Reset();
    }
}

// The quantities of the block, and those its plain numbers are shown as: the ranges
// the editor holds them to and the defaults of their types.
TEST(AnalysisPrepTest, QuantityRangesAndDefaults)
{
    struct SCase {
        const char* name;
        TFormattedNumeric<double> quantity;
        double minimum, maximum, def;
    };
    // The last three are not members of the block: it keeps these values as plain numbers, and the
    // types serve to show them.
    const SCase cases[] = {
        {"VacuumSetpoint", DVacSet(), 1, 500, 10},
        {"VacuumLevel", DVacuumLevel(), 1e-8, 1, 0.05},
        {"TempTarget", DKTTempTarget(), 20, 450, 30},
        {"HeatingRampRate", DHeatingMantleRampRate(), 0.1, 20, 10},
        {"HoldPress", DKTHoldPress(), 1, 1000, 100},
        {"EvacRate as shown", DEvacRate(), 1, 50, 5},
        {"EvacPress as shown", DEvacPress(), 0.5, 30, 5},
        {"EvacRateMin as shown", DEvacRateMin(), 1, 50, 5},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        TFormattedNumeric<double> q = c.quantity;
        EXPECT_DOUBLE_EQ(q.GetValue(), c.def);
        EXPECT_DOUBLE_EQ(q.GetFormatter().GetMinimum(), c.minimum);
        EXPECT_DOUBLE_EQ(q.GetFormatter().GetMaximum(), c.maximum);
    }
}

TEST(AnalysisPrepTest, WritesVersionSixFieldByField)
{
    SPrepFields fields;
    fields.tableKind = 3;
    const CGasAdsAnalysisPrep block = BlockOf(fields);
    const std::string bytes = Stored(block);
    EXPECT_EQ(bytes, PrepBytes(6, fields));
    EXPECT_EQ(bytes.size(), block.GetStoredSize());
    // The 89 bytes are the version byte, 84 bytes of fixed fields and 4 for the elevator. An empty
    // table adds 5: its version, a 2-byte count and a 2-byte kind.
    EXPECT_EQ(block.GetStoredSize(), 89u + 5u);
    // The table of a new block holds one step, which takes 35 bytes more than the empty table: 89
    // + 5 + 35 = 129.
    EXPECT_EQ(CGasAdsAnalysisPrep(nullptr, nullptr).GetStoredSize(), 89u + block.HeatingTable.GetStoredSize() + 35u);
}

TEST(AnalysisPrepTest, ReadsEveryVersionWithTheDefaultsOfAbsentFields)
{
    const SPrepFields stored;
    for (std::uint8_t version = 1; version <= 6; ++version) {
        SCOPED_TRACE(static_cast<int>(version));
        CGasAdsAnalysisPrep block(nullptr, nullptr);
        block.EvacRateMin = 42.0;  // kept where the version lacks it
        // These two are set away from their defaults to show the other rule: versions below 5 lack
        // them, and reading puts them back to 0, whereas EvacRateMin keeps what the block held.
        block.HeatingMantleOn = 1;
        block.ElevatorOperation = CGasAdsAnalysisPrep::eElevatorOperation1;
        ASSERT_NE(ReadInto(block, PrepBytes(version, stored)), 0);
        // The block remembers the version it was read from, though it is stored again as version 6
        // below.
        EXPECT_EQ(block.GetVersionMember(), version);

        SPrepFields expected = stored;
        if (version < 3)
            expected.extraSwitch = 0;
        if (version < 2)
            expected.vacuumSetpoint = DVacSet().GetValue();
        if (version < 6)
            expected.vacuumLevel = DVacuumLevel().GetValue();
        if (version < 4)
            expected.evacRateMin = 42.0;
        if (version < 5) {
            expected.prepBackfill = 1;
            expected.heatingMantleOn = 0;
            expected.tempTarget = DKTTempTarget().GetValue();
            expected.heatingRampRate = DHeatingMantleRampRate().GetValue();
            expected.holdPress = DKTHoldPress().GetValue();
            expected.elevator = 0;
            EXPECT_EQ(block.HeatingTable.GetCount(), 1u);  // the table's reset
            // The reset table's single step would make the record longer than the expected one,
            // which has no steps.
            block.HeatingTable.Clear();
        }
        EXPECT_EQ(Stored(block), PrepBytes(6, expected));
    }
}

TEST(AnalysisPrepTest, HeatingTableIsOfTheHeatingMantleKindWhateverItWasStoredWith)
{
    // Earlier versions have no heating table in the record.
    for (std::uint8_t version : {5, 6}) {
        SPrepFields fields;
        // Kind 0 differs from the 3 under which the heating mantle kind is stored, so a kind taken
        // over from the record would show.
        fields.tableKind = 0;
        CGasAdsAnalysisPrep block(nullptr, nullptr);
        ASSERT_NE(ReadInto(block, PrepBytes(version, fields)), 0);
        EXPECT_EQ(block.HeatingTable.GetDegasType(), eDegasHeatingMantle);
        EXPECT_EQ(block.HeatingTable.GetCount(), 0u);
    }
}

TEST(AnalysisPrepTest, RoundTripWithRampSteps)
{
    CGasAdsAnalysisPrep block = BlockOf(SPrepFields());
    CDegasTableEntry step;
    step.SetSoakTemp(150.0);
    step.SetSoakTime(30);
    ASSERT_TRUE(block.HeatingTable.Insert(step, 0));
    ASSERT_TRUE(block.HeatingTable.Insert(step, 1));
    // Only the second step gets this rate, so a rate read back at the wrong index can be noticed.
    ASSERT_TRUE(block.HeatingTable.SetRampRate(1, 2.5));
    const std::string bytes = Stored(block);
    EXPECT_EQ(bytes.size(), block.GetStoredSize());

    CGasAdsAnalysisPrep copy(nullptr, nullptr);
    ASSERT_NE(ReadInto(copy, bytes), 0);
    EXPECT_EQ(copy.HeatingTable.GetCount(), 2u);
    EXPECT_EQ(copy.HeatingTable.GetRampRate(1)->GetValue(), 2.5);
    // Equal bytes cover every stored field, including those not checked one by one above.
    EXPECT_EQ(Stored(copy), bytes);
}

// A record cut short anywhere, of an unknown version or with a table the table
// refuses, is refused: the block takes its reset values, never half read, and the
// stream fails so that the analysis conditions stop their block list there.
TEST(AnalysisPrepTest, DamagedRecordsAreRefusedAndResetTheBlock)
{
    // Three different times tell the sources apart: 9.75 is what the block held, 1.0 is in the
    // record, and 0.1 is the reset value. A half-read block would differ from the reset bytes.
    SPrepFields held;
    held.evacTime = 9.75;
    held.elevator = 1;
    const std::string reset = Stored(CGasAdsAnalysisPrep(nullptr, nullptr));
    CGasAdsAnalysisPrep block = BlockOf(held);
    const auto refused = [&](const std::string& bytes) {
        // The block is filled again for each record, since the refusal before it left only reset
        // values.
        block = BlockOf(held);
        std::istringstream in(bytes, std::ios::binary);
        EXPECT_EQ(block.Read(in), 0);
        EXPECT_TRUE(in.fail());
        EXPECT_EQ(Stored(block), reset);
    };

    SPrepFields other;
    other.evacTime = 1.0;
    for (std::uint8_t version : {1, 4, 6}) {
        const std::string full = PrepBytes(version, other);
        // Tries each length from the empty record to one byte short of the full one; for version
        // 1, with 31 bytes, that is 0 to 30.
        for (std::size_t length = 0; length < full.size(); ++length) {
            SCOPED_TRACE(testing::Message() << "version " << int(version) << ", " << length << " bytes");
            refused(full.substr(0, length));
        }
    }
    // 0 and 7 lie just outside the known versions 1 to 6.
    for (std::uint8_t version : {0, 7, 255}) {
        std::string bytes = PrepBytes(6, other);
        bytes[0] = static_cast<char>(version);
        refused(bytes);
    }
    // Six steps: more than the table holds.
    std::string tooMany = PrepBytes(6, other);
    // The offset comes to 86, the low byte of the 2-byte count. Its high byte is already 0, so
    // writing 6 there makes the count 6.
    const std::size_t countAt = 1 + 84 + 1;  // version byte, fixed fields, table version
    tooMany[countAt] = 6;
    refused(tooMany);
}

TEST(AnalysisPrepTest, AssignmentKeepsTheBoundGasAndUndoRestores)
{
    // The made-up address only serves for comparing pointers in this test; it must not be
    // dereferenced.
    auto* gas = reinterpret_cast<CPrepBackfillAdsorptiveData*>(0x1000);
    CGasAdsAnalysisPrep block(nullptr, gas);
    // The block on the right has a null gas, so taking over its pointer would lose the bound one.
    block = BlockOf(SPrepFields());
    EXPECT_EQ(block.GetBackfillAdsorptive(), gas);
    EXPECT_EQ(Stored(block), PrepBytes(6, SPrepFields()));

    block.PushSnapshot();
    block.Reset();
    EXPECT_EQ(block.GetBackfillAdsorptive(), gas);
    ASSERT_NE(block.RestoreSnapshot(), 0);
    // Restoring does not use the snapshot up.
    EXPECT_TRUE(block.HasSnapshot());
    EXPECT_EQ(Stored(block), PrepBytes(6, SPrepFields()));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
