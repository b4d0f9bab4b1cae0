#include "logs/eventlog/InstLogFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <functional>

#include "logs/eventlog/LogRecords.h"
#include "tests/logs/eventlog/EventLogTestSupport.h"
#include "tests/logs/eventlog/InstLogFileFixture.h"
#include "tests/support/Bytes.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/PeakResident.h"

namespace VESTRA_TEST_FILE {

using namespace eventlog_test;

namespace {

class InstLogFileAppendTest : public InstLogFileTest {
protected:
    void SetUp() override
    {
        InstLogFileTest::SetUp();
        m_unit->settings["LogFileUpdate"] = Today();  // no prune in these tests
    }

    // Another writer of the same unit's file, knowing nothing of m_file.
    std::shared_ptr<CInstLogFile> OtherWriter() const { return std::make_shared<CInstLogFile>(m_config); }
};

double SecondsOf(const std::function<void()>& work)
{
    const auto began = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

}  // namespace

TEST_F(InstLogFileAppendTest, AnEventAddsExactlyItsRecordsBytesAtTheEnd)
{
    // Tag 2, text "AB" (marker, byte count 6, UTF-16 with its terminator), category 3.
    const std::string existing = Bytes({2, 0, 0xE0, 1, 0, 6, 0, 0, 0, 'A', 0, 'B', 0, 0, 0, 3, 0}) + kFixedStampBytes;
    WriteAll(LogPath(), existing);

    ASSERT_TRUE(m_file->Append(EventOf(1, FixedStamp(), L"C")));
    const std::string appended = Bytes({2, 0, 0xE0, 1, 0, 4, 0, 0, 0, 'C', 0, 0, 0, 1, 0}) + kFixedStampBytes;
    EXPECT_EQ(ReadAll(LogPath()), existing + appended);

    m_file->AppendEvent(EventOf(2, FixedStamp(), L""));
    const std::string empty = Bytes({2, 0, 0xE0, 1, 0, 0, 0, 0, 0, 2, 0}) + kFixedStampBytes;
    EXPECT_EQ(ReadAll(LogPath()), existing + appended + empty);
    EXPECT_FALSE(std::filesystem::exists(SidePath()));
}

TEST_F(InstLogFileAppendTest, ADamagedTailGoesAsideOnceAndEventsFollowTheLastWholeRecord)
{
    const std::string before = NInstLog::LogRecordBytes(0, StampAt(m_now - 2), CStr(L"before"));
    const std::string tail = Bytes({3, 0, 1, 2, 3});  // an unknown tag
    WriteAll(LogPath(), before + tail);

    CaughtMessageLog messages(m_folder.Path());
    m_file->AppendEvent(EventOf(2, m_now - 1, L"one"));
    m_file->AppendEvent(EventOf(2, m_now, L"two"));
    m_file->AppendEvent(EventOf(2, m_now, L"three"));
    EXPECT_EQ(ReadAll(LogPath()), before + NInstLog::LogRecordBytes(2, StampAt(m_now - 1), CStr(L"one")) +
                                      NInstLog::LogRecordBytes(2, StampAt(m_now), CStr(L"two")) +
                                      NInstLog::LogRecordBytes(2, StampAt(m_now), CStr(L"three")));
    EXPECT_EQ(ReadAll(SidePath()), tail);
    EXPECT_EQ(messages.CountContaining("SN4850.BAD"), 1u);
    EXPECT_EQ(messages.CountContaining("could not be written"), 0u);
}

TEST_F(InstLogFileAppendTest, WithoutTheSideCopyTheDamagedLogStaysAndTheEventIsReportedLost)
{
    const std::string damaged = NInstLog::LogRecordBytes(0, StampAt(m_now), CStr(L"kept")) + Bytes({2, 0, 0xE0});
    WriteAll(LogPath(), damaged);
    std::filesystem::create_directory(SidePath());  // the side file cannot be written

    CaughtMessageLog messages(m_folder.Path());
    m_file->AppendEvent(EventOf(2, m_now, L"door opened"));
    EXPECT_EQ(ReadAll(LogPath()), damaged);
    EXPECT_EQ(messages.CountContaining("door opened"), 1u);
    EXPECT_EQ(messages.CountContaining("SN4850.BAD"), 0u);

    // Once the side file can be written, the next event moves the tail and is stored.
    std::filesystem::remove(SidePath());
    m_file->AppendEvent(EventOf(2, m_now, L"door closed"));
    EXPECT_EQ(StoredTexts(), (std::vector<std::string>{"kept", "door closed"}));
    EXPECT_EQ(ReadAll(SidePath()), Bytes({2, 0, 0xE0}));
}

// What another writer (another program, a copy put back) did to the file between two
// events is found, and the second event still follows the last whole record.
TEST_F(InstLogFileAppendTest, AFileChangedBehindTheWritersBackIsReadAgain)
{
    const std::string first = NInstLog::LogRecordBytes(0, StampAt(m_now - 3), CStr(L"first"));
    const std::string mine = NInstLog::LogRecordBytes(1, StampAt(m_now - 2), CStr(L"mine"));
    const std::string theirs = NInstLog::LogRecordBytes(2, StampAt(m_now - 1), CStr(L"theirs"));
    const std::string next = NInstLog::LogRecordBytes(0, StampAt(m_now), CStr(L"next"));
    struct Case {
        const char* name;
        std::string changedTo;  // the file after the other writer
        bool replaced;          // a new file renamed over the old one, not changed in place
        std::string expected;
        std::string aside;
    };
    const Case cases[] = {
        {"whole records added", first + mine + theirs, false, first + mine + theirs + next, ""},
        {"a record cut short added", first + mine + theirs.substr(0, 20), false, first + mine + next,
         theirs.substr(0, 20)},
        {"cut back to a record's end", first, false, first + next, ""},
        {"cut inside a record", first + mine.substr(0, 5), false, first + next, mine.substr(0, 5)},
        {"emptied", "", false, next, ""},
        {"replaced by a damaged file of the same length", first + theirs.substr(0, mine.size()), true,
         first + next, theirs.substr(0, mine.size())},
        {"replaced by whole records", theirs, true, theirs + next, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(LogPath());
        std::filesystem::remove(SidePath());
        WriteAll(LogPath(), first);
        const auto writer = OtherWriter();
        ASSERT_TRUE(writer->Append(EventOf(1, m_now - 2, L"mine")));
        ASSERT_EQ(ReadAll(LogPath()), first + mine);
        if (c.replaced) {
            const std::filesystem::path copy = m_folder / "copy.log";
            WriteAll(copy, c.changedTo);
            std::filesystem::rename(copy, LogPath());
        } else {
            WriteAll(LogPath(), c.changedTo);  // the same file, truncated and written
        }
        ASSERT_TRUE(writer->Append(EventOf(0, m_now, L"next")));
        EXPECT_EQ(ReadAll(LogPath()), c.expected);
        EXPECT_EQ(ReadAll(SidePath()), c.aside);
    }
}

// An event that does not fit (the disk full, a size limit) is taken back whole: the
// file keeps its records and the next event is stored after them.
TEST_F(InstLogFileAppendTest, ARecordWrittenInPartIsTakenBack)
{
    const std::string first = NInstLog::LogRecordBytes(0, StampAt(m_now - 1), CStr(L"first"));
    WriteAll(LogPath(), first);
    ASSERT_TRUE(m_file->Append(EventOf(0, m_now - 1, L"second")));
    const std::string before = ReadAll(LogPath());

    // In a child whose files cannot grow more than 5 bytes past the log's end.
    const std::string failure = RunInChildProcess(
        [&] {
            if (m_file->Append(EventOf(0, m_now, L"too long to fit")))
                return std::string("the event was reported stored");
            return ReadAll(LogPath()) == before ? std::string() : std::string("the file was left changed");
        },
        false, before.size() + 5);
    EXPECT_EQ(failure, "");
    EXPECT_EQ(ReadAll(LogPath()), before);

    ASSERT_TRUE(m_file->Append(EventOf(0, m_now, L"third")));
    EXPECT_EQ(StoredTexts(), (std::vector<std::string>{"first", "second", "third"}));
}

// 200,000 records (about 11 MB): the first event of the writer reads the file once,
// record by record; later ones write their record and read nothing. Ten events cost
// what ten cost on a log of two records, give or take three readings of the long log,
// where reading it for each would cost ten.
TEST_F(InstLogFileAppendTest, ALongLogTakesAnEventInTimeAndMemoryIndependentOfItsLength)
{
    constexpr int kRecords = 200000;
    {
        std::ofstream out(LogPath(), std::ios::binary);
        for (int i = 0; i < kRecords; ++i)
            NInstLog::WriteLogRecord(out, i % 3, StampAt(m_now - kRecords + i),
                                     CStr::FromUtf8("event " + std::to_string(i)));
    }
    const auto shortUnit = std::make_shared<FakeUnit>(m_folder.Path(), "SN0001");
    shortUnit->settings["LogFileUpdate"] = Today();
    const auto shortConfig = std::make_shared<CInstLogConfig>(shortUnit);
    const auto shortLog = std::make_shared<CInstLogFile>(shortConfig);
    ASSERT_TRUE(shortLog->Append(EventOf(0, m_now, L"short 1")));

    peak_resident::CPeakGrowth growth;
    if (!growth.Measurable())
        GTEST_SKIP() << growth.WhyNotMeasurable();
    ASSERT_TRUE(m_file->Append(EventOf(0, m_now, L"first event")));
    double longSeconds = 0;
    double shortSeconds = 0;
    for (int i = 0; i < 10; ++i) {
        longSeconds += SecondsOf([&] { EXPECT_TRUE(m_file->Append(EventOf(1, m_now, L"long"))); });
        shortSeconds += SecondsOf([&] { EXPECT_TRUE(shortLog->Append(EventOf(1, m_now, L"short"))); });
    }
    const std::int64_t grown = growth.Bytes();
    EXPECT_LT(grown, 2 * 1024 * 1024) << "the log's records must not be held";

    NInstLog::SLogExtent extent;
    std::size_t records = 0;
    const double readSeconds = SecondsOf([&] {
        ASSERT_TRUE(NInstLog::ForEachLogFileRecord(LogPath(), [&records](NInstLog::SStoredRecord&&) { ++records; },
                                                   extent));
    });
    EXPECT_EQ(records, static_cast<std::size_t>(kRecords + 11));
    EXPECT_FALSE(extent.IsDamaged());
    EXPECT_LT(longSeconds, shortSeconds + 3 * readSeconds)
        << "ten events took " << longSeconds << " s on the long log, " << shortSeconds
        << " s on a short one; reading the long log takes " << readSeconds << " s";
}

}  // namespace VESTRA_TEST_FILE
