// The script log monitor: its stored section, the log range and the requests it makes,
// the items it hands on, the times and destinations of the handler, the restart from the
// unit's data file, and the request that is asked again when its answer does not come.
#include <gtest/gtest.h>

#include <cerrno>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "sample/log/SampleLog.h"
#include "scripts/records/Script4810.h"
#include "storage/subset/StorageFaultSeam.h"
#include "tests/scripts/editing/unit/LogMonitorFixture.h"
#include "tests/support/ChildProcess.h"

namespace VESTRA_TEST_FILE {

using namespace logmon_test;

namespace {

// 2026-12-14, a Monday, 10:00:00 without daylight saving, field by field.
CTimeStamp TenOClock()
{
    std::tm tm{};
    tm.tm_year = 126;
    tm.tm_mon = 11;
    tm.tm_mday = 14;
    tm.tm_hour = 10;
    tm.tm_wday = 1;
    tm.tm_yday = 347;
    CTimeStamp stamp;
    stamp.SetFromTm(tm);
    return stamp;
}

// Its stored form: second, minute, hour, day, month, year, weekday, yearday, daylight.
const std::string kTenOClockBytes("\x00\x00" "\x00\x00" "\x0A\x00" "\x0E\x00" "\x0B\x00" "\x7E\x00" "\x01\x00"
                                  "\x5B\x01" "\x00\x00",
                                  18);

std::string Section(std::uint16_t first, std::uint16_t next, std::uint16_t cursor, bool valid = false,
                    const std::string& stamp = std::string(18, '\0'), char version = 1)
{
    std::string bytes(1, version);
    for (std::uint16_t v : {first, next, cursor, static_cast<std::uint16_t>(valid ? 1 : 0)}) {
        bytes.push_back(static_cast<char>(v & 0xFF));
        bytes.push_back(static_cast<char>(v >> 8));
    }
    return bytes + stamp;
}

}  // namespace

class ScrLogMonitorTest : public LogMonitorTest {
protected:
    // A monitor over a data file that holds the section (or nothing, when empty).
    CScrLogMonitor& Fresh(const std::string& section, CScrLogMonitor::Handler handler = {})
    {
        NewChannel();
        std::filesystem::remove(scheduleFile.GetFullPath().ToUtf8());
        if (!section.empty())
            WriteBlock(section);
        return Make(std::move(handler));
    }
    CScrLogMonitor& Fresh(std::uint16_t first, std::uint16_t next, std::uint16_t cursor)
    {
        return Fresh(Section(first, next, cursor));
    }
    // The block as stored once the monitor has let go of the file.
    std::string BlockAfterClose()
    {
        monitor.reset();
        return StoredBlock();
    }
};

TEST_F(ScrLogMonitorTest, SectionBytes)
{
    Fresh("");
    EXPECT_TRUE(monitor->IsStored());
    EXPECT_EQ(BlockAfterClose(), std::string(1, '\x01') + std::string(26, '\0'));

    Fresh(10, 15, 12).SetStartTime(TenOClock());
    EXPECT_EQ(BlockAfterClose(), std::string("\x01\x0A\x00\x0F\x00\x0C\x00\x01\x00", 9) + kTenOClockBytes);

    struct Case {
        const char* name;
        std::string stored;
    };
    for (const Case& c : {Case{"version 2", Section(10, 15, 12, true, kTenOClockBytes, 2)},
                          Case{"cut short", Section(10, 15, 12, true, kTenOClockBytes).substr(0, 20)}}) {
        CScrLogMonitor& m = Fresh(c.stored);
        EXPECT_EQ(m.GetFirst(), 0) << c.name;
        EXPECT_EQ(m.GetNext(), 0) << c.name;
        EXPECT_EQ(m.GetCursor(), 0) << c.name;
        EXPECT_FALSE(m.IsStartTimeValid()) << c.name;
        EXPECT_EQ(BlockAfterClose(), std::string(1, '\x01') + std::string(26, '\0')) << c.name;
    }
}

TEST_F(ScrLogMonitorTest, LogRangeAsksForTheItemsNotSeen)
{
    struct Case {
        const char* name;
        std::uint16_t cursor;
        std::uint16_t first;
        std::uint16_t next;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {"from the cursor", 12, 10, 15, {12}},
        {"log restarted", 40, 0, 3, {0}},
        {"wrapped range", 65534, 65530, 4, {65534}},
        {"cursor past the wrap", 2, 65530, 4, {2}},
        {"items dropped out of the ring", 5, 9, 15, {9}},
        {"nothing new", 7, 3, 7, {}},
        {"range of 65,535 read up to its end", 65535, 65000, 65535, {}},
    };
    for (const Case& c : cases) {
        Fresh(0, 0, c.cursor);
        Range(c.first, c.next);
        EXPECT_EQ(Requests(), c.expected) << c.name;
    }
}

TEST_F(ScrLogMonitorTest, ItemsOfABatchMoveTheCursorAndNothingMoreIsAsked)
{
    std::vector<int> handled;
    Fresh(Section(0, 0, 12), [&](const CScrLogItem& item, CScrLogMonitor&, std::shared_ptr<CInstConfigBase> config) {
        handled.push_back(item.GetNumber());
        EXPECT_EQ(config.get(), unit.get());
    });
    Range(10, 15);
    EXPECT_EQ(Requests(), std::vector<int>{12});
    EXPECT_TRUE(monitor->IsRequestPending());
    Range(10, 16);  // a second range while the request is pending
    EXPECT_TRUE(Requests().empty());
    Batch({Item(12), Item(13), Item(14), Item(15)});
    EXPECT_EQ(handled, (std::vector<int>{12, 13, 14, 15}));
    EXPECT_EQ(monitor->GetCursor(), 16);
    EXPECT_FALSE(monitor->IsRequestPending());
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(BlockAfterClose().substr(0, 7), std::string("\x01\x0A\x00\x10\x00\x10\x00", 7));
}

// The analyser answers requests only: a batch that comes unasked (a stray frame) before
// any request or after the last answer writes nothing.
TEST_F(ScrLogMonitorTest, ItemsThatComeUnaskedAreNotHandled)
{
    std::vector<int> handled;
    Fresh(Section(0, 0, 12), [&](const CScrLogItem& item, CScrLogMonitor&, std::shared_ptr<CInstConfigBase>) {
        handled.push_back(item.GetNumber());
    });
    Batch({Item(12), Item(13)});
    EXPECT_TRUE(handled.empty());
    EXPECT_EQ(monitor->GetCursor(), 12);
    Range(10, 14);
    EXPECT_EQ(Requests(), std::vector<int>{12});
    Batch({Item(12), Item(13)});
    EXPECT_EQ(handled, (std::vector<int>{12, 13}));
    Batch({Item(14), Item(15)});
    EXPECT_EQ(handled, (std::vector<int>{12, 13}));
    EXPECT_EQ(monitor->GetCursor(), 14);
}

TEST_F(ScrLogMonitorTest, TheRangeWrapsPast65535)
{
    Fresh(0, 0, 65535);
    Range(65000, 65535);
    EXPECT_TRUE(Requests().empty());
    Range(65000, 1);
    EXPECT_EQ(Requests(), std::vector<int>{65535});
    Batch({Item(65535), Item(0)});
    EXPECT_EQ(monitor->GetCursor(), 1);
    EXPECT_TRUE(Requests().empty());
}

TEST_F(ScrLogMonitorTest, AnotherSessionRestartsAPositionNeverRequested)
{
    unit->CheckSessionID(99);  // the settings held 0
    ASSERT_TRUE(unit->IsSessionChanged());
    Fresh(0, 0, 30);
    Range(20, 40);
    EXPECT_EQ(Requests(), std::vector<int>{20});

    // Once the monitor has asked, the session no longer moves its cursor.
    Fresh(0, 0, 0);
    Range(29, 30);
    EXPECT_EQ(Requests(), std::vector<int>{29});
    Batch({Item(29)});
    EXPECT_EQ(monitor->GetCursor(), 30);
    Range(20, 40);
    EXPECT_EQ(Requests(), std::vector<int>{30});
}

TEST_F(ScrLogMonitorTest, AnItemAtNextAdvancesNextAndAFullRingItsFirst)
{
    struct Case {
        const char* name;
        std::uint16_t first;
        std::uint16_t next;
        std::uint16_t item;
        std::uint16_t firstAfter;
        std::uint16_t nextAfter;
    };
    for (const Case& c : {Case{"item at next", 0, 5, 5, 0, 6}, Case{"ring full", 9, 8, 8, 10, 9},
                          Case{"item inside the range", 2, 8, 4, 2, 8}}) {
        CScrLogMonitor& m = Fresh(c.first, c.next, 0);
        const std::vector<std::uint8_t> item = Item(c.item);
        m.OnItem(item.data(), static_cast<std::uint16_t>(item.size()));
        EXPECT_EQ(m.GetFirst(), c.firstAfter) << c.name;
        EXPECT_EQ(m.GetNext(), c.nextAfter) << c.name;
        EXPECT_EQ(m.GetCursor(), c.item + 1) << c.name;
    }
}

TEST_F(ScrLogMonitorTest, ItemTimesCountFromTheScriptStart)
{
    CScrLogMonitor& m = Fresh("");
    const std::int64_t before = std::time(nullptr);
    EXPECT_GE(m.ItemTime(90500).GetTime64(), before);  // no valid start time: now
    m.SetStartTime(At(10, 0, 0));
    const CTimeStamp logged = m.ItemTime(90500);
    EXPECT_EQ(logged.GetHour(), 10);
    EXPECT_EQ(logged.GetMinute(), 1);
    EXPECT_EQ(logged.GetSecond(), 30);
    EXPECT_EQ(m.ItemTime(999).GetTime64(), At(10, 0, 0).GetTime64());
    EXPECT_GE(m.ItemTime(0).GetTime64(), before);  // elapsed 0: now
    m.ClearStartTime();
    EXPECT_GE(m.ItemTime(90500).GetTime64(), before);
}

TEST_F(ScrLogMonitorTest, DestinationsOfTheHandler)
{
    auto kept = std::make_shared<CSampleLog>(static_cast<Hub*>(nullptr));
    auto gone = std::make_shared<CSampleLog>(static_cast<Hub*>(nullptr));
    CScrLogMonitor& m = Fresh("", [](const CScrLogItem& item, CScrLogMonitor& mon, std::shared_ptr<CInstConfigBase>) {
        const CStr text(u"Valve 4 opened");
        mon.WriteEventLog(item.GetElapsed(), text);
        for (int port : {-1, 0, 1, 11, 12})
            mon.WriteSampleLog(port, item.GetElapsed(), text);
        mon.Notice(text);
    });
    m.SetPortSample(0, kept);
    m.SetPortSample(1, gone);
    m.SetPortSample(12, kept);  // no such port
    gone.reset();
    m.SetStartTime(At(10, 0, 0));
    Range(0, 1);
    Batch({Item(0, 90500)});

    ASSERT_EQ(eventLog->events.size(), 1u);
    EXPECT_EQ(eventLog->events[0].category, 2);  // a message event
    EXPECT_EQ(eventLog->events[0].time, At(10, 1, 30).GetTime64());
    EXPECT_EQ(eventLog->events[0].text, "Valve 4 opened");
    ASSERT_EQ(kept->GetCount(), 1u);  // port 0 only
    EXPECT_EQ(kept->GetEntries()[0].GetTime().GetTime64(), At(10, 1, 30).GetTime64());
    ASSERT_EQ(shown->shown.size(), 1u);
    EXPECT_EQ(shown->shown[0].text, "Unit 1: S/N 17: Valve 4 opened");
    EXPECT_EQ(shown->shown[0].kind, 1);  // a notice
}

// A run's linked log takes the sample-log lines of an item once, at the item's time, and
// the ports' logs nothing; linked to a log that is gone, nothing is written. Unlinked at
// the run's end, the items still coming are the run's (see the next test); once another
// script starts, the ports' logs take their lines again.
TEST_F(ScrLogMonitorTest, ARunsLinkedLogTakesTheLinesOnceInsteadOfThePorts)
{
    auto port0 = std::make_shared<CSampleLog>(static_cast<Hub*>(nullptr));
    auto port2 = std::make_shared<CSampleLog>(static_cast<Hub*>(nullptr));
    auto run = std::make_shared<CSampleLog>(static_cast<Hub*>(nullptr));
    CScrLogMonitor& m = Fresh("", [](const CScrLogItem& item, CScrLogMonitor& mon, std::shared_ptr<CInstConfigBase>) {
        mon.WriteSampleLogs({0, 2}, item.GetElapsed(), CStr(u"Step 2"));
        mon.WriteSampleLogs({}, item.GetElapsed(), CStr(u"no line"));
    });
    m.SetPortSample(0, port0);
    m.SetPortSample(2, port2);
    m.SetStartTime(At(10, 0, 0));

    m.SetRunLog(run);
    Range(0, 1);
    Batch({Item(0, 90500)});
    ASSERT_EQ(run->GetCount(), 1u);
    EXPECT_EQ(run->GetEntries()[0].GetText(), CStr(u"Step 2"));
    EXPECT_EQ(run->GetEntries()[0].GetTime().GetTime64(), At(10, 1, 30).GetTime64());
    EXPECT_EQ(port0->GetCount() + port2->GetCount(), 0u);

    auto gone = std::make_shared<CSampleLog>(static_cast<Hub*>(nullptr));
    m.SetRunLog(gone);
    gone.reset();
    EXPECT_TRUE(m.IsRunLogLinked());
    Range(0, 2);
    Batch({Item(1)});
    EXPECT_EQ(run->GetCount() + port0->GetCount() + port2->GetCount(), 1u);

    m.ClearRunLog();
    EXPECT_FALSE(m.IsRunLogLinked());
    m.OnScriptStarted(At(11, 0, 0));
    Range(0, 3);
    Batch({Item(2)});
    EXPECT_EQ(run->GetCount(), 1u);
    EXPECT_EQ(port0->GetCount(), 1u);
    EXPECT_EQ(port2->GetCount(), 1u);
}

// Items that come after a run's link ended, before another script starts, are the run's:
// its log takes their lines while it is there, and once it is gone the unit's event log
// does (unless the item put itself there already); an analysis port's log never does.
TEST_F(ScrLogMonitorTest, ItemsAfterARunsEndStayWithTheRun)
{
    auto port0 = std::make_shared<CSampleLog>(static_cast<Hub*>(nullptr));
    auto run = std::make_shared<CSampleLog>(static_cast<Hub*>(nullptr));
    CScrLogMonitor& m = Fresh("", [](const CScrLogItem& item, CScrLogMonitor& mon, std::shared_ptr<CInstConfigBase>) {
        // Item 3 is also an event-log item of its own.
        const bool inEventLog = item.GetNumber() == 3;
        mon.WriteSampleLogs({0}, item.GetElapsed(), CStr(u"Analyser reset."), inEventLog);
    });
    m.SetPortSample(0, port0);
    m.SetStartTime(At(10, 0, 0));
    m.SetRunLog(run);
    m.ClearRunLog();
    m.OnScriptStopped();

    Range(0, 1);
    Batch({Item(0, 90500)});
    ASSERT_EQ(run->GetCount(), 1u);
    EXPECT_EQ(run->GetEntries()[0].GetText(), CStr(u"Analyser reset."));
    EXPECT_EQ(port0->GetCount(), 0u);
    EXPECT_TRUE(eventLog->events.empty());

    run.reset();
    Range(0, 4);
    Batch({Item(1), Item(2), Item(3)});
    EXPECT_EQ(port0->GetCount(), 0u);
    ASSERT_EQ(eventLog->events.size(), 2u) << "items 1 and 2; item 3 is there by itself";
    EXPECT_EQ(eventLog->events[0].text, "Analyser reset.");

    // A run that never linked a log leaves the ports' lines as they were.
    m.ClearRunLog();
    m.OnScriptStarted(At(11, 0, 0));
    m.ClearRunLog();
    Range(0, 5);
    Batch({Item(4)});
    EXPECT_EQ(port0->GetCount(), 1u);
}

// The channel answers the monitor that watches its runs.
TEST_F(ScrLogMonitorTest, TheChannelAnswersItsLogMonitor)
{
    Fresh("");
    EXPECT_EQ(channel->GetLogMonitor(), nullptr);
    channel->SetRunWatch(monitor.get());
    EXPECT_EQ(channel->GetLogMonitor(), monitor.get());
    channel->SetRunWatch(nullptr);
}

TEST_F(ScrLogMonitorTest, AMissingEventLogIsIgnored)
{
    eventLog.reset();
    int handled = 0;
    Fresh("", [&](const CScrLogItem& item, CScrLogMonitor& mon, std::shared_ptr<CInstConfigBase>) {
        mon.WriteEventLog(item.GetElapsed(), CStr(u"text"));
        ++handled;
    });
    Range(0, 2);
    Batch({Item(0), Item(1)});
    EXPECT_EQ(handled, 2);
}

TEST_F(ScrLogMonitorTest, TheChannelsScriptStartAndStopSetTheStartTime)
{
    Fresh("");
    channel->SetRunWatch(monitor.get());
    CScrScript4810 script(64);
    script.AddRecord32752();
    const std::int64_t before = std::time(nullptr);
    channel->StartScript(script, 1);
    EXPECT_TRUE(monitor->IsStartTimeValid());
    EXPECT_GE(monitor->GetStartTime().GetTime64(), before);
    {
        const std::string stored = StoredBlock();
        ASSERT_EQ(stored.size(), 27u);
        EXPECT_EQ(stored.substr(7, 2), std::string("\x01\x00", 2));
    }
    channel->StopScript();
    EXPECT_FALSE(monitor->IsStartTimeValid());
    channel->SetRunWatch(nullptr);
    EXPECT_EQ(BlockAfterClose().substr(7, 2), std::string("\x00\x00", 2));
}

TEST_F(ScrLogMonitorTest, AfterARestartTheMonitorGoesOnFromItsSection)
{
    std::vector<std::int64_t> times;
    CTimeStamp start = At(10, 0, 0);
    std::ostringstream stamp;
    start.Write(stamp);
    Fresh(Section(10, 15, 12, true, stamp.str()),
          [&](const CScrLogItem& item, CScrLogMonitor& mon, std::shared_ptr<CInstConfigBase>) {
              times.push_back(mon.ItemTime(item.GetElapsed()).GetTime64());
          });
    EXPECT_TRUE(monitor->IsStartTimeValid());
    Range(10, 15);
    EXPECT_EQ(Requests(), std::vector<int>{12});
    Batch({Item(12, 90500)});
    EXPECT_EQ(times, std::vector<std::int64_t>{At(10, 1, 30).GetTime64()});
}

TEST_F(ScrLogMonitorTest, WithoutItsDataFileTheMonitorWorksInMemory)
{
    // A data file that cannot be opened: the folder does not exist.
    unit = std::make_shared<CTestUnit>(CFileSpec(CStr::FromUtf8((program.Path() / "none" / "17.sst").string())));
    int handled = 0;
    Make([&](const CScrLogItem&, CScrLogMonitor&, std::shared_ptr<CInstConfigBase>) { ++handled; });
    EXPECT_FALSE(monitor->IsStored());
    monitor->SetStartTime(At(10, 0, 0));
    Range(3, 5);
    EXPECT_EQ(Requests(), std::vector<int>{3});
    Batch({Item(3), Item(4)});
    EXPECT_EQ(handled, 2);
    EXPECT_EQ(monitor->GetCursor(), 5);
}

TEST_F(ScrLogMonitorTest, ASaveThatFailsLeavesTheMonitorWorkingInMemory)
{
    Fresh(10, 15, 12);
    NewChannel();
    const std::string before = StoredBlock();
    // The child cannot write a byte more to any file: every save fails.
    const std::string failure = RunInChildProcess(
        [&]() -> std::string {
            int handled = 0;
            Make([&](const CScrLogItem&, CScrLogMonitor&, std::shared_ptr<CInstConfigBase>) { ++handled; });
            if (!monitor->IsOpen() || monitor->GetCursor() != 12)
                return "the stored position was not read";
            if (monitor->IsStored())
                return "the failed save went unnoticed";
            Range(10, 15);
            if (Requests() != std::vector<int>{12})
                return "no request from the stored cursor";
            Batch({Item(12), Item(13), Item(14)});
            if (handled != 3 || monitor->GetCursor() != 15)
                return "the items were not followed";
            monitor.reset();
            return std::string();
        },
        false, 1);
    EXPECT_EQ(failure, "");
    EXPECT_EQ(StoredBlock(), before);
}

// The monitors of both script channels (4 and 5) hold the unit's data file at once, each
// with its own section, and each goes on from its own position after a restart.
TEST_F(ScrLogMonitorTest, BothChannelsMonitorsShareTheDataFileAndKeepTheirPositionsAcrossARestart)
{
    constexpr std::uint16_t kSecondBlock = kBlockId + 1;
    auto channel5 = std::make_unique<CScrCommTransport>(nullptr, 5);
    std::unique_ptr<CScrLogMonitor> second;
    const auto makeBoth = [&] {
        second.reset();
        Make();
        second = std::make_unique<CScrLogMonitor>(channel5.get(), kSecondBlock, unit, eventLog,
                                                  CScrLogMonitor::Handler{});
        second->Attach();
    };
    const auto rangeOf5 = [&](std::uint16_t first, std::uint16_t next) {
        std::vector<std::uint8_t> status(CScrCommTransport::kHeaderSize, 0);
        Put16(status, 22, first);
        Put16(status, 24, next);
        channel5->ReceiveMessage(11, status.data(), static_cast<std::uint32_t>(status.size()));
    };
    const auto requestsOf5 = [&] {
        std::vector<int> starts;
        for (const linktest::SSentMessage& message : linktest::TakeSentMessages(*channel5))
            if (message.id == 1 && message.data.size() >= 2)
                starts.push_back(message.data[0] | (message.data[1] << 8));
        return starts;
    };

    makeBoth();
    ASSERT_TRUE(monitor->IsOpen());
    ASSERT_TRUE(second->IsOpen());
    EXPECT_TRUE(monitor->IsStored());
    EXPECT_TRUE(second->IsStored());
    Range(3, 5);
    EXPECT_EQ(Requests(), std::vector<int>{3});
    Batch({Item(3), Item(4)});
    rangeOf5(20, 23);
    EXPECT_EQ(requestsOf5(), std::vector<int>{20});
    std::vector<std::uint8_t> batch;
    for (std::uint16_t number : {20, 21, 22}) {
        const std::vector<std::uint8_t> item = Item(number);
        batch.insert(batch.end(), item.begin(), item.end());
    }
    channel5->ReceiveMessage(12, batch.data(), static_cast<std::uint32_t>(batch.size()));
    EXPECT_EQ(second->GetCursor(), 23);

    // The program stops: both sections are in the file, each with its own position.
    second.reset();
    monitor.reset();
    EXPECT_EQ(StoredBlock(), Section(3, 5, 5));
    EXPECT_EQ(test_support::StoredBlockBytes(scheduleFile, kSecondBlock), Section(20, 23, 23));

    // The next start: each asks only for what it has not seen.
    NewChannel();
    channel5 = std::make_unique<CScrCommTransport>(nullptr, 5);
    makeBoth();
    EXPECT_EQ(monitor->GetCursor(), 5);
    EXPECT_EQ(second->GetCursor(), 23);
    Range(3, 7);
    EXPECT_EQ(Requests(), std::vector<int>{5});
    rangeOf5(20, 25);
    EXPECT_EQ(requestsOf5(), std::vector<int>{23});
    second.reset();
}

// A save that fails (a full disk for one write) does not end the keeping of the position:
// the next change saves it, and a restart goes on from there. Only the first failure of
// a run of them is shown.
TEST_F(ScrLogMonitorTest, AfterAFailedSaveTheNextChangeSavesThePosition)
{
    Fresh(10, 15, 12);
    shown->shown.clear();
    NStorageFaultSeam::Arm(NStorageFaultSeam::EStep::Write, 1, ENOSPC);
    monitor->SetStartTime(TenOClock());
    NStorageFaultSeam::Reset();
    EXPECT_FALSE(monitor->IsStored());
    EXPECT_EQ(shown->shown.size(), 1u) << "the failed save is reported";

    // Two more failing saves are not shown again.
    for (const auto step : {NStorageFaultSeam::EStep::Rename, NStorageFaultSeam::EStep::Write}) {
        NStorageFaultSeam::Arm(step, 1, EIO);
        monitor->SetStartTime(TenOClock());
        NStorageFaultSeam::Reset();
    }
    EXPECT_EQ(shown->shown.size(), 1u);
    EXPECT_FALSE(monitor->IsStored());

    Range(10, 15);
    EXPECT_EQ(Requests(), std::vector<int>{12});
    Batch({Item(12), Item(13), Item(14)});
    EXPECT_TRUE(monitor->IsStored()) << "the save after the failed ones wrote the section";
    EXPECT_EQ(BlockAfterClose(), std::string("\x01\x0A\x00\x0F\x00\x0F\x00\x01\x00", 9) + kTenOClockBytes);

    NewChannel();
    Make();
    EXPECT_EQ(monitor->GetCursor(), 15);
    EXPECT_TRUE(monitor->IsStartTimeValid());
}

}  // namespace VESTRA_TEST_FILE
