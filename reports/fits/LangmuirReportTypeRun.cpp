// The Langmuir calculation: for one isotherm the points inside the report pressure
// range (or the isotherm interpolated at the report pressures), the transform p/Q, the
// line fitted over the fit range and what follows from it; the run over the sample and
// its overlays; the three result checks.
#include <algorithm>

#include "conditions/points/PressureData.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "isotherm/numeric/Akima.h"
#include "isotherm/range/PointBounds.h"
#include "reports/fits/BETAreaConstants.h"
#include "reports/fits/BETLangmuirRunParts.h"
#include "reports/fits/LangmuirReportType.h"
#include "reports/fits/LangmuirTexts.h"
#include "reports/fits/ResultCheckRow.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/output/plot/LinearFit.h"

namespace {

using NAreaConstants::kAvogadro;
using NAreaConstants::kMolarVolume;
using NBETLangmuirRun::kAreaName;
using NBETLangmuirRun::kCompactPathChars;
using NBETLangmuirRun::kCorrelationName;
using NBETLangmuirRun::kLowCorrelationFormat;
using NBETLangmuirRun::kLowCorrelationRemark;
using NBETLangmuirRun::kLowestCorrelation;
using NBETLangmuirRun::kMaxDataCount;
using NBETLangmuirRun::kNegativeArea;
using NBETLangmuirRun::kNegativeAreaRemark;
using NBETLangmuirRun::kOverlayHeaderText;
using NBETLangmuirRun::kOverlayLeadText;
using NBETLangmuirRun::kSampleHeaderText;
using NBETLangmuirRun::kUnusableTableText;

constexpr unsigned int kLangmuirFitFailedText = 5058;
constexpr unsigned int kTableOutsideText = 5060;
constexpr unsigned int kLangmuirTooFewPointsText = 5065;
constexpr unsigned int kLangmuirNothingAdsorbedText = 38462;

constexpr unsigned int kLangmuirConstantName = 8016;
constexpr unsigned int kLangmuirNegativeConstant = 8017;
constexpr unsigned int kLangmuirNegativeConstantRemark = 8019;

// The range test in Calculate reads rows 1 and rows - 2; three rows is the smallest table where
// both are inner rows, there the same one.
constexpr std::uint16_t kMinReportPressures = 3;

double ReportPressure(const CPressureTable& table, std::uint16_t row)
{
    return *table.GetAt(row).GetColumn(NPressureData::correctedPressure);
}

}  // namespace

bool CLangmuirReportType::UsesAllDataItems() const
{
    return (m_showLangmuirPlot && m_langmuirPlot.showOverlays) || (m_showIsothermPlot && m_isothermPlot.showOverlays);
}

// Calculate calls this before it computes, so an early return leaves zeros and not the numbers of
// the isotherm computed before.
void CLangmuirReportType::ClearResults()
{
    m_fit = SLinearFit();
    m_surfaceArea = 0.0;
    m_surfaceAreaError = 0.0;
    m_constant = 0.0;
    m_monolayerCapacity = 0.0;
}

