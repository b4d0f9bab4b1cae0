// The target list of an analysis: the analysis pressure table expanded into the
// pressures at which the analyser takes its points.

#include <cmath>

#include "conditions/tables/PressureTableBase.h"

namespace {

// A start pressure at or below this is no extra first target.
constexpr double kNoStartPressure = 1e-9;

// The four parallel lists being filled, with their bound.
class CTargetLists {
public:
    CTargetLists(std::vector<DPressureAbs>& absolute, std::vector<DPressureRel>& relative,
                 std::vector<DVolumeAds>& doses, std::vector<DEquilibrationInterval>& intervals)
        : m_absolute(absolute), m_relative(relative), m_doses(doses), m_intervals(intervals)
    {
    }

    void Clear()
    {
        m_absolute.clear();
        m_relative.clear();
        m_doses.clear();
        m_intervals.clear();
    }

    // False, with nothing appended, once the lists hold the most targets allowed,
    // and for a target that is no finite pressure in either list (only a damaged
    // file holds one): the analyser cannot be sent to it.
    bool Append(double target, const CPressureData& row)
    {
        const double absolute = target * 1000.0;
        if (m_relative.size() >= CPressureTableBase::kMaxTargets || !std::isfinite(absolute))
            return false;
        // Raw values: a target is passed on as the table holds it, not held to
        // the range an edit field would keep it in.
        m_absolute.emplace_back().SetRawValue(absolute);
        m_relative.emplace_back().SetRawValue(target);
        m_doses.emplace_back().SetRawValue(row.GetDoseIncrement().GetValue());
        m_intervals.emplace_back().SetRawValue(static_cast<double>(row.GetEquilibrationInterval().GetValue()));
        return true;
    }

private:
    std::vector<DPressureAbs>& m_absolute;
    std::vector<DPressureRel>& m_relative;
    std::vector<DVolumeAds>& m_doses;
    std::vector<DEquilibrationInterval>& m_intervals;
};

// Two targets closer than half the last shown decimal of a relative pressure
// are one target to the user, so an intermediate target that close to the row's
// own target is left out.
double HalfStep()
{
    return 0.5 * std::pow(10.0, -DPressureRel::StaticFormatter().GetFormat().decimals);
}

// The increments cannot be entered below 0; a negative (or not a number) one,
// which could only come from a damaged file, is taken as no increment.
double StepOf(const CPressureData& row)
{
    const double step = row.GetPressureIncrement().GetValue();
    return step > 0.0 ? step : 0.0;
}

}  // namespace

bool CPressureTableBase::BuildTargetList(std::vector<DPressureAbs>& absolute, std::vector<DPressureRel>& relative,
                                         std::vector<DVolumeAds>& doses,
                                         std::vector<DEquilibrationInterval>& intervals, int& adsorptionCount) const
{
    CTargetLists lists(absolute, relative, doses, intervals);
    lists.Clear();
    adsorptionCount = 0;
    const auto fail = [&] {
        lists.Clear();
        adsorptionCount = 0;
        return false;
    };
    if (m_elements.empty())
        return true;

    double current = m_elements.front().GetStartPressure();
    if (current > kNoStartPressure) {
        if (!lists.Append(current, m_elements.front()))
            return fail();
        ++adsorptionCount;
    }
    const double half = HalfStep();
    bool descending = false;
    for (const CPressureData& row : m_elements) {
        const double target = *row.GetColumn(NPressureData::relativePressure);
        const double step = StepOf(row);
        if (target > current) {
            if (!descending)
                ++adsorptionCount;
            if (step != 0.0) {
                // A step too small to move the pressure never reaches the target:
                // the bound on the list ends it.
                for (double next = current + step; next < target - half; next += step) {
                    if (!descending)
                        ++adsorptionCount;
                    if (!lists.Append(next, row))
                        return fail();
                }
            }
        } else {
            descending = true;
            if (step != 0.0) {
                for (double next = current - step; next > target + half; next -= step) {
                    if (!lists.Append(next, row))
                        return fail();
                }
            }
        }
        current = target;
        if (!lists.Append(target, row))
            return fail();
    }
    return true;
}
