#include "service/diagnostics/DiagItems.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <limits>
#include <ostream>
#include <string>

#include "core/io/BinaryIO.h"
#include "core/log/DefaultNoQuestion.h"
#include "core/log/LogMessage.h"
#include "core/options/OptionFlags.h"
#include "core/quantities/NumberFormat.h"
#include "core/quantities/NumberText.h"
#include "core/text/Format.h"
#include "core/text/TrimmedText.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "instrument/config/InstConfigBase.h"
#include "isotherm/gas/GasCompressibilityTable.h"
#include "isotherm/models/GasLaw.h"
#include "isotherm/numeric/RunningStats.h"
#include "service/diagnostics/DiagnosticsClock.h"

namespace {

// The room between a statistic's mean and its spread.
constexpr int kStatisticSpreadGap = 3;

// Each reset throws a stored value away on Yes: No is the default answer.
bool AskedYes(unsigned questionId)
{
    CLogMessage question;
    question.AskYesNoDefaultNo(questionId);
    return question.IsYes();
}

bool AskedYes(const CStr& question) { return AskYesNoDefaultNo(question) == CLogMessage::Yes; }

float LimitFromPVT(double p, double v, double t)
{
    // A table made only for this: its factor counts as 1 where it gives none.
    const CGasCompressibilityTable gas;
    return static_cast<float>(StpVolumeFromPVT(p, v, t, gas));
}

// The leading decimal number of a text (optionally signed); 0 when there is none.
std::int64_t LeadingNumber(const CStr& text)
{
    const std::string s = text.ToUtf8();
    std::size_t start = 0;
    while (start < s.size() && (s[start] == ' ' || s[start] == '\t')) ++start;
    std::int64_t value = 0;
    const auto result = std::from_chars(s.data() + start, s.data() + s.size(), value);
    return result.ec == std::errc() ? value : 0;
}

CStr DecimalText(std::int64_t value) { return CStr::FromUtf8(std::to_string(value)); }

CStr FormatInt(const wchar_t* format, int value) { return CStr(MakeFormat(CStr(format)) % value); }

// A pressure (mmHg) one of the analyser's transducers can read: finite, above 0 and not
// beyond the largest full scale.
bool IsMeasurablePressure(float value)
{
    return std::isfinite(value) && value > 0.0f && value <= kLargestFullScale;
}

// The words for a stored value that is no number at all.
constexpr unsigned kNotANumberWordId = 39833;
constexpr unsigned kInfinityWordId = 39834;
constexpr unsigned kMinusInfinityWordId = 39835;

CStr NotFiniteText(float value)
{
    if (std::isnan(value)) return CStr(LoadFormat(kNotANumberWordId));
    return CStr(LoadFormat(value > 0 ? kInfinityWordId : kMinusInfinityWordId));
}

// A pressure of any size, in the user's unit and locale, as a person reads it ("1e+30").
CStr PressureNumberText(const TFormatter<double>& formatter, double value)
{
    return WriteUserNumber(formatter.ToDisplay(value), ENumberNotation::General, 0, 6);
}

// Values that are not a pressure, for a message: the finite ones as one value or as the
// range they span, in the unit, then each kind that is not a number at all.
CStr NoPressureValuesText(const std::vector<float>& values, const TFormatter<double>& formatter, const CStr& unit,
                          unsigned rangeId)
{
    std::optional<float> lowest;
    std::optional<float> highest;
    bool nan = false;
    bool infinite = false;
    bool negativeInfinite = false;
    for (float value : values) {
        if (std::isnan(value)) {
            nan = true;
        } else if (std::isinf(value)) {
            if (value > 0)
                infinite = true;
            else
                negativeInfinite = true;
        } else {
            if (!lowest || value < *lowest) lowest = value;
            if (!highest || value > *highest) highest = value;
        }
    }
    std::vector<CStr> parts;
    if (lowest) {
        const CStr low = PressureNumberText(formatter, *lowest);
        const CStr number = *lowest == *highest
                                ? low
                                : CStr(LoadFormat(rangeId) % low % PressureNumberText(formatter, *highest));
        parts.push_back(CStr(MakeFormat(CStr(u"%s %s")) % number % unit));
    }
    if (nan) parts.push_back(NotFiniteText(std::numeric_limits<float>::quiet_NaN()));
    if (infinite) parts.push_back(NotFiniteText(std::numeric_limits<float>::infinity()));
    if (negativeInfinite) parts.push_back(NotFiniteText(-std::numeric_limits<float>::infinity()));
    CStr text;
    for (std::size_t i = 0; i < parts.size(); ++i) text += (i == 0 ? CStr() : CStr(u", ")) + parts[i];
    return text;
}

}  // namespace

