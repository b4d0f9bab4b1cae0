#pragma once
// CTimeStamp: a calendar time of the program (an analysis, a calibration, a
// file written, a message logged). It holds a local time broken down into the
// C library's calendar fields, each narrowed to 16 bits, and is stored as those
// nine fields (18 bytes). All nine zero is the cleared stamp: no time.
//
// Texts come in two kinds: the user's locale formats for display, and fixed
// formats ("%m/%d/%y" and "%I:%M:%S %p") for the message log. Each text
// operation fills a cache and returns it; the caches are not part of the value.

#include <cstdint>
#include <ctime>
#include <iosfwd>

#include "core/text/Str.h"

class CTimeStamp {
public:
    // The current local time.
    CTimeStamp();

    // t: seconds since 1970-01-01 UTC; the fields become its local time, or
    // all zero when the conversion fails (or a field would not fit 16 bits).
    void SetTime(std::int64_t t);
    // Copies the nine fields of a broken-down time, each narrowed to 16 bits.
    void SetFromTm(const std::tm& tm);
    // The nine fields as a broken-down time.
    std::tm ToTm() const;

    void Clear();
    bool IsClear() const;

    bool operator==(const CTimeStamp& other) const;
    bool operator!=(const CTimeStamp& other) const { return !(*this == other); }

    // The fields taken as local time, in seconds since 1970-01-01 UTC; 0 when
    // the conversion fails or gives 0 or less. The fields are not changed.
    std::int64_t GetTime64() const;

    // Locale texts. A cleared stamp shows the local time of the time value 0;
    // callers that must show "no time" test IsClear first.
    const CStr& GetDateText();
    const CStr& GetTimeText();
    // Date, one blank, time; empty when either part is empty.
    const CStr& GetDateTimeText();
    // The message log's fixed texts; a cleared stamp returns the joined text
    // as it is (empty until a text was made).
    const CStr& GetDateTimeTextFixed();

    // The 18-byte stored form: the nine fields as little-endian i16, second
    // first, daylight last. A stamp read is taken as stored (nothing is
    // recomputed). Both answer whether the stream is still good; a short read
    // leaves the stamp unchanged.
    bool Read(std::istream& in);
    bool Write(std::ostream& out) const;

    static constexpr int StoredSize = 18;

    std::int16_t GetSecond() const { return m_second; }
    std::int16_t GetMinute() const { return m_minute; }
    std::int16_t GetHour() const { return m_hour; }
    std::int16_t GetDay() const { return m_day; }
    std::int16_t GetMonth() const { return m_month; }      // 0 = January
    std::int16_t GetYear() const { return m_year; }        // years since 1900
    std::int16_t GetWeekday() const { return m_weekday; }  // 0 = Sunday
    std::int16_t GetYearday() const { return m_yearday; }
    std::int16_t GetDaylight() const { return m_daylight; }

private:
    std::int16_t m_second = 0;
    std::int16_t m_minute = 0;
    std::int16_t m_hour = 0;
    std::int16_t m_day = 0;
    std::int16_t m_month = 0;
    std::int16_t m_year = 0;
    std::int16_t m_weekday = 0;
    std::int16_t m_yearday = 0;
    std::int16_t m_daylight = 0;

    CStr m_dateText;
    CStr m_timeText;
    CStr m_dateTimeText;
};

// Has the C library load the local time-zone rules once for the whole run. Without a TZ
// setting it re-reads them on every conversion of a time stamp to calendar time, which
// makes long tables of times slow; the rules stay those of the system's local zone.
// Called once at start-up, before other threads run.
void LoadLocalTimeZoneOnce();
