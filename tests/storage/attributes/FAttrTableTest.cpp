/*
 * Checks an ordered table of attribute ids and texts, in which one id may stand more than once,
 * and the rules by which conditions are matched against it. Lookup and replacement by id go to the
 * first entry of that id. Matching a status condition (id 3) also depends on the identity (id 0)
 * and may rewrite the stored status, so the order of calls on one table matters. The last test
 * changes a setting that outlives its test body and puts it back.
 */
#include <gtest/gtest.h>

#include <string>

#include "storage/attributes/FAttrTable.h"

namespace VESTRA_TEST_FILE {

namespace {

// Appends instead of setting, so a repeated id stays in the table twice and the tests can see
// which entry wins.
CFAttrTable Table(std::initializer_list<std::pair<std::uint16_t, const char16_t*>> attributes)
{
    CFAttrTable table;
    for (const auto& [id, text] : attributes)
        table.Append(CFAttrDesc(id, CStr(text)));
    return table;
}

}  // namespace

TEST(FAttrTableTest, LookupsAnswerTheDefaultForWhatIsMissing)
{
    CFAttrTable table = Table({{0, u"4850"}, {4, u""}, {0, u"shadow"}});
    EXPECT_EQ(table.FindIndex(0), 0);
    EXPECT_EQ(table.FindIndex(4), 1);
    EXPECT_EQ(table.FindIndex(99), CFAttrTable::NotFound);
    EXPECT_EQ(CFAttrTable().FindIndex(0), CFAttrTable::NotFound);
    EXPECT_TRUE(table.GetValue(99).IsEmpty());
    EXPECT_EQ(table.GetValue(0), CStr(u"4850"));
    // Three entries were appended, so index 3 is the first one past the end; it answers a default
    // instead of failing.
    EXPECT_EQ(table.GetIdAt(3), FileAttrId::None);
    EXPECT_TRUE(table.GetValueAt(3).IsEmpty());
    // Id 4 is present with an empty text: FindIndex finds it, HasValue does not count it.
    EXPECT_FALSE(table.HasValue(4));
    EXPECT_TRUE(table.HasValue(0));
    EXPECT_FALSE(table.HasValue(7));
}

TEST(FAttrTableTest, SetAttributeReplacesTheFirstOrAppends)
{
    CFAttrTable table = Table({{0, u"a"}, {4, u"b"}, {0, u"c"}});
    table.SetAttribute(0, CStr(u"new"));
    table.SetAttribute(SFileAttr(9, L"nine"));
    EXPECT_EQ(table.GetCount(), 4);
    EXPECT_EQ(table.GetValueAt(0), CStr(u"new"));
    EXPECT_EQ(table.GetValueAt(2), CStr(u"c"));
    EXPECT_EQ(table.GetIdAt(3), 9);

    const FileAttrList list = {SFileAttr(4, L"d"), SFileAttr(3, static_cast<const wchar_t*>(nullptr)), SFileAttr(4, L"e")};
    // The result counts the items of the list, though id 3 alone adds an entry, at index 4 and
    // empty for its null text. Of the two items with id 4 the later one wins.
    EXPECT_EQ(table.SetAttributes(list), 3u);
    EXPECT_EQ(table.GetValue(4), CStr(u"e"));
    EXPECT_TRUE(table.GetValue(3).IsEmpty());
    EXPECT_EQ(table.FindIndex(3), 4);

    FileAttrList out = {SFileAttr(100, L"kept", 7)};
    table.GetAttributes(out);
    // The table's entries are added behind what the list already holds: 1 + 5 = 6.
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[0].kind, 7);
    EXPECT_EQ(out[1].id, 0);
    EXPECT_EQ(out[5].id, 3);
    for (std::size_t i = 1; i < out.size(); ++i)
        EXPECT_EQ(out[i].kind, 0);
}

TEST(FAttrTableTest, AssignCopiesInOrderAndIgnoresItself)
{
    CFAttrTable table = Table({{1, u"x"}});
    const CFAttrTable other = Table({{4, u"d"}, {0, u"i"}});
    table.Assign(other);
    ASSERT_EQ(table.GetCount(), 2);
    EXPECT_EQ(table.GetIdAt(0), 4);
    EXPECT_EQ(table.GetIdAt(1), 0);
    // An Assign that emptied the table before copying would leave nothing here.
    table.Assign(table);
    EXPECT_EQ(table.GetCount(), 2);
}

