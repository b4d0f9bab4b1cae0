// The live statistics windows: filled from the recording table when made, refilled on
// every data item, and no longer watching the table once gone.
#include <gtest/gtest.h>

#include <QPointer>

#include "reports/model/tables/ReportParamTable.h"
#include "service/gui/ScrRpt1DStatView.h"
#include "service/gui/ScrRpt2DStatView.h"
#include "service/stats/ScrRpt1DStat.h"
#include "service/stats/ScrRpt2DStat.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "tests/service/stats/ScrStatFixture.h"
#include "ui/frames/VXViewFrame.h"

namespace VESTRA_TEST_FILE {

using namespace scr_stats;

namespace {

// Kept at namespace scope because the views are given its address. It puts column 5 first and
// column 0 second, the order of the two floats in a row.
const ScrColumnList kColumns{5, 0};

// Adds one data item the way the recording receives it: six 16-bit fields, the time in
// milliseconds, then a float for each column. The first float is fixed at 1 and value goes to
// column 0, the one the test's statistic reads.
void AddRow(CScrCollectedData& data, double minutes, float value)
{
    std::vector<std::uint8_t> item;
    // The fourth field is read from the table at each call, so the row joins the segment that is
    // last at that moment.
    for (const std::uint16_t field : {std::uint16_t{0}, std::uint16_t{2}, std::uint16_t{1},
                                      data.GetLastSegment(0), std::uint16_t{1}, std::uint16_t{0}})
        scr_rows::PutU16(item, field);
    // One minute becomes 60000; minutes must not be negative, since the time is stored unsigned.
    scr_rows::PutU32(item, static_cast<std::uint32_t>(minutes * 60000));
    scr_rows::PutFloat(item, 1);
    scr_rows::PutFloat(item, value);
    data.AddDataItem(item.data(), item.size());
}

}  // namespace

TEST(ScrStatView, OneDimensionalViewRefillsOnEveryDataItem)
{
    RegisterLibraries();
    const auto data = TableOf({});
    CScrRpt1DStat item(kAnalyserKind);
    item.choice.column = 0;
    item.settings.enabled[kScr1DMaximum] = 1;
    QPointer<CVXViewFrame> frame = new CVXViewFrame;
    frame->resize(600, 400);
    // The frame is the view's parent and would delete it; the test deletes the view itself first,
    // to see the observer leave while the frame still exists.
    auto* view = new CScrRpt1DStatView(frame, QRect(0, 0, 600, 400), item, &kColumns, &data->GetTable(0));
    EXPECT_EQ(view->GetModel().GetTitle(), CStr(u"SVT 1-D Stat Report Model"));
    EXPECT_EQ(data->GetTable(0).GetObserverCount(), 1u);
    // No rows yet: nothing filled.
    EXPECT_TRUE(Rows(view->GetTable()).empty());
    AddRow(*data, 0, 2.0f);
    // Only the maximum is enabled, so it is the last row of the table. The update happens within
    // AddRow, without any event processing.
    EXPECT_EQ(Rows(view->GetTable()).back(), (std::pair<std::u16string, std::u16string>{u"Maximum:", u"    2.0000 mmHg"}));
    AddRow(*data, 1, 7.5f);
    EXPECT_EQ(Rows(view->GetTable()).back(), (std::pair<std::u16string, std::u16string>{u"Maximum:", u"    7.5000 mmHg"}));
    delete view;
    EXPECT_EQ(data->GetTable(0).GetObserverCount(), 0u);
    delete frame;
}

TEST(ScrStatView, TwoDimensionalViewFillsWhenMade)
{
    RegisterLibraries();
    // The rows give the points (0, 1) and (1, 3) for columns 5 and 0, so the slope is (3 - 1) / (1
    // - 0) = 2.
    const auto data = TableOf({{0, {0, 1}}, {1, {1, 3}}});
    CScrRpt2DStat item(kAnalyserKind);
    item.choice.xMode = kScr2DColumn;
    item.choice.xColumn = 5;
    item.choice.yColumn = 0;
    item.settings.enabled[kScr2DSlope] = 1;
    QPointer<CVXViewFrame> frame = new CVXViewFrame;
    auto* view = new CScrRpt2DStatView(frame, QRect(0, 0, 600, 400), item, &kColumns, &data->GetTable(0));
    EXPECT_EQ(view->GetModel().GetTitle(), CStr(u"SVT 2-D Stat Report Model"));
    EXPECT_EQ(Rows(view->GetTable()).back(), (std::pair<std::u16string, std::u16string>{u"Slope:", u"2 mmHg / mmHg"}));
    delete frame;  // the view goes with its frame
    EXPECT_EQ(data->GetTable(0).GetObserverCount(), 0u);
}

}  // namespace VESTRA_TEST_FILE
