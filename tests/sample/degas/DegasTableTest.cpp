// The degas table: its stored layouts 1 and 2, the five-step limit of every edit by
// index, the ramp rate chosen by the table's kind, and refused or cut records.
#include "sample/degas/DegasTable.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/core/quantities/ActiveUnitsGuard.h"
#include "tests/sample/degas/DegasRecordBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

// Exercises the degas table through its stored bytes and through the soak temperatures of its
// steps. Writing is compared with records built by hand; reading goes through a string stream,
// after which count, kind and, where it matters, the stream's state or position are checked. The
// edit tests work on tables whose temperatures rise by 100 a step, so the order of the steps shows
// every move. Comparing whole images stands in for comparing tables, but it covers only the steps
// in use.
std::string Image(const CDataContainer& record)
{
    std::ostringstream out(std::ios::binary);
    EXPECT_NE(record.Write(out), 0);
    return out.str();
}

// The ramp rates are left at their default of 10, which is why the expected records hold 10
// wherever a test sets nothing.
CDegasTableEntry Step(double soakTemp, std::uint16_t soakTime = 10)
{
    CDegasTableEntry entry;
    entry.SetSoakTemp(soakTemp);
    entry.SetSoakTime(soakTime);
    return entry;
}

// A table of steps at 100, 200, ... degrees.
CDegasTable TableOf(std::uint16_t steps, EDegasType kind = eDegasVacuumStation)
{
    // Each index equals the current count, so every Insert appends. More than five steps would
    // fail the EXPECT.
    CDegasTable table(kind);
    for (std::uint16_t i = 0; i < steps; ++i)
        EXPECT_TRUE(table.Insert(Step(100.0 * (i + 1)), i));
    return table;
}

std::vector<double> SoakTemps(const CDegasTable& table)
{
    std::vector<double> temps;
    // Goes by the count and not by the five slots, so leftovers in unused slots do not appear.
    for (std::uint16_t i = 0; i < table.GetCount(); ++i)
        temps.push_back(table.GetEntry(i)->GetSoakTemp().GetValue());
    return temps;
}

// The ASSERT leaves only this helper, not the calling test. Comparing images covers every stored
// member of the step at once.
void ExpectOneDefaultStep(const CDegasTable& table)
{
    ASSERT_EQ(table.GetCount(), 1);
    EXPECT_EQ(Image(*table.GetEntry(0)), Image(CDegasTableEntry()));
}

using DegasTableTest = ActiveUnitsTest;

// ------------------------------------------------------------------ stored forms

TEST_F(DegasTableTest, WritesCountStepsAndKindByteForByte)
{
    // The kind is the last field, and one rate is changed in each of two steps, so swapped rates
    // or a misplaced field would show in the bytes.
    CDegasTable table = TableOf(3, eDegasHeatingMantle);
    table.GetEntry(1)->SetKTRampRate(2.5);
    table.GetEntry(2)->SetHeatingMantleRampRate(0.5);
    const std::string expected = CRecordBytes()
                                     .U8(2)
                                     .U16(3)
                                     .Append(StepV4(100.0, 10.0, 10.0, 10.0, 10))
                                     .Append(StepV4(200.0, 10.0, 2.5, 10.0, 10))
                                     .Append(StepV4(300.0, 10.0, 10.0, 0.5, 10))
                                     .U16(3)
                                     .Str();
    const std::string bytes = Image(table);
    // 1 byte of version, 2 of count, 3 steps of 35 bytes and 2 of kind: 1 + 2 + 105 + 2 = 110.
    EXPECT_EQ(bytes.size(), 110u);
    EXPECT_EQ(table.GetStoredSize(), 110u);
    EXPECT_EQ(bytes, expected);
}

TEST_F(DegasTableTest, UnusedSlotsAreNotStored)
{
    CDegasTable table = TableOf(4, eDegasPrepStation);
    table.Clear();
    // Only version, count and kind are left: 1 + 2 + 2 = 5.
    EXPECT_EQ(table.GetStoredSize(), 5u);
    EXPECT_EQ(Image(table), CRecordBytes().U8(2).U16(0).U16(0).Str());
}

