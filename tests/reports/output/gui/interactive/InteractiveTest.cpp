// The panes of an interactive editor on real widgets (offscreen): a small editor built on
// the shared part shows two graph panes, an options page and a data page; the panes follow
// the window's size, ranges reach the editor's hook (while dragging only from live panes),
// message pages stand in for a pane's window, a units change rebuilds the data table and
// refreshes every pane, and the points inside a range are marked.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QWidget>
#include <memory>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/text/Str.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphGridDefaults.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/output/gui/interactive/Interactive.h"
#include "reports/output/gui/interactive/ReportGraphRangeWin.h"
#include "reports/output/gui/pages/ReportGraphWin.h"
#include "reports/output/gui/pages/ReportTypeWin.h"
#include "storage/gui/editors/VXIEditor.h"
#include "tests/platform/gui/GuiTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

struct SRange {
    std::int32_t pane;
    double from;
    double to;
    bool operator==(const SRange&) const = default;
};

// An editor with graph panes 0 and 2 (pane 2 passes ranges only when a drag ends), the
// options page in pane 1 and a data page in pane 3.
class CTestInteractiveEditor : public CVXIEditor, public CInteractive {
public:
    using CInteractive::OnUnitsChanged;
    using CInteractive::ShowMessage;
    using CVXIEditor::ShowMessage;

    explicit CTestInteractiveEditor(const res::DialogTemplate& dialog)
        : CVXIEditor(dialog, nullptr, nullptr, nullptr, CFileSpec()), CInteractive(this)
    {
        CreateGraphSlot(0, true);
        CreateGraphSlot(2, false);
        CreateOptionsPage(1, 0.4);
        MakeDataPage(3);
    }

    void OnSlotRangeChanged(std::int32_t pane, double from, double to) override { ranges.push_back({pane, from, to}); }
    void AttachGraph(std::int32_t pane, CReportModel& model, CReportGraphData& graph) override
    {
        graph.InitTitles();
        graph.AddAxis(kAxisBottomX, 1, CStr(u"x"));
        graph.AddAxis(kAxisLeftY, 2, CStr(u"y"));
        CDataSetColumn* x = model.NewDataSetColumn()->GetObject();
        CDataSetColumn* y = model.NewDataSetColumn()->GetObject();
        const double values[] = {10, 20, 30};
        x->SetValues(values, 3);
        y->SetValues(values, 3);
        graph.AddCurve(CStr(u"curve"), x, 1, y, 2);
        attached.push_back(pane);
    }
    void FillGraph(std::int32_t pane, CReportGraphData& graph) override { filledGraphs.push_back(pane); }
    void FillOptionsTable(CReportParamTable& table) override { table.AddRow(CStr(u"points"), CStr(u"3")); }
    void FillDataTable(CReportColumnTable& table) override
    {
        ++dataFills;
        table.AddNumber(0, 1.5);
    }
    void OnUnitsChanged(CReportColumnTable& table) override { ++dataRebuilds; }

    CReportTypeWin* DataWindow() const { return m_dataWindow.get(); }

    std::vector<SRange> ranges;
    std::vector<std::int32_t> attached;
    std::vector<std::int32_t> filledGraphs;
    int dataFills = 0;
    int dataRebuilds = 0;

private:
    void MakeDataPage(std::int32_t pane)
    {
        m_dataPane = pane;
        CReportTypeData* page = m_model.AddReportType(CStr(u"Data"));
        m_dataTable = std::make_shared<CReportColumnTable>(page, nullptr, CStr(u"Data"), 1, 0, kTableRight, m_model);
        m_dataTable->SetColumnTitle(0, CStr(u"value"));
        m_dataWindow = MakePageWindow(page, m_dataTable->GetTable(), page->GetName());
    }
};

class InteractivePanes : public ::testing::Test {
protected:
    // The editor inside a host whose client is width x height plus the two edges.
    void Open(int width, int height)
    {
        host = std::make_unique<QWidget>();
        host->resize(width + 4, height + 4);
        editor = new CTestInteractiveEditor(dialog.dialog);
        editor->setParent(host.get());
        editor->setGeometry(0, 0, 2000, 2000);
        host->show();
        editor->LayoutWindows(0, 0);
    }
    QRect PaneGeometry(std::int32_t pane) const { return editor->GetPaneWindow(pane)->geometry(); }
    CReportGraphRangeWin* RangeWindow(std::int32_t pane) const
    {
        return dynamic_cast<CReportGraphRangeWin*>(editor->GetGraphWindow(pane));
    }

