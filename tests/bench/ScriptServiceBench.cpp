// The rows of a long service-test run: a live statistics view refills over every row on
// each data item (1-D and 2-D items over 100,000 rows), and a report reads 1,000,000
// rows in order from the run's file.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportParamTable.h"
#include "scripts/ScriptsLibrary.h"
#include "service/rows/ScrCollTableData.h"
#include "service/rows/ScrCollectedData.h"
#include "service/rows/ScrRow.h"
#include "service/stats/ScrRpt1DStat.h"
#include "service/stats/ScrRpt2DStat.h"
#include "service/summary/ScrRptSummaryVar.h"
#include "service/summary/ScrSummarySubRpt.h"
#include "storage/scriptservices/RecordingRegistry.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "tests/bench/ScrRunFile.h"

namespace VESTRA_BENCH_FILE {

namespace {

using scr_bench::CRunFile;

// FillTable of the item over 100,000 rows of two values (columns 5 and 0).
template <class Item>
void FillOver100000Rows(benchmark::State& state, const Item& item)
{
    // Writing and reopening the run file happens here, before the loop, and is not timed.
    CRunFile run(100000, 2);
    const ScrColumnList columns{5, 0};
    CReportModel model;
    CReportTypeData* page = model.AddReportType(u"Page");
    CReportDataItemBase* last = nullptr;
    // One table serves all passes, so after the first pass the loop measures a refill, as in a
    // live view, and not the building of a new table.
    CReportParamTable table(page, &last, u"T", 75, 775, model);
    for (auto _ : state)
        item.FillTable(table, &columns, &run.Table());
    // Counts rows, not fills, so the reported rate is rows per second. The factor must stay equal
    // to the row count given to CRunFile above.
    state.SetItemsProcessed(state.iterations() * 100000);
}

void BM_FillTable1DOver100000Rows(benchmark::State& state)
{
    RegisterScriptsLibrary();
    CScrRpt1DStat item(kAnalyserKind);
    item.choice.column = 0;
    // Switches on every entry, so one fill pays for the full set of statistics.
    item.settings.enabled.fill(1);
    FillOver100000Rows(state, item);
}
BENCHMARK(BM_FillTable1DOver100000Rows)->Unit(benchmark::kMillisecond);

void BM_FillTable2DOver100000Rows(benchmark::State& state)
{
    RegisterScriptsLibrary();
    CScrRpt2DStat item(kAnalyserKind);
    item.choice.xMode = kScr2DColumn;
    // x and y are the same two columns, 5 and 0, that FillOver100000Rows lists for the table.
    item.choice.xColumn = 5;
    item.choice.yColumn = 0;
    item.settings.enabled.fill(1);
    FillOver100000Rows(state, item);
}
BENCHMARK(BM_FillTable2DOver100000Rows)->Unit(benchmark::kMillisecond);

void BM_ReadMillionRowsInOrder(benchmark::State& state)
{
    // CRunFile stamps row r with 1000 * r in 32 bits. The last row here gets 999,999,000, which
    // fits; beyond 4,294,967 rows the times would wrap.
    CRunFile run(1000000, 1);
    for (auto _ : state) {
        CScrCollTableData& table = run.Table();
        // Needs 64 bits: the times written to the file add up to 499,999,500,000,000.
        std::uint64_t sum = 0;
        for (std::uint32_t n = 0; n < table.GetTotalRows(); ++n)
            sum += ScrRowTime(table.GetRecord(n));
        // Uses the sum, so the compiler cannot drop the row reads as dead code.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_ReadMillionRowsInOrder)->Unit(benchmark::kMillisecond);

// A summary sub-report's result table over four variables (mean, maximum, largest
// change, 2-D slope) of 100,000 rows, as its view refills on every data item.
void BM_SummarySubReportOver100000Rows(benchmark::State& state)
{
    RegisterScriptsLibrary();
    CRunFile run(100000, 2);
    CRecordingRegistry directory;
    directory.Add(CStr(u"Continuous")).channels = {5, 0};
    ScrSummaryVarList variables;
    // Each tuple is symbol, family and 1-D statistic. A, B and C are family 0 and differ in their
    // statistic; D is family 1, the 2-D slope, and takes its x from choice2D. The 2-D choice is
    // filled in for all four, which keeps the loop free of a special case.
    for (const auto& [symbol, family, stat] :
         {std::tuple{u"A", 0u, 0}, std::tuple{u"B", 0u, 4}, std::tuple{u"C", 0u, 6}, std::tuple{u"D", 1u, 0}}) {
        auto variable = std::make_unique<CScrRptSummaryVar>(kAnalyserKind);
        variable->symbolName = CStr(symbol);
        variable->family = family;
        variable->stat1D = static_cast<std::uint16_t>(stat);
        variable->choice2D.xMode = kScr2DColumn;
        variable->choice2D.xColumn = 5;
        variable->show = 1;
        variables.push_back(std::move(variable));
    }
    CScrSummarySubRpt sub(kAnalyserKind);
    // The letters must match the symbol names given above. With A = 2, B = 1, C = 6 and D = 2 the
    // result is 4 + 1 - 6 / 3 = 3. Adding 1 to D keeps a flat slope of 0 from dividing by zero; a
    // slope of exactly -1 still would.
    sub.formula = CStr(u"A*2+B-C/(D+1)");
    sub.boundOn[2] = 1;
    sub.bounds[2] = 100;
    CReportModel model;
    CReportTypeData* page = model.AddReportType(u"Page");
    CReportDataItemBase* last = nullptr;
    CReportParamTable table(page, &last, u"T", 75, 775, model);
    // The variables, directory and table are reused, so a pass covers working out the four
    // variables and the formula and writing the table again.
    for (auto _ : state)
        sub.FillTable(table, variables, &directory, &run.Data());
    // A row counts once per pass, although four variables draw on it.
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_SummarySubReportOver100000Rows)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
