// Printing a report window's reports to a PDF file (through the printer seam, so no dialog
// of the system's comes up), with the report-choosing print dialog driven as a user would.
// Pages are counted with pdfinfo and read with pdftotext; without them those tests fail.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/log/Logger.h"
#include "platform/gui/DialogTemplateInstance.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/output/gui/frame/ReportFrame.h"
#include "reports/output/gui/view/RSPrintDlg.h"
#include "reports/output/gui/view/RSysView.h"
#include "reports/output/gui/view/ReportPrinter.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/reports/output/gui/view/PrintedReports.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/TempFolder.h"
#include "ui/frames/MdiClient.h"

namespace VESTRA_TEST_FILE {

namespace {

using printtest::AddPagedReport;
using printtest::PdfPageCount;
using printtest::PdfPageText;

struct ReportPrinting : ::testing::Test {
    QMdiArea area;
    TempFolder folder;
    std::shared_ptr<LogUIRecord> shown = std::make_shared<LogUIRecord>();
    std::shared_ptr<CLogger> savedLogger;
    std::shared_ptr<CReportModel> model = std::make_shared<CReportModel>();
    std::vector<CReportTypeData*> reports;
    CReportFrame* frame = nullptr;
    QString pdf;

    ReportPrinting()
    {
        SetViewFrameMdiArea(&area);
        area.resize(900, 700);
        area.show();
        savedLogger = CLogger::Replace();
        CLogger::Get()->AttachUI(std::make_unique<FakeLogUI>(folder / "test.LOG", kDefaultLogLimit, shown));
        pdf = QString::fromStdString((folder / "job.pdf").string());
        PrinterSetUpSeam() = PrintToPdfFile(pdf);
    }
    ~ReportPrinting() override
    {
        for (QMdiSubWindow* sub : area.subWindowList())
            delete sub;
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        PrinterSetUpSeam() = {};
        SetViewFrameMdiArea(nullptr);
        CLogger::Replace(savedLogger);
    }
    // Alpha (2 pages), Beta (1 page) and Gamma (3 pages), shown in a frame.
    CRSysView* ThreeReports()
    {
        reports = {AddPagedReport(*model, CStr(u"Alpha"), 2), AddPagedReport(*model, CStr(u"Beta"), 1),
                   AddPagedReport(*model, CStr(u"Gamma"), 3)};
        return Show();
    }
    CRSysView* Show()
    {
        frame = new CReportFrame();
        if (!frame->Create(&area, model, CReportFrame::kToScreen)) {
            frame = nullptr;
            return nullptr;
        }
        return frame->GetView();
    }
    bool Printed() const { return std::filesystem::exists(folder / "job.pdf"); }
    // Each printed page's text must hold "Page n of m" and the report's text of that page.
    void ExpectPages(const std::vector<std::string>& pages)
    {
        const int total = static_cast<int>(pages.size());
        ASSERT_EQ(PdfPageCount(pdf), total);
        for (int n = 1; n <= total; ++n) {
            const QString text = PdfPageText(pdf, n);
            EXPECT_TRUE(text.contains(QString("Page %1 of %2").arg(n).arg(total))) << n << ": " << text.toStdString();
            EXPECT_TRUE(text.contains(QString::fromStdString(pages[n - 1]))) << n << ": " << text.toStdString();
        }
    }
};

#define REQUIRE_POPPLER() ASSERT_TRUE(printtest::HavePoppler()) << printtest::kPopplerMissing

CRSPrintDlg* PrintDialogOf(QWidget* modal)
{
    auto* dialog = dynamic_cast<CRSPrintDlg*>(modal);
    EXPECT_NE(dialog, nullptr);
    return dialog;
}

void Click(CRSPrintDlg* dialog, int id)
{
    const platform::DialogTemplateInstance* instance = platform::DialogTemplateInstance::FromHost(dialog);
    ASSERT_NE(instance, nullptr);
    auto* button = qobject_cast<QPushButton*>(instance->GetDlgItem(id));
    ASSERT_NE(button, nullptr) << id;
    QTest::mouseClick(button, Qt::LeftButton);
}

std::vector<int> SelectedRows(const CRSPrintDlg* dialog)
{
    std::vector<int> rows;
    for (int i = 0; i < dialog->GetList()->topLevelItemCount(); ++i)
        if (dialog->GetList()->topLevelItem(i)->isSelected())
            rows.push_back(i);
    return rows;
}

void Choose(CRSPrintDlg* dialog, const std::vector<int>& rows)
{
    dialog->DeselectAll();
    for (int row : rows)
        dialog->GetList()->topLevelItem(row)->setSelected(true);
}

TEST_F(ReportPrinting, TheChosenReportsPrintInOrderNumberedThroughTheJob)
{
    REQUIRE_POPPLER();
    CRSysView* view = ThreeReports();
    ASSERT_NE(view, nullptr);
    struct Case {
        std::vector<int> rows;
        std::vector<std::string> pages;
    };
    const Case cases[] = {
        {{0, 2}, {"Alpha text 1", "Alpha text 2", "Gamma text 1", "Gamma text 2", "Gamma text 3"}},
        {{1}, {"Beta text 1"}},
        {{1, 2}, {"Beta text 1", "Gamma text 1", "Gamma text 2", "Gamma text 3"}},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(folder / "job.pdf");
        testgui::RunWhileModal([&] { view->PrintWithDialog(); return 0; }, [&](QWidget* modal) {
            CRSPrintDlg* dialog = PrintDialogOf(modal);
            Choose(dialog, c.rows);
            Click(dialog, CRSPrintDlg::kOkId);
        });
        ExpectPages(c.pages);
    }
    EXPECT_TRUE(shown->shown.empty());
}

TEST_F(ReportPrinting, PrintWithoutTheDialogPrintsEveryReport)
{
    REQUIRE_POPPLER();
    CRSysView* view = ThreeReports();
    ASSERT_NE(view, nullptr);
    frame->HideReportType(reports[1]);  // hidden reports print as well
    view->Print();
    ExpectPages({"Alpha text 1", "Alpha text 2", "Beta text 1", "Gamma text 1", "Gamma text 2", "Gamma text 3"});
}

TEST_F(ReportPrinting, AHeaderAndOneGraphPrintAsOnePage)
{
    REQUIRE_POPPLER();
    CReportTypeData* report = model->AddReportType(CStr(u"Plot"));
    CReportHeaderData* header = report->AddHeaderItem();
    header->SetName(CStr(u"header"));
    header->SetTitle(CStr(u"Plot"));
    header->SetPageNumber(1);
    CReportGraphData* graph = report->AddGraphItem();
    graph->SetName(CStr(u"graph"));
    graph->SetRect({0, 0, 700, 2999}, false);  // 30 inches: three pages if it were cut
    CRSysView* view = Show();
    ASSERT_NE(view, nullptr);
    view->Print();
    EXPECT_EQ(PdfPageCount(pdf), 1);
    EXPECT_TRUE(PdfPageText(pdf, 1).contains("Page 1 of 1")) << PdfPageText(pdf, 1).toStdString();
}

TEST_F(ReportPrinting, NoRowChosenWarnsAndKeepsTheDialogOpen)
{
    CRSysView* view = ThreeReports();
    ASSERT_NE(view, nullptr);
    bool stayed = false;
    testgui::RunWhileModal([&] { view->PrintWithDialog(); return 0; }, [&](QWidget* modal) {
        CRSPrintDlg* dialog = PrintDialogOf(modal);
        Click(dialog, CRSPrintDlg::kDeselectAllId);
        Click(dialog, CRSPrintDlg::kOkId);
        stayed = dialog->isVisible() && dialog->result() == 0;
        Click(dialog, CRSPrintDlg::kCancelId);
    });
    EXPECT_TRUE(stayed);
    ASSERT_EQ(shown->shown.size(), 1u);
    EXPECT_EQ(shown->shown[0].text, "Choose at least one report to print.");
    EXPECT_FALSE(Printed());
}

TEST_F(ReportPrinting, ASecondRequestWhileOneRunsIsIgnored)
{
    REQUIRE_POPPLER();
    CRSysView* view = ThreeReports();
    ASSERT_NE(view, nullptr);
    int dialogs = 0;
    testgui::RunWhileModal([&] { view->PrintWithDialog(); return 0; }, [&](QWidget* modal) {
        ++dialogs;
        CRSPrintDlg* dialog = PrintDialogOf(modal);
        // Neither request opens a dialog or prints while this job waits for the user.
        testgui::ModalSteps nested([&](QWidget*) { ++dialogs; }, testgui::ModalSteps::IfNoneCame::Pass);
        view->PrintWithDialog();
        view->Print();
        EXPECT_FALSE(Printed());
        Choose(dialog, {1});
        Click(dialog, CRSPrintDlg::kOkId);
    });
    EXPECT_EQ(dialogs, 1);
    ExpectPages({"Beta text 1"});
}

TEST_F(ReportPrinting, WithoutAPrinterTheUserIsToldOnceAndNothingPrints)
{
    CRSysView* view = ThreeReports();
    ASSERT_NE(view, nullptr);
    PrinterSetUpSeam() = [](QPrinter&) { return false; };
    // Two copies, then a request with the dialog, which does not come up: one warning.
    view->Print();
    view->Print();
    view->PrintWithDialog();
    ASSERT_EQ(shown->shown.size(), 1u);
    EXPECT_EQ(shown->shown[0].text, "No printer is installed. Nothing was printed.");
    EXPECT_FALSE(Printed());
}

TEST_F(ReportPrinting, TheDialogsButtonsSelectTheirRows)
{
    CRSysView* view = ThreeReports();
    ASSERT_NE(view, nullptr);
    frame->HideReportType(reports[0]);
    view->SelectReportTab(reports[2]);
    CRSPrintDlg dialog(view);
    QTreeWidget* list = dialog.GetList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->headerItem()->text(0), "Reports");
    ASSERT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "Alpha");
    EXPECT_EQ(list->topLevelItem(2)->text(0), "Gamma");
    // The dialog opens with the shown reports chosen.
    EXPECT_EQ(SelectedRows(&dialog), (std::vector<int>{1, 2}));
    struct Case {
        int button;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {CRSPrintDlg::kSelectAllId, {0, 1, 2}},
        {CRSPrintDlg::kDeselectAllId, {}},
        {CRSPrintDlg::kSelectShownId, {1, 2}},
        {CRSPrintDlg::kSelectCurrentId, {2}},
        {CRSPrintDlg::kSelectAllId, {0, 1, 2}},
        {CRSPrintDlg::kSelectCurrentId, {2}},
    };
    for (const Case& c : cases) {
        Click(&dialog, c.button);
        EXPECT_EQ(SelectedRows(&dialog), c.rows) << c.button;
    }
    // OK hands the chosen rows over, numbered among themselves.
    Choose(&dialog, {0, 2});
    Click(&dialog, CRSPrintDlg::kOkId);
    const CSelectedReportList expected = {{0, CStr(u"Alpha")}, {1, CStr(u"Gamma")}};
    EXPECT_EQ(dialog.GetChosenReports(), expected);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
