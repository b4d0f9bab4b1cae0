/*
 * Plays a stored section and then a series of steps against a log monitor joined to a real channel
 * but to no instrument. Each step delivers a message, lets virtual time pass or changes the start
 * time, and the requests queued by then are drained before the next one. The handler counts the
 * items it gets and sends each to the logs, and at the end the counts are held against the bytes
 * delivered and the events written. The clock is a global, set anew for each run, so that an input
 * plays the same way every time.
 */
#include "tests/fuzz/ScriptLogMonitorFuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "core/log/Logger.h"
#include "instrument/channels/ScrCommTransport.h"
#include "instrument/config/InstConfigBase.h"
#include "instrument/config/ReplyTimeout.h"
#include "instrument/link/TickStopwatch.h"
#include "instrument/link/TimeOneShot.h"
#include "logs/eventlog/InstLogInterfaces.h"
#include "sample/log/SampleLog.h"
#include "scripts/editing/AnlScript.h"
#include "scripts/editing/unit/ScrLogItem.h"
#include "scripts/editing/unit/ScrLogMonitor.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzLoggerScope.h"

namespace {

// One version byte, four 16-bit fields and a stamp of nine 16-bit fields: 1 + 8 + 18 = 27.
// Section() writes this layout.
constexpr std::size_t kSectionBytes = 27;

std::uint32_t g_now = 0;
std::uint32_t VirtualNow() { return g_now; }

// A unit without a data file: the monitor works in memory.
class CFuzzUnit : public CInstConfigBase {
public:
    CFuzzUnit() : CInstConfigBase(1, CStr(), CStr(u"Unit %d"), 0) {}
    CFileSpec GetScheduleFile() const override { return CFileSpec(); }
    CStr GetTitle() const override { return CStr(u"Unit 1"); }
};

// Counts plain events and ignores everything else. The final check compares the count with the
// handled items, so it relies on WriteEventLog making exactly one WriteEvent call for each item.
class CCountingLog : public NInstLog::CInstLogBase {
public:
    void WriteEventValues(const NInstLog::EventDescPtr&, const CTimeStamp&, const std::vector<std::uint64_t>&,
                          bool) override
    {
    }
    void WriteEvent(int, const CTimeStamp&, const CStr&, bool) override { ++events; }
    NInstLog::IteratorPtr CreateIterator(int, const NInstLog::SEventFilter&) override { return nullptr; }
    void GetEventDescs(std::vector<NInstLog::EventDescPtr>&) const override {}
    void AddObserver(NInstLog::CObserver*) override {}
    void RemoveObserver(NInstLog::CObserver*) override {}
    std::size_t events = 0;

protected:
    std::shared_ptr<NInstLog::CConfig> GetConfig() const override { return nullptr; }
};

std::uint16_t U16(const std::uint8_t* at) { return static_cast<std::uint16_t>(at[0] | (at[1] << 8)); }

// Takes the requests the channel queued; the data of each lies in the channel until then.
void DrainRequests(CScrCommTransport& channel)
{
    // Repeats until nothing is queued, as one step can leave several fragments. Each is fetched
    // and then reported as sent; the pointers are not kept after that.
    while (channel.HasData()) {
        const std::uint8_t* header = nullptr;
        const std::uint8_t* bytes = nullptr;
        std::uint32_t headerLength = 0;
        std::uint32_t length = 0;
        channel.GetFragment(header, headerLength, bytes, length);
        channel.OnFrameSent();
    }
}

std::string Le16(std::uint16_t value)
{
    return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

std::string Section(std::uint16_t first, std::uint16_t next, std::uint16_t cursor, bool valid)
{
    std::string bytes("\x01", 1);
    bytes += Le16(first) + Le16(next) + Le16(cursor) + Le16(valid ? 1 : 0);
    // 10:00:00 on 14 December 2026, field by field.
    const std::uint16_t stamp[9] = {0, 0, 10, 14, 11, 126, 1, 347, 0};
    // Months count from 0 and years from 1900, so 11 is December and 126 is 2026; 347 is the day
    // of the year, counted from 0. A stamp that is not valid still takes its 18 bytes, all zero.
    for (std::uint16_t field : stamp)
        bytes += Le16(valid ? field : 0);
    return bytes;
}

std::string ItemBytes(std::uint16_t number, std::uint32_t elapsed, std::uint16_t flags, std::uint16_t size = 16)
{
    // The elapsed time goes out low half first: 90500 becomes 24964 and 1, as 65536 + 24964 =
    // 90500.
    std::string item = Le16(size) + Le16(number) + Le16(static_cast<std::uint16_t>(elapsed)) +
                       Le16(static_cast<std::uint16_t>(elapsed >> 16)) + Le16(0) + Le16(flags);
    // Pads a longer item with zeros and cuts a shorter one. With size 6 only the length, the
    // number and the low half of the elapsed time remain.
    item.resize(size, '\0');
    return item;
}

std::string Batch(const std::string& items)
{
    // The leading 1 is the kind byte of a batch step, not part of the message.
    return std::string("\x01", 1) + Le16(static_cast<std::uint16_t>(items.size())) + items;
}

std::string Range(std::uint16_t first, std::uint16_t next)
{
    // The explicit length matters: the literal starts with a zero byte and would otherwise give an
    // empty string, losing the kind byte.
    return std::string("\x00", 1) + Le16(first) + Le16(next);
}

}  // namespace

int FuzzScriptLogMonitor(const std::uint8_t* data, std::size_t size)
{
    // Locals go in reverse order, so the monitor declared further down is destroyed before the
    // channel, the script and the virtual clock.
    g_now = 1000;
    CScopedTickClock clock{&VirtualNow};
    CFuzzLoggerScope logger;
    CScrCommTransport channel(nullptr, 4);
    auto unit = std::make_shared<CFuzzUnit>();
    auto eventLog = std::make_shared<CCountingLog>();
    auto sampleLog = std::make_shared<CSampleLog>(static_cast<Hub*>(nullptr));
    CScrAnlScript script(0);
    std::size_t delivered = 0;
    std::size_t handled = 0;
    CScrLogMonitor monitor(&channel, 1056, unit, eventLog,
                           [&](const CScrLogItem& item, CScrLogMonitor& m, std::shared_ptr<CInstConfigBase> config) {
                               ++handled;
                               Check(config.get() == unit.get(), "the handler gets the unit");
                               Check(item.GetSize() >= 4, "an item holds its length and number");
                               const CStr text = m.GetStepText(item.Word(CScrLogItem::kArgumentsAt));
                               m.WriteEventLog(item.GetElapsed(), text);
                               m.WriteSampleLog(item.Word(CScrLogItem::kFlagsAt) & 0x0F, item.GetElapsed(), text);
                               m.Notice(text);
                           });
    monitor.SetCurrentScript(&script);
    // Only every third port gets a sample log, so the port numbers in the items also name ports
    // that have none.
    for (int port = 0; port < CScrLogMonitor::kPortCount; port += 3)
        monitor.SetPortSample(port, sampleLog);

    const std::size_t sectionSize = size < kSectionBytes ? size : kSectionBytes;
    std::istringstream section(std::string(reinterpret_cast<const char*>(data), sectionSize), std::ios::binary);
    // The result is not looked at: the steps run on whatever state a refused or short section
    // leaves.
    monitor.Read(section);
    monitor.Attach();

    std::size_t at = sectionSize;
    while (at < size) {
        // Each branch also asks whether its operands are still there. A step cut short by the end
        // of the input matches none of them and ends the loop, as a batch with a single length
        // byte does.
        const std::uint8_t kind = data[at++] % 4;
        if (kind == 0 && at + 4 <= size) {
            std::vector<std::uint8_t> status(CScrCommTransport::kHeaderSize, 0);
            // Bytes 22 to 25 of the status hold the first and the next item number, low byte
            // first; the rest stays zero.
            status[22] = data[at];
            status[23] = data[at + 1];
            status[24] = data[at + 2];
            status[25] = data[at + 3];
            at += 4;
            channel.ReceiveMessage(11, status.data(), static_cast<std::uint32_t>(status.size()));
        } else if (kind == 1 && at + 2 <= size) {
            const std::size_t length = U16(data + at);
            at += 2;
            // A length beyond the input is cut to what is left, so a batch that claims 500 bytes
            // with 30 remaining delivers 30.
            const std::size_t taken = length < size - at ? length : size - at;
            // A copy of exactly the message's bytes, so that a read past it is seen.
            std::vector<std::uint8_t> message(data + at, data + at + taken);
            at += taken;
            // Asked before the delivery, since taking the answer can end the request.
            const bool answered = monitor.IsRequestPending();
            const std::size_t before = handled;
            channel.ReceiveMessage(12, message.data(), static_cast<std::uint32_t>(message.size()));
            Check(answered || handled == before, "items come only as an answer");
            // An item holds at least its length and number, 4 bytes, so this is the most items the
            // message can have brought.
            delivered += taken / 4;
        } else if (kind == 2 && at < size) {
            // A value of 10 passes about one whole time-out, 11 goes beyond it and 0 passes no
            // time.
            const std::uint32_t wait = GetReplyTimeoutMs() / 10 * data[at++];
            // Time moves one tick at a time with the timers run after each, so a timer set by
            // another one can still fall due within the same step.
            for (std::uint32_t passed = 0; passed < wait; passed += CTimeOneShot::kTickMs) {
                g_now += CTimeOneShot::kTickMs;
                CTimeOneShot::RunDueTimers();
            }
        } else if (kind == 3 && at < size) {
            if (data[at++] % 2)
                monitor.SetStartTime(CTimeStamp());
            else
                monitor.ClearStartTime();
        } else {
            break;
        }
        DrainRequests(channel);
    }
    Check(handled <= delivered, "each item is handled at most once per delivery");
    Check(eventLog->events == handled, "every handled item reached the event log");

    std::ostringstream out(std::ios::binary);
    // The section must be written at full size even when the one read was cut short or refused.
    Check(monitor.Write(out) != 0 && out.str().size() == CScrLogMonitor::kStoredSize, "the section has its size");
    monitor.SetCurrentScript(nullptr);
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeScriptLogMonitorSeeds()
{
    // The middle item is only 6 bytes long, so the batch is 16 + 6 + 16 = 38 bytes and its items
    // do not start at even steps of 16.
    const std::string items = ItemBytes(12, 90500, 0x3001) + ItemBytes(13, 0, 0x1002, 6) + ItemBytes(14, 5, 0x200C);
    // The wrapped seed follows a range from 65530 to 4, where item 0 comes after 65535. The
    // late-answer seed lets a whole time-out pass between the status and the items.
    return {
        {"seed-follow", Section(0, 0, 12, true) + Range(10, 15) + Batch(items) + Range(10, 17) +
                            Batch(ItemBytes(15, 1, 1) + ItemBytes(16, 2, 2))},
        {"seed-defaults", Section(0, 0, 0, false) + Range(0, 3) + Batch(ItemBytes(0, 1, 0x2000) + ItemBytes(1, 2, 3))},
        {"seed-wrapped", Section(65530, 4, 65534, false) + Range(65530, 4) +
                             Batch(ItemBytes(65534, 1, 0) + ItemBytes(65535, 2, 0) + ItemBytes(0, 3, 0))},
        {"seed-late-answer", Section(0, 0, 10, true) + Range(10, 13) + std::string("\x02\x0A", 2) +
                                 Batch(ItemBytes(10, 0, 0) + ItemBytes(11, 0, 0)) + Range(10, 14) +
                                 Batch(ItemBytes(10, 0, 0)) + std::string("\x02\x0B", 2)},
        {"seed-start-stop", Section(0, 0, 0, false) + std::string("\x03\x01", 2) + Range(0, 1) +
                                Batch(ItemBytes(0, 1000, 0x3FFF)) + std::string("\x03\x00", 2)},
        {"seed-version-2", std::string("\x02", 1) + Section(1, 2, 3, true).substr(1) + Range(0, 2)},
        {"seed-cut", Section(1, 2, 3, true).substr(0, 11)},
    };
}
