#pragma once
// A script log monitor over a test unit: a program folder with a file subsystem, a unit
// whose data file lies there, a script channel without link whose sent messages the test
// takes back (the requests), an event log that records its events, the shared tick on
// virtual time and a display side of the message log that records the notices.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/log/Logger.h"
#include "core/settings/ProgramSettings.h"
#include "instrument/channels/ScrCommTransport.h"
#include "instrument/config/InstConfigBase.h"
#include "instrument/link/TickStopwatch.h"
#include "instrument/link/TimeOneShot.h"
#include "logs/eventlog/InstLogInterfaces.h"
#include "platform/ProgramFolder.h"
#include "scripts/editing/unit/ScrLogItem.h"
#include "scripts/editing/unit/ScrLogMonitor.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/instrument/link/SentMessages.h"
#include "tests/storage/subset/RawBlocks.h"
#include "tests/support/TempFolder.h"

namespace logmon_test {

inline constexpr std::uint16_t kBlockId = 1056;

inline std::uint32_t g_now = 1000;
inline std::uint32_t VirtualNow() { return g_now; }

// A unit whose data file and title the test chooses.
class CTestUnit : public CInstConfigBase {
public:
    explicit CTestUnit(CFileSpec schedule) : CInstConfigBase(1, CStr(), CStr(u"Unit %d"), 0), m_schedule(std::move(schedule)) {}
    CFileSpec GetScheduleFile() const override { return m_schedule; }
    CStr GetTitle() const override { return CStr(u"Unit 1: S/N 17"); }

private:
    CFileSpec m_schedule;
};

struct SLoggedEvent {
    int category;
    std::int64_t time;
    std::string text;
};

// An event log that keeps what it is told.
class CRecordingLog : public NInstLog::CInstLogBase {
public:
    void WriteEventValues(const NInstLog::EventDescPtr&, const CTimeStamp&, const std::vector<std::uint64_t>&,
                          bool) override
    {
    }
    void WriteEvent(int category, const CTimeStamp& time, const CStr& text, bool) override
    {
        events.push_back({category, time.GetTime64(), text.ToUtf8()});
    }
    NInstLog::IteratorPtr CreateIterator(int, const NInstLog::SEventFilter&) override { return nullptr; }
    void GetEventDescs(std::vector<NInstLog::EventDescPtr>&) const override {}
    void AddObserver(NInstLog::CObserver*) override {}
    void RemoveObserver(NInstLog::CObserver*) override {}
    std::vector<SLoggedEvent> events;

protected:
    std::shared_ptr<NInstLog::CConfig> GetConfig() const override { return nullptr; }
};

inline void Put16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value)
{
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

inline void Put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value)
{
    Put16(bytes, at, static_cast<std::uint16_t>(value));
    Put16(bytes, at + 2, static_cast<std::uint16_t>(value >> 16));
}

// One log item of the given size (at least 4): length, number, elapsed when it fits.
inline std::vector<std::uint8_t> Item(std::uint16_t number, std::uint32_t elapsed = 0, std::uint16_t size = 16)
{
    std::vector<std::uint8_t> bytes(size, 0);
    Put16(bytes, 0, size);
    Put16(bytes, 2, number);
    if (size >= 8)
        Put32(bytes, 4, elapsed);
    return bytes;
}

// The status time-stamp of a wall-clock time today (local time).
inline CTimeStamp At(int hour, int minute, int second)
{
    std::tm tm{};
    tm.tm_year = 126;
    tm.tm_mon = 11;
    tm.tm_mday = 14;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    CTimeStamp stamp;
    stamp.SetTime(static_cast<std::int64_t>(std::mktime(&tm)));
    return stamp;
}

