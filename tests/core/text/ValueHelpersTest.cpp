/*
 * Checks small helpers that write through an output argument: a flag reduced to 0 or 1, a number
 * taken only within bounds, and text copied into a fixed buffer. Refused input returns 0 and
 * leaves the target as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/text/ValueHelpers.h"

namespace VESTRA_TEST_FILE {

TEST(ValueHelpersTest, SetFlagValue)
{
    std::uint16_t out = 7;
    SetFlagValue(out, 0x8000);
    EXPECT_EQ(out, 1);
    SetFlagValue(out, 0);
    EXPECT_EQ(out, 0);
}

TEST(ValueHelpersTest, SetIfInRange)
{
    double out = -1;
    EXPECT_EQ(SetIfInRange(out, 5, 0, 10), 1);
    EXPECT_EQ(out, 5);
    EXPECT_EQ(SetIfInRange(out, 10, 0, 10), 1);  // bounds included
    EXPECT_EQ(SetIfInRange(out, 0, 0, 10), 1);
    EXPECT_EQ(out, 0);
    EXPECT_EQ(SetIfInRange(out, 10.5, 0, 10), 0);
    EXPECT_EQ(SetIfInRange(out, -0.1, 0, 10), 0);
    // NaN compares false with both bounds, so it must count as outside, and out keeps its 0.
    EXPECT_EQ(SetIfInRange(out, std::nan(""), 0, 10), 0);
    EXPECT_EQ(out, 0);
}

TEST(ValueHelpersTest, CopyTextToBufferAlwaysTerminates)
{
    wchar_t buffer[10];
    std::fill(std::begin(buffer), std::end(buffer), L'#');
    // The size includes the terminating zero, so 8 leaves room for seven characters.
    EXPECT_EQ(CopyTextToBuffer(buffer, L"abcdefghijklmnopqrst", 8), 1);
    EXPECT_EQ(std::wstring(buffer), L"abcdefg");
    EXPECT_EQ(buffer[8], L'#');  // nothing past size

    EXPECT_EQ(CopyTextToBuffer(buffer, L"ab", 8), 1);
    EXPECT_EQ(std::wstring(buffer, 8), std::wstring(L"ab\0\0\0\0\0\0", 8));  // all size cleared

    EXPECT_EQ(CopyTextToBuffer(buffer, nullptr, 8), 0);
    EXPECT_EQ(std::wstring(buffer), L"ab");  // left alone

    // With size 1 only the zero fits; with size 0 nothing may be written.
    EXPECT_EQ(CopyTextToBuffer(buffer, L"xyz", 1), 1);
    EXPECT_EQ(buffer[0], L'\0');
    buffer[0] = L'q';
    EXPECT_EQ(CopyTextToBuffer(buffer, L"xyz", 0), 0);
    EXPECT_EQ(buffer[0], L'q');
    EXPECT_EQ(CopyTextToBuffer(nullptr, L"xyz", 4), 0);
}

}  // namespace VESTRA_TEST_FILE
