/*
 * Pins down how CNumVector<double> is stored as a four-byte count and its values, how it is read
 * back, and when its storage is kept or freed. VectorOf builds the inputs and Values copies a
 * vector out for comparison. Storage is watched through GetData and GetCapacity: an unchanged
 * pointer means the block was reused. Refused reads must leave the vector as it was, and
 * CZeroTailBuffer feeds the one large read that must succeed.
 */
#include "isotherm/numeric/NumVector.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>
#include "tests/isotherm/numeric/NumericTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace numeric_test;

std::vector<double> Values(const CNumVector<double>& v)
{
    return std::vector<double>(v.begin(), v.end());
}

// A stream of a count followed by as many zero bytes as asked, made up on the
// fly so that a large stored vector does not need its bytes in memory twice.
class CZeroTailBuffer : public std::streambuf {
public:
    // Lays the count out lowest byte first, so 10,000,000 (0x989680) becomes 80 96 98 00, and
    // makes these four bytes the first get area. The zeros follow only once underflow is called.
    CZeroTailBuffer(std::uint32_t count, std::uint64_t zeroBytes) : m_remaining(zeroBytes)
    {
        for (int i = 0; i < 4; ++i)
            m_head[i] = static_cast<char>((count >> (8 * i)) & 0xFF);
        setg(m_head, m_head, m_head + 4);
    }

protected:
    // Runs when the current get area is used up, and offers the same block of zeros again, which
    // works because nothing writes to it. For 80,000,000 bytes that is 1220 full blocks and a last
    // one of 46,080. The first byte is returned without being consumed, as the stream buffer
    // contract asks.
    int_type underflow() override
    {
        if (m_remaining == 0)
            return traits_type::eof();
        const std::uint64_t n = std::min<std::uint64_t>(m_remaining, sizeof(m_zeros));
        m_remaining -= n;
        setg(m_zeros, m_zeros, m_zeros + n);
        return traits_type::to_int_type(m_zeros[0]);
    }

private:
    char m_head[4] = {};
    char m_zeros[65536] = {};
    // Zero bytes not yet offered as a get area; it drops by a whole block at a time, before the
    // reader has consumed that block.
    std::uint64_t m_remaining;
};

TEST(NumVectorTest, WritesCountAndLittleEndianDoubles)
{
    std::ostringstream out;
    VectorOf({1.0, -2.5}).Write(out);
    EXPECT_EQ(out.str(), Bytes({0x02, 0, 0, 0,
                                0, 0, 0, 0, 0, 0, 0xF0, 0x3F,
                                0, 0, 0, 0, 0, 0, 0x04, 0xC0}));
    EXPECT_EQ(VectorOf({1.0, -2.5}).GetStreamSize(), out.str().size());
}

TEST(NumVectorTest, ReadsWhatItWrote)
{
    const CNumVector<double> written = VectorOf({0.1, 1e300, -0.0, 42.0});
    std::stringstream stream;
    written.Write(stream);
    CNumVector<double> read;
    EXPECT_TRUE(read.Read(stream));
    // Exact comparison is right here, even for 0.1, because the stored bytes are the double itself
    // and no rounding takes place.
    EXPECT_EQ(Values(read), Values(written));
}

TEST(NumVectorTest, EmptyVectorIsJustItsCount)
{
    std::stringstream stream;
    CNumVector<double>().Write(stream);
    EXPECT_EQ(stream.str(), Bytes({0, 0, 0, 0}));
    // The old value makes sure that a count of 0 empties the vector rather than leaving it alone.
    CNumVector<double> read = VectorOf({5.0});
    EXPECT_TRUE(read.Read(stream));
    EXPECT_EQ(read.GetCount(), 0u);
}

TEST(NumVectorTest, ReadReusesLargeEnoughStorage)
{
    CNumVector<double> v(8);
    // Two values fit in the room for eight, so Read must fill this block and not allocate another.
    const double* storage = v.GetData();
    std::stringstream stream;
    VectorOf({3.0, 4.0}).Write(stream);
    ASSERT_TRUE(v.Read(stream));
    EXPECT_EQ(v.GetData(), storage);
    EXPECT_EQ(Values(v), (std::vector<double>{3.0, 4.0}));
}

