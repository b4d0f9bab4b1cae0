// The packed texts of a data-set column: each text back as appended, a replaced text
// moving those after it, and the list copy that follows every change.
#include <gtest/gtest.h>

#include <string>

#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/PackedStrings.h"

namespace VESTRA_TEST_FILE {

TEST(PackedStrings, EachTextComesBackAsAppended)
{
    CPackedStrings texts;
    EXPECT_TRUE(texts.empty());
    texts.push_back(u"12/31/22");
    texts.push_back(u"");
    texts.push_back(u"Unit 1: \u00b0C \u6e29\nsecond line");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], u"12/31/22");
    EXPECT_EQ(texts[1], u"");
    EXPECT_EQ(texts[2], u"Unit 1: \u00b0C \u6e29\nsecond line");
}

TEST(PackedStrings, AReplacedTextMovesTheOthers)
{
    // "ab", "cde", "f" packed as "abcdef" ending at 2, 5, 6; "cde" replaced by "X" gives
    // "abXf" ending at 2, 3, 4, and by "" then "abf" ending at 2, 2, 3.
    CPackedStrings texts;
    texts.push_back(u"ab");
    texts.push_back(u"cde");
    texts.push_back(u"f");
    texts.Replace(1, u"X");
    EXPECT_EQ(texts[0], u"ab");
    EXPECT_EQ(texts[1], u"X");
    EXPECT_EQ(texts[2], u"f");
    texts.Replace(1, u"");
    EXPECT_EQ(texts[1], u"");
    EXPECT_EQ(texts[2], u"f");
    texts.Replace(0, u"a much longer first text than before");
    EXPECT_EQ(texts[0], u"a much longer first text than before");
    EXPECT_EQ(texts[2], u"f");
    texts.Replace(3, u"past the end");  // nothing
    EXPECT_EQ(texts.size(), 3u);

    const CPackedStrings copy = texts;
    texts.clear();
    EXPECT_TRUE(texts.empty());
    ASSERT_EQ(copy.size(), 3u);
    EXPECT_EQ(copy[2], u"f");
}

TEST(PackedStrings, ManyTextsKeepTheirPlaces)
{
    CPackedStrings texts;
    for (int i = 0; i < 100000; ++i)
        texts.push_back(std::u16string(static_cast<std::size_t>(i % 7), static_cast<char16_t>(u'a' + i % 26)));
    // Text i is i % 7 times the letter i % 26: 99,999 gives four d's, 50,001 (7,143 * 7
    // and 0 over) none.
    EXPECT_EQ(texts[0], u"");
    EXPECT_EQ(texts[99999], u"dddd");
    EXPECT_EQ(texts[50001], u"");
    EXPECT_EQ(texts[50002], u"e");  // once, 50,002 % 26 = 4
}

TEST(PackedStrings, TheColumnsListFollowsEachChange)
{
    CDataSetColumn column(3);
    column.AppendString(u"a");
    column.AppendString(u"b");
    EXPECT_EQ(column.GetStrings(), (std::vector<CStr>{CStr(u"a"), CStr(u"b")}));
    column.SetStringAt(0, CStr(u"first"));
    column.SetStringAt(2, CStr(u"past the end"));
    EXPECT_EQ(column.GetStrings(), (std::vector<CStr>{CStr(u"first"), CStr(u"b")}));
    EXPECT_EQ(column.GetStringCount(), 2u);
    EXPECT_EQ(column.GetStringAt(1), u"b");
    column.AppendString(u"c");
    EXPECT_EQ(column.GetStrings().size(), 3u);
    column.Clear();
    EXPECT_TRUE(column.GetStrings().empty());
}

}  // namespace VESTRA_TEST_FILE
