// The set-ups from the records of older file families, each fed a record built with
// its values at their byte offsets, and records too short for them.
#include "conditions/collfreespace/GasCollFreespace.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <vector>

namespace VESTRA_TEST_FILE {

namespace {

// Widening the single-precision constant gives 273.1499938964844. The double literal 273.15 would
// differ in the last digits and fail the exact comparisons below.
constexpr double kR = static_cast<double>(273.15f);

// A zero-filled record of fixed size. The setters return the record itself, so the values can be
// chained in any order, and an offset past the end throws from at() instead of growing the record.
class CRecord {
public:
    explicit CRecord(std::size_t size) : m_bytes(size, 0) {}
    CRecord& U8(std::size_t at, std::uint8_t value)
    {
        m_bytes.at(at) = value;
        return *this;
    }
    // The float's bit pattern is stored as it stands, with no conversion to double, so a reader
    // gets back exactly the single-precision value.
    CRecord& F32(std::size_t at, float value) { return Little(at, std::bit_cast<std::uint32_t>(value), 4); }
    CRecord& F64(std::size_t at, double value) { return Little(at, std::bit_cast<std::uint64_t>(value), 8); }
    std::span<const std::uint8_t> Span() const { return m_bytes; }
    // A view of the first bytes, not a copy: the record must outlive it, and the size may not
    // exceed the record's.
    std::span<const std::uint8_t> Cut(std::size_t size) const { return Span().first(size); }

private:
    // Writes the lowest byte first whatever the host's byte order. For 1.0f, whose bits are
    // 0x3F800000, the bytes become 00 00 80 3F.
    CRecord& Little(std::size_t at, std::uint64_t value, int width)
    {
        for (int i = 0; i < width; ++i)
            m_bytes.at(at + i) = static_cast<std::uint8_t>(value >> (8 * i));
        return *this;
    }
    std::vector<std::uint8_t> m_bytes;
};

// A block with a table, a spare word, a port volume and other values that a set-up
// must clear or keep.
CGasCollFreespace Filled()
{
    // Each value here differs from a new block's default, so a set-up that forgets to clear one is
    // caught, and a value it should keep can be told from a reset one.
    CGasCollFreespace block;
    block.FreeSpaceType = EnumFreeSpaceType::CalculatedFromBlank;
    block.QuasiTable.Append(CQuasiPalisadePoint(5.0, 100.0, 0));
    block.SpareWord = 9;
    block.PortVolume.SetRawValue(2.5);
    block.WarmTag = 3;
    block.ColdTag = 4;
    block.NonidealitySwitch = 1;
    block.BlankColdFreeSpace = 7.0;
    return block;
}

// The table, the spare word and the port volume: none of the records has a place for them, so
// values from before the set-up must not survive.
void ExpectCleared(const CGasCollFreespace& block)
{
    EXPECT_TRUE(block.QuasiTable.IsEmpty());
    EXPECT_EQ(block.SpareWord, 0);
    EXPECT_EQ(block.PortVolume.GetValue(), 0.0);
}

TEST(CollFreespaceLegacy, FirstFamily)
{
    // The smallest length that works: the last value read is the float at 8596, which ends at
    // 8600.
    CRecord record(8600);
    // With the byte at 260 set, the stored 0.05 is multiplied by 760 and gives a cold free space
    // of about 38.
    record.F32(8596, 0.05f).F32(8406, 27.5f).U8(260, 1);
    CGasCollFreespace block = Filled();
    ASSERT_TRUE(block.SetFromFirstFamilyRecord(record.Span()));
    ExpectCleared(block);
    EXPECT_EQ(block.FreeSpaceType, EnumFreeSpaceType::CalculatedFromBlank);  // kept
    EXPECT_EQ(block.WarmMeasuredState + block.ColdMeasuredState, 2);
    EXPECT_EQ(block.MeasuredColdFreeSpace.GetValue(), static_cast<double>(0.05f) * 760.0);
    EXPECT_EQ(block.MeasuredWarmFreeSpace.GetValue(), 0.0);
    EXPECT_EQ(block.WarmTag + block.ColdTag, 0);
    EXPECT_EQ(block.BlankColdFreeSpace, 27.5);

    // The same block is used again with the byte cleared, so the 38 of the first pass must be
    // overwritten with 0, not left behind.
    record.U8(260, 0);
    ASSERT_TRUE(block.SetFromFirstFamilyRecord(record.Span()));
    EXPECT_EQ(block.MeasuredColdFreeSpace.GetValue(), 0.0);
}

TEST(CollFreespaceLegacy, PressureAndDoseLists)
{
    // Two doubles, the cold one at 424 ending exactly at 432. They are taken over without any
    // factor.
    CRecord record(432);
    record.F64(424, 41.25).F64(416, 15.5);
    CGasCollFreespace block = Filled();
    ASSERT_TRUE(block.SetFromPressureVolumeLists(record.Span()));
    ExpectCleared(block);
    EXPECT_EQ(block.FreeSpaceType, EnumFreeSpaceType::Measured);
    EXPECT_EQ(block.WarmMeasuredState + block.ColdMeasuredState, 2);
    EXPECT_EQ(block.MeasuredColdFreeSpace.GetValue(), 41.25);
    EXPECT_EQ(block.MeasuredWarmFreeSpace.GetValue(), 15.5);
    EXPECT_EQ(block.WarmTag + block.ColdTag + block.NonidealitySwitch, 0);
    EXPECT_EQ(block.BlankColdFreeSpace, 0.0);
}

TEST(CollFreespaceLegacy, SecondAndThirdFamilies)
{
    CRecord record(201);
    record.F32(197, 0.15f);
    // The stored float is widened first and then multiplied, about 40.97. Multiplying in single
    // precision would round differently and break the exact comparison.
    const double cold = static_cast<double>(0.15f) * kR;
    // Both families keep the cold value at the same offset, so one record serves for both.
    for (bool third : {false, true}) {
        SCOPED_TRACE(third);
        CGasCollFreespace block = Filled();
        ASSERT_TRUE(third ? block.SetFromThirdFamilyRecord(record.Span())
                          : block.SetFromSecondFamilyRecord(record.Span()));
        ExpectCleared(block);
        EXPECT_EQ(block.FreeSpaceType, EnumFreeSpaceType::Measured);
        EXPECT_EQ(block.WarmMeasuredState + block.ColdMeasuredState, 2);
        EXPECT_EQ(block.MeasuredColdFreeSpace.GetValue(), cold);
        EXPECT_EQ(block.MeasuredWarmFreeSpace.GetValue(), 0.0);
        EXPECT_EQ(block.WarmTag + block.ColdTag, 0);
        EXPECT_EQ(block.BlankColdFreeSpace, 0.0);
    }
    // An entered record of the second family: nothing measured, and only its first byte needed.
    CRecord entered(1);
    // A first byte of 4 marks the entered case; the record above left it at 0 and was measured.
    // With a single byte present, success also shows that the float at 197 is not read.
    entered.U8(0, 4);
    CGasCollFreespace block = Filled();
    // Both states start at 1, because a new block has them at 0 and the clearing could not be
    // seen.
    block.WarmMeasuredState = 1;
    block.ColdMeasuredState = 1;
    ASSERT_TRUE(block.SetFromSecondFamilyRecord(entered.Span()));
    EXPECT_EQ(block.WarmMeasuredState + block.ColdMeasuredState, 0);
    EXPECT_EQ(block.WarmTag, 3);
    EXPECT_EQ(block.FreeSpaceType, EnumFreeSpaceType::Measured);
}

TEST(CollFreespaceLegacy, FourthFamily)
{
    struct SCase {
        std::uint8_t first, measuredByte;
        bool measured;
    };
    // Measured needs both a first byte of 0 and a set byte at 685; the second and third cases each
    // break one of the two conditions.
    const SCase cases[] = {{0, 1, true}, {4, 1, false}, {0, 0, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.first) << " " << int(c.measuredByte));
        CRecord record(1733);
        // The free-space floats are present in every case, so the bytes at 0 and 685 alone decide
        // whether they are used. The warm one ends at 1733, the needed length.
        record.U8(0, c.first).U8(685, c.measuredByte).F32(197, 0.15f).F32(1729, 0.05f);
        CGasCollFreespace block = Filled();
        ASSERT_TRUE(block.SetFromFourthFamilyRecord(record.Span()));
        ExpectCleared(block);
        EXPECT_EQ(block.WarmMeasuredState, c.measured ? 1 : 0);
        EXPECT_EQ(block.ColdMeasuredState, c.measured ? 1 : 0);
        EXPECT_EQ(block.BlankColdFreeSpace, 0.0);
        if (c.measured) {
            EXPECT_EQ(block.FreeSpaceType, EnumFreeSpaceType::Measured);
            EXPECT_EQ(block.MeasuredColdFreeSpace.GetValue(), static_cast<double>(0.15f) * kR);
            EXPECT_EQ(block.MeasuredWarmFreeSpace.GetValue(), static_cast<double>(0.05f) * kR);
            EXPECT_EQ(block.WarmTag + block.ColdTag, 0);
        } else {
            // Without a measurement this family sets the type to Entered, unlike the second
            // family, which gives Measured even then. The tags keep their old values.
            EXPECT_EQ(block.FreeSpaceType, EnumFreeSpaceType::Entered);
            EXPECT_EQ(block.WarmTag, 3);
        }
    }
}

TEST(CollFreespaceLegacy, RecordsTooShortChangeNothing)
{
    // All bytes are zero, so the first byte selects the measured case of the second family, the
    // one that needs the full 201 bytes.
    const CRecord big(9000);
    using SetUp = bool (CGasCollFreespace::*)(std::span<const std::uint8_t>);
    struct SCase {
        SetUp setUp;
        std::size_t needed;
    };
    const SCase cases[] = {
        {&CGasCollFreespace::SetFromFirstFamilyRecord, 8600},
        {&CGasCollFreespace::SetFromPressureVolumeLists, 432},
        {&CGasCollFreespace::SetFromSecondFamilyRecord, 201},
        {&CGasCollFreespace::SetFromThirdFamilyRecord, 201},
        {&CGasCollFreespace::SetFromFourthFamilyRecord, 1733},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.needed);
        // An empty span checks that not even the first byte is read unasked; one byte less than
        // needed checks the exact limit.
        for (std::size_t size : {std::size_t{0}, c.needed - 1}) {
            CGasCollFreespace block = Filled();
            EXPECT_FALSE((block.*c.setUp)(big.Cut(size)));
            // Every set-up clears these two when it succeeds, so finding them intact shows that
            // the length was checked before the clearing.
            EXPECT_EQ(block.QuasiTable.GetCount(), 1);
            EXPECT_EQ(block.PortVolume.GetValue(), 2.5);
        }
        // A fresh block at exactly the needed length: the limit itself must be accepted.
        CGasCollFreespace block = Filled();
        EXPECT_TRUE((block.*c.setUp)(big.Cut(c.needed)));
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
