// Adding entries: order and time stamps, the line shown in an attached view, the
// observers told, and comments typed by the user.
#include <gtest/gtest.h>

#include <vector>

#include "core/text/Format.h"
#include "sample/log/SampleLog.h"
#include "tests/sample/log/SampleLogTestSupport.h"

namespace VESTRA_TEST_FILE {

using namespace sample_log_test;

namespace {

// Drives the log in memory, with no hub and no file. Each test attaches what it needs to a fresh
// log, adds entries, then compares the stored entries, the lines a recording view received and the
// numbers recording observers pushed. Observers of one test share a single vector, so the order of
// its elements is the order of the calls. Comments take their text and the user's answer from a
// replaceable prompt hook.
class SampleLogEntriesTest : public ::testing::Test {
protected:
    // The hook lives outside the fixture, and one test installs a lambda that captures its locals
    // by reference; left in place, it would reach into a dead stack frame when called later.
    ~SampleLogEntriesTest() override { SampleLogCommentPromptHook() = nullptr; }

    CSampleLog log{static_cast<Hub*>(nullptr)};
};

}  // namespace

TEST_F(SampleLogEntriesTest, KeepsEntriesOldestFirstWithTheirTimes)
{
    log.AddEntry(Stamp(5, 0, 8), CStr(u"first"));
    // Stamped earlier than the entry before it, so a log that sorted by time would swap the two.
    log.AddEntry(Stamp(1, 0, 7), CStr(u"second, stamped earlier"));
    log.AddEntry(Stamp(9, 30, 12), CStr(u"third"));
    EXPECT_EQ(Texts(log), (std::vector<CStr>{CStr(u"first"), CStr(u"second, stamped earlier"), CStr(u"third")}));
    EXPECT_EQ(log.GetEntries()[0].GetTime(), Stamp(5, 0, 8));
    EXPECT_EQ(log.GetEntries()[1].GetTime(), Stamp(1, 0, 7));
    EXPECT_EQ(log.GetEntries()[2].GetTime(), Stamp(9, 30, 12));
}

TEST_F(SampleLogEntriesTest, EmptyTextIsNotLoggedNorShownNorTold)
{
    CRecordingView view;
    std::vector<int> calls;
    CRecordingObserver observer(calls, 1);
    log.SetView(&view);
    log.AddObserver(&observer);
    // View and observer are attached before this call; otherwise their empty records would prove
    // nothing.
    log.AddEntry(Stamp(), CStr());
    EXPECT_EQ(log.GetCount(), 0u);
    EXPECT_TRUE(view.lines.empty());
    EXPECT_TRUE(calls.empty());
}

TEST_F(SampleLogEntriesTest, AttachedViewShowsTheNewestLineOnTopWithATab)
{
    CRecordingView view;
    log.SetView(&view);
    CTimeStamp first = Stamp(1);
    CTimeStamp second = Stamp(2);
    log.AddEntry(first, CStr(u"older"));
    log.AddEntry(second, CStr(u"newer"));
    ASSERT_EQ(view.lines.size(), 2u);
    EXPECT_EQ(view.lines[0], second.GetDateTimeText() + CStr(u"\tnewer"));
    EXPECT_EQ(view.lines[1], first.GetDateTimeText() + CStr(u"\tolder"));

    log.SetView(nullptr);
    // Detaching stops only the display: the log grows to 3 entries while the view stays at 2
    // lines.
    log.AddEntry(Stamp(3), CStr(u"unseen"));
    EXPECT_EQ(view.lines.size(), 2u);
    EXPECT_EQ(log.GetCount(), 3u);

    // An entry without time shows none (not the date of time 0).
    CTimeStamp cleared;
    // A default-constructed stamp holds the current time, so it must be cleared to stand for no
    // time.
    cleared.Clear();
    EXPECT_EQ(SampleLogLine(cleared, CStr(u"untimed")), CStr(u"\tuntimed"));
}

TEST_F(SampleLogEntriesTest, ObserversAreToldInTheOrderTheyCameOncePerEntry)
{
    std::vector<int> calls;
    CRecordingObserver a(calls, 1), b(calls, 2), c(calls, 3);
    log.AddObserver(&b);
    log.AddObserver(&a);
    log.AddObserver(&b);  // already there
    log.AddObserver(&c);
    log.AddEntry(Stamp(), CStr(u"one"));
    // Registering 2, 1, 2, 3 gives 2, 1, 3: the repeat neither adds a call nor moves the observer
    // back.
    EXPECT_EQ(calls, (std::vector<int>{2, 1, 3}));

    calls.clear();
    log.RemoveObserver(&b);
    log.AddEntry(Stamp(), CStr(u"two"));
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST_F(SampleLogEntriesTest, ObserverRemovedWhileTheOthersAreToldIsNotCalled)
{
    std::vector<int> calls;
    CRecordingObserver later(calls, 2);
    // Changes the observer list from inside a notification. The other observer is registered after
    // this one, so a round run over a plain copy of the list would still call it and push 2.
    struct CRemover : ISampleLogObserver {
        CRemover(std::vector<int>& c, ISampleLogObserver* o) : calls(c), other(o) {}
        void OnSampleLogUpdate(CSampleLog& changed) override
        {
            calls.push_back(1);
            changed.RemoveObserver(this);
            changed.RemoveObserver(other);
        }
        std::vector<int>& calls;
        ISampleLogObserver* other;
    } remover(calls, &later);
    log.AddObserver(&remover);
    log.AddObserver(&later);
    log.AddEntry(Stamp(), CStr(u"entry"));
    EXPECT_EQ(calls, (std::vector<int>{1}));
}

TEST_F(SampleLogEntriesTest, CommentIsLoggedAsMessage2035AtTheCurrentTime)
{
    // Not a real window: the hook only records the pointer so that it can be compared.
    CWnd* const parent = reinterpret_cast<CWnd*>(0x10);
    CWnd* asked = nullptr;
    SampleLogCommentPromptHook() = [&](CWnd* window, CStr& text) {
        asked = window;
        text = CStr(u"Tube cracked at the neck");
        return true;
    };
    const std::int64_t before = CTimeStamp().GetTime64();
    EXPECT_TRUE(log.AddComment(parent));
    const std::int64_t after = CTimeStamp().GetTime64();
    EXPECT_EQ(asked, parent);
    ASSERT_EQ(log.GetCount(), 1u);
    // The hook supplied only the part after the colon; AddComment puts the prefix in front.
    EXPECT_EQ(log.GetEntries()[0].GetText(), CStr(u"Comment: Tube cracked at the neck"));
    const std::int64_t stamped = log.GetEntries()[0].GetTime().GetTime64();
    EXPECT_GE(stamped, before);
    EXPECT_LE(stamped, after);
}

TEST_F(SampleLogEntriesTest, CancelledOrEmptyCommentAddsNothing)
{
    EXPECT_FALSE(log.AddComment(nullptr));  // no prompt installed

    // The text is filled in but the answer is false: the answer decides, whatever was typed.
    SampleLogCommentPromptHook() = [](CWnd*, CStr& text) {
        text = CStr(u"typed, then cancelled");
        return false;
    };
    EXPECT_FALSE(log.AddComment(nullptr));

    // The opposite case: the prompt is accepted, but there is no text to log.
    SampleLogCommentPromptHook() = [](CWnd*, CStr& text) {
        text.Empty();
        return true;
    };
    EXPECT_FALSE(log.AddComment(nullptr));
    EXPECT_EQ(log.GetCount(), 0u);
}

}  // namespace VESTRA_TEST_FILE
