/*
 * Fits a DFT report one step at a time from a calculation queue and keeps the isotherm, result and
 * smoothing graphs in line with the fits. Starting a calculation makes one fit at once and queues
 * a step; each run of the step makes another fit, has the editor redraw, and asks to be run again
 * until nothing is left. The editor and the step share m_runningStep, which must be cleared before
 * the step is deleted. Range, model and smoothing changes either start the fits over or only
 * redraw from those already made. Dual-model reports add curves to the isotherm graph that are
 * later found by their position.
 */
#include "reports/poresize/gui/DFTInteractiveEditor.h"

#include <QApplication>
#include <QCursor>

#include "calc/dft/DFTCalc.h"
#include "calc/dft/gui/DFTRegularizationEdit.h"
#include "core/calcqueue/CalcQueue.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphGridDefaults.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/LinkBase.h"
#include "reports/model/items/ReportDataItemBase.h"
#include "reports/model/items/ReportModel.h"
#include "reports/output/gui/interactive/ReportGraphPointWin.h"
#include "reports/output/gui/interactive/ReportGraphRangeWin.h"
#include "reports/output/gui/pages/ReportGraphWin.h"
#include "reports/poresize/DFTReportType.h"
#include "reports/poresize/gui/DFTReportEditorIds.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/fields/choice/VXRadioField.h"

using namespace dft_report_editor;

namespace {

constexpr std::uint32_t kXAxis = 1;
constexpr std::uint32_t kYAxis = 2;
constexpr double kDualAxisMinimum = 1e-10;
constexpr double kDualAxisMaximum = 1.0;
constexpr std::uint8_t kLinesOnly = 1;
constexpr std::uint8_t kPointsOnly = 2;
constexpr std::uint32_t kBlack = 0;
constexpr std::uint16_t kFittedCurveSetting = 3;
constexpr int kRelativePressure = 1;

CCalcQueue* CalculationQueue()
{
    // Null when there is no file subsystem, so callers must check before pushing or removing a
    // step.
    CFileSubsystem* files = GetFileSubsystem();
    return files != nullptr ? files->GetCalcQueue(CDFTInteractiveEditor::kCalcQueueId) : nullptr;
}

bool IsRestricted()
{
    const CFileSubsystem* files = GetFileSubsystem();
    return files != nullptr && files->IsRestricted();
}

void SetEditable(CReportGraphData& graph, bool on)
{
    // Only the kItemInteractive bit changes; the graph's other flags are kept.
    const std::uint8_t flags = graph.GetFlags();
    graph.SetFlags(static_cast<std::uint8_t>(on ? flags | kItemInteractive : flags & ~kItemInteractive));
}

// Walks the list from the front, so index 0 is the first curve. An index at or past the count
// gives null: with two curves, 2 finds nothing.
CRSGraphCurveData* CurveAt(CReportGraphData& graph, std::size_t index)
{
    std::size_t i = 0;
    for (auto& node : graph.GetCurves())
        if (i++ == index)
            return node.GetObject();
    return nullptr;
}

// A fitted curve: a black line that the legend and the point marks leave alone.
void StyleFittedCurve(CRSGraphCurveData& curve)
{
    curve.SetDrawMode(kLinesOnly);
    curve.SetColor(kBlack);
    curve.SetFlagA(0);
    curve.SetOptionWord(kFittedCurveSetting);
}

}  // namespace

// ---- The step --------------------------------------------------------------------------------

CDFTCalculationInterupt::CDFTCalculationInterupt(CDFTInteractiveEditor& editor, CDFTReportType& report,
                                                 GADList& isotherms)
    : m_editor(editor), m_report(report), m_isotherms(isotherms)
{
}

CInteruptFunc* CDFTCalculationInterupt::Run()
{
    if (!m_report.IsCalculationComplete(m_isotherms)) {
        const int count = m_report.GetDataItemCount(m_isotherms);
        // A refused fit falls through to the ending below, just as a complete calculation does, so
        // the step cannot keep running without progress.
        if (m_report.DoInitReport(m_isotherms, static_cast<unsigned int>(count))) {
            // This only redraws. Calling Restart here would take the step out of the queue in the
            // middle of its own run.
            m_editor.OnCandidateChosen();
            return this;
        }
    }
    // The editor must not cancel a step that is gone.
    m_editor.ForgetStep(this);
    // No member may be touched after this; the null answer tells the queue that there is no step
    // to run again.
    delete this;
    return nullptr;
}

void CDFTCalculationInterupt::Release()
{
    m_editor.ForgetStep(this);
    delete this;
}

// ---- The editor -------------------------------------------------------------------------------

