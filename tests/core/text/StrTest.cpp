/*
 * Covers CStr as a text of UTF-16 units: building, comparing, searching, editing and reading out.
 * Lengths and indexes count units, so a supplementary character takes two. Narrow input is taken
 * as Windows-1252, while ToUtf8 and narrow streams give UTF-8. Many cases fix return values that
 * are easy to misread, because the editing methods differ in whether they give a length, a count,
 * 0 or -1. Null pointers and indexes out of range have defined results, which are checked along
 * with the normal ones.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/text/Str.h"

namespace VESTRA_TEST_FILE {

// Construction and assignment --------------------------------------------------

TEST(StrTest, NullWideTextsGiveEmptyText)
{
    // Variables with a type choose the overload; a bare nullptr would fit more than one pointer
    // type.
    const wchar_t* none = nullptr;
    const char16_t* none16 = nullptr;
    EXPECT_TRUE(CStr(none).IsEmpty());
    EXPECT_TRUE(CStr(none16).IsEmpty());
    CStr s(L"x");
    s = none;
    EXPECT_TRUE(s.IsEmpty());
}

TEST(StrTest, WideTextBecomesUtf16Units)
{
    const CStr s(L"a\U0001F600b");
    EXPECT_EQ(s.GetLength(), 4);  // the supplementary character is two units
    EXPECT_EQ(s.Text(), u"a\U0001F600b");
    EXPECT_EQ(s.ToWide(), L"a\U0001F600b");
    // The literal is split because b is a hex digit and would otherwise become part of the escape
    // before it.
    EXPECT_EQ(s.ToUtf8(), "a\xF0\x9F\x98\x80" "b");
    EXPECT_EQ(CStr::FromUtf8("\xC3\xA9t\xC3\xA9").Text(), u"\u00e9t\u00e9");
}

TEST(StrTest, CopiesAreIndependent)
{
    CStr a(L"abc");
    CStr b(a);
    CStr c;
    c = a;
    // Changing the source after both kinds of copy shows that neither the copy constructor nor the
    // assignment shares its text in a visible way.
    a.SetAt(0, u'X');
    EXPECT_EQ(a.Text(), u"Xbc");
    EXPECT_EQ(b.Text(), u"abc");
    EXPECT_EQ(c.Text(), u"abc");
}

TEST(StrTest, NarrowTextsComeFromWindows1252)
{
    CStr s;
    // In Windows-1252, 0x80 is the euro sign and 0x93 and 0x94 are the curly double quotes; in
    // Latin-1 all three would be control characters.
    s = "caf\xE9 \x80";
    EXPECT_EQ(s.Text(), u"caf\u00e9 \u20AC");
    s = std::string("\x93q\x94");
    EXPECT_EQ(s.Text(), u"\u201Cq\u201D");
    // The second argument is how many characters to take, so 3 gives abc and 0 gives an empty
    // text.
    s.Assign("abcdef", 3);
    EXPECT_EQ(s.Text(), u"abc");
    s.Assign("abc", 0);
    EXPECT_TRUE(s.IsEmpty());
    const char* none = nullptr;
    s = none;
    EXPECT_TRUE(s.IsEmpty());
}

TEST(StrTest, GetAnsiConvertsToWindows1252)
{
    CStr s(L"\u20AC5 caf\u00e9 \u4e2d\U0001F600");
    // A character that Windows-1252 lacks becomes one question mark, and a surrogate pair counts
    // as one character: the two at the end give two marks, not three.
    EXPECT_STREQ(s.GetAnsi(), "\x80" "5 caf\xE9 ??");
    s = L"next";
    // The narrow form must follow the changed text and not repeat the one made before.
    EXPECT_STREQ(s.GetAnsi(), "next");
}

TEST(StrTest, StringIdWithoutTextIsEmpty)
{
    // A number given to the constructor is a string id, not a character or a length; an id with no
    // text behind it gives an empty text.
    EXPECT_TRUE(CStr(0xFFFFFFF0u).IsEmpty());
}

// Concatenation and appending ---------------------------------------------------

TEST(StrTest, Concatenation)
{
    const CStr ab(L"ab");
    const wchar_t* none = nullptr;
    EXPECT_EQ((ab + CStr(L"cd")).Text(), u"abcd");
    EXPECT_EQ((ab + L"cd").Text(), u"abcd");
    EXPECT_EQ((L"cd" + ab).Text(), u"cdab");
    // A null wide text empties the whole result, not just its own part.
    EXPECT_TRUE((ab + none).IsEmpty());
    EXPECT_TRUE((none + ab).IsEmpty());
}

TEST(StrTest, Appending)
{
    const wchar_t* none = nullptr;
    const wchar_t* text = L"hello";
    CStr s;
    s += CStr(L"a");
    s += u'b';
    // Step by step: ab, then he from the range, nothing for null, hel from the first 3 characters,
    // three dashes, and nothing for a negative count.
    s.Append(text, text + 2).Append(none).Append(text, 3).Append(u'-', 3).Append(u'x', -1);
    EXPECT_EQ(s.Text(), u"abhehel---");
    s.Empty();
    s.Append(L"hi", 99);  // never past the terminating zero
    s.Append(text, text);
    s.Append(L"!");
    EXPECT_EQ(s.Text(), u"hi!");
}

TEST(StrTest, AppendWithSeparator)
{
    // The separator goes in only between two texts that are not empty. The first call adds
    // nothing, a comes without one, the empty text adds none, and b brings the only one.
    CStr s;
    s.AppendWithSeparator(CStr(), CStr(L", "));
    EXPECT_TRUE(s.IsEmpty());
    s.AppendWithSeparator(CStr(L"a"), CStr(L", "));
    s.AppendWithSeparator(CStr(), CStr(L", "));
    s.AppendWithSeparator(CStr(L"b"), CStr(L", "));
    EXPECT_EQ(s.Text(), u"a, b");
}

// Comparison ------------------------------------------------------------------

TEST(StrTest, ComparisonCollatesAndOrdersContainers)
{
    const CStr a(L"apple"), b(L"banana");
    EXPECT_TRUE(a == CStr(L"apple"));
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(b > a);
    EXPECT_LT(a.Compare(b), 0);
    EXPECT_GT(b.Compare(L"apple"), 0);
    EXPECT_EQ(a.Compare(L"apple"), 0);
    // Case makes a difference here, but the test leaves open which of the two sorts first.
    EXPECT_NE(CStr(L"Apple").Compare(a), 0);

    // The map orders its keys with the less-than operator, so a comes first although it was
    // inserted second.
    std::map<CStr, int> sorted{{CStr(L"b"), 2}, {CStr(L"a"), 1}, {CStr(L"c"), 3}};
    EXPECT_EQ(sorted.begin()->second, 1);
}

TEST(StrTest, ComparisonSeesPastZeroUnits)
{
    // The explicit length of 3 keeps the zero unit and what follows it. The comparison must reach
    // the third unit to tell x from y, and x is greater than z because it goes on after the same
    // start.
    const CStr x(std::u16string(u"a\0b", 3)), y(std::u16string(u"a\0c", 3)), z(u"a");
    EXPECT_LT(x.Compare(y), 0);
    EXPECT_GT(x.Compare(z), 0);
    EXPECT_FALSE(x == y);
}

TEST(StrTest, NullWideTextNeverEqual)
{
    const wchar_t* none = nullptr;
    const CStr empty;
    // Both operators give false for null, so here one is not the negation of the other. Code must
    // not swap a != b for !(a == b) when the pointer may be null.
    EXPECT_FALSE(empty == none);
    EXPECT_FALSE(empty != none);
    EXPECT_EQ(empty.Compare(none), -1);
    EXPECT_EQ(empty.CompareNoCase(none), -1);
}

TEST(StrTest, CompareNoCase)
{
    EXPECT_EQ(CStr(L"Sample.SMP").CompareNoCase(L"sample.smp"), 0);
    // The accented capitals match their small letters, so ignoring case is not limited to ASCII.
    EXPECT_EQ(CStr(L"\u00C9T\u00C9").CompareNoCase(CStr(L"\u00e9t\u00e9")), 0);
    EXPECT_LT(CStr(L"ABC").CompareNoCase(L"abd"), 0);
    EXPECT_GT(CStr(L"abd").CompareNoCase(CStr(L"ABC")), 0);
}

// Searching -------------------------------------------------------------------

TEST(StrTest, Find)
{
    const CStr s(L"banana");
    const wchar_t* none = nullptr;
    // In banana, an starts at 1 and 3: a start of 2 finds the second and a start of 4 finds none.
    // A negative start counts as 0, and one past the end finds nothing.
    EXPECT_EQ(s.Find(CStr(L"an")), 1);
    EXPECT_EQ(s.Find(L"an", 2), 3);
    EXPECT_EQ(s.Find(L"an", 4), -1);
    EXPECT_EQ(s.Find(L"x"), -1);
    EXPECT_EQ(s.Find(none), -1);
    EXPECT_EQ(s.Find(u'n'), 2);
    EXPECT_EQ(s.Find(u'b', 1), -1);
    EXPECT_EQ(s.Find(u'a', 99), -1);
    EXPECT_EQ(s.Find(u'b', -5), 0);
}

TEST(StrTest, FindLastAndReverseFind)
{
    // For both methods the start is the lowest index at which a match may begin, not the place
    // from which to search backwards. With start 4, the last a at 5 is found; an, last at 3, is
    // not.
    const CStr s(L"banana");
    const wchar_t* none = nullptr;
    struct Case { const wchar_t* sub; int start; int expected; };
    const Case cases[] = {
        {L"a", 0, 5}, {L"a", 6, -1}, {L"a", 5, 5}, {L"an", 0, 3}, {L"an", 4, -1},
        {L"ban", 0, 0}, {L"ban", 1, -1}, {L"x", 0, -1}, {L"", 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(s.FindLast(c.sub, c.start), c.expected) << c.start;
    EXPECT_EQ(s.FindLast(CStr(L"na")), 4);
    EXPECT_EQ(s.FindLast(none), -1);
    EXPECT_EQ(CStr().FindLast(L"a"), -1);

    EXPECT_EQ(s.ReverseFind(u'a', 4), 5);
    EXPECT_EQ(s.ReverseFind(u'b', 1), -1);
    EXPECT_EQ(s.ReverseFind(u'b', 0), 0);
    EXPECT_EQ(s.ReverseFind(u'a', 6), -1);
    EXPECT_EQ(s.ReverseFind(u'z', 0), -1);
}

// Editing ---------------------------------------------------------------------

TEST(StrTest, DeleteInsertAndRemove)
{
    CStr s(L"abcdef");
    // Delete returns the new length: 6 - 2 = 4. A count that reaches past the end is cut there,
    // and an index past the end removes nothing.
    EXPECT_EQ(s.Delete(1, 2), 4);
    EXPECT_EQ(s.Text(), u"adef");
    EXPECT_EQ(s.Delete(3, 10), 3);
    EXPECT_EQ(s.Delete(10), 3);
    EXPECT_EQ(s.Text(), u"ade");

    // Insert also returns the new length, and an index past the end appends. Null text gives -1
    // and leaves the text as it was.
    EXPECT_EQ(s.Insert(1, L"XY"), 5);
    EXPECT_EQ(s.Insert(99, u'!'), 6);
    EXPECT_EQ(s.Text(), u"aXYde!");
    const wchar_t* none = nullptr;
    EXPECT_EQ(s.Insert(0, none), -1);
    EXPECT_EQ(s.Text(), u"aXYde!");

    CStr r(L"a-b-c");
    // Only the dash at 3 lies at or after start 2, and the result is the new length, 4. When
    // nothing is found the result is 0, not the unchanged length.
    EXPECT_EQ(r.Remove(CStr(L"-"), 2), 4);
    EXPECT_EQ(r.Text(), u"a-bc");
    EXPECT_EQ(r.Remove(CStr(L"x")), 0);
    EXPECT_EQ(r.Remove(CStr()), 0);
    EXPECT_EQ(r.Text(), u"a-bc");
}

TEST(StrTest, RemoveAllRemovesOccurrencesMadeByRemoval)
{
    // Taking the two visible ab out of aabbab leaves a new ab, which has to go as well. The result
    // is not the number of occurrences removed: three went here, and it is 1. Finding nothing, or
    // searching for an empty text, gives -1.
    CStr s(L"aabbab");
    EXPECT_EQ(s.RemoveAll(CStr(L"ab")), 1);
    EXPECT_TRUE(s.IsEmpty());

    CStr t(L"x--y-z");
    EXPECT_EQ(t.RemoveAll(CStr(L"-")), 1);
    EXPECT_EQ(t.Text(), u"xyz");
    EXPECT_EQ(t.RemoveAll(CStr(L"q")), -1);
    EXPECT_EQ(t.RemoveAll(CStr()), -1);
    EXPECT_EQ(t.Text(), u"xyz");

    CStr u(L"aaabbbc");
    EXPECT_EQ(u.RemoveAll(CStr(L"ab")), 2);
    EXPECT_EQ(u.Text(), u"c");
}

TEST(StrTest, ReplaceText)
{
    struct Case { const wchar_t* text; const wchar_t* oldText; const wchar_t* newText; int start; int result; const char16_t* after; };
    // The result counts the replacements made from start on. In a.b.c the dots are at 1 and 3, so
    // start 2 replaces one. The first case shows that matches do not overlap and that new text is
    // not searched again: aaaa holds two aa and becomes aa. An empty argument or a text that
    // occurs nowhere gives -1, unlike the 0 for one that occurs only before start.
    const Case cases[] = {
        {L"aaaa", L"aa", L"a", 0, 2, u"aa"},
        {L"a.b.c", L".", L"::", 0, 2, u"a::b::c"},
        {L"a.b.c", L".", L"::", 2, 1, u"a.b::c"},
        {L"a.b.c", L".", L"::", 4, 0, u"a.b.c"},     // occurs, but only before start
        {L"a.b.c", L".", L"::", 99, 0, u"a.b.c"},
        {L"xyx", L"x", L"", 0, -1, u"xyx"},          // empty replacement
        {L"xyx", L"", L"q", 0, -1, u"xyx"},
        {L"", L"x", L"q", 0, -1, u""},
        {L"abc", L"z", L"q", 0, -1, u"abc"},
    };
    for (const Case& c : cases) {
        CStr s(c.text);
        EXPECT_EQ(s.Replace(CStr(c.oldText), CStr(c.newText), c.start), c.result) << c.text << " " << c.start;
        EXPECT_EQ(s.Text(), c.after) << c.text;
    }
}

TEST(StrTest, ReplaceCharacter)
{
    CStr s(L"a/b/c");
    EXPECT_EQ(s.Replace(u'/', u'\\', 2), 1);
    EXPECT_EQ(s.Text(), u"a/b\\c");
    EXPECT_EQ(s.Replace(u'q', u'x'), -1);
    CStr empty;
    EXPECT_EQ(empty.Replace(u'q', u'x'), -1);
    EXPECT_EQ(s.ReplaceAll(u'/', u'\\'), 1);
    EXPECT_EQ(s.Text(), u"a\\b\\c");
    EXPECT_EQ(s.ReplaceAll(u'\\', u'\\'), 2);  // the same character ends too
    EXPECT_EQ(s.Text(), u"a\\b\\c");
}

TEST(StrTest, ReplaceAllRepeatsUntilGone)
{
    // In these cases the result equals the separate occurrences in the starting text, not all
    // replacements made: aaaa holds two aa and gives 2, though the aa left over is then replaced
    // once more.
    CStr s(L"aaaa");
    EXPECT_EQ(s.ReplaceAll(CStr(L"aa"), CStr(L"a")), 2);
    EXPECT_EQ(s.Text(), u"a");

    // Runs of five and two spaces hold 2 + 1 = 3 pairs, which is the result; replacing goes on
    // until single spaces are left.
    CStr spaces(L"a     b  c");
    EXPECT_EQ(spaces.ReplaceAll(CStr(L"  "), CStr(L" ")), 3);
    EXPECT_EQ(spaces.Text(), u"a b c");

    // Replacing ab in aab gives aba, which holds ab again at its start and so becomes baa.
    CStr swap(L"aab");
    EXPECT_EQ(swap.ReplaceAll(CStr(L"ab"), CStr(L"ba")), 1);
    EXPECT_EQ(swap.Text(), u"baa");

    CStr none(L"abc");
    EXPECT_EQ(none.ReplaceAll(CStr(L"x"), CStr(L"y")), -1);
    EXPECT_EQ(none.ReplaceAll(CStr(L"b"), CStr()), -1);
    EXPECT_EQ(none.Text(), u"abc");
}

TEST(StrTest, ReplaceAllEndsWhenReplacementBringsTextBack)
{
    // The replacement contains the searched text, so repeating until it is gone would never end;
    // each occurrence is replaced once.
    CStr s(L"a-b");
    EXPECT_EQ(s.ReplaceAll(CStr(L"-"), CStr(L"--")), 1);
    EXPECT_EQ(s.Text(), u"a--b");

    CStr same(L"xx");
    EXPECT_EQ(same.ReplaceAll(CStr(L"x"), CStr(L"x")), 2);
    EXPECT_EQ(same.Text(), u"xx");

    // Does not contain the searched text itself, yet rebuilds it at every
    // pass and grows: must still end, with bounded size.
    CStr grows(L"aab");
    // The text runs aab, abbaa, bbaabaa and so on, two units longer with each replacement and with
    // a new ab each time. The test fixes an upper bound and not the exact length.
    EXPECT_EQ(grows.ReplaceAll(CStr(L"ab"), CStr(L"bbaa")), 1);
    EXPECT_LT(grows.GetLength(), 10000);
}

TEST(StrTest, CaseMappingAndTrimming)
{
    // Case mapping has to work on whole characters: neither half of a surrogate pair has a case
    // mapping of its own.
    CStr s(L"Caf\u00e9 \U00010428x");  // DESERET SMALL LONG I maps to U+10400
    s.MakeUpper();
    EXPECT_EQ(s.Text(), u"CAF\u00C9 \U00010400X");
    s.MakeLower();
    EXPECT_EQ(s.Text(), u"caf\u00e9 \U00010428x");

    CStr t(L" \t\r\n text  here \n");
    // TrimRight leaves the front alone. Trim takes both ends, and the two spaces inside stay.
    t.TrimRight();
    EXPECT_EQ(t.Text(), u" \t\r\n text  here");
    t.Trim();
    EXPECT_EQ(t.Text(), u"text  here");
    CStr blank(L"  \t ");
    blank.Trim();
    EXPECT_TRUE(blank.IsEmpty());
}

TEST(StrTest, BlankEmptyAndSetAt)
{
    EXPECT_TRUE(CStr().IsBlank());
    EXPECT_TRUE(CStr(L" \t\n").IsBlank());
    const CStr text(L" x ");
    EXPECT_FALSE(text.IsBlank());
    EXPECT_EQ(text.Text(), u" x ");

    CStr s(L"abc");
    // Writing outside the text is ignored. Index 3 equals the length, so it neither appends nor
    // touches the terminating zero; reading there gives 0.
    s.SetAt(-1, u'X');
    s.SetAt(3, u'X');
    s.SetAt(1, u'B');
    EXPECT_EQ(s.Text(), u"aBc");
    EXPECT_EQ(s.GetAt(1), u'B');
    EXPECT_EQ(s.GetAt(3), 0);
    EXPECT_EQ(s.GetAt(-1), 0);

    // Preallocate makes room without changing the text or its length.
    s.Preallocate(100);
    EXPECT_GE(s.GetBufferLength(), 100);
    EXPECT_EQ(s.Text(), u"aBc");
    s.Empty();
    EXPECT_TRUE(s.IsEmpty());
}

// Reading out -----------------------------------------------------------------

TEST(StrTest, LeftRightMid)
{
    const CStr s(L"abcdef");
    EXPECT_EQ(s.Left(2).Text(), u"ab");
    EXPECT_EQ(s.Left(-1).Text(), u"");
    EXPECT_EQ(s.Left(99).Text(), u"abcdef");
    EXPECT_EQ(s.Right(2).Text(), u"ef");
    EXPECT_EQ(s.Right(-1).Text(), u"");
    EXPECT_EQ(s.Right(99).Text(), u"abcdef");

    // Mid is the last n characters of Left(index + n), also when that reaches
    // before index or past the end.
    struct Case { int index; int n; const char16_t* expected; };
    // For index 4 and n 5, Left(9) is the whole text and its last 5 units are bcdef. For -1 and 3,
    // Left(2) is ab, shorter than 3, so all of it is given. The last case adds two values whose
    // sum does not fit an int and must still act as past the end.
    const Case cases[] = {
        {4, 5, u"bcdef"}, {1, 2, u"bc"}, {0, 6, u"abcdef"}, {6, 1, u"f"}, {-1, 3, u"ab"},
        {2, 0, u""}, {2, -4, u""}, {10, 2, u"ef"}, {-5, 2, u""}, {0x7FFFFFFF, 0x7FFFFFFF, u"abcdef"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(s.Mid(c.index, c.n).Text(), c.expected) << c.index << "," << c.n;
}

TEST(StrTest, CopyTo)
{
    const CStr s(L"abcdef");
    char16_t buffer[10];
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    // The buffer needs n + 1 units: three are copied, a zero follows, and the unit after that
    // stays untouched. The result does not count the zero.
    EXPECT_EQ(s.CopyTo(buffer, 3), 3);
    EXPECT_EQ(std::u16string(buffer, 4), std::u16string(u"abc\0", 4));
    EXPECT_EQ(buffer[4], u'#');
    // A count of 0 means the whole text, so the buffer must hold its length plus one.
    EXPECT_EQ(s.CopyTo(buffer, 0), 6);
    EXPECT_EQ(std::u16string(buffer), u"abcdef");
    EXPECT_EQ(s.CopyTo(buffer, 9), 6);
    EXPECT_EQ(s.CopyTo(nullptr, 3), 0);
}

TEST(StrTest, WritesToStreams)
{
    std::wostringstream wide;
    wide << CStr(L"\u00e9\U0001F600");
    EXPECT_EQ(wide.str(), L"\u00e9\U0001F600");
    std::ostringstream narrow;
    narrow << CStr(L"\u00e9");
    // Narrow streams get UTF-8, not the Windows-1252 that GetAnsi gives.
    EXPECT_EQ(narrow.str(), "\xC3\xA9");
}

}  // namespace VESTRA_TEST_FILE
