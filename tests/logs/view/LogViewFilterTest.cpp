/*
 * Checks how a view choice, six box flags plus a filter text, becomes an event filter, and which
 * live events such a filter shows. Choice and Desc make the inputs, and Build hands them to
 * BuildViewFilter and fails the test if an error text comes back. The case that expects an error
 * therefore calls BuildViewFilter itself. The live-event test sets its filters up by hand, so it
 * does not depend on the building step.
 */
#include "logs/view/LogViewFilter.h"

#include <gtest/gtest.h>

#include <memory>

namespace VESTRA_TEST_FILE {

namespace {

using NInstLog::SViewChoice;

NInstLog::EventDescPtr Desc(int category, int kind = 0)
{
    auto desc = std::make_shared<NInstLog::SEventDesc>();
    desc->category = category;
    desc->code = 1;
    desc->kind = kind;
    return desc;
}

SViewChoice Choice(std::array<std::uint16_t, 6> flags, const char* filter = "", bool filterEnabled = true)
{
    SViewChoice choice;
    choice.flags = flags;
    choice.filterText = CStr::FromUtf8(filter);
    choice.filterEnabled = filterEnabled;
    return choice;
}

NInstLog::SEventFilter Build(const SViewChoice& choice, const std::vector<NInstLog::EventDescPtr>& descs = {})
{
    std::string error;
    NInstLog::SEventFilter filter = NInstLog::BuildViewFilter(choice, descs, error);
    // A non-fatal check, so the caller still gets the filter; ASSERT_TRUE would not compile in a
    // function that returns a value.
    EXPECT_TRUE(error.empty()) << error;
    return filter;
}

}  // namespace

TEST(LogViewFilterTest, CheckedCategoriesZeroToFourAreListedNewestFirst)
{
    const NInstLog::SEventFilter filter = Build(Choice({1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(filter.categories, (std::vector<int>{0, 2, 4}));
    EXPECT_TRUE(filter.newestFirst);
    EXPECT_FALSE(filter.regexMode);
    EXPECT_FALSE(filter.HasStartTime());
    EXPECT_FALSE(filter.HasEndTime());
}

TEST(LogViewFilterTest, FilterTextCountsOnlyWithBoxFiveAndAnEnabledField)
{
    // The second and third rows each change one input of the first; the rest keep box and field on
    // and vary only the text.
    const struct {
        std::array<std::uint16_t, 6> flags;
        const char* text;
        bool enabled;
        bool regexMode;
    } cases[] = {
        {{1, 0, 0, 0, 0, 1}, "regex:1[0-9]", true, true},
        {{1, 0, 0, 0, 0, 0}, "regex:1[0-9]", true, false},   // box 5 clear
        {{1, 0, 0, 0, 0, 1}, "regex:1[0-9]", false, false},  // field disabled
        {{1, 0, 0, 0, 0, 1}, "", true, false},
        {{1, 0, 0, 0, 0, 1}, "3-9", true, false},  // a range: no expression
        {{1, 0, 0, 0, 0, 1}, "8,12", true, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Build(Choice(c.flags, c.text, c.enabled)).regexMode, c.regexMode) << c.text;
}

TEST(LogViewFilterTest, ExpressionMatchesTheCategoryNumbers)
{
    const NInstLog::SEventFilter filter = Build(Choice({1, 0, 0, 0, 0, 1}, "8,12"));
    ASSERT_TRUE(filter.regexMode);
    EXPECT_TRUE(std::regex_search("12", filter.expression));
    EXPECT_TRUE(std::regex_search("8", filter.expression));
    // 18 and 112 contain 8 and 12, so regex_search would find them if the expression did not cover
    // the whole number.
    EXPECT_FALSE(std::regex_search("18", filter.expression));
    EXPECT_FALSE(std::regex_search("112", filter.expression));
}

TEST(LogViewFilterTest, AnExpressionThatDoesNotCompileGivesItsErrorAndNoExpression)
{
    std::string error;
    const NInstLog::SEventFilter filter =
        NInstLog::BuildViewFilter(Choice({1, 1, 0, 0, 0, 1}, "regex:1[0-"), {}, error);
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(filter.regexMode);
    // The failed expression does not cost the checked boxes: 0 and 1 still come through.
    EXPECT_EQ(filter.categories, (std::vector<int>{0, 1}));
}

TEST(LogViewFilterTest, BoxTwoAddsRegisteredCategoriesFromFiveUp)
{
    // Categories 0 and 3 are below five, so box 2 does not bring them in. The 2 in the results is
    // the box's own category. "regex:1" does not match 5 or 9, yet both stay listed.
    const std::vector<NInstLog::EventDescPtr> descs = {Desc(0), Desc(3), Desc(5), Desc(9), Desc(11, 2)};
    // Without an expression the kind-2 descriptor stays out.
    EXPECT_EQ(Build(Choice({0, 0, 1, 0, 0, 0}), descs).categories, (std::vector<int>{2, 5, 9}));
    // With one it comes in.
    EXPECT_EQ(Build(Choice({0, 0, 1, 0, 0, 1}, "regex:1"), descs).categories, (std::vector<int>{2, 5, 9, 11}));
    // Box 2 clear: none of them.
    EXPECT_EQ(Build(Choice({1, 0, 0, 0, 0, 0}), descs).categories, (std::vector<int>{0}));
}

TEST(LogViewFilterTest, LiveEventsGoByTheCategoryListAlone)
{
    NInstLog::SEventFilter withSeven = NInstLog::DefaultEventFilter();
    // Listing 7 also lets in 2, 5, 8 and 12, while 1, 3 and 6 stay out, as does 12 with kind 2.
    withSeven.categories = {0, 7};
    withSeven.regexMode = true;
    // Matches only 9, so if live events were held to it, none of the cases below would show.
    withSeven.expression = std::regex("^9$");
    NInstLog::SEventFilter withoutSeven = NInstLog::DefaultEventFilter();
    withoutSeven.categories = {0, 3};
    const struct {
        int category;
        int kind;
        bool withSeven;
        bool withoutSeven;
    } cases[] = {
        {0, 0, true, true},  {3, 0, false, true}, {2, 0, true, false}, {5, 0, true, false},
        {6, 0, false, false}, {7, 0, true, false}, {8, 0, true, false}, {12, 0, true, false},
        {12, 2, false, false}, {1, 0, false, false},
    };
    for (const auto& c : cases) {
        NInstLog::SEvent event;
        event.desc = Desc(c.category, c.kind);
        EXPECT_EQ(NInstLog::ShowsLiveEvent(withSeven, event), c.withSeven) << c.category << " kind " << c.kind;
        EXPECT_EQ(NInstLog::ShowsLiveEvent(withoutSeven, event), c.withoutSeven) << c.category;
    }
}

}  // namespace VESTRA_TEST_FILE
