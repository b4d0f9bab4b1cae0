/*
 * Checks numbers written and read in little-endian order, and plain runs of bytes, on standard
 * streams. The reading functions return false when the stream cannot deliver all the bytes asked
 * for.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "core/io/BinaryIO.h"
#include "tests/support/Bytes.h"

namespace VESTRA_TEST_FILE {

namespace {

// Callers name T themselves, because a literal such as 0xE0 would be deduced as int and written
// with the size of an int.
template <class T>
std::string Written(T value)
{
    std::ostringstream out;
    WriteLE(out, value);
    return out.str();
}

}  // namespace

TEST(BinaryIOTest, WritesLowByteFirst)
{
    EXPECT_EQ(Written<std::uint8_t>(0xE0), Bytes({0xE0}));
    EXPECT_EQ(Written<std::uint16_t>(0x0102), Bytes({0x02, 0x01}));
    EXPECT_EQ(Written<std::int16_t>(-2), Bytes({0xFE, 0xFF}));
    EXPECT_EQ(Written<std::uint32_t>(0x05765768), Bytes({0x68, 0x57, 0x76, 0x05}));
    EXPECT_EQ(Written<std::int64_t>(-1), std::string(8, '\xFF'));
    // In IEEE 754 form 1.0 is 0x3FF0000000000000, so its two nonzero bytes come last.
    EXPECT_EQ(Written<double>(1.0), Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
    EXPECT_EQ(Written<float>(-2.0f), Bytes({0, 0, 0, 0xC0}));
}

TEST(BinaryIOTest, ReadsBackWhatWasWritten)
{
    std::stringstream stream;
    WriteLE<std::int32_t>(stream, -123456);
    WriteLE<std::uint64_t>(stream, 0x0123456789ABCDEFull);
    WriteLE<double>(stream, -0.1);
    WriteLE<char16_t>(stream, u'\u20AC');

    std::int32_t i = 0;
    std::uint64_t u = 0;
    double d = 0;
    char16_t c = 0;
    // The stream holds neither types nor lengths, so the reads must repeat the order and the
    // widths of the writes.
    EXPECT_TRUE(ReadLE(stream, i));
    EXPECT_TRUE(ReadLE(stream, u));
    EXPECT_TRUE(ReadLE(stream, d));
    EXPECT_TRUE(ReadLE(stream, c));
    EXPECT_EQ(i, -123456);
    EXPECT_EQ(u, 0x0123456789ABCDEFull);
    EXPECT_EQ(d, -0.1);
    EXPECT_EQ(c, u'\u20AC');
}

TEST(BinaryIOTest, ShortReadGivesZeroAndFailsTheStream)
{
    std::istringstream in(Bytes({0x01, 0x02, 0x03}));
    // Starts at 77 to show that a short read sets the target to 0 and does not leave the old value
    // or a half-filled one.
    std::uint32_t value = 77;
    EXPECT_FALSE(ReadLE(in, value));
    EXPECT_EQ(value, 0u);
    EXPECT_TRUE(in.fail());

    double d = 5;
    EXPECT_FALSE(ReadLE(in, d));  // an already failed stream stays failed
    EXPECT_EQ(d, 0.0);
}

TEST(BinaryIOTest, ReadBytesNeedsAllOfThem)
{
    std::istringstream in("abcd");
    char buffer[4] = {};
    EXPECT_TRUE(ReadBytes(in, buffer, 2));
    EXPECT_EQ(std::string(buffer, 2), "ab");
    // Only "cd" is left by now, so a request for three bytes fails.
    EXPECT_FALSE(ReadBytes(in, buffer, 3));
    EXPECT_TRUE(in.fail());

    std::ostringstream out;
    WriteBytes(out, "xyz", 3);
    EXPECT_EQ(out.str(), "xyz");
}

}  // namespace VESTRA_TEST_FILE
