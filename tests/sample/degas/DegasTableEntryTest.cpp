// A heating step: its stored layouts 1 to 4 read, the current one written byte for
// byte, the soak temperature held to its range on reading, refused and cut records.
#include "sample/degas/DegasTableEntry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "core/units/UnitTypes.h"
#include "tests/core/quantities/ActiveUnitsGuard.h"
#include "tests/sample/degas/DegasRecordBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

constexpr std::uint16_t kKelvin = 54;

std::string Written(const CDegasTableEntry& entry)
{
    std::ostringstream out(std::ios::binary);
    EXPECT_NE(entry.Write(out), 0);
    return out.str();
}

// A step whose members all differ from the defaults, so a read that leaves one
// alone shows.
CDegasTableEntry MarkedEntry()
{
    CDegasTableEntry entry;
    entry.SetSoakTemp(222.0);
    entry.SetOBRampRate(7.0);
    entry.SetKTRampRate(3.5);
    entry.SetHeatingMantleRampRate(4.5);
    entry.SetSoakTime(99);
    return entry;
}

struct SStep {
    double soakTemp;
    double prepRate;
    double vacuumRate;
    double mantleRate;
    std::uint16_t soakTime;
};

void ExpectStep(const CDegasTableEntry& entry, const SStep& expected)
{
    EXPECT_DOUBLE_EQ(entry.GetSoakTemp().GetValue(), expected.soakTemp);
    EXPECT_DOUBLE_EQ(entry.GetOBRampRate().GetValue(), expected.prepRate);
    EXPECT_DOUBLE_EQ(entry.GetKTRampRate().GetValue(), expected.vacuumRate);
    EXPECT_DOUBLE_EQ(entry.GetHeatingMantleRampRate().GetValue(), expected.mantleRate);
    EXPECT_EQ(entry.GetSoakTime().GetValue(), expected.soakTime);
}

using DegasTableEntryTest = ActiveUnitsTest;

TEST_F(DegasTableEntryTest, NewStepHoldsEveryDefault)
{
    const CDegasTableEntry entry;
    ExpectStep(entry, {30.0, 10.0, 10.0, 10.0, 10});
    EXPECT_EQ(entry.GetStoredSize(), 35u);
    EXPECT_EQ(Written(entry), StepV4(30.0, 10.0, 10.0, 10.0, 10));
}

TEST_F(DegasTableEntryTest, WritesTheCurrentLayoutByteForByte)
{
    CDegasTableEntry entry;
    entry.SetSoakTemp(120.0);
    entry.SetOBRampRate(15.0);
    entry.SetKTRampRate(2.5);
    entry.SetHeatingMantleRampRate(17.5);
    entry.SetSoakTime(60);
    const std::string bytes = Written(entry);
    EXPECT_EQ(bytes.size(), entry.GetStoredSize());
    EXPECT_EQ(bytes, StepV4(120.0, 15.0, 2.5, 17.5, 60));
    // The values are stored in base units whatever the user shows.
    Use(AbsTempInternalC_T::Instance(), kKelvin);
    EXPECT_EQ(Written(entry), bytes);
}

struct SLayoutCase {
    const char* name;
    std::string record;
    SStep expected;  // read over MarkedEntry(): 222, 7, 3.5, 4.5, 99
};

class DegasTableEntryLayoutTest : public ActiveUnitsTest, public ::testing::WithParamInterface<SLayoutCase> {};

TEST_P(DegasTableEntryLayoutTest, ReadsEveryStoredLayout)
{
    const SLayoutCase& layout = GetParam();
    CDegasTableEntry entry = MarkedEntry();
    std::istringstream in(layout.record + "X", std::ios::binary);
    ASSERT_NE(entry.Read(in), 0);
    ExpectStep(entry, layout.expected);
    EXPECT_EQ(in.get(), 'X') << "the record ends where its layout ends";
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, DegasTableEntryLayoutTest,
    ::testing::Values(
        // Whole numbers; the vacuum-station and heating-mantle rates stay as they were.
        SLayoutCase{"v1", CRecordBytes().U8(1).U16(120).U16(10).U16(60).Str(), {120.0, 10.0, 3.5, 4.5, 60}},
        // A 16-bit prep-station rate; the heating mantle starts from it, the vacuum station stays.
        SLayoutCase{"v2", CRecordBytes().U8(2).F64(150.5).U16(12).U16(45).Str(), {150.5, 12.0, 3.5, 12.0, 45}},
        // The heating mantle starts from the prep-station rate.
        SLayoutCase{"v3", CRecordBytes().U8(3).F64(200.0).F64(8.0).F64(2.5).U16(30).Str(), {200.0, 8.0, 2.5, 8.0, 30}},
        SLayoutCase{"v4", StepV4(350.0, 20.0, 0.5, 19.5, 10000), {350.0, 20.0, 0.5, 19.5, 10000}}),
    [](const ::testing::TestParamInfo<SLayoutCase>& info) { return std::string(info.param.name); });

TEST_F(DegasTableEntryTest, OldLayoutsReadTheSameInKelvin)
{
    // The rate's display unit converts by 1, so the whole-number rate of layout 2
    // and the stored temperatures are the same in either unit.
    Use(AbsTempInternalC_T::Instance(), kKelvin);
    Use(AbsTempRate_T::Instance(), kKelvin);
    CDegasTableEntry entry = MarkedEntry();
    std::istringstream in(CRecordBytes().U8(2).F64(150.5).U16(12).U16(45).Str(), std::ios::binary);
    ASSERT_NE(entry.Read(in), 0);
    ExpectStep(entry, {150.5, 12.0, 3.5, 12.0, 45});
}

