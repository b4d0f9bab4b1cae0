// The collected free-space block's stored form, worked out field by field from the
// layout: the current record, every older version with its corrections, and damaged
// records.
#include "conditions/collfreespace/GasCollFreespace.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/conditions/collfreespace/CollFreespaceSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace collfreespace_test;

// A read counts as good only when it returns a non-zero value and also leaves the stream unfailed.
bool ReadRecord(CGasCollFreespace& block, const std::string& bytes)
{
    std::istringstream in(bytes);
    return block.Read(in) != 0 && !in.fail();
}

// The switch is a parameter because its default follows the section's options. The table is left
// to the callers, since a reset keeps its points.
void ExpectDefaults(const CGasCollFreespace& block, std::uint16_t nonidealitySwitch)
{
    EXPECT_EQ(block.FreeSpaceType, EnumFreeSpaceType::Entered);
    EXPECT_EQ(block.EnteredColdFreeSpace.GetValue(), 1.0);
    EXPECT_EQ(block.EnteredWarmFreeSpace.GetValue(), 1.0);
    EXPECT_EQ(block.MeasuredColdFreeSpace.GetValue(), 1.0);
    EXPECT_EQ(block.MeasuredWarmFreeSpace.GetValue(), 1.0);
    EXPECT_EQ(block.NonidealityFactor.GetValue(), 6.2e-05);
    EXPECT_EQ(block.NonidealitySwitch, nonidealitySwitch);
    EXPECT_EQ(block.WarmMeasuredState + block.ColdMeasuredState + block.WarmTag + block.ColdTag, 0);
    EXPECT_EQ(block.TubeVolumeSwitch + block.SpareWord, 0);
    EXPECT_EQ(block.BlankColdFreeSpace, 0.0);
    EXPECT_EQ(block.PortVolume.GetValue(), 0.0);
    EXPECT_FALSE(block.IsPresetConditions());
}

TEST(CollFreespaceStoredForm, NewBlockHasItsDefaultsAndTheSwitchOfOption7181)
{
    // Both sections are declared before the blocks that point to them, so they outlive them.
    CFlagSection with({7181});
    CFlagSection without({});
    {
        SCOPED_TRACE("7181");
        ExpectDefaults(CGasCollFreespace(&with), 1);
    }
    {
        SCOPED_TRACE("none");
        ExpectDefaults(CGasCollFreespace(&without), 0);
    }
    CGasCollFreespace block;
    EXPECT_TRUE(block.QuasiTable.IsEmpty());
    // Linked later, the block and its tube copy follow that file's options.
    block.Link(&with);
    // A block without a section starts with the switch at 0; the reset after linking takes the
    // default anew, now from the linked section.
    block.Reset();
    EXPECT_EQ(block.NonidealitySwitch, 1);
    EXPECT_EQ(block.SampleTube.GetSection(), &with);
}

TEST(CollFreespaceStoredForm, CurrentRecordReadsAndWritesByteForByte)
{
    // Cold and warm values differ in each pair, so two fields read in the wrong order would show.
    const SBlock fields;
    const std::string bytes = BlockRecord(7, fields);
    CGasCollFreespace block;
    ASSERT_TRUE(ReadRecord(block, bytes));
    EXPECT_EQ(block.EnteredColdFreeSpace.GetValue(), 30.0);
    EXPECT_EQ(block.EnteredWarmFreeSpace.GetValue(), 12.0);
    EXPECT_EQ(block.NonidealityFactor.GetValue(), 7e-5);
    EXPECT_EQ(block.MeasuredColdFreeSpace.GetValue(), 40.0);
    EXPECT_EQ(block.MeasuredWarmFreeSpace.GetValue(), 14.0);
    EXPECT_EQ(block.SampleTube.GetColdZoneVolume(), 5.0);
    EXPECT_EQ(block.SampleTube.GetAmbientZoneVolume(), 10.0);
    EXPECT_EQ(block.SampleTube.GetBlankColdFreeSpace(), 22.0);
    ASSERT_EQ(block.QuasiTable.GetCount(), 1);
    EXPECT_EQ(block.QuasiTable[0], CQuasiPalisadePoint(5.0, 100.0, 0));
    EXPECT_EQ(block.FreeSpaceType, EnumFreeSpaceType::Measured);
    EXPECT_EQ(block.WarmMeasuredState, 1);
    EXPECT_EQ(block.ColdMeasuredState, 1);
    EXPECT_EQ(block.WarmTag, 5);
    EXPECT_EQ(block.ColdTag, 6);
    EXPECT_EQ(block.TubeVolumeSwitch, 1);
    EXPECT_EQ(block.SpareWord, 9);
    EXPECT_EQ(block.BlankColdFreeSpace, 26.0);
    EXPECT_EQ(block.PortVolume.GetValue(), 2.5);
    EXPECT_EQ(block.NonidealitySwitch, 1);

    EXPECT_EQ(block.GetStoredSize(), bytes.size());
    // The fixed part is 1 version byte, five doubles (40), seven words (14), the blank cold value
    // and port volume (16) and the switch (2), 73 in all. The tube and table records add their own
    // lengths.
    EXPECT_EQ(bytes.size(), 73 + fields.tube.size() + fields.table.size());
    std::ostringstream out;
    ASSERT_TRUE(block.Write(out));
    EXPECT_EQ(out.str(), bytes);
}