CDFTInteractiveEditor::CDFTInteractiveEditor(unsigned int templateId, CDFTReportType& report,
                                             CReportType* isothermReport, const std::shared_ptr<GADList>& isotherms,
                                             CVXViewFrame* frame)
    : CDFTReportEditor(templateId, report, frame),
      CInteractiveReport(&report, isothermReport, isotherms, this),
      m_dft(report),
      m_data(isotherms),
      m_model(std::make_unique<CReportModel>()),
      m_resultGraph(std::make_unique<CReportGraphData>()),
      m_smoothingGraph(std::make_unique<CReportGraphData>())
{
    if (m_dft.IsDualModel()) {
        // The radio pair writes straight into m_rangeFilter, so the click handler and the range
        // functions read the current choice from there.
        auto filter = std::make_unique<CVXRadioField>(SampleRangeRadio, DualRangeRadio, &m_rangeFilter);
        filter->AddClickHandler(this, &CDFTInteractiveEditor::OnRangeFilterChanged, SampleRangeRadio, DualRangeRadio);
        AddField(std::move(filter));
        // The dual-model type keeps to the sample.
        m_dft.SetShowOverlays(true);
        // Called after AddField so that the radio pair is among the fields it sets up.
        CDFTReportEditor::InitFields();
    }

    m_resultGraph->ResetLinks();
    SetEditable(*m_resultGraph, !IsRestricted());
    if (m_data)
        m_dft.AddImportedPoreCurves(*m_model, *m_resultGraph, *m_data);
    m_resultWindow = new CReportGraphWin;
    ShowGraph(*m_resultWindow, *m_resultGraph);

    m_smoothingGraph->ResetLinks();
    SetEditable(*m_smoothingGraph, !IsRestricted());
    m_dft.AddSmoothingGraph(*m_model, *m_smoothingGraph);
    m_smoothingWindow = new CReportGraphPointWin;
    ShowGraph(*m_smoothingWindow, *m_smoothingGraph);

    m_dft.ClearResults();
    Regenerate(false);
    // Comes last because the dual curves are placed by position behind those the isotherm graph
    // already has.
    if (m_dft.IsDualModel())
        AddDualCurves();
}

CDFTInteractiveEditor::~CDFTInteractiveEditor()
{
    // The order matters. A queued step holds references to this editor, the report and the
    // isotherm list, so it goes first. Each window is deleted before the graph it shows. The
    // windows are held by QPointer, so one that Qt has already destroyed reads as null and the
    // delete does nothing.
    CancelCalculation();
    delete m_smoothingWindow.data();
    m_smoothingGraph.reset();
    delete m_resultWindow.data();
    m_resultGraph.reset();
    m_model.reset();
    m_data.reset();
}

void CDFTInteractiveEditor::ShowGraph(CReportGraphWin& window, CReportGraphData& graph)
{
    window.SetName(graph.GetName());
    window.CreateItemWindow(&graph, GetWnd());
    window.UpdateRect();
    window.FitToContents();
    window.OnUpdate(kHintGraph);
    window.SizeWindowToItem();
    window.show();
}

void CDFTInteractiveEditor::RedrawGraph(CReportGraphWin* window, CReportGraphData& graph)
{
    // The axes are reset even when the window is gone, so the graph itself stays up to date.
    graph.ResetAxes();
    if (window == nullptr)
        return;
    window->OnUpdate(kHintGraph);
    window->update();
}

// The dual sample's curves beside the sample's on a logarithmic pressure axis.
void CDFTInteractiveEditor::AddDualCurves()
{
    CReportGraphData& graph = GetIsothermGraph();
    if (CRSGraphAxisData* x = graph.FindAxis(kXAxis)) {
        x->linear = 0;
        x->reversed = 0;
        GetGraphGridDefaults().SetXAxisGrid(*x);
        // A logarithmic axis cannot start at zero, so it runs from 1e-10 to 1, ten decades. The
        // preset limits get the same values.
        x->minimum = x->presetMinimum = kDualAxisMinimum;
        x->maximum = x->presetMaximum = kDualAxisMaximum;
        x->presetSet = 1;
    }
    if (CRSGraphCurveData* measured = CurveAt(graph, 0))
        measured->SetDrawMode(kPointsOnly);
    // Makes sure that position 1 holds the sample's fit. RefreshDualCurves relies on the order: 0
    // measured, 1 fitted, 2 dual measured, 3 dual fitted. From a graph with one curve, this call
    // adds position 1 and the two below add 2 and 3.
    if (graph.GetCurves().GetCount() < 2)
        m_dft.AddGraphCurve(graph, GetModel(), CStr(), kXAxis, kYAxis, 1, 0, false, 0);
    if (CRSGraphCurveData* fitted = CurveAt(graph, 1)) {
        StyleFittedCurve(*fitted);
        const GAD* sample = m_data && m_data->GetCount() > 0 ? m_data->GetAt(0) : nullptr;
        const CStr description = sample != nullptr ? sample->GetSampleCaption() : CStr();
        fitted->SetTitle(description + CStr(u" : ") + CStr(AdsorptionText) + CStr(u" - ") + CStr(FittedText));
    }
    if (CRSGraphCurveData* dual = m_dft.AddGraphCurve(graph, GetModel(), CStr(), kXAxis, kYAxis, 2, 0, false, 0)) {
        dual->SetSymbol(1);
        dual->SetColor(CurveColorFromIndex(1));
        dual->SetDrawMode(kPointsOnly);
        dual->SetLineStyle(0);
        dual->Show();
    }
    if (CRSGraphCurveData* dualFit = m_dft.AddGraphCurve(graph, GetModel(), CStr(), kXAxis, kYAxis, 3, 0, false, 0))
        StyleFittedCurve(*dualFit);
    if (CReportGraphWin* window = GetRangeWindow())
        window->OnUpdate(kHintGraph);
}

