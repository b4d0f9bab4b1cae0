// The report exports as a user meets them: a ten-page report saved as PDF, a sheet of
// 65,535 rows by 4 columns saved as a spreadsheet, and a 100,000-row table as text.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <filesystem>
#include <memory>

#include "core/files/FileSpec.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/output/export/ReportSheetLayout.h"
#include "reports/output/export/XlsSheetWriter.h"
#include "reports/output/gui/frame/ReportFrame.h"
#include "reports/output/gui/view/RSysView.h"
#include "tests/bench/BenchApplication.h"
#include "tests/reports/output/gui/view/PrintedReports.h"
#include "tests/support/TempFolder.h"
#include "ui/frames/MdiClient.h"

namespace VESTRA_BENCH_FILE {

namespace {

// A report of one table of the given rows and columns of numbers.
std::shared_ptr<CReportModel> TableModel(std::size_t rows, int columns)
{
    auto model = std::make_shared<CReportModel>();
    CReportTableData* table = model->AddReportType(u"Table")->AddTableItem();
    table->ShowColumnTitles(true);
    for (int c = 0; c < columns; ++c) {
        std::vector<double> values(rows);
        for (std::size_t i = 0; i < rows; ++i)
            values[i] = 0.001 * static_cast<double>(i) + c;
        CDataSetColumn* column = model->NewDataSetColumn()->GetObject();
        column->SetValues(values.data(), values.size());
        table->AddColumn(static_cast<std::uint32_t>(c), u"Column", column);
    }
    return model;
}

// Runs the export of the model to the file name in a report window, as Save As does.
void ExportFromWindow(benchmark::State& state, std::shared_ptr<CReportModel> model, const char* name)
{
    EnsureBenchApplication();
    TempFolder folder;
    QMdiArea area;
    SetViewFrameMdiArea(&area);
    auto* frame = new CReportFrame();
    if (!frame->Create(&area, std::move(model), CReportFrame::kToScreen)) {
        state.SkipWithError("the report window could not be made");
        SetViewFrameMdiArea(nullptr);
        return;
    }
    const CFileSpec file(CStr::FromUtf8((folder / name).string()));
    for (auto _ : state)
        if (!frame->GetView()->Export(file))
            state.SkipWithError("nothing was written");
    for (QMdiSubWindow* sub : area.subWindowList())
        delete sub;
    QApplication::processEvents();
    SetViewFrameMdiArea(nullptr);
}

void BM_ExportTenPageReportToPdf(benchmark::State& state)
{
    auto model = std::make_shared<CReportModel>();
    printtest::AddPagedReport(*model, CStr(u"Report"), 10);
    ExportFromWindow(state, model, "report.pdf");
}
BENCHMARK(BM_ExportTenPageReportToPdf)->Unit(benchmark::kMillisecond);

void BM_ExportHundredThousandRowsToText(benchmark::State& state)
{
    ExportFromWindow(state, TableModel(100000, 2), "table.txt");
}
BENCHMARK(BM_ExportHundredThousandRowsToText)->Unit(benchmark::kMillisecond);

void BM_WriteFullSheetToXls(benchmark::State& state)
{
    TempFolder folder;
    auto model = TableModel(65532, 4);  // with the titles and the two rows after: 65,535 rows
    CReportTypeData* report = model->GetReportTypes().begin()->GetObject();
    for (auto _ : state) {
        CXlsSheetWriter sheet(CStr::FromUtf8((folder / "sheet.xls").string()));
        WriteReportBlocks(sheet, {report});
        if (!sheet.Finish())
            state.SkipWithError("nothing was written");
    }
}
BENCHMARK(BM_WriteFullSheetToXls)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
