#pragma once
// The per-statistic settings the one- and two-dimensional statistics items share: which
// statistics are shown, two switchable limit sets with their messages, and a label and
// a decimals override per statistic; and the judging of one statistic's value against
// the two sets (set 1 first; a value equal to a limit passes).

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>

#include "core/data/DataContainer.h"
#include "core/text/Str.h"

// One row of a statistics table: the value text and the units or verdict text.
struct SScrStatRow {
    // 0 within limits, 1 outside set 1, 2 outside set 2, 3 not judged.
    enum EStatus : int { kWithin = 0, kOutside1 = 1, kOutside2 = 2, kNotJudged = 3 };
    CStr value;
    CStr text;
    int status = kNotJudged;
};

template <std::size_t N>
struct SScrStatLimitSet {
    std::array<std::uint16_t, N> lowerOn{};
    std::array<std::uint16_t, N> upperOn{};
    std::array<double, N> lower{};
    std::array<double, N> upper{};
    std::array<CStr, N> belowText;
    std::array<CStr, N> aboveText;

    void Clear() { *this = SScrStatLimitSet(); }
    bool AnyOn(std::size_t i) const { return lowerOn[i] != 0 || upperOn[i] != 0; }
};

template <std::size_t N>
struct SScrStatSettings {
    static constexpr std::size_t kCount = N;
    // Flags, then limits, of one set: 4 x N u16/double fields.
    static constexpr std::size_t kSetBytes = N * (2 + 2 + 8 + 8);

    CStr title;
    std::array<std::uint16_t, N> enabled{};
    std::array<SScrStatLimitSet<N>, 2> sets;
    std::array<CStr, N> label;
    std::array<CStr, N> decimals;

    void Clear(const CStr& defaultTitle)
    {
        *this = SScrStatSettings();
        title = defaultTitle;
    }
    bool HasLimits(std::size_t i) const { return sets[0].AnyOn(i) || sets[1].AnyOn(i); }
    // Whether any enabled statistic is judged.
    bool AnyJudged() const
    {
        for (std::size_t i = 0; i < N; ++i)
            if (enabled[i] != 0 && HasLimits(i))
                return true;
        return false;
    }
};

// Reads count u16 flags into the array (the rest keeps its value).
bool ScrReadFlags(std::istream& in, std::uint16_t* flags, std::size_t count);
void ScrWriteFlags(std::ostream& out, const std::uint16_t* flags, std::size_t count);
bool ScrReadDoubles(std::istream& in, double* values, std::size_t count);
void ScrWriteDoubles(std::ostream& out, const double* values, std::size_t count);
// A narrow text field of the older records: taken up to its first zero byte.
bool ScrReadNarrow(std::istream& in, CStr& text, int bytes);
// The bytes of the narrow title or name field of the items' and reports' older records.
inline constexpr int kScrOldTitleBytes = 64;

template <std::size_t N>
bool ScrReadLimitNumbers(std::istream& in, SScrStatLimitSet<N>& set)
{
    return ScrReadFlags(in, set.lowerOn.data(), N) && ScrReadFlags(in, set.upperOn.data(), N) &&
           ScrReadDoubles(in, set.lower.data(), N) && ScrReadDoubles(in, set.upper.data(), N);
}

template <std::size_t N>
void ScrWriteLimitNumbers(std::ostream& out, const SScrStatLimitSet<N>& set)
{
    ScrWriteFlags(out, set.lowerOn.data(), N);
    ScrWriteFlags(out, set.upperOn.data(), N);
    ScrWriteDoubles(out, set.lower.data(), N);
    ScrWriteDoubles(out, set.upper.data(), N);
}

bool ScrReadTexts(std::istream& in, CStr* texts, std::size_t count);
void ScrWriteTexts(std::ostream& out, const CStr* texts, std::size_t count);
std::size_t ScrTextsSize(const CStr* texts, std::size_t count);

template <std::size_t N>
bool ScrReadMessages(std::istream& in, SScrStatSettings<N>& settings)
{
    for (SScrStatLimitSet<N>& set : settings.sets)
        if (!ScrReadTexts(in, set.belowText.data(), N) || !ScrReadTexts(in, set.aboveText.data(), N))
            return false;
    return true;
}

// The texts after the limits: per statistic its decimals and label, then set 1's below
// and above messages, then set 2's.
template <std::size_t N>
bool ScrReadStatTexts(std::istream& in, SScrStatSettings<N>& settings)
{
    for (std::size_t i = 0; i < N; ++i)
        if (!ScrReadTexts(in, &settings.decimals[i], 1) || !ScrReadTexts(in, &settings.label[i], 1))
            return false;
    return ScrReadMessages(in, settings);
}

template <std::size_t N>
void ScrWriteStatTexts(std::ostream& out, const SScrStatSettings<N>& settings)
{
    for (std::size_t i = 0; i < N; ++i) {
        ScrWriteTexts(out, &settings.decimals[i], 1);
        ScrWriteTexts(out, &settings.label[i], 1);
    }
    for (const SScrStatLimitSet<N>& set : settings.sets) {
        ScrWriteTexts(out, set.belowText.data(), N);
        ScrWriteTexts(out, set.aboveText.data(), N);
    }
}

template <std::size_t N>
std::size_t ScrStatTextsSize(const SScrStatSettings<N>& settings)
{
    std::size_t size = ScrTextsSize(settings.decimals.data(), N) + ScrTextsSize(settings.label.data(), N);
    for (const SScrStatLimitSet<N>& set : settings.sets)
        size += ScrTextsSize(set.belowText.data(), N) + ScrTextsSize(set.aboveText.data(), N);
    return size;
}

