// The pages of the reference-isotherm report: the error page, then one graph per shown
// graph with the isotherms and the reference lines.
#include <algorithm>
#include <vector>

#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/units/UnitTypes.h"
#include "reports/fits/FitPageParts.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/micropore/ManuIsothermReport.h"
#include "reports/micropore/MicroporeGraphParts.h"
#include "reports/micropore/MicroporePageConstants.h"
#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphGridDefaults.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"

namespace {

using NFitPages::CDisplay;
using NFitPages::LinkBelowOrAlone;
using NFitPages::UnitLabel;
using NFitPages::WithLabel;
using NMicroporeGraphs::kGraphRect;
using NMicroporeGraphs::kLegendPlacement;
using NMicroporeGraphs::kXAxis;
using NMicroporeGraphs::kYAxis;
using NMicroporePages::kCompactPathChars;

constexpr unsigned int kXTitle = 5500;
constexpr unsigned int kYTitle = 5502;
constexpr unsigned int kAdsorptionTitle = 6491;
constexpr unsigned int kDesorptionTitle = 6492;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kDarkRed = 0x000080;
// Graph 0 mirrors the desorption branch: x = 2.000001 - P/Po.
constexpr double kMirror = 2.000001;
// Reference lines on graph 1 stand this far off the reference quantity, clear of the box.
constexpr double kBoxClearance = 0.05;

constexpr std::uint32_t kPalette[CManuIsothermReport::kPaletteSize] = {
    0x0000FF, 0x00FF00, 0xFF0000, 0x808000, 0x800080, 0x008080, 0x000000, 0x808080,
    0xFFFF00, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x808000, 0x800080, 0x008000, 0x800000};

// A quantity kept within the quantity formatter's range where its shown form lies inside.
double LimitQuantity(double value)
{
    // The range test compares displayed values while the clamp works on raw ones. A raw value
    // slightly past a limit that still displays as the limit is pulled back to it, whereas one
    // that displays outside the range is returned unchanged.
    const TFormatter<double>& formatter = DVolumeAds::StaticFormatter();
    const double shown = formatter.GetDisplayedValue(value);
    if (shown >= formatter.GetDisplayedValue(formatter.GetMinimum()) &&
        shown <= formatter.GetDisplayedValue(formatter.GetMaximum()))
        return std::clamp(value, formatter.GetMinimum(), formatter.GetMaximum());
    return value;
}

// Wraps paired x and y values in two new columns of the model and adds the curve that joins them.
// Nothing here compares the two lengths, so callers must fill both vectors in step. Point flag,
// draw mode, colour and symbol are left to the caller.
CRSGraphCurveData* AddCurve(CReportGraphData& graph, CReportModel& model, const CStr& title,
                            const std::vector<double>& xs, const std::vector<double>& ys)
{
    CDataSetColumn* x = model.NewDataSetColumn()->GetObject();
    CDataSetColumn* y = model.NewDataSetColumn()->GetObject();
    x->SetValues(xs.data(), xs.size());
    y->SetValues(ys.data(), ys.size());
    CRSGraphCurveData* curve = graph.AddCurve(title, x, kXAxis, y, kYAxis);
    curve->SetLineStyle(0);
    curve->Show();
    return curve;
}

}  // namespace

std::uint32_t CManuIsothermReport::PaletteColor(int j)
{
    // Isotherm 17, for example, takes entry 1. The modulo keeps the index inside the table for any
    // number of data sets.
    return kPalette[static_cast<std::size_t>(j) % kPaletteSize];
}

CReportDataItemBase* CManuIsothermReport::WritePage(int page, CReportModel& model, CReportTypeData* report,
                                                    GADList& isotherms, CReportDataItemBase* after)
{
    // The error page, when there is one, takes page 0 and moves the graphs back by one. If no
    // error table is made, the caller's item is returned so that later items can still be linked
    // to it.
    if (m_errorPage != 0 && page == 0) {
        CReportDataItemBase* table = DoError(report, model, after);
        return table != nullptr ? table : after;
    }
    const int graph = GraphOfPage(page);
    if (graph < 0 || report == nullptr)
        return after;
    return WriteGraph(graph, model, report, isotherms, after);
}