float AnalyserOutgasLimit()
{
    static const float limit = LimitFromPVT(1.0 / 2400.0, 41.0, 300.0);
    return limit;
}

float StationOutgasLimit()
{
    static const float limit = LimitFromPVT(1.0 / 6000.0, 50.0, 300.0);
    return limit;
}

// ---- Analyses started and completed ---------------------------------------------------------

CAnalysisCountDiag::CAnalysisCountDiag(CDiagData& owner, const CStr& label) : CDiag(owner), m_label(label) {}

void CAnalysisCountDiag::Draw(const SDiagRect& rect, IDiagPainter& dc)
{
    DrawFrame(rect, dc);
    SDiagRect value;
    SDiagRect caption;
    LayoutCaption(rect, m_label, dc, value, caption);
    dc.DrawText(caption, m_label, EDiagFont::Caption, IDiagPainter::kCentre | IDiagPainter::kVCentre | IDiagPainter::kWordBreak);
    const CStr text(MakeFormat(CStr(L"%d/%d")) % m_completed % m_started);
    dc.DrawText(value, text, EDiagFont::Value, IDiagPainter::kCentre | IDiagPainter::kSingleLine);
}

void CAnalysisCountDiag::OnMessage(const std::vector<bool>& bits)
{
    if (bits.size() != 2) return;
    // A count stops at its largest value rather than wrap below 0. A completion counts only
    // for a start counted since the last reset: a run started before the counts were reset
    // would otherwise leave more completed than started.
    if (bits[0] && m_started < std::numeric_limits<std::int32_t>::max()) ++m_started;
    if (bits[1] && m_completed < m_started) ++m_completed;
    Repaint();
}

void CAnalysisCountDiag::SetCounts(const std::vector<std::int32_t>& counts)
{
    if (counts.size() != 2) return;
    m_started = counts[0];
    m_completed = counts[1];
    Repaint();
}

bool CAnalysisCountDiag::Reset(bool ask)
{
    if (ask && !AskedYes(kResetQuestionId)) return false;
    SetDefaults();
    Repaint();
    return true;
}

void CAnalysisCountDiag::SetDefaults()
{
    m_started = 0;
    m_completed = 0;
}

std::uint16_t CAnalysisCountDiag::ReadBody(std::istream& in)
{
    std::int32_t started = 0;
    std::int32_t completed = 0;
    if (!ReadLE(in, started) || !ReadLE(in, completed)) return 0;
    // Counts below 0, or more analyses completed than started, are no counts an analyser
    // keeps: the pair is refused whole, since neither says which of the two is wrong.
    if (started < 0 || completed < 0 || completed > started) {
        m_refused.emplace(started, completed);
        return 0;
    }
    m_refused.reset();
    m_started = started;
    m_completed = completed;
    return StreamOk(in);
}

CStr CAnalysisCountDiag::GetRefusalText()
{
    if (m_refused) {
        const bool negative = m_refused->first < 0 || m_refused->second < 0;
        return CStr(LoadFormat(negative ? kNegativeCountId : kMoreCompletedId) % GetStoredName() %
                    m_refused->second % m_refused->first);
    }
    return CDiag::GetRefusalText();
}

std::uint16_t CAnalysisCountDiag::WriteBody(std::ostream& out) const
{
    WriteLE(out, m_started);
    WriteLE(out, m_completed);
    return StreamOk(out);
}

// ---- The outgas rate ------------------------------------------------------------------------

CManifoldOutgasRateDiag::CManifoldOutgasRateDiag(CDiagData& owner, const CStr& label, float limit)
    : CDiag(owner), m_label(label), m_limit(limit)
{
}

void CManifoldOutgasRateDiag::UpdateLeds()
{
    const double limit = m_limit;
    const double rate = m_rate;
    if (0.3 * limit > rate)
        m_leds = {kDark, kDark, kDark, kDDark, kEDark};
    else if (0.6 * limit > rate)
        m_leds = {kLit, kDark, kDark, kDDark, kEDark};
    else if (0.9 * limit > rate)
        m_leds = {kLit, kLit, kDark, kDDark, kEDark};
    else if (1.1 * limit > rate)
        m_leds = {kLit, kLit, kLit, kDLit, kEDark};
    else
        m_leds = {kLit, kLit, kLit, kDDark, kELit};
}