// ---- The calculation ---------------------------------------------------------------------------

void CDFTInteractiveEditor::StartCalculation()
{
    if (!m_data)
        return;
    const int count = m_dft.GetDataItemCount(*m_data);
    // The first fit runs right here, so there is something to draw before the queue gets its turn.
    // Its answer is not needed: if nothing is left to fit, the queued step finds that out on its
    // first run and removes itself. With no queue, this one fit is all that is made.
    m_dft.DoInitReport(*m_data, static_cast<unsigned int>(count));
    CCalcQueue* queue = CalculationQueue();
    if (queue == nullptr)
        return;
    // Replaces the pointer without looking at the old one, so CancelCalculation has to come first,
    // as it does in Recalculate and Restart.
    m_runningStep = new CDFTCalculationInterupt(*this, m_dft, *m_data);
    queue->Push(m_runningStep);
}

void CDFTInteractiveEditor::CancelCalculation()
{
    CCalcQueue* queue = CalculationQueue();
    // Removing the step can end in its Release, which clears m_runningStep through ForgetStep and
    // deletes the step. The pointer must not be used after this call.
    if (m_runningStep != nullptr && queue != nullptr)
        queue->RemoveStep(m_runningStep);
    m_runningStep = nullptr;
}

void CDFTInteractiveEditor::ForgetStep(const CDFTCalculationInterupt* step)
{
    // Compared first so that an old step that ends late cannot clear the pointer to a newer one.
    if (m_runningStep == step)
        m_runningStep = nullptr;
}

void CDFTInteractiveEditor::Recalculate()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Both counts must be zero for new fits to start. With even one candidate present, this only
    // redraws, and a step already in the queue carries on undisturbed.
    if (m_dft.GetResultCount() == 0 && m_dft.GetCandidateCount() == 0) {
        CancelCalculation();
        StartCalculation();
    }
    Refresh();
    // Qt keeps override cursors on a stack, so each set needs its restore; an early return added
    // above would leave the wait cursor showing.
    QApplication::restoreOverrideCursor();
}

void CDFTInteractiveEditor::Restart()
{
    // Unlike Recalculate, this replaces the queued step even when fits already exist.
    CancelCalculation();
    StartCalculation();
    Refresh();
}

void CDFTInteractiveEditor::Refresh()
{
    m_dft.FillSmoothingGraph(*m_smoothingGraph);
    RedrawGraph(m_smoothingWindow.data(), *m_smoothingGraph);
    if (m_smoothingWindow) {
        const double value = m_dft.GetRegularization().GetValue();
        m_smoothingWindow->SetPointCount(1);
        // A smoothing of exactly 0 is marked at 1e-6, while 0.02 is marked at 0.02. Passing this
        // editor makes it the receiver of the marker's moves, which arrive in OnPointMoved.
        m_smoothingWindow->SetPoint(0, value == 0.0 ? kUnsmoothedMarker : value, this);
    }
    // Has to come before the result graph is filled, so that the curves drawn belong to the
    // candidate in use.
    m_dft.UseSelectedCandidate();
    if (m_data)
        m_dft.FillResultGraph(*m_resultGraph, *m_data);
    RedrawGraph(m_resultWindow.data(), *m_resultGraph);
    CReportGraphData& isotherm = GetIsothermGraph();
    CReportType::SetIsothermAxisTitles(isotherm.FindAxis(kXAxis), isotherm.FindAxis(kYAxis), IsAbsolutePressure());
    if (!m_dft.IsDualModel()) {
        // The class name is essential: a plain UpdateViews would reach this class's override,
        // which calls Recalculate and so Refresh again, without end.
        CInteractiveReport::UpdateViews();
        return;
    }
    RefreshDualCurves();
}

