/*
 * Sets and clears the process-wide option flags and checks both the flags and what observers hear
 * about them. Recorders append to the fixture's log, so a test can compare a whole sequence of
 * notifications. Some tests destroy observers, make new ones or set another flag from inside a
 * notification, which pins down the order of telling. An index outside the flags must reach the
 * logger but no observer.
 */
#include "core/options/OptionFlags.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/log/Logger.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

struct Call {
    std::string observer;
    int index;
    bool on;
    // Lets EXPECT_EQ compare two logs as whole vectors.
    bool operator==(const Call&) const = default;
};

using CallLog = std::vector<Call>;

// Writes every change it hears into a log shared by the observers of a test, so the
// order between observers shows.
class Recorder : public COptionKeyNotify {
public:
    Recorder(std::string name, CallLog& log) : m_name(std::move(name)), m_log(log) {}
    // The entry is written before the hook runs, so whatever the hook causes comes later in the
    // log. No member is used after the hook, because a hook may destroy this recorder.
    void OnOptionChanged(int index, bool on) override {
        m_log.push_back({m_name, index, on});
        if (m_onChange) m_onChange(index, on);
    }
    std::function<void(int, bool)> m_onChange;

private:
    std::string m_name;
    // Only a reference, so the log must outlive the recorder. The fixture's log does, since a
    // test's local recorders go first.
    CallLog& m_log;
};

// The flags are process-wide: each test starts with all of them clear.
class OptionFlagsTest : public ::testing::Test {
protected:
    // ClearOption tells observers even when the flag was already clear. No recorder of the test
    // exists yet at this point, so its log starts empty; in TearDown the local ones are already
    // gone.
    void SetUp() override {
        for (int i = 0; i < kOptionCount; ++i) ClearOption(i);
    }
    void TearDown() override { SetUp(); }

    CallLog m_log;
};

TEST_F(OptionFlagsTest, EachFlagIsSetAndClearedOnItsOwn) {
    for (int index : {0, 1, 6, 8, 17, 20, 27}) {
        SetOption(index);
        // Looking at all flags, not just the one set, shows a change that spills over into another
        // flag.
        for (int other = 0; other < kOptionCount; ++other)
            EXPECT_EQ(IsOptionSet(other), other == index) << index << " set, " << other << " tested";
        ClearOption(index);
        EXPECT_FALSE(IsOptionSet(index));
    }
}

TEST_F(OptionFlagsTest, WithoutObserversOnlyTheFlagChanges) {
    SetOption(kServiceModeOption);
    SetOption(kServiceModeOption);
    EXPECT_TRUE(IsOptionSet(kServiceModeOption));
    ClearOption(kServiceModeOption);
    ClearOption(kServiceModeOption);
    EXPECT_FALSE(IsOptionSet(kServiceModeOption));
}

TEST_F(OptionFlagsTest, EveryCallTellsEveryObserverNewestFirstEvenWithoutAChange) {
    Recorder older("older", m_log);
    Recorder newer("newer", m_log);
    SetOption(17);
    SetOption(17);
    ClearOption(4);  // already clear
    const CallLog expected = {
        {"newer", 17, true}, {"older", 17, true},
        {"newer", 17, true}, {"older", 17, true},
        {"newer", 4, false}, {"older", 4, false},
    };
    EXPECT_EQ(m_log, expected);
}

TEST_F(OptionFlagsTest, ObserverSeesTheNewValueWhenTold) {
    Recorder observer("o", m_log);
    bool seen = false;
    // The hook ignores the value it is passed and asks for the flag itself, so the flag must be
    // stored before observers are told.
    observer.m_onChange = [&](int index, bool) { seen = IsOptionSet(index); };
    SetOption(8);
    EXPECT_TRUE(seen);
}

TEST_F(OptionFlagsTest, DestroyedObserverIsNotToldAgain) {
    Recorder staying("staying", m_log);
    auto leaving = std::make_unique<Recorder>("leaving", m_log);
    SetOption(1);
    // Destroying the observer is all it takes to stop the notifications; there is no separate call
    // to sign off.
    leaving.reset();
    ClearOption(1);
    const CallLog expected = {{"leaving", 1, true}, {"staying", 1, true}, {"staying", 1, false}};
    EXPECT_EQ(m_log, expected);
}

TEST_F(OptionFlagsTest, ObserversDestroyedOrMadeWhileTellingAreHandled) {
    // Newest first: first, then second, then third.
    auto third = std::make_unique<Recorder>("third", m_log);
    auto second = std::make_unique<Recorder>("second", m_log);
    Recorder first("first", m_log);
    std::unique_ptr<Recorder> late;
    first.m_onChange = [&](int, bool) {
        // Makes the hook act once. When ClearOption calls it again, second is already gone, and
        // late must not be replaced.
        if (!second) return;
        second.reset();  // the observer it would tell next
        late = std::make_unique<Recorder>("late", m_log);
    };
    third->m_onChange = [&](int, bool) { third.reset(); };  // destroys itself

    // In this round first removes second and makes late, then third hears the change and destroys
    // itself. The next round starts with late, now the newest, followed by first.
    SetOption(20);
    ClearOption(20);
    const CallLog expected = {
        {"first", 20, true}, {"third", 20, true},  // second gone, late not yet told
        {"late", 20, false}, {"first", 20, false},
    };
    EXPECT_EQ(m_log, expected);
}

TEST_F(OptionFlagsTest, ChangeMadeByAnObserverReachesEveryoneBeforeTheRestOfTheFirst) {
    Recorder older("older", m_log);
    Recorder newer("newer", m_log);
    newer.m_onChange = [&](int index, bool on) {
        // The condition ends the nesting: the inner call arrives here with index 1 and sets
        // nothing more.
        if (index == 0 && on) SetOption(1);
    };
    // newer hears 0 and sets 1 from inside that notification. The inner round tells newer and
    // older about 1 before the outer round goes on to tell older about 0.
    SetOption(0);
    const CallLog expected = {
        {"newer", 0, true}, {"newer", 1, true}, {"older", 1, true}, {"older", 0, true},
    };
    EXPECT_EQ(m_log, expected);
    EXPECT_TRUE(IsOptionSet(0) && IsOptionSet(1));
}

TEST_F(OptionFlagsTest, IndexOutsideTheFlagsChangesNothingAndIsLogged) {
    // Keeps the logger in use so far, to be put back at the end of the test.
    const std::shared_ptr<CLogger> saved = CLogger::Replace();
    TempFolder folder;
    auto record = std::make_shared<LogUIRecord>();
    ASSERT_TRUE(CLogger::Get()->AttachUI(std::make_unique<FakeLogUI>(folder / "vestra.LOG", kDefaultLogLimit, record)));

    Recorder observer("o", m_log);
    for (int index : {-1, kOptionCount, 1000}) {
        SetOption(index);
        ClearOption(index);
        EXPECT_FALSE(IsOptionSet(index));
    }
    for (int i = 0; i < kOptionCount; ++i) EXPECT_FALSE(IsOptionSet(i)) << i;
    EXPECT_TRUE(m_log.empty());
    ASSERT_EQ(record->lines.size(), 6u);
    EXPECT_NE(record->lines[2].find("Option flag 28 does not exist"), std::string::npos) << record->lines[2];

    CLogger::Replace(saved);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
