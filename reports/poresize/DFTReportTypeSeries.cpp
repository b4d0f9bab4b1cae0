// The curves a DFT fit gives the graphs: the distribution by quantity, the fitted and
// the measured isotherm (the sample's and, after a dual fit, the dual sample's), all in
// the user's display units.
#include <algorithm>
#include <vector>

#include "calc/dft/DFTCalc.h"
#include "core/quantities/QuantityTypes.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/fits/FitPageParts.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/poresize/DFTReportType.h"
#include "reports/poresize/DFTResultGraph.h"
#include "reports/poresize/DFTSeries.h"

namespace {

using NFitPages::CDisplay;

// Empties the columns but keeps the curve, so that it can be refilled. A curve may lack either
// column.
void ClearCurve(CRSGraphCurveData& curve)
{
    for (std::size_t slot : {kSlotX, kSlotY})
        if (CDataSetColumn* column = curve.GetColumn(slot))
            column->Clear();
}

// Both vectors must have the same length, since each column is filled on its own and nothing here
// checks the pairing.
void AppendToCurve(CRSGraphCurveData& curve, const std::vector<double>& x, const std::vector<double>& y)
{
    if (CDataSetColumn* column = curve.GetColumn(kSlotX))
        column->AppendValues(x.data(), x.size());
    if (CDataSetColumn* column = curve.GetColumn(kSlotY))
        column->AppendValues(y.data(), y.size());
}

}  // namespace

namespace NDFTSeries {

// Derives a linear conversion from two probes: the display value of 0 is the offset, and the step
// from 0 to 1 is the factor. If 0 shows as 0 and 1 as 0.1, the result is {0, 0.1}.
SLinearDisplay PerLengthDisplay()
{
    const CUnitsTypeList perLength(SmallLength_Inv_T::Instance());
    const double offset = GetBaseUnits().ToDisplay(0.0, perLength);
    return {offset, GetBaseUnits().ToDisplay(1.0, perLength) - offset};
}

// Builds the same pair of offset and factor from a quantity's formatter, so that callers can
// convert with either kind alike.
SLinearDisplay QuantityDisplay(const TFormatter<double>& formatter)
{
    const CDisplay display(formatter);
    return {display(0.0), display.Factor()};
}

// Fetches the raw values of one graph kind together with the conversion to apply to them. An
// unknown kind returns false before series or display is set, so the caller must test the result
// first.
bool GetSeries(const CDFTCalc& result, int kind, CNumVector<double>& series, SLinearDisplay& display)
{
    using G = CDFTResultGraph;
    switch (kind) {
    case G::CumulativeArea: result.GetCumulativeArea(series); break;
    case G::IncrementalArea: result.GetIncrementalArea(series); break;
    case G::LogDifferentialArea: result.GetLogAreaDistribution(series); break;
    case G::CumulativeVolume: result.GetCumulativeVolume(series); break;
    case G::IncrementalVolume: result.GetIncrementalVolume(series); break;
    case G::LogDifferentialVolume: result.GetLogVolumeDistribution(series); break;
    case G::DifferentialArea: result.GetAreaDistribution(series); break;
    case G::DifferentialVolume: result.GetVolumeDistribution(series); break;
    default: return false;
    }
    // This case must come before the per-length one: outside the porosity category the bins are
    // energies, not widths, and the differential area is passed through unscaled. The range test
    // further down relies on the area kinds being numbered together; a kind that fits no branch is
    // shown as a pore volume.
    if (kind == G::DifferentialArea && result.GetCategory() != DFTCategoryPorosity)
        display = {0.0, 1.0};
    else if (kind == G::DifferentialArea || kind == G::DifferentialVolume)
        display = PerLengthDisplay();
    else if (kind >= G::CumulativeArea && kind <= G::LogDifferentialArea)
        display = QuantityDisplay(DDFTSurfaceArea::StaticFormatter());
    else
        display = QuantityDisplay(DDFTPoreVolume::StaticFormatter());
    return true;
}

// The category of the result decides what its bins are, pore widths or surface energies, and so
// which formatter scales the x axis.
SLinearDisplay BinDisplay(const CDFTCalc& result)
{
    return QuantityDisplay(result.GetCategory() == DFTCategoryPorosity ? DPoreWidth::StaticFormatter()
                                                                       : DSurfaceEnergy::StaticFormatter());
}

}  // namespace NDFTSeries

// Does not return null: a missing fit is replaced by a calculation on empty input, made anew on
// each call and not stored in m_results. Use GetResult where a missing fit must be told apart.
std::shared_ptr<CDFTCalc> CDFTReportType::GetCalculation(std::size_t index) const
{
    if (index < m_results.size() && m_results[index])
        return m_results[index];
    return std::make_shared<CDFTCalc>(SDFTCalcInput());
}

