#pragma once
// Shared pieces of the event-log tests: a unit configuration over a map of settings
// and a temporary folder, time stamps from seconds, and whole-file helpers.

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/files/FileSpec.h"
#include "core/text/Str.h"
#include "core/time/TimeStamp.h"
#include "logs/eventlog/UnitConfig.h"
#include "tests/support/Bytes.h"

namespace eventlog_test {

class FakeUnit : public NInstLog::CUnitConfig {
public:
    explicit FakeUnit(const std::filesystem::path& folder, std::string serial = "SN4850")
        : m_folder(folder), m_serial(std::move(serial)) {}

    std::uint16_t GetUnitNumber() const override { return 2; }
    CStr GetSerial() const override { return CStr::FromUtf8(m_serial); }
    CFileSpec GetDirectorySpec() const override
    {
        CFileSpec spec;
        spec.SetDirectory(CStr::FromUtf8(m_folder.string()));
        return spec;
    }
    CStr ReadSetting(const CStr& key, const CStr& defaultValue) const override
    {
        const auto it = settings.find(key.ToUtf8());
        if (it == settings.end() || it->second.empty())
            return defaultValue;
        return CStr::FromUtf8(it->second);
    }
    void WriteSetting(const CStr& key, const CStr& value) override { settings[key.ToUtf8()] = value.ToUtf8(); }

    std::map<std::string, std::string> settings;

private:
    std::filesystem::path m_folder;
    std::string m_serial;
};

inline CTimeStamp StampAt(std::int64_t seconds)
{
    CTimeStamp stamp;
    stamp.SetTime(seconds);
    return stamp;
}

// Noon of 2026-06-15 UTC: the "now" of the pruning tests.
inline constexpr std::int64_t kNow = 1781524800;
inline constexpr std::int64_t kDay = 86400;

// 2026-03-05 14:07:09, a Thursday, day 63 of the year, no daylight saving; its 18
// stored bytes are kFixedStampBytes.
inline CTimeStamp FixedStamp()
{
    std::tm tm{};
    tm.tm_sec = 9;
    tm.tm_min = 7;
    tm.tm_hour = 14;
    tm.tm_mday = 5;
    tm.tm_mon = 2;
    tm.tm_year = 126;
    tm.tm_wday = 4;
    tm.tm_yday = 63;
    tm.tm_isdst = 0;
    CTimeStamp stamp;
    stamp.SetFromTm(tm);
    return stamp;
}

inline const std::string kFixedStampBytes = Bytes({9, 0, 7, 0, 14, 0, 5, 0, 2, 0, 126, 0, 4, 0, 63, 0, 0, 0});

// Midnight local time of a date, as the calendar gives it.
inline std::int64_t LocalMidnight(int year, int month, int day)
{
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

inline std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

inline void WriteAll(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace eventlog_test
