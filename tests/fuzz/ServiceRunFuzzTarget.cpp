/*
 * Plays a whole instrument run from one input against a real channel and monitor. The first 1290
 * bytes are loaded as the monitor's saved state; the rest is a list of events, each led by a kind
 * byte, that become received messages or passing time. Time comes from g_now, so timers fire
 * without real waiting. CFuzzMonitor checks the replies and the end of the run as they arrive, and
 * Drain checks the sent messages and pending tasks after each event. The builders before the entry
 * point write the same event format for the seeds.
 */
#include "tests/fuzz/ServiceRunFuzzTarget.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "instrument/channels/ScrCommTransport.h"
#include "instrument/config/InstConfigBase.h"
#include "instrument/link/TickStopwatch.h"
#include "instrument/link/TimeOneShot.h"
#include "sample/ports/AnalysisSamplesData.h"
#include "scripts/records/Script4810.h"
#include "service/gui/ScrAnlMon.h"
#include "service/gui/ScrAnlMonTable.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/instrument/link/SentMessages.h"

namespace {

constexpr std::size_t kStateBytes = 1290;

// Outlives a single input, so each run must set it again before the clock is installed.
std::uint32_t g_now = 0;
std::uint32_t VirtualNow() { return g_now; }

std::uint16_t U16(const std::uint8_t* at) { return static_cast<std::uint16_t>(at[0] | (at[1] << 8)); }

// Gives the monitor a one-step run with empty hooks, apart from those that check something. Its
// counters run over the whole input, and acknowledgements are only counted once the sent pointer
// is set.
class CFuzzMonitor : public CScrAnlMon {
public:
    using CScrAnlMon::CScrAnlMon;
    CStr GetTitle() const override { return CStr(u"Unit 1"); }
    CStr GetPromptText(std::uint8_t, std::uint16_t) const override { return CStr(); }
    void WriteScript(CScrScript4810& script) override { script.AddRecord32752(); }
    std::uint16_t GetStepCount() const override { return 1; }
    void OnRunStarted() override {}
    void OnRunFinishing() override {}
    void RecordInstrumentIdentity() override {}
    void OnDataReply(const std::vector<std::uint8_t>& reply, std::uint16_t) override
    {
        // Must come first: the checks after it read the recording at byte 0 and the segment at
        // byte 6 without testing the length.
        Check(CScrAnlMonTable::IsCompleteReply(reply), "a taken reply holds its head and rows");
        Check(U16(reply.data()) < CScrAnlMonTable::kRecordings, "a taken reply names a kept recording");
        Check(U16(reply.data()) == GetTable().GetRequestedRecording() &&
                  U16(reply.data() + 6) == GetTable().GetRequestedSegment(),
              "a taken reply answers the request");
        ++replies;
    }
    void AttachRunLog() override {}
    void DetachRunLog() override {}
    void OnRunEnded() override
    {
        // The acknowledgement and the end can come in one wait: count what was sent first.
        CountAcknowledgements();
        Check(acknowledged == 1, "the run ends after one acknowledgement");
        ++ended;
    }
    void SaveSamples() override {}

    // Counts the acknowledgements of the end the channel sent.
    void CountAcknowledgements()
    {
        if (!sent)
            return;
        // Adds to a running total, so a second acknowledgement is caught even when it is sent many
        // events after the first.
        for (const linktest::SSentMessage& message : linktest::TakeSentMessages(*sent))
            acknowledged += message.id == 10 ? 1 : 0;
        Check(acknowledged <= 1, "the end is acknowledged once");
    }