void CManifoldOutgasRateDiag::Draw(const SDiagRect& rect, IDiagPainter& dc)
{
    DrawFrame(rect, dc);
    UpdateLeds();
    for (int i = 0; i < kLedCount; ++i)
        dc.DrawLed(static_cast<char>('a' + i), rect.left + 10 + 24 * i, rect.top + 7, m_leds[static_cast<std::size_t>(i)]);
    dc.DrawText({rect.left + 5, rect.top + 60, rect.right - 5, rect.top + 90}, m_label, EDiagFont::Caption,
                IDiagPainter::kCentre | IDiagPainter::kVCentre | IDiagPainter::kWordBreak);
}

void CManifoldOutgasRateDiag::OnValues(const std::vector<double>& values)
{
    if (values.size() != 1 || !std::isfinite(static_cast<float>(values[0]))) return;
    m_rate = static_cast<float>(values[0]);
    Repaint();
}

bool CManifoldOutgasRateDiag::Reset(bool ask)
{
    if (ask && !AskedYes(kResetQuestionId)) return false;
    m_rate = 0;
    Repaint();
    return true;
}

std::uint16_t CManifoldOutgasRateDiag::ReadBody(std::istream& in)
{
    float rate = 0;
    if (!ReadLE(in, rate)) return 0;
    // A rate that is not a number would light the over-limit LED.
    if (!std::isfinite(rate)) {
        m_refused = rate;
        return 0;
    }
    m_refused.reset();
    m_rate = rate;
    return StreamOk(in);
}

CStr CManifoldOutgasRateDiag::GetRefusalText()
{
    if (m_refused) return CStr(LoadFormat(kNotFiniteId) % GetStoredName() % NotFiniteText(*m_refused));
    return CDiag::GetRefusalText();
}

std::uint16_t CManifoldOutgasRateDiag::WriteBody(std::ostream& out) const
{
    WriteLE(out, m_rate);
    return StreamOk(out);
}

// ---- Days to the pump service ---------------------------------------------------------------

CServiceDueDiag::CServiceDueDiag(CDiagData& owner, std::shared_ptr<CInstConfigBase> config, std::int32_t maxDays,
                                 const CStr& caption, const CStr& overdueFormat, const CStr& intervalKey,
                                 const CStr& resetKey)
    : CDiag(owner), m_config(std::move(config)), m_maxDays(maxDays), m_caption(caption),
      m_overdueFormat(overdueFormat), m_intervalKey(intervalKey), m_resetKey(resetKey)
{
    m_timer.SetHandler(this);
}

CServiceDueDiag::~CServiceDueDiag() { m_timer.Stop(); }

void CServiceDueDiag::SetDefaults()
{
    if (!m_config) return;
    CStr text;
    m_config->ReadSetting(m_intervalKey, text, DecimalText(m_maxDays), nullptr, true);
    const std::int64_t interval = LeadingNumber(text);
    m_interval = interval <= 0 || interval > m_maxDays ? m_maxDays : static_cast<std::int32_t>(interval);

    // The reset time is read as 64 bits: a 32-bit reading turns every date from 2038 on
    // into one in 1901 and the service into long overdue.
    CStr reset;
    m_config->ReadSetting(m_resetKey, reset, DecimalText(DiagnosticsNow()));
    m_lastService = LeadingNumber(reset);
    m_config->WriteSetting(m_resetKey, reset);
    Recalculate();
}

void CServiceDueDiag::Recalculate()
{
    m_timer.Stop();
    m_timer.Start(kRecalculateMs);
    const double elapsed = static_cast<double>(DiagnosticsNow() - m_lastService);
    const auto days = static_cast<std::int32_t>(m_interval - elapsed * (1.0 / 86400.0) + 0.5);
    if (days != m_daysLeft || !m_valid) {
        m_daysLeft = days;
        m_valid = true;
        Repaint();
    }
}

CStr CServiceDueDiag::GetCaptionText() const
{
    if (m_daysLeft >= 0) return m_caption;
    return CStr(MakeFormat(m_overdueFormat) % -m_daysLeft);
}

