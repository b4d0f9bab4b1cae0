/*
 * Checks the text form of a window placement: formatting writes eleven decimal integers, and
 * parsing takes them back or gives no value at all. The user value comes first, then flags, show
 * command, minX to maxY and the four edges. The length is not in the text; parsing fills it in.
 * Extra blanks are allowed, but a text that is incomplete, has trailing matter or describes an
 * impossible rectangle is refused.
 */
#include "core/window/WindowPlacement.h"

#include <gtest/gtest.h>

#include "platform/TextCodec.h"

namespace VESTRA_TEST_FILE {

namespace {

SWindowPlacement Sample() {
    SWindowPlacement placement;
    // Set because the round trip compares whole placements and parsing supplies the length.
    placement.length = SWindowPlacement::kLength;
    placement.flags = 2;
    placement.showCmd = SWindowPlacement::SW_SHOWMAXIMIZED;
    placement.minX = -1;
    placement.minY = -1;
    placement.maxX = -8;
    placement.maxY = -8;
    placement.left = 100;
    placement.top = 100;
    placement.right = 900;
    placement.bottom = 700;
    return placement;
}

TEST(WindowPlacementTest, TheTextIsElevenIntegersUserValueFirst) {
    EXPECT_EQ(FormatWindowPlacement(1, Sample()), u"1 2 3 -1 -1 -8 -8 100 100 900 700");
    // -32768 is the lowest value that 16 bits hold; fields left out of the initialiser are written
    // as 0.
    EXPECT_EQ(FormatWindowPlacement(-32768, SWindowPlacement{.showCmd = 1, .right = 1, .bottom = 1}),
              u"-32768 0 1 0 0 0 0 0 0 1 1");
}

TEST(WindowPlacementTest, ATextReadsBackAsTheSamePlacement) {
    const std::optional<SStoredPlacement> stored = ParseWindowPlacement(FormatWindowPlacement(-7, Sample()));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->userValue, -7);
    EXPECT_EQ(stored->placement, Sample());
}

TEST(WindowPlacementTest, BlanksAndTabsMayStandAroundTheNumbers) {
    const std::optional<SStoredPlacement> stored = ParseWindowPlacement(u"\t1  0 3 -1 -1 -8 -8 +100 100 900\t700 ");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->userValue, 1);
    EXPECT_EQ(stored->placement.showCmd, 3);
    EXPECT_EQ(stored->placement.left, 100);
    EXPECT_EQ(stored->placement.bottom, 700);
    EXPECT_EQ(stored->placement.length, SWindowPlacement::kLength);
}

TEST(WindowPlacementTest, TheUserValueIsNarrowedTo16Bits) {
    // 65537 is 0x10001, so the low 16 bits leave 1; the text is still accepted.
    const std::optional<SStoredPlacement> stored = ParseWindowPlacement(u"65537 0 1 0 0 0 0 0 0 10 10");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->userValue, 1);
}

TEST(WindowPlacementTest, TextsThatAreNoWholeSoundPlacementAreRefused) {
    // In the row of extreme values the width, 2147483647 - (-2147483648), does not fit in 32 bits,
    // so the edges have to be compared rather than subtracted in that size. The row is refused
    // because bottom, -1, lies above top, 0.
    const char16_t* refused[] = {
        u"",
        u"   ",
        u"1 0 3 -1 -1 -8 -8 100 100 900",               // ten integers
        u"1 0 3",                                        // three
        u"1 0 3 -1 -1 -8 -8 100 100 900 700 5",          // twelve
        u"1 0 3 -1 -1 -8 -8 100 100 900 700x",           // trailing text
        u"1 0 3 -1 -1 -8 -8 100 100 900 7.5",            // not an integer
        u"1,0,3,-1,-1,-8,-8,100,100,900,700",            // other separators
        u"1 0 3 -1 -1 -8 -8 100 100 900-700",            // numbers run together
        u"1 0 3 -1 -1 -8 -8 100 100 0x384 700",          // not decimal
        u"1 0 3 -1 -1 -8 -8 100 100 99999999999 700",    // beyond 32 bits
        u"1 0 3 - -1 -8 -8 100 100 900 700",             // a sign alone
        u"1 0 12 -1 -1 -8 -8 100 100 900 700",           // unknown show command
        u"1 0 -1 -1 -1 -8 -8 100 100 900 700",
        u"1 0 1 -1 -1 -8 -8 100 100 100 700",            // no width
        u"1 0 1 -1 -1 -8 -8 100 700 900 100",            // upside down
        u"1 0 1 -1 -1 -8 -8 -2147483648 0 2147483647 -1",  // no height, extreme values
        u"\uFF11 0 1 0 0 0 0 0 0 10 10",                 // a full-width digit
    };
    for (const char16_t* text : refused) EXPECT_FALSE(ParseWindowPlacement(text)) << platform::EncodeUtf8(text);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
