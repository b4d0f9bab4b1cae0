// The goodness-of-fit pages of the DFT reports: the measured and the fitted isotherm of
// the sample (and of the dual sample after a dual fit) over a logarithmic or a linear
// pressure axis, the fit's standard deviation in the subtitle.
#include "calc/dft/DFTCalc.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/fits/FitPageParts.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphGridDefaults.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"
#include "reports/poresize/DFTGraphPlacement.h"
#include "reports/poresize/DFTReportType.h"
#include "reports/poresize/DFTSubReports.h"
#include "reports/poresize/PoreGraphLayout.h"
#include "reports/poresize/PoreReportTextIds.h"

namespace {

constexpr unsigned int kFitGraphTitle = 7460;
constexpr unsigned int kPressureAxis = 7461;
constexpr unsigned int kQuantityAxis = 7463;
using NPoreReportTexts::kDeviation;
constexpr unsigned int kMeasured = 5506;
constexpr unsigned int kFitted = 7407;
using NPoreGraphLayout::kXAxis;
using NPoreGraphLayout::kYAxis;

// The look of one curve. The table below is indexed by curve kind, so its rows must keep the order
// measured, fitted, dual measured, dual fitted.
struct SCurveStyle {
    std::uint8_t drawMode;
    std::uint32_t color;
    std::uint8_t symbol;
};

// By curve kind, in the draw modes of the report model (1 line, 2 symbols): the sample's
// measured isotherm as red symbols and its fitted isotherm as a black line, then the dual
// sample's (green symbols, black line, the second symbol).
constexpr SCurveStyle kStyles[] = {
    {2, ColorWord(255, 0, 0), 0},
    {1, ColorWord(0, 0, 0), 0},
    {2, ColorWord(0, 255, 0), 1},
    {1, ColorWord(0, 0, 0), 1},
};

// Used for the axis and for the x column of every curve, so that the two carry the same name and
// unit.
CStr PressureAxisTitle()
{
    return NFitPages::WithLabel(kPressureAxis,
                                GetBaseUnits().GetLabel(CUnitsTypeList(GasRelativePressure_T::Instance()), true));
}

CStr QuantityAxisTitle()
{
    // The default quantity is made only to ask for its unit text; its value plays no part.
    return NFitPages::WithLabel(kQuantityAxis, DVolumeAds().GetUnitText());
}

}  // namespace

// Makes a styled curve without points: two new columns of the model named like the axes, joined to
// the graph's axes by kXAxis and kYAxis. The caller passes the returned curve to one of the report
// type's Fill methods, which supplies the data.
CRSGraphCurveData* CDFTGoodnessOfFitGraph::AddFitCurve(CReportModel& model, CReportGraphData& graph,
                                                       const CStr& title, int kind)
{
    CDataSetColumn* x = model.NewDataSetColumn()->GetObject();
    x->SetName(PressureAxisTitle());
    CDataSetColumn* y = model.NewDataSetColumn()->GetObject();
    y->SetName(QuantityAxisTitle());
    CRSGraphCurveData* curve = graph.AddCurve(title, x, kXAxis, y, kYAxis);
    // A kind outside 0 to DualFitted takes the measured style instead of reading beyond the table.
    const SCurveStyle& style = kStyles[kind >= 0 && kind <= DualFitted ? kind : Measured];
    curve->SetDrawMode(style.drawMode);
    curve->SetColor(style.color);
    curve->SetLineStyle(0);
    curve->SetSymbol(style.symbol);
    curve->Show();
    return curve;
}

// Builds one fit page item and returns it as the new end of the page, so that a following item can
// be linked below it. Without a page it returns the item it was given, and the caller's chain
// stays as it was. The graph carries two curves, or four when the result comes from a dual fit.
CReportDataItemBase* CDFTGoodnessOfFitGraph::Generate(const CDFTReportType& type, const GADList& isotherms,
                                                      const CDFTResults& results, CReportTypeData* page,
                                                      CReportModel& model, CReportDataItemBase* after)
{
    // A result handed in goes first; an empty list or a null first entry makes the report type
    // supply its own. The shared pointer keeps the result alive until all curves are filled.
    const std::shared_ptr<CDFTCalc> result =
        !results.empty() && results.front() ? results.front() : type.GetCalculation(0);
    CReportGraphData* graph = NDFTGraphs::AddPlacedGraph(page, after);
    if (graph == nullptr)
        return after;
    graph->SetTitle(CStr(kFitGraphTitle));
    // Number and unit text are taken from the same quantity object, so the subtitle cannot pair a
    // value with the unit of another.
    const DVolumeAdsErr deviation = NFitPages::Quantity<DVolumeAdsErr>(result->GetFitDeviation());
    graph->SetSubtitle(
        CStr(LoadFormat(kDeviation) % deviation.GetSecondText().ToWide() % deviation.GetUnitText().ToWide()));

    CRSGraphAxisData* x = graph->AddAxis(kAxisBottomX, kXAxis, PressureAxisTitle());
    // The page stores whether the axis is logarithmic, the axis whether it is linear, hence the
    // inversion: true becomes 0.
    x->linear = m_logPressureAxis ? 0 : 1;
    // The limits passed are those the new axis already holds; this page brings no range of its
    // own.
    x->SetPresetRange(x->minimum, true, x->maximum, true);
    GetGraphGridDefaults().SetXAxisGrid(*x);
    CRSGraphAxisData* y = graph->AddAxis(kAxisLeftY, kYAxis, QuantityAxisTitle());
    y->SetPresetRange(y->minimum, true, y->maximum, true);
    GetGraphGridDefaults().SetYAxisGrid(*y);

    // Only the first isotherm gives its caption. With an empty list the curve names begin with the
    // separator alone.
    const GAD* sample = isotherms.GetCount() > 0 ? isotherms.GetAt(0) : nullptr;
    const CStr caption = (sample != nullptr ? sample->GetSampleCaption() : CStr()) + u" : ";
    type.FillFirstMeasuredCurve(*AddFitCurve(model, *graph, caption + CStr(kMeasured), Measured), *result);
    type.FillFirstFitCurve(*AddFitCurve(model, *graph, caption + CStr(kFitted), Fitted), *result);
    // The dual curves come from the same result object, not from a second entry of the isotherm
    // list. Their caption is therefore asked of the report type, which knows the dual sample.
    if (result->IsDual()) {
        const CStr dualCaption = type.GetDualSampleDescription() + u" : ";
        type.FillSecondMeasuredCurve(*AddFitCurve(model, *graph, dualCaption + CStr(kMeasured), DualMeasured),
                                     *result);
        type.FillSecondFitCurve(*AddFitCurve(model, *graph, dualCaption + CStr(kFitted), DualFitted), *result);
    }
    return graph;
}
