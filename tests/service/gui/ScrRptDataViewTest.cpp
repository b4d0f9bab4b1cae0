// The window of a run's report: its entry list and the entry shown.
#include <gtest/gtest.h>

#include <QPointer>

#include "service/gui/ScrRpt1DStatView.h"
#include "service/gui/ScrRptDataView.h"
#include "service/reports/ScrRptData.h"
#include "service/reports/ScrRptLog.h"
#include "service/stats/ScrRpt1DStat.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "storage/scriptservices/RecordingRegistry.h"
#include "tests/service/stats/ScrStatFixture.h"
#include "ui/fields/lists/VXListBoxField.h"
#include "ui/frames/VXViewFrame.h"

namespace VESTRA_TEST_FILE {

using namespace scr_stats;

TEST(ScrRptDataView, EntriesAndTheEntryShown)
{
    RegisterLibraries();
    const auto data = TableOf({{0, {2.0f}}, {1, {4.0f}}});
    CRecordingRegistry directory;
    directory.Add(CStr(u"Continuous")).channels = {0};
    CScrRptData report(kAnalyserKind);
    auto first = std::make_unique<CScrRpt1DStat>(kAnalyserKind);
    first->settings.title = CStr(u"Pressure");
    // Only the first item has a statistic switched on; it is the one whose rows are read below.
    first->settings.enabled[0] = 1;
    report.InsertItem(0, std::move(first));
    report.InsertItem(1, std::make_unique<CScrRpt1DStat>(kAnalyserKind));

    QPointer<CVXViewFrame> host = new CVXViewFrame;
    host->resize(500, 300);
    auto* view = new CScrRptDataView(host, QRect(0, 0, 100, 100), &report, nullptr, &directory, data.get(), nullptr);
    CVXListBoxField list(1560);
    EXPECT_EQ(view->FillList(list, 0), 2);
    EXPECT_EQ(list.GetItemText(0), CStr(u"Pressure"));

    // Out of range: nothing.
    view->ShowEntry(2, host);
    view->ShowEntry(-1, host);
    EXPECT_EQ(view->GetInnerView(), nullptr);
    view->ShowEntry(0, host);
    auto* shown = dynamic_cast<CScrRpt1DStatView*>(view->GetInnerView());
    ASSERT_NE(shown, nullptr);
    // The value shown works out as (2 + 4) / 2 = 3.
    EXPECT_EQ(Rows(shown->GetTable()).back().second, u"    3.0000 mmHg");
    // The entry shown observes the table it reads, so the count tells how many entry windows are
    // alive.
    EXPECT_EQ(data->GetTable(0).GetObserverCount(), 1u);
    // Another entry closes the one shown.
    view->ShowEntry(1, host);
    // Still one: the old entry stopped observing and the new one started. A count of 2 would mean
    // that the old one was left behind.
    EXPECT_EQ(data->GetTable(0).GetObserverCount(), 1u);

    // A table the script's directory lacks: the entry shown stays, nothing new is made.
    report.tableName = CStr(u"Missing");
    QWidget* before = view->GetInnerView();
    view->ShowEntry(0, host);
    // The same pointer, so the window was kept and not replaced by an equal one.
    EXPECT_EQ(view->GetInnerView(), before);
    view->CloseEntry();
    EXPECT_EQ(view->GetInnerView(), nullptr);
    // CloseEntry must end the observing too, or the table would go on notifying a window that is
    // gone.
    EXPECT_EQ(data->GetTable(0).GetObserverCount(), 0u);

    CScrRptLog log;
    // Here the report is null and the log is given, so the list holds the single log entry.
    auto* logView = new CScrRptDataView(host, QRect(0, 0, 100, 100), nullptr, &log, &directory, data.get(), nullptr);
    CVXListBoxField logList(1560);
    EXPECT_EQ(logView->FillList(logList, 0), 1);
    EXPECT_EQ(logList.GetItemText(0), CStr(u"Sample Log"));
    // The views were made as children of the host, so deleting it deletes them while the table and
    // directory still exist.
    delete host;
}

}  // namespace VESTRA_TEST_FILE
