#include "reports/output/graph/GraphAxisScale.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "reports/model/graph/GraphAxisData.h"

namespace {

constexpr double kSmallestLogValue = 1e-30;
constexpr double kRangeTolerance = 1e-6 * 0.5;
constexpr double kWalkTolerance = 1.00000001;
constexpr double kPixelRounding = 0.50112341232;
// Pixels far outside any device, still well inside an int.
constexpr double kFarPixel = 1 << 30;

std::int32_t ToPixel(double p)
{
    if (std::isnan(p))
        return static_cast<std::int32_t>(-kFarPixel);
    return static_cast<std::int32_t>(std::clamp(p, -kFarPixel, kFarPixel));
}

// The range lo..hi as an axis shows it (steps 2 to 4 of the range rule); empty when it is not
// a finite range of positive width.
bool ShownRange(double lo, double hi, bool linear, SAxisRange& out)
{
    if (!linear) {
        lo = std::max(lo, kSmallestLogValue);
        hi = std::max(hi, kSmallestLogValue);
    }
    double c = std::max(lo, hi);
    if (lo == 0 && c == 0)
        c = 1;
    const double eps = (std::fabs(c) + std::fabs(lo)) * kRangeTolerance;
    if (!linear && c - lo < eps && c > 0) {
        // A single value on a logarithmic axis (an empty sample's) shows in its decade, or
        // between the decades beside it when it is a power of ten: a range a millionth
        // wide would label the axis 0.9999996 to 1.
        const double l = std::log10(c);
        out = {std::pow(10.0, std::ceil(l) - 1), std::pow(10.0, std::floor(l) + 1)};
    } else {
        out = c - lo < eps ? SAxisRange{lo - eps / 2, c + eps / 2} : SAxisRange{lo, c};
    }
    return std::isfinite(out.from) && std::isfinite(out.to) && std::isfinite(out.to - out.from) && out.to > out.from;
}

}  // namespace

std::uint8_t CGraphAxisScale::Kind() const { return m_axis->kind; }
bool CGraphAxisScale::IsLinear() const { return m_axis->linear != 0; }
bool CGraphAxisScale::IsHorizontal() const { return Kind() == kAxisBottomX || Kind() == kAxisTopX; }
bool CGraphAxisScale::IsVertical() const { return Kind() == kAxisLeftY || Kind() == kAxisRightY; }
bool CGraphAxisScale::IsDepth() const { return !IsHorizontal() && !IsVertical(); }

int CGraphAxisScale::SetRect(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, bool keepTicks)
{
    m_x0 = x0;
    m_y0 = y0;
    m_x1 = x1;
    m_y1 = y1;
    m_ticksComputed = 1;
    // Overhangs are at least 1 once measured; an axis not measured yet counts them as 1.
    const std::int32_t larger = std::max({m_overhangBefore, m_overhangAfter, 1});
    std::int32_t most = 0;
    if (IsVertical()) {
        most = (y0 - y1) / std::max(m_overhangBefore + m_overhangAfter, 1) / 3;
    } else {
        most = (IsHorizontal() ? x1 - x0 : m_dy) / (4 * larger);
        if (!IsLinear())
            most /= 2;
    }
    if (keepTicks)
        return most;
    return ComputeTicks(most);
}

SAxisRange CGraphAxisScale::GetRange() const
{
    const CRSGraphAxisData& axis = *m_axis;
    const double lo = axis.autoMinimum ? axis.dataMinimum : axis.minimum;
    const double hi = axis.autoMaximum ? axis.dataMaximum : axis.maximum;
    SAxisRange range;
    if (ShownRange(lo, hi, IsLinear(), range))
        return range;
    // Data that is not a finite number (or whose extent is not) never reaches the ticks.
    ShownRange(0, 1, IsLinear(), range);
    return range;
}

void CGraphAxisScale::SetDataRange(double lo, double hi)
{
    CRSGraphAxisData& axis = *m_axis;
    const double s = axis.minimumSpan;
    const double m = (lo + hi) / 2;
    const double e = m - s / 2;
    if (lo > e && e >= axis.minimum)
        lo = e;
    double top = std::max(m + s / 2, hi);
    if (s > top - lo && e < axis.minimum)
        top += axis.minimum - e;
    axis.dataMinimum = lo;
    axis.dataMaximum = top;
}

int CGraphAxisScale::ComputeTicks(int maximum)
{
    maximum = std::min(maximum, kMostTicks);
    const SAxisRange range = GetRange();
    const bool logarithmic = !IsLinear();
    STickStep major;
    if (!logarithmic) {
        const double l = std::log10(range.to - range.from);
        const int e = static_cast<int>(std::floor(l));
        const double m = Pow10(l - e);
        major = {m < 2 ? 0 : m < 5 ? 1 : 2, e};
    } else {
        major = {0, static_cast<int>(std::ceil(std::log10(range.to)) - std::floor(std::log10(range.from)))};
    }
    STickStep minor = StepDown(StepDown(major, logarithmic), logarithmic);
    int count = SetScale(major.Value(), minor.Value(), range.from, range.to);
    while (major.Value() > 0) {
        const STickStep previousMajor = major;
        const STickStep previousMinor = minor;
        major = StepDown(major, logarithmic);
        minor = StepDown(minor, logarithmic);
        const int newCount = SetScale(major.Value(), minor.Value(), range.from, range.to);
        if (count >= 2 && newCount > maximum) {
            major = previousMajor;
            minor = previousMinor;
            count = SetScale(major.Value(), minor.Value(), range.from, range.to);
            break;
        }
        count = newCount;
    }
    m_minorStep = minor.Value();
    return count;
}

