// The DFT interactive page over the kernel fixture's sample (rows 2 to 11, N2 at
// 77.35 K), with the calculation queue driven by the test: one fit at once, then one per
// idle pass; the smoothing graph's points and numbers; a model change starting over, a
// new user value refitting only its candidate, the marker switching candidates without a
// fit; the range applied on release when not live; the dual page's range filter and
// isotherm axis; closing mid-run taking the step out of the queue.
#include "reports/poresize/gui/DFTInteractiveEditor.h"

#include <QAbstractButton>
#include <QTest>

#include <cmath>
#include <string>
#include <vector>

#include "calc/dft/DFTCalc.h"
#include "core/calcqueue/CalcQueue.h"
#include "core/text/Format.h"
#include "isotherm/numeric/NumVector.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/output/gui/interactive/ReportGraphRangeWin.h"
#include "tests/reports/poresize/gui/DFTEditorFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using dft_editor_test::DFTEditorTest;

// The number by which the isotherm report below identifies itself through GetReportNumber.
constexpr std::uint16_t kIsothermNumber = 102;

// The sample's isotherm report: no page of its own.
class CIsothermReport : public CReportType {
public:
    // The cast gives the null pointer a type, so the constructor taking a CCoordSubset pointer is
    // the one chosen.
    CIsothermReport() : CReportType(static_cast<CCoordSubset*>(nullptr), 0) {}
    unsigned int GetEditorTemplateId() const override { return 0; }
    std::uint16_t GetReportNumber() const override { return kIsothermNumber; }
    CStr GetName() const override { return CStr(u"Isotherm"); }
    // The subset is ignored and a fresh object comes back from new; this class keeps no pointer to
    // it.
    CReportType* CreateInstance(CCoordSubset*) const override { return new CIsothermReport(); }
    bool ValidationFailed(GADList&) override { return false; }
    // Succeeds without computing or storing anything, so this report adds no fits to the counts
    // the tests check.
    bool DoInitReport(GADList&, unsigned int) override { return true; }
    int GetInteractivePageCount() override { return 0; }
    std::uint16_t GetBlockId() const override { return 307; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
    CStr GetTypeName() const override { return CStr(u"CIsothermReport"); }
    CStr GetOptionsTitle() const override { return CStr(u"Isotherm"); }
    bool CanEdit() const override { return false; }
};

// Copies the numbers out. An absent curve, an absent column and an empty column all give the same
// empty vector, so a caller who must tell them apart has to look at the curve itself.
std::vector<double> Column(const CRSGraphCurveData* curve, std::size_t slot)
{
    const CDataSetColumn* column = curve != nullptr ? curve->GetColumn(slot) : nullptr;
    return column != nullptr ? column->GetNumbers() : std::vector<double>();
}

// Walks the curve nodes and compares the position before stepping it, so index 0 is the first
// curve. An index past the end gives null, which Column accepts.
CRSGraphCurveData* Curve(CReportGraphData& graph, std::size_t index)
{
    std::size_t i = 0;
    for (auto& node : graph.GetCurves())
        if (i++ == index)
            return node.GetObject();
    return nullptr;
}

// Open builds the page, RunQueue plays the idle loop, and Report reads the outcome back through
// the editor. All three need the subsystem and the window that the base fixture supplies.
class DFTInteractiveEditorTest : public DFTEditorTest {
protected:
    // The editor points at the isotherm report, a member here: its window goes first.
    ~DFTInteractiveEditorTest() override { CloseWindows(); }

