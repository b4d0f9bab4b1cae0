// The live window of a summary sub-report: empty until a table holds rows, then the result
// table, refilled on every data item; no longer watching once gone.
#include "service/gui/ScrSummarySubRptView.h"

#include <gtest/gtest.h>

#include <QPointer>

#include "service/gui/ScrRptDataView.h"
#include "tests/service/summary/ScrSummaryFixture.h"
#include "ui/fields/lists/VXListBoxField.h"
#include "ui/frames/VXViewFrame.h"

namespace VESTRA_TEST_FILE {

using namespace scr_summary;

TEST_F(SummaryTest, SubReportViewRefillsOnEveryDataItem)
{
    ScrSummaryVarList variables;
    variables.push_back(Variable(u"A", kScr1DMaximum));
    CScrSummarySubRpt sub(kAnalyserKind);
    sub.formula = CStr(u"A");
    sub.precision = 1;
    const auto data = scr_stats::TableOf({});
    QPointer<CVXViewFrame> frame = new CVXViewFrame;
    frame->resize(600, 400);
    auto* view = new CScrSummarySubRptView(frame, QRect(0, 0, 600, 400), sub, variables, &directory, data.get());
    EXPECT_EQ(view->GetModel().GetTitle(), CStr(u"SVT 1-D Stat Report Model"));
    EXPECT_EQ(data->GetObservers().size(), 1u);
    EXPECT_TRUE(scr_stats::Rows(view->GetTable()).empty());
    for (const float value : {2.0f, 7.0f}) {
        std::vector<std::uint8_t> item;
        for (const std::uint16_t field : {std::uint16_t{0}, std::uint16_t{2}, std::uint16_t{1}, data->GetLastSegment(0),
                                          std::uint16_t{1}, std::uint16_t{0}})
            scr_rows::PutU16(item, field);
        scr_rows::PutU32(item, 0);
        scr_rows::PutFloat(item, 1);
        scr_rows::PutFloat(item, value);
        data->AddDataItem(item.data(), item.size());
    }
    const scr_stats::TextRows rows = scr_stats::Rows(view->GetTable());
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[1].second, u",\nResult = 7.0");
    delete frame;
    EXPECT_TRUE(data->GetObservers().empty());
}

// A summary in the report window: one line per sub-report; a sub-report is shown over the
// first variable whose table the directory knows, and not at all when it knows none.
TEST_F(SummaryTest, SummaryEntriesInTheReportWindow)
{
    CScrRptSummary summary(kAnalyserKind);
    summary.variables.push_back(Variable(u"B", kScr1DMaximum, u"Missing"));
    summary.variables.push_back(Variable(u"A", kScr1DMaximum));
    for (const char16_t* title : {u"Mean", u"Largest"}) {
        auto sub = std::make_unique<CScrSummarySubRpt>(kAnalyserKind);
        sub->title = CStr(title);
        sub->formula = CStr(u"A");
        sub->precision = 1;
        summary.subReports.push_back(std::move(sub));
    }
    const auto data = SixRows();
    QPointer<CVXViewFrame> host = new CVXViewFrame;
    host->resize(600, 400);
    auto* view = new CScrRptDataView(host, QRect(0, 0, 100, 100), &summary, &directory, data.get());
    CVXListBoxField list(1560);
    EXPECT_EQ(view->FillList(list, 1), 2);
    EXPECT_EQ(list.GetItemText(0), CStr(u"Mean"));
    EXPECT_EQ(list.GetItemText(1), CStr(u"Largest"));

    view->ShowEntry(2, host);
    EXPECT_EQ(view->GetInnerView(), nullptr);
    view->ShowEntry(1, host);
    auto* shown = dynamic_cast<CScrSummarySubRptView*>(view->GetInnerView());
    ASSERT_NE(shown, nullptr);
    const scr_stats::TextRows rows = scr_stats::Rows(shown->GetTable());
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[1].second, u",\nResult = 11.0");
    EXPECT_EQ(data->GetObservers().size(), 1u);
    // Another entry closes the one shown.
    view->ShowEntry(0, host);
    EXPECT_EQ(data->GetObservers().size(), 1u);

    // No variable's table in the directory: the entry shown stays, nothing new is made.
    for (auto& variable : summary.variables)
        variable->tableName = CStr(u"Missing");
    QWidget* before = view->GetInnerView();
    view->ShowEntry(1, host);
    EXPECT_EQ(view->GetInnerView(), before);
    view->CloseEntry();
    EXPECT_TRUE(data->GetObservers().empty());
    delete host;
}

}  // namespace VESTRA_TEST_FILE
