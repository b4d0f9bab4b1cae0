/*
 * Checks slots that are found by a function type and a tag, and the comparison of those slots with
 * lists of expected hooks. CheckHooks sorts its findings into empty hooks, known gaps and slots
 * that no list holds. Slots are shared state that outlasts a single test, so the fixture empties
 * the listed ones afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/hooks/HookList.h"
#include "core/hooks/SeamSlot.h"

namespace VESTRA_TEST_FILE {

namespace {

using Answer = std::function<bool()>;
// The tags are declared but never defined; they serve only to tell slots of the same type apart.
struct SFirstAnswerTag;
struct SSecondAnswerTag;
struct SLaterPartTag;

// A bundle says itself whether every member is set.
struct SBundle {
    std::function<int()> first;
    std::function<int()> second;
    // A bundle with one function set still counts as empty, so the check reports it until both are
    // there.
    bool IsComplete() const { return first && second; }
};
struct SBundleTag;

struct SUnlistedTag;
struct SSeamTag;

// The last entry is a gap by declaration: its empty slot is reported under knownGaps and not as
// missing.
const NHooks::SHookEntry kTestHooks[] = {
    NHooks::Hook<Answer, SFirstAnswerTag>("First", "test"),
    NHooks::Hook<Answer, SSecondAnswerTag>("Second", "test"),
    NHooks::Hook<SBundle, SBundleTag>("Bundle", "test"),
    NHooks::KnownGap<Answer, SLaterPartTag>("Later", "test"),
};

// Whether a tag of this file is among the names, whatever namespaces the build gives the file.
bool Contains(const std::vector<std::string>& names, const std::string& tag) {
    // The text {anonymous} is GCC's spelling of an unnamed namespace, so this match depends on how
    // the compiler prints names.
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& name) { return name.ends_with("{anonymous}::" + tag); });
}

class HookListTest : public ::testing::Test {
protected:
    // The check test begins by expecting all three hooks to be empty, so a function left behind by
    // another test would change its result.
    void TearDown() override {
        HookSlot<Answer, SFirstAnswerTag>() = nullptr;
        HookSlot<Answer, SSecondAnswerTag>() = nullptr;
        HookSlot<SBundle, SBundleTag>() = {};
    }
};

TEST_F(HookListTest, TwoSlotsOfOneFunctionTypeAreDistinct) {
    Answer& first = HookSlot<Answer, SFirstAnswerTag>();
    Answer& second = HookSlot<Answer, SSecondAnswerTag>();
    EXPECT_NE(&first, &second);
    first = [] { return true; };
    EXPECT_FALSE(second);
    second = [] { return false; };
    first = nullptr;
    EXPECT_TRUE(second);
    EXPECT_FALSE(first);
}

TEST_F(HookListTest, TheCheckNamesEachEmptyHookAndKeepsKnownGapsApart) {
    const NHooks::HookList lists[] = {kTestHooks};
    NHooks::SHookCheck check = NHooks::CheckHooks(lists);
    EXPECT_EQ(check.missing, (std::vector<std::string>{"First", "Second", "Bundle"}));
    EXPECT_EQ(check.knownGaps, std::vector<std::string>{"Later"});

    HookSlot<Answer, SFirstAnswerTag>() = [] { return true; };
    // Only half of the bundle is filled, so Bundle stays among the missing hooks below.
    HookSlot<SBundle, SBundleTag>().first = [] { return 1; };
    check = NHooks::CheckHooks(lists);
    EXPECT_EQ(check.missing, (std::vector<std::string>{"Second", "Bundle"}));

    HookSlot<Answer, SSecondAnswerTag>() = [] { return true; };
    HookSlot<SBundle, SBundleTag>().second = [] { return 2; };
    check = NHooks::CheckHooks(lists);
    EXPECT_TRUE(check.missing.empty());
    EXPECT_EQ(check.knownGaps, std::vector<std::string>{"Later"});
}

TEST_F(HookListTest, ASlotThatNoListHoldsIsCaughtByItsTag) {
    // No entry of kTestHooks carries this tag, so the check has to learn of the slot from the slot
    // itself.
    HookSlot<Answer, SUnlistedTag>() = [] { return true; };
    const NHooks::HookList lists[] = {kTestHooks};
    const NHooks::SHookCheck check = NHooks::CheckHooks(lists);
    EXPECT_TRUE(Contains(check.unlisted, "SUnlistedTag")) << ::testing::PrintToString(check.unlisted);
    // The listed slots are not reported as unlisted, and a seam is no slot at all.
    EXPECT_FALSE(Contains(check.unlisted, "SFirstAnswerTag"));
    SeamSlot<Answer, SSeamTag>() = [] { return true; };
    EXPECT_FALSE(Contains(NHooks::CheckHooks(lists).unlisted, "SSeamTag"));
}

TEST(HookTagNameTest, TakesTheTagOutOfTheCompilersSpelling) {
    // GCC writes the first form, with the word "with", and Clang the second. The name runs from
    // behind "Tag = " to the closing bracket and keeps its namespace; a text without that pattern
    // comes back unchanged.
    EXPECT_EQ(NHooks::TagName("const char* NHooks::TagSpelling() [with Tag = SPdfOutputCheckTag]"),
              "SPdfOutputCheckTag");
    EXPECT_EQ(NHooks::TagName("const char *NHooks::TagSpelling() [Tag = ns::STag]"), "ns::STag");
    EXPECT_EQ(NHooks::TagName("odd"), "odd");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