void CServiceDueDiag::Draw(const SDiagRect& rect, IDiagPainter& dc)
{
    DrawFrame(rect, dc);
    if (!m_valid) return;
    const CStr caption = GetCaptionText();
    SDiagRect value;
    SDiagRect captionRect;
    LayoutCaption(rect, caption, dc, value, captionRect);
    dc.DrawText(captionRect, caption, EDiagFont::Caption,
                IDiagPainter::kCentre | IDiagPainter::kVCentre | IDiagPainter::kWordBreak);
    if (m_daysLeft >= 0)
        dc.DrawText(value, FormatInt(L"%d", m_daysLeft), EDiagFont::Value, IDiagPainter::kCentre | IDiagPainter::kWordBreak);
    else
        dc.DrawText(value, CStr(kOverdueValueId), EDiagFont::Overdue, IDiagPainter::kCentre | IDiagPainter::kWordBreak);
}

void CServiceDueDiag::ShowMenu(int screenX, int screenY, IDiagMenuWindow& window)
{
    window.TrackCardMenu(screenX, screenY, IsOptionSet(kServiceModeOption));
}

bool CServiceDueDiag::Reset(bool ask)
{
    if (!m_config) return false;
    if (ask && !AskedYes(kResetQuestionId)) return false;
    m_lastService = DiagnosticsNow();
    m_config->WriteSetting(m_resetKey, DecimalText(m_lastService));
    Recalculate();
    return true;
}

std::uint16_t CServiceDueDiag::ReadBody(std::istream& in)
{
    SetDefaults();
    return StreamOk(in);
}

std::uint16_t CServiceDueDiag::WriteBody(std::ostream& out) const { return StreamOk(out); }

// ---- The statistic of the last readings -----------------------------------------------------

CStatisticDiag::CStatisticDiag(CDiagData& owner, TFormatter<double>& valueFormat, TFormatter<double>& spreadFormat,
                               float defaultValue)
    : CDiag(owner), m_mean(valueFormat, defaultValue), m_minimum(valueFormat, defaultValue),
      m_maximum(valueFormat, defaultValue), m_spread(spreadFormat, 0.0), m_default(defaultValue),
      m_lastValue(defaultValue)
{
}

void CStatisticDiag::OnValues(const std::vector<double>& values)
{
    if (values.empty()) return;
    const auto a = static_cast<float>(values[0]);
    // A reading that is not a pressure (0, below 0, not finite, beyond every transducer)
    // is never recorded.
    if (a != m_lastValue && IsMeasurablePressure(a)) {
        m_ring[static_cast<std::size_t>(m_nextIndex)] = a;
        m_lastValue = a;
        if (++m_nextIndex >= kCapacity) {
            m_nextIndex = 0;
            m_ringFull = 1;
        }
    }
    Accumulate();
    Repaint();
}

void CStatisticDiag::Accumulate()
{
    // A stored value that is not a pressure would make every number of the card "nan" or
    // "inf", pull the mean below 0 or past what the card can show: it is left out and
    // counted, and the card says so.
    CRunningStats stats;
    const int recorded = m_ringFull ? kCapacity : m_nextIndex;
    m_setAsideCount = 0;
    for (int i = 0; i < recorded; ++i) {
        const float value = m_ring[static_cast<std::size_t>(i)];
        if (IsMeasurablePressure(value))
            stats.Add(value);
        else
            ++m_setAsideCount;
    }
    const int n = recorded - m_setAsideCount;
    if (n > 0) {
        m_mean.SetValue(stats.Mean());
        m_minimum.SetValue(stats.GetMin());
        m_maximum.SetValue(stats.GetMax());
        m_spread.SetValue(2.0 * stats.StdDev());
    } else {
        m_mean.SetValue(m_default);
        m_minimum.SetValue(m_default);
        m_maximum.SetValue(m_default);
        m_spread.SetValue(0.0);
    }
}

std::vector<float> CStatisticDiag::Recorded() const
{
    // A full ring's oldest value lies at the next index.
    const auto begin = m_ring.begin();
    const auto next = begin + (m_ringFull ? m_nextIndex : 0);
    std::vector<float> values(next, begin + GetRecordedCount());
    if (m_ringFull) values.insert(values.end(), begin, next);
    return values;
}

std::vector<float> CStatisticDiag::GetLeftOutValues() const
{
    std::vector<float> leftOut;
    for (float value : Recorded())
        if (!IsMeasurablePressure(value)) leftOut.push_back(value);
    return leftOut;
}

