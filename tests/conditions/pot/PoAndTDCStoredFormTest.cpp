/*
 * Fixes the stored form of the Po and temperature block byte by byte and checks how records of
 * versions 1 to 9 are read. CBytes builds a record by hand, Written gives the bytes a block
 * writes, and ReadFrom reads bytes into a block. Two blocks are mostly compared through their
 * written bytes, which covers the stored fields at once. FillBlock moves a block away from its
 * reset values before a read or a reset, so a member left untouched shows up as a difference. The
 * last tests cover undo snapshots, Reset and copying.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "conditions/pot/PoAndTDC.h"
#include "tests/conditions/pot/PotTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace pot_test;

// This is the float nearest to 295.15, widened to double. Writing 295.15 here would give other
// bytes, and the fixtures compare exact bytes.
constexpr double kDefaultAmbient = 295.1499938964844;

// The Psat table's reset content: nitrogen around its normal boiling point.
const std::vector<std::pair<double, double>> kNitrogen = {
    {600.193, 75.4},  {634.512, 75.85}, {674.383, 76.35}, {720.42, 76.9},   {742.119, 77.15},
    {759.833, 77.35}, {777.867, 77.55}, {805.525, 77.85}, {853.268, 78.35}, {903.122, 78.85}};

using PoStoredFormTest = ::testing::Test;

// Lists the table as (Psat, temperature) pairs in index order, the order kNitrogen and the records
// use.
std::vector<std::pair<double, double>> PairsOf(const CPsatVsTDC& table)
{
    std::vector<std::pair<double, double>> pairs;
    for (int i = 0; i < table.GetCount(); ++i)
        pairs.emplace_back(table.GetPsat(i), table.GetTemperature(i));
    return pairs;
}

// A block with every member away from its reset value.
void FillBlock(PoAndTDC& block)
{
    block.PoType = 4;
    block.temperatureType = 1;
    block.measurementInterval.SetRawValue(45.0);
    block.enteredPo.SetRawValue(750.5);
    block.enteredTemperature.SetRawValue(87.3);
    block.measureSamplePo.SetRawValue(761.25);
    block.ambientTemperature.SetRawValue(300.5);
    block.psatGasName = CStr(u"Ar");
    block.psatGasDescription = CStr(u"Argon");
    // The table starts with the ten reset pairs, so it is emptied first; otherwise the two argon
    // pairs would only be added to them.
    block.psatGasPsatVsT.Clear();
    block.psatGasPsatVsT.Add(700.0, 86.0);
    block.psatGasPsatVsT.Add(760.0, 87.3);
    block.psatGasManifoldPressure = 850.0;
    block.calculatedTemperaturePo = DPoPress();
    block.calculatedTemperaturePo.SetRawValue(755.0);
}

// The reset table holds its ten nitrogen pairs: 5 + 10 x 16 bytes after the 99 of
// the block's own fields and texts.
TEST_F(PoStoredFormTest, ResetBlockIsNinetyNineBytesPlusTheTableAndMatchesItsFixture)
{
    const PoAndTDC block(nullptr, nullptr);
    const std::string expected = CBytes()
                                     .U8(9).U16(0).U16(0)
                                     .F64(120.0).F64(760.0).F64(77.3).F64(760.0).F64(kDefaultAmbient)
                                     .Text(u"N2").Text(u"Nitrogen")
                                     .Table(kNitrogen)
                                     .F64(900.0).F64(760.0)
                                     .Str();
    // The version and two option numbers take 1 + 2 + 2 = 5 bytes, the five doubles 40 and the
    // last two 16, so the two texts make up the remaining 38 of the 99. With 165 for the table
    // that gives 264.
    EXPECT_EQ(block.GetStoredSize(), 99u + 165u);
    EXPECT_EQ(expected.size(), 264u);
    EXPECT_EQ(Written(block), expected);
}

// Writing is checked against bytes built by hand first, and only then is that record read back. A
// round trip alone would miss a mistake made the same way in Write and Read.
TEST_F(PoStoredFormTest, CurrentVersionBytesAndRoundTrip)
{
    PoAndTDC block(nullptr, nullptr);
    FillBlock(block);
    const std::string expected = CBytes()
                                     .U8(9).U16(4).U16(1)
                                     .F64(45.0).F64(750.5).F64(87.3).F64(761.25).F64(300.5)
                                     .Text(u"Ar").Text(u"Argon")
                                     .Table({{700.0, 86.0}, {760.0, 87.3}})
                                     .F64(850.0).F64(755.0)
                                     .Str();
    ASSERT_EQ(Written(block), expected);
    EXPECT_EQ(block.GetStoredSize(), expected.size());

    PoAndTDC read(nullptr, nullptr);
    ASSERT_EQ(ReadFrom(read, expected), 1);
    // Writing the block again covers the fields not checked one by one below.
    EXPECT_EQ(Written(read), expected);
    EXPECT_EQ(read.PoType, 4);
    EXPECT_EQ(read.temperatureType, 1);
    EXPECT_EQ(read.psatGasName, CStr(u"Ar"));
    EXPECT_EQ(read.psatGasDescription, CStr(u"Argon"));
    EXPECT_EQ(PairsOf(read.psatGasPsatVsT), (std::vector<std::pair<double, double>>{{700.0, 86.0}, {760.0, 87.3}}));
    EXPECT_DOUBLE_EQ(read.calculatedTemperaturePo.GetValue(), 755.0);
    // A fresh block writes version 9, and reading a current record leaves that number in place.
    EXPECT_EQ(read.GetVersionMember(), 9);
}

// Holds only what differs between the versions. Values that are the same in each record, such as
// the entered Po 700.0, are written into the test itself.
struct SOldCase {
    const char* what;
    std::string bytes;
    std::uint16_t poType;
    double interval;
    double measureSamplePo;
    double ambient;
    const char16_t* name;
    const char16_t* description;
    double manifold;
};

// Old records with PoType 2 (Psat gas) and an entered temperature where the rule
// applies, 3 otherwise; each is read into a block filled with other values first.
std::vector<SOldCase> OldCases()
{
    const std::vector<std::pair<double, double>> table{{760.0, 77.35}};
    // What a version lacks must come from the defaults: no description in v1, no manifold pressure
    // before v3, no ambient temperature before v4, no measured sample Po before v7. The interval
    // is a 16-bit number up to v6 and a double from v7 on. In v7 the ambient temperature also
    // moves from the end of the record to the fifth double. The layouts of v7 and v8 are the same,
    // so the version number alone decides whether PoType 2 becomes 7.
    return {
        {"v1: 4-byte name, no description, manifold or ambient",
         CBytes().U8(1).U16(3).U16(0).U16(30).F64(700.0).F64(77.0).Ansi("O2", 4).Table(table).Str(), 3, 30.0,
         760.0, kDefaultAmbient, u"O2", u"Old Sample File", 900.0},
        {"v2: 41-byte description",
         CBytes().U8(2).U16(3).U16(0).U16(30).F64(700.0).F64(77.0).Ansi("O2", 4).Ansi("Oxygen", 41).Table(table)
             .Str(),
         3, 30.0, 760.0, kDefaultAmbient, u"O2", u"Oxygen", 900.0},
        {"v3: manifold pressure",
         CBytes().U8(3).U16(3).U16(0).U16(30).F64(700.0).F64(77.0).Ansi("O2", 4).Ansi("Oxygen", 41).Table(table)
             .F64(800.0).Str(),
         3, 30.0, 760.0, kDefaultAmbient, u"O2", u"Oxygen", 800.0},
        {"v4: ambient after the manifold pressure",
         CBytes().U8(4).U16(3).U16(0).U16(30).F64(700.0).F64(77.0).Ansi("O2", 4).Ansi("Oxygen", 41).Table(table)
             .F64(800.0).F64(299.0).Str(),
         3, 30.0, 760.0, 299.0, u"O2", u"Oxygen", 800.0},
        {"v5: 6-byte name, then 41-byte description, before the table",
         CBytes().U8(5).U16(3).U16(0).U16(30).F64(700.0).F64(77.0).Ansi("CO2", 6).Ansi("Carbon dioxide", 41)
             .Table(table).F64(800.0).F64(299.0).Str(),
         3, 30.0, 760.0, 299.0, u"CO2", u"Carbon dioxide", 800.0},
        {"v6: text forms, interval 90, Psat gas with entered temperature becomes 7",
         CBytes().U8(6).U16(2).U16(0).U16(90).F64(700.0).F64(77.0).Text(u"Kr").Text(u"Krypton").Table(table)
             .F64(800.0).F64(299.0).Str(),
         7, 90.0, 760.0, 299.0, u"Kr", u"Krypton", 800.0},
        {"v7: five doubles, still converted to 7",
         CBytes().U8(7).U16(2).U16(0).F64(12.5).F64(700.0).F64(77.0).F64(701.0).F64(299.0).Text(u"Kr")
             .Text(u"Krypton").Table(table).F64(800.0).Str(),
         7, 12.5, 701.0, 299.0, u"Kr", u"Krypton", 800.0},
        {"v8: Psat gas with entered temperature stays 2",
         CBytes().U8(8).U16(2).U16(0).F64(12.5).F64(700.0).F64(77.0).F64(701.0).F64(299.0).Text(u"Kr")
             .Text(u"Krypton").Table(table).F64(800.0).Str(),
         2, 12.5, 701.0, 299.0, u"Kr", u"Krypton", 800.0},
    };
}

TEST_F(PoStoredFormTest, OlderVersionsReadWithTheirDefaultsAndConversions)
{
    for (const SOldCase& c : OldCases()) {
        PoAndTDC block(nullptr, nullptr);
        // Filled first, so a field the record lacks must be set by the read. For v1 the ambient
        // temperature has to be the default, not the 300.5 left by FillBlock.
        FillBlock(block);
        ASSERT_EQ(ReadFrom(block, c.bytes), 1) << c.what;
        EXPECT_EQ(block.PoType, c.poType) << c.what;
        EXPECT_EQ(block.temperatureType, 0) << c.what;
        EXPECT_DOUBLE_EQ(block.measurementInterval.GetValue(), c.interval) << c.what;
        EXPECT_DOUBLE_EQ(block.enteredPo.GetValue(), 700.0) << c.what;
        EXPECT_DOUBLE_EQ(block.enteredTemperature.GetValue(), 77.0) << c.what;
        EXPECT_DOUBLE_EQ(block.measureSamplePo.GetValue(), c.measureSamplePo) << c.what;
        EXPECT_DOUBLE_EQ(block.ambientTemperature.GetValue(), c.ambient) << c.what;
        EXPECT_EQ(block.psatGasName, CStr(c.name)) << c.what;
        EXPECT_EQ(block.psatGasDescription, CStr(c.description)) << c.what;
        EXPECT_EQ(PairsOf(block.psatGasPsatVsT), (std::vector<std::pair<double, double>>{{760.0, 77.35}})) << c.what;
        EXPECT_DOUBLE_EQ(block.psatGasManifoldPressure, c.manifold) << c.what;
        // No version before 9 stores this value, so it is the default 760.0 in all cases instead
        // of the 755.0 filled in.
        EXPECT_DOUBLE_EQ(block.calculatedTemperaturePo.GetValue(), 760.0) << c.what;
    }
}

// Such values don't make the record fail: Read returns 1 and replaces them. The manifold pressure
// 0.25 becomes the default 900.0, whereas the temperature 0.5 becomes 1.0 and not its default
// 77.3. The record also shows that a table without pairs is accepted.
TEST_F(PoStoredFormTest, TooSmallManifoldPressureAndTemperatureAreReplaced)
{
    const std::string bytes = CBytes()
                                  .U8(9).U16(0).U16(0)
                                  .F64(120.0).F64(760.0).F64(0.5).F64(760.0).F64(kDefaultAmbient)
                                  .Text(u"N2").Text(u"Nitrogen").Table({})
                                  .F64(0.25).F64(760.0)
                                  .Str();
    PoAndTDC block(nullptr, nullptr);
    ASSERT_EQ(ReadFrom(block, bytes), 1);
    EXPECT_DOUBLE_EQ(block.psatGasManifoldPressure, 900.0);
    EXPECT_DOUBLE_EQ(block.enteredTemperature.GetValue(), 1.0);
}

// A record that cannot be read leaves the block at its reset values, never half read.
TEST_F(PoStoredFormTest, TruncatedOrUnknownRecordsAreRefusedAndResetTheBlock)
{
    PoAndTDC source(nullptr, nullptr);
    FillBlock(source);
    // The current record comes first, since the version check at the end takes it with front();
    // the eight older ones follow.
    std::vector<std::string> records{Written(source)};
    for (const SOldCase& c : OldCases())
        records.push_back(c.bytes);

    const std::string reset = Written(PoAndTDC(nullptr, nullptr));
    PoAndTDC block(nullptr, nullptr);
    // Runs before each read: a refused read resets the block, and a block that is already at its
    // reset values could not show that the next refusal resets it too.
    const auto fill = [&block] {
        FillBlock(block);
        block.PoType = 5;
    };
    for (const std::string& record : records) {
        // Tries each proper prefix, from the empty record to one byte short of the whole. The full
        // length is left out because that record can be read.
        for (std::size_t length = 0; length < record.size(); ++length) {
            fill();
            EXPECT_EQ(ReadFrom(block, record.substr(0, length)), 0) << "version " << int(record[0]) << " at "
                                                                    << length;
            ASSERT_EQ(Written(block), reset) << "version " << int(record[0]) << " at " << length;
        }
    }
    // 0 and 10 lie just outside the versions 1 to 9. The rest is a complete current record, so
    // only the version byte can be the cause of the refusal.
    for (const std::uint8_t version : {std::uint8_t{0}, std::uint8_t{10}}) {
        std::string record = records.front();
        record[0] = static_cast<char>(version);
        fill();
        EXPECT_EQ(ReadFrom(block, record), 0);
        EXPECT_EQ(Written(block), reset);
    }
}

// A read takes the record over without touching the block's undo history, the read
// that restores a snapshot included; a record that cannot be read fails the stream, so
// the analysis conditions around the block stop there.
TEST_F(PoStoredFormTest, ReadsKeepTheUndoHistoryAndFailedOnesFailTheStream)
{
    PoAndTDC source(nullptr, nullptr);
    FillBlock(source);
    const std::string whole = Written(source);
    std::string newer = whole;
    newer[0] = 10;
    struct Case {
        const char* name;
        std::string bytes;
        bool read;
    };
    const Case cases[] = {
        {"whole record", whole, true},
        {"cut short", whole.substr(0, whole.size() - 1), false},
        {"newer version", newer, false},
    };
    for (const Case& c : cases) {
        PoAndTDC block(nullptr, nullptr);
        // The block is fresh, so these bytes are the state of the snapshot and also the reset
        // state that a refused read leaves behind.
        const std::string before = Written(block);
        block.PushSnapshot();
        std::istringstream in(c.bytes);
        // The return value and the state of the stream must agree: a read gives a nonzero result
        // and a good stream, a refusal 0 and a failed one.
        EXPECT_EQ(block.Read(in) != 0, c.read) << c.name;
        EXPECT_EQ(in.fail(), !c.read) << c.name;
        EXPECT_EQ(Written(block), c.read ? whole : before) << c.name;
        ASSERT_TRUE(block.HasSnapshot()) << c.name;
        // Takes the block back to its state before the read. After the whole record this undoes
        // real changes; after a refusal the bytes are the same already.
        ASSERT_NE(block.RestoreSnapshot(), 0) << c.name;
        EXPECT_EQ(Written(block), before) << c.name;
        EXPECT_TRUE(block.HasSnapshot()) << c.name << ": restoring keeps the snapshot";
    }
}

TEST_F(PoStoredFormTest, ResetRestoresEveryMemberAndKeepsThePsatSection)
{
    // A marker address with no object behind it. It is only stored and compared, so nothing called
    // in this test may follow the pointer.
    auto* const section = reinterpret_cast<CPsatAdsorptiveData*>(0x1000);
    PoAndTDC block(nullptr, section);
    const std::string reset = Written(block);
    FillBlock(block);
    EXPECT_TRUE(block.Reset());
    // Compares the stored members with the bytes taken before FillBlock; the section pointer is
    // checked apart from them below.
    EXPECT_EQ(Written(block), reset);
    EXPECT_EQ(PairsOf(block.psatGasPsatVsT), kNitrogen);
    EXPECT_EQ(block.psatGas, section);
}

TEST_F(PoStoredFormTest, CopiesHoldTheirOwnTable)
{
    PoAndTDC block(nullptr, nullptr);
    FillBlock(block);
    PoAndTDC copy(block);
    PoAndTDC assigned(nullptr, nullptr);
    assigned = block;
    // Changes the original after both copies were made. If they shared its table, they would now
    // read 1.0 instead of 700.0.
    block.psatGasPsatVsT.SetPsat(0, 1.0);
    EXPECT_EQ(copy.psatGasPsatVsT.GetPsat(0), 700.0);
    EXPECT_EQ(assigned.psatGasPsatVsT.GetPsat(0), 700.0);
    // The copy constructor and the assignment must carry over the same stored members.
    EXPECT_EQ(Written(copy), Written(assigned));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
