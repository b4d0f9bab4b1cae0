/*
 * Holds what the statistics items share: reading and writing arrays of flags, numbers and texts,
 * judging a value against two limit sets, and wording limits and settings for the tables. The read
 * helpers return false on failure, so callers can chain them and stop there; the write helpers
 * return nothing and leave the stream to be checked by the caller. ScrJudgeStatRow yields a text
 * and a status, which ScrStatusFlagOf turns into a flag for the run.
 */
#include "service/stats/ScrStatSettings.h"

#include <charconv>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "core/io/BinaryIO.h"
#include "core/text/Format.h"
#include "reports/model/tables/ReportParamTable.h"
#include "scripts/editing/ScrRptItem.h"

namespace {

// Texts of the verdicts and the limit clauses.
constexpr unsigned int kOutside1Text = 1487;
constexpr unsigned int kWithinText = 1488;
constexpr unsigned int kOutside2Text = 34456;
constexpr unsigned int kVerdictFormat = 1495;      // %1% verdict, %2% value, %3% units
constexpr unsigned int kSet1Both = 1489;           // %1% lower, %2% upper, %3% units
constexpr unsigned int kSet1Upper = 1490;          // %1% upper, %2% units
constexpr unsigned int kSet1Lower = 1491;          // %1% lower, %2% units
// These take the same arguments in the same order as set 1's texts, since ScrJudgeStatRow fills
// both alike.
constexpr unsigned int kSet2Both = 1492;
constexpr unsigned int kSet2Lower = 1493;
constexpr unsigned int kSet2Upper = 1494;
constexpr unsigned int kLimitBoth = 1540;          // %1% lower, %2% upper, %3% units
constexpr unsigned int kLimitLower = 1541;         // %1% lower, %2% units
constexpr unsigned int kLimitUpper = 1542;         // %1% upper, %2% units
// The settings description's parts of a statistic.
constexpr unsigned int kYes = 1480;
constexpr unsigned int kNo = 1481;
constexpr unsigned int kDecimalsPart = 1483;
constexpr unsigned int kLabelPart = 1484;
constexpr unsigned int kSet1Limits = 1485;         // %1% the set's limit text
constexpr unsigned int kSet2Limits = 1486;

CStr OrDefault(const CStr& text, unsigned int id)
{
    return text.IsEmpty() ? CStr(id) : text;
}

}  // namespace

// A count below the array's size leaves the rest untouched, which the 2-D item uses for old
// records with 11 or 14 flags. After a failure the flags already read stay changed.
bool ScrReadFlags(std::istream& in, std::uint16_t* flags, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        if (!ReadLE(in, flags[i]))
            return false;
    return true;
}

void ScrWriteFlags(std::ostream& out, const std::uint16_t* flags, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        WriteLE(out, flags[i]);
}

bool ScrReadDoubles(std::istream& in, double* values, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        if (!ReadLE(in, values[i]))
            return false;
    return true;
}

void ScrWriteDoubles(std::ostream& out, const double* values, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        WriteLE(out, values[i]);
}

bool ScrReadNarrow(std::istream& in, CStr& text, int bytes)
{
    text.ReadAnsi(in, bytes);
    return !in.fail();
}

bool ScrReadTexts(std::istream& in, CStr* texts, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        texts[i].Read(in);
        // Checked after each text, so a short record stops here and the remaining texts are left
        // alone.
        if (in.fail())
            return false;
    }
    return true;
}

void ScrWriteTexts(std::ostream& out, const CStr* texts, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        texts[i].Write(out);
}

std::size_t ScrTextsSize(const CStr* texts, std::size_t count)
{
    std::size_t size = 0;
    for (std::size_t i = 0; i < count; ++i)
        size += static_cast<std::size_t>(texts[i].GetStreamSize());
    return size;
}

// Accepts a whole number from 0 to 9 with an optional plus sign. "3" and "+3" give 3, while "12",
// "-1" and "2x" give no override, and the caller keeps its usual format.
std::optional<int> ScrDecimalsOverride(const CStr& decimals)
{
    const std::string text = decimals.ToUtf8();
    if (text.empty())
        return std::nullopt;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // std::from_chars does not accept a leading plus, so it is stepped over.
    if (*begin == '+')
        ++begin;
    long long number = 0;
    const auto [stop, error] = std::from_chars(begin, end, number);
    if (error != std::errc() || stop != end || number < 0 || number > 9)
        return std::nullopt;
    return static_cast<int>(number);
}

CStr FormatWithDecimals(double value, int n)
{
    // For n = 2 the format is %.2lf, so 1.5 prints as 1.50. n is not checked here;
    // ScrDecimalsOverride yields only 0 to 9.
    const std::wstring format = L"%." + std::to_wstring(n) + L"lf";
    return CStr(MakeFormat(CStr(format.c_str())) % value);
}