    testgui::TestTemplate dialog{200, 100};
    std::unique_ptr<QWidget> host;
    CTestInteractiveEditor* editor = nullptr;  // the host's child
};

TEST_F(InteractivePanes, EditorShowsTwoGraphPanesAndTheOptionsPage)
{
    Open(1400, 1000);
    EXPECT_EQ(editor->attached, (std::vector<std::int32_t>{0, 2}));
    for (std::int32_t pane : {0, 2}) {
        ASSERT_NE(RangeWindow(pane), nullptr) << pane;
        EXPECT_EQ(RangeWindow(pane)->parentWidget(), editor);
        EXPECT_TRUE(RangeWindow(pane)->isVisible()) << pane;
        EXPECT_NE(editor->GetGraphItem(pane)->GetFlags() & kItemInteractive, 0) << pane;
    }
    EXPECT_EQ(editor->GetOptionsPane(), 1);
    ASSERT_NE(editor->GetOptionsWindow(), nullptr);
    EXPECT_EQ(editor->GetPaneWindow(1), editor->GetOptionsWindow());
    EXPECT_EQ(editor->GetOptionsWindow()->GetPageName().Text(), u"Options");
    EXPECT_TRUE(editor->GetOptionsWindow()->isVisible());

    editor->UpdateViews();
    const auto& names = editor->GetOptionsTable()->GetNameColumn()->GetStrings();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].Text(), u"points");
    EXPECT_EQ(editor->filledGraphs, (std::vector<std::int32_t>{0, 2}));
}

TEST_F(InteractivePanes, RangesReachTheHookLivePanesWhileDraggingOthersAtTheEnd)
{
    Open(1400, 1000);
    editor->SetRange(0, 60, 20);
    editor->SetRange(2, 5, 15);
    EXPECT_EQ(RangeWindow(0)->GetRangeStart(), 60);
    EXPECT_EQ(RangeWindow(0)->GetRangeEnd(), 20);

    RangeWindow(0)->NotifyRange(false);
    RangeWindow(2)->NotifyRange(false);  // pane 2 is not live: nothing yet
    RangeWindow(2)->NotifyRange(true);
    RangeWindow(0)->NotifyRange(true);
    EXPECT_EQ(editor->ranges, (std::vector<SRange>{{0, 20, 60}, {2, 5, 15}, {0, 20, 60}}));

    // Panes outside 0 to 3 pass nothing and set nothing.
    editor->ranges.clear();
    editor->OnRangeChanged(4, true, 1, 2);
    editor->OnRangeChanged(-1, true, 1, 2);
    editor->SetRange(5, 1, 2);
    EXPECT_TRUE(editor->ranges.empty());
}

TEST_F(InteractivePanes, PanesSplitByTheWindowSize)
{
    const struct {
        int width, height;
        int splitX, splitY;
    } cases[] = {
        {1400, 1000, 896, 500},
        {1000, 1200, 550, 600},  // the right column keeps its 450 pixels
        {300, 1000, 0, 500},     // narrower than that: the left column is empty, not negative
    };
    // Ten pixels left of the column split keep the outer axis titles of two graphs side
    // by side apart; the right column keeps its width.
    const int gutter = 10;
    for (const auto& c : cases) {
        Open(c.width, c.height);
        const int leftWidth = std::max(0, c.splitX - gutter);
        const int right = c.splitX;
        EXPECT_EQ(PaneGeometry(0), QRect(0, 0, leftWidth, c.splitY)) << c.width;
        EXPECT_EQ(PaneGeometry(1), QRect(right, 0, c.width - right, c.splitY)) << c.width;
        EXPECT_EQ(PaneGeometry(2), QRect(0, c.splitY, leftWidth, c.height - c.splitY)) << c.width;
        EXPECT_EQ(PaneGeometry(3), QRect(right, c.splitY, c.width - right, c.height - c.splitY)) << c.width;
        EXPECT_EQ(editor->GetMessageWindow(2)->geometry(), PaneGeometry(2)) << c.width;
    }
}

