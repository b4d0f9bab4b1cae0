// The Freundlich run: each data set (sample first, then the overlays) is fitted as a
// line through (log10 P, log10 V); what goes wrong is collected in the report's error
// list. The result checks read the sample's fit.
#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/numeric/FitPointChecks.h"
#include "reports/fits/FitRunNotices.h"
#include "reports/fits/FreundlichReportType.h"
#include "reports/fits/ResultCheckRow.h"
#include "reports/fits/SamePoints.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/output/plot/LinearFit.h"

namespace {

constexpr unsigned int kFreundlichFitFailedText = 7230;
constexpr unsigned int kFreundlichNothingAdsorbedText = 38468;
// The pressure column after the thermal-transpiration correction.
constexpr std::uint16_t kPressureColumn = 3;
// log10 of a point at zero pressure, for its fitted value.
constexpr double kZeroPressureLog = 1e-9;

constexpr unsigned int kChecksTitle = 7209;
constexpr unsigned int kExponentName = 7214;
constexpr unsigned int kSmallExponent = 8024;
constexpr unsigned int kSmallExponentRemark = 8025;
constexpr unsigned int kConstantKName = 7216;
constexpr unsigned int kNegativeK = 8026;
constexpr unsigned int kNegativeKRemark = 8027;
constexpr double kLowestExponent = 1.0;

}  // namespace

bool CFreundlichReportType::UsesAllDataItems() const
{
    return (showFreundlichPlot != 0 && freundlichPlot.GetFlag(kOverlayFlag)) ||
           (showIsothermPlot != 0 && isothermPlot.GetFlag(kOverlayFlag));
}

bool CFreundlichReportType::IsDataSetFailed(int index) const
{
    return index >= 0 && index < kMaxDataItems && m_dataSetFailed[index] != 0;
}

bool CFreundlichReportType::DoInitReport(GADList& isotherms, unsigned int count)
{
    if (count == 0 || count >= NFitRun::kMaxDataCount) {
        ErrorNoSampleData();
        return false;
    }
    m_failed = 0;
    m_dataSetFailed.fill(0);
    const unsigned int used = std::min({count, static_cast<unsigned int>(isotherms.GetCount()),
                                        static_cast<unsigned int>(kMaxDataItems)});
    for (unsigned int index = 0; index < used; ++index) {
        const GAD* isotherm = isotherms.GetAt(static_cast<std::uint16_t>(index));
        if (index == 0) {
            if (!m_sampleHeaderWritten)
                m_sampleHeaderWritten = AddError(NFitRun::kSampleHeaderText);
        } else if (isotherm != nullptr) {
            const CStr header =
                CStr(NFitRun::kOverlayHeaderText) + isotherm->GetFileSpec().GetCompactPath(NFitRun::kCompactPathChars);
            const bool known = std::any_of(m_overlayHeaders.begin(), m_overlayHeaders.end(),
                                           [&](const CStr& seen) { return seen == header; });
            if (!known && AddError(NFitRun::kOverlayLeadText) && AddError(header))
                m_overlayHeaders[index - 1] = header;
        }
        const bool good = Calculate(isotherms, static_cast<int>(index)) && m_points.GetCount() > 1 && m_fit.valid;
        if (good) {
            if (!m_overlayNoteWritten)
                m_overlayNoteWritten = AddError(NFitRun::kCompletedText);
            continue;
        }
        m_failed = 1;
        if (index == 0)
            return false;
        m_dataSetFailed[index] = 1;
    }
    return true;
}

bool CFreundlichReportType::Calculate(GADList& isotherms, int index)
{
    m_points.Clear();
    m_logPoints.Clear();
    m_fittedPoints.Clear();
    m_fittedPending = false;
    m_fit = SLinearFit{};
    m_exponentN = m_exponentNError = m_constantK = m_constantKError = 0.0;
    const GAD* isotherm = index >= 0 && index < isotherms.GetCount()
                              ? isotherms.GetAt(static_cast<std::uint16_t>(index))
                              : nullptr;
    if (isotherm == nullptr)
        return false;
    isotherm->GetReportPoints(m_points, kPressureColumn, *this);
    const bool fitted = FitDataSet(index);
    if (!fitted) {
        std::vector<double> quantities;
        for (const CVXPoint& point : m_points)
            quantities.push_back(point.Y());
        const bool nothingAdsorbed = !quantities.empty() && !HasAdsorbedQuantity(quantities.data(), quantities.size());
        AddError(nothingAdsorbed ? kFreundlichNothingAdsorbedText : kFreundlichFitFailedText);
    }
    return fitted;
}

bool CFreundlichReportType::FitFreundlich()
{
    const ELogFit result = FitLogLine();
    if (result == Line)
        ApplyLine();
    return result != TooFewPoints;
}