void CDFTInteractiveEditor::RefreshDualCurves()
{
    CReportGraphData& graph = GetIsothermGraph();
    const std::size_t curves = graph.GetCurves().GetCount();
    const std::shared_ptr<CDFTCalc> result = m_dft.GetCalculation(0);
    // Without a finished fit of status 0 the curves keep what they had, and the window is still
    // redrawn below.
    if (result && result->GetStatus() == 0) {
        const CStr name = m_dft.GetDualSampleDescription() + CStr(u" : ") + CStr(AdsorptionText);
        const GAD* sample = m_data && m_data->GetCount() > 0 ? m_data->GetAt(0) : nullptr;
        if (curves >= 1 && GetIsothermReport() != nullptr && sample != nullptr)
            GetIsothermReport()->FillIsothermCurve(CurveAt(graph, 0), *sample, kRelativePressure, 0, 0, true);
        if (curves > 1)
            m_dft.FillFirstFitCurve(*CurveAt(graph, 1), *result);
        // Each position is checked against the count, so a graph with three curves gets its dual
        // isotherm but no dual fit. The two dual titles are rebuilt every time because the dual
        // sample can change while the page is open.
        if (curves > 2) {
            CRSGraphCurveData* dual = CurveAt(graph, 2);
            dual->SetTitle(name);
            m_dft.FillDualIsothermCurve(*dual, GetModel());
        }
        if (curves > 3) {
            CRSGraphCurveData* dualFit = CurveAt(graph, 3);
            dualFit->SetTitle(name + CStr(u" - ") + CStr(FittedText));
            m_dft.FillSecondFitCurve(*dualFit, *result);
        }
    }
    if (CReportGraphWin* window = GetRangeWindow()) {
        window->OnUpdate(kHintGraph);
        window->update();
    }
}

// ---- The range and the marker ------------------------------------------------------------------

void CDFTInteractiveEditor::OnRangeSelectionChanged(std::int32_t id, bool ended, double from, double to,
                                                   const CNumVector<short>& flags)
{
    if (m_rangeFilter == SampleRange) {
        CInteractiveReport::OnRangeSelectionChanged(id, ended, from, to, flags);
        return;
    }
    // Moves during a drag are ignored for the dual range, since applying it starts the fits over;
    // only the release counts.
    if (!ended)
        return;
    ApplyRange(from, to, flags);
    if (CReportGraphWin* window = GetRangeWindow())
        window->OnUpdate(kHintGraph);
}

void CDFTInteractiveEditor::ApplyRange(double minimum, double maximum, const CNumVector<short>& flags)
{
    if (m_rangeFilter == DualRange) {
        m_dft.GetDualRelativePressure().Set(minimum, maximum, 1);
        CDFTReportEditor::SetModified(true);
    } else {
        // While the flag is up, UpdateViews does nothing, so the base class cannot set off a
        // recalculation halfway through applying the range. It must be down again before
        // NotifyModelChanged, or redraws asked for from there would be dropped too.
        m_applyingRange = true;
        CInteractiveReport::ApplyRange(minimum, maximum, flags);
        m_applyingRange = false;
    }
    NotifyModelChanged();
}

int CDFTInteractiveEditor::OnRangeFilterChanged(zEvent*)
{
    // Switching the filter changes neither range: the window just takes on the limits of the one
    // now chosen, and the graphs are redrawn from the fits as they stand.
    const CPressureRange& range =
        m_rangeFilter == DualRange ? m_dft.GetDualRelativePressure() : *m_dft.GetPressureRange();
    if (CReportGraphRangeWin* window = GetRangeWin())
        window->SetRangeValues(range.GetMin(), range.GetMax());
    Refresh();
    return 1;
}

void CDFTInteractiveEditor::OnPointMoved(std::int32_t index, bool, double value)
{
    // Refresh sets up a single marker, so 0 is the only index that means anything here.
    if (index != 0)
        return;
    const std::uint16_t nearest = m_dft.NearestCandidate(value);
    // Selects only when the nearest candidate differs from the one in use, so small moves around
    // the same candidate do not select it again.
    if (nearest != m_dft.GetRegularization().GetType() && GetRegularizationEditor() != nullptr)
        GetRegularizationEditor()->Select(nearest);
    // Runs even when nothing was selected: it puts the marker back on the value of the smoothing
    // in use, so a marker dropped between two candidates does not stay there.
    Refresh();
}

void CDFTInteractiveEditor::OnViewSize(int type, int cx, int cy)
{
    CDFTReportEditor::OnViewSize(type, cx, cy);
    // Either window may be gone by the time a resize arrives; its QPointer then passes null.
    LayoutWindows(cx, cy, m_resultWindow.data(), nullptr, m_smoothingWindow.data());
}
