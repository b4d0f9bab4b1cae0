#include "core/time/TimeStamp.h"

#include <cstdlib>
#include <cwchar>
#include <istream>
#include <iterator>
#include <limits>
#include <locale.h>
#include <ostream>
#include <time.h>

#include "core/io/BinaryIO.h"

namespace {

// The C library's broken-down local time of t; false when it cannot convert.
bool LocalTime(std::int64_t t, std::tm& out)
{
    const auto value = static_cast<std::time_t>(t);
    if (static_cast<std::int64_t>(value) != t)
        return false;
    return localtime_r(&value, &out) != nullptr;
}

// A text of the user's locale (the process locale); empty when it does not fit.
CStr LocaleText(const std::tm& tm, const wchar_t* pattern)
{
    wchar_t buffer[50];
    if (std::wcsftime(buffer, std::size(buffer), pattern, &tm) == 0)
        return CStr();
    return CStr(buffer);
}

// The message log's texts are the same whatever the user's locale, so they are
// made in the classic locale (English AM/PM), never the process locale.
CStr FixedText(const std::tm& tm, const char* pattern)
{
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    char buffer[128];
    if (classic == static_cast<locale_t>(nullptr) || strftime_l(buffer, sizeof buffer, pattern, &tm, classic) == 0)
        return CStr();
    return CStr::FromUtf8(buffer);
}

}  // namespace

CTimeStamp::CTimeStamp()
{
    SetTime(static_cast<std::int64_t>(std::time(nullptr)));
}

void CTimeStamp::SetTime(std::int64_t t)
{
    std::tm tm{};
    constexpr int minYear = std::numeric_limits<std::int16_t>::min();
    constexpr int maxYear = std::numeric_limits<std::int16_t>::max();
    if (!LocalTime(t, tm) || tm.tm_year < minYear || tm.tm_year > maxYear) {
        Clear();
        return;
    }
    SetFromTm(tm);
}

void CTimeStamp::SetFromTm(const std::tm& tm)
{
    m_second = static_cast<std::int16_t>(tm.tm_sec);
    m_minute = static_cast<std::int16_t>(tm.tm_min);
    m_hour = static_cast<std::int16_t>(tm.tm_hour);
    m_day = static_cast<std::int16_t>(tm.tm_mday);
    m_month = static_cast<std::int16_t>(tm.tm_mon);
    m_year = static_cast<std::int16_t>(tm.tm_year);
    m_weekday = static_cast<std::int16_t>(tm.tm_wday);
    m_yearday = static_cast<std::int16_t>(tm.tm_yday);
    m_daylight = static_cast<std::int16_t>(tm.tm_isdst);
}

std::tm CTimeStamp::ToTm() const
{
    std::tm tm{};
    tm.tm_sec = m_second;
    tm.tm_min = m_minute;
    tm.tm_hour = m_hour;
    tm.tm_mday = m_day;
    tm.tm_mon = m_month;
    tm.tm_year = m_year;
    tm.tm_wday = m_weekday;
    tm.tm_yday = m_yearday;
    tm.tm_isdst = m_daylight;
    return tm;
}

void CTimeStamp::Clear()
{
    m_second = m_minute = m_hour = m_day = m_month = m_year = 0;
    m_weekday = m_yearday = m_daylight = 0;
}

bool CTimeStamp::IsClear() const
{
    return m_second == 0 && m_minute == 0 && m_hour == 0 && m_day == 0 && m_month == 0 && m_year == 0
        && m_weekday == 0 && m_yearday == 0 && m_daylight == 0;
}

bool CTimeStamp::operator==(const CTimeStamp& other) const
{
    return m_second == other.m_second && m_minute == other.m_minute && m_hour == other.m_hour
        && m_day == other.m_day && m_month == other.m_month && m_year == other.m_year
        && m_weekday == other.m_weekday && m_yearday == other.m_yearday && m_daylight == other.m_daylight;
}

std::int64_t CTimeStamp::GetTime64() const
{
    std::tm tm = ToTm();  // mktime normalises its argument; ours stays as it is
    const std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1) || t <= 0)
        return 0;
    return static_cast<std::int64_t>(t);
}

const CStr& CTimeStamp::GetDateText()
{
    std::tm tm{};
    m_dateText = LocalTime(GetTime64(), tm) ? LocaleText(tm, L"%x") : CStr();
    return m_dateText;
}

const CStr& CTimeStamp::GetTimeText()
{
    std::tm tm{};
    m_timeText = LocalTime(GetTime64(), tm) ? LocaleText(tm, L"%X") : CStr();
    return m_timeText;
}

const CStr& CTimeStamp::GetDateTimeText()
{
    // One conversion for both texts: converting a stamp to calendar time re-reads the
    // time-zone rules, which makes long tables of times slow.
    std::tm tm{};
    const bool converted = LocalTime(GetTime64(), tm);
    m_dateText = converted ? LocaleText(tm, L"%x") : CStr();
    m_timeText = converted ? LocaleText(tm, L"%X") : CStr();
    if (m_dateText.IsEmpty() || m_timeText.IsEmpty())
        m_dateTimeText.Empty();
    else
        m_dateTimeText = m_dateText + L" " + m_timeText;
    return m_dateTimeText;
}

const CStr& CTimeStamp::GetDateTimeTextFixed()
{
    if (IsClear())
        return m_dateTimeText;
    std::tm tm{};
    if (LocalTime(GetTime64(), tm)) {
        m_dateText = FixedText(tm, "%m/%d/%y");
        m_timeText = FixedText(tm, "%I:%M:%S %p");
    } else {
        m_dateText.Empty();
        m_timeText.Empty();
    }
    // An empty part empties the joined text too, so it never shows an older time.
    if (m_dateText.IsEmpty() || m_timeText.IsEmpty())
        m_dateTimeText.Empty();
    else
        m_dateTimeText = m_dateText + L" " + m_timeText;
    return m_dateTimeText;
}

bool CTimeStamp::Read(std::istream& in)
{
    unsigned char bytes[StoredSize];
    if (!ReadBytes(in, bytes, sizeof bytes))
        return false;
    std::int16_t fields[9];
    for (int i = 0; i < 9; ++i)
        fields[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)));
    m_second = fields[0];
    m_minute = fields[1];
    m_hour = fields[2];
    m_day = fields[3];
    m_month = fields[4];
    m_year = fields[5];
    m_weekday = fields[6];
    m_yearday = fields[7];
    m_daylight = fields[8];
    return !in.fail();
}

bool CTimeStamp::Write(std::ostream& out) const
{
    for (const std::int16_t field :
         {m_second, m_minute, m_hour, m_day, m_month, m_year, m_weekday, m_yearday, m_daylight})
        WriteLE(out, field);
    return !out.fail();
}

void LoadLocalTimeZoneOnce()
{
    // ":" names the zone file itself; an existing setting (a user's or a test's) stays.
    setenv("TZ", ":/etc/localtime", 0);
    tzset();
}