// Leaves its results in members, so each call replaces those of the call before. Fit points,
// transform, regression and derived values build on each other in that order; a return on the way
// leaves the later ones cleared.
void CLangmuirReportType::Calculate(const GAD& isotherm)
{
    m_fitPoints.Clear();
    m_transformPoints.Clear();
    m_isothermPoints.Clear();
    m_fittedQuantities.Clear();
    ClearResults();

    isotherm.GetReportPoints(m_fitPoints, NPressureData::correctedPressure, *this);
    isotherm.Points.GetIsothermPoints(m_isothermPoints, NPressureData::correctedPressure);
    // One slot for each isotherm point, so both tables share an index; the values are computed
    // only after a line was fitted.
    m_fittedQuantities.SetSize(m_isothermPoints.GetCount());

    bool fitting = true;
    if (m_useReportPressures && !IsInteractive()) {
        // A copy, because m_fitPoints is emptied and refilled below from the curve through these
        // points.
        const TDynamicTableBase<CVXPoint, 0> measured = m_fitPoints;
        const std::uint16_t rows = m_reportPressures.GetCount();
        if (rows < kMinReportPressures) {
            // Only a message: the measured points stay and are fitted instead.
            AddError(kUnusableTableText);
        } else {
            // In a rising table just the first and last rows may lie outside the measured points.
            // With report pressures 10, 20, 30, 40 and measured points from 15 to 35, row 1 (20)
            // is above 15 and 35 is above 30, so the table is used.
            const double beyond = ReportPressure(m_reportPressures, static_cast<std::uint16_t>(rows - 2));
            const bool startsAbove = measured.GetCount() > 0 && ReportPressure(m_reportPressures, 1) > measured[0].X();
            const bool reaches = measured.GetCount() > 1 && std::any_of(measured.begin() + 1, measured.end(),
                                                                         [&](const CVXPoint& p) { return p.X() > beyond; });
            if (!startsAbove || !reaches) {
                AddError(kTableOutsideText);
                // The measured points are kept, but the run ends before the transform, once the
                // non-positive quantities are dropped.
                fitting = false;
            } else {
                CAkima akima;
                akima.Build(measured, measured.GetCount(), 0, CAkima::DefaultMaxNodes);
                m_fitPoints.Clear();
                for (std::uint16_t row = 0; row < rows; ++row) {
                    const double p = ReportPressure(m_reportPressures, row);
                    m_fitPoints.Append(CVXPoint(p, akima.Evaluate(p)));
                }
            }
        }
    }
    // p/Q has no value where Q is 0: such points (and negative ones) take no part. The
    // table is copied only when there is a point to drop.
    const auto notPositive = [](const CVXPoint& point) { return !(point.Y() > 0.0); };
    // Points there were, but none held a quantity: nothing was adsorbed to fit.
    const bool nothingAdsorbed = m_fitPoints.GetCount() > 0 &&
                                 std::all_of(m_fitPoints.begin(), m_fitPoints.end(), notPositive);
    // The negated test also drops a NaN quantity, which a plain Y <= 0 would let through.
    if (std::any_of(m_fitPoints.begin(), m_fitPoints.end(), notPositive)) {
        TDynamicTableBase<CVXPoint, 0> positive;
        for (const CVXPoint& point : m_fitPoints)
            if (!notPositive(point))
                positive.Append(point);
        m_fitPoints = positive;
    }
    if (!fitting)
        return;
    // No return here: a single point still gets its transform, and the count test before the
    // regression ends the run. An empty table counts as too few points, not as nothing adsorbed.
    if (m_fitPoints.GetCount() < 2)
        AddError(nothingAdsorbed ? kLangmuirNothingAdsorbedText : kLangmuirTooFewPointsText);
    // Q is above 0 here because of the drop above; p = 100 with Q = 4 gives 25.
    for (const CVXPoint& point : m_fitPoints)
        m_transformPoints.Append(CVXPoint(point.X(), point.X() / point.Y()));

    // The fit range comes from the report type held by the isotherm, not from this object, so an
    // overlay is fitted over its own range. Without such a report type the results stay zero.
    const auto* options = dynamic_cast<const CLangmuirReportType*>(isotherm.GetReportType(kReportNumber));
    if (options == nullptr)
        return;
    const auto inFitRange = [&](const CVXPoint& point) {
        return IsWithinAtStoredPrecision(point.X(), options->m_fitMinimum, options->m_fitMaximum);
    };
    // The points of the fit range; when that is every point, the transform itself.
    TDynamicTableBase<CVXPoint, 0> selected;
    const bool all = std::all_of(m_transformPoints.begin(), m_transformPoints.end(), inFitRange);
    if (!all)
        for (const CVXPoint& point : m_transformPoints)
            if (inFitRange(point))
                selected.Append(point);
    const TDynamicTableBase<CVXPoint, 0>& regression = all ? m_transformPoints : selected;
    m_crossSection = isotherm.CrossSectionalArea;
    if (regression.GetCount() < 2)
        return;
    // A local, so m_fit changes only when the line can be used.
    SLinearFit fit;
    // A level line would give an infinite capacity: no fit either.
    if (!fit.Fit(regression) || fit.slope == 0.0) {
        AddError(kLangmuirFitFailedText);
        return;
    }
    m_fit = fit;
    // The Langmuir line is p/Q = p/Qm + 1/(b Qm), so the slope is 1/Qm and slope over intercept is
    // b: slope 0.05 and intercept 0.5 give capacity 20 and constant 0.1. Capacity over molar
    // volume gives moles, Avogadro's number makes them molecules, and each covers one cross
    // section.
    m_surfaceArea = m_crossSection * kAvogadro / (fit.slope * kMolarVolume);
    // The area goes as 1/slope, so the relative error carries over: 2% on the slope is 2% on the
    // area.
    m_surfaceAreaError = fit.slopeError * m_surfaceArea / fit.slope;
    m_constant = fit.slope / fit.intercept;
    m_monolayerCapacity = 1.0 / fit.slope;
    for (std::uint16_t i = 0; i < m_isothermPoints.GetCount(); ++i) {
        const double p = m_isothermPoints[i].X();
        const double denominator = m_constant * p + 1.0;
        // Q = b Qm p / (1 + b p): with constant 0.1 and capacity 20, p = 10 gives 20 / 2 = 10. A
        // negative constant can bring the denominator to 0, as -0.1 does at p = 10; the curve then
        // takes 0.
        m_fittedQuantities[i] = denominator != 0.0 ? m_constant * m_monolayerCapacity * p / denominator : 0.0;
    }
}