// Builds one graph in order: frame and titles, both axes, the isotherm curves, then the reference
// lines. Quantities are scaled or normalised first and converted to display units last, so the
// steps between work in raw units.
CReportGraphData* CManuIsothermReport::WriteGraph(int index, CReportModel& model, CReportTypeData* report,
                                                  GADList& isotherms, CReportDataItemBase* after)
{
    const SReferenceGraph& options = m_graphs[static_cast<std::size_t>(index)];
    // On a graph scaled by the reference, the y limits and line heights are stored as multiples of
    // the reference quantity: with 400, a stored 1.05 stands for 420. On the other graphs the
    // factor 1 leaves them as they are.
    const double scale = options.scaleByReference != 0 ? m_referenceQuantity : 1.0;
    const CDisplay relative(DPressureRel::StaticFormatter());
    const CDisplay quantity(DVolumeAds::StaticFormatter());

    CReportGraphData* graph = report->AddGraphItem();
    graph->SetRect(kGraphRect, true);
    LinkBelowOrAlone(*graph, after);
    graph->SetTitle(CStr(options.titleId));
    // The constructors set a format for the reference graph alone; it receives the reference
    // quantity as text.
    if (!options.subtitleFormat.IsEmpty()) {
        DVolumeAds reference;
        reference.SetRawValue(m_referenceQuantity);
        graph->SetSubtitle(CStr(MakeFormat(options.subtitleFormat) % reference.GetSecondText().ToWide()));
    }
    graph->GetLegend().placement = kLegendPlacement;

    CRSGraphAxisData* x = graph->AddAxis(kAxisBottomX, kXAxis, CStr(u"X-Axis"));
    x->title = WithLabel(kXTitle, UnitLabel(GasRelativePressure_T::Instance()));
    GetGraphGridDefaults().SetXAxisGrid(*x);
    // Two zeros mean that no range is preset; one limit other than zero is enough to apply both.
    if (options.xMinimum != 0.0 || options.xMaximum != 0.0)
        x->SetPresetRange(options.xMinimum, false, options.xMaximum, false);
    CRSGraphAxisData* y = graph->AddAxis(kAxisLeftY, kYAxis, CStr(u"Y-Axis"));
    y->title = WithLabel(kYTitle, DVolumeAds().GetUnitText());
    GetGraphGridDefaults().SetYAxisGrid(*y);
    if (options.yMinimum != 0.0 || options.yMaximum != 0.0)
        y->SetPresetRange(quantity(options.yMinimum * scale), false, quantity(options.yMaximum * scale), false);

    // The isotherms: every one of the run with the overlays plotted, else the sample.
    const int shown = m_plotOverlays != 0 ? std::min(m_setCount, static_cast<int>(isotherms.GetCount())) : 1;
    // Decides the styling of all the curves: with several isotherms, path, palette colour and
    // symbol tell them apart; with one, fixed titles and colours tell its two branches apart. Sets
    // skipped below still count here.
    const bool several = shown > 1;
    for (int j = 0; j < shown; ++j) {
        const SReferencePoints* set = GetPointSet(j);
        const GAD* isotherm = isotherms.GetAt(static_cast<std::uint16_t>(j));
        // A skipped set does not shift the others, because colours and symbols follow the index j
        // and not the number of curves drawn.
        if (set == nullptr || IsUnusable(j))
            continue;
        // Both branches take their y values from here, so they are either both normalised or both
        // as measured.
        const auto value = [&](std::size_t k) {
            return options.scaleByReference != 0 ? set->NormalisedQuantity(k) : set->relative[k].Y();
        };
        const CStr path = several && isotherm != nullptr ? isotherm->GetFileSpec().GetCompactPath(kCompactPathChars)
                                                         : CStr();
        const std::size_t points = set->relative.GetCount();
        // Capped at the number of points so that the loop below cannot read past the end of the
        // set.
        const std::size_t adsorption = std::min<std::size_t>(set->adsorptionCount, points);
        std::vector<double> xs, ys;
        for (std::size_t k = 0; k < adsorption; ++k) {
            xs.push_back(relative(set->relative[k].X()));
            ys.push_back(quantity(value(k)));
        }
        CRSGraphCurveData* curve = AddCurve(*graph, model, several ? path : CStr(kAdsorptionTitle), xs, ys);
        curve->SetPointFlag(1);
        curve->SetDrawMode(3);
        curve->SetColor(several ? PaletteColor(j) : kBlack);
        curve->SetSymbol(several ? CurveSymbolFromIndex(static_cast<std::uint16_t>(j)) : 0);
        // Without points after the adsorption branch there is no desorption curve to add.
        if (adsorption >= points)
            continue;
        // From the last adsorption point on (from the first point without adsorption).
        xs.clear();
        ys.clear();
        // Starting on the last adsorption point gives both branches a point in common. With 30
        // adsorption points out of 50, k runs from 29 to 49, which makes 21 points. A relative
        // pressure of 0.5 is placed at 1.500001, so falling pressure runs on to the right.
        for (std::size_t k = adsorption > 0 ? adsorption - 1 : 0; k < points; ++k) {
            xs.push_back(relative(kMirror - set->relative[k].X()));
            ys.push_back(quantity(value(k)));
        }
        curve = AddCurve(*graph, model, several ? path : CStr(kDesorptionTitle), xs, ys);
        curve->SetPointFlag(1);
        curve->SetDrawMode(3);
        curve->SetColor(several ? PaletteColor(j) : kDarkRed);
        curve->SetSymbol(several ? CurveSymbolFromIndex(static_cast<std::uint16_t>(j)) : 1);
    }

    for (int k = 0; k < options.lineCount; ++k) {
        const SReferenceLine& line = options.lines[static_cast<std::size_t>(k)];
        std::vector<double> xs, ys;
        for (int p = 0; p < line.pointCount; ++p) {
            double yValue = LimitQuantity(line.y[static_cast<std::size_t>(p)] * scale);
            // With a reference of 400, a line at 380 moves to 379.95 and one at 420 to 420.05; a
            // line exactly at 400 moves up. The limit is applied a second time because the shift
            // can carry a value past it.
            if (index == kReferenceGraph)
                yValue = LimitQuantity(yValue < m_referenceQuantity ? yValue - kBoxClearance : yValue + kBoxClearance);
            xs.push_back(relative(line.x[static_cast<std::size_t>(p)]));
            ys.push_back(quantity(yValue));
        }
        // The number counts every line, labelled or not: if only the third has no label, it is
        // called "Overlay 3".
        const CStr title = !line.label.IsEmpty() ? line.label : CStr(MakeFormat(CStr(u"Overlay %d")) % (k + 1));
        CRSGraphCurveData* curve = AddCurve(*graph, model, title, xs, ys);
        curve->SetPointFlag(0);
        curve->SetDrawMode(1);
        curve->SetColor(line.color);
        curve->SetSymbol(1);
    }
    // The graph itself is returned so that the caller can link the next item after it.
    return graph;
}