TEST(CollFreespaceStoredForm, EveryVersionReadsItsOwnLayout)
{
    // One stored record with the options of its file, and the values the block must hold after its
    // version's corrections.
    struct SCase {
        std::uint8_t version;
        std::vector<std::int32_t> flags;
        SBlock stored;
        EnumFreeSpaceType type;
        double factor, blank, port;
        std::uint16_t nonidealitySwitch;
        double enteredCold, enteredWarm, measuredCold, measuredWarm;
    };
    // The stored type number depends on the version. Before version 7 the types from 1 up read one
    // higher, so 7 becomes 8 and 1 becomes Entered; version 7 takes 1 as MeasuredPreset. Type 0 is
    // Measured in all of them.
    SBlock typeOne;
    typeOne.type = 1;
    SBlock typeThree;
    typeThree.type = 3;
    SBlock typeSix;
    typeSix.type = 6;
    SBlock typeSeven;
    typeSeven.type = 7;
    // Version 4 held the port volume in its free spaces; an entered value shown as the
    // default 1.0000 was never entered and keeps it.
    SBlock v4;
    v4.enteredWarm = 1.00004;
    SBlock v4Port;
    // Under option 7182 a version-4 port volume first loses 2.77, so 5.0 becomes 2.23. That result
    // is then taken from the free spaces, and the entered cold value goes from 30 to 27.77.
    v4Port.port = 5.0;
    SBlock v4NoPort;
    // A negative port volume becomes 0, and the free spaces then stay as stored.
    v4NoPort.port = -1.0;
    const double d = 6.2e-05;
    // A field that a version does not store takes its default: the factor 6.2e-05 before version
    // 3, the blank cold value 0 in version 1, the port volume 0 before version 4. Before version 6
    // the switch comes from option 7181; from 6 on the stored 1 counts even without the option. In
    // the first version-4 case the port volume of 2.5 turns a measured 40 and 14 into 37.5 and
    // 11.5.
    const SCase cases[] = {
        {1, {}, {}, EnumFreeSpaceType::Measured, d, 0.0, 0.0, 0, 30.0, 12.0, 40.0, 14.0},
        {1, {7181}, typeThree, EnumFreeSpaceType::Calculated, d, 0.0, 0.0, 1, 30.0, 12.0, 40.0, 14.0},
        {2, {}, typeOne, EnumFreeSpaceType::Entered, d, 26.0, 0.0, 0, 30.0, 12.0, 40.0, 14.0},
        {3, {}, typeSix, EnumFreeSpaceType::NoFreeSpace, 7e-5, 26.0, 0.0, 0, 30.0, 12.0, 40.0, 14.0},
        {4, {}, v4, EnumFreeSpaceType::Measured, 7e-5, 26.0, 2.5, 0, 27.5, 1.00004, 37.5, 11.5},
        {4, {7182}, v4Port, EnumFreeSpaceType::Measured, 7e-5, 26.0, 5.0 - 2.77, 0, 30.0 - (5.0 - 2.77),
         12.0 - (5.0 - 2.77), 40.0 - (5.0 - 2.77), 14.0 - (5.0 - 2.77)},
        {4, {7182}, v4NoPort, EnumFreeSpaceType::Measured, 7e-5, 26.0, 0.0, 0, 30.0, 12.0, 40.0, 14.0},
        {5, {7181}, typeOne, EnumFreeSpaceType::Entered, 7e-5, 26.0, 2.5, 1, 30.0, 12.0, 40.0, 14.0},
        {6, {}, typeOne, EnumFreeSpaceType::Entered, 7e-5, 26.0, 2.5, 1, 30.0, 12.0, 40.0, 14.0},
        {6, {}, typeSeven, static_cast<EnumFreeSpaceType>(8), 7e-5, 26.0, 2.5, 1, 30.0, 12.0, 40.0, 14.0},
        {7, {}, typeOne, EnumFreeSpaceType::MeasuredPreset, 7e-5, 26.0, 2.5, 1, 30.0, 12.0, 40.0, 14.0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << int(c.version) << " type " << c.stored.type);
        // Each case gets its own section, so the options of one cannot reach the next.
        CFlagSection section(c.flags);
        CGasCollFreespace block(&section);
        ASSERT_TRUE(ReadRecord(block, BlockRecord(c.version, c.stored)));
        EXPECT_EQ(block.GetVersionMember(), c.version);
        EXPECT_EQ(block.FreeSpaceType, c.type);
        EXPECT_EQ(block.NonidealityFactor.GetValue(), c.factor);
        EXPECT_EQ(block.BlankColdFreeSpace, c.blank);
        // Compared with a small tolerance, as are the free spaces below, because version 4 reaches
        // these values by subtraction.
        EXPECT_DOUBLE_EQ(block.PortVolume.GetValue(), c.port);
        EXPECT_EQ(block.NonidealitySwitch, c.nonidealitySwitch);
        EXPECT_DOUBLE_EQ(block.EnteredColdFreeSpace.GetValue(), c.enteredCold);
        EXPECT_DOUBLE_EQ(block.EnteredWarmFreeSpace.GetValue(), c.enteredWarm);
        EXPECT_DOUBLE_EQ(block.MeasuredColdFreeSpace.GetValue(), c.measuredCold);
        EXPECT_DOUBLE_EQ(block.MeasuredWarmFreeSpace.GetValue(), c.measuredWarm);
        // The spare word follows the tube and table records in every version, so a wrong length
        // for anything before it would spoil this 9.
        EXPECT_EQ(block.SpareWord, 9);
        EXPECT_EQ(block.QuasiTable.GetCount(), 1);
    }
}