    // The isotherms are added before the editor is constructed, because the first fit is already
    // there when Open returns. A test that has added its own passes 0 for the count.
    CDFTInteractiveEditor& Open(std::uint16_t number = 118, int isotherms = 1)
    {
        for (int i = 0; i < isotherms; ++i)
            run.AddIsotherm();
        CDFTReportType& report = run.Report(number);
        editor = new CDFTInteractiveEditor(report.GetInteractiveTemplateId(), report, &isotherm, Shared(), &Window());
        QApplication::processEvents();
        return *editor;
    }
    // The deleter does nothing: the list is a member of the run fixture, and the shared pointer
    // lends it to the editor without ever freeing it.
    std::shared_ptr<GADList> Shared() { return std::shared_ptr<GADList>(&run.list, [](GADList*) {}); }
    // Looked up anew on each call, because the queue belongs to the current subsystem object and
    // Restrict replaces that object.
    CCalcQueue& Queue() const { return *subsystem->GetCalcQueue(CDFTInteractiveEditor::kCalcQueueId); }
    // Idle passes until the queue is empty (or the report holds `until` candidates); the
    // passes that fitted, each checked to fit at most once.
    int RunQueue(std::size_t until = 99)
    {
        // Counts the passes that made the lists longer. A candidate replaced in place leaves the
        // total as it was and is not counted.
        int fitted = 0;
        // The limit of 60 passes stops a queue that never empties from hanging the test. The
        // candidate count is checked before each pass, so with at most one fit per pass
        // RunQueue(3) leaves at exactly 3; the default of 99 is above the 15 candidates and lets
        // the queue run out.
        for (int pass = 0; pass < 60 && !Queue().IsEmpty() && Report().GetCandidateCount() < until; ++pass) {
            // Both lists are added up because a pass may fit either an isotherm or a candidate.
            const std::size_t before = Report().GetResultCount() + Report().GetCandidateCount();
            Queue().RunStep();
            const std::size_t after = Report().GetResultCount() + Report().GetCandidateCount();
            EXPECT_LE(after, before + 1);
            fitted += after > before ? 1 : 0;
        }
        return fitted;
    }
    // Goes through the editor, so it needs Open first and must not be used once the window is
    // deleted.
    CDFTReportType& Report() const { return editor->GetReport(); }
    std::string Subtitle() const
    {
        // A graph without a subtitle item reads as an empty string.
        const CReportTextData* subtitle = editor->GetSmoothingGraph().GetSubtitleItem();
        return subtitle != nullptr ? subtitle->GetText().ToUtf8() : std::string();
    }

    CIsothermReport isotherm;
    // Not owned here: the editor is deleted with its window, and this pointer is not reset then.
    CDFTInteractiveEditor* editor = nullptr;
};

}  // namespace

TEST_F(DFTInteractiveEditorTest, FitsOnePerIdlePassThenTheStepEnds)
{
    Open();
    EXPECT_EQ(Report().GetResultCount(), 1u);
    EXPECT_EQ(Report().GetCandidateCount(), 0u);
    EXPECT_FALSE(Queue().IsEmpty());
    ASSERT_NE(editor->GetRunningStep(), nullptr);
    // The total goes from 1 + 0 to 1 + 15, one per pass: the isotherm's own fit was made during
    // Open and is not counted here.
    EXPECT_EQ(RunQueue(), 15);
    EXPECT_TRUE(Queue().IsEmpty());
    EXPECT_EQ(editor->GetRunningStep(), nullptr);
    EXPECT_EQ(Report().GetResultCount(), 1u);
    EXPECT_EQ(Report().GetCandidateCount(), 15u);
}

TEST_F(DFTInteractiveEditorTest, SmoothingGraphShowsTheCandidatesInOrder)
{
    Open();
    // None computed: empty curves, 0 of 15.
    Report().ClearResults();
    // ClearResults acts on the report alone; Refresh makes the page read the emptied lists.
    editor->Refresh();
    EXPECT_TRUE(Column(Curve(editor->GetSmoothingGraph(), 0), kSlotX).empty());
    EXPECT_TRUE(Column(Curve(editor->GetSmoothingGraph(), 1), kSlotX).empty());
    EXPECT_NE(Subtitle().find('0'), std::string::npos);
    // The expected text is built from the same string resource as the page's, so the check does
    // not depend on the wording.
    EXPECT_EQ(Subtitle(), CStr(LoadFormat(5070) % 0 % 15).ToUtf8());

    editor->Restart();
    // Stops with the step still queued, to catch the subtitle at 3 of 15; the later call without a
    // limit carries on from there.
    RunQueue(3);
    ASSERT_EQ(Report().GetCandidateCount(), 3u);
    EXPECT_EQ(Subtitle(), CStr(LoadFormat(5070) % 3 % 15).ToUtf8());

    RunQueue();
    ASSERT_EQ(Report().GetCandidateCount(), 15u);
    EXPECT_EQ(Subtitle(), CStr(LoadFormat(5070) % 15 % 15).ToUtf8());
    // Ascending smoothing values, 14 for 15 candidates, so a position here is not a candidate
    // index: 0.01 stands at position 6, while the marker test below finds it as type 7.
    const std::vector<double> expected{1e-5, 3.16e-5, 1e-4, 3.16e-4, 1e-3, 3.16e-3, 0.01,
                                       0.0316, 0.1, 0.2, 0.316, 1, 3.16, 10};
    for (std::size_t kind = 0; kind < 2; ++kind) {
        const std::vector<double> x = Column(Curve(editor->GetSmoothingGraph(), kind), kSlotX);
        ASSERT_EQ(x.size(), 14u) << kind;
        // The tolerance scales with the value, because the list spans 1e-5 to 10: a fixed 1e-9
        // would be loose at the low end.
        for (std::size_t i = 0; i < x.size(); ++i)
            EXPECT_NEAR(x[i], expected[i], expected[i] * 1e-9) << kind << " " << i;
    }
    const std::vector<double> deviation = Column(Curve(editor->GetSmoothingGraph(), 0), kSlotY);
    const std::vector<double> roughness = Column(Curve(editor->GetSmoothingGraph(), 1), kSlotY);
    // Position 7 is the smoothing 0.0316. Both numbers hold for the kernel rows the fixture
    // supplies and change if those rows do.
    EXPECT_NEAR(deviation[7], 0.12635184046021167, 1e-9);
    EXPECT_NEAR(roughness[7], 2.3368917318316704, 1e-9);
}