// The older records' decimals (2 narrow characters each) and labels (16 each).
template <std::size_t N>
bool ScrReadNarrowDecimalsAndLabels(std::istream& in, SScrStatSettings<N>& settings)
{
    for (CStr& text : settings.decimals)
        if (!ScrReadNarrow(in, text, 2))
            return false;
    for (CStr& text : settings.label)
        if (!ScrReadNarrow(in, text, 16))
            return false;
    return true;
}

// The number text of a statistic: FormatWithDecimals when its decimals text is a whole
// number 0..9, else the statistic's default format.
std::optional<int> ScrDecimalsOverride(const CStr& decimals);
// value with n decimals ("%.3lf" for 3).
CStr FormatWithDecimals(double value, int n);

using ScrNumberText = std::function<CStr(double)>;

// Judges statistic i's (converted) value v: (V, U) not judged when the statistic has no
// limit on; else (empty, the verdict with V, U and the limit clauses) and its status.
template <std::size_t N>
SScrStatRow ScrEvaluateStatRow(const SScrStatSettings<N>& settings, std::size_t i, double v,
                               const ScrNumberText& number, const CStr& units);

// The clause texts of the verdict, for the two sets' flags.
SScrStatRow ScrJudgeStatRow(const CStr& value, const CStr& units, double v, const std::uint16_t lowerOn[2],
                            const std::uint16_t upperOn[2], const double lower[2], const double upper[2],
                            const CStr* belowText[2], const CStr* aboveText[2], const ScrNumberText& number);

template <std::size_t N>
SScrStatRow ScrEvaluateStatRow(const SScrStatSettings<N>& settings, std::size_t i, double v,
                               const ScrNumberText& number, const CStr& units)
{
    const CStr value = number(v);
    if (!settings.HasLimits(i))
        return {value, units, SScrStatRow::kNotJudged};
    const auto& s1 = settings.sets[0];
    const auto& s2 = settings.sets[1];
    const std::uint16_t lowerOn[2] = {s1.lowerOn[i], s2.lowerOn[i]};
    const std::uint16_t upperOn[2] = {s1.upperOn[i], s2.upperOn[i]};
    const double lower[2] = {s1.lower[i], s2.lower[i]};
    const double upper[2] = {s1.upper[i], s2.upper[i]};
    const CStr* below[2] = {&s1.belowText[i], &s2.belowText[i]};
    const CStr* above[2] = {&s1.aboveText[i], &s2.aboveText[i]};
    return ScrJudgeStatRow(value, units, v, lowerOn, upperOn, lower, upper, below, above, number);
}

// The limits of one set as a settings text: " " when neither flag is on, else the
// range, the lower or the upper bound with the units.
CStr ScrLimitText(bool lowerOn, bool upperOn, const CStr& lower, const CStr& upper, const CStr& units);

class CReportParamTable;
class CScrShowIfData;

// The show-if selector of the older item records: 0 always shown, N > 0 shown only
// with condition N - 1.
bool ScrReadShowIfSelector(std::istream& in, CScrShowIfData& showIf);

// The result flag of a row status (none for a row not judged).
std::uint32_t ScrStatusFlagOf(int status);

// A statistic with decimals, label and limits in a settings description: when enabled,
// "Yes" with its decimals and label parts and a row per limit set that has limits;
// otherwise "No".
template <std::size_t N>
void ScrDescribeStatRow(CReportParamTable& table, const CStr& name, const SScrStatSettings<N>& settings,
                        std::size_t i, const CStr& limits1, const CStr& limits2)
{
    ScrDescribeStatRow(table, name, settings.enabled[i] != 0, settings.decimals[i], settings.label[i], limits1,
                       limits2);
}

void ScrDescribeStatRow(CReportParamTable& table, const CStr& name, bool enabled, const CStr& decimals,
                        const CStr& label, const CStr& limits1, const CStr& limits2);

// The current record of a statistics item, as both items store it: the show-if record,
// the choice record, N u16 enabled, the title, both limit sets, then the texts.
template <std::size_t N>
std::size_t ScrStatRecordSize(const CDataContainer& showIf, const CDataContainer& choice,
                              const SScrStatSettings<N>& settings)
{
    return 1 + showIf.GetStoredSize() + choice.GetStoredSize() + 2 * N +
           static_cast<std::size_t>(settings.title.GetStreamSize()) + 2 * SScrStatSettings<N>::kSetBytes +
           ScrStatTextsSize(settings);
}

// The record from the choice on.
template <std::size_t N>
bool ScrReadStatRecordFromChoice(std::istream& in, CDataContainer& choice, SScrStatSettings<N>& settings)
{
    return choice.Read(in) && ScrReadFlags(in, settings.enabled.data(), N) && ScrReadTexts(in, &settings.title, 1) &&
           ScrReadLimitNumbers(in, settings.sets[0]) && ScrReadLimitNumbers(in, settings.sets[1]) &&
           ScrReadStatTexts(in, settings);
}

template <std::size_t N>
void ScrWriteStatRecord(std::ostream& out, const CDataContainer& showIf, const CDataContainer& choice,
                        const SScrStatSettings<N>& settings)
{
    showIf.Write(out);
    choice.Write(out);
    ScrWriteFlags(out, settings.enabled.data(), N);
    settings.title.Write(out);
    ScrWriteLimitNumbers(out, settings.sets[0]);
    ScrWriteLimitNumbers(out, settings.sets[1]);
    ScrWriteStatTexts(out, settings);
}
