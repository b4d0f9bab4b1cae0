// The run of the Temkin report: each data set (the sample, then its overlays) gets its
// points inside the report's pressure range fitted as V against ln P; the results are
// those of the last data set computed. Also the two result checks.
#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/numeric/FitPointChecks.h"
#include "conditions/points/PressureData.h"
#include "reports/fits/FitRunNotices.h"
#include "reports/fits/ResultCheckRow.h"
#include "reports/fits/TemkinReportType.h"
#include "reports/fits/SamePoints.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/tables/ReportParamTable.h"

namespace {

// Computes the Temkin constants for one data set at a time and records which sets failed.
// DoInitReport runs Calculate for the sample and its overlays; Calculate collects the points, and
// FitIsotherm supplies the line, either newly fitted or kept from an earlier call with the same
// points. ApplyLine then derives the constants from that line. All of them write to the same
// result members, so the page and check methods compute the sample again before they read them.
constexpr unsigned int kTemkinFitFailedText = 7273;
constexpr unsigned int kTemkinNothingAdsorbedText = 38466;

constexpr unsigned int kConstantALabel = 7251;
constexpr unsigned int kHeatConstantLabel = 7246;
constexpr unsigned int kSmallAText = 8020, kSmallARemark = 8021;
constexpr unsigned int kNegativeHeatText = 8022, kNegativeHeatRemark = 8023;
constexpr double kLowestConstantA = 1.0;

}  // namespace

// A flag on a plot that is switched off does not count, but one shown plot with the flag is enough
// to answer for the whole report.
bool CTemkinReportType::UsesAllDataItems() const
{
    return (showTemkinPlot != 0 && temkinPlot.GetFlag(kPlotInteractive)) ||
           (showIsothermPlot != 0 && isothermPlot.GetFlag(kPlotInteractive));
}

// An index outside the table counts as not failed. Entry 0 is not set by the run, because a failed
// sample ends it and is seen in m_failed alone.
bool CTemkinReportType::IsDataSetFailed(int index) const
{
    return index >= 0 && index < kMaxDataSets && m_dataSetFailed[static_cast<std::size_t>(index)] != 0;
}

// The kept fits in m_lnFits and the failure flags survive this, since it runs at the start of
// every Calculate.
void CTemkinReportType::ClearResults()
{
    m_points.Clear();
    m_lnPoints.Clear();
    m_fittedPoints.Clear();
    m_fit = SLinearFit{};
    m_heatConstant = 0.0;
    m_heatConstantError = 0.0;
    m_constantA = 0.0;
    m_constantAError = 0.0;
}

bool CTemkinReportType::DoInitReport(GADList& isotherms, unsigned int count)
{
    if (count == 0 || count > NFitRun::kMaxDataCount) {
        ErrorNoSampleData();
        return false;
    }
    m_failed = 0;
    m_dataSetFailed.fill(0);
    // The count may exceed the list: a count of 3 with two isotherms gives two passes.
    const unsigned int used = std::min(count, static_cast<unsigned int>(isotherms.GetCount()));
    if (used == 0) {
        ErrorNoSampleData();
        return false;
    }
    for (unsigned int i = 0; i < used; ++i) {
        const GAD* isotherm = isotherms.GetAt(static_cast<std::uint16_t>(i));
        // The header is added before the calculation so that messages from Calculate appear under
        // the data set they belong to.
        if (i == 0) {
            AddError(NFitRun::kSampleHeaderText);
        } else {
            AddError(NFitRun::kOverlayLeadText);
            const CStr path =
                isotherm != nullptr ? isotherm->GetFileSpec().GetCompactPath(NFitRun::kCompactPathChars) : CStr();
            AddError(CStr(NFitRun::kOverlayHeaderText) + path);
        }
        if (isotherm != nullptr)
            Calculate(*isotherm);
        else
            ClearResults();
        // Success is read from the members, not from Calculate's return value. That is why a null
        // isotherm clears them above: the previous set's points and fit would otherwise pass.
        if (m_points.GetCount() > 1 && m_fit.valid != 0) {
            AddError(NFitRun::kCompletedText);
            continue;
        }
        m_failed = 1;
        // A failed sample stops the run, while a failed overlay is only marked. The run then still
        // returns true, with m_failed adding the error page.
        if (i == 0)
            return false;
        if (i < static_cast<unsigned int>(kMaxDataSets))
            m_dataSetFailed[i] = 1;
    }
    return true;
}

