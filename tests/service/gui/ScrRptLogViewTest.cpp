// The window of a run's log report: empty without a log, written again on every entry.
#include <gtest/gtest.h>

#include <QPointer>

#include "core/time/TimeStamp.h"
#include "reports/model/items/ReportTypeData.h"
#include "sample/log/SampleLog.h"
#include "service/gui/ScrRptDataView.h"
#include "service/gui/ScrRptLogView.h"
#include "service/reports/ScrRptLog.h"
#include "ui/frames/VXViewFrame.h"

namespace VESTRA_TEST_FILE {

TEST(ScrRptLogView, FollowsTheSampleLog)
{
    CScrRptLog report;
    report.name = CStr(u"Run log");
    CSampleLog log(static_cast<Hub*>(nullptr));
    QPointer<CVXViewFrame> host = new CVXViewFrame;
    host->resize(500, 300);

    // Both windows are children of the host, which deletes them.
    auto* dataView = new CScrRptDataView(host, QRect(0, 0, 50, 50), nullptr, &report, nullptr, nullptr, &log);
    dataView->ShowEntry(0, host);
    auto* view = dynamic_cast<CScrRptLogView*>(dataView->GetInnerView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetModel().GetTitle(), CStr(u"SVT Log Report Model"));
    EXPECT_EQ(view->GetPage()->GetItems().GetCount(), 0u);  // an empty log writes nothing

    CTimeStamp now;
    now.SetTime(1700000000);
    log.AddEntry(now, CStr(u"Test started"));
    EXPECT_EQ(view->GetPage()->GetItems().GetCount(), 1u);
    log.AddEntry(now, CStr(u"Test ended"));
    EXPECT_EQ(view->GetPage()->GetItems().GetCount(), 1u);  // written whole again
    dataView->CloseEntry();
    log.AddEntry(now, CStr(u"After the window"));  // no window is told any more

    // Without a sample log the window stays empty.
    auto* lonely = new CScrRptLogView(host, QRect(0, 0, 50, 50), report, nullptr);
    EXPECT_EQ(lonely->GetPage()->GetItems().GetCount(), 0u);
    delete host;
}

}  // namespace VESTRA_TEST_FILE