TEST_F(InteractivePanes, MessagePageReplacesThePaneAndHideBringsItBack)
{
    Open(1400, 1000);
    CReportGraphWin* graph = editor->GetGraphWindow(2);
    CReportTypeWin* message = editor->GetMessageWindow(2);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetPageName().Text(), u"Message2");
    EXPECT_FALSE(message->isVisible());

    editor->ShowMessage(CStr(u"Too few points"), CStr(u"BET"), 2);
    EXPECT_TRUE(editor->IsMessageShown(2));
    EXPECT_TRUE(message->isVisible());
    EXPECT_FALSE(graph->isVisible());
    CReportParamTable* table = editor->GetMessageTable(2);
    ASSERT_EQ(table->GetValueColumn()->GetStrings().size(), 1u);
    EXPECT_EQ(table->GetNameColumn()->GetStrings()[0].Text(), u"Message");
    EXPECT_EQ(table->GetValueColumn()->GetStrings()[0].Text(), u"Too few points");

    // A layout keeps the message in place of the graph.
    editor->LayoutWindows(0, 0);
    EXPECT_TRUE(message->isVisible());
    EXPECT_FALSE(graph->isVisible());

    editor->HideMessage(2);
    EXPECT_FALSE(editor->IsMessageShown(2));
    EXPECT_FALSE(message->isVisible());
    EXPECT_TRUE(graph->isVisible());
}

TEST_F(InteractivePanes, PaneNumbersOutsideTheGridChangeNothing)
{
    Open(1400, 1000);
    for (std::int32_t pane : {-1, 4, 7}) {
        editor->ShowMessage(CStr(u"text"), CStr(u"title"), pane);
        editor->HideMessage(pane);
        editor->CreateGraphSlot(pane, true);
        editor->CreateStaticGraphSlot(pane, true);
        editor->CreateTablePage(pane, 0.5, CStr(u"Other"));
        EXPECT_EQ(editor->GetPaneWindow(pane), nullptr);
    }
    for (std::int32_t pane = 0; pane < CInteractive::kPaneCount; ++pane) {
        EXPECT_FALSE(editor->IsMessageShown(pane)) << pane;
        EXPECT_TRUE(editor->GetPaneWindow(pane)->isVisible()) << pane;
    }
    EXPECT_EQ(editor->GetOptionsPane(), 1);
    EXPECT_EQ(editor->attached, (std::vector<std::int32_t>{0, 2}));
}

TEST_F(InteractivePanes, UnitsChangeRebuildsTheDataTableAndRefreshesEveryPane)
{
    Open(1400, 1000);
    CBaseUnitsNotify::NotifyUnitsChanged();
    EXPECT_EQ(editor->dataRebuilds, 1);
    EXPECT_EQ(editor->dataFills, 1);
    EXPECT_EQ(editor->filledGraphs, (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(editor->DataWindow()->GetReport(), editor->GetModel().FindReportType(CStr(u"Data")));
}

TEST_F(InteractivePanes, GraphsAreNotInteractiveWhileTheDefaultsSaySo)
{
    SGraphGridDefaults defaults = GetGraphGridDefaults();
    const SGraphGridDefaults saved = defaults;
    defaults.nonInteractiveGraphs = 1;
    SetGraphGridDefaults(defaults);
    Open(1400, 1000);
    SetGraphGridDefaults(saved);
    for (std::int32_t pane : {0, 2})
        EXPECT_EQ(editor->GetGraphItem(pane)->GetFlags() & kItemInteractive, 0) << pane;
    // The default word is 0: graph panes made now are interactive again.
    EXPECT_EQ(saved.nonInteractiveGraphs, 0);
    editor->CreateStaticGraphSlot(0, true);
    EXPECT_NE(editor->GetGraphItem(0)->GetFlags() & kItemInteractive, 0);
    EXPECT_EQ(dynamic_cast<CReportGraphRangeWin*>(editor->GetGraphWindow(0)), nullptr);
}

TEST_F(InteractivePanes, PointsInsideTheRangeAreMarked)
{
    Open(1400, 1000);
    CReportModel& model = editor->GetModel();
    CReportGraphData graph;
    CDataSetColumn* x = model.NewDataSetColumn()->GetObject();
    const double values[] = {0.1, 0.2, 0.3, 0.4};
    x->SetValues(values, 4);
    CRSGraphCurveData* curve = graph.AddCurve(CStr(u"c"), x, 1, x, 2);

    editor->MarkPointsInRange(*curve, 0.2, 0.3);
    CDataSetColumn* mask = curve->GetColumn(kSlotSelection);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->GetNumbers(), (std::vector<double>{0, 1, 1, 0}));

    // The curve's own mask is reused; flags beyond the list count as 0.
    editor->MarkPointsInRangeExcept(*curve, 0.1, 0.4, {0, 1});
    EXPECT_EQ(curve->GetColumn(kSlotSelection), mask);
    EXPECT_EQ(mask->GetNumbers(), (std::vector<double>{1, 0, 1, 1}));

    // A curve without x values gets no mask.
    CDataSetColumn* empty = model.NewDataSetColumn()->GetObject();
    CRSGraphCurveData* bare = graph.AddCurve(CStr(u"e"), empty, 1, empty, 2);
    editor->MarkPointsInRange(*bare, 0, 1);
    EXPECT_EQ(bare->GetColumn(kSlotSelection), nullptr);
}

}  // namespace

