#pragma once
// The fixture of the tests of a unit's event log file: unit "SN4850" over a temporary
// folder, its log file with a clock the test sets, events made from seconds, and the
// message log's lines caught while a test asks for them.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/log/Logger.h"
#include "logs/eventlog/InstLogConfig.h"
#include "logs/eventlog/InstLogFile.h"
#include "logs/eventlog/LogRecords.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/logs/eventlog/EventLogTestSupport.h"
#include "tests/support/TempFolder.h"

namespace eventlog_test {

inline NInstLog::SEvent EventOf(int category, const CTimeStamp& time, const wchar_t* text)
{
    NInstLog::SEvent event;
    event.desc = std::make_shared<const NInstLog::SEventDesc>(NInstLog::SEventDesc{0, category, 1, 0, 0, 0, {}});
    event.time = time;
    event.text = CStr(text);
    return event;
}

inline NInstLog::SEvent EventOf(int category, std::int64_t seconds, const wchar_t* text)
{
    return EventOf(category, StampAt(seconds), text);
}

// The lines the message log is given while it lives.
class CaughtMessageLog {
public:
    explicit CaughtMessageLog(const std::filesystem::path& folder) : m_saved(CLogger::Replace())
    {
        EXPECT_TRUE(CLogger::Get()->AttachUI(
            std::make_unique<FakeLogUI>(folder / "vestra.LOG", kDefaultLogLimit, m_record)));
    }
    ~CaughtMessageLog() { CLogger::Replace(m_saved); }
    CaughtMessageLog(const CaughtMessageLog&) = delete;
    CaughtMessageLog& operator=(const CaughtMessageLog&) = delete;

    const std::vector<std::string>& Lines() const { return m_record->lines; }
    std::size_t CountContaining(const std::string& part) const
    {
        std::size_t count = 0;
        for (const std::string& line : m_record->lines)
            count += line.find(part) != std::string::npos ? 1 : 0;
        return count;
    }

private:
    std::shared_ptr<LogUIRecord> m_record = std::make_shared<LogUIRecord>();
    std::shared_ptr<CLogger> m_saved;
};

class InstLogFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_config->SetData(m_file);
        m_file->SetClock([this] { return StampAt(m_now); });
    }

    std::filesystem::path LogPath() const { return m_folder / "SN4850.log"; }
    std::filesystem::path SidePath() const { return m_folder / "SN4850.BAD"; }
    std::string Today() const
    {
        CTimeStamp now = StampAt(m_now);
        return now.GetDateText().ToUtf8();
    }

    // The texts of the file's records, oldest first.
    std::vector<std::string> StoredTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& record : NInstLog::ParseLog(ReadAll(LogPath())).records)
            texts.push_back(record.text.ToUtf8());
        return texts;
    }

    // One record of category and age (seconds before now) first, then `fresh`
    // records of category 0 made now.
    void WriteOldRecordAndFresh(int category, std::int64_t age, int fresh)
    {
        std::string bytes = NInstLog::LogRecordBytes(category, StampAt(m_now - age), CStr(L"old"));
        const std::string freshRecord = NInstLog::LogRecordBytes(0, StampAt(m_now), CStr(L"fresh"));
        bytes.reserve(bytes.size() + freshRecord.size() * fresh);
        for (int i = 0; i < fresh; ++i)
            bytes += freshRecord;
        WriteAll(LogPath(), bytes);
    }

    TempFolder m_folder;
    std::int64_t m_now = kNow;
    std::shared_ptr<FakeUnit> m_unit = std::make_shared<FakeUnit>(m_folder.Path());
    std::shared_ptr<CInstLogConfig> m_config = std::make_shared<CInstLogConfig>(m_unit);
    std::shared_ptr<CInstLogFile> m_file = std::make_shared<CInstLogFile>(m_config);
};

}  // namespace eventlog_test