void CStatisticDiag::DropLeftOut()
{
    std::vector<float> kept;
    for (float value : Recorded())
        if (IsMeasurablePressure(value)) kept.push_back(value);
    if (static_cast<int>(kept.size()) == GetRecordedCount()) return;
    // At least one value goes: the kept ones fit a ring that is not full.
    m_ring.fill(0.0f);
    std::copy(kept.begin(), kept.end(), m_ring.begin());
    m_nextIndex = static_cast<std::int32_t>(kept.size());
    m_ringFull = 0;
    // The newest value went with them: a new reading is compared with the newest kept.
    if (!IsMeasurablePressure(m_lastValue)) m_lastValue = kept.empty() ? m_default : kept.back();
    Accumulate();
    Repaint();
}

bool CStatisticDiag::Reset(bool ask)
{
    if (ask && !AskedYes(GetResetQuestion())) return false;
    SetDefaults();
    m_refusedIndex.reset();
    Repaint();
    return true;
}

void CStatisticDiag::SetDefaults()
{
    m_mean.SetValue(m_default);
    m_minimum.SetValue(m_default);
    m_maximum.SetValue(m_default);
    m_spread.SetValue(0.0);
    m_ringFull = 0;
    m_nextIndex = 0;
    m_lastValue = m_default;
    m_ring.fill(0.0f);
    m_setAsideCount = 0;
}

std::uint16_t CStatisticDiag::ReadBody(std::istream& in)
{
    std::int32_t full = 0;
    std::int32_t next = 0;
    float last = 0;
    std::array<float, kCapacity> ring{};
    if (!ReadLE(in, full) || !ReadLE(in, next) || !ReadLE(in, last)) return 0;
    for (float& value : ring)
        if (!ReadLE(in, value)) return 0;
    if (next < 0 || next >= kCapacity) {
        m_refusedIndex = next;
        return 0;
    }
    m_refusedIndex.reset();
    m_ringFull = full;
    m_nextIndex = next;
    m_lastValue = last;
    m_ring = ring;
    Accumulate();
    return StreamOk(in);
}

std::uint16_t CStatisticDiag::WriteBody(std::ostream& out) const
{
    WriteLE(out, m_ringFull);
    WriteLE(out, m_nextIndex);
    WriteLE(out, m_lastValue);
    for (float value : m_ring) WriteLE(out, value);
    return StreamOk(out);
}

void CStatisticDiag::Draw(const SDiagRect& rect, IDiagPainter& dc)
{
    DrawFrame(rect, dc);
    dc.DrawText({rect.left + 5, rect.top + 60, rect.right - 5, rect.top + 90}, GetCaption(), EDiagFont::Caption,
                IDiagPainter::kCentre | IDiagPainter::kWordBreak);
    const int counted = (m_ringFull ? kCapacity : m_nextIndex) - m_setAsideCount;
    // Without a counted value the defaults would read as a measured 0.
    if (counted <= 0) {
        if (m_setAsideCount == 0) {
            dc.DrawText({rect.left + 5, rect.top + 10, rect.right - 5, rect.top + 58}, GetNoneRecordedText(),
                        EDiagFont::Secondary, IDiagPainter::kCentre | IDiagPainter::kWordBreak);
        } else {
            dc.DrawText({rect.left + 5, rect.top + 7, rect.right - 5, rect.top + 35}, GetNoneRecordedText(),
                        EDiagFont::Secondary, IDiagPainter::kCentre | IDiagPainter::kSingleLine);
            dc.DrawText({rect.left + 5, rect.top + 38, rect.right - 5, rect.top + 58},
                        GetSetAsideText(m_setAsideCount), EDiagFont::Caption,
                        IDiagPainter::kCentre | IDiagPainter::kSingleLine);
        }
        return;
    }
    // The mean and its spread share the top line, the range the next: each is drawn in the
    // largest font in which it fits the card's width, so that no digit is cut.
    const int left = rect.left + 5;
    const int right = rect.right - 3;
    // The formatter pads to its width; the blanks would only take room on the card.
    const CStr mean = Trimmed(m_mean.GetText());
    const CStr spread(MakeFormat(CStr(L" \u00B1 %s")) % Trimmed(m_spread.GetText()));
    EDiagFont meanFont = EDiagFont::Value;
    EDiagFont spreadFont = EDiagFont::Secondary;
    for (EDiagFont smaller : {EDiagFont::Secondary, EDiagFont::Caption}) {
        const int width = dc.MeasureWidth(mean, meanFont) + kStatisticSpreadGap + dc.MeasureWidth(spread, spreadFont);
        if (width <= right - left) break;
        meanFont = spreadFont = smaller;
    }
    const int meanTop = meanFont == EDiagFont::Value ? rect.top + 7 : rect.top + 10;
    const int w = dc.DrawText({left, meanTop, right, meanTop + 30}, mean, meanFont, IDiagPainter::kSingleLine);
    dc.DrawText({left + w + kStatisticSpreadGap, rect.top + 10, right, rect.top + 40}, spread, spreadFont,
                IDiagPainter::kSingleLine);
    const CStr range(MakeFormat(CStr(L"%s/%s")) % Trimmed(m_minimum.GetText()) % Trimmed(m_maximum.GetText()));
    if (m_setAsideCount > 0) {
        // The range and, under it, how many values it leaves out, both in the small font.
        dc.DrawText({left, rect.top + 34, right, rect.top + 48}, range, EDiagFont::Caption, IDiagPainter::kSingleLine);
        dc.DrawText({left, rect.top + 47, right, rect.top + 61}, GetSetAsideText(m_setAsideCount), EDiagFont::Caption,
                    IDiagPainter::kSingleLine);
        return;
    }
    const EDiagFont rangeFont =
        dc.MeasureWidth(range, EDiagFont::Secondary) <= right - left ? EDiagFont::Secondary : EDiagFont::Caption;
    dc.DrawText({left, rect.top + 33, right, rect.top + 63}, range, rangeFont, IDiagPainter::kSingleLine);
}

