// The live window of a summary sub-report: empty until a table holds rows, then the result
// table, refilled on every data item; no longer watching once gone.
#include "service/gui/ScrSummarySubRptView.h"

#include <gtest/gtest.h>

#include <QPointer>

#include "tests/service/summary/ScrSummaryFixture.h"
#include "ui/frames/VXViewFrame.h"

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
