/*
 * Drives the data link through a scripted physical layer that records sent frames, takes injected
 * ones and completes a send when told to, while timers run on virtual time. Channels queue
 * fragments and link.Run() hands them over. Over a reliable layer a frame is released once it has
 * left; over an acknowledging one it is held until the peer's N(R) covers it. The tests follow
 * this through numbering modulo 31, the 30-frame window, go-back retransmission, keep-alives,
 * resets, terminal mode and compression. The retransmission time is static, shared by all links,
 * so tests that change it put it back to 2 seconds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "instrument/link/CommDataLink.h"
#include "instrument/link/PredictorCode.h"
#include "instrument/link/TimeOneShot.h"
#include "tests/instrument/link/LinkTestDoubles.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace linktest;

// Packs the control word: N(R) in bits 0 to 4, N(S) in bits 5 to 9, the channel from bit 10.
// Control(5, 0, 30) is 5 * 1024 + 30 = 0x141E. The arguments are not masked, so a value above 31
// would spill into the next field. Bit 15 is left clear; tests add 0x8000 themselves to mark a
// compressed payload.
constexpr std::uint16_t Control(std::uint32_t channel, std::uint32_t sequence, std::uint32_t received) {
    return static_cast<std::uint16_t>(channel * 1024 + sequence * 32 + received);
}
// Undoes Control: 0x141E >> 5 is 0xA0, whose low five bits give N(S) 0. The mask is needed because
// the channel bits sit right above.
std::uint32_t SequenceOf(const std::string& frame) { return (ControlOf(frame) >> 5) & 31; }
std::uint32_t ChannelOf(const std::string& frame) { return (ControlOf(frame) >> 10) & 31; }

// The same length and seed give the same bytes, so a test can compare what arrives with what it
// queued. The text may hold zero bytes and must be handled by its size.
std::string RandomText(std::size_t length, unsigned seed) {
    std::mt19937 generator(seed);
    std::string text(length, '\0');
    for (char& c : text) c = static_cast<char>(generator());
    return text;
}

// A link on a scripted physical layer, with channels 0, 2, 5, a monitor and virtual time
// that starts just before the wrap of the tick counter.
class CommDataLinkTest : public ::testing::Test {
protected:
    CommDataLinkTest() {
        // 0xFFFFE000 is 8192 ms before the 32-bit wrap, so a 10000 ms retransmission time started
        // here ends after the counter has passed zero. Elapsed time therefore has to be computed
        // by unsigned difference.
        SetNow(0xFFFFE000u);
        CCommDataLink::SetCommTimeout(10);
    }
    // The time-out outlives the fixture because it is static; the time-out test at the end of the
    // file expects to find 2000 ms.
    ~CommDataLinkTest() override { CCommDataLink::SetCommTimeout(2); }
    // The link never changes the bytes of a frame while the layer is still sending it.
    void TearDown() override { EXPECT_EQ(physical.changedBeforeCompletion, 0); }

    // An acknowledging layer that checks and completes every send at once.
    void Acknowledging() {
        // With reliable off, completion of a send no longer releases a frame: it stays in the
        // window until an injected N(R) covers it. Tests that need a send to stay in flight clear
        // this flag alone and call Complete() themselves.
        physical.reliable = false;
        physical.autoComplete = true;
    }
    // Counts whatever was handed to the layer, including acknowledgements, keep-alives, reset
    // frames and retransmissions.
    std::size_t Sent() const { return physical.sent.size(); }
    // The frames with a payload: keep-alives and acknowledgements left out.
    std::vector<std::string> DataFrames() const {
        std::vector<std::string> frames;
        for (const std::string& frame : physical.sent) {
            // Four bytes are the check word and the control word, so a longer frame has a payload.
            if (frame.size() > 4) frames.push_back(frame);
        }
        return frames;
    }
    // Needs at least one sent frame, and the reference is good only until the next send, which may
    // move the strings.
    const std::string& Last() const { return physical.sent.back(); }

    // Members are destroyed in reverse order: the channels and the monitor go before the link, the
    // link before its layer, and the virtual clock last. Keep the clock first, so that it is in
    // place when the link is built.
    CScopedTickClock clock{&VirtualNow};
    ScriptedPhysical physical;
    CCommDataLink link{&physical};
    TestMonitor monitor{&link};
    TestChannel ch0{&link, 0};
    TestChannel ch2{&link, 2};
    TestChannel ch5{&link, 5};
};

TEST_F(CommDataLinkTest, NumbersFramesAndReleasesEachOnceItHasLeftAReliableLayer) {
    ch5.Queue("H!", "one");
    ch5.Queue("two");
    link.Run();
    ASSERT_EQ(Sent(), 1u);
    // The length is given because the text holds zero bytes: two for the check word, unused over a
    // reliable layer, then 0x141E low byte first, two of header and three of data make 9. N(R) 30
    // is the number before 0, which is what a link says that has received nothing yet.
    EXPECT_EQ(physical.sent[0], std::string("\0\0\x1E\x14H!one", 9));
    EXPECT_EQ(ControlOf(physical.sent[0]), Control(5, 0, 30));
    EXPECT_TRUE(link.IsBusy());
    EXPECT_EQ(link.GetOutstanding(), 1);
    // Completion does two things here: it gives the fragment back to its channel and starts the
    // next waiting frame, without another Run().
    physical.Complete();
    EXPECT_EQ(ch5.sentCount, 1);
    ASSERT_EQ(Sent(), 2u);
    EXPECT_EQ(ControlOf(physical.sent[1]), Control(5, 1, 30));
    physical.Complete();
    EXPECT_EQ(ch5.sentCount, 2);
    EXPECT_EQ(link.GetOutstanding(), 0);
    EXPECT_EQ(link.GetWindowBase(), 2);
    EXPECT_EQ(Sent(), 2u); // nothing to acknowledge over a reliable layer
}

TEST_F(CommDataLinkTest, SequenceNumbersWrapAfterThirty) {
    physical.autoComplete = true;
    for (int i = 0; i < 40; ++i) ch2.Queue(std::to_string(i));
    link.Run();
    ASSERT_EQ(Sent(), 40u);
    for (std::size_t i = 0; i < Sent(); ++i) {
        // Numbers run from 0 to 30, so the frame at index 31 has number 0 again. Number 31 is left
        // for control frames: 0x03E0, 0x03FE and 0x03FF all have 31 in the N(S) bits.
        EXPECT_EQ(SequenceOf(physical.sent[i]), i % 31) << i;
        EXPECT_EQ(PayloadOf(physical.sent[i]), std::to_string(i));
    }
    EXPECT_EQ(ch2.sentCount, 40);
    // 40 frames modulo 31 leave 9 as the next number.
    EXPECT_EQ(link.GetSendNext(), 9);
}

TEST_F(CommDataLinkTest, ThirtyOutstandingFramesFillTheWindowUntilOneIsAcknowledged) {
    Acknowledging();
    for (int i = 0; i < 35; ++i) ch2.Queue(std::to_string(i));
    link.Run();
    // The window holds 30 of the 31 numbers. With all 31 outstanding, an N(R) just before the
    // window base would be the same as one for its last frame, and the link could not tell nothing
    // from everything.
    EXPECT_EQ(Sent(), 30u);
    EXPECT_EQ(link.GetOutstanding(), 30);
    EXPECT_EQ(ch2.queue.size(), 5u);
    link.Run();
    EXPECT_EQ(Sent(), 30u);
    // The peer acknowledges frames 0 to 4 (an acknowledgement-only frame: its N(S) is the
    // peer's next number, 0, which carries nothing).
    ASSERT_TRUE(physical.Inject(Control(0, 0, 4)));
    // N(R) is cumulative: 4 releases 0, 1, 2, 3 and 4 at once. The five free places are filled
    // from the queue straight away with the numbers 30, 0, 1, 2 and 3.
    EXPECT_EQ(ch2.sentCount, 5);
    ASSERT_EQ(Sent(), 35u);
    EXPECT_EQ(SequenceOf(physical.sent[30]), 30u);
    EXPECT_EQ(SequenceOf(physical.sent[31]), 0u);
    EXPECT_EQ(SequenceOf(physical.sent[34]), 3u);
    EXPECT_EQ(link.GetOutstanding(), 30);
    // An acknowledgement of a number outside the window releases nothing.
    ASSERT_TRUE(physical.Inject(Control(0, 0, 4)));
    // The base is now 5 and the next number 4, so 4 lies just outside the window, and 31 is no
    // sequence number at all.
    ASSERT_TRUE(physical.Inject(Control(0, 0, 31)));
    EXPECT_EQ(ch2.sentCount, 5);
    EXPECT_EQ(link.GetOutstanding(), 30);
    EXPECT_FALSE(physical.HasFrame());
}

TEST_F(CommDataLinkTest, ChannelsShareTheLinkRoundRobin) {
    ch0.Queue("a");
    ch0.Queue("b");
    ch2.endless = true;
    ch5.Queue("c");
    ch5.Queue("d");
    link.Run();
    // Run() hands over one frame and each of the seven completions brings the next, eight in
    // total. Once channels 0 and 5 have run dry, channel 2 takes their turns.
    for (int i = 0; i < 7; ++i) physical.Complete();
    std::vector<std::uint32_t> channels;
    for (const std::string& frame : physical.sent) channels.push_back(ChannelOf(frame));
    // A channel that always has data does not starve the others.
    EXPECT_EQ(channels, (std::vector<std::uint32_t>{0, 2, 5, 0, 2, 5, 2, 2}));
}

TEST_F(CommDataLinkTest, DeliversInOrderAndDropsRepeatedAndEarlyFrames) {
    ASSERT_TRUE(physical.Inject(Control(2, 0, 30), "first"));
    ASSERT_TRUE(physical.Inject(Control(2, 0, 30), "first again"));
    // Number 2 comes while 1 is expected: it is dropped rather than stored, so "third" has to
    // arrive under that number again after "second".
    ASSERT_TRUE(physical.Inject(Control(5, 2, 30), "too early"));
    ASSERT_TRUE(physical.Inject(Control(5, 1, 30), "second"));
    ASSERT_TRUE(physical.Inject(Control(5, 2, 30), "third"));
    // Payloads for a channel nobody listens on are consumed all the same.
    ASSERT_TRUE(physical.Inject(Control(9, 3, 30), "nobody"));
    EXPECT_EQ(ch2.received, std::vector<std::string>{"first"});
    EXPECT_EQ(ch5.received, (std::vector<std::string>{"second", "third"}));
    // Four frames were accepted, 0 to 3, counted over the whole link and not per channel.
    EXPECT_EQ(link.GetReceiveNext(), 4);
    EXPECT_FALSE(physical.HasFrame());
    EXPECT_EQ(Sent(), 0u);
}

TEST_F(CommDataLinkTest, AnAcknowledgingLayerAnswersDataAndRepeatsTheLastInOrderNumber) {
    Acknowledging();
    ASSERT_TRUE(physical.Inject(Control(2, 0, 30), "first"));
    ASSERT_EQ(Sent(), 1u);
    // The acknowledgement uses our next number, 0, without consuming it; the reply further down
    // still goes out as number 0.
    EXPECT_EQ(ControlOf(Last()), Control(0, 0, 0)); // acknowledgement only: our N(S) 0, N(R) 0
    EXPECT_TRUE(PayloadOf(Last()).empty());
    // Received N(R) wraps: with 30 received in order, N(R) is 29, then 30 and 0.
    ASSERT_TRUE(physical.Inject(Control(2, 5, 30), "out of order"));
    ASSERT_EQ(Sent(), 2u);
    // A dropped data frame is answered too, with the last number received in order, so that a peer
    // whose acknowledgement was lost can move its window on.
    EXPECT_EQ(ControlOf(Last()), Control(0, 0, 0));
    ASSERT_TRUE(physical.Inject(Control(2, 0, 30), "repeated"));
    EXPECT_EQ(ControlOf(Last()), Control(0, 0, 0));
    // An empty frame out of order owes nothing.
    ASSERT_TRUE(physical.Inject(Control(0, 7, 30)));
    EXPECT_EQ(Sent(), 3u);
    // Data frames sent afterwards carry the acknowledgement themselves.
    ASSERT_TRUE(physical.Inject(Control(2, 1, 30), "second"));
    ch2.Queue("reply");
    link.Run();
    // Index 3 is the acknowledgement of "second", sent as soon as it arrived. The reply then
    // repeats N(R) 1 in its own control word.
    EXPECT_EQ(ControlOf(physical.sent[3]), Control(0, 0, 1));
    EXPECT_EQ(ControlOf(Last()), Control(2, 0, 1));
    EXPECT_EQ(ch2.received, (std::vector<std::string>{"first", "second"}));
}

TEST_F(CommDataLinkTest, TheReceivedNumberWrapsWithTheSequence) {
    Acknowledging();
    for (std::uint32_t i = 0; i < 33; ++i) ASSERT_TRUE(physical.Inject(Control(2, i % 31, 30), std::to_string(i)));
    ASSERT_EQ(ch2.received.size(), 33u);
    EXPECT_EQ(ch2.received.back(), "32");
    // 33 frames modulo 31 leave 2. The frame at index 31 is numbered 0 again, and its
    // acknowledgement carries N(R) 0.
    EXPECT_EQ(link.GetReceiveNext(), 2);
    EXPECT_EQ(ControlOf(physical.sent[29]), Control(0, 0, 29));
    EXPECT_EQ(ControlOf(physical.sent[30]), Control(0, 0, 30));
    EXPECT_EQ(ControlOf(physical.sent[31]), Control(0, 0, 0));
}

// A frame the link must drop, with a name for the test output.
struct BadFrame {
    const char* name;
    std::string frame;
};
// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the frame.
void PrintTo(const BadFrame& bad, std::ostream* out) { *out << bad.name; }

// Builds a frame with a valid check word, so that a bad frame made with it is rejected for its own
// fault and not for a failed check.
std::string Checked(std::uint16_t control, const std::string& payload) { return MakeFrame(control, payload, true); }

// One decoding pass gives 200 flag bytes that each claim eight guessed bytes; the second
// pass would give 1600 bytes.
std::string TwiceDecodesBeyondTheBuffer() {
    // The outer payload has to pass the first decoding and fail in the second, which tests the
    // size limit on later passes as well as on the first.
    const std::string flags(200, '\xFF');
    std::string coded(300, '\0');
    const std::size_t size =
        datalink::PredictorEncode(reinterpret_cast<const std::uint8_t*>(flags.data()), flags.size(),
                                  reinterpret_cast<std::uint8_t*>(coded.data()), coded.size());
    coded.resize(size);
    return coded;
}

std::vector<BadFrame> BadFrames() {
    std::string flipped = Checked(Control(2, 0, 30), "payload");
    // Offset 6 is the third payload byte, after two bytes of check word and two of control word.
    // The check word was computed before the change and no longer fits.
    flipped[6] ^= 0x01;
    std::string badCheck = Checked(Control(2, 0, 30), "payload");
    badCheck[0] ^= 0x80;
    // The data frames here use channel 2 and N(S) 0, which the link is waiting for, so sequence
    // checking cannot be what drops them. 1031 bytes is one more than the largest payload. The
    // literal "\x10" "abc" is split because a, b and c are hex digits and would otherwise join the
    // escape.
    return {
        {"shorter than its header", std::string("\x01\x02\x03", 3)},
        {"empty", std::string()},
        {"payload changed on the way", flipped},
        {"check word changed on the way", badCheck},
        {"longer than any frame", Checked(Control(2, 0, 30), std::string(1031, 'x'))},
        {"compressed without a pass byte", Checked(Control(2, 0, 30) | 0x8000, "")},
        {"compressed with a pass byte above 15", Checked(Control(2, 0, 30) | 0x8000, std::string("\x10" "abc", 4))},
        {"compressed beyond the work buffer", Checked(Control(2, 0, 30) | 0x8000, "\x01" + std::string(200, '\xFF'))},
        {"compressed beyond the buffer in later passes",
         Checked(Control(2, 0, 30) | 0x8000, "\x02" + TwiceDecodesBeyondTheBuffer())},
        {"compressed empty frame in order", Checked(Control(2, 0, 30) | 0x8000, std::string(1, '\0'))},
        {"keep-alive", Checked(0x03FE, "")},
        {"reset acknowledge nobody asked for", Checked(0x03FF, "")},
        {"control frame of no known kind", Checked(0x03E5, "")},
        {"control frame with a payload", Checked(0x03FE, "junk")},
    };
}

// Inherits the whole fixture, so each bad frame meets a fresh link with its own channels and
// clock.
class CommDataLinkBadFrameTest : public CommDataLinkTest, public ::testing::WithParamInterface<BadFrame> {};

// The layer is an acknowledging one, so that a wrongly accepted or answered frame would show up in
// Sent(). The good frame at the end again has number 0: it is delivered only if the bad one did
// not move the receive number.
TEST_P(CommDataLinkBadFrameTest, IsDroppedWithoutAnyEffect) {
    Acknowledging();
    ASSERT_TRUE(physical.Inject(GetParam().frame));
    EXPECT_TRUE(ch2.received.empty());
    EXPECT_EQ(link.GetReceiveNext(), 0);
    EXPECT_FALSE(physical.HasFrame());
    EXPECT_EQ(Sent(), 0u);
    EXPECT_EQ(ch2.resets, 0);
    // The link goes on as before.
    ASSERT_TRUE(physical.Inject(Control(2, 0, 30), "good"));
    EXPECT_EQ(ch2.received, std::vector<std::string>{"good"});
}

INSTANTIATE_TEST_SUITE_P(Frames, CommDataLinkBadFrameTest, ::testing::ValuesIn(BadFrames()));

// Round robin sends "zero", "two", "one" as numbers 0, 1 and 2, so channel 5 owns number 1.
// Time-outs fall at 10000, 20000 and 30000 ms and so on, each sending both lost frames again:
// after six of them there are 3 + 6 * 2 = 15 data frames.
TEST_F(CommDataLinkTest, AnOverdueFrameIsSentAgainWithEveryLaterOne) {
    Acknowledging();
    ch2.Queue("zero");
    ch2.Queue("one");
    ch5.Queue("two");
    link.Run();
    ASSERT_EQ(Sent(), 3u);
    ASSERT_TRUE(physical.Inject(Control(0, 0, 0))); // frame 0 arrived, 1 and 2 were lost
    EXPECT_EQ(ch2.sentCount, 1);
    // The idle link sends a keep-alive after 5000 ms, which the peer never answers; the
    // retransmission time is what brings the lost frames back.
    Advance(9900);
    EXPECT_EQ(DataFrames().size(), 3u);
    EXPECT_EQ(ControlOf(Last()), 0x03FE);
    Advance(100);
    ASSERT_EQ(DataFrames().size(), 5u);
    EXPECT_EQ(ControlOf(DataFrames()[3]), Control(5, 1, 30));
    EXPECT_EQ(PayloadOf(DataFrames()[3]), "two");
    EXPECT_EQ(ControlOf(DataFrames()[4]), Control(2, 2, 30));
    EXPECT_EQ(PayloadOf(DataFrames()[4]), "one");
    EXPECT_EQ(link.GetRetries(), 1u);
    EXPECT_TRUE(monitor.troubles.empty());
    // The monitor hears of every third time-out in a row.
    Advance(20000);
    EXPECT_EQ(monitor.troubles, std::vector<std::uint32_t>{3});
    Advance(30000);
    EXPECT_EQ(monitor.troubles, (std::vector<std::uint32_t>{3, 6}));
    EXPECT_EQ(DataFrames().size(), 3u + 6u * 2u);
    // The acknowledgement moves the window and ends the time-outs.
    ASSERT_TRUE(physical.Inject(Control(0, 0, 2)));
    EXPECT_EQ(ch2.sentCount, 2);
    EXPECT_EQ(ch5.sentCount, 1);
    // The count of time-outs in a row starts again at zero once the window moves, so later trouble
    // is reported from the third new time-out.
    EXPECT_EQ(link.GetRetries(), 0u);
    const std::size_t sent = Sent();
    Advance(30000);
    EXPECT_EQ(monitor.troubles.size(), 2u);
    for (std::size_t i = sent; i < Sent(); ++i) EXPECT_EQ(ControlOf(physical.sent[i]), 0x03FE) << i;
}

TEST_F(CommDataLinkTest, AFrameThatNeverLeftIsSentAgain) {
    ch2.Queue("stuck");
    link.Run();
    ASSERT_EQ(Sent(), 1u);
    const int resets = physical.resetSends;
    Advance(10000);
    // The layer still holds the first send, so the link has to cancel it with ResetSend before
    // handing the same bytes over again.
    EXPECT_EQ(physical.resetSends, resets + 1);
    ASSERT_EQ(Sent(), 2u);
    EXPECT_EQ(physical.sent[1], physical.sent[0]);
    physical.Complete();
    EXPECT_EQ(ch2.sentCount, 1);
    EXPECT_FALSE(link.IsBusy());
}

TEST_F(CommDataLinkTest, AnOverdueFrameIsSentAgainEvenWhenAnAcknowledgementLeftLast) {
    Acknowledging();
    ch2.Queue("lost");
    link.Run();
    // The peer's data arrives; we acknowledge it with a control frame, so the last frame
    // handed over is not the overdue one.
    ASSERT_TRUE(physical.Inject(Control(3, 0, 30), "data"));
    ASSERT_EQ(Sent(), 2u);
    EXPECT_EQ(ControlOf(Last()), Control(0, 1, 0));
    Advance(10000);
    ASSERT_EQ(DataFrames().size(), 2u);
    EXPECT_EQ(ControlOf(DataFrames().back()), Control(2, 0, 0));
    EXPECT_EQ(PayloadOf(DataFrames().back()), "lost");
}

TEST_F(CommDataLinkTest, AFrameAcknowledgedWhileBeingSentAgainIsCancelled) {
    physical.reliable = false;
    ch2.Queue("zero");
    link.Run();
    // The frame has left but stays in the window, since this layer leaves its release to the
    // peer's acknowledgement.
    physical.Complete();
    Advance(10000);
    ASSERT_EQ(DataFrames().size(), 2u);
    ASSERT_EQ(Last(), DataFrames().back());
    ASSERT_TRUE(physical.inFlight);
    // The acknowledgement releases the fragment while the layer is still reading it. The send must
    // be cancelled first, because the channel may drop the bytes as soon as it gets them back.
    ASSERT_TRUE(physical.Inject(Control(0, 0, 0)));
    EXPECT_FALSE(physical.inFlight);
    EXPECT_TRUE(ch2.handedOut.empty());
    EXPECT_EQ(link.GetOutstanding(), 0);
    EXPECT_FALSE(link.IsBusy());
    physical.Complete(); // nothing to complete
    // One release for one fragment, although it was handed to the layer twice.
    EXPECT_EQ(ch2.sentCount, 1);
}

TEST_F(CommDataLinkTest, AnAcknowledgementDuringTheGoBackSkipsTheFramesItCovers) {
    physical.reliable = false;
    ch2.Queue("zero");
    ch2.Queue("one");
    ch2.Queue("two");
    link.Run();
    physical.Complete();
    physical.Complete();
    physical.Complete();
    Advance(10000); // going back: frame 0 is being sent again
    ASSERT_EQ(PayloadOf(Last()), "zero");
    // N(R) 1 covers the frame being sent and the one due next. The go-back has to move on to
    // number 2, since 0 and 1 already belong to the channel again.
    ASSERT_TRUE(physical.Inject(Control(0, 0, 1)));
    EXPECT_EQ(ch2.sentCount, 2);
    // Only frame 2 is left to send again; the released frames are not touched.
    ASSERT_EQ(PayloadOf(Last()), "two");
    EXPECT_EQ(SequenceOf(Last()), 2u);
    physical.Complete();
    EXPECT_FALSE(link.IsBusy());
    // The layer is free, but "two" still waits for its acknowledgement.
    EXPECT_EQ(link.GetOutstanding(), 1);
}

TEST_F(CommDataLinkTest, AnIdleLinkSendsKeepAlivesAndIgnoresThePeers) {
    ch2.Queue("x");
    link.Run();
    physical.Complete();
    Advance(4900);
    EXPECT_EQ(Sent(), 1u);
    Advance(100);
    ASSERT_EQ(Sent(), 2u);
    EXPECT_EQ(Last(), MakeFrame(0x03FE, "", false));
    physical.Complete();
    Advance(5000);
    EXPECT_EQ(Sent(), 3u);
    physical.Complete();
    ASSERT_TRUE(physical.Inject(0x03FE));
    // Answering a keep-alive would have two idle links answering each other without end.
    EXPECT_EQ(Sent(), 3u);
    EXPECT_EQ(ch2.resets, 0);
    // A keep-alive that does not leave is tried again at the retransmission time, and
    // counts as a time-out.
    Advance(5000);
    ASSERT_EQ(Sent(), 4u);
    Advance(10000);
    ASSERT_EQ(Sent(), 5u);
    EXPECT_EQ(ControlOf(Last()), 0x03FE);
    EXPECT_EQ(link.GetRetries(), 1u);
    // Without timers on the layer there are no keep-alives.
    physical.Complete();
    physical.timersEnabled = false;
    Advance(20000);
    EXPECT_EQ(Sent(), 5u);
}

TEST_F(CommDataLinkTest, APeersResetRequestResetsEveryChannelAndIsAcknowledged) {
    Acknowledging();
    ch2.Queue("a");
    link.Run();
    ASSERT_TRUE(physical.Inject(Control(5, 0, 30), "b"));
    EXPECT_EQ(link.GetReceiveNext(), 1);
    ch0.Queue("pending");
    // Keeps the reset acknowledge in flight, so that the state right after the reset can be looked
    // at.
    physical.autoComplete = false;
    ASSERT_TRUE(physical.Inject(0x03E0));
    // The old numbering is gone on both sides: fragments sent but not acknowledged and fragments
    // still queued are dropped, and both directions start at 0 again.
    EXPECT_EQ(Last(), MakeFrame(0x03FF, "", true));
    EXPECT_EQ(ch0.resets, 1);
    EXPECT_EQ(ch2.resets, 1);
    EXPECT_EQ(ch5.resets, 1);
    EXPECT_TRUE(ch0.queue.empty());
    EXPECT_EQ(link.GetReceiveNext(), 0);
    EXPECT_EQ(link.GetSendNext(), 0);
    EXPECT_EQ(link.GetOutstanding(), 0);
    EXPECT_FALSE(physical.HasFrame());
    physical.Complete();
    EXPECT_FALSE(link.IsBusy());
}

TEST_F(CommDataLinkTest, ResettingSendsOnlyResetRequestsUntilOneIsAcknowledged) {
    ch2.Queue("before");
    link.Run();
    // "before" is still in flight, so the request replaces it in the layer. The request also asks
    // the layer to close.
    link.SendReset();
    EXPECT_TRUE(link.IsResetting());
    EXPECT_EQ(Last(), MakeFrame(0x03E0, "", false));
    EXPECT_EQ(physical.closeRequests, 1);
    EXPECT_EQ(ch2.resets, 1);
    physical.Complete();
    // Data, keep-alives and even the peer's own reset request are dropped meanwhile.
    ch2.Queue("during");
    ASSERT_TRUE(physical.Inject(Control(2, 0, 30), "data"));
    ASSERT_TRUE(physical.Inject(0x03E0));
    link.Run();
    EXPECT_EQ(Sent(), 2u);
    EXPECT_TRUE(ch2.received.empty());
    Advance(10000);
    ASSERT_EQ(Sent(), 3u);
    EXPECT_EQ(ControlOf(Last()), 0x03E0);
    physical.Complete();
    // The acknowledge may carry channel bits; its low ten bits are what counts.
    ASSERT_TRUE(physical.Inject(0x07FF));
    EXPECT_FALSE(link.IsResetting());
    EXPECT_EQ(monitor.ups, 1);
    // The second reset comes with the acknowledge and empties the queues again. "during" is lost,
    // and "after" gets number 0.
    EXPECT_EQ(ch2.resets, 2);
    ch2.Queue("after");
    link.Run();
    EXPECT_EQ(ControlOf(Last()), Control(2, 0, 30));
    EXPECT_EQ(PayloadOf(Last()), "after");
}

TEST_F(CommDataLinkTest, AResetAskedForWhileRunningWaitsForTheRunToEnd) {
    // The channel calls back into the link while the link is delivering to it. Resetting at that
    // point would pull the receive state from under the delivery.
    ch2.onData = [](TestChannel& channel) { channel.GetLink()->SendReset(); };
    ASSERT_TRUE(physical.Inject(Control(2, 0, 30), "reset please"));
    EXPECT_EQ(ch2.received, std::vector<std::string>{"reset please"});
    EXPECT_TRUE(link.IsResetting());
    ASSERT_EQ(Sent(), 1u);
    EXPECT_EQ(ControlOf(Last()), 0x03E0);
}

// Lets the handler below reach the layer without a capture. It is set back to null at the end of
// the test because the layer dies with the fixture.
ScriptedPhysical* g_layer = nullptr;

TEST_F(CommDataLinkTest, AChannelResettingTheLinkFromItsDataReleasesEveryWaitingFrame) {
    g_layer = &physical;
    // More frames arrive while the channel works on the first (its handler pumps
    // messages), then the channel resets the link.
    ch2.onData = [](TestChannel& channel) {
        // Acts on the first payload only; the ten frames sent after the reset pass through the
        // same handler.
        if (channel.received.size() != 1) return;
        ASSERT_TRUE(g_layer->Inject(Control(2, 1, 30), "waiting"));
        ASSERT_TRUE(g_layer->Inject(Control(2, 2, 30), "waiting too"));
        channel.GetLink()->ResetState(true);
    };
    ASSERT_TRUE(physical.Inject(Control(2, 0, 30), "first"));
    EXPECT_EQ(ch2.received, std::vector<std::string>{"first"});
    EXPECT_EQ(ch2.resets, 1);
    // The two waiting frames were numbered before the reset. Had they stayed, they would be read
    // against the new numbering, which starts at 0.
    EXPECT_FALSE(physical.HasFrame());
    EXPECT_EQ(link.GetReceiveNext(), 0);
    // The ring's indices stayed together: the next frames arrive normally.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(physical.Inject(Control(2, i, 30), std::to_string(i)));
    EXPECT_EQ(ch2.received.size(), 11u);
    EXPECT_EQ(ch2.received.back(), "9");
    g_layer = nullptr;
}

TEST_F(CommDataLinkTest, TheMonitorCanGiveTheLinkUp) {
    monitor.stop = true;
    ch2.Queue("never answered");
    link.Run();
    Advance(30000);
    EXPECT_EQ(monitor.troubles, std::vector<std::uint32_t>{3});
    // A stopped link ignores timers, Run(), completions and arriving frames, and the monitor is
    // not called again.
    EXPECT_TRUE(link.IsStopped());
    const std::size_t sent = Sent();
    Advance(60000);
    ch2.Queue("more");
    link.Run();
    link.OnSendComplete();
    ASSERT_TRUE(physical.Inject(Control(2, 0, 30), "late"));
    EXPECT_EQ(Sent(), sent);
    EXPECT_EQ(monitor.troubles.size(), 1u);
}

TEST_F(CommDataLinkTest, AnErrorOfThePhysicalLayerIsReportedToTheMonitor) {
    physical.error = true;
    ch2.Queue("x");
    link.Run();
    ASSERT_GE(monitor.troubles.size(), 1u);
    // A trouble count of 0 marks an error of the layer; time-outs report 3, 6 and so on.
    EXPECT_EQ(monitor.troubles[0], 0u);
    EXPECT_EQ(Sent(), 1u); // the monitor let it go on
    monitor.stop = true;
    link.Run();
    EXPECT_TRUE(link.IsStopped());
}

TEST_F(CommDataLinkTest, TerminalModeDropsDataFramesButKeepsTheLinkAlive) {
    ch2.Queue("x");
    link.Run();
    link.SetTerminalMode(true);
    EXPECT_TRUE(link.IsTerminalMode());
    EXPECT_EQ(monitor.ups, 1);
    EXPECT_EQ(ch2.resets, 0); // the channels keep their state
    // The frame in flight is given up when the mode changes. Asking for the same mode again has no
    // effect, so the monitor hears of it once.
    EXPECT_EQ(link.GetOutstanding(), 0);
    link.SetTerminalMode(true);
    EXPECT_EQ(monitor.ups, 1);
    ASSERT_TRUE(physical.Inject(Control(2, 0, 30), "over the link"));
    EXPECT_TRUE(ch2.received.empty());
    const std::size_t sent = Sent();
    Advance(5000);
    ASSERT_EQ(Sent(), sent + 1);
    EXPECT_EQ(ControlOf(Last()), 0x03FE);
    physical.Complete();
    // The layer's disconnection ends terminal mode and resets the channels; a connection
    // brings them up.
    link.OnDisconnected();
    EXPECT_FALSE(link.IsTerminalMode());
    EXPECT_EQ(ch2.resets, 1);
    link.OnConnected();
    EXPECT_EQ(ch0.ups, 1);
    EXPECT_EQ(ch5.ups, 1);
}

TEST_F(CommDataLinkTest, DataPartsAbove128BytesGoCompressedOverACompressingLayer) {
    Acknowledging();
    physical.compress = true;
    const std::string repetitive(129, 'a');
    const std::string random = RandomText(200, 7);
    // The limit counts the data part alone: with its header this payload has 131 bytes and still
    // goes uncompressed, while 129 bytes of data are enough for compression.
    ch2.Queue("HDR", std::string(128, 'a'));
    ch2.Queue("HDR", repetitive);
    ch2.Queue("HDR", random);
    ch2.Queue("", std::string(1030, 'z'));
    link.Run();
    ASSERT_EQ(Sent(), 4u);
    EXPECT_EQ(ControlOf(physical.sent[0]) & 0x8000, 0);
    EXPECT_EQ(PayloadOf(physical.sent[0]), "HDR" + std::string(128, 'a'));
    for (std::size_t i = 1; i < 4; ++i) EXPECT_NE(ControlOf(physical.sent[i]) & 0x8000, 0) << i;
    EXPECT_GT(PayloadOf(physical.sent[1])[0], 0);
    EXPECT_LT(PayloadOf(physical.sent[1]).size(), 40u);
    // The first payload byte is the number of passes. Random bytes do not shrink, so the count is
    // 0 and the plain payload follows it.
    EXPECT_EQ(PayloadOf(physical.sent[2]), std::string(1, '\0') + "HDR" + random); // no pass gains
    // A retransmission goes in the same form.
    Advance(10000);
    ASSERT_EQ(DataFrames().size(), 8u);
    EXPECT_EQ(DataFrames()[5], physical.sent[1]);

    // The peer decodes them all (and checks them).
    ScriptedPhysical farLayer;
    farLayer.reliable = false;
    farLayer.autoComplete = true;
    CCommDataLink farLink(&farLayer);
    TestChannel far2(&farLink, 2);
    for (std::size_t i = 0; i < 4; ++i) ASSERT_TRUE(farLayer.Inject(physical.sent[i]));
    ASSERT_EQ(far2.received.size(), 4u);
    EXPECT_EQ(far2.received[1], "HDR" + repetitive);
    EXPECT_EQ(far2.received[2], "HDR" + random);
    EXPECT_EQ(far2.received[3], std::string(1030, 'z'));
}

TEST_F(CommDataLinkTest, AnIncompressibleFullSizeFragmentGoesAsItIs) {
    Acknowledging();
    physical.compress = true;
    const std::string random = RandomText(1030, 9);
    ch2.Queue(random);
    link.Run();
    ASSERT_EQ(Sent(), 1u);
    // The pass byte would make 1031 bytes, one above the limit, so the frame goes without it and
    // with bit 15 clear.
    EXPECT_EQ(ControlOf(Last()) & 0x8000, 0);
    EXPECT_EQ(PayloadOf(Last()), random);
}

TEST_F(CommDataLinkTest, AFragmentNoFrameCanCarryIsDroppedAndGivenBack) {
    physical.autoComplete = true;
    ch2.Queue("H", std::string(1029, 'x'));
    // With its header this one has 1031 bytes. It takes no sequence number, so "last" follows as
    // number 1, but it counts as sent for the channel, which would otherwise wait for it for good.
    ch2.Queue("H", std::string(1030, 'x'));
    ch2.Queue("last");
    link.Run();
    ASSERT_EQ(Sent(), 2u);
    EXPECT_EQ(PayloadOf(physical.sent[0]).size(), 1030u);
    EXPECT_EQ(PayloadOf(physical.sent[1]), "last");
    EXPECT_EQ(SequenceOf(physical.sent[1]), 1u);
    EXPECT_EQ(ch2.sentCount, 3);
}

TEST_F(CommDataLinkTest, ArbitraryFramesFromThePeerNeverBreakTheLink) {
    Acknowledging();
    physical.compress = true;
    // A fixed seed gives the same draws on each run, so a failure can be repeated.
    std::mt19937 generator(20261212);
    ch2.endless = true;
    ch2.endlessText = std::string(300, 'e');
    for (int i = 0; i < 3000; ++i) {
        // Lengths go up to 1099, past the 1030 bytes a frame may carry.
        std::string payload = RandomText(generator() % 1100, generator());
        // Often a small pass count, so that compressed payloads get decoded.
        if (!payload.empty() && generator() % 2 == 0) payload[0] = static_cast<char>(generator() % 16);
        const auto control = static_cast<std::uint16_t>(generator());
        // One frame in four is built without a check word; the others pass the check and reach the
        // code behind it.
        ASSERT_TRUE(physical.Inject(MakeFrame(control, payload, generator() % 4 != 0)));
        ASSERT_FALSE(physical.HasFrame());
        ASSERT_GE(link.GetOutstanding(), 0);
        ASSERT_LE(link.GetOutstanding(), 30);
        ASSERT_LT(link.GetWindowBase(), 31);
        ASSERT_LT(link.GetReceiveNext(), 31);
        for (const std::string& payloadSeen : ch2.received) ASSERT_LE(payloadSeen.size(), 1158u);
        // Brings retransmissions in between the arriving frames.
        if (i % 100 == 0) Advance(10000);
    }
    // Guards against a run that proves nothing: at least one payload or reset must have got
    // through.
    EXPECT_FALSE(ch2.received.empty() && ch2.resets == 0);
}

TEST_F(CommDataLinkTest, ChannelsAttachByNumberAndMayOutliveTheLink) {
    auto* other = new CCommDataLink(&physical);
    TestChannel stray(other, 40);
    // 40 does not fit the five channel bits. It becomes channel 0 rather than 40 & 31 = 8.
    EXPECT_EQ(stray.GetChannelNumber(), 0);
    EXPECT_EQ(other->GetChannel(0), &stray);
    TestChannel replacement(other, 0);
    EXPECT_FALSE(stray.IsAttached());
    EXPECT_EQ(other->GetChannel(0), &replacement);
    TestMonitor otherMonitor(other);
    // The link goes first and has to detach its channel, its monitor and itself from the layer, or
    // their destructors would reach into freed memory.
    delete other;
    EXPECT_FALSE(replacement.IsAttached());
    EXPECT_FALSE(otherMonitor.IsAttached());
    EXPECT_EQ(physical.GetHandler(), nullptr);
    link.Attach(&physical); // give the fixture's link its layer back
}

struct TimeoutCase {
    int seconds;
    std::uint32_t milliseconds;
};

TEST(CommDataLinkTimeout, CommTimeoutSetsTheRetransmissionTime) {
    // Holds as long as the tests before it have restored the 2 seconds.
    EXPECT_EQ(CCommDataLink::GetRetransmitTime(), 2000u);
    // Zero and negative values fall back to 10 seconds, and large ones are capped at one hour.
    const TimeoutCase cases[] = {{10, 10000}, {1, 1000}, {30, 30000}, {0, 10000}, {-5, 10000}, {100000, 3600000}};
    for (const TimeoutCase& c : cases) {
        CCommDataLink::SetCommTimeout(c.seconds);
        EXPECT_EQ(CCommDataLink::GetRetransmitTime(), c.milliseconds) << c.seconds;
    }
    CCommDataLink::SetCommTimeout(2);
}

} // namespace

}  // namespace VESTRA_TEST_FILE
