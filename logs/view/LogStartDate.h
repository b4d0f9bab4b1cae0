#pragma once
// The start date of a log report: the date a user picks ("MM/DD/YYYY") taken as
// 00:00:00 local time, and the unit's "LogStartDate" setting that remembers the start
// of the last report as decimal seconds since 1970.

#include <cstdint>

class CStr;

namespace NInstLog {

class CUnitConfig;

enum class EStartDateError {
    kNone,
    kOutOfRange,     // a year below 1900, a month outside 1 to 12 or a day outside 1 to 31
    kNotConvertible  // the calendar cannot turn it into a time from 1970 on
};

struct SStartDate {
    EStartDateError error = EStartDateError::kNone;
    std::int64_t time = 0;  // seconds since 1970, valid without error
};

// Midnight local time (daylight saving as the system decides) of the date; a day beyond
// its month's end runs into the next month (02/30/2024 is March 1).
SStartDate StartDateFromParts(int month, int day, int year);
// The text split at its two '/' into month, day and year, each read as a decimal number
// (leading digits; none reads 0).
SStartDate StartDateFromText(const CStr& text);

// The message string of an error; 0 for none.
unsigned int StartDateErrorMessage(EStartDateError error);

// One month back from now: the start of a first report.
constexpr std::int64_t kDefaultStartAge = 2678400;

// The stored start, or now less one month when there is none.
std::int64_t ReadLogStartDate(const CUnitConfig& unit, std::int64_t now);
void WriteLogStartDate(CUnitConfig& unit, std::int64_t time);

}  // namespace NInstLog