int CGraphAxisScale::SetScale(double major, double minor, double lo, double hi)
{
    const CRSGraphAxisData& axis = *m_axis;
    if (!(major > 0)) {
        m_minimum = lo;
        m_maximum = hi;
        if (!IsLinear()) {
            m_logMinimum = std::log10(lo);
            m_logMaximum = std::log10(hi);
        }
        return kUnsteppedCount;
    }
    if (IsLinear()) {
        m_minimum = axis.autoMinimum ? FloorTo(lo, minor) : lo;
        m_maximum = axis.autoMaximum ? CeilTo(hi, minor) : hi;
        m_firstMajor = axis.autoMinimum ? m_minimum : CeilTo(m_minimum, major);
    } else {
        m_minimum = axis.autoMinimum ? LogFloor(lo, minor) : lo;
        m_maximum = axis.autoMaximum ? LogCeil(hi, minor) : hi;
        m_logMinimum = std::log10(m_minimum);
        m_logMaximum = std::log10(m_maximum);
        if (major <= 10 || !axis.autoMinimum)
            m_firstMajor = LogCeil(m_minimum, major);
        else
            m_firstMajor = m_minimum;
    }
    m_majorStep = major;
    m_scientific = NeedsScientific(m_minimum, m_maximum, major) ? 1 : 0;
    m_mantissa = IsLinear() || major < 10 ? 1 : 0;
    return ForEachTick(m_firstMajor, m_maximum, major, {});
}

int CGraphAxisScale::ForEachTick(double start, double end, double step, const std::function<void(double)>& visit) const
{
    const double last = end * kWalkTolerance;
    int count = 0;
    const auto take = [&](double value) {
        if (!(last > value) || count >= kTickWalkLimit)
            return false;
        ++count;
        if (visit)
            visit(value);
        return true;
    };
    if (IsLinear()) {
        start = std::ceil(start / step * (start > 0 ? 0.99999999 : kWalkTolerance)) * step;
        for (int n = 0; take(start + n * step); ++n) {
        }
        return count;
    }
    if (start != m_firstMajor)
        start = LogCeil(start, step);
    if (!(start > 0) || !(step > 0))
        return 0;
    double p = std::floor(std::log10(start));
    double m = Pow10(std::log10(start) - p);
    const double d = std::floor(std::log10(step));
    for (double value = start; take(value); value = m * Pow10(p)) {
        if (d >= 1) {
            p += d;
            continue;
        }
        if (step * 0.5 + 1 > m && step > 1.1)
            m = 0;
        m += step;
        if (m > 10 - step * 0.5) {
            m = 1;
            p += 1;
        }
    }
    return count;
}

CGraphAxisScale::SMapping CGraphAxisScale::Mapping() const
{
    SMapping mapping;
    mapping.p0 = IsHorizontal() ? m_x0 : IsVertical() ? m_y0 : 0;
    mapping.p1 = IsHorizontal() ? m_x1 : IsVertical() ? m_y1 : 0;
    mapping.a = IsLinear() ? m_minimum : m_logMinimum;
    mapping.b = IsLinear() ? m_maximum : m_logMaximum;
    if (m_axis->reversed)
        std::swap(mapping.a, mapping.b);
    return mapping;
}

std::int32_t CGraphAxisScale::ValueToPixel(double v) const
{
    const SMapping m = Mapping();
    return ToPixel(std::floor((m.p1 - m.p0) * (v - m.a) / (m.b - m.a) + m.p0 + kPixelRounding));
}

double CGraphAxisScale::PixelToValue(double p) const
{
    const SMapping m = Mapping();
    const double v = (p - m.p0) * (m.b - m.a) / (m.p1 - m.p0) + m.a;
    return IsLinear() ? v : Pow10(v);
}

bool CGraphAxisScale::ValueToPixelInRange(double value, std::int32_t& pixel) const
{
    pixel = 0;
    if (!(value >= m_minimum && value <= m_maximum))
        return false;
    if (!IsLinear()) {
        if (value <= 0)
            return false;
        value = std::log10(value);
    }
    pixel = ValueToPixel(value);
    return true;
}

std::int32_t CGraphAxisScale::DepthX(double v) const
{
    const SMapping m = Mapping();
    return ToPixel((v - m.a) * m_dx / (m.b - m.a));
}

std::int32_t CGraphAxisScale::DepthY(double v) const
{
    const SMapping m = Mapping();
    return ToPixel(-(v - m.a) * m_dy / (m.b - m.a));
}
