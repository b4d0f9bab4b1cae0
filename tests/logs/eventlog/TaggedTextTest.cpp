#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "logs/eventlog/ExpandType.h"
#include "logs/eventlog/TaggedText.h"
#include "tests/logs/eventlog/EventLogTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

// Converters of the engine's tests, registered under tags of their own.
template <int K, bool TakesValueAnswer, bool UsesContextAnswer>
class TestConverter : public CFmtNum::CExpandType {
public:
    CStr FormatValue(double value) const override { return CStr::FromUtf8("v" + std::to_string(int(value))); }
    CStr FormatValueIn(double value, const NInstLog::CUnitConfig& unit) const override
    {
        return unit.GetSerial() + CStr::FromUtf8(":" + std::to_string(int(value)));
    }
    CStr Label() const override { return u"label"; }
    CStr LabelIn(const NInstLog::CUnitConfig& unit) const override { return unit.GetSerial(); }
    bool TakesValue() const override { return TakesValueAnswer; }
    bool UsesContext() const override { return UsesContextAnswer; }
    int Kind() const override { return K; }
    std::shared_ptr<const CExpandType> GetShared() const override
    {
        static const auto instance = std::make_shared<const TestConverter>();
        return instance;
    }
};

using ValueTag = TestConverter<CFmtNum::CExpandType::ValueItem, true, false>;
using LabelTag = TestConverter<CFmtNum::CExpandType::NoItem, false, false>;
using TextTag = TestConverter<CFmtNum::CExpandType::TextItem, true, false>;
using UnitValueTag = TestConverter<CFmtNum::CExpandType::NoItem, true, true>;
using UnitLabelTag = TestConverter<CFmtNum::CExpandType::NoItem, false, true>;

class TaggedTextTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterExpandTag(u"[tv]", ValueTag());  // stored upper-cased
        RegisterExpandTag(u"[TL]", LabelTag());
        RegisterExpandTag(u"[TT]", TextTag());
        RegisterExpandTag(u"[TUV]", UnitValueTag());
        RegisterExpandTag(u"[TUL]", UnitLabelTag());
    }
};

CStr Expand(const char16_t* templateText, const std::vector<double>& values,
            const NInstLog::CUnitConfig* unit = nullptr)
{
    return CTaggedText::FromTemplate(templateText, values, unit).GetText();
}

}  // namespace

TEST_F(TaggedTextTest, SecondsAreWholeNumbersOfAtLeastOne)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case { double value; const char16_t* text; };
    const Case cases[] = {
        {0.4, u"1"}, {2.5, u"3"}, {-7.0, u"1"}, {59.49, u"59"}, {1.0, u"1"},
        // Values no whole number holds: NaN gives 1, the others saturate.
        {nan, u"1"}, {inf, u"2147483647"}, {1e300, u"2147483647"}, {-inf, u"1"},
    };
    for (const Case& c : cases) {
        const CTaggedText text = CTaggedText::FromTemplate(u"[SEC]", std::vector<double>{c.value}, nullptr);
        EXPECT_EQ(text.GetText(), CStr(c.text)) << c.value;
        ASSERT_EQ(text.GetItems().size(), 1u);
        EXPECT_TRUE(text.GetItems()[0].IsValue());
    }
    // A tag that begins with "[SEC]" counts as one.
    EXPECT_EQ(Expand(u"wait [SEC]s", {12.2}), CStr(u"wait 12s"));
}

TEST_F(TaggedTextTest, PrecisionTagsAndUnknownTags)
{
    struct Case { const char16_t* templateText; std::vector<double> values; const char16_t* text; };
    const Case cases[] = {
        {u"[3]", {1.23456}, u"1.235"},
        {u"[0]", {2.6}, u"3"},
        {u"[1]", {-0.25}, u"-0.2"},
        {u"[x]", {1.0}, u"[x]"},
        {u"[3]", {}, u"[3]"},                      // no value left: the tag stays
        {u"a[", {}, u"a["},                         // a tag running to the end stays
        {u"[TV", {5.0}, u"[TV"},                    // not a closed tag, so not the converter's
        {u"a", {}, u"a"},                           // one character expands to itself
        {u"x[tv]y", {4.0}, u"xv4y"},                // tags match without regard to case
        {u"[3] [0] [TL]", {1.5, 2.0}, u"1.500 2 label"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Expand(c.templateText, c.values), CStr(c.text)) << CStr(c.templateText).ToUtf8();
}

TEST_F(TaggedTextTest, ItemsFollowTheTagsThatTakeValues)
{
    // Two value tags and one value: the second stays, and still records a value item 0.
    const CTaggedText text = CTaggedText::FromTemplate(u"[TV] [TV] [TL]", std::vector<double>{7.0}, nullptr);
    EXPECT_EQ(text.GetText(), CStr(u"v7 [TV] label"));
    const CTaggedText::Items expected = {CTaggedText::CItem::Value(7.0), CTaggedText::CItem::Value(0.0)};
    EXPECT_EQ(text.GetItems(), expected);

    // A text converter records its text; expanded from items it shows that text again.
    const CTaggedText withText = CTaggedText::FromTemplate(u"<[TT]>", std::vector<double>{3.0}, nullptr);
    EXPECT_EQ(withText.GetText(), CStr(u"<v3>"));
    ASSERT_EQ(withText.GetItems().size(), 1u);
    EXPECT_FALSE(withText.GetItems()[0].IsValue());
    EXPECT_EQ(withText.GetItems()[0].GetText(), CStr(u"v3"));
    EXPECT_EQ(withText.GetItems()[0].GetValue(), 0.0);
    EXPECT_EQ(CTaggedText::FromTemplate(u"<[TT]>", withText.GetItems(), nullptr).GetText(), CStr(u"<v3>"));
    EXPECT_EQ(CTaggedText::FromTemplate(u"<[TT]>", CTaggedText::Items{}, nullptr).GetText(), CStr(u"<[TT]>"));
}

TEST_F(TaggedTextTest, ExpandingFromItemsReadsTheirValuesInOrder)
{
    const CTaggedText::Items items = {CTaggedText::CItem::Value(2.5), CTaggedText::CItem::Text(u"He"),
                                      CTaggedText::CItem::Value(1.23456)};
    const CTaggedText text = CTaggedText::FromTemplate(u"[SEC] [TV] [3] [3]", items, nullptr);
    // A text item reads as 0 where a value is taken; the items are kept as given.
    EXPECT_EQ(text.GetText(), CStr(u"3 v0 1.235 [3]"));
    EXPECT_EQ(text.GetItems(), items);
}

TEST_F(TaggedTextTest, TagsThatUseTheUnitNeedOne)
{
    eventlog_test::FakeUnit unit("/tmp", "SN7");
    EXPECT_EQ(Expand(u"[TUV] [TUL]", {2.0}, &unit), CStr(u"SN7:2 SN7"));
    EXPECT_EQ(Expand(u"[TUV] [TUL] [0]", {2.0, 5.0}), CStr(u"[TUV] [TUL] 5"));
    // No item for a tag of kind 2.
    EXPECT_TRUE(CTaggedText::FromTemplate(u"[TUV]", std::vector<double>{2.0}, &unit).GetItems().empty());
}

}  // namespace VESTRA_TEST_FILE