// Index 0 of each array is set 1 and index 1 is set 2. The units only label the numbers, so v and
// the limits must already be in the same unit.
SScrStatRow ScrJudgeStatRow(const CStr& value, const CStr& units, double v, const std::uint16_t lowerOn[2],
                            const std::uint16_t upperOn[2], const double lower[2], const double upper[2],
                            const CStr* belowText[2], const CStr* aboveText[2], const ScrNumberText& number)
{
    CStr verdict;
    int status = SScrStatRow::kWithin;
    // The first match decides, so set 1 goes before set 2. With upper limits 5 and 10, a value of
    // 12 is reported as outside set 1. The comparisons are strict: exactly 5 is still within.
    if (upperOn[0] != 0 && v > upper[0]) {
        verdict = OrDefault(*aboveText[0], kOutside1Text);
        status = SScrStatRow::kOutside1;
    } else if (lowerOn[0] != 0 && v < lower[0]) {
        verdict = OrDefault(*belowText[0], kOutside1Text);
        status = SScrStatRow::kOutside1;
    } else if (upperOn[1] != 0 && v > upper[1]) {
        verdict = OrDefault(*aboveText[1], kOutside2Text);
        status = SScrStatRow::kOutside2;
    } else if (lowerOn[1] != 0 && v < lower[1]) {
        verdict = OrDefault(*belowText[1], kOutside2Text);
        status = SScrStatRow::kOutside2;
    } else {
        verdict = CStr(kWithinText);
    }
    CStr text(LoadFormat(kVerdictFormat) % verdict.ToWide() % value.ToWide() % units.ToWide());
    // The ids are listed one by one because the sets order them differently: upper comes before
    // lower in set 1 and after it in set 2.
    const unsigned int both[2] = {kSet1Both, kSet2Both};
    const unsigned int upperOnly[2] = {kSet1Upper, kSet2Upper};
    const unsigned int lowerOnly[2] = {kSet1Lower, kSet2Lower};
    // Both sets' limits are added whatever the verdict; a set with neither limit on adds nothing.
    for (int set = 0; set < 2; ++set) {
        const std::wstring low = number(lower[set]).ToWide();
        const std::wstring high = number(upper[set]).ToWide();
        if (lowerOn[set] != 0 && upperOn[set] != 0)
            text += CStr(LoadFormat(both[set]) % low % high % units.ToWide());
        else if (upperOn[set] != 0)
            text += CStr(LoadFormat(upperOnly[set]) % high % units.ToWide());
        else if (lowerOn[set] != 0)
            text += CStr(LoadFormat(lowerOnly[set]) % low % units.ToWide());
    }
    return {CStr(), text, status};
}

CStr ScrLimitText(bool lowerOn, bool upperOn, const CStr& lower, const CStr& upper, const CStr& units)
{
    if (lowerOn && upperOn)
        return CStr(LoadFormat(kLimitBoth) % lower.ToWide() % upper.ToWide() % units.ToWide());
    if (lowerOn)
        return CStr(LoadFormat(kLimitLower) % lower.ToWide() % units.ToWide());
    if (upperOn)
        return CStr(LoadFormat(kLimitUpper) % upper.ToWide() % units.ToWide());
    // This single blank stands for no limits, and ScrDescribeStatRow relies on its length of 1.
    return CStr(u" ");
}

std::uint32_t ScrStatusFlagOf(int status)
{
    switch (status) {
    case SScrStatRow::kWithin:
        return SScrRptStatus::kPassed;
    case SScrStatRow::kOutside1:
        return SScrRptStatus::kOutsideLimits1;
    case SScrStatRow::kOutside2:
        return SScrRptStatus::kOutsideLimits2;
    default:
        // An unknown status yields no bits, so combining it with other flags changes nothing.
        return 0;
    }
}

void ScrDescribeStatRow(CReportParamTable& table, const CStr& name, bool enabled, const CStr& decimals,
                        const CStr& label, const CStr& limits1, const CStr& limits2)
{
    if (!enabled) {
        table.AddRow(name, CStr(kNo));
        return;
    }
    CStr value(kYes);
    if (!decimals.IsEmpty())
        value += CStr(kDecimalsPart) + decimals;
    if (!label.IsEmpty())
        value += CStr(kLabelPart) + label;
    table.AddRow(name, value);
    // Only a text longer than the one blank from ScrLimitText earns a row. The empty name ties the
    // row to the statistic above it.
    if (limits1.GetLength() > 1)
        table.AddRow(CStr(), CStr(LoadFormat(kSet1Limits) % limits1.ToWide()));
    if (limits2.GetLength() > 1)
        table.AddRow(CStr(), CStr(LoadFormat(kSet2Limits) % limits2.ToWide()));
}

bool ScrReadShowIfSelector(std::istream& in, CScrShowIfData& showIf)
{
    std::int32_t selector = 0;
    if (!ReadLE(in, selector))
        return false;
    // Resetting first means that no condition set earlier remains beside the one chosen below.
    showIf.SetDefaults();
    // A selector of 0 means always shown. Positive ones count from 1, so 3 sets conditions[2] and
    // turns the always flag off.
    if (selector == 0) {
        showIf.SetAlways(1);
    } else if (selector > 0 && static_cast<std::size_t>(selector - 1) < showIf.conditions.size()) {
        showIf.SetAlways(0);
        showIf.conditions[static_cast<std::size_t>(selector - 1)] = CScrShowIfData::kSet;
    }
    // A selector beyond the kind's conditions keeps the item always shown.
    return true;
}