bool CTemkinReportType::Calculate(const GAD& isotherm)
{
    ClearResults();
    isotherm.GetReportPoints(m_points, NPressureData::correctedPressure, *this);
    std::vector<double> quantities;
    for (const CVXPoint& point : m_points)
        quantities.push_back(point.Y());
    // An empty set passes over this check and fails in the fit instead, for having fewer than two
    // points, so it gets the fit message.
    if (!quantities.empty() && !HasAdsorbedQuantity(quantities.data(), quantities.size())) {
        // A level line at 0 would give an infinite heat constant.
        AddError(kTemkinNothingAdsorbedText);
        return false;
    }
    if (FitIsotherm(isotherm))
        return true;
    AddError(kTemkinFitFailedText);
    return false;
}

// A stored ln P of 0 shows the shift between stored and display ln P. If one stored unit were 2
// display units, it would be ln 2, about 0.693.
double CTemkinReportType::LnPressureOffset()
{
    return DLnPressureAbs::StaticFormatter().ToDisplay(0.0);
}

bool CTemkinReportType::FitTemkin(double temperature)
{
    const ELnFit result = FitLnLine();
    if (result == Line)
        ApplyLine(temperature);
    return result != NoFit;
}

bool CTemkinReportType::FitIsotherm(const GAD& isotherm)
{
    // Room for every data set at once: the tables are copied, not moved, when the
    // vector grows.
    if (m_lnFits.empty())
        m_lnFits.reserve(kMaxDataSets);
    // Entries are found by the isotherm's address, and the points are compared as well before
    // reuse, so a changed pressure range leads to a new fit that overwrites the entry. When the
    // list is full, the fit is made without being kept.
    auto kept = std::find_if(m_lnFits.begin(), m_lnFits.end(),
                             [&](const SLnFit& fit) { return fit.isotherm == &isotherm; });
    if (kept == m_lnFits.end() && m_lnFits.size() < kMaxDataSets) {
        kept = m_lnFits.emplace(m_lnFits.end());
        kept->isotherm = &isotherm;
    }
    ELnFit result = NoFit;
    // ln P and the line follow from the points alone.
    if (kept != m_lnFits.end() && !kept->points.IsEmpty() && SamePoints(kept->points, m_points)) {
        m_lnPoints = kept->lnPoints;
        m_fit = kept->fit;
        // ApplyLine appends to this table, so it has to start empty on this path too.
        m_fittedPoints.Clear();
        result = kept->result;
    } else {
        result = FitLnLine();
        if (kept != m_lnFits.end())
            *kept = SLnFit{&isotherm, m_points, m_lnPoints, m_fit, result};
    }
    // Only the line is kept. The constants also depend on the temperature, the options and the
    // display units, so they are derived again on each call.
    if (result == Line)
        ApplyLine(isotherm.AnalysisTemperature);
    return result != NoFit;
}

CTemkinReportType::ELnFit CTemkinReportType::FitLnLine()
{
    m_lnPoints.Clear();
    m_fittedPoints.Clear();
    for (std::uint16_t i = 0; i < m_points.GetCount(); ++i) {
        const CVXPoint& point = m_points[i];
        // Written as a negation so that a NaN pressure is rejected along with zero and negative
        // ones, for which no logarithm exists.
        if (!(point.X() > 0.0)) {
            m_fit.valid = 0;
            return NoFit;
        }
        m_lnPoints.Append(CVXPoint(std::log(point.X()), point.Y()));
    }
    if (m_points.GetCount() < 2) {
        m_fit.valid = 0;
        return NoFit;
    }
    return m_fit.Fit(m_lnPoints) ? Line : NoLine;
}

