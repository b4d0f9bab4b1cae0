#include <gtest/gtest.h>

#include "platform/TextCodec.h"

namespace platform {
namespace {

TEST(TextCodec, Utf8RoundTripAndInvalidInput) {
    std::u16string text = u"Gr\u00FC\u00DFe \u20AC \U0001F600";
    auto bytes = EncodeUtf8(text);
    EXPECT_EQ(DecodeUtf8(bytes), text);
    for (std::string_view bad : {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\xFF"})
        EXPECT_FALSE(DecodeUtf8(bad)) << bad;
    EXPECT_EQ(DecodeWindows1252("\x80\x81\xE9"), u"\u20AC\u0081\u00E9");
}

TEST(TextCodec, EqualNoCaseFoldsAsciiAndLatinLetters) {
    EXPECT_TRUE(EqualNoCase(u"Unit 1", u"UNIT 1"));
    EXPECT_TRUE(EqualNoCase(u"\u00C4rger", u"\u00E4RGER"));
    EXPECT_FALSE(EqualNoCase(u"\u00D7", u"\u00F7"));  // multiplication and division signs
    EXPECT_FALSE(EqualNoCase(u"Unit", u"Unit 1"));
}

}  // namespace
}  // namespace platform
