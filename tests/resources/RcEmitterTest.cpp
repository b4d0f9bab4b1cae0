// The writer of the generated tables: literals and table order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "resources/rcgen/RcEmitter.h"
#include "resources/rcgen/RcParser.h"

namespace VESTRA_TEST_FILE {

using ::testing::HasSubstr;

// Each case pairs a text with the C++ source expected for it, so the raw literals on the right are
// read character by character. The case with a NUL gives its length, 3, because a string built
// from the bare pointer would end after "a".
TEST(RcEmitter, TextLiteralsEscapeEverythingButPrintableAscii) {
    const struct {
        std::u16string text;
        const char* literal;
    } cases[] = {
        {u"", R"(u""sv)"},
        {u"Error %1%: %2%", R"(u"Error %1%: %2%"sv)"},
        {u"say \"hi\" \\ ok", R"(u"say \"hi\" \\ ok"sv)"},
        {u"a\nb\tc\rd", R"(u"a\nb\tc\rd"sv)"},
        {u"\u00B5m\u00B3 \u2192", R"(u"\u00B5m\u00B3 \u2192"sv)"},
        {u"\U0001F600!", R"(u"\U0001F600!"sv)"},
        {std::u16string(u"a\0b", 3), R"(u"a\u0000b"sv)"},
        {u"\u007F\u0001", R"(u"\u007F\u0001"sv)"},
    };
    for (const auto& c : cases) EXPECT_EQ(rc::Utf16Literal(c.text), c.literal);
    // A high surrogate without its partner encodes no character, so the writer throws instead of
    // emitting a literal.
    EXPECT_THROW(rc::Utf16Literal(u"\xD800"), std::invalid_argument);
}

TEST(RcEmitter, NarrowLiteralsUseOctalEscapes) {
    EXPECT_EQ(rc::NarrowLiteral("WS_TABSTOP"), R"("WS_TABSTOP"sv)");
    EXPECT_EQ(rc::NarrowLiteral("a\"b\\c"), R"("a\"b\\c"sv)");
    // An octal escape ends after three digits, so the "1" after \251 stays a character. A hex
    // escape would run on into it, which is also why the input here is split in two.
    EXPECT_EQ(rc::NarrowLiteral("caf\xC3\xA9" "1"), R"("caf\303\2511"sv)");
}

// The ids arrive as 30, 4 and 17 from two scripts and must leave as 4, 17, 30. Sorted as text, 4
// would come last.
TEST(RcEmitter, TablesAreSortedByIdAndEmptyKindsGiveEmptyTables) {
    rc::ResourceSet set;
    rc::ParseScript("STRINGTABLE BEGIN\n 30, \"thirty\"\n 4, \"four\"\nEND\n", "z.rc", set);
    rc::ParseScript("STRINGTABLE BEGIN\n 17, \"seventeen\"\nEND\n", "a.rc", set);
    const std::string source = rc::WriteTables(set);
    const auto four = source.find("{4, u\"four\"sv}");
    const auto seventeen = source.find("{17, u\"seventeen\"sv}");
    const auto thirty = source.find("{30, u\"thirty\"sv}");
    // A failed find gives npos, the largest value, which would satisfy the order checks below if
    // only "thirty" were missing.
    ASSERT_NE(four, std::string::npos);
    ASSERT_NE(seventeen, std::string::npos);
    ASSERT_NE(thirty, std::string::npos);
    EXPECT_LT(four, seventeen);
    EXPECT_LT(seventeen, thirty);
    EXPECT_THAT(source, HasSubstr("std::span<const StringEntry> StringTable() { return kStrings; }"));
    EXPECT_THAT(source, HasSubstr("std::span<const MenuResource> MenuTable() { return {}; }"));
    EXPECT_THAT(source, HasSubstr("std::span<const DialogTemplate> DialogTable() { return {}; }"));
    EXPECT_THAT(source, HasSubstr("std::span<const IconResource> IconTable() { return {}; }"));
}

}  // namespace VESTRA_TEST_FILE