class LogMonitorTest : public ::testing::Test {
protected:
    LogMonitorTest() : m_savedFolder(platform::ProgramFolder())
    {
        // The program's settings store is bound to the folder of its first use: the run's
        // own, which outlives this test's folder.
        GetProgramSettings();
        // The unit's section (its stored session among it) starts empty in every test.
        GetProgramSettings().ClearSection(unit->GetSectionName());
        g_now = 1000;
        platform::SetProgramFolder(program.Path(), "vestra");
        subsystem = std::make_unique<CFileSubsystem>(CStr(u"4850"), settingsFile, settingsFile);
        subsystem->BuildDirectoryInfoTable();
        SetFileSubsystem(subsystem.get());
        m_savedLogger = CLogger::Replace();
        CLogger::Get()->AttachUI(std::make_unique<FakeLogUI>(program / "test.LOG", kDefaultLogLimit, shown));
    }
    ~LogMonitorTest() override
    {
        monitor.reset();
        CLogger::Replace(m_savedLogger);
        SetFileSubsystem(nullptr);
        subsystem.reset();
        GetProgramSettings().ClearSection(unit->GetSectionName());
        platform::SetProgramFolder(m_savedFolder, "vestra");
    }

    // A new channel, without a status yet.
    void NewChannel()
    {
        monitor.reset();
        channel = std::make_unique<CScrCommTransport>(nullptr, 4);
    }

    CScrLogMonitor& Make(CScrLogMonitor::Handler handler = {})
    {
        monitor.reset();
        monitor = std::make_unique<CScrLogMonitor>(channel.get(), kBlockId, unit, eventLog, std::move(handler));
        monitor->Attach();
        return *monitor;
    }

    // The start values of the requests sent since the last call (message 1).
    std::vector<int> Requests()
    {
        std::vector<int> starts;
        for (const linktest::SSentMessage& message : linktest::TakeSentMessages(*channel))
            if (message.id == 1 && message.data.size() >= 2)
                starts.push_back(message.data[0] | (message.data[1] << 8));
        return starts;
    }

    // A script status with the log range (message 11).
    void Range(std::uint16_t first, std::uint16_t next)
    {
        std::vector<std::uint8_t> status(CScrCommTransport::kHeaderSize, 0);
        Put16(status, 22, first);
        Put16(status, 24, next);
        channel->ReceiveMessage(11, status.data(), static_cast<std::uint32_t>(status.size()));
    }

    // A batch of items (message 12).
    void Batch(const std::vector<std::vector<std::uint8_t>>& items)
    {
        std::vector<std::uint8_t> message;
        for (const auto& item : items)
            message.insert(message.end(), item.begin(), item.end());
        channel->ReceiveMessage(12, message.data(), static_cast<std::uint32_t>(message.size()));
    }

    // The monitor's block as the data file stores it (version byte included).
    std::string StoredBlock() const { return test_support::StoredBlockBytes(scheduleFile, kBlockId); }

    void WriteBlock(const std::string& bytes) { ASSERT_TRUE(test_support::WriteBlockBytes(scheduleFile, kBlockId, bytes)); }

    // Advances virtual time by whole ticks of the shared timer.
    void Tick(std::uint32_t ms)
    {
        for (std::uint32_t passed = 0; passed < ms; passed += CTimeOneShot::kTickMs) {
            g_now += CTimeOneShot::kTickMs;
            CTimeOneShot::RunDueTimers();
        }
    }

    TempFolder program;
    CFileSpec settingsFile{CStr::FromUtf8((program.Path() / "vestra.INI").string())};
    CFileSpec scheduleFile{CStr::FromUtf8((program.Path() / "17.sst").string())};
    std::unique_ptr<CFileSubsystem> subsystem;
    std::shared_ptr<CTestUnit> unit = std::make_shared<CTestUnit>(scheduleFile);
    std::shared_ptr<CRecordingLog> eventLog = std::make_shared<CRecordingLog>();
    std::shared_ptr<LogUIRecord> shown = std::make_shared<LogUIRecord>();
    CScopedTickClock clock{&VirtualNow};
    // A channel remembers the last status and tells a new observer its log range at once.
    std::unique_ptr<CScrCommTransport> channel = std::make_unique<CScrCommTransport>(nullptr, 4);
    std::unique_ptr<CScrLogMonitor> monitor;

private:
    std::filesystem::path m_savedFolder;
    std::shared_ptr<CLogger> m_savedLogger;
};

}  // namespace logmon_test
