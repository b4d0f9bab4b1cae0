// Which characters each filter of the edit fields accepts.
#include <gtest/gtest.h>

#include "core/text/Str.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "ui/fields/edit/CharFilter.h"

namespace VESTRA_TEST_FILE {

namespace {

// Checks which characters a filter mask lets into an edit field. A table of mask, character and
// expected answer runs through one parameterised test that calls IsCharAllowed, so a new rule
// needs just a new row. Two plain tests follow for what a fixed row can't show: an answer that
// changes with the thread's locale, and the search of a whole text with HasRefusedChar.
struct FilterCase {
    std::uint32_t filter;
    char16_t character;
    bool allowed;
};

class CharFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(CharFilterTest, AcceptsByTheLowestClassBit) {
    const FilterCase& c = GetParam();
    // std::hex stays set on the stream, so a failure prints the character's code in hex too: '7'
    // appears as 37.
    EXPECT_EQ(IsCharAllowed(c.character, c.filter), c.allowed)
        << "filter " << std::hex << c.filter << " character " << static_cast<int>(c.character);
}

// Several characters are tried under two masks, so that mixing up neighbouring classes shows: '*'
// is refused by 0x100 but accepted by 0x200, and a tab is refused by 0x020 but accepted by 0x040.
INSTANTIATE_TEST_SUITE_P(
    Classes, CharFilterTest,
    ::testing::Values(FilterCase{0, u'"', true},                 // no filter: everything
                      FilterCase{0x020, u'"', false},            // the double quote is always refused
                      FilterCase{0x001, u'"', false},
                      FilterCase{0x004, u'a', false}, FilterCase{0x004, u'7', true},
                      FilterCase{0x004, u'+', false}, FilterCase{0x004, u'-', false},
                      FilterCase{0x002, u'+', true}, FilterCase{0x002, u'-', true}, FilterCase{0x002, u'x', false},
                      FilterCase{0x001, u'\u00e9', true},        // a letter outside ASCII
                      FilterCase{0x001, u'!', true}, FilterCase{0x001, u'5', false},
                      FilterCase{0x400, u'.', false}, FilterCase{0x400, u':', true}, FilterCase{0x400, u'/', false},
                      FilterCase{0x100, u'.', true}, FilterCase{0x100, u':', true}, FilterCase{0x100, u'\\', true},
                      FilterCase{0x100, u'*', false}, FilterCase{0x200, u'*', true}, FilterCase{0x200, u'?', true},
                      FilterCase{0x020, u'\u0300', true},        // from 256 up, printable or not
                      FilterCase{0x020, u'\uE000', true},
                      FilterCase{0x020, u'\t', false}, FilterCase{0x040, u'\t', true},
                      FilterCase{0x040, u'{', false}, FilterCase{0x040, u'a', true},
                      FilterCase{0x010, u'F', true}, FilterCase{0x010, u'g', false},
                      FilterCase{0x10000, u'a', false},          // no class bit: nothing
                      FilterCase{0x10000, u'1', false},
                      FilterCase{0x005, u'a', true},             // 0x001 decides before 0x004
                      FilterCase{0x088, u'e', true}, FilterCase{0x080, u'E', true}, FilterCase{0x080, u'x', false}));

// The mask stays the same throughout, so a changed answer can come from the locale alone. The
// comma is accepted as the grouping sign in en_US and as the decimal sign in de_DE, and refused in
// C.
TEST(CharFilterNumbersTest, RealNumberCharactersFollowTheUserLocale) {
    {
        USE_THREAD_LOCALE(english, "en_US.UTF-8");
        EXPECT_TRUE(IsCharAllowed(u'.', char_filter::Real));
        EXPECT_TRUE(IsCharAllowed(u',', char_filter::Real));
        EXPECT_TRUE(IsCharAllowed(u'-', char_filter::Real));
        EXPECT_TRUE(IsCharAllowed(u'D', char_filter::Real));
        EXPECT_FALSE(IsCharAllowed(u'x', char_filter::Real));
    }
    {
        USE_THREAD_LOCALE(german, "de_DE.UTF-8");
        EXPECT_TRUE(IsCharAllowed(u',', char_filter::Real));
        EXPECT_TRUE(IsCharAllowed(u'.', char_filter::Real));
        EXPECT_FALSE(IsCharAllowed(u'\'', char_filter::Real));
    }
    USE_THREAD_LOCALE(classic, "C");
    EXPECT_FALSE(IsCharAllowed(u',', char_filter::Real)) << "the C locale groups no digits";
}

// One refused character in the middle is enough. An empty text holds none and passes, so emptiness
// has to be caught by a check other than this one.
TEST(CharFilterTextTest, RefusedCharacterAnywhereInTheText) {
    EXPECT_TRUE(HasRefusedChar(CStr(u"12a3"), char_filter::Digits));
    EXPECT_FALSE(HasRefusedChar(CStr(u"123"), char_filter::Digits));
    EXPECT_FALSE(HasRefusedChar(CStr(), char_filter::Digits));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