    CScrCommTransport* sent = nullptr;
    int replies = 0;
    int ended = 0;
    int acknowledged = 0;
};

void Drain(CScrCommTransport&, CFuzzMonitor& monitor)
{
    monitor.CountAcknowledgements();
    Check(monitor.GetPendingTasks() <= CScrAnlMon::kRunningTasks, "at most three tasks");
}

std::string Le16(std::uint16_t value)
{
    return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

// Five words make ten bytes, and zeros fill the rest up to 1290. A shorter state would swallow the
// first events.
std::string State(std::uint16_t firstWord)
{
    std::string bytes = Le16(firstWord) + Le16(1) + Le16(4) + Le16(2) + Le16(1);
    bytes.resize(kStateBytes, '\0');
    return bytes;
}

// Writes the kind byte, six fixed bytes and six bytes for each row, in the order the event loop
// unpacks them. Two rows give 1 + 6 + 12 = 19 bytes. The row count is one byte, so at most 255
// rows fit.
std::string Status(signed char runState, std::uint16_t next, const std::vector<std::array<std::uint16_t, 3>>& rows)
{
    std::string bytes("\x00", 1);
    bytes += static_cast<char>(runState);
    bytes += '\0';
    bytes += '\0';  // the first log item
    bytes += Le16(next);
    bytes += static_cast<char>(rows.size());
    for (const auto& row : rows)
        bytes += Le16(row[0]) + Le16(row[1]) + Le16(row[2]);
    return bytes;
}

// The points named in the head and the rows carried are separate arguments, so a reply can promise
// more than it holds. The length counts the 12-byte head and eight bytes for each row: 4 rows give
// 44.
std::string Reply(std::uint16_t recording, std::uint16_t segment, std::uint16_t points, bool last, int rows)
{
    std::string reply = Le16(recording) + Le16(1) + Le16(last ? 1 : 0) + Le16(segment) + Le16(points) + Le16(0);
    reply.resize(12 + static_cast<std::size_t>(rows) * 8, '\x11');
    return std::string("\x01", 1) + Le16(static_cast<std::uint16_t>(reply.size())) + reply;
}

// Numbers the items upwards from the first one, eight bytes each: Items(4, 5) holds items 4 to 8
// in 40 bytes.
std::string Items(std::uint16_t first, int count)
{
    std::string items;
    for (int i = 0; i < count; ++i)
        items += Le16(8) + Le16(static_cast<std::uint16_t>(first + i)) + std::string(4, '\0');
    return std::string("\x02", 1) + Le16(static_cast<std::uint16_t>(items.size())) + items;
}

std::string Wait(std::uint8_t seconds) { return std::string("\x03", 1) + static_cast<char>(seconds); }

}  // namespace

int FuzzServiceRunMessages(const std::uint8_t* data, std::size_t size)
{
    g_now = 1000;
    CScopedTickClock clock{&VirtualNow};
    CScrCommTransport channel(nullptr, 4);
    auto unit = std::make_shared<CInstConfigBase>(1, CStr(), CStr(u"Unit %d"), 0);
    auto samples = std::make_shared<CAnalysisSamplesData>(300, 6, 0, 0);
    CFuzzMonitor monitor(nullptr, &channel, unit, samples);
    monitor.sent = &channel;
    CScrDataNotify consumer(&channel);

    // An input shorter than a full state is all state, so the event loop has nothing to read.
    const std::size_t stateSize = size < kStateBytes ? size : kStateBytes;
    const std::string state(reinterpret_cast<const char*>(data), stateSize);
    std::istringstream in(state, std::ios::binary);
    monitor.LoadState(in);
    // Only a state that was there in full and read without error has to be written back unchanged;
    // a cut one is merely loaded.
    if (in && stateSize == kStateBytes) {
        std::ostringstream out(std::ios::binary);
        monitor.SaveState(out);
        Check(out.str() == state, "a saved state that reads whole is written back as it was");
    }
    monitor.Activate();
    Drain(channel, monitor);

    std::size_t at = stateSize;
    while (at < size) {
        const std::uint8_t kind = data[at++] % 4;
        if (kind == 0 && at + 6 <= size) {
            const std::size_t rows = data[at + 5];
            // A status whose rows are not all there ends the input, whereas the kinds with a
            // length are shortened to the bytes that are left.
            if (at + 6 + rows * 6 > size)
                break;
            // Rows take eight bytes in the message but six in the input; the last two stay zero,
            // as do the header bytes not set here.
            std::vector<std::uint8_t> status(CScrCommTransport::kHeaderSize + rows * 8, 0);
            status[4] = data[at];
            status[5] = data[at + 1];
            status[22] = data[at + 2];  // first log item: its low byte
            status[24] = data[at + 3];
            status[25] = data[at + 4];
            status[26] = static_cast<std::uint8_t>(rows);
            for (std::size_t r = 0; r < rows; ++r)
                for (int b = 0; b < 6; ++b)
                    status[CScrCommTransport::kHeaderSize + r * 8 + b] = data[at + 6 + r * 6 + b];
            at += 6 + rows * 6;
            channel.ReceiveMessage(11, status.data(), static_cast<std::uint32_t>(status.size()));
        } else if ((kind == 1 || kind == 2) && at + 2 <= size) {
            const std::size_t length = U16(data + at);
            at += 2;
            const std::size_t taken = length < size - at ? length : size - at;
            // A copy of exactly the message's bytes, so that a read past it is seen.
            std::vector<std::uint8_t> message(data + at, data + at + taken);
            at += taken;
            // Kind 2 makes a data request for the consumer just before message 12 is delivered;
            // kind 1 delivers message 13 without one.
            if (kind == 2)
                channel.RequestData(0, &consumer);
            channel.ReceiveMessage(kind == 1 ? 13 : 12, message.data(), static_cast<std::uint32_t>(message.size()));
        } else if (kind == 3 && at < size) {
            const std::uint32_t wait = 1000u * data[at++];
            // Time moves one tick at a time and due timers run after each tick, so a timer that
            // starts another during the wait is followed at the right moments. One large jump
            // would run them all at the end time.
            for (std::uint32_t passed = 0; passed < wait; passed += CTimeOneShot::kTickMs) {
                g_now += CTimeOneShot::kTickMs;
                CTimeOneShot::RunDueTimers();
            }
        } else {
            break;
        }
        Drain(channel, monitor);
    }
    Check(monitor.ended <= 1, "the run ends once");
    // Holds for every input, even one whose state was cut or failed to load.
    std::ostringstream out(std::ios::binary);
    monitor.SaveState(out);
    Check(out.str().size() == kStateBytes, "the saved state has its size");
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeServiceRunSeeds()
{
    // Recording 0 is a segment behind; then both lack points only and are asked once more
    // than 5 s passed, the lower index first on equal waits.
    const std::string run = Status(1, 3, {{0, 1, 2}, {0, 0, 3}}) + Reply(0, 0, 4, true, 4) + Items(0, 3) +
                            Wait(11) + Reply(0, 1, 2, false, 2) + Reply(1, 0, 3, false, 3);
    // The cut reply names 5 points but carries 2 rows. The log wait names 9 as the next item while
    // only 0 to 3 have come, and 4 to 8 follow after the run state has changed to 3. The cut state
    // stops at 700 of 1290 bytes, so it has no events.
    return {
        {"seed-run-to-end", State(1) + run + Status(3, 3, {{0, 1, 2}, {0, 0, 3}}) + Wait(3) + Status(0, 3, {}) +
                                Wait(3)},
        {"seed-cut-reply", State(1) + Status(1, 1, {{0, 2, 1}}) + Reply(0, 0, 5, false, 2) + Wait(31)},
        {"seed-other-segment", State(1) + Status(1, 1, {{3, 5, 1}}) + Reply(0, 0, 1, false, 1) +
                                   Reply(0, 3, 1, true, 1) + Status(4, 1, {{3, 5, 1}}) + Wait(40)},
        {"seed-log-wait", State(1) + Status(1, 9, {}) + Items(0, 4) + Status(3, 9, {}) + Wait(2) + Items(4, 5) +
                              Status(0, 9, {}) + Wait(3)},
        {"seed-version-2", State(2) + Status(1, 0, {{0, 1, 1}})},
        {"seed-cut-state", State(1).substr(0, 700)},
    };
}
