// The stored record of the collected Po and temperature block: version 7 byte for byte,
// versions 1 to 6 with their conversions, the Po-table form, and damaged records.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/conditions/collpot/CollPoAndTSupport.h"

namespace collpot_test {
namespace VESTRA_TEST_FILE {

namespace {

std::string Written(const CGasCollPoAndT& block)
{
    std::ostringstream out;
    EXPECT_NE(block.Write(out), 0);
    return out.str();
}

// Returns the block's own result, 1 for a record it took and 0 for one it refused. The stream's
// fail state comes back separately through failed, because a refused record must show both signs.
std::uint16_t ReadFrom(CGasCollPoAndT& block, const std::string& bytes, bool* failed = nullptr)
{
    std::istringstream in(bytes);
    const std::uint16_t result = block.Read(in);
    if (failed != nullptr)
        *failed = in.fail();
    return result;
}

// Psat comes first and temperature second, the order of SBlock::psatVsT, so the two lists compare
// directly.
std::vector<std::pair<double, double>> PairsOf(const CPsatVsT& table)
{
    std::vector<std::pair<double, double>> pairs;
    for (int i = 0; i < table.GetCount(); ++i)
        pairs.emplace_back(table.GetPsat(i), table.GetTemperature(i));
    return pairs;
}

// Replaces whatever the block held. SetReadings resets each Po table before filling it, but the
// Psat table has to be cleared here, since Add puts pairs in beside those already there.
void SetFields(CGasCollPoAndT& block, const SBlock& f)
{
    block.enteredPo.SetRawValue(f.enteredPo);
    block.poOverSample.SetRawValue(f.poOverSample);
    block.enteredTemperature.SetRawValue(f.enteredTemperature);
    SetReadings(block.measureIntervalTable, f.interval);
    SetReadings(block.measurePort3Table, f.port3);
    SetReadings(block.psatTable, f.psat);
    SetReadings(block.measureEachTable, f.each);
    block.PoType = f.poType;
    block.havePoOverSample = f.havePoOverSample;
    block.poOverSampleTime = f.poOverSampleTime;
    block.temperatureType = f.temperatureType;
    block.ambientTemperature.SetRawValue(f.ambient);
    block.psatGasPsatVsT.Clear();
    for (const auto& [psat, temperature] : f.psatVsT)
        block.psatGasPsatVsT.Add(psat, temperature);
    SetReadings(block.measureOverSourceTable, f.overSource);
}

// The fields of a new block: quantities at their types' defaults, no readings.
SBlock Defaults()
{
    SBlock f;
    f.enteredPo = 760.0;
    f.poOverSample = 760.0;
    f.enteredTemperature = 77.3;
    f.interval = f.port3 = f.psat = f.each = f.overSource = {};
    f.poType = f.havePoOverSample = f.poOverSampleTime = f.temperatureType = 0;
    // This is 295.15 rounded to single precision and widened to double. Keep the digits: the
    // records are compared byte for byte, and a plain 295.15 is a different double.
    f.ambient = 295.1499938964844;
    f.psatVsT = {};
    return f;
}

TEST(CollPoAndTStoredForm, NewBlockWritesItsDefaultsAsVersion7)
{
    SCollected c;
    const std::string expected = BlockRecord(7, Defaults());
    EXPECT_EQ(Written(c.block), expected);
    // 41 bytes, five empty tables of 15 and the empty Psat table's 5.
    EXPECT_EQ(expected.size(), 121u);
    // The 41 bytes are the version byte, four doubles (32) and four 16-bit fields (8), so 41 + 75
    // + 5 = 121.
    EXPECT_EQ(c.block.GetStoredSize(), expected.size());
}

TEST(CollPoAndTStoredForm, WritesAndReadsEveryFieldOfVersion7)
{
    SCollected c;
    const SBlock f;
    SetFields(c.block, f);
    const std::string expected = BlockRecord(7, f);
    EXPECT_EQ(Written(c.block), expected);
    EXPECT_EQ(c.block.GetStoredSize(), expected.size());

    SCollected read;
    ASSERT_EQ(ReadFrom(read.block, expected), 1);
    // Write was checked against these same bytes above, so writing the block that was read back
    // exposes a field that Read drops or puts in the wrong place.
    EXPECT_EQ(Written(read.block), expected);
    EXPECT_EQ(ReadingsOf(read.block.measureOverSourceTable), f.overSource);
    EXPECT_EQ(PairsOf(read.block.psatGasPsatVsT), f.psatVsT);
}

TEST(CollPoAndTStoredForm, PoTableTakesFivePlusTenBytesPerReadingAndItsDefault)
{
    // No readings give 5 + 10 = 15 bytes, three give 5 + 40 = 45. The last reading carries the
    // largest minutes a 16-bit field can hold.
    for (const std::vector<SReading>& readings :
         {std::vector<SReading>{}, std::vector<SReading>{{1.5, 1}, {2.5, 2}, {3.5, 65535}}}) {
        PoTable table;
        SetReadings(table, readings);
        std::ostringstream out;
        table.Write(out);
        EXPECT_EQ(out.str(), PoTableRecord(readings));
        EXPECT_EQ(out.str().size(), 5 + 10 * (readings.size() + 1));
        EXPECT_EQ(table.GetStoredSize(), out.str().size());
    }
}

TEST(CollPoAndTStoredForm, OlderVersionsAreReadByTheirRules)
{
    // A record of Psat readings with an entered temperature, read into a block that
    // already holds each-point readings and a Psat table of its own.
    SBlock f;
    // Option 2 with temperature type 0 is the pair that versions 1 to 4 turn into option 7; from
    // version 5 on it is kept as stored.
    f.poType = 2;
    f.temperatureType = 0;
    // These values differ from the record's, so a table that Read left alone can be told from one
    // it filled.
    const std::vector<SReading> heldEach{{999.0, 9}};
    const std::vector<std::pair<double, double>> heldPairs{{300.0, 75.0}};
    struct SCase {
        std::uint8_t version;
        std::uint16_t poType;
        std::uint16_t poOverSampleTime;
        bool eachRead;
        double ambient;
        bool pairsRead;
        bool overSourceRead;
    };
    const double defaultAmbient = 295.1499938964844;
    // Each row follows from what its version stores. Version 1 has no minutes over the sample, so
    // they end at 0, while version 2 gives 42. Version 3 adds the each-point table, version 4 the
    // ambient 301.5 in place of the default, version 6 the Psat pairs and version 7 the
    // over-source table.
    const std::vector<SCase> cases{
        {1, 7, 0, false, defaultAmbient, false, false}, {2, 7, 42, false, defaultAmbient, false, false},
        {3, 7, 42, true, defaultAmbient, false, false}, {4, 7, 42, true, 301.5, false, false},
        {5, 2, 42, true, 301.5, false, false},          {6, 2, 42, true, 301.5, true, false},
        {7, 2, 42, true, 301.5, true, true},
    };
    for (const SCase& k : cases) {
        SCollected c;
        SetReadings(c.block.measureEachTable, heldEach);
        c.block.psatGasPsatVsT.Clear();
        c.block.psatGasPsatVsT.Add(heldPairs[0].first, heldPairs[0].second);
        ASSERT_EQ(ReadFrom(c.block, BlockRecord(k.version, f)), 1) << int(k.version);
        EXPECT_EQ(c.block.PoType, k.poType) << int(k.version);
        EXPECT_EQ(c.block.temperatureType, 0) << int(k.version);
        EXPECT_EQ(c.block.poOverSampleTime, k.poOverSampleTime) << int(k.version);
        // Versions 1 and 2 hold no each-point table, and the block's own reading (999, 9) must
        // survive the read.
        EXPECT_EQ(ReadingsOf(c.block.measureEachTable), k.eachRead ? f.each : heldEach) << int(k.version);
        EXPECT_EQ(c.block.ambientTemperature.GetValue(), k.ambient) << int(k.version);
        EXPECT_EQ(PairsOf(c.block.psatGasPsatVsT), k.pairsRead ? f.psatVsT : heldPairs) << int(k.version);
        // Unlike the other tables an old record lacks, this one is not left alone: before version
        // 7 it takes the record's Psat readings, (201, 1) and (202, 2).
        EXPECT_EQ(ReadingsOf(c.block.measureOverSourceTable), k.overSourceRead ? f.overSource : f.psat)
            << int(k.version);
        EXPECT_EQ(ReadingsOf(c.block.psatTable), f.psat) << int(k.version);
        EXPECT_EQ(c.block.enteredPo.GetValue(), 755.5) << int(k.version);
        // After a read the member holds the version of the record, not the current 7.
        EXPECT_EQ(c.block.GetVersionMember(), k.version);
    }
}

// The counterpart of the conversion above: with temperature type 1 instead of 0, a version 4
// record keeps option 2, so the change to 7 depends on both fields.
TEST(CollPoAndTStoredForm, PsatWithCalculatedTemperatureStaysOption2InVersion4)
{
    SBlock f;
    f.poType = 2;
    f.temperatureType = 1;
    SCollected c;
    ASSERT_EQ(ReadFrom(c.block, BlockRecord(4, f)), 1);
    EXPECT_EQ(c.block.PoType, 2);
}

TEST(CollPoAndTStoredForm, EnteredTemperatureBelowTheMinimumIsRaisedToIt)
{
    for (std::uint8_t version : {1, 7}) {
        SBlock f;
        // BlockRecord puts the value straight into the bytes, so the limit of 0 has to be applied
        // by Read itself, in the oldest layout as in the newest.
        f.enteredTemperature = -12.5;
        SCollected c;
        ASSERT_EQ(ReadFrom(c.block, BlockRecord(version, f)), 1);
        EXPECT_EQ(c.block.enteredTemperature.GetValue(), 0.0);
    }
}

TEST(CollPoAndTStoredForm, DamagedRecordsEndInTheDefaults)
{
    const std::string full = BlockRecord(7, SBlock());
    // Only the first byte changes, so these two records have their full length and are refused for
    // their version alone, one below and one above the known range.
    std::vector<std::pair<std::string, std::string>> cases{
        {"version 0", std::string(1, '\0') + full.substr(1)},
        {"version 8", std::string(1, '\x08') + full.substr(1)},
    };
    // A table claiming 65535 readings with only a few behind it.
    CBytes hostile;
    // After the 25 bytes of version and quantities comes the first Po table: version 1, the count,
    // the reserved 0, the default reading and then a single reading. That is 10 bytes where the
    // count calls for 655350.
    hostile.U8(7).F64(1.0).F64(2.0).F64(3.0).U8(1).U16(65535).U16(0).F64(0.0).U16(0).F64(5.0).U16(1);
    cases.emplace_back("hostile count", hostile.Str());
    // Takes every proper prefix, from the empty record to one byte short, so cuts fall inside
    // fields as well as exactly between two tables.
    for (std::size_t length = 0; length < full.size(); ++length)
        cases.emplace_back("cut at " + std::to_string(length), full.substr(0, length));

    const std::string defaults = BlockRecord(7, Defaults());
    for (const auto& [name, bytes] : cases) {
        SCollected c;
        // The block starts with values that are not defaults; otherwise a Read that gave up
        // without resetting anything would pass too.
        SetFields(c.block, SBlock());
        bool failed = false;
        EXPECT_EQ(ReadFrom(c.block, bytes, &failed), 0) << name;
        EXPECT_TRUE(failed) << name;
        EXPECT_EQ(Written(c.block), defaults) << name;
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace collpot_test
