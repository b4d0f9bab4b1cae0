// Laying out a report page afresh: a page of 200 items (half of them placed below the
// one before) gets its item windows made, linked, placed and its scroll ranges set when
// the report is attached (the full rebuild). It should stay well under 50 ms. Every
// other item is a text in a real text window, the rest pictures in real picture windows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "reports/model/header/ReportImageData.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/output/gui/pages/ReportTypeWin.h"
#include "tests/bench/BenchApplication.h"

namespace VESTRA_BENCH_FILE {

namespace {

void BM_ReportPageLayout200Items(benchmark::State& state)
{
    EnsureBenchApplication();
    CReportTypeData report(CStr(u"Report"));
    CReportDataItemBase* previous = nullptr;
    for (int i = 0; i < 200; ++i) {
        CReportDataItemBase* item = i % 2 == 0 ? report.AddTextItem() : report.AddItem(kItemImage);
        if (auto* text = dynamic_cast<CReportTextData*>(item))
            text->SetText(CStr(u"Item text on one line"));
        item->SetRect({(i % 4) * 200, i * 60, (i % 4) * 200 + 180, i * 60 + 50}, false);
        if (previous != nullptr && i % 2 == 1)
            item->LinkTo(previous, 10);
        previous = item;
    }
    for (auto _ : state) {
        auto page = std::make_unique<CReportTypeWin>(CReportTypeWin::kWholePage);
        page->Create(CStr(u"page"), {0, 0, 800, 600}, nullptr);
        page->AttachReport(&report);
        benchmark::DoNotOptimize(page->GetVerticalScroll());
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReportPageLayout200Items)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
