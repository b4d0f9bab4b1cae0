// The live windows of the graph, histogram and table items: each registers with its
// recording table, fills again on every data item and stops watching when it goes; the
// report view shows them for their entries.
#include <gtest/gtest.h>

#include <QPointer>

#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/output/gui/pages/ReportGraphWin.h"
#include "service/gui/ScrGraphItemView.h"
#include "service/gui/ScrRptDataView.h"
#include "service/gui/ScrRptTableView.h"
#include "service/items/ScrGraphItems.h"
#include "service/items/ScrRptGraph.h"
#include "service/items/ScrRptHistogram.h"
#include "service/items/ScrRptTable.h"
#include "service/reports/ScrRptData.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "storage/scriptservices/RecordingRegistry.h"
#include "tests/service/stats/ScrStatFixture.h"
#include "ui/frames/VXViewFrame.h"

namespace VESTRA_TEST_FILE {

using namespace scr_stats;

namespace {

// Checks that windows showing a graph, a histogram or a table follow a recording while it grows. A
// test builds collected data, opens a view on table 0 and appends rows with AddRow; the view,
// registered as an observer of that table, fills its model again. The observer count shows whether
// a view is watching, and it must fall back to 0 when the view is destroyed or its entry closed.
// The views are children of the frame made in SetUp, so the frame has to exist first and takes
// them with it when it goes.
const ScrColumnList kColumns{0};

// A data item of one row (minutes, value) appended to table 0.
void AddRow(CScrCollectedData& data, double minutes, float value)
{
    // The item is laid out as six 16-bit fields, a 32-bit time and the value, in that order. The
    // segment field is read from the data, so the row belongs to the table's last segment.
    std::vector<std::uint8_t> item;
    for (const std::uint16_t field : {std::uint16_t{0}, std::uint16_t{1}, std::uint16_t{1}, data.GetLastSegment(0),
                                      std::uint16_t{1}, std::uint16_t{0}})
        scr_rows::PutU16(item, field);
    // The time is stored in whole milliseconds: 1.5 minutes become 90,000.
    scr_rows::PutU32(item, static_cast<std::uint32_t>(minutes * 60000));
    scr_rows::PutFloat(item, value);
    data.AddDataItem(item.data(), item.size());
}

std::size_t YCount(CReportGraphData& graph)
{
    const auto curves = ScrCurvesOf(graph);
    // Returns 0 when there is no curve or the curve has no y column, so an empty graph can be
    // counted without a null access.
    return curves.empty() || !curves[0]->GetColumn(kSlotY) ? 0 : curves[0]->GetColumn(kSlotY)->GetCount();
}

// Owns the frame that serves as parent of the views. The views are made with new and go by an
// explicit delete or together with the frame.
class ScrItemView : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The libraries are registered before the frame and before a test creates any item.
        RegisterLibraries();
        frame = new CVXViewFrame;
        frame->resize(600, 400);
    }
    // If a test has already deleted the frame, the pointer is null and the delete does nothing.
    void TearDown() override { delete frame.data(); }

    // A QPointer becomes null when its widget is destroyed, which lets TableViewListsTheRows
    // delete the frame itself without a second delete in TearDown.
    QPointer<CVXViewFrame> frame;
};

}  // namespace

TEST_F(ScrItemView, GraphViewRefillsOnEveryDataItem)
{
    const auto data = TableOf({});
    CScrRptGraph item(kAnalyserKind);
    auto* view = new CScrRptGraphView(frame, QRect(0, 0, 600, 400), item, &kColumns, &data->GetTable(0));
    EXPECT_EQ(view->GetModel().GetTitle(), CStr(u"SVT Graph Report Model"));
    EXPECT_EQ(data->GetTable(0).GetObserverCount(), 1u);
    ASSERT_NE(view->GetWindow(), nullptr);
    EXPECT_EQ(view->GetGraph().GetAxes().GetCount(), 7u);
    // The view opens on a table without rows and must cope with that before the first data item
    // arrives.
    EXPECT_EQ(YCount(view->GetGraph()), 0u);
    AddRow(*data, 0, 2.0f);
    AddRow(*data, 1, 3.0f);
    EXPECT_EQ(YCount(view->GetGraph()), 2u);
    // The graph window reaches beyond the client area.
    view->resize(300, 200);
    // The layout is called directly, so the check does not depend on a resize event reaching the
    // window.
    view->OnLayout();
    // For a view of 300 x 200 the graph window is 333 wide and 210 high.
    EXPECT_EQ(view->GetWindow()->width(), view->width() + 33);
    EXPECT_EQ(view->GetWindow()->height(), view->height() + 10);
    delete view;
    EXPECT_EQ(data->GetTable(0).GetObserverCount(), 0u);
    // A view gone gets no further call.
    AddRow(*data, 2, 4.0f);
}