// Replaces the results held, as Calculate does; 0 when no line was fitted.
double CLangmuirReportType::CalculateSurfaceArea(const GAD& isotherm)
{
    Calculate(isotherm);
    return m_surfaceArea;
}

// Item 0 is the sample, the others are overlays. The result is false only when the count is out of
// range or the sample fails; a failed overlay is marked and the run goes on. The members end up
// holding the last item computed.
bool CLangmuirReportType::DoInitReport(GADList& isotherms, unsigned int count)
{
    m_initialised = 0;
    if (count == 0 || count > kMaxDataCount) {
        ErrorNoSampleData();
        return false;
    }
    m_failed = 0;
    m_dataItemFailed.fill(0);
    // The smallest of the three limits keeps the index inside both the list and m_dataItemFailed.
    const unsigned int used = std::min({count, static_cast<unsigned int>(isotherms.GetCount()),
                                        static_cast<unsigned int>(kMaxDataItems)});
    for (unsigned int index = 0; index < used; ++index) {
        const GAD* isotherm = isotherms.GetAt(static_cast<std::uint16_t>(index));
        if (index == 0) {
            // The heading goes in before Calculate runs, so the errors it adds follow the item
            // they belong to.
            AddError(kSampleHeaderText);
        } else {
            AddError(kOverlayLeadText);
            AddError(CStr(kOverlayHeaderText) +
                     (isotherm != nullptr ? isotherm->GetFileSpec().GetCompactPath(kCompactPathChars) : CStr()));
        }
        bool good = false;
        if (isotherm != nullptr) {
            Calculate(*isotherm);
            good = m_fitPoints.GetCount() > 1 && m_fit.valid != 0;
        }
        if (good) {
            AddError(NLangmuirTexts::kCompleted);
            continue;
        }
        m_failed = 1;
        if (index == 0)
            return false;
        m_dataItemFailed[index] = 1;
    }
    m_initialised = 1;
    return true;
}

// The run leaves the sample's entry 0 at zero: a failed sample shows in m_failed and in the run's
// result.
bool CLangmuirReportType::IsDataItemFailed(int index) const
{
    return index >= 0 && index < kMaxDataItems && m_dataItemFailed[index] != 0;
}

// The constant is negative when slope and intercept differ in sign; a constant cleared to 0
// passes.
bool CLangmuirReportType::CheckConstant(CReportParamTable* table) const
{
    return AddResultCheckRow(table, kLangmuirConstantName, m_constant < 0.0, CStr(kLangmuirNegativeConstant),
                             CStr(kLangmuirNegativeConstantRemark));
}

bool CLangmuirReportType::CheckCorrelation(CReportParamTable* table) const
{
    const bool failed = m_fit.correlation < kLowestCorrelation;
    const CStr result = failed ? CStr(LoadFormat(kLowCorrelationFormat) % CStr(kNameText).ToWide()) : CStr();
    return AddResultCheckRow(table, kCorrelationName, failed, result, CStr(kLowCorrelationRemark));
}

bool CLangmuirReportType::CheckSurfaceArea(CReportParamTable* table) const
{
    const bool failed = DSurfaceArea::StaticFormatter().ToDisplay(m_surfaceArea) < 0.0;
    return AddResultCheckRow(table, kAreaName, failed, CStr(kNegativeArea), CStr(kNegativeAreaRemark));
}

CReportDataItemBase* CLangmuirReportType::WriteValidationTable(CReportModel& model, CReportTypeData* report,
                                                               GADList& isotherms, CReportDataItemBase* after)
{
    return WriteConditionsTable(model, report, isotherms, after, CStr(kCaptionText), [&](CReportParamTable& table) {
        // The checks judge the sample, not the overlay the run computed last.
        if (isotherms.GetCount() > 0 && isotherms.GetAt(0) != nullptr)
            Calculate(*isotherms.GetAt(0));
        CheckConstant(&table);
        CheckCorrelation(&table);
        CheckSurfaceArea(&table);
    });
}

bool CLangmuirReportType::ValidationFailed(GADList& isotherms)
{
    if (isotherms.GetCount() > 0 && isotherms.GetAt(0) != nullptr)
        Calculate(*isotherms.GetAt(0));
    // Needs only a yes or no, so it stops at the first failed check and passes no table for rows.
    return CheckConstant() || CheckCorrelation() || CheckSurfaceArea();
}