TEST(FAttrTableTest, MatchesFollowsTheConditionRules)
{
    CFAttrTable table = Table({{0, u"4850"}, {4, u""}, {2, u"Sample"}});
    struct Case {
        std::uint16_t id;
        const wchar_t* text;
        bool matches;
    };
    const Case cases[] = {
        {4, L"", true},         // the attribute exists, even with an empty value
        {5, L"", false},        // no attribute 5
        {2, L"Sample", true},
        {2, L"sample", false},  // case-sensitive
        {2, L"Sampl", false},
        {0, L"4850", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(table.Matches(SFileAttr(c.id, c.text)), c.matches);
    }
}

TEST(FAttrTableTest, StatusConditionsNormaliseTheStoredStatus)
{
    {
        CFAttrTable table = Table({{0, u"9100"}, {3, u"16"}});
        // Identity 9100 begins with 9, so the stored 16 is read as 256. The call also replaces the
        // stored text, and that 256 is not translated a second time.
        EXPECT_FALSE(table.Matches(SFileAttr(3, L"16")));
        EXPECT_EQ(table.GetValue(3), CStr(u"256"));  // written back
        EXPECT_TRUE(table.Matches(SFileAttr(3, L"256")));
    }
    {
        CFAttrTable table = Table({{0, u"A100"}, {3, u"16"}});
        EXPECT_TRUE(table.Matches(SFileAttr(3, L"16")));
        EXPECT_FALSE(table.Matches(SFileAttr(3, L"256")));
    }
}

TEST(FAttrTableTest, MatchesNoneSkipsStatusConditionsWhenAsked)
{
    CFAttrTable table = Table({{0, u"4850"}, {3, u"2"}});
    EXPECT_TRUE(table.MatchesNone({}, false));
    EXPECT_TRUE(table.MatchesNone({SFileAttr(0, L"other")}, false));
    EXPECT_FALSE(table.MatchesNone({SFileAttr(0, L"other"), SFileAttr(0, L"4850")}, false));
    EXPECT_FALSE(table.MatchesNone({SFileAttr(3, L"2")}, false));
    // The flag passes over the condition on id 3, although its 2 equals the stored 2.
    EXPECT_TRUE(table.MatchesNone({SFileAttr(3, L"2")}, true));
}

TEST(FAttrTableTest, NormaliseStatusValue)
{
    struct Case {
        const wchar_t* identity;
        const wchar_t* status;
        std::uint32_t value;
    };
    // The translation compares texts, so "016" stays 16 even for an identity beginning with 9.
    // Otherwise the leading digits count: "12abc" gives 12, " 5" gives 0, and a number too large
    // stops at 4294967295.
    const Case cases[] = {
        {L"9100", L"16", 256},     {L"9100", L"32", 512},    {L"9100", L"48", 48},
        {L"9", L"16", 256},        {L"4850", L"16", 16},     {L"", L"16", 16},
        {L"9100", L"016", 16},     {L"9100", L"256", 256},   {L"x", L"12abc", 12},
        {L"x", L"abc", 0},         {L"x", L"", 0},           {L"x", L" 5", 0},
        {L"x", L"4294967295", 4294967295u},                  {L"x", L"99999999999", 4294967295u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CStr(c.identity).ToUtf8() + " " + CStr(c.status).ToUtf8());
        EXPECT_EQ(NormaliseStatusValue(CStr(c.identity), CStr(c.status)), c.value);
    }
}

TEST(FAttrTableTest, TheSiblingIdentityIsTranslatedToo)
{
    // The setting is not tied to a table, so it is put back at the end to keep other tests
    // independent of this one.
    const CStr saved = GetStatusTranslatingIdentity();
    EXPECT_EQ(NormaliseStatusValue(CStr(u"Sibling"), CStr(u"32")), 32u);
    EXPECT_EQ(NormaliseStatusValue(CStr(), CStr(u"32")), 32u);  // no configured identity matches an empty one
    SetStatusTranslatingIdentity(CStr(u"Sibling"));
    EXPECT_EQ(NormaliseStatusValue(CStr(u"Sibling"), CStr(u"32")), 512u);
    // The configured identity is compared with case, so this one is not translated.
    EXPECT_EQ(NormaliseStatusValue(CStr(u"sibling"), CStr(u"32")), 32u);
    SetStatusTranslatingIdentity(saved);
}

}  // namespace VESTRA_TEST_FILE
