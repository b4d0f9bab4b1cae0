// Report windows as they open in the workspace: every one lies wholly inside it however
// many open before it, and the header pane shows the whole header of the page shown.
#include <QScrollBar>

#include "reports/model/header/ReportHeaderData.h"
#include "reports/output/gui/pages/ReportDataItemViewBase.h"
#include "reports/output/gui/pages/ReportTypeWin.h"
#include "reports/output/gui/select/TBRptSel.h"
#include "reports/output/gui/view/RSysSplitterWnd.h"
#include "tests/reports/output/gui/frame/ReportFrameTestSupport.h"

namespace report_frame_test {
namespace VESTRA_TEST_FILE {

namespace {

using ReportWindowPlacement = ReportWindowTest;

// A report whose header has a title, the identification and eight information rows.
std::shared_ptr<CReportModel> TallHeaderReport()
{
    auto model = std::make_shared<CReportModel>();
    CReportTypeData* report = model->AddReportType(u"Report");
    CReportHeaderData* header = report->AddHeaderItem();
    header->SetTitle(CStr(u"Isotherm Tabular Report"));
    header->ShowLogo(false);
    header->SetProgramName(CStr(u"Vestra 4850"));
    header->SetSampleInfo(CStr(u"Sample 1"), CStr(u"Serial # 1"), 1, 1);
    for (int row = 1; row <= 8; ++row)
        header->AddInfoRow(CStr::FromUtf8("Line " + std::to_string(row) + ":"), CStr(u"value"));
    return model;
}

TEST_F(ReportWindowPlacement, EachOfSeveralReportWindowsOpensInsideTheWorkspace)
{
    const QRect workspace(QPoint(0, 0), area.viewport()->size());
    for (int i = 0; i < 6; ++i) {
        CReportFrame* frame = Frame(ModelOf({u"A"}));
        ASSERT_NE(frame, nullptr);
        const QRect placed = frame->GetSubWindow()->geometry();
        EXPECT_TRUE(workspace.contains(placed)) << "window " << i << " at " << placed.x() << "," << placed.y() << " "
                                                << placed.width() << "x" << placed.height();
    }
}

TEST_F(ReportWindowPlacement, TwoWindowsOfOneSamplesReportsAreToldApartByTheirTitles)
{
    std::vector<std::string> titles;
    for (int i = 0; i < 3; ++i) {
        std::shared_ptr<CReportModel> model = ModelOf({u"A"});
        model->SetTitle(CStr(u"Report of run.SMP"));
        CReportFrame* frame = Frame(model);
        ASSERT_NE(frame, nullptr);
        titles.push_back(frame->GetSubWindow()->windowTitle().toStdString());
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Report of run.SMP", "Report of run.SMP:2", "Report of run.SMP:3"}));
    // A title freed by a closed window is taken again.
    delete area.subWindowList().front();
    Settle();
    std::shared_ptr<CReportModel> model = ModelOf({u"A"});
    model->SetTitle(CStr(u"Report of run.SMP"));
    CReportFrame* frame = Frame(model);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetSubWindow()->windowTitle().toStdString(), "Report of run.SMP");
}

// A report window opens wide enough for its page beside the selector bar, where the
// workspace has the room: the header's right column shows without scrolling sideways; the
// view ends where the bar begins.
TEST_F(ReportWindowPlacement, AReportWindowOpensWideEnoughForItsPage)
{
    // Three quarters of this workspace are narrower than the page and the bar.
    area.resize(1000, 800);
    Settle();
    CReportFrame* frame = Frame(TallHeaderReport());
    ASSERT_NE(frame, nullptr);
    Settle();
    EXPECT_TRUE(QRect(QPoint(0, 0), area.viewport()->size()).contains(frame->GetSubWindow()->geometry()));
    CReportTypeWin* top = frame->GetView()->GetSplitter()->GetTopPage();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->horizontalScrollBar()->maximum(), top->horizontalScrollBar()->minimum())
        << "window " << frame->width() << " pane " << top->width();
    EXPECT_EQ(frame->GetView()->geometry().right() + 1, frame->GetSelectorBar()->x());
}

TEST_F(ReportWindowPlacement, TheHeaderPaneShowsTheWholeHeader)
{
    // Room for the header within most of the view.
    area.resize(1200, 1100);
    Settle();
    ASSERT_GE(area.viewport()->height(), 1000);
    CReportFrame* frame = Frame(TallHeaderReport());
    ASSERT_NE(frame, nullptr);
    Settle();
    CRSysSplitterWnd* splitter = frame->GetView()->GetSplitter();
    ASSERT_NE(splitter, nullptr);
    CReportTypeWin* top = splitter->GetTopPage();
    ASSERT_NE(top, nullptr);
    ASSERT_NE(top->GetHeaderView(), nullptr);
    const SPixelRect header = top->GetHeaderView()->GetScreenRect();
    EXPECT_GT(header.bottom, 120);  // the stacked rows, not a single line
    EXPECT_GE(top->viewport()->height(), header.bottom)
        << "pane " << top->height() << " in " << splitter->height() << ", header window "
        << top->GetHeaderView()->GetItemWindow()->height() << " bar " << top->horizontalScrollBar()->isVisible();
    EXPECT_EQ(top->GetVerticalScroll().position, 0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace report_frame_test