bool CFreundlichReportType::FitDataSet(int index)
{
    if (index < 0 || index >= kMaxDataItems)
        return FitFreundlich();
    // All at once: the tables are copied, not moved, when the vector grows.
    if (m_logFits.empty())
        m_logFits.resize(kMaxDataItems);
    SLogFit& kept = m_logFits[static_cast<std::size_t>(index)];
    ELogFit result = kept.result;
    // The logarithms and the line follow from the points alone.
    if (!kept.points.IsEmpty() && SamePoints(kept.points, m_points)) {
        m_logPoints = kept.logPoints;
        m_logPressures = kept.logPressures;
        m_fit = kept.fit;
        m_fittedPoints.Clear();
        m_fittedPending = false;
    } else {
        result = FitLogLine();
        kept = SLogFit{m_points, m_logPoints, m_logPressures, m_fit, result};
    }
    if (result == Line)
        ApplyLine();
    return result != TooFewPoints;
}

CFreundlichReportType::ELogFit CFreundlichReportType::FitLogLine()
{
    m_logPoints.Clear();
    m_fittedPoints.Clear();
    m_fittedPending = false;
    // log10 P of each point, taken once for the fit and the fitted values.
    m_logPressures.assign(m_points.GetCount(), kZeroPressureLog);
    for (std::uint16_t i = 0; i < m_points.GetCount(); ++i) {
        const CVXPoint& point = m_points.GetAt(i);
        if (point.X() > 0.0)
            m_logPressures[i] = std::log10(point.X());
        if (point.X() > 0.0 && point.Y() > 0.0)
            m_logPoints.Append(CVXPoint(m_logPressures[i], std::log10(point.Y())));
    }
    if (m_logPoints.GetCount() < 2) {
        m_fit.valid = 0;
        return TooFewPoints;
    }
    return m_fit.Fit(m_logPoints) ? Line : NoLine;
}

void CFreundlichReportType::ApplyLine()
{
    const double m = m_fit.slope;
    const double b = m_fit.intercept;
    m_exponentN = 1.0 / m;
    m_exponentNError = m_fit.slopeError / (m * m);
    // The line in the user's units: log V and log P shift by the log of their unit.
    const double shiftV = DLogVolumeAds::StaticFormatter().ToDisplay(0.0);
    const double shiftP = DLogPressureAbs::StaticFormatter().ToDisplay(0.0);
    m_constantK = std::pow(10.0, b + shiftV - m * shiftP);
    // K = 10^b: its uncertainty carries the derivative's factor ln 10.
    m_constantKError = std::log(10.0) * m_fit.interceptError * m_constantK;
    if (useMonolayerCapacity != 0) {
        const double capacity = DMonolayerCapacity::StaticFormatter().ToDisplay(monolayerCapacity.GetValue());
        m_constantK /= capacity;
        m_constantKError /= capacity;
    }
    m_fittedPending = true;
}

const TDynamicTableBase<CVXPoint, 0>& CFreundlichReportType::GetFittedPoints() const
{
    if (m_fittedPending) {
        m_fittedPending = false;
        m_fittedPoints.Clear();
        for (std::uint16_t i = 0; i < m_points.GetCount(); ++i)
            m_fittedPoints.Append(CVXPoint(m_points.GetAt(i).X(),
                                           std::pow(10.0, m_fit.slope * m_logPressures[i] + m_fit.intercept)));
    }
    return m_fittedPoints;
}

bool CFreundlichReportType::CheckExponent(CReportParamTable* table) const
{
    return AddResultCheckRow(table, kExponentName, m_exponentN < kLowestExponent, CStr(kSmallExponent),
                             CStr(kSmallExponentRemark));
}

bool CFreundlichReportType::CheckConstant(CReportParamTable* table) const
{
    return AddResultCheckRow(table, kConstantKName, m_constantK < 0.0, CStr(kNegativeK),
                             CStr(kNegativeKRemark));
}

CReportDataItemBase* CFreundlichReportType::WriteValidationTable(CReportModel& model, CReportTypeData* report,
                                                                 GADList& isotherms, CReportDataItemBase* after)
{
    if (report == nullptr)
        return after;
    return WriteConditionsTable(model, report, isotherms, after, CStr(kChecksTitle), [&](CReportParamTable& table) {
        // The run leaves the last overlay's results; the checks are the sample's.
        Calculate(isotherms, 0);
        CheckExponent(&table);
        CheckConstant(&table);
    });
}

bool CFreundlichReportType::ValidationFailed(GADList& isotherms)
{
    if (isotherms.GetCount() > 0)
        Calculate(isotherms, 0);
    return CheckExponent() || CheckConstant();
}
