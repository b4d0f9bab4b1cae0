/*
 * Joins the options page with live graphs and results, and keeps three things in step: the fit
 * range in the report, the bounds in the edit fields and the range window on the plot. A moved
 * window is converted to relative pressures, stored in the report and reloaded into the fields; a
 * change of results recomputes first and refreshes the views afterwards. AttachGraph creates axes
 * and curves once per data item, and FillGraph later fills those curves by position. The mode
 * chosen at construction decides which analysis, range and plot all of this works on.
 */
#include "reports/micropore/gui/DubininInteractiveEditor.h"

#include <QWidget>

#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/micropore/DubininReportType.h"
#include "reports/micropore/DubininResultRows.h"
#include "reports/micropore/gui/DubininEditorIds.h"
#include "reports/micropore/gui/MicroporeEditorConstants.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphGridDefaults.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/tables/ReportParamTable.h"
#include "ui/fields/VXField.h"

using namespace dubinin_editor;

namespace {

using micropore_editor::kNameFraction;

// AttachGraph creates the axes under these ids and ties the curves to them; FillGraph finds the
// axes again by the same ids.
constexpr std::uint32_t kXAxis = 1;
constexpr std::uint32_t kYAxis = 2;
constexpr std::uint16_t kWithLeftOutPoints = 1;

constexpr unsigned int kResultsRow = 33054;  // in place of 5063
constexpr unsigned int kNoResultText = 5064;
constexpr unsigned int kTooFewInRangeText = 5066;
constexpr unsigned int kTooFewPointsText = 5754;

}  // namespace

CDubininInteractiveEditor::CDubininInteractiveEditor(CDubininReportType& report, int mode,
                                                     CReportType* isothermReport,
                                                     const std::shared_ptr<GADList>& isotherms, CVXViewFrame* frame,
                                                     unsigned int templateId)
    : DubininEditor(templateId, report, frame),
      CInteractiveReport(&report, isothermReport, isotherms, this),
      m_dubinin(report),
      m_mode(mode),
      m_data(isotherms)
{
    // Only the Astakhov analysis has an exponent. The controls are hidden and not removed, since
    // the base constructor has already made fields for them.
    if (!IsAstakhovMode()) {
        for (int id : {OptimizeCheck, ExponentPrompt, ExponentEdit})
            if (QWidget* control = GetDlgItem(id))
                control->hide();
    }
    // Comes first because the table and graph filling below read the results it produces. The
    // range window is set only after its graph slot exists.
    Recompute();
    CreateOptionsPage(kResultsPane, kNameFraction);
    CreateGraphSlot(kPlotPane, !IsAstakhovMode());
    ResetRangeWindow();
    Regenerate(!IsAstakhovMode());
}

CDubininInteractiveEditor::~CDubininInteractiveEditor() = default;

int CDubininInteractiveEditor::PlotKind() const
{
    return IsAstakhovMode() ? CDubininReportType::AstakhovPlot : CDubininReportType::RadushkevichPlot;
}

void CDubininInteractiveEditor::Recompute()
{
    // Without a data list the report keeps whatever results it has.
    if (!m_data)
        return;
    const int count = m_dubinin.GetDataItemCount(*m_data);
    m_dubinin.DoInitReport(*m_data, static_cast<unsigned int>(count));
}

void CDubininInteractiveEditor::ResetRangeWindow()
{
    const std::array<double, 2>& range = IsAstakhovMode() ? m_dubinin.astakhovRange : m_dubinin.radushkevichRange;
    // The bounds are swapped on purpose, because x falls as pressure rises. For a range of 0.01 to
    // 0.1, the window starts at the x of 0.1 and ends at the x of 0.01.
    SetRange(kPlotPane, m_dubinin.XFromRelativePressure(range[1], IsAstakhovMode()),
             m_dubinin.XFromRelativePressure(range[0], IsAstakhovMode()));
}

void CDubininInteractiveEditor::OnSlotRangeChanged(std::int32_t, double from, double to)
{
    // The swap of ResetRangeWindow in reverse: the right end gives the lower pressure. Keep both
    // in the same order, or the range comes back upside down.
    const double lower = m_dubinin.RelativePressureFromX(to, IsAstakhovMode());
    const double upper = m_dubinin.RelativePressureFromX(from, IsAstakhovMode());
    m_dubinin.SetFitRange(IsAstakhovMode(), lower, upper);
    // SetFitRange changed the report behind the fields' backs, so they are reloaded. A template
    // may lack them, hence the null test.
    const int ids[] = {IsAstakhovMode() ? AstakhovLower : RadushkevichLower,
                       IsAstakhovMode() ? AstakhovUpper : RadushkevichUpper};
    for (int id : ids)
        if (CVXField* field = FindField(id))
            field->Load();
    SetModified(true);
    OnResultsChanged();
}