void CDFTReportType::FillResultSeries(CRSGraphCurveData& curve, const CDFTCalc& result, int kind) const
{
    // Clearing comes first, so each early return below leaves an empty curve and not the points of
    // an earlier fill.
    ClearCurve(curve);
    CNumVector<double> bins;
    CNumVector<double> series;
    NDFTSeries::SLinearDisplay yDisplay;
    if (!NDFTSeries::GetSeries(result, kind, series, yDisplay))
        return;
    result.GetPoreSizes(bins);
    // Bins and values are paired by index, so lists of different length are not drawn at all.
    if (bins.GetCount() != series.GetCount())
        return;
    const NDFTSeries::SLinearDisplay xDisplay = NDFTSeries::BinDisplay(result);
    std::vector<double> x;
    std::vector<double> y;
    for (unsigned i = 0; i < bins.GetCount(); ++i) {
        x.push_back(xDisplay(bins[i]));
        y.push_back(yDisplay(series[i]));
    }
    AppendToCurve(curve, x, y);
}

// Draws the half-open range from..to, so that two calls sharing a boundary neither repeat nor lose
// a point.
void CDFTReportType::FillFitCurve(CRSGraphCurveData& curve, const CDFTCalc& result, std::size_t from,
                                  std::size_t to) const
{
    ClearCurve(curve);
    const CNumVector<double>& pressures = result.GetFitPressures();
    const CNumVector<double>& fitted = result.GetFitValues();
    const CDisplay quantity(DVolumeAds::StaticFormatter());
    // Cuts the end to the shorter list. With 50 pressures and 48 fitted values, a request for 0 to
    // 60 draws 48 points; a start at or past the end draws none.
    to = std::min({to, static_cast<std::size_t>(pressures.GetCount()), static_cast<std::size_t>(fitted.GetCount())});
    std::vector<double> x;
    std::vector<double> y;
    for (std::size_t i = from; i < to; ++i) {
        x.push_back(pressures[static_cast<unsigned>(i)]);
        y.push_back(quantity(fitted[static_cast<unsigned>(i)]));
    }
    AppendToCurve(curve, x, y);
}

void CDFTReportType::FillFirstFitCurve(CRSGraphCurveData& curve, const CDFTCalc& result) const
{
    // The count is signed; a negative one would turn into a huge size_t, which the clamp would
    // then cut to the whole list. As 0 it gives an empty curve.
    FillFitCurve(curve, result, 0, static_cast<std::size_t>(std::max(result.GetFittedPointCount1(), 0)));
}

void CDFTReportType::FillSecondFitCurve(CRSGraphCurveData& curve, const CDFTCalc& result) const
{
    // Starts where the first curve ends: with 30 of 50 points in the first isotherm, that one
    // takes 0 to 29 and this one 30 to 49.
    FillFitCurve(curve, result, static_cast<std::size_t>(std::max(result.GetFittedPointCount1(), 0)),
                 result.GetFitPressures().GetCount());
}

// Works like FillFitCurve on the measured points, with the range cut to the shorter list in the
// same way.
void CDFTReportType::FillMeasuredCurve(CRSGraphCurveData& curve, const CDFTCalc& result, std::size_t from,
                                       std::size_t to) const
{
    ClearCurve(curve);
    const CNumVector<double>& pressures = result.GetMeasuredPressures();
    const CNumVector<double>& quantities = result.GetMeasuredQuantities();
    const CDisplay pressure(DPressureRel::StaticFormatter());
    const CDisplay quantity(DVolumeAds::StaticFormatter());
    to = std::min(
        {to, static_cast<std::size_t>(pressures.GetCount()), static_cast<std::size_t>(quantities.GetCount())});
    std::vector<double> x;
    std::vector<double> y;
    for (std::size_t i = from; i < to; ++i) {
        x.push_back(pressure(pressures[static_cast<unsigned>(i)]));
        y.push_back(quantity(quantities[static_cast<unsigned>(i)]));
    }
    AppendToCurve(curve, x, y);
}

void CDFTReportType::FillFirstMeasuredCurve(CRSGraphCurveData& curve, const CDFTCalc& result) const
{
    // Splits by GetPointCount1, the count of measured points; GetFittedPointCount1 belongs to the
    // fitted lists and must not be used here.
    FillMeasuredCurve(curve, result, 0, static_cast<std::size_t>(std::max(result.GetPointCount1(), 0)));
}

void CDFTReportType::FillSecondMeasuredCurve(CRSGraphCurveData& curve, const CDFTCalc& result) const
{
    // The measured points end with the dual isotherm's; the fitted points follow the
    // kernel's pressures and may be more.
    FillMeasuredCurve(curve, result, static_cast<std::size_t>(std::max(result.GetPointCount1(), 0)),
                      result.GetMeasuredPressures().GetCount());
}
