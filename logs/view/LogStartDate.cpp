#include "logs/view/LogStartDate.h"

#include <ctime>
#include <string>
#include <vector>

#include "core/text/Str.h"
#include "logs/eventlog/LeadingNumber.h"
#include "logs/eventlog/UnitConfig.h"

namespace NInstLog {

namespace {

constexpr char16_t kSettingName[] = u"LogStartDate";
constexpr unsigned int kOutOfRangeMessage = 34101;
constexpr unsigned int kNotConvertibleMessage = 34102;

// A stored time far beyond any date stops there; a part of a date stays inside an int.
constexpr std::int64_t kNumberLimit = 1'000'000'000'000'000LL;
constexpr std::int64_t kPartLimit = 1'000'000'000;

int LeadingInt(const std::u16string& text)
{
    return static_cast<int>(LeadingNumber(CStr(text.c_str()), kPartLimit));
}

}  // namespace

SStartDate StartDateFromParts(int month, int day, int year)
{
    SStartDate result;
    if (year < 1900 || month < 1 || month > 12 || day < 1 || day > 31) {
        result.error = EStartDateError::kOutOfRange;
        return result;
    }
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_isdst = -1;
    const std::time_t time = std::mktime(&tm);
    // The Windows calendar refuses times before 1970; this one answers with a negative
    // time (or -1 for failure), which is refused the same way.
    if (time < 0) {
        result.error = EStartDateError::kNotConvertible;
        return result;
    }
    result.time = static_cast<std::int64_t>(time);
    return result;
}

SStartDate StartDateFromText(const CStr& text)
{
    std::vector<std::u16string> parts(1);
    for (const char16_t c : text.Text()) {
        if (c == u'/' && parts.size() < 3)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    parts.resize(3);
    return StartDateFromParts(LeadingInt(parts[0]), LeadingInt(parts[1]), LeadingInt(parts[2]));
}

unsigned int StartDateErrorMessage(EStartDateError error)
{
    switch (error) {
    case EStartDateError::kOutOfRange:
        return kOutOfRangeMessage;
    case EStartDateError::kNotConvertible:
        return kNotConvertibleMessage;
    default:
        return 0;
    }
}

std::int64_t ReadLogStartDate(const CUnitConfig& unit, std::int64_t now)
{
    const CStr fallback = CStr::FromUtf8(std::to_string(now - kDefaultStartAge));
    return LeadingNumber(unit.ReadSetting(CStr(kSettingName), fallback), kNumberLimit);
}

void WriteLogStartDate(CUnitConfig& unit, std::int64_t time)
{
    unit.WriteSetting(CStr(kSettingName), CStr::FromUtf8(std::to_string(time)));
}

}  // namespace NInstLog
