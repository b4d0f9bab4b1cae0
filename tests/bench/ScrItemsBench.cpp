// The live windows of the graph and histogram items fill again on every data item of a
// running service test: the graph's last 2,000 of 100,000 rows and the histogram's first
// 65,535 rows; and the row search the time window of both uses.
#include <benchmark/benchmark.h>

#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/ReportModel.h"
#include "scripts/ScriptsLibrary.h"
#include "service/items/ScrRptGraph.h"
#include "service/items/ScrRptHistogram.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "tests/bench/ScrRunFile.h"

namespace VESTRA_BENCH_FILE {

namespace {

using scr_bench::CRunFile;

const ScrColumnList kColumns{5, 0};

void BM_GraphFillCurvesLast2000Of100000Rows(benchmark::State& state)
{
    RegisterScriptsLibrary();
    CRunFile run(100000, 2);
    CScrRptGraph item(kAnalyserKind);
    item.column[1] = 0;
    item.shown[2] = 1;
    item.column[2] = 5;
    CReportModel model;
    CReportGraphData graph;
    item.AddAxes(graph, model);
    for (auto _ : state)
        item.FillCurves(graph, &kColumns, &run.Table());
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_GraphFillCurvesLast2000Of100000Rows)->Unit(benchmark::kMillisecond);

void BM_HistogramFillBins65535Rows(benchmark::State& state)
{
    RegisterScriptsLibrary();
    CRunFile run(100000, 2);
    CScrRptHistogram item(kAnalyserKind);
    item.column[0] = 0;
    item.maximum = 10.0;
    CReportModel model;
    CReportGraphData graph;
    item.AddAxes(graph, model);
    for (auto _ : state)
        item.FillBins(graph, &kColumns, &run.Table());
    state.SetItemsProcessed(state.iterations() * 65535);
}
BENCHMARK(BM_HistogramFillBins65535Rows)->Unit(benchmark::kMillisecond);

void BM_FindRecordAtOver100000Rows(benchmark::State& state)
{
    CRunFile run(100000, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(run.Table().FindRecordAt(99999 * 1000));
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_FindRecordAtOver100000Rows)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