TEST_F(DegasTableTest, LayoutTwoTakesTheStoredKind)
{
    const std::string record = CRecordBytes()
                                   .U8(2)
                                   .U16(2)
                                   .Append(StepV4(120.0, 12.0, 1.5, 2.5, 60))
                                   .Append(StepV4(250.0, 20.0, 5.0, 15.0, 600))
                                   .U16(3)
                                   .Str();
    CDegasTable table(eDegasVacuumStation);
    // The extra byte stands for the owner's next field; reading it afterwards proves that the
    // table took exactly its own bytes.
    std::istringstream in(record + "X", std::ios::binary);
    ASSERT_NE(table.Read(in), 0);
    EXPECT_EQ(table.GetCount(), 2);
    EXPECT_EQ(table.GetDegasType(), eDegasHeatingMantle);
    EXPECT_EQ(SoakTemps(table), (std::vector<double>{120.0, 250.0}));
    // The stored kind 3 now selects the heating mantle rate of the second step. Under the kind the
    // table was made with it would be 5.
    EXPECT_DOUBLE_EQ(table.GetRampRate(1)->GetValue(), 15.0);
    EXPECT_EQ(in.get(), 'X');
    // Written again, the same bytes.
    EXPECT_EQ(Image(table), record);
}

TEST_F(DegasTableTest, LayoutOneKeepsTheOwnersKind)
{
    // Version 1 of the table ends after its steps; the steps may be of any layout.
    const std::string record = CRecordBytes()
                                   .U8(1)
                                   .U16(2)
                                   .U8(1).U16(120).U16(10).U16(60)
                                   .U8(3).F64(200.0).F64(8.0).F64(2.5).U16(30)
                                   .Str();
    CDegasTable table(eDegasVacuumStationII);
    // Two extra bytes, enough for a 16-bit kind: a read that wrongly took one would succeed and be
    // noticed by its result.
    std::istringstream in(record + "XY", std::ios::binary);
    ASSERT_NE(table.Read(in), 0);
    EXPECT_EQ(table.GetDegasType(), eDegasVacuumStationII);
    EXPECT_EQ(SoakTemps(table), (std::vector<double>{120.0, 200.0}));
    EXPECT_DOUBLE_EQ(table.GetEntry(0)->GetOBRampRate().GetValue(), 10.0);
    EXPECT_EQ(table.GetEntry(0)->GetSoakTime().GetValue(), 60);
    // A layout 3 step has no heating mantle rate, so it takes the prep station's 8.
    EXPECT_DOUBLE_EQ(table.GetEntry(1)->GetHeatingMantleRampRate().GetValue(), 8.0);
    EXPECT_EQ(in.get(), 'X') << "the owner's next field is not taken as a kind";
    // Written in the current layout, with the kind.
    EXPECT_EQ(Image(table).size(), table.GetStoredSize());
}

TEST_F(DegasTableTest, MoreThanFiveStepsIsRefused)
{
    CDegasTable table = TableOf(3, eDegasHeatingMantle);
    CRecordBytes record;
    record.U8(2).U16(6);
    // All six steps are really present, so the refusal comes from the count and not from a record
    // that ends early.
    for (int i = 0; i < 6; ++i)
        record.Append(StepV4(100.0, 10.0, 10.0, 10.0, 10));
    record.U16(0);
    std::istringstream in(record.Str(), std::ios::binary);
    EXPECT_EQ(table.Read(in), 0);
    ExpectOneDefaultStep(table);
    // The record ends in kind 0, yet the table keeps the kind it had.
    EXPECT_EQ(table.GetDegasType(), eDegasHeatingMantle);
}

// A step of a layout this build does not know fails the whole table: the step carries
// no length, so its bytes cannot be skipped, and the owner must not read its own
// fields from them. The table then takes its defaults (one default step) as after any
// failed read, and the failed stream stops the owner too.
TEST_F(DegasTableTest, StepOfUnknownLayoutFailsTheTable)
{
    CDegasTable table = TableOf(3, eDegasVacuumStation);
    const std::string record = CRecordBytes()
                                   .U8(2)
                                   .U16(3)
                                   .Append(StepV4(150.0, 10.0, 10.0, 10.0, 20))
                                   .U8(5)
                                   .U16(3)
                                   .Str();
    std::istringstream in(record, std::ios::binary);
    EXPECT_EQ(table.Read(in), 0);
    // The first step was complete, but its 150 degrees are dropped as well: a failed read keeps no
    // partial result.
    ExpectOneDefaultStep(table);
    EXPECT_EQ(table.GetDegasType(), eDegasVacuumStation) << "the kind is not read";
    EXPECT_TRUE(in.fail());
}

