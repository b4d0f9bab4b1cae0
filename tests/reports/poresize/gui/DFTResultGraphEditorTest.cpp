// The result graph's options editor (offscreen), opened from the option editor's page
// list: the extra curve offers the quantities that suit the graph in their fixed order, a
// stored plot type outside 0..1 shows the first button, asking again brings the open
// editor forward, and closing it drops the graph's snapshot.
#include "reports/poresize/gui/DFTResultGraphEditor.h"

#include <QAbstractButton>

#include <vector>

#include "core/text/Format.h"
#include "reports/poresize/DFTResultGraph.h"
#include "reports/poresize/gui/DFTReportEditor.h"
#include "tests/reports/poresize/gui/DFTEditorFixture.h"
#include "ui/fields/lists/VXComboBoxField.h"

namespace VESTRA_TEST_FILE {

namespace {

using dft_editor_test::DFTEditorTest;

// Graph picks a page, Asking supplies the option editor that opens it, and Opened looks up the
// resulting child window. Opened uses the asking editor's container, so Asking must have been
// called before it.
class DFTResultGraphEditorTest : public DFTEditorTest {
protected:
    // The graph of the quantity in the report's page list.
    CDFTResultGraph* Graph(std::uint16_t number, int type)
    {
        if (run.samples.empty())
            run.AddIsotherm();
        CBaseReportList& pages = run.Report(number).GetSubReports();
        // The cast skips pages that are not result graphs, and the first graph of the type wins.
        // The pointer belongs to the report's page list; null means that there is no such page.
        for (std::uint16_t i = 0; i < pages.GetCount(); ++i)
            if (auto* graph = dynamic_cast<CDFTResultGraph*>(pages.GetAt(i)); graph && graph->GetType() == type)
                return graph;
        return nullptr;
    }
    CDFTReportEditor& Asking(std::uint16_t number)
    {
        // Built once and then reused, whatever number is passed. To move to another report, a test
        // must reset this pointer and call NewWindow.
        if (asking == nullptr)
            asking = new CDFTReportEditor(run.Report(number).GetEditorTemplateId(), run.Report(number), &Window());
        return *asking;
    }
    CDFTResultGraphEditor* Opened(const CDFTResultGraph& graph) const
    {
        CContainer& window = *asking->GetContainer();
        // Goes through every editor of every child window and matches on the graph's key, so two
        // open graphs are kept apart. Null means that no editor is open for this graph.
        for (int i = 0; i < window.GetChildCount(); ++i)
            for (Editor* editor : window.GetChild(i)->GetEditors())
                if (auto* found = dynamic_cast<CDFTResultGraphEditor*>(editor);
                    found && found->GetKey() == CDFTResultGraphEditor::KeyOf(graph))
                    return found;
        return nullptr;
    }

    CDFTReportEditor* asking = nullptr;
};

struct SChoices {
    std::uint16_t report;
    int type;
    // The item data in list order, not the texts shown.
    std::vector<std::uint32_t> offered;
};

}  // namespace

TEST_F(DFTResultGraphEditorTest, ExtraCurveOffersTheSuitableQuantitiesInOrder)
{
    // The order is part of the expectation and is not numeric: for the cumulative volume 8 comes
    // before 2, and 10 before 7. The same area graph offers fewer quantities in report 119 than in
    // 118.
    const std::vector<SChoices> cases = {
        {119, CDFTResultGraph::CumulativeArea, {0, 1, 3, 9}},
        {118, CDFTResultGraph::CumulativeVolume, {0, 1, 8, 2, 3, 9, 4, 6, 10, 7}},
        {118, CDFTResultGraph::CumulativeArea, {0, 1, 3, 9, 4, 5, 6, 10, 7}},
    };
    for (const SChoices& c : cases) {
        CDFTResultGraph* graph = Graph(c.report, c.type);
        ASSERT_NE(graph, nullptr) << c.report << " " << c.type;
        graph->Edit(&Asking(c.report));
        CDFTResultGraphEditor* editor = Opened(*graph);
        ASSERT_NE(editor, nullptr);
        std::vector<std::uint32_t> offered;
        for (int i = 0; i < editor->GetSecondPlotList()->GetCount(); ++i)
            offered.push_back(editor->GetSecondPlotList()->GetItemData(i));
        EXPECT_EQ(offered, c.offered) << c.report << " " << c.type;
        EXPECT_EQ(editor->GetSecondPlotList()->GetItemText(0).ToUtf8(), CDFTResultGraph::GetShortLabel(0, 0).ToUtf8());
        NewWindow();
        // Both resets are needed: with the old pointer kept, Asking would hand back the previous
        // report's editor in the previous window.
        asking = nullptr;
    }
}

TEST_F(DFTResultGraphEditorTest, StoredPlotTypeOutsideTheButtonsShowsTheFirst)
{
    CDFTResultGraph* graph = Graph(118, CDFTResultGraph::CumulativeVolume);
    // Stored before the editor opens, so that the constructor meets a value with no button of its
    // own.
    graph->SetPlotType(5);
    graph->Edit(&Asking(118));
    CDFTResultGraphEditor* editor = Opened(*graph);
    ASSERT_NE(editor, nullptr);
    auto* lines = qobject_cast<QAbstractButton*>(editor->GetDlgItem(101));
    auto* points = qobject_cast<QAbstractButton*>(editor->GetDlgItem(102));
    ASSERT_TRUE(lines && points);
    EXPECT_TRUE(lines->isChecked());
    EXPECT_FALSE(points->isChecked());
    // Opening alone has put the stored 5 back to 0, without a click.
    EXPECT_EQ(graph->GetPlotType(), 0);
}

TEST_F(DFTResultGraphEditorTest, AskingTwiceBringsTheFirstForwardAndClosingDropsTheSnapshot)
{
    CDFTResultGraph* graph = Graph(118, CDFTResultGraph::CumulativeVolume);
    CDFTResultGraph* other = Graph(118, CDFTResultGraph::LogDifferentialVolume);
    ASSERT_TRUE(graph && other);
    CContainer& window = Window();
    graph->Edit(&Asking(118));
    ASSERT_EQ(window.GetChildCount(), 1);
    CDFTResultGraphEditor* first = Opened(*graph);
    // The snapshot exists from the moment the editor is open.
    EXPECT_TRUE(graph->HasSnapshot());
    EXPECT_EQ(first->GetContainer()->GetCaption().ToUtf8(),
              CStr(LoadFormat(7403) % graph->GetName().ToWide()).ToUtf8());
    graph->Edit(asking);
    EXPECT_EQ(window.GetChildCount(), 1);
    // The same object answers, so the second request neither added a child nor rebuilt the first.
    EXPECT_EQ(Opened(*graph), first);
    // Another graph has another key and gets a child window of its own.
    other->Edit(asking);
    EXPECT_EQ(window.GetChildCount(), 2);

    // Child 0 is the first graph's editor, as it was opened first; the pointer to it is not used
    // after this.
    window.CloseChild(0);
    QApplication::processEvents();
    // The closed editor may be waiting for its deferred delete, so that is forced before the
    // snapshot is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(graph->HasSnapshot());
    EXPECT_EQ(Opened(*graph), nullptr);
}

}  // namespace VESTRA_TEST_FILE
