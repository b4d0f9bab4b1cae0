// The pressure-dosing options' stored form, worked out field by field from the layout:
// the current record, what each older version lacks and takes, and damaged records.
#include "conditions/dosing/GasAdsPressureOpt.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "DosingBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

using dosing_test::CBytes;

// The members in stored order.
struct SFields {
    // The defaults are those of the block, so Record(5, SFields{}) is what a fresh block must
    // write. Fields() and the case tables fill this struct by position, so a member moved here
    // must be moved there as well.
    std::int16_t secondOn = 0;
    double second = 0.01;
    double lower = 0.0;
    double upper = 999.0;
    std::int16_t lowOn = 0;
    double low = 0.01;
    std::int16_t incrementOn = 0;
    double increment = 25.0;
    double absTolerance = 5.0;
    double relTolerance = 5.0;
    double decants = 6.0;
    double delay = 600.0;
};

// The record of the version: each version ends where the layout says.
std::string Record(std::uint8_t version, const SFields& f)
{
    // The sizes add up to 27 bytes for version 1, 37 for version 2, 63 for version 3, 71 for
    // version 4 and 79 for version 5.
    CBytes b;
    b.U8(version).I16(f.secondOn).F64(f.second).F64(f.lower).F64(f.upper);
    if (version >= 2)
        b.I16(f.lowOn).F64(f.low);
    if (version >= 3)
        b.I16(f.incrementOn).F64(f.increment).F64(f.absTolerance).F64(f.relTolerance);
    // The decants belong to version 5 but stand before the delay, which version 4 already has. The
    // delay therefore starts at byte 63 in version 4 and at byte 71 in version 5; swapping these
    // two steps would break version 5.
    if (version >= 5)
        b.F64(f.decants);
    if (version >= 4)
        b.F64(f.delay);
    return b.Str();
}

SFields Fields(const CGasAdsPressureOpt& block)
{
    // Follows the member order of SFields. The last two are quantities and give their number
    // through GetValue().
    return SFields{block.SecondDoseOn,       block.SecondDose,           block.SecondLowerLimit,
                   block.SecondUpperLimit,   block.LowPressureDoseOn,    block.LowPressureDose,
                   block.MaxIncrementOn,     block.MaxVolumeIncrement,   block.AbsPressureTolerance,
                   block.RelPressureTolerance, block.MaxDecants.GetValue(), block.HighPressureEquilDelay.GetValue()};
}

std::string Written(const CGasAdsPressureOpt& block)
{
    std::ostringstream out;
    EXPECT_TRUE(block.Write(out));
    return out.str();
}

void ExpectFields(const SFields& got, const SFields& want, const char* what)
{
    // Both sides are compared as text, so a failure prints all twelve fields at once. The stream's
    // default six significant digits are enough for the short numbers used here; exact bytes are
    // compared in other tests.
    std::ostringstream a, b;
    const auto dump = [](std::ostream& o, const SFields& f) {
        o << f.secondOn << ' ' << f.second << ' ' << f.lower << ' ' << f.upper << ' ' << f.lowOn << ' ' << f.low << ' '
          << f.incrementOn << ' ' << f.increment << ' ' << f.absTolerance << ' ' << f.relTolerance << ' '
          << f.decants << ' ' << f.delay;
    };
    dump(a, got);
    dump(b, want);
    EXPECT_EQ(a.str(), b.str()) << what;
}

TEST(PressureOptStoredForm, DefaultsAreSeventyNineBytes)
{
    CGasAdsPressureOpt block;
    const std::string expected = Record(5, SFields{});
    ASSERT_EQ(expected.size(), 79u);
    EXPECT_EQ(block.GetStoredSize(), 79u);
    EXPECT_EQ(Written(block), expected);
    // A reset brings back every default.
    block.SecondDoseOn = 1;
    // With the switch above and the quantity below, this covers the three kinds of member a reset
    // has to restore.
    block.MaxVolumeIncrement = 3.0;
    block.HighPressureEquilDelay.SetRawValue(20.0);
    block.Reset();
    EXPECT_EQ(Written(block), expected);
}

struct SVersionCase {
    const char* what;
    std::uint8_t version;
    // What goes into the record. Fields that the version does not store are simply not written by
    // Record().
    SFields stored;
    // All twelve fields expected after the read, including those that the record lacks.
    SFields read;
};

class PressureOptVersionTest : public ::testing::TestWithParam<SVersionCase> {};

