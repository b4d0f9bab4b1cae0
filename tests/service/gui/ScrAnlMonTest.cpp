// The script monitor over a far side the test plays: the start of a run, the order in
// which missing segments are asked for, the replies it takes, the marks of the ports,
// the end of a run and its waits, the saved state and the resumption of a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "service/gui/ScrAnlMonCtrl.h"
#include "service/gui/ScrAnlMonLog.h"
#include "service/gui/ScrAnlMonTable.h"
#include "tests/service/gui/ScrRunFixture.h"

namespace VESTRA_TEST_FILE {

using namespace scrrun_test;

namespace {

// Drives a script monitor against a scripted far side and checks what it sends, stores and marks.
// A test plays the instrument through Status, Reply and Items, moves time on with Tick, then reads
// the messages sent and the monitor's counters. The monitor's table asks for recording segments
// and its log collects announced items, and both must be finished before the run can end. Most
// tests go through Running, which needs the monitor made and activated before the first status.
// The helpers here build cut replies and a saved state byte by byte.
std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> bytes, std::size_t size)
{
    // Cutting the complete three-point reply to 11 bytes leaves its head incomplete, which the
    // reply test relies on.
    bytes.resize(size);
    return bytes;
}

// Adds the usual opening of a test to the shared fixture. A test that needs a status before the
// monitor exists, as the resumption tests do, calls Make itself instead.
class ScrAnlMonTest : public ScrRunTest {
protected:
    // A started run whose status the far side sends; the messages of the start are taken.
    CTestMonitor& Running(const SStatus& status)
    {
        // The order matters: the status comes after Activate, so it is taken by a run already
        // under way and can trigger the first request at once.
        CTestMonitor& m = Make();
        Tick(1000);  // the run starts a while after the monitor was made
        m.Activate();
        Status(status);
        return m;
    }
};

TEST_F(ScrAnlMonTest, StartSendsTheScriptAndAttachesTheListeners)
{
    // Both ports carry the old result 7, so the zeros checked below can only come from the start
    // of the run.
    SamplesOn({{0, 7}, {2, 7}});
    CTestMonitor& m = Make();
    m.Activate();
    EXPECT_TRUE(m.IsActive());
    EXPECT_EQ(samples->GetPortResult(0), 0);
    EXPECT_EQ(samples->GetPortResult(2), 0);
    EXPECT_EQ(m.GetPendingTasks(), 3);
    EXPECT_EQ(m.logAttached, 1);
    EXPECT_EQ(m.started, 1);
    EXPECT_EQ(m.identities, 1);
    // Just one message goes out at the start, with no request for a segment, because no status has
    // told the table what exists.
    EXPECT_EQ(SentIds(), std::vector<int>{3});
    EXPECT_TRUE(m.GetCtrl().IsAttached());
    EXPECT_TRUE(m.GetTable().IsAttached());
    EXPECT_EQ(m.GetTable().GetPhase(), CScrAnlMonTable::kCollecting);
    EXPECT_EQ(m.GetLog().GetPhase(), CScrAnlMonLog::kCollecting);
}

// A row reads oldest segment, newest segment, points produced in the newest. A request is a pair
// of recording and segment. With {5, 7, 1} and nothing received, segments 0 to 4 are no longer
// held, so recording 1 is asked for segment 5.
TEST_F(ScrAnlMonTest, TheRequestFollowsTheRows)
{
    // Recording 0 holds the one request while the others' rows come; its answer
    // completes its segment, so the choice among the others follows.
    struct Case {
        const char* what;
        std::vector<SRow> rows;
        std::pair<int, int> next;
    };
    // In the first case recording 1 lacks five points but no whole segment, while recording 2
    // lacks segment 0 entirely and goes first. In the second the newest segments are 1, 3 and 2,
    // so recording 2 is furthest behind. In the third, recordings 2 and 3 are equally far behind.
    const Case cases[] = {
        {"behind by segments before points only", {{0, 0, 5}, {0, 1, 2}}, {2, 0}},
        {"furthest behind first", {{0, 1, 1}, {0, 3, 1}, {0, 2, 1}}, {2, 0}},
        {"the lower index on a tie", {{0, 0, 0}, {0, 2, 1}, {0, 2, 1}}, {2, 0}},
        {"the oldest held segment when the window moved", {{5, 7, 1}}, {1, 5}},
    };
    for (const Case& c : cases) {
        channel = std::make_unique<CScrCommTransport>(nullptr, 4);
        // Row {0, 1, 0} puts recording 0 one whole segment behind, so its segment 0 is asked for
        // without any wait.
        Running({.rows = {{0, 1, 0}}});
        ASSERT_EQ(Requests(), (std::vector<std::pair<int, int>>{{0, 0}})) << c.what;
        std::vector<SRow> rows = {{0, 1, 0}};
        rows.insert(rows.end(), c.rows.begin(), c.rows.end());
        Status({.rows = rows});
        // The new rows must not cause a second request while the first is open. Requests also
        // takes what it returns, so the earlier request does not show up again here.
        EXPECT_TRUE(Requests().empty()) << c.what;
        // The last-segment flag moves recording 0 to segment 1, which has no points yet. Nothing
        // is missing there any more, and it drops out of the choice.
        Reply(ReplyBytes(0, 0, 3, true));
        const auto asked = Requests();
        ASSERT_EQ(asked.size(), 1u) << c.what;
        EXPECT_EQ(asked[0], c.next) << c.what;
        monitor.reset();
    }
}

// Segment 0 is the newest and lacks only its five points, so the request waits for 4,900 + 100 ms.
// After a reply the same wait takes until the second retry, as
// TheLastSegmentFlagMovesToTheNextSegment shows.
TEST_F(ScrAnlMonTest, PointsOnlyAreAskedAfter5000MsWhileCollecting)
{
    Running({.rows = {{0, 0, 5}}});
    EXPECT_TRUE(Requests().empty());
    Tick(4900);
    EXPECT_TRUE(Requests().empty());
    Tick(100);
    EXPECT_EQ(Requests(), (std::vector<std::pair<int, int>>{{0, 0}}));
}

TEST_F(ScrAnlMonTest, PointsOnlyAreAskedAtOnceWhileFinishing)
{
    CTestMonitor& m = Running({.rows = {{0, 0, 5}}});
    // Run state 3 starts a grace of 2,000 ms. The request then arrives well before the 5,000 ms
    // that hold while collecting, so it is the finishing phase that lifts the wait.
    Status({.runState = 3, .rows = {{0, 0, 5}}});
    Tick(1900);
    EXPECT_TRUE(Requests().empty());
    Tick(100);  // the grace
    EXPECT_EQ(m.finishing, 1);
    EXPECT_EQ(Requests(), (std::vector<std::pair<int, int>>{{0, 0}}));
}

TEST_F(ScrAnlMonTest, RepliesAreTakenOnlyWhenTheyAnswerTheRequestWhole)
{
    struct Case {
        const char* what;
        std::vector<std::uint8_t> reply;
        bool taken;
    };
    // Each rejected reply differs from the open request {0, 0} or from its own announcement in one
    // respect. The row case announces three points but carries two.
    const Case cases[] = {
        {"another recording", ReplyBytes(1, 0, 3), false},
        {"another segment", ReplyBytes(0, 1, 3), false},
        {"no points", ReplyBytes(0, 0, 0), false},
        {"the head cut", Cut(ReplyBytes(0, 0, 3), 11), false},
        {"fewer rows than announced", ReplyBytes(0, 0, 3, false, 2, 2), false},
        {"the whole answer", ReplyBytes(0, 0, 3, false, 2), true},
    };
    for (const Case& c : cases) {
        channel = std::make_unique<CScrCommTransport>(nullptr, 4);
        // With newest segment 1, segment 0 is missing as a whole and is requested at once, with no
        // wait for points.
        CTestMonitor& m = Running({.rows = {{0, 1, 3}}});
        ASSERT_EQ(Requests(), (std::vector<std::pair<int, int>>{{0, 0}})) << c.what;
        Reply(c.reply);
        // The save count is 1 for rejected and taken replies alike, so it cannot tell them apart.
        // The reply list and the received points below do.
        EXPECT_EQ(m.saves, 1) << c.what;
        EXPECT_EQ(m.replies.size(), c.taken ? 1u : 0u) << c.what;
        // Segment 0 is not complete either way (no last-segment flag): asked again.
        EXPECT_EQ(Requests(), (std::vector<std::pair<int, int>>{{0, 0}})) << c.what;
        EXPECT_EQ(m.GetTable().GetReceivedPoints()[0], c.taken ? 3 : 0) << c.what;
        monitor.reset();
    }
}

// Follows one recording through two segments. The flagged reply closes segment 0 and sets the
// position to segment 1 with 0 points, then two replies bring that segment from 0 to 1 to 2
// points.
TEST_F(ScrAnlMonTest, TheLastSegmentFlagMovesToTheNextSegment)
{
    CTestMonitor& m = Running({.rows = {{0, 1, 2}}});
    ASSERT_EQ(Requests(), (std::vector<std::pair<int, int>>{{0, 0}}));
    Reply(ReplyBytes(0, 0, 4, true));
    // The third number is the count of points held before the reply, not the four it brought.
    EXPECT_EQ(m.replies, (std::vector<CTestMonitor::SReply>{{0, 0, 0}}));
    EXPECT_EQ(m.GetTable().GetReceivedSegments()[0], 1);
    EXPECT_EQ(m.GetTable().GetReceivedPoints()[0], 0);
    // Segment 1 is the newest: it lacks only points, asked once more than 5,000 ms passed
    // since the reply; the retry at 5,000 ms finds the wait not yet above that.
    EXPECT_TRUE(Requests().empty());
    Tick(9900);
    EXPECT_TRUE(Requests().empty());
    Tick(100);
    ASSERT_EQ(Requests(), (std::vector<std::pair<int, int>>{{0, 1}}));
    // One of the two produced points arrives, so the segment still lacks one and the same wait
    // starts anew from this reply.
    Reply(ReplyBytes(0, 1, 1));
    Tick(9900);
    EXPECT_TRUE(Requests().empty());
    Tick(100);
    ASSERT_EQ(Requests(), (std::vector<std::pair<int, int>>{{0, 1}}));
    Reply(ReplyBytes(0, 1, 2));
    // The points of the segment already held go with the reply.
    EXPECT_EQ(m.replies.back(), (CTestMonitor::SReply{0, 1, 1}));
}

TEST_F(ScrAnlMonTest, AnUnansweredRequestIsDroppedAfterTheReplyTimeout)
{
    // The setting counts in seconds: "10" keeps the request open at 9,900 ms and drops it at
    // 10,000 ms. It is written before the monitor is made.
    GetProgramSettings().WriteString(CIniFile::Private, CStr(u"ReplyTimeout"), CStr(u"10"));
    CTestMonitor& m = Running({.rows = {{0, 2, 1}}});
    ASSERT_EQ(Requests(), (std::vector<std::pair<int, int>>{{0, 0}}));
    Tick(9900);
    EXPECT_TRUE(Requests().empty());
    EXPECT_TRUE(m.GetTable().IsRequestOutstanding());
    Tick(100);
    // The dropped request leaves segment 0 missing, so the same pair is asked for again in the
    // same tick.
    EXPECT_EQ(Requests(), (std::vector<std::pair<int, int>>{{0, 0}}));
}

TEST_F(ScrAnlMonTest, TheEndOfTheScriptMarksThePorts)
{
    struct Case {
        signed char runState;
        std::uint16_t running;
    };
    SamplesOn({{0, 0}, {1, 0}, {2, 0}});
    // Run state 3 turns a running port's 1 into 4, run state 4 turns it into 3, and run state 1
    // leaves it at 1.
    for (const Case c : {Case{3, 4}, Case{4, 3}, Case{1, 1}}) {
        Running({.rows = {}});
        // The marks are set after Running because the start of a run resets the ports that have
        // samples to 0.
        samples->SetPortResult(0, 1);
        samples->SetPortResult(1, 2);  // held
        samples->SetPortResult(3, 1);  // no sample
        Status({.runState = c.runState});
        // The cast makes a failure print the run state as a number, since a signed char would be
        // printed as a character.
        EXPECT_EQ(samples->GetPortResult(0), c.running) << int(c.runState);
        EXPECT_EQ(samples->GetPortResult(1), 2) << int(c.runState);
        EXPECT_EQ(samples->GetPortResult(2), 0) << int(c.runState);
        EXPECT_EQ(samples->GetPortResult(3), 1) << int(c.runState);
        // The monitor goes before its channel is replaced, so it never outlives the channel it was
        // made with.
        monitor.reset();
        channel = std::make_unique<CScrCommTransport>(nullptr, 4);
    }
}

// Holding turns a port's 1 into 2 and releasing turns it back into 1. Port 1 has a sample but
// result 0, and holding must not give it a mark.
TEST_F(ScrAnlMonTest, HoldMarksPortsWithAStatus)
{
    SamplesOn({{0, 0}, {1, 0}});
    Running({});
    samples->SetPortResult(0, 1);
    Status({.held = 1});
    EXPECT_EQ(samples->GetPortResult(0), 2);
    EXPECT_EQ(samples->GetPortResult(1), 0);
    Status({.held = 0});
    EXPECT_EQ(samples->GetPortResult(0), 1);
}

TEST_F(ScrAnlMonTest, TheRunEndsAfterTheGraceTheThreeTasksMessage10AndRunState0)
{
    CTestMonitor& m = Running({.rows = {{0, 0, 0}}});
    // Takes away what was sent so far, so the checks below see only messages from the end of the
    // run.
    Sent();
    Status({.runState = 3, .rows = {{0, 0, 0}}});
    Tick(1900);
    EXPECT_TRUE(SentIds().empty());
    Tick(100);
    EXPECT_EQ(m.GetPendingTasks(), 0);
    // No segment or log item is missing, so all three tasks finish with the grace at 1,900 + 100
    // ms, and that alone releases message 10.
    EXPECT_EQ(SentIds(), std::vector<int>{10});
    EXPECT_EQ(m.logDetached, 1);
    Tick(5000);
    EXPECT_EQ(m.ended, 0);  // the instrument still reports run state 3
    Status({.runState = 0});
    // Message 10 went out more than 5,000 ms ago, so little further time is needed once run state
    // 0 is reported. The next test shows the wait when the state came first.
    Tick(1000);
    EXPECT_EQ(m.ended, 1);
    EXPECT_TRUE(SentIds().empty());  // message 10 once
}

TEST_F(ScrAnlMonTest, RunState0BeforeTheGraceStillWaitsForTheTasks)
{
    CTestMonitor& m = Running({.rows = {{0, 1, 1}}});
    ASSERT_EQ(Requests().size(), 1u);
    Status({.runState = 3, .rows = {{0, 1, 1}}});
    // Run state 0 arrives in the middle of the grace. It must neither shorten the grace nor end
    // the run while the request for segment 0 is open.
    Status({.runState = 0, .rows = {{0, 1, 1}}});
    Tick(2000);
    // The table still waits for its reply.
    EXPECT_EQ(m.GetPendingTasks(), 1);
    EXPECT_TRUE(SentIds().empty());
    Reply(ReplyBytes(0, 0, 2, true));
    // Segment 1 lacks only points, yet it is requested straight after the reply because the table
    // is already finishing.
    ASSERT_EQ(Requests(), (std::vector<std::pair<int, int>>{{0, 1}}));
    Reply(ReplyBytes(0, 1, 1));
    EXPECT_EQ(SentIds(), std::vector<int>{10});
    EXPECT_EQ(m.ended, 0);
    // Run state 0 was known long before, so the remaining wait runs from message 10: not over at
    // 1,900 ms, over at 2,000 ms.
    Tick(1900);
    EXPECT_EQ(m.ended, 0);
    Tick(100);
    EXPECT_EQ(m.ended, 1);
}

TEST_F(ScrAnlMonTest, TheLogWaitEndsWithTheLastAnnouncedItem)
{
    CTestMonitor& m = Running({.logFirst = 0, .logNext = 5});
    // The status names the next item to come, so the last announced one is 5 - 1 = 4.
    EXPECT_EQ(m.GetLog().GetLastAnnounced(), 4);
    Items({0, 1, 2});
    EXPECT_EQ(m.GetLog().GetLastReceived(), 2);
    // Remembers the count while collecting, to be compared once items have arrived in the
    // finishing phase.
    const int saves = m.saves;
    Status({.runState = 3, .logFirst = 0, .logNext = 5});
    Tick(2000);
    EXPECT_EQ(m.GetPendingTasks(), 1);  // the log waits for items 3 and 4
    Items({3});
    EXPECT_EQ(m.GetPendingTasks(), 1);
    Items({4});
    EXPECT_EQ(m.GetPendingTasks(), 0);
    EXPECT_EQ(m.saves, saves);  // no save for items while finishing
    const std::vector<int> ids = SentIds();
    // Counts message 10 alone, because the list may hold other messages of the run.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 10), 1);
}

TEST_F(ScrAnlMonTest, TheLogWaitEndsWhenNoItemCameWithinTheReplyTimeout)
{
    GetProgramSettings().WriteString(CIniFile::Private, CStr(u"ReplyTimeout"), CStr(u"5"));
    CTestMonitor& m = Running({.logFirst = 0, .logNext = 5});
    Status({.runState = 3, .logFirst = 0, .logNext = 5});
    Tick(2000);
    // Items 3 and 4 never come. The log still waits 4,900 ms after item 2 and gives up at 5,000
    // ms, the timeout of "5" seconds, so a lost item cannot keep the run open.
    Items({2});
    Tick(4900);
    EXPECT_EQ(m.GetPendingTasks(), 1);
    Tick(100);
    EXPECT_EQ(m.GetPendingTasks(), 0);
    EXPECT_EQ(m.logDetached, 1);
}

// The saved state with a value at every array's first and last entry.
std::string StateFixture(std::uint16_t firstWord = 1)
{
    // Five 16-bit words of head and five arrays of 128 words: 10 + 5 x 256 = 1,290 bytes.
    std::string bytes(1290, '\0');
    // Stores a word with its low byte first, so 0x1234 becomes 34 12 whatever the byte order of
    // the machine.
    const auto put = [&bytes](std::size_t at, std::uint16_t value) {
        bytes[at] = static_cast<char>(value & 0xFF);
        bytes[at + 1] = static_cast<char>(value >> 8);
    };
    put(0, firstWord);
    put(2, 1);
    put(4, 0x1234);  // lastAnnounced
    put(6, 0x1200);  // lastReceived
    put(8, 1);
    for (int array = 0; array < 5; ++array) {
        // Every array gets its own values, so swapped arrays or a shifted offset show up. Array 4
        // starts at 10 + 1,024 = 1,034 and its last word lies at 1,288, the final two bytes.
        put(10 + 256 * array, static_cast<std::uint16_t>(0x100 + array));
        put(10 + 256 * array + 254, static_cast<std::uint16_t>(0x200 + array));
    }
    return bytes;
}

TEST_F(ScrAnlMonTest, SavedStateReadsAndWritesTheByteLayout)
{
    CTestMonitor& m = Make();
    EXPECT_EQ(m.GetStoredSize(), 1290);
    std::istringstream in(StateFixture());
    m.Load(in);
    // The stream is still good only if Load read no further than the 1,290 bytes present.
    ASSERT_TRUE(in.good());
    EXPECT_EQ(m.GetLog().GetLastAnnounced(), 0x1234);
    EXPECT_EQ(m.GetLog().GetLastReceived(), 0x1200);
    const CScrAnlMonTable& t = m.GetTable();
    // The order here is the order of the arrays in the saved bytes, and the loop index picks the
    // matching fixture values.
    const CScrAnlMonTable::Words* arrays[] = {&t.GetNewestSegments(), &t.GetOldestSegments(), &t.GetProducedPoints(),
                                              &t.GetReceivedSegments(), &t.GetReceivedPoints()};
    for (int array = 0; array < 5; ++array) {
        EXPECT_EQ((*arrays[array])[0], 0x100 + array) << array;
        EXPECT_EQ((*arrays[array])[127], 0x200 + array) << array;
    }
    std::ostringstream out;
    m.Save(out);
    // Comparing the whole string also covers the head words and the zeros between the marked
    // entries, which no check above reads.
    EXPECT_EQ(out.str(), StateFixture());
}

TEST_F(ScrAnlMonTest, ASavedStateOfAnotherVersionReadsNothing)
{
    CTestMonitor& m = Make();
    std::istringstream in(StateFixture(2));
    m.Load(in);
    EXPECT_TRUE(in.fail());
    // tellg returns -1 on a failed stream, so the state is cleared first. Position 2 shows that
    // only the first word was read.
    in.clear();
    EXPECT_EQ(in.tellg(), 2);
    EXPECT_EQ(m.GetLog().GetLastAnnounced(), 0);
    EXPECT_EQ(m.GetTable().GetNewestSegments()[0], 0);

    // A cut table record leaves the table as it was.
    const std::string cut = StateFixture().substr(0, 600);
    std::istringstream shortIn(cut);
    m.Load(shortIn);
    EXPECT_TRUE(shortIn.fail());
    EXPECT_EQ(m.GetTable().GetNewestSegments()[0], 0);
}

TEST_F(ScrAnlMonTest, ResumeOnAnIdleInstrumentFails)
{
    // The status is sent before the monitor exists, so Resume has to work from what the channel
    // already holds.
    Status({.runState = 0});
    CTestMonitor& m = Make();
    EXPECT_FALSE(m.Resume());
    EXPECT_FALSE(m.GetTable().IsAttached());
    EXPECT_FALSE(m.GetCtrl().IsAttached());
    EXPECT_EQ(m.logAttached, 0);
}

TEST_F(ScrAnlMonTest, ResumeTakesUpARunInProgress)
{
    Status({.runState = 1, .rows = {{0, 2, 1}}});
    CTestMonitor& m = Make();
    std::istringstream in(StateFixture());
    // The state is loaded before Resume, so the status row is laid over the stored arrays and not
    // the other way round.
    m.Load(in);
    ASSERT_TRUE(m.Resume());
    EXPECT_EQ(m.GetPendingTasks(), 3);
    EXPECT_EQ(m.logAttached, 1);
    EXPECT_TRUE(m.GetCtrl().IsAttached());
    EXPECT_EQ(m.GetLastRunState(), 1);
    // The replayed row replaces the newest segment; the received one (0x103) is not behind it.
    EXPECT_EQ(m.GetTable().GetNewestSegments()[0], 2);
    // A resumed run does not send the script again. Nothing is requested either, since 0x103
    // received segments are beyond the newest segment 2.
    EXPECT_EQ(SentIds(), std::vector<int>{});
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