TEST_F(DFTInteractiveEditorTest, ModelChangeStartsOverAndUserValueRefitsItsCandidate)
{
    Open();
    RunQueue();
    ASSERT_EQ(Report().GetCandidateCount(), 15u);
    // Holding the pointer keeps the object alive, so its address cannot be reused and the
    // comparison further down proves that this candidate was not fitted again.
    const std::shared_ptr<CDFTCalc> third = Report().GetCandidate(3);

    // A new user value: only the last candidate is fitted again.
    editor->NotifyValueChanged();
    EXPECT_EQ(Report().GetCandidateCount(), 15u);
    EXPECT_FALSE(Queue().IsEmpty());
    // The total is 16 before and after, so no pass counts as a fit, yet the queued step still has
    // to be run out.
    EXPECT_EQ(RunQueue(), 0);
    EXPECT_EQ(Report().GetCandidateCount(), 15u);
    EXPECT_TRUE(Queue().IsEmpty());
    EXPECT_EQ(Report().GetCandidate(3), third);

    // A new model: both lists go and the first fit is made again.
    editor->NotifyModelChanged();
    // As after Open, one fit is made at once and the 15 candidates are left to the queue.
    EXPECT_EQ(Report().GetResultCount(), 1u);
    EXPECT_EQ(Report().GetCandidateCount(), 0u);
    EXPECT_NE(editor->GetRunningStep(), nullptr);
    EXPECT_EQ(RunQueue(), 15);
}

TEST_F(DFTInteractiveEditorTest, MarkerSwitchesCandidatesWithoutFitting)
{
    Open();
    RunQueue();
    ASSERT_TRUE(Queue().IsEmpty());
    // 0.02 lies between the candidates 0.01 and 0.0316 and goes to 0.01: that is 0.01 away against
    // 0.0116. On a logarithmic measure 0.0316 would be the nearer one.
    editor->OnPointMoved(0, false, 0.02);
    EXPECT_EQ(Report().GetRegularization().GetType(), 7);
    EXPECT_TRUE(Queue().IsEmpty());
    EXPECT_EQ(Report().GetCandidateCount(), 15u);
    // The same object stands in both lists, which shows that the switch reuses the candidate's
    // fit.
    EXPECT_EQ(Report().GetResult(0), Report().GetCandidate(7));
    EXPECT_NEAR(editor->GetSmoothingWindow()->GetPoint(0), 0.01, 1e-12);

    // A smoothing of 0 stands at 1e-6.
    Report().GetRegularization().SetType(0);
    // The type was set on the report directly, so Refresh is what carries it to the marker.
    editor->Refresh();
    EXPECT_EQ(editor->GetSmoothingWindow()->GetPoint(0), 1e-6);
}

TEST_F(DFTInteractiveEditorTest, RangeAppliesOnReleaseWhenNotLive)
{
    Open();
    RunQueue();
    const double minimum = Report().GetPressureRange()->GetMin();
    // The second argument is false while the drag goes on and true on release. During the drag
    // neither the report's range nor its fits may change.
    editor->OnRangeSelectionChanged(0, false, 1e-4, 0.05, CNumVector<short>());
    EXPECT_EQ(Report().GetPressureRange()->GetMin(), minimum);
    EXPECT_EQ(Report().GetCandidateCount(), 15u);
    editor->OnRangeSelectionChanged(0, true, 1e-4, 0.05, CNumVector<short>());
    EXPECT_NEAR(Report().GetPressureRange()->GetMin(), 1e-4, 1e-12);
    EXPECT_NEAR(Report().GetPressureRange()->GetMax(), 0.05, 1e-12);
    // Applying the range throws both lists away and makes the first fit at once, so one result
    // stands beside no candidates.
    EXPECT_EQ(Report().GetResultCount(), 1u);
    EXPECT_EQ(Report().GetCandidateCount(), 0u);
}