// Uses V = (RT / Q) * ln(A * P): the slope gives Q and the intercept gives A. With RT 2500, slope
// 50 and slope error 5, Q is 50 with error 5; a capacity of 20 makes that 1000 and 100, and a
// reference heat of 100 then gives 10 and 1.
void CTemkinReportType::ApplyLine(double temperature)
{
    const TFormatter<double>& quantity = DVolumeAds::StaticFormatter();
    const double slope = quantity.ToDisplay(m_fit.slope);
    const double slopeError = quantity.ToDisplay(m_fit.slopeError);
    const double rt = temperature * kGasConstant;
    m_heatConstant = rt / slope;
    m_heatConstantError = rt * slopeError / (slope * slope);
    if (useMonolayerCapacity != 0) {
        const double capacity = monolayerCapacity.GetDisplayValue();
        m_heatConstant *= capacity;
        m_heatConstantError *= capacity;
    }
    if (useReferenceHeat != 0) {
        const double heat = referenceHeat.GetDisplayValue();
        m_heatConstant /= heat;
        m_heatConstantError /= heat;
    }

    // A follows from the intercept at ln P = 0 of the display pressure unit.
    const double intercept = quantity.ToDisplay(m_fit.intercept);
    // The slope times ln A equals this shifted intercept. With u 100 and slope 50, A is e squared,
    // about 7.39.
    const double u = intercept - slope * LnPressureOffset();
    m_constantA = std::exp(u / slope);
    const double w = quantity.ToDisplay(m_fit.interceptError);
    // The two terms are the derivatives of exp(u / slope) times the slope and intercept errors,
    // combined as independent errors. The minus sign of the first is dropped because it is
    // squared.
    const double fromSlope = m_constantA * u * slopeError / (slope * slope);
    const double fromIntercept = m_constantA * w / slope;
    m_constantAError = std::sqrt(fromSlope * fromSlope + fromIntercept * fromIntercept);

    // ln P of every point is in the transformed table already (one per point).
    for (std::uint16_t i = 0; i < m_points.GetCount(); ++i)
        m_fittedPoints.Append(CVXPoint(m_points[i].X(), m_fit.slope * m_lnPoints[i].X() + m_fit.intercept));
}

// Without an applied line A stays at the 0 set by ClearResults, which also meets this condition;
// exactly 1 does not.
bool CTemkinReportType::CheckConstantA(CReportParamTable* table) const
{
    return AddResultCheckRow(table, kConstantALabel, m_constantA < kLowestConstantA, CStr(kSmallAText),
                             CStr(kSmallARemark));
}

// With a positive temperature and positive scaling values, a negative result means that the fitted
// quantity falls as pressure rises.
bool CTemkinReportType::CheckHeatConstant(CReportParamTable* table) const
{
    return AddResultCheckRow(table, kHeatConstantLabel, m_heatConstant < 0.0, CStr(kNegativeHeatText),
                             CStr(kNegativeHeatRemark));
}

CReportDataItemBase* CTemkinReportType::WriteValidationTable(CReportModel& model, CReportTypeData* report,
                                                             GADList& isotherms, CReportDataItemBase* after)
{
    return WriteConditionsTable(model, report, isotherms, after, GetReportName(), [&](CReportParamTable& table) {
        // The run leaves the last overlay's results behind; the checks judge the sample.
        if (const GAD* sample = isotherms.GetCount() > 0 ? isotherms.GetAt(0) : nullptr)
            Calculate(*sample);
        CheckConstantA(&table);
        CheckHeatConstant(&table);
    });
}

// Computes the sample first, for the same reason as the table above, and so leaves the sample's
// results in the members.
bool CTemkinReportType::ValidationFailed(GADList& isotherms)
{
    if (const GAD* sample = isotherms.GetCount() > 0 ? isotherms.GetAt(0) : nullptr)
        Calculate(*sample);
    return CheckConstantA() || CheckHeatConstant();
}
