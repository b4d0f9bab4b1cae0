/*
 * Checks a registry of items that can report their state, and the status report built from it. An
 * item joins the registry when it is constructed, provided the registry exists then, and leaves
 * when it is destroyed; neither step is called by the tests themselves. The report is a heading
 * followed by each listed item's name and state, in the order of registration. The registry is
 * shared by the whole process, so the fixture destroys it before and after each test and every
 * test calls Create itself.
 */
#include "core/debug/DebugShowState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/log/Logger.h"
#include "core/text/Str.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

// Registration happens in the base class, whose constructor runs before m_name is set. The name
// can therefore be asked for only once the item is fully built.
class TestItem : public CDebugShowStateItem {
public:
    explicit TestItem(std::string name, std::string state = {}) : m_name(std::move(name)), m_state(std::move(state)) {}
    CStr GetName() const override { return CStr::FromUtf8(m_name); }
    // Adds no line end of its own, so a state text must bring its own.
    void ShowState(std::ostream& out) const override { out << m_state; }

private:
    std::string m_name;
    std::string m_state;
};

// Goes through the registry's own count and order; without a registry the list is empty.
std::vector<std::string> RegisteredNames() {
    std::vector<std::string> names;
    const CDebugShowState* registry = CDebugShowState::Get();
    for (int i = 0; registry && i < registry->GetCount(); ++i) names.push_back(registry->GetItem(i)->GetName().ToUtf8());
    return names;
}

// Each test makes its own registry and leaves none behind.
class DebugShowStateTest : public ::testing::Test {
protected:
    // Also runs when no registry exists, as after a test that has already destroyed its own.
    void SetUp() override { CDebugShowState::Destroy(); }
    void TearDown() override { CDebugShowState::Destroy(); }
};

TEST_F(DebugShowStateTest, ItemsRegisterOnlyWhileTheRegistryExists) {
    TestItem early("early");
    EXPECT_EQ(CDebugShowState::Get(), nullptr);
    ASSERT_TRUE(CDebugShowState::Create());
    EXPECT_FALSE(CDebugShowState::Create());  // one per process
    TestItem first("first");
    // The copy registers as an item of its own, so the same name is listed twice, while the item
    // built before Create stays out.
    TestItem copy(first);
    EXPECT_THAT(RegisteredNames(), ::testing::ElementsAre("first", "first"));
    // The registry goes while two listed items are still alive; their destructors run later
    // without one.
    CDebugShowState::Destroy();
    TestItem late("late");  // finds no registry; nor do the destructors that follow
    EXPECT_EQ(CDebugShowState::Get(), nullptr);
}

TEST_F(DebugShowStateTest, RemovingAnItemClosesTheGap) {
    ASSERT_TRUE(CDebugShowState::Create());
    TestItem a("a");
    // Held by pointer so that it can be destroyed while its neighbours on both sides stay.
    auto b = std::make_unique<TestItem>("b");
    TestItem c("c");
    b.reset();
    EXPECT_THAT(RegisteredNames(), ::testing::ElementsAre("a", "c"));
}

TEST_F(DebugShowStateTest, DestroyingAnUnregisteredItemChangesNothing) {
    // Built before Create, so it is never listed.
    auto outsider = std::make_unique<TestItem>("outsider");
    ASSERT_TRUE(CDebugShowState::Create());
    TestItem a("a");
    TestItem b("b");
    // Removal has to look for this very item. Taking out the first or last entry instead would
    // lose "a" or "b".
    outsider.reset();
    EXPECT_THAT(RegisteredNames(), ::testing::ElementsAre("a", "b"));
}

TEST_F(DebugShowStateTest, TheHundredAndFirstItemIsNotListed) {
    ASSERT_TRUE(CDebugShowState::Create());
    std::vector<std::unique_ptr<TestItem>> items;
    // item0 to item99 fill the 100 places and item100 finds no room.
    for (int i = 0; i < 101; ++i) items.push_back(std::make_unique<TestItem>("item" + std::to_string(i)));
    ASSERT_EQ(CDebugShowState::Get()->GetCount(), CDebugShowState::kMaxItems);
    EXPECT_EQ(RegisteredNames().back(), "item99");
    EXPECT_EQ(CDebugShowState::Get()->BuildReport().find("item100"), std::string::npos);
    // Room again once one goes: the unlisted item's own destruction changes nothing.
    items[100].reset();
    // Only this removal counts: 100 listed items become 99. Had the unlisted item's destruction
    // also removed one, 98 would remain.
    items[0].reset();
    EXPECT_EQ(CDebugShowState::Get()->GetCount(), 99);
}

TEST_F(DebugShowStateTest, ReportWithoutItemsIsTheHeadingAlone) {
    ASSERT_TRUE(CDebugShowState::Create());
    EXPECT_EQ(CDebugShowState::Get()->BuildReport(), "CDebugShowState::OnShowStatus\n");
}

TEST_F(DebugShowStateTest, ReportListsNameThenStateInRegistrationOrder) {
    ASSERT_TRUE(CDebugShowState::Create());
    // The state ends with a line end, so the next name starts on a new line.
    TestItem port("Port 1", "state: idle\npressure: 0\n");
    // The two escaped bytes are the UTF-8 form of one accented letter. The empty state must not
    // leave a blank line behind.
    TestItem degas("Degas \xC3\xA9tat", "");
    EXPECT_EQ(CDebugShowState::Get()->BuildReport(),
              "CDebugShowState::OnShowStatus\nPort 1\nstate: idle\npressure: 0\nDegas \xC3\xA9tat\n");
}

TEST_F(DebugShowStateTest, ShowStatusWritesDebugOutputAndTheMessageLog) {
    TempFolder folder;
    auto record = std::make_shared<LogUIRecord>();
    // Puts a fresh logger in place and keeps the former one, so that messages of this test alone
    // reach the record.
    std::shared_ptr<CLogger> saved = CLogger::Replace();
    // The test and the fake UI share the record, so the messages can still be read after the
    // logger has been swapped back.
    ASSERT_TRUE(CLogger::Get()->AttachUI(std::make_unique<FakeLogUI>(folder / "vestra.LOG", kDefaultLogLimit, record)));

    ASSERT_TRUE(CDebugShowState::Create());
    TestItem port("Port 1", "state: idle\n");
    ::testing::internal::CaptureStderr();
    // Stderr is captured around this call alone, which keeps output from the setup out of the
    // comparison.
    int answer = CDebugShowState::Get()->OnShowStatus();
    std::string debugOutput = ::testing::internal::GetCapturedStderr();
    CLogger::Replace(saved);

    EXPECT_EQ(answer, 1);
    EXPECT_EQ(debugOutput, "CDebugShowState::OnShowStatus\nPort 1\nstate: idle\n");
    std::vector<std::string> logged;
    for (const ShownMessage& message : record->shown) logged.push_back(message.text);
    // Debug output gets the report as one text, while the log gets one message per line, without
    // the line ends.
    EXPECT_THAT(logged, ::testing::ElementsAre("CDebugShowState::OnShowStatus", "Port 1", "state: idle"));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