namespace {

// The editor in a document window of the size in a 1400 x 900 workspace, laid out once (a
// window that grows does so once the layout has run its course).
QMdiSubWindow* LaidOutInAWorkspace(QMdiArea& area, CTestInteractiveEditor* editor, QSize size)
{
    area.resize(1400, 900);
    area.show();
    QMdiSubWindow* sub = area.addSubWindow(editor);
    sub->resize(size);
    sub->show();
    editor->LayoutWindows(0, 0);
    QTest::qWait(20);
    return sub;
}

// A document window too small for the graphs beside the right column grows once laid out,
// within its workspace; one large enough keeps its size.
TEST(InteractiveWindowRoom, ATooSmallDocumentWindowGrowsWithinTheWorkspace)
{
    testgui::TestTemplate dialog{200, 100};
    QMdiArea area;
    auto* editor = new CTestInteractiveEditor(dialog.dialog);
    QMdiSubWindow* sub = LaidOutInAWorkspace(area, editor, QSize(470, 370));
    const int least = CInteractive::kDefaultMinimumRightWidth + CInteractive::kLeastGraphWidth;
    EXPECT_GE(editor->width(), least);
    EXPECT_GE(editor->height(), CInteractive::kLeastGraphHeight);
    EXPECT_TRUE(QRect(QPoint(0, 0), area.viewport()->size()).contains(sub->geometry()));
    // Laid out again at its grown size, it stays as it is.
    const QSize grown = sub->size();
    editor->LayoutWindows(0, 0);
    QTest::qWait(20);
    EXPECT_EQ(sub->size(), grown);
}

// A page whose own form is wider than the right column's least width (the isotherm page's
// free-space box at the program's font): the column takes the form whole, margin and all, and
// the window grows for it.
TEST(InteractiveWindowRoom, TheRightColumnHoldsThePagesOwnFormWhole)
{
    constexpr int kBoxId = 99;
    testgui::TestTemplate dialog{340, 250};
    dialog.Add("Button", kBoxId, u"Free space", {7, 5, 320, 94}, res::style::BS_GROUPBOX);
    QMdiArea area;
    auto* editor = new CTestInteractiveEditor(dialog.dialog);
    LaidOutInAWorkspace(area, editor, QSize(900, 600));
    editor->LayoutWindows(0, 0);
    const QWidget* box = editor->GetDlgItem(kBoxId);
    ASSERT_NE(box, nullptr);
    ASSERT_GT(box->width(), CInteractive::kDefaultMinimumRightWidth);
    const int leftMargin = box->x() - editor->GetPaneWindow(1)->x();
    EXPECT_GE(leftMargin, 0);
    EXPECT_LE(box->x() + box->width() + leftMargin, editor->width()) << "the box's right edge is cut";
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
