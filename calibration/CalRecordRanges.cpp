/*
 * Checks the known fields of a calibration record in a fixed order: the zero time, the two zero
 * values, then the sixteen calibration values. It stops at the first one out of range and returns
 * it as ready text for the refusal, with the name, the value and the range. Bytes outside these
 * fields are not looked at, so passing means the record is plausible, not that it is right.
 */
#include "calibration/CalRecordRanges.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "core/text/Format.h"

namespace {

constexpr unsigned kValueNameId = 38302;      // number
constexpr unsigned kRangeTextId = 38303;      // low, high
constexpr unsigned kZeroTimeNameId = 38304;
constexpr unsigned kZeroTimeRangeId = 38305;
constexpr unsigned kZeroValueNameId = 38306;  // number

constexpr std::size_t kZeroTimeAt = 0;
constexpr std::size_t kZeroValueAt = 8;
constexpr int kZeroValues = 2;
constexpr double kZeroLimit = 1000.0;
constexpr std::int64_t kNoTime = -1;
// 2106-02-07, the last second a 32-bit unsigned count of seconds since 1970 reaches.
constexpr std::int64_t kLastTime = 4294967295LL;

constexpr int kCalValues = 16;
constexpr std::size_t kFirstCalValueAt = 56;
constexpr std::size_t kCalValueStep = 32;
constexpr std::size_t kLastCalValueAt = 584;
constexpr double kLowestValue = 50.0;
constexpr double kHighestValue = 150.0;

template <class T>
T RecordValueAt(const std::array<std::uint8_t, kCalRecordSize>& record, std::size_t at)
{
    T value;
    std::memcpy(&value, record.data() + at, sizeof value);
    return value;
}

// Indexes 0 to 14 follow the step, so 14 gives 56 + 448 = 504; index 15 leaves it and gives 584.
std::size_t CalValueOffset(int index)
{
    return index + 1 < kCalValues ? kFirstCalValueAt + kCalValueStep * static_cast<std::size_t>(index) : kLastCalValueAt;
}

CStr CalNumberText(double value) { return CStr(MakeFormat(CStr(u"%g")) % value); }

// A refused value as the record holds it: the shortest text that reads back as the same
// float, so that 49.999996 is never shown as the 50 of the range it is refused from.
CStr CalFloatText(float value)
{
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return CStr::FromUtf8(std::string(text, written.ec == std::errc() ? written.ptr : text));
}

// Both limits belong to the range: 50 and 150 pass as calibration values, while a NaN or an
// infinity fails whatever the limits.
bool CalValueWithin(float value, double low, double high) { return std::isfinite(value) && value >= low && value <= high; }

}  // namespace

std::optional<SCalRecordFault> FindCalRecordFault(const std::array<std::uint8_t, kCalRecordSize>& record)
{
    const auto time = RecordValueAt<std::int64_t>(record, kZeroTimeAt);
    // The -1 for no time has to be let through before the sign test, which would refuse it. A time
    // of 0 passes as well, so the default record is accepted. The fault leaves notANumber false
    // because an integer is a number whatever its bytes.
    if (time != kNoTime && (time < 0 || time > kLastTime))
        return SCalRecordFault{CStr(kZeroTimeNameId), CStr(MakeFormat(CStr(u"%d")) % time), CStr(kZeroTimeRangeId)};
    for (int i = 0; i < kZeroValues; ++i) {
        const auto value = RecordValueAt<float>(record, kZeroValueAt + sizeof(float) * static_cast<std::size_t>(i));
        if (!CalValueWithin(value, -kZeroLimit, kZeroLimit))
            return SCalRecordFault{CStr(LoadFormat(kZeroValueNameId) % (i + 1)), CalFloatText(value),
                                   CStr(LoadFormat(kRangeTextId) % CalNumberText(-kZeroLimit) % CalNumberText(kZeroLimit)),
                                   !std::isfinite(value)};
    }
    for (int i = 0; i < kCalValues; ++i) {
        // The name shown counts from 1, so index 0, read at 56, is reported as value 1.
        const auto value = RecordValueAt<float>(record, CalValueOffset(i));
        if (!CalValueWithin(value, kLowestValue, kHighestValue))
            return SCalRecordFault{CStr(LoadFormat(kValueNameId) % (i + 1)), CalFloatText(value),
                                   CStr(LoadFormat(kRangeTextId) % CalNumberText(kLowestValue) % CalNumberText(kHighestValue)),
                                   !std::isfinite(value)};
    }
    return std::nullopt;
}
