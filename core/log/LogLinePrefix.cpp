/*
 * Splits a log line into date, time and text, and turns the first two into a calendar time. Both
 * steps move one position forward through the text and give up at the first character that does
 * not fit. Matching checks only the shape, so a date of 99/99/99 passes it; the ranges are checked
 * when the time is parsed.
 */
#include "core/log/LogLinePrefix.h"

namespace {

bool IsLineDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Skips one or more digits at pos; false when there is none.
bool SkipDigits(std::u16string_view line, std::size_t& pos)
{
    const std::size_t start = pos;
    while (pos < line.size() && IsLineDigit(line[pos]))
        ++pos;
    return pos > start;
}

bool Skip(std::u16string_view line, std::size_t& pos, char16_t c)
{
    if (pos >= line.size() || line[pos] != c)
        return false;
    ++pos;
    return true;
}

// Three groups of digits joined by sep.
bool SkipTriple(std::u16string_view line, std::size_t& pos, char16_t sep)
{
    // A failure can leave pos part way through the group, so the caller has to give up rather than
    // try something else from there.
    return SkipDigits(line, pos) && Skip(line, pos, sep) && SkipDigits(line, pos) && Skip(line, pos, sep) &&
           SkipDigits(line, pos);
}

// Reads a number of one or two digits up to the separator (or the end).
std::optional<int> Field(std::u16string_view text, std::size_t& pos, char16_t sep)
{
    int value = 0;
    std::size_t digits = 0;
    while (pos < text.size() && IsLineDigit(text[pos])) {
        // A third digit fails the field, which keeps value at 99 or less.
        if (++digits > 2)
            return std::nullopt;
        value = value * 10 + (text[pos] - u'0');
        ++pos;
    }
    if (digits == 0)
        return std::nullopt;
    // A sep of 0 marks the last field: nothing is skipped, and the caller checks that the text
    // ends there.
    if (sep != 0 && !Skip(text, pos, sep))
        return std::nullopt;
    return value;
}

int DaysInMonth(int month, int year)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

std::optional<SLogLinePrefix> MatchLogLinePrefix(std::u16string_view line)
{
    std::size_t pos = 0;
    if (!SkipTriple(line, pos, u'/'))
        return std::nullopt;
    const std::size_t dateEnd = pos;
    if (!Skip(line, pos, u' '))
        return std::nullopt;
    const std::size_t timeStart = pos;
    if (!SkipTriple(line, pos, u':') || !Skip(line, pos, u' '))
        return std::nullopt;
    if (pos >= line.size() || (line[pos] != u'A' && line[pos] != u'P'))
        return std::nullopt;
    ++pos;
    if (!Skip(line, pos, u'M'))
        return std::nullopt;
    const std::size_t timeEnd = pos;
    if (!Skip(line, pos, u' '))
        return std::nullopt;
    // The parts are views into the caller's line and last only as long as its characters do. The
    // logger writes two blanks before the text and one was skipped, so rest begins with the
    // second.
    return SLogLinePrefix{line.substr(0, dateEnd), line.substr(timeStart, timeEnd - timeStart), line.substr(pos)};
}

std::optional<std::tm> ParseLogLineTime(std::u16string_view date, std::u16string_view time)
{
    std::size_t pos = 0;
    const auto month = Field(date, pos, u'/');
    // Each field is read only if the one before it succeeded, so a year stands for all three.
    const auto day = month ? Field(date, pos, u'/') : std::nullopt;
    const auto year = day ? Field(date, pos, 0) : std::nullopt;
    if (!year || pos != date.size())
        return std::nullopt;
    pos = 0;
    const auto hour = Field(time, pos, u':');
    const auto minute = hour ? Field(time, pos, u':') : std::nullopt;
    const auto second = minute ? Field(time, pos, u' ') : std::nullopt;
    // Exactly two characters must remain for AM or PM, which also makes the index below valid.
    if (!second || time.size() != pos + 2)
        return std::nullopt;
    const bool pm = time[pos] == u'P';
    // Two-digit years as the C library reads them: 69 to 99 are 1969 to 1999.
    const int fullYear = *year < 69 ? 2000 + *year : 1900 + *year;
    // The month is tested before DaysInMonth runs, because that function indexes its table with
    // month - 1. Second 60 passes, as std::tm allows it for a leap second.
    if (*month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*month, fullYear) || *hour < 1 || *hour > 12 ||
        *minute > 59 || *second > 60)
        return std::nullopt;
    std::tm tm{};
    tm.tm_year = fullYear - 1900;
    tm.tm_mon = *month - 1;
    tm.tm_mday = *day;
    // 12 % 12 is 0, so 12 AM becomes hour 0 and 12 PM hour 12; 3 PM gives 3 + 12 = 15.
    tm.tm_hour = *hour % 12 + (pm ? 12 : 0);
    tm.tm_min = *minute;
    tm.tm_sec = *second;
    // A negative value leaves it to mktime to work out whether daylight saving time applies.
    tm.tm_isdst = -1;
    return tm;
}