TEST_F(DegasTableTest, CutRecordIsRefusedAndLeavesOneDefaultStep)
{
    for (const std::uint8_t version : {std::uint8_t{1}, std::uint8_t{2}}) {
        CRecordBytes builder;
        builder.U8(version).U16(2).Append(StepV4(120.0, 12.0, 1.5, 2.5, 60)).Append(StepV4(250.0, 20.0, 5.0, 15.0, 600));
        if (version == 2)
            builder.U16(3);
        const std::string& record = builder.Str();
        // Stops one byte short of the full record, 73 bytes in layout 1 and 75 in layout 2. At 73
        // and 74 bytes of layout 2 both steps are whole and only the kind is cut, which still
        // refuses the table.
        for (std::size_t length = 0; length < record.size(); ++length) {
            CDegasTable table = TableOf(4, eDegasPrepStation);
            std::istringstream in(record.substr(0, length), std::ios::binary);
            EXPECT_EQ(table.Read(in), 0) << "version " << int(version) << ", " << length << " bytes";
            ExpectOneDefaultStep(table);
            EXPECT_EQ(table.GetDegasType(), eDegasPrepStation);
        }
    }
}

TEST_F(DegasTableTest, RefusedTableLayoutGivesOneDefaultStep)
{
    for (const std::uint8_t version : {std::uint8_t{0}, std::uint8_t{3}}) {
        CDegasTable table = TableOf(2);
        // Apart from the version byte this is a valid empty table, so the version alone causes the
        // refusal. Versions 0 and 3 lie just outside the known 1 and 2.
        std::istringstream in(CRecordBytes().U8(version).U16(0).U16(0).Str(), std::ios::binary);
        EXPECT_EQ(table.Read(in), 0) << int(version);
        ExpectOneDefaultStep(table);
    }
}

// ------------------------------------------------------------------ editing by index

TEST_F(DegasTableTest, NewTableHasNoStepsAndResetLeavesOne)
{
    CDegasTable table(eDegasHeatingMantle);
    EXPECT_EQ(table.GetCount(), 0);
    EXPECT_EQ(table.GetDegasType(), eDegasHeatingMantle);
    table = TableOf(4);
    table.Reset();
    // A reset table differs from a new one: it holds one default step, not none.
    ExpectOneDefaultStep(table);
}

TEST_F(DegasTableTest, InsertMovesTheLaterStepsUp)
{
    CDegasTable table = TableOf(3);
    ASSERT_TRUE(table.Insert(Step(50.0), 0));
    // After the first insert the steps are 50, 100, 200, 300, so index 3 puts 250 in front of 300.
    ASSERT_TRUE(table.Insert(Step(250.0), 3));
    EXPECT_EQ(SoakTemps(table), (std::vector<double>{50.0, 100.0, 200.0, 250.0, 300.0}));
}

TEST_F(DegasTableTest, FifthStepIsTheLast)
{
    CDegasTable table = TableOf(5);
    const std::string before = Image(table);
    // Covers the front, the last slot, the append position and one beyond it. The unchanged image
    // shows that a refused insert has not already moved steps.
    for (const std::uint16_t index : {0, 4, 5, 6}) {
        EXPECT_FALSE(table.Insert(Step(400.0), index)) << index;
        EXPECT_EQ(Image(table), before);
    }
}

TEST_F(DegasTableTest, InsertPastTheLastStepIsRefused)
{
    CDegasTable table = TableOf(2);
    // An index equal to the count appends; a higher one would leave a gap and is refused.
    EXPECT_FALSE(table.Insert(Step(400.0), 3));
    EXPECT_EQ(table.GetCount(), 2);
    EXPECT_TRUE(table.Insert(Step(400.0), 2));
    EXPECT_EQ(SoakTemps(table), (std::vector<double>{100.0, 200.0, 400.0}));
}

TEST_F(DegasTableTest, InsertCopiesAStepOfTheSameTable)
{
    CDegasTable table = TableOf(3);
    // The argument refers to a slot of the table being shifted. Moving the steps up puts 200 into
    // slot 2, so the value has to be copied before the move for 300 to arrive at the front.
    ASSERT_TRUE(table.Insert(*table.GetEntry(2), 0));
    EXPECT_EQ(SoakTemps(table), (std::vector<double>{300.0, 100.0, 200.0, 300.0}));
}

TEST_F(DegasTableTest, RemoveMovesTheLaterStepsDown)
{
    CDegasTable table = TableOf(3);
    ASSERT_TRUE(table.Remove(1));
    EXPECT_EQ(SoakTemps(table), (std::vector<double>{100.0, 300.0}));
    // Two steps are left, so index 2 is past the last one although its slot exists.
    EXPECT_FALSE(table.Remove(2));
    EXPECT_FALSE(table.Remove(5));
    EXPECT_EQ(table.GetCount(), 2);
    ASSERT_TRUE(table.Remove(1));
    ASSERT_TRUE(table.Remove(0));
    EXPECT_FALSE(table.Remove(0));
    EXPECT_EQ(table.GetCount(), 0);
}

