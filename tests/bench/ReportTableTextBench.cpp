// Copying or exporting a long report table: the text form of a table of 100,000 rows (a
// strings column and three number columns in fixed, exponential and automatic form), as
// the clipboard copy and the text export write it.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <vector>

#include "reports/model/items/DataSetColumn.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/output/tables/TableTextForm.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr int kRows = 100000;

struct SLongTable {
    SLongTable()
    {
        std::vector<double> values(kRows);
        for (int i = 0; i < kRows; ++i)
            values[static_cast<std::size_t>(i)] = 0.001 + 1.5 * i;
        for (int i = 0; i < kRows; ++i)
            names.AppendString(CStr(u"Point ") + CStr(std::to_wstring(i).c_str()));
        const std::int32_t kinds[] = {kNumberFixed, kNumberExponential, kNumberAutomatic};
        table.AddColumn(0, CStr(u"Name"), &names);
        for (const std::int32_t kind : kinds) {
            numbers.push_back(std::make_unique<CDataSetColumn>(static_cast<std::uint32_t>(numbers.size() + 1)));
            numbers.back()->SetValues(values.data(), values.size());
            STableColumnInfo* info = table.AddColumn(1000, CStr(u"Relative pressure (P/Po)"), numbers.back().get());
            info->SetAutoFormat(3, 1e5, 1e-2, 3);
            info->numberKind = kind;
        }
        table.SetTitle(CStr(u"Isotherm"));
        table.ShowTitle(true);
        table.ShowColumnTitles(true);
    }
    CDataSetColumn names{0};
    std::vector<std::unique_ptr<CDataSetColumn>> numbers;
    CReportTableData table;
};

void BM_TableTextOf100000Rows(benchmark::State& state)
{
    SLongTable long_table;
    for (auto _ : state) {
        std::wostringstream out;
        WriteTableText(long_table.table, out);
        benchmark::DoNotOptimize(out.tellp());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_TableTextOf100000Rows)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