// ---- Nitrogen Po ----------------------------------------------------------------------------

CNitrogenP0Diag::CNitrogenP0Diag(CDiagData& owner) : CStatisticDiag(owner, Formatter(), Formatter(), 0.0f) {}

TFormatter<double>& CNitrogenP0Diag::Formatter()
{
    static TFormatter<double> formatter(0.0, 1000.0, 0.0, FixedFormat(7, 2), FixedFormat(7, 2),
                                        CUnitsTypeList(GasPressure_T::Instance()));
    return formatter;
}

CStr CNitrogenP0Diag::PoLabel() { return GetBaseUnits().GetLabel(CUnitsTypeList(GasPo_T::Instance()), false); }

CStr CNitrogenP0Diag::GetStoredName() { return CStr(LoadFormat(kStoredNameId) % PoLabel()); }

CStr CNitrogenP0Diag::GetRefusalText()
{
    if (const auto index = GetRefusedIndex()) return CStr(LoadFormat(kBadIndexId) % PoLabel() % *index);
    return CStatisticDiag::GetRefusalText();
}

CStr CNitrogenP0Diag::GetLeftOutText()
{
    const std::vector<float> leftOut = GetLeftOutValues();
    if (leftOut.empty()) return CStr();
    const CStr unit = TFormattedNumeric<double>(Formatter()).GetUnitText();
    const CStr values = NoPressureValuesText(leftOut, Formatter(), unit, kRangeId);
    const CStr largest(MakeFormat(CStr(u"%s %s")) % PressureNumberText(Formatter(), kLargestFullScale) % unit);
    const auto count = static_cast<int>(leftOut.size());
    if (count == 1) return CStr(LoadFormat(kOneLeftOutId) % GetStoredName() % GetRecordedCount() % largest % values);
    return CStr(LoadFormat(kSomeLeftOutId) % GetStoredName() % count % GetRecordedCount() % largest % values);
}

CStr CNitrogenP0Diag::GetSetAsideText(int count) { return CStr(LoadFormat(kSetAsideId) % count); }

CStr CNitrogenP0Diag::GetCaption()
{
    const CStr label = PoLabel();
    m_caption = CStr(LoadFormat(kCaptionId) % label % TFormattedNumeric<double>(Formatter()).GetUnitText());
    return m_caption;
}

CStr CNitrogenP0Diag::GetNoneRecordedText()
{
    // The caption below names what is not recorded.
    m_noneRecorded = CStr(kNoneRecordedId);
    return m_noneRecorded;
}

CStr CNitrogenP0Diag::GetResetQuestion()
{
    m_question = CStr(LoadFormat(kResetQuestionId) % PoLabel());
    return m_question;
}