// The block held before the read: what a version does not store must visibly change
// or stay.
SFields Held()
{
    // From the low-pressure dose on, each number differs from both its default and its value in
    // kStored. The result thus tells where it came from: an increment of 12 was kept, 25 is the
    // default and 40 was read.
    return SFields{0, 0.01, 0.0, 999.0, 1, 7.5, 1, 12.0, 3.0, 7.0, 2.0, 100.0};
}

const SFields kStored{1, 0.5, 2.0, 300.0, 1, 0.25, 1, 40.0, 9.0, 2.5, 4.0, 450.0};

TEST_P(PressureOptVersionTest, ReadsAsTheLayoutSays)
{
    const SVersionCase& c = GetParam();
    CGasAdsPressureOpt block;
    // The first read only brings the block into the held state. The second one, on the same block,
    // is the read under test.
    std::istringstream held(Record(5, Held()));
    ASSERT_TRUE(block.Read(held));
    std::istringstream in(Record(c.version, c.stored));
    ASSERT_TRUE(block.Read(in)) << c.what;
    ExpectFields(Fields(block), c.read, c.what);
}

// Changes nothing but the low-pressure dose. A stored dose of 0 is expected to come back as 0.01,
// in version 2 as well as in version 5.
SFields WithLowDose(double dose)
{
    SFields f = kStored;
    f.low = dose;
    return f;
}

// Two rules apply to fields that a record lacks. Increment, its switch and the tolerances keep
// what the block held, so version 2 leaves 12, 3 and 7. Decants and delay take their defaults:
// version 3 gives 6 and 600 although 2 and 100 were held, and version 4 reads its delay of 450 but
// still gives 6 decants.
const SVersionCase kVersionCases[] = {
    // Low-pressure dosing off with the smallest dose, increment and tolerances as held,
    // decants and delay at their defaults.
    {"v1", 1, kStored, {1, 0.5, 2.0, 300.0, 0, 0.01, 1, 12.0, 3.0, 7.0, 6.0, 600.0}},
    {"v2 with a dose of 0", 2, WithLowDose(0.0), {1, 0.5, 2.0, 300.0, 1, 0.01, 1, 12.0, 3.0, 7.0, 6.0, 600.0}},
    {"v3", 3, kStored, {1, 0.5, 2.0, 300.0, 1, 0.25, 1, 40.0, 9.0, 2.5, 6.0, 600.0}},
    {"v4 keeps its delay", 4, kStored, {1, 0.5, 2.0, 300.0, 1, 0.25, 1, 40.0, 9.0, 2.5, 6.0, 450.0}},
    {"v5", 5, kStored, kStored},
    {"v5 with a dose of 0", 5, WithLowDose(0.0), WithLowDose(0.01)},
};

INSTANTIATE_TEST_SUITE_P(Versions, PressureOptVersionTest, ::testing::ValuesIn(kVersionCases));

TEST(PressureOptStoredForm, CurrentRecordWritesBackByteForByte)
{
    // Each field of kStored differs from its default, so one lost in reading or writing would
    // change the bytes.
    const std::string bytes = Record(5, kStored);
    CGasAdsPressureOpt block;
    std::istringstream in(bytes);
    ASSERT_TRUE(block.Read(in));
    EXPECT_EQ(Written(block), bytes);
}

// A record that cannot be read leaves the defaults and a failed stream.
TEST(PressureOptStoredForm, DamagedRecordsGiveTheDefaults)
{
    const std::string defaults = Written(CGasAdsPressureOpt());
    // Versions 0 and 6 lie just outside the known range. Their records have a full body, so they
    // are refused for the version byte and not for missing data.
    std::vector<std::string> damaged{Record(0, kStored), Record(6, kStored), std::string()};
    for (std::uint8_t version = 1; version <= 5; ++version) {
        const std::string whole = Record(version, kStored);
        // Takes every shorter piece of each version's record; the empty one is already in the
        // list. A version 4 record cut to 63 bytes is as long as a whole version 3 record, yet
        // must fail, since the version byte sets the length.
        for (std::size_t cut = 1; cut < whole.size(); ++cut)
            damaged.push_back(whole.substr(0, cut));
    }
    for (const std::string& bytes : damaged) {
        CGasAdsPressureOpt block;
        // Each round starts with a new block filled from a good record, so the defaults found at
        // the end can only come from the refused read.
        std::istringstream held(Record(5, kStored));
        ASSERT_TRUE(block.Read(held));
        std::istringstream in(bytes);
        EXPECT_FALSE(block.Read(in)) << bytes.size() << " bytes";
        EXPECT_TRUE(in.fail());
        EXPECT_EQ(Written(block), defaults) << bytes.size() << " bytes";
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