void CDubininInteractiveEditor::OnResultsChanged()
{
    Recompute();
    // The qualified call matters: this class's own UpdateViews calls OnResultsChanged, so an
    // unqualified one would recurse without end.
    CInteractiveReport::UpdateViews();
    if (IsAstakhovMode())
        ResetRangeWindow();
}

void CDubininInteractiveEditor::UpdateViews()
{
    OnResultsChanged();
}

void CDubininInteractiveEditor::ApplyRange(double minimum, double maximum, const CNumVector<short>& flags)
{
    CInteractiveReport::ApplyRange(minimum, maximum, flags);
    ResetRangeWindow();
}

void CDubininInteractiveEditor::AttachGraph(std::int32_t pane, CReportModel& model, CReportGraphData& graph)
{
    // Only the plot pane is set up here; a call for another pane leaves its graph untouched.
    if (pane != kPlotPane || !m_data)
        return;
    const int kind = PlotKind();
    graph.SetTitle(m_dubinin.PageKindTitle(kind));
    CRSGraphAxisData* x = graph.AddAxis(kAxisBottomX, kXAxis, CStr(u"X-Axis"));
    CRSGraphAxisData* y = graph.AddAxis(kAxisLeftY, kYAxis, CStr(u"Y-Axis"));
    x->SetPresetRange(x->minimum, true, x->maximum, true);
    y->SetPresetRange(y->minimum, true, y->maximum, true);
    y->reversed = 0;
    GetGraphGridDefaults().SetXAxisGrid(*x);
    GetGraphGridDefaults().SetYAxisGrid(*y);
    m_dubinin.SetAxisTitles(x, y, kind);
    const int count = m_dubinin.GetDataItemCount(*m_data);
    for (int i = 0; i < count; ++i) {
        // A missing isotherm still gets a curve, with an empty caption, so that curve i stays with
        // data item i. FillGraph relies on this order.
        const GAD* isotherm = m_data->GetAt(static_cast<std::uint16_t>(i));
        m_dubinin.AddGraphCurve(graph, model, isotherm != nullptr ? isotherm->GetSampleCaption() : CStr(), kXAxis,
                                kYAxis, static_cast<std::uint16_t>(i), kWithLeftOutPoints, true, 0);
    }
}

void CDubininInteractiveEditor::FillGraph(std::int32_t pane, CReportGraphData& graph)
{
    if (pane != kPlotPane || !m_data || m_dubinin.GetResult(0) == nullptr)
        return;
    const int kind = PlotKind();
    m_dubinin.SetAxisTitles(graph.FindAxis(kXAxis), graph.FindAxis(kYAxis), kind);
    std::vector<CRSGraphCurveData*> curves;
    for (auto& node : graph.GetCurves())
        curves.push_back(node.GetObject());
    const int count = m_dubinin.GetDataItemCount(*m_data);
    // Curves are matched by position. With three items but two curves, item 2 is passed a null
    // curve instead of reading past the end.
    for (int i = 0; i < count; ++i)
        m_dubinin.FillFitCurve(static_cast<std::size_t>(i) < curves.size() ? curves[static_cast<std::size_t>(i)]
                                                                            : nullptr,
                               kind, i);
}

void CDubininInteractiveEditor::FillOptionsTable(CReportParamTable& table)
{
    // The table shows the first data item only, even when the plot carries several curves.
    const SDubininResult* result = m_dubinin.GetResult(0);
    if (result == nullptr) {
        table.AddRow(static_cast<int>(kResultsRow), static_cast<int>(kNoResultText));
        return;
    }
    if (result->count < 2) {
        table.AddRow(CStr(), CStr(kTooFewPointsText));
        return;
    }
    const bool astakhov = IsAstakhovMode();
    // A fit needs at least three points inside the range: with 2 the message row appears, with 3
    // the results do. The count belongs to the mode's own analysis, so one plot can have results
    // while the other has none.
    if ((astakhov ? result->daCount : result->drCount) <= 2) {
        table.AddRow(static_cast<int>(kResultsRow), static_cast<int>(kTooFewInRangeText));
        return;
    }
    NDubininRows::AddMicroporeRows(table, NDubininRows::LineValues(*result, astakhov));
    if (astakhov)
        NDubininRows::AddDistributionRows(table, *result);
}

void CDubininInteractiveEditor::OnViewSize(int type, int cx, int cy)
{
    // The base handles the size first; the panes are then laid out for the same width and height.
    DubininEditor::OnViewSize(type, cx, cy);
    LayoutWindows(cx, cy);
}