TEST_F(DFTInteractiveEditorTest, DualPageFitsTheSampleOnlyAndFiltersItsRange)
{
    const CStr dual = WriteDualSample();
    run.AddIsotherm();
    // The dual file is set before the page is built, so the editor starts with it.
    run.Report(125).SetDualSampleFile(dual);
    // Open adds a second isotherm to the one above. The page still ends with a single result,
    // since overlays are not switched on.
    Open(125, 1);
    EXPECT_EQ(RunQueue(), 15);
    EXPECT_EQ(Report().GetResultCount(), 1u);
    EXPECT_EQ(Report().GetCandidateCount(), 15u);

    // The isotherm axis is logarithmic from 1e-10 to 1, with four curves.
    CReportGraphData& isotherm = editor->GetIsothermGraph();
    const CRSGraphAxisData* x = isotherm.FindAxis(1);
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->linear, 0);
    EXPECT_EQ(x->presetMinimum, 1e-10);
    EXPECT_EQ(x->presetMaximum, 1.0);
    EXPECT_EQ(isotherm.GetCurves().GetCount(), 4u);

    // The filter moves the range window to the dual range without a fit.
    Report().GetDualRelativePressure().Set(1e-6, 0.003, 1);
    auto* dualButton = qobject_cast<QAbstractButton*>(editor->GetDlgItem(131));
    ASSERT_NE(dualButton, nullptr);
    // A real mouse click, so the button's own handling is run and not just the filter's setter.
    QTest::mouseClick(dualButton, Qt::LeftButton);
    EXPECT_EQ(editor->GetRangeFilter(), CDFTInteractiveEditor::DualRange);
    EXPECT_TRUE(Queue().IsEmpty());
    EXPECT_EQ(Report().GetCandidateCount(), 15u);

    // Kept for comparison: dragging the dual range must leave the selection marks on the sample's
    // curve alone.
    const std::vector<double> selection = Column(Curve(isotherm, 0), kSlotSelection);
    const double sampleMinimum = Report().GetPressureRange()->GetMin();
    editor->OnRangeSelectionChanged(0, false, 1e-5, 0.002, CNumVector<short>());
    // Still the 1e-6 set above, because the drag has not been released yet.
    EXPECT_NEAR(Report().GetDualRelativePressure().GetMin(), 1e-6, 1e-15);
    editor->OnRangeSelectionChanged(0, true, 1e-5, 0.002, CNumVector<short>());
    EXPECT_NEAR(Report().GetDualRelativePressure().GetMin(), 1e-5, 1e-15);
    EXPECT_NEAR(Report().GetDualRelativePressure().GetMax(), 0.002, 1e-15);
    // With the dual filter on, the same callback writes to the dual range, and the sample's
    // minimum stays exactly as it was.
    EXPECT_EQ(Report().GetPressureRange()->GetMin(), sampleMinimum);
    EXPECT_EQ(Column(Curve(isotherm, 0), kSlotSelection), selection);
    EXPECT_EQ(Report().GetCandidateCount(), 0u);
}

TEST_F(DFTInteractiveEditorTest, ClosingMidRunTakesTheStepOut)
{
    Open();
    // Leaves after two candidates, so the step is still queued when the window goes.
    RunQueue(2);
    ASSERT_FALSE(Queue().IsEmpty());
    delete Window().GetSubWindow();
    QApplication::processEvents();
    // Qt does not run deferred deletes from a plain processEvents call outside an event loop, so
    // they are sent explicitly before the queue is inspected.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Only emptied slots are left, and idle passes reach no editor.
    for (std::uint16_t slot = 0; slot < Queue().GetSlotCount(); ++slot)
        EXPECT_EQ(Queue().GetSlot(slot), nullptr) << slot;
    // Read through the run fixture, because the editor pointer is dangling from here on.
    const std::size_t candidates = run.Report(118).GetCandidateCount();
    for (int pass = 0; pass < 20; ++pass)
        RunCalcQueues();
    EXPECT_TRUE(Queue().IsEmpty());
    EXPECT_EQ(run.Report(118).GetCandidateCount(), candidates);
}

TEST_F(DFTInteractiveEditorTest, OverlaysOnFitEveryIsothermBeforeTheCandidates)
{
    for (int i = 0; i < 3; ++i)
        run.AddIsotherm();
    // Set before Open, so that the page counts the overlays in from the start.
    run.Report(118).SetShowOverlays(true);
    Open(118, 0);
    EXPECT_EQ(Report().GetResultCount(), 1u);
    // Of the three isotherms one is fitted during Open; two passes fit the others, then 15 fit the
    // candidates.
    EXPECT_EQ(RunQueue(), 2 + 15);
    EXPECT_EQ(Report().GetResultCount(), 3u);
    EXPECT_EQ(Report().GetCandidateCount(), 15u);
    // The combined graph holds the pair of curves of every isotherm.
    EXPECT_EQ(editor->GetResultGraph().GetCurves().GetCount(), 6u);
}

}  // namespace VESTRA_TEST_FILE
