// A text cut to a length by taking out its middle: its ends stay, an ellipsis between them.
#include <gtest/gtest.h>

#include <string>

#include "core/text/MiddleEllipsis.h"

namespace VESTRA_TEST_FILE {

TEST(MiddleEllipsisTest, KeepsTheEndsAroundAnEllipsis)
{
    const std::u16string e = u"\u2026";
    const std::u16string smile = u"\U0001F600";  // two UTF-16 units
    const struct {
        std::u16string text;
        std::size_t most;
        std::u16string expected;
    } cases[] = {
        {u"", 5, u""},
        {u"abcde", 5, u"abcde"},                    // as long as allowed: as it is
        {u"abcdef", 5, u"ab" + e + u"ef"},          // 4 kept: 2 of each end
        {u"abcdefg", 6, u"abc" + e + u"fg"},        // 5 kept: the start has the odd one
        {u"abcdef", 1, e},                          // room for the ellipsis alone
        {u"abcdef", 0, u""},
        {std::u16string(150, u'a') + std::u16string(150, u'z'), 40,
         std::u16string(20, u'a') + e + std::u16string(19, u'z')},
        // A pair of units is kept whole or left out whole, at either end.
        {u"a" + smile + u"bcdefgh", 5, u"a" + e + u"gh"},
        {u"abcdef" + smile + u"g", 6, u"abc" + e + u"g"},
        {u"ab" + smile + u"cdefgh", 6, u"ab" + e + u"gh"},
        {u"ab" + smile + u"cdefgh", 8, u"ab" + smile + e + u"fgh"},
    };
    for (const auto& c : cases) {
        const CStr shortened = MiddleEllipsis(CStr(c.text), c.most);
        EXPECT_EQ(shortened.Text(), c.expected) << CStr(c.text).ToUtf8() << " to " << c.most;
        EXPECT_LE(shortened.Text().size(), c.most);
    }
}

}  // namespace VESTRA_TEST_FILE
