// Printing a report of ten pages (a header, and on each page a picture box and a line of
// text) from a report window to a PDF printer: the hidden print page is built and
// paginated and every page painted, as a user's print job runs. It should stay well under
// a second.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <filesystem>
#include <memory>

#include "reports/model/items/ReportModel.h"
#include "reports/output/gui/frame/ReportFrame.h"
#include "reports/output/gui/view/RSysView.h"
#include "reports/output/gui/view/ReportPrinter.h"
#include "tests/bench/BenchApplication.h"
#include "tests/reports/output/gui/view/PrintedReports.h"
#include "tests/support/TempFolder.h"
#include "ui/frames/MdiClient.h"

namespace VESTRA_BENCH_FILE {

namespace {

void BM_PrintTenPageReportToPdf(benchmark::State& state)
{
    EnsureBenchApplication();
    TempFolder folder;
    QMdiArea area;
    SetViewFrameMdiArea(&area);
    auto model = std::make_shared<CReportModel>();
    printtest::AddPagedReport(*model, CStr(u"Report"), 10);
    auto* frame = new CReportFrame();
    if (!frame->Create(&area, model, CReportFrame::kToScreen)) {
        state.SkipWithError("the report window could not be made");
        SetViewFrameMdiArea(nullptr);
        return;
    }
    const QString pdf = QString::fromStdString((folder / "report.pdf").string());
    PrinterSetUpSeam() = PrintToPdfFile(pdf);
    for (auto _ : state)
        frame->GetView()->Print();
    PrinterSetUpSeam() = {};
    if (!std::filesystem::exists(folder / "report.pdf"))
        state.SkipWithError("nothing was printed");
    for (QMdiSubWindow* sub : area.subWindowList())
        delete sub;
    QApplication::processEvents();
    SetViewFrameMdiArea(nullptr);
}
BENCHMARK(BM_PrintTenPageReportToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