struct SSoakTempCase {
    const char* name;
    double stored;
    double held;
    bool celsiusOnly = false;  // rounding to whole degrees differs between the units
};

class DegasSoakTempRangeTest : public ActiveUnitsTest, public ::testing::WithParamInterface<SSoakTempCase> {};

TEST_P(DegasSoakTempRangeTest, StoredSoakTemperatureIsHeldToItsRange)
{
    const SSoakTempCase& range = GetParam();
    for (const std::uint16_t unit : {std::uint16_t{53}, kKelvin}) {
        if (range.celsiusOnly && unit == kKelvin)
            continue;
        Use(AbsTempInternalC_T::Instance(), unit);
        CDegasTableEntry entry;
        std::istringstream in(StepV4(range.stored, 10.0, 10.0, 10.0, 10), std::ios::binary);
        ASSERT_NE(entry.Read(in), 0);
        EXPECT_DOUBLE_EQ(entry.GetSoakTemp().GetValue(), range.held) << "unit " << unit;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, DegasSoakTempRangeTest,
    ::testing::Values(SSoakTempCase{"above", 500.0, 450.0}, SSoakTempCase{"below", 10.0, 20.0},
                      // Compared as the field shows them, whole degrees: these show as the limits.
                      SSoakTempCase{"roundsToMaximum", 450.4, 450.4, true},
                      SSoakTempCase{"roundsToMinimum", 19.6, 19.6, true},
                      SSoakTempCase{"showsAboveMaximum", 450.6, 450.0},
                      SSoakTempCase{"infinite", std::numeric_limits<double>::infinity(), 450.0},
                      SSoakTempCase{"notANumber", std::numeric_limits<double>::quiet_NaN(), 30.0}),
    [](const ::testing::TestParamInfo<SSoakTempCase>& info) { return std::string(info.param.name); });

TEST_F(DegasTableEntryTest, LayoutOneTemperatureIsHeldToItsRangeToo)
{
    CDegasTableEntry entry;
    std::istringstream in(CRecordBytes().U8(1).U16(900).U16(10).U16(60).Str(), std::ios::binary);
    ASSERT_NE(entry.Read(in), 0);
    EXPECT_DOUBLE_EQ(entry.GetSoakTemp().GetValue(), 450.0);
}

// A step carries no length, so after a version byte this build does not know nothing
// says where the step ends: the stream fails there, and the table or section around
// the step stops instead of taking the step's bytes for its own next fields.
TEST_F(DegasTableEntryTest, RefusedLayoutGivesDefaultsAndFailsTheStreamAfterItsVersionByte)
{
    for (const std::uint8_t version : {std::uint8_t{0}, std::uint8_t{5}, std::uint8_t{255}}) {
        CDegasTableEntry entry = MarkedEntry();
        const std::string record = CRecordBytes().U8(version).F64(120.0).Str();
        std::istringstream in(record, std::ios::binary);
        EXPECT_EQ(entry.Read(in), 0) << int(version);
        ExpectStep(entry, {30.0, 10.0, 10.0, 10.0, 10});
        EXPECT_TRUE(in.fail()) << int(version);
        in.clear();
        EXPECT_EQ(in.tellg(), std::streampos(1)) << int(version);
    }
}

TEST_F(DegasTableEntryTest, CutRecordIsRefusedInEveryLayout)
{
    const std::string records[] = {
        CRecordBytes().U8(1).U16(120).U16(10).U16(60).Str(),
        CRecordBytes().U8(2).F64(150.5).U16(12).U16(45).Str(),
        CRecordBytes().U8(3).F64(200.0).F64(8.0).F64(2.5).U16(30).Str(),
        StepV4(350.0, 20.0, 0.5, 19.5, 100),
    };
    for (const std::string& record : records) {
        for (std::size_t length = 0; length < record.size(); ++length) {
            CDegasTableEntry entry = MarkedEntry();
            std::istringstream in(record.substr(0, length), std::ios::binary);
            EXPECT_EQ(entry.Read(in), 0) << "version " << int(record[0]) << ", " << length << " bytes";
            ExpectStep(entry, {30.0, 10.0, 10.0, 10.0, 10});
            EXPECT_TRUE(in.fail());
        }
    }
}

TEST_F(DegasTableEntryTest, RampRateOfEachKindOfDevice)
{
    CDegasTableEntry entry = MarkedEntry();
    EXPECT_DOUBLE_EQ(entry.FindRampRate(eDegasPrepStation)->GetValue(), 7.0);
    EXPECT_DOUBLE_EQ(entry.FindRampRate(eDegasVacuumStation)->GetValue(), 3.5);
    EXPECT_DOUBLE_EQ(entry.FindRampRate(eDegasVacuumStationII)->GetValue(), 3.5);
    EXPECT_DOUBLE_EQ(entry.FindRampRate(eDegasHeatingMantle)->GetValue(), 4.5);
    EXPECT_EQ(entry.FindRampRate(static_cast<EDegasType>(4)), nullptr);
    // Each rate keeps its own type's formats.
    EXPECT_EQ(&entry.FindRampRate(eDegasVacuumStation)->GetFormatter(), &DKTRampRate::StaticFormatter());
    EXPECT_EQ(&entry.FindRampRate(eDegasHeatingMantle)->GetFormatter(), &DHeatingMantleRampRate::StaticFormatter());
}

TEST_F(DegasTableEntryTest, ResetBringsBackEveryDefault)
{
    CDegasTableEntry entry = MarkedEntry();
    entry.Reset();
    ExpectStep(entry, {30.0, 10.0, 10.0, 10.0, 10});
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