TEST_F(ScrItemView, HistogramViewHasNoContextMenu)
{
    const auto data = TableOf({{0, {0.5f}}});
    CScrRptHistogram item(kAnalyserKind);
    auto* view = new CScrRptHistogramView(frame, QRect(0, 0, 600, 400), item, &kColumns, &data->GetTable(0));
    EXPECT_EQ(view->GetModel().GetTitle(), CStr(u"SVT Histogram Report Model"));
    EXPECT_EQ(view->GetGraph().GetFlags() & kItemInteractive, 0);
    const auto y = ScrCurvesOf(view->GetGraph())[0]->GetColumn(kSlotY)->GetNumbers();
    // The value 0.5 is counted in bin 64, so each further row of 0.5 raises that entry by one.
    EXPECT_EQ(y[64], 1.0);
    AddRow(*data, 1, 0.5f);
    EXPECT_EQ(ScrCurvesOf(view->GetGraph())[0]->GetColumn(kSlotY)->GetNumbers()[64], 2.0);
    // OnDestroy alone ends the watching while the object still exists. That is why the graph can
    // be read after the third row and must still show 2.
    view->OnDestroy();
    EXPECT_EQ(data->GetTable(0).GetObserverCount(), 0u);
    AddRow(*data, 2, 0.5f);
    EXPECT_EQ(ScrCurvesOf(view->GetGraph())[0]->GetColumn(kSlotY)->GetNumbers()[64], 2.0);
    delete view;
}

TEST_F(ScrItemView, TableViewListsTheRows)
{
    const auto data = TableOf({{0, {1.0f}}});
    CScrRptTable item(kAnalyserKind);
    auto* view = new CScrRptTableView(frame, QRect(0, 0, 600, 400), item, &kColumns, &data->GetTable(0));
    EXPECT_EQ(view->GetModel().GetTitle(), CStr(u"SVT Table Report Model"));
    EXPECT_EQ(view->GetTable().GetTable()->GetFlags() & kItemInteractive, 0);
    // The row present before the view was made is listed at once, without a further data item.
    EXPECT_EQ(view->GetTable().GetDataSetColumn(0)->GetStrings().size(), 1u);
    AddRow(*data, 1.5, 2.0f);
    // 1.5 minutes, given as 90,000 ms in the item, appear as one minute and thirty seconds.
    EXPECT_EQ(view->GetTable().GetDataSetColumn(0)->GetStrings().back(), CStr(u"0:01:30.00"));
    EXPECT_EQ(data->GetTable(0).GetObserverCount(), 1u);
    delete frame.data();  // the view goes with its frame
    EXPECT_EQ(data->GetTable(0).GetObserverCount(), 0u);
}

TEST_F(ScrItemView, TheReportViewShowsEachItemsWindow)
{
    const auto data = TableOf({{0, {2.0f}}, {1, {4.0f}}});
    CRecordingRegistry directory;
    // The registry entry and the report's table name have to match, since the name ties the report
    // to recording channel 0.
    directory.Add(CStr(u"Continuous")).channels = {0};
    CScrRptData report(kAnalyserKind);
    report.tableName = CStr(u"Continuous");
    report.InsertItem(0, std::make_unique<CScrRptTable>(kAnalyserKind));
    report.InsertItem(1, std::make_unique<CScrRptGraph>(kAnalyserKind));
    report.InsertItem(2, std::make_unique<CScrRptHistogram>(kAnalyserKind));
    auto* view = new CScrRptDataView(frame, QRect(0, 0, 100, 100), &report, nullptr, &directory, data.get(), nullptr);
    // The entries are shown one after another in the same view, so each call has to replace the
    // inner view of the one before.
    view->ShowEntry(0, frame);
    EXPECT_NE(dynamic_cast<CScrRptTableView*>(view->GetInnerView()), nullptr);
    view->ShowEntry(1, frame);
    EXPECT_NE(dynamic_cast<CScrRptGraphView*>(view->GetInnerView()), nullptr);
    view->ShowEntry(2, frame);
    EXPECT_NE(dynamic_cast<CScrRptHistogramView*>(view->GetInnerView()), nullptr);
    // Three windows were opened but one observer is left, so the replaced ones have stopped
    // watching.
    EXPECT_EQ(data->GetTable(0).GetObserverCount(), 1u);
    // Closing the entry ends the watching while the report view itself lives on.
    view->CloseEntry();
    EXPECT_EQ(data->GetTable(0).GetObserverCount(), 0u);
    delete view;
}

}  // namespace VESTRA_TEST_FILE
