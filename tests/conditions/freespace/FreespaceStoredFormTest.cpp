// The free-space conditions' stored form, worked out field by field from the layout:
// the current record, every older body with its renumbering and range checks, and
// damaged records.
#include "conditions/freespace/GasAdsFreespace.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/conditions/dosing/DosingBytes.h"
#include "tests/core/quantities/ActiveUnitsGuard.h"

namespace VESTRA_TEST_FILE {

namespace {

using dosing_test::CBytes;

// The fields as they are stored in the current body.
struct SFields {
    // The initial values are the block's own defaults; DefaultsAreSixtyThreeBytes relies on that
    // when it writes an SFields{} as the expected record. The member order also matters, because
    // the cases below fill the struct by position.
    std::uint16_t type = 0;
    std::uint16_t measure = 1;
    double evacuation = 0.1;
    std::int16_t outgas = 0;
    // Kept as a double because the current body stores it so; the older body has room for whole
    // seconds alone.
    double outgasSeconds = 180.0;
    double warm = 16.0;
    double cold = 45.0;
    double presetEvacuation = 0.1;
    double presetWarm = 16.0;
    double presetCold = 45.0;
};

std::string CurrentBody(const SFields& f)
{
    // The widths add up to 62 bytes: seven doubles make 56 and three 16-bit words make 6. With the
    // version byte in front that is the 63-byte record.
    return CBytes()
        .U16(f.type)
        .U16(f.measure)
        .F64(f.evacuation)
        .I16(f.outgas)
        .F64(f.outgasSeconds)
        .F64(f.warm)
        .F64(f.cold)
        .F64(f.presetEvacuation)
        .F64(f.presetWarm)
        .F64(f.presetCold)
        .Str();
}

// Versions 0 to 3: type, switch, evacuation time, warm, cold, outgas switch and whole seconds.
std::string OldBody(const SFields& f)
{
    // This body has 32 bytes. The outgas switch and its duration come after the free spaces, the
    // duration is cut to a 16-bit whole number, and the preset values are not stored at all.
    return CBytes()
        .U16(f.type)
        .U16(f.measure)
        .F64(f.evacuation)
        .F64(f.warm)
        .F64(f.cold)
        .I16(f.outgas)
        .U16(static_cast<std::uint16_t>(f.outgasSeconds))
        .Str();
}

// The version byte comes first and decides the layout of the rest. Whole records are 33 bytes for
// versions 0 to 2, 35 for version 3, 65 for version 4 and 63 for version 5.
std::string Record(std::uint8_t version, const SFields& f)
{
    std::string bytes = CBytes().U8(version).Str() + (version <= 3 ? OldBody(f) : CurrentBody(f));
    if (version == 3 || version == 4)
        bytes += CBytes().U16(0xBEEF).Str();  // the word those versions end with
    return bytes;
}

std::string Written(const CGasAdsFreespace& block)
{
    // An ASSERT needs a function returning void, so a failed write is reported with EXPECT and the
    // bytes written so far are still returned.
    std::ostringstream out;
    EXPECT_TRUE(block.Write(out));
    return out.str();
}

SFields Fields(const CGasAdsFreespace& block)
{
    // Filled by position, so the order here must stay that of SFields. Two swapped doubles would
    // compile and compare the wrong fields.
    return SFields{static_cast<std::uint16_t>(block.FreeSpaceType),
                   block.MeasureSwitch,
                   block.EvacuationTime.GetValue(),
                   block.OutgasSwitch,
                   block.OutgasDuration.GetValue(),
                   block.WarmFreeSpace.GetValue(),
                   block.ColdFreeSpace.GetValue(),
                   block.PresetEvacuationTime.GetValue(),
                   block.PresetWarmFreeSpace.GetValue(),
                   block.PresetColdFreeSpace.GetValue()};
}

// The doubles are compared exactly: they are stored as 64-bit values, so a read must give back the
// same number without rounding.
void ExpectFields(const SFields& got, const SFields& want, const char* what)
{
    EXPECT_EQ(got.type, want.type) << what;
    EXPECT_EQ(got.measure, want.measure) << what;
    EXPECT_EQ(got.evacuation, want.evacuation) << what;
    EXPECT_EQ(got.outgas, want.outgas) << what;
    EXPECT_EQ(got.outgasSeconds, want.outgasSeconds) << what;
    EXPECT_EQ(got.warm, want.warm) << what;
    EXPECT_EQ(got.cold, want.cold) << what;
    EXPECT_EQ(got.presetEvacuation, want.presetEvacuation) << what;
    EXPECT_EQ(got.presetWarm, want.presetWarm) << what;
    EXPECT_EQ(got.presetCold, want.presetCold) << what;
}

TEST(FreespaceStoredForm, DefaultsAreSixtyThreeBytes)
{
    const CGasAdsFreespace block;
    const std::string expected = Record(5, SFields{});
    ASSERT_EQ(expected.size(), 63u);
    EXPECT_EQ(block.GetStoredSize(), 63u);
    EXPECT_EQ(Written(block), expected);
}

TEST(FreespaceStoredForm, CurrentRecordReadsAndWritesBackByteForByte)
{
    // Each value differs from its default, so a field that the read skips is noticed.
    const SFields f{6, 0, 2.5, 1, 300.0, 12.25, 33.5, 1.5, 14.0, 40.0};
    const std::string bytes = Record(5, f);
    CGasAdsFreespace block;
    std::istringstream in(bytes);
    ASSERT_TRUE(block.Read(in));
    ExpectFields(Fields(block), f, "version 5");
    // Writing back checks the other direction: a field read and written at the same wrong place
    // would pass here, but not the comparison of the fields above.
    EXPECT_EQ(Written(block), bytes);
}

struct SOlderCase {
    const char* what;
    std::uint8_t version;
    // What goes into the record, in the numbering of that version; the read member holds what the
    // block must contain afterwards. The two differ where a type is renumbered or a value is
    // replaced by its default.
    SFields stored;
    SFields read;
};

class FreespaceOlderVersionTest : public ActiveUnitsTest, public ::testing::WithParamInterface<SOlderCase> {};

// Each older record is read whole, and the word after it (a sentinel) is the next thing
// in the stream: versions 3 and 4 must have skipped their trailing word.
TEST_P(FreespaceOlderVersionTest, ReadsAsTheLayoutSays)
{
    const SOlderCase& c = GetParam();
    std::istringstream in(Record(c.version, c.stored) + CBytes().U16(0x1234).Str());
    CGasAdsFreespace block;
    ASSERT_TRUE(block.Read(in)) << c.what;
    ExpectFields(Fields(block), c.read, c.what);
    // Starting from 0 makes a stream that has already run out fail the comparison too. A version 3
    // or 4 read that left its last word behind would find 0xBEEF here.
    std::uint16_t next = 0;
    in.read(reinterpret_cast<char*>(&next), 2);
    EXPECT_EQ(next, 0x1234) << c.what;
}

// Stored old-style: type, switch, evacuation, outgas switch, seconds, warm, cold; the
// preset values of an old body are the defaults.
SFields Old(std::uint16_t type, double evacuation, double outgasSeconds, double warm, double cold)
{
    // The measure switch is 0 and the outgas switch 1, both the opposite of their defaults, so the
    // cases also show that the switches are read.
    return SFields{type, 0, evacuation, 1, outgasSeconds, warm, cold, 0.1, 16.0, 45.0};
}

// In the old bodies type 0 stays and the later types move up by one: 1 becomes 2, 6 becomes 7. The
// range check of versions 0 and 1 works on each field separately: 999.996 hours and 59 seconds
// fall back to 0.1 and 180, while a warm space of 9999.0 beside them is kept. Free spaces are
// judged at four decimals, so 9999.00004 counts as 9999.0000 and stays, but 9999.00006 counts as
// 9999.0001 and becomes 45.
const SOlderCase kOlderCases[] = {
    {"v2 entered (old 1)", 2, Old(1, 0.5, 200, 20.0, 50.0), Old(2, 0.5, 200, 20.0, 50.0)},
    {"v2 measured stays", 2, Old(0, 0.5, 200, 20.0, 50.0), Old(0, 0.5, 200, 20.0, 50.0)},
    {"v0 calculated (old 3)", 0, Old(3, 0.5, 200, 20.0, 50.0), Old(4, 0.5, 200, 20.0, 50.0)},
    {"v3 none (old 6)", 3, Old(6, 0.5, 200, 20.0, 50.0), Old(7, 0.5, 200, 20.0, 50.0)},
    {"v1 out of range", 1, Old(2, 1000.0, 30, -1.0, 10500.0), Old(3, 0.1, 180, 16.0, 45.0)},
    // 999.994 h shows as 999.99, inside the range; 999.996 shows as 1000.00, outside.
    {"v1 shown at the limit", 1, Old(0, 999.994, 65535, 0.00004, 9999.00004),
     Old(0, 999.994, 65535, 0.00004, 9999.00004)},
    {"v0 shown past the limit", 0, Old(0, 999.996, 59, 9999.0, 9999.00006), Old(0, 0.1, 180, 9999.0, 45.0)},
    {"v2 no range check", 2, Old(2, 1000.0, 30, -1.0, 10500.0), Old(3, 1000.0, 30, -1.0, 10500.0)},
    {"v4 current body, no renumbering", 4, SFields{1, 0, 2.0, 1, 90.0, 1.0, 2.0, 3.0, 4.0, 5.0},
     SFields{1, 0, 2.0, 1, 90.0, 1.0, 2.0, 3.0, 4.0, 5.0}},
};

INSTANTIATE_TEST_SUITE_P(Versions, FreespaceOlderVersionTest, ::testing::ValuesIn(kOlderCases));

// A record that cannot be read leaves the defaults and a failed stream, never half a record.
TEST(FreespaceStoredForm, DamagedRecordsGiveTheDefaults)
{
    const std::string defaults = Written(CGasAdsFreespace());
    const SFields f{2, 0, 2.5, 1, 300.0, 12.25, 33.5, 1.5, 14.0, 40.0};
    // Two versions above the current one and an empty stream; the cut records are added below.
    std::vector<std::string> damaged{Record(6, f), Record(255, f), std::string()};
    // These four cover both bodies, each with and without the trailing word.
    for (std::uint8_t version : {0, 3, 4, 5}) {
        const std::string whole = Record(version, f);
        // Takes each proper prefix, from the version byte alone to one byte short. For versions 3
        // and 4 the last two cuts fall at or inside the trailing word, so a record whose fields
        // are complete but whose last word is not must fail as well.
        for (std::size_t cut = 1; cut < whole.size(); ++cut)
            damaged.push_back(whole.substr(0, cut));
    }
    for (const std::string& bytes : damaged) {
        CGasAdsFreespace block;
        // The block starts away from its defaults, so a failed read that merely left it untouched
        // would not pass.
        block.FreeSpaceType = EnumFreeSpaceType::Entered;
        block.ColdFreeSpace.SetRawValue(1.0);
        std::istringstream in(bytes);
        EXPECT_FALSE(block.Read(in)) << bytes.size() << " bytes";
        EXPECT_TRUE(in.fail());
        EXPECT_EQ(Written(block), defaults) << bytes.size() << " bytes";
    }
}

// Whatever the bytes, a read either takes a record or the defaults, and writes 63 bytes.
TEST(FreespaceStoredForm, GarbageNeverBreaksTheBlock)
{
    std::string garbage;
    unsigned int seed = 12345;
    for (int i = 0; i < 4000; ++i) {
        // A fixed seed gives the same bytes on each run, and unsigned overflow simply wraps. The
        // byte is taken from bit 16 upwards because the low bits of such a generator repeat after
        // short periods.
        seed = seed * 1103515245u + 12345u;
        garbage.push_back(static_cast<char>(seed >> 16));
    }
    // A window of 70 bytes is longer than the longest record, 65 bytes, so the reads are not cut
    // short. The step of 37 makes neighbouring windows overlap and puts other bytes under each
    // field.
    for (std::size_t start = 0; start + 70 < garbage.size(); start += 37) {
        std::string bytes = garbage.substr(start, 70);
        // Folds the version byte into 0 to 6, so most windows get past the version check and 6
        // still tests the refusal. The unsigned cast comes first because a negative char would
        // leave a negative remainder.
        bytes[0] = static_cast<char>(static_cast<unsigned char>(bytes[0]) % 7);
        CGasAdsFreespace block;
        std::istringstream in(bytes);
        // The result is ignored on purpose, as success and failure are both allowed; what counts
        // is that the block can still be written in full.
        block.Read(in);
        EXPECT_EQ(Written(block).size(), 63u);
    }
}

TEST(FreespaceConditions, OnlyThePresetTypeHandsOnThePresetValues)
{
    CGasAdsFreespace block;
    block.WarmFreeSpace.SetRawValue(11.0);
    block.ColdFreeSpace.SetRawValue(22.0);
    block.PresetWarmFreeSpace.SetRawValue(33.0);
    block.PresetColdFreeSpace.SetRawValue(44.0);
    for (std::uint16_t type = 0; type <= 8; ++type) {
        block.FreeSpaceType = static_cast<EnumFreeSpaceType>(type);
        // Type 1 is the preset type. The others, including the unknown 8, hand on the entered
        // pair, and the four different values show which pair and which member was taken.
        const bool preset = type == 1;
        EXPECT_EQ(block.GetWarmFreeSpace().GetValue(), preset ? 33.0 : 11.0) << type;
        EXPECT_EQ(block.GetColdFreeSpace().GetValue(), preset ? 44.0 : 22.0) << type;
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
