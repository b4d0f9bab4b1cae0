/*
 * Checks CPressureRange, two bounds with a flag for relative or absolute pressure. Its stored
 * record is built byte by byte with CImage, so the layout is checked independently of Write, and
 * the range is read back from current, older, cut and newer records. A cut record leaves the range
 * alone, while a newer one resets it to the defaults. Further tests cover Contains with the bounds
 * in either order and the sequence in which Set assigns its values.
 */
#include "isotherm/range/PressureRange.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "core/io/BinaryIO.h"

namespace VESTRA_TEST_FILE {

namespace {

// Builds a stored image field by field, little-endian.
class CImage {
public:
    CImage& Byte(std::uint8_t value) { return Put(value); }
    CImage& F64(double value) { return Put(value); }
    CImage& U16(std::uint16_t value) { return Put(value); }
    std::string Bytes() const { return m_out.str(); }

private:
    // The type of the argument decides how many bytes are written. It is private so that callers
    // go through the named methods, which fix the width; a plain 1 would otherwise go out as an
    // int.
    template <class T>
    CImage& Put(T value)
    {
        WriteLE(m_out, value);
        return *this;
    }
    std::ostringstream m_out;
};

std::string Stored(const CPressureRange& range)
{
    std::ostringstream out;
    EXPECT_NE(range.Write(out), 0);
    return out.str();
}

// Checks both flag getters, as IsAbsolute has to be true exactly when the flag is 0.
void ExpectRange(const CPressureRange& range, double minimum, double maximum, std::uint16_t relative)
{
    EXPECT_EQ(range.GetMin(), minimum);
    EXPECT_EQ(range.GetMax(), maximum);
    EXPECT_EQ(range.IsRelative(), relative);
    EXPECT_EQ(range.IsAbsolute(), relative == 0);
}

TEST(PressureRangeTest, DefaultIsTheWholeRelativeRange)
{
    CPressureRange range;
    ExpectRange(range, 0.0, 1.0, 1);
    // All three values differ from the defaults, so SetDefaults has to restore each of them.
    range.Set(3.0, 400.0, 0);
    range.SetDefaults();
    ExpectRange(range, 0.0, 1.0, 1);
}

TEST(PressureRangeTest, DefaultStoredForm)
{
    const CPressureRange range;
    const std::string bytes = Stored(range);
    // One version byte, two doubles of 8 bytes and a two-byte flag make 19 bytes.
    EXPECT_EQ(bytes, CImage().Byte(2).F64(0.0).F64(1.0).U16(1).Bytes());
    EXPECT_EQ(bytes.size(), range.GetStoredSize());
    EXPECT_EQ(bytes.size(), 19u);
}

TEST(PressureRangeTest, CurrentVersionRoundTrips)
{
    const CPressureRange written(12.5, 640.25, 0);
    // The values differ from those of a new range, so a Read that changed nothing would be
    // noticed.
    std::istringstream in(Stored(written));
    CPressureRange read;
    EXPECT_NE(read.Read(in), 0);
    ExpectRange(read, 12.5, 640.25, 0);
    EXPECT_EQ(read.GetVersionMember(), 2);
}

struct SLegacyCase {
    std::uint8_t version;
    double maximum;
    std::uint16_t relative;
};

class PressureRangeLegacyTest : public ::testing::TestWithParam<SLegacyCase> {};

// Older records had no flag: the maximum tells relative from absolute.
TEST_P(PressureRangeLegacyTest, FlagDerivedFromMaximum)
{
    const SLegacyCase& c = GetParam();
    CImage image;
    image.Byte(c.version).F64(0.05).F64(c.maximum);
    // Version 1 has four more bytes after the bounds, version 0 has none. Nonzero numbers here
    // would show if they were taken for the flag.
    if (c.version == 1)
        image.U16(7).U16(9);  // no longer used, read past
    image.Byte(0xAB);         // the next record's first byte
    std::istringstream in(image.Bytes());
    // The range starts with the opposite flag, so the expected one can only come from reading.
    CPressureRange range(0.5, 0.6, 1 - c.relative);
    EXPECT_NE(range.Read(in), 0);
    ExpectRange(range, 0.05, c.maximum, c.relative);
    EXPECT_EQ(in.get(), 0xAB);
}

// The limit is 1.5 and belongs to the relative side: 1.5 gives 1, 1.5000001 gives 0, for a maximum
// well clear of both the usual 1 and 760.
INSTANTIATE_TEST_SUITE_P(Versions, PressureRangeLegacyTest,
                         ::testing::Values(SLegacyCase{1, 1.0, 1}, SLegacyCase{1, 760.0, 0},
                                           SLegacyCase{1, 1.5, 1}, SLegacyCase{1, 1.5000001, 0},
                                           SLegacyCase{0, 0.95, 1}, SLegacyCase{0, 1.5, 1},
                                           SLegacyCase{0, 760.0, 0}));

// Every cut of every layout, version byte included, leaves the range as it was.
TEST(PressureRangeTest, TruncatedRecordLeavesRangeUnchanged)
{
    const std::vector<std::string> images{
        CImage().Byte(2).F64(0.1).F64(0.9).U16(0).Bytes(),
        CImage().Byte(1).F64(0.1).F64(0.9).U16(0).U16(0).Bytes(),
        CImage().Byte(0).F64(0.1).F64(0.9).Bytes(),
    };
    for (const std::string& image : images) {
        // Stops one byte short of the full image, from an empty stream up to 18, 20 and 16 bytes
        // for the three layouts.
        for (std::size_t length = 0; length < image.size(); ++length) {
            SCOPED_TRACE(::testing::Message() << "version " << int(image[0]) << ", " << length << " bytes");
            std::istringstream in(image.substr(0, length));
            // These are neither the defaults nor the stored values, so a reset and a partly
            // applied record both fail.
            CPressureRange range(3.0, 300.0, 0);
            EXPECT_EQ(range.Read(in), 0);
            ExpectRange(range, 3.0, 300.0, 0);
        }
    }
}

TEST(PressureRangeTest, NewerVersionGivesDefaults)
{
    // The body has the current layout and is complete, so the version number alone causes the
    // refusal.
    std::istringstream in(CImage().Byte(3).F64(0.1).F64(0.9).U16(0).Bytes());
    CPressureRange range(3.0, 300.0, 0);
    EXPECT_EQ(range.Read(in), 0);
    ExpectRange(range, 0.0, 1.0, 1);
    EXPECT_TRUE(in.fail()) << "nothing says where a newer record ends";
}

struct SContainsCase {
    double minimum;
    double maximum;
    double x;
    bool contained;
};

class PressureRangeContainsTest : public ::testing::TestWithParam<SContainsCase> {};

TEST_P(PressureRangeContainsTest, BoundsIncludedWhicheverIsLarger)
{
    const SContainsCase& c = GetParam();
    // The larger bound may come first: 0.3 and 0.1 hold the same points as 0.1 and 0.3.
    EXPECT_EQ(CPressureRange(c.minimum, c.maximum, 1).Contains(c.x), c.contained);
}

// The bounds have no tolerance here: 0.30000001 is outside 0.3, though ContainsPoint would accept
// a difference that small. Equal bounds still hold their one value.
INSTANTIATE_TEST_SUITE_P(Cases, PressureRangeContainsTest,
                         ::testing::Values(SContainsCase{0.3, 0.1, 0.2, true}, SContainsCase{0.3, 0.1, 0.1, true},
                                           SContainsCase{0.3, 0.1, 0.3, true},
                                           SContainsCase{0.3, 0.1, 0.30000001, false},
                                           SContainsCase{0.3, 0.1, 0.09999999, false},
                                           SContainsCase{0.1, 0.3, 0.1, true}, SContainsCase{0.1, 0.3, 0.3, true},
                                           SContainsCase{0.1, 0.3, 0.31, false},
                                           SContainsCase{0.2, 0.2, 0.2, true}));

// Set goes through SetRelative, so a range that reacts to its flag sees both ways.
class CWatchedRange : public CPressureRange {
public:
    void SetRelative(std::uint16_t relative) override
    {
        ++calls;
        // Read before the base call, so it shows whether the new maximum was already in place when
        // the flag arrived.
        seenMax = GetMax();
        CPressureRange::SetRelative(relative);
    }
    int calls = 0;
    double seenMax = 0.0;
};

TEST(PressureRangeTest, SetAssignsBoundsThenFlag)
{
    CWatchedRange range;
    range.Set(0.0, 760.0, 0);
    // One call in all: the constructor of the base cannot reach the override, so only Set is
    // counted.
    EXPECT_EQ(range.calls, 1);
    EXPECT_EQ(range.seenMax, 760.0);
    ExpectRange(range, 0.0, 760.0, 0);
    // Changing a bound alone leaves the flag as Set left it.
    range.SetMin(1.0);
    range.SetMax(2.0);
    ExpectRange(range, 1.0, 2.0, 0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