// The model number must stand as a word of its own, alone or after a space. "14870" ends in the
// same digits and must still be refused, so a plain search for the digits would not do.
TEST(CollFreespaceStoredForm, OnlyOneSiblingModelStoresTheSwitchInVersion5)
{
    EXPECT_TRUE(CGasCollFreespace::HoldsSwitchInVersion5(CStr(u"4870")));
    EXPECT_TRUE(CGasCollFreespace::HoldsSwitchInVersion5(CStr(u"Vestra 4870")));
    EXPECT_FALSE(CGasCollFreespace::HoldsSwitchInVersion5(CStr(u"Vestra 4850")));
    EXPECT_FALSE(CGasCollFreespace::HoldsSwitchInVersion5(CStr(u"14870")));
    EXPECT_FALSE(CGasCollFreespace::HoldsSwitchInVersion5(CStr()));
}

TEST(CollFreespaceStoredForm, RefusedVersionsAndEveryCutLeaveTheDefaults)
{
    const std::string whole = BlockRecord(7, SBlock{});
    std::vector<std::string> damaged;
    // The values just outside the valid range of 1 to 7, and the largest a byte can hold.
    for (std::uint8_t version : {0, 8, 255}) {
        std::string refused = whole;
        // Only the version byte changes; the rest stays a valid record, so the refusal can come
        // from nothing else.
        refused[0] = static_cast<char>(version);
        damaged.push_back(refused);
    }
    // Every length from empty to one byte short, so each field, and each one inside the tube and
    // table records, is cut at every position.
    for (std::size_t length = 0; length < whole.size(); ++length)
        damaged.push_back(whole.substr(0, length));
    // A table of three points whose second is cut short.
    SBlock cutTable;
    // The header takes 23 bytes and a point 18, so the cut falls one byte into the second point's
    // pressure. The count still says 3, so the table takes its missing 27 bytes from the 32 that
    // follow it, and only 5 are left for the block's last fields.
    cutTable.table = TableRecord({{1.0, 10.0, 0}, {2.0, 20.0, 1}, {3.0, 30.0, 2}}).substr(0, 23 + 18 + 9);
    damaged.push_back(BlockRecord(7, cutTable));

    CFlagSection section({7181});
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i);
        CGasCollFreespace block(&section);
        // The block is first filled from a good record and then changed, so the defaults found
        // after the failed read come from a reset and not from a new block.
        ASSERT_TRUE(ReadRecord(block, BlockRecord(7, SBlock{})));
        block.SetConditions(EnumFreeSpaceType::MeasuredPreset, 3.0, 4.0, 1e-4, 0.0);
        std::istringstream in(damaged[i]);
        EXPECT_EQ(block.Read(in), 0);
        EXPECT_TRUE(in.fail());
        ExpectDefaults(block, 1);
        // A reset keeps the table's points, each back at its defaults.
        ASSERT_EQ(block.QuasiTable.GetCount(), 1);
        // The point read before was 5.0 at 100.0; it is still there, but with the default quantity
        // and pressure.
        EXPECT_EQ(block.QuasiTable[0], CQuasiPalisadePoint(0.0, 760.0, 0));
    }
}

TEST(CollFreespaceStoredForm, GarbageNeverCrashesAndReadsWholeOrNotAtAll)
{
    // The fixed seed gives the same bytes on every run, so a failing round can be repeated.
    std::mt19937 random(15202);
    const std::string whole = BlockRecord(7, SBlock{});
    for (int round = 0; round < 300; ++round) {
        std::string bytes = whole;
        // At most four bytes change: two draws may hit the same place, or a byte may get its old
        // value.
        for (int flips = 0; flips < 4; ++flips)
            bytes[random() % bytes.size()] = static_cast<char>(random());
        // Every third record is also shortened, possibly to nothing. The division is defined
        // because the bytes are still at full length here.
        if (round % 3 == 0)
            bytes.resize(random() % bytes.size());
        CGasCollFreespace block;
        std::istringstream in(bytes);
        if (block.Read(in) != 0) {
            std::ostringstream out;
            EXPECT_TRUE(block.Write(out));
            // The output is measured against the block's own size, not the input's, since a
            // changed version byte can make the input a different layout.
            EXPECT_EQ(out.str().size(), block.GetStoredSize());
        } else {
            // A refused record must leave nothing half read. Without a section the switch defaults
            // to 0.
            ExpectDefaults(block, 0);
        }
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