TEST_F(DegasTableTest, SlotsAreReachedUpToTheFifth)
{
    CDegasTable table = TableOf(1);
    // Access goes by slot and not by count: with one step, slot 4 can still be read and changed. A
    // caller that wants only steps in use must compare with GetCount itself.
    ASSERT_NE(table.GetEntry(4), nullptr);
    table.GetEntry(4)->SetSoakTemp(123.0);
    // as_const selects the const overload, which must reach the same slot.
    EXPECT_DOUBLE_EQ(std::as_const(table).GetEntry(4)->GetSoakTemp().GetValue(), 123.0);
    EXPECT_EQ(table.GetEntry(5), nullptr);
    EXPECT_EQ(std::as_const(table).GetEntry(65535), nullptr);
    EXPECT_EQ(table.GetRampRate(5), nullptr);
    EXPECT_FALSE(table.SetRampRate(5, 5.0));
}

TEST_F(DegasTableTest, CopyFromTakesTheStepsInUseAndTheKind)
{
    const CDegasTable source = TableOf(2, eDegasHeatingMantle);
    CDegasTable copy = TableOf(4, eDegasPrepStation);
    copy.CopyFrom(source);
    EXPECT_EQ(copy.GetCount(), 2);
    EXPECT_EQ(copy.GetDegasType(), eDegasHeatingMantle);
    // The images agree although slot 2 of the copy still holds its old 300 degrees, since unused
    // slots are not written.
    EXPECT_EQ(Image(copy), Image(source));
    EXPECT_DOUBLE_EQ(copy.GetEntry(2)->GetSoakTemp().GetValue(), 300.0) << "slots past the steps stay";
}

// ------------------------------------------------------------------ ramp rate by kind

struct SKindCase {
    // Held as a raw number so that values outside the enumeration can be cast to it. The three
    // rates are those expected after the edit, and hasRate tells whether the kind has a rate to
    // edit.
    std::uint16_t kind;
    double prep;
    double vacuum;
    double mantle;
    bool hasRate;
};

class DegasTableKindTest : public ActiveUnitsTest, public ::testing::WithParamInterface<SKindCase> {};

TEST_P(DegasTableKindTest, KindChoosesTheRampRateShownAndEdited)
{
    const SKindCase& kind = GetParam();
    CDegasTable table = TableOf(2, eDegasPrepStation);
    // The kind is changed on a filled table, which shows that the rate is looked up at each call
    // and not fixed when the table is made.
    table.SetDegasType(static_cast<EDegasType>(kind.kind));
    CDegasTableEntry& step = *table.GetEntry(1);
    step.SetOBRampRate(6.0);
    step.SetKTRampRate(1.5);
    step.SetHeatingMantleRampRate(12.5);

    // Taken before the edit on purpose: reading 8 through it later shows that it points at the
    // stored rate and is not a copy.
    const TFormattedNumeric<double>* shown = table.GetRampRate(1);
    ASSERT_EQ(shown != nullptr, kind.hasRate);
    EXPECT_EQ(table.SetRampRate(1, 8.0), kind.hasRate);
    EXPECT_DOUBLE_EQ(step.GetOBRampRate().GetValue(), kind.prep);
    EXPECT_DOUBLE_EQ(step.GetKTRampRate().GetValue(), kind.vacuum);
    EXPECT_DOUBLE_EQ(step.GetHeatingMantleRampRate().GetValue(), kind.mantle);
    if (shown != nullptr) {
        EXPECT_DOUBLE_EQ(shown->GetValue(), 8.0);
    }
    EXPECT_DOUBLE_EQ(table.GetEntry(0)->GetOBRampRate().GetValue(), 10.0) << "other steps stay";
}

// Each case starts from 6, 1.5 and 12.5, and only the rate chosen by the kind becomes 8. Kinds 1
// and 2 both edit the second one; 4 and 0xFFFF edit nothing.
INSTANTIATE_TEST_SUITE_P(Kinds, DegasTableKindTest,
                         ::testing::Values(SKindCase{0, 8.0, 1.5, 12.5, true}, SKindCase{1, 6.0, 8.0, 12.5, true},
                                           SKindCase{2, 6.0, 8.0, 12.5, true}, SKindCase{3, 6.0, 1.5, 8.0, true},
                                           SKindCase{4, 6.0, 1.5, 12.5, false},
                                           SKindCase{0xFFFF, 6.0, 1.5, 12.5, false}));

}  // namespace

}  // namespace VESTRA_TEST_FILE