TEST(NumVectorTest, CountAboveTheLimitIsRefusedAndLeavesTheVector)
{
    std::stringstream stream(Bytes({0x81, 0x96, 0x98, 0x00}));  // 10,000,001
    CNumVector<double> v = VectorOf({7.0});
    EXPECT_FALSE(v.Read(stream));
    EXPECT_TRUE(stream.fail());
    EXPECT_EQ(Values(v), (std::vector<double>{7.0}));
}

TEST(NumVectorTest, CountAtTheLimitIsRead)
{
    // The buffer holds exactly the bytes the count calls for, so a reader asking for even one more
    // would fail the stream.
    CZeroTailBuffer buffer(CNumVector<double>::MaxStoredCount, std::uint64_t{CNumVector<double>::MaxStoredCount} * 8);
    std::istream in(&buffer);
    CNumVector<double> v;
    EXPECT_TRUE(v.Read(in));
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(v.GetCount(), 10'000'000u);
    EXPECT_EQ(v[9'999'999], 0.0);
}

TEST(NumVectorTest, TruncatedStreamIsRefusedAndLeavesTheVector)
{
    // The lengths are 0, 2, 12 and 8 bytes, all different, so the length printed on failure tells
    // which case it was.
    const std::vector<std::string> truncated = {
        "",                                        // no count
        Bytes({0x02, 0}),                          // half a count
        Bytes({0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}),  // one of two values
        Bytes({0x01, 0, 0, 0, 0, 0, 0, 0}),        // half a value
    };
    for (const std::string& bytes : truncated) {
        std::stringstream stream(bytes);
        CNumVector<double> v = VectorOf({7.0, 8.0});
        EXPECT_FALSE(v.Read(stream)) << bytes.size();
        EXPECT_TRUE(stream.fail());
        EXPECT_EQ(Values(v), (std::vector<double>{7.0, 8.0})) << bytes.size();
    }
}

TEST(NumVectorTest, HugeCountWithoutDataFailsWithoutTakingItsMemory)
{
    std::stringstream stream(Bytes({0x80, 0x96, 0x98, 0x00, 1, 2, 3}));  // 10,000,000 then 3 bytes
    CNumVector<double> v;
    EXPECT_FALSE(v.Read(stream));
    EXPECT_EQ(v.GetCount(), 0u);
    // The count itself is within the limit, so only the missing data refuses it. The vector must
    // not end up holding the 80,000,000 bytes the count announces.
    EXPECT_EQ(v.GetCapacity(), 0u);
}

TEST(NumVectorTest, ResizeKeepsLeadingValuesAndShrinkingKeepsStorage)
{
    CNumVector<double> v = VectorOf({1, 2, 3, 4});
    const double* storage = v.GetData();
    v.Resize(2);
    EXPECT_EQ(v.GetData(), storage);
    EXPECT_EQ(Values(v), (std::vector<double>{1, 2}));
    v.Resize(6);
    // Growing from 2 to 6 promises only the two leading values; the four new elements are not
    // checked.
    EXPECT_EQ(v.GetCount(), 6u);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 2);
    v.Resize(0);
    // Zero is the exception to shrinking in place: it gives the storage back.
    EXPECT_EQ(v.GetCapacity(), 0u);
}

// Unlike the Resize test, this one looks at count and storage only, not at whether values survive.
TEST(NumVectorTest, SetSizeGrowsOnlyWhenNeededAndZeroFrees)
{
    CNumVector<double> v(4);
    const double* storage = v.GetData();
    v.SetSize(3);
    EXPECT_EQ(v.GetData(), storage);
    EXPECT_EQ(v.GetCapacity(), 4u);
    v.SetSize(5);
    EXPECT_EQ(v.GetCount(), 5u);
    // Growth may reserve more than was asked for, so the capacity is only bounded from below.
    EXPECT_GE(v.GetCapacity(), 5u);
    v.SetSize(0);
    EXPECT_EQ(v.GetCount(), 0u);
    EXPECT_EQ(v.GetCapacity(), 0u);
    EXPECT_EQ(v.GetData(), nullptr);
}

TEST(NumVectorTest, AssignmentCopiesCountAndValues)
{
    CNumVector<double> a = VectorOf({1, 2, 3});
    CNumVector<double> b(10);
    b = a;
    // Written after the assignment, so that a shared block would show up as 99 in b.
    a[0] = 99;
    EXPECT_EQ(Values(b), (std::vector<double>{1, 2, 3}));
    b = CNumVector<double>();
    EXPECT_EQ(b.GetCount(), 0u);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
