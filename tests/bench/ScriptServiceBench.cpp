// The rows of a long service-test run: a live statistics view refills over every row on
// each data item (1-D and 2-D items over 100,000 rows), and a report reads 1,000,000
// rows in order from the run's file.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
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
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "storage/manager/FileManager.h"
#include "tests/support/TempFolder.h"

namespace {

void Put(std::vector<std::uint8_t>& bytes, const void* value, std::size_t n)
{
    const auto* p = static_cast<const std::uint8_t*>(value);
    bytes.insert(bytes.end(), p, p + n);
}

// A run file whose table 0 holds the rows (a time a second, values rising with noise),
// saved and then opened read-only as a report does.
class CRunFile {
public:
    CRunFile(std::uint32_t rows, std::uint16_t values)
    {
        const CFileSpec spec(CStr::FromUtf8((m_folder / "run.svt").string()));
        {
            CScrCollectedData writer(&m_manager, spec, 10);
            std::vector<std::uint8_t> item;
            for (std::uint32_t r = 0; r < rows; ++r) {
                item.clear();
                const std::uint16_t header[6] = {0, values, 1, writer.GetLastSegment(0), 1, 0};
                Put(item, header, sizeof header);
                const std::uint32_t time = 1000 * r;
                Put(item, &time, 4);
                for (std::uint16_t v = 0; v < values; ++v) {
                    const float value = static_cast<float>(r % 977) * 0.01f + v;
                    Put(item, &value, 4);
                }
                writer.AddDataItem(item.data(), item.size());
            }
            writer.Save(CFileSpec());
        }
        m_data = std::make_unique<CScrCollectedData>(&m_manager, spec, 3);
    }

    CScrCollTableData& Table() { return m_data->GetTable(0); }

private:
    TempFolder m_folder;
    CFileManager m_manager{CStr(u"Vestra"), true};
    std::unique_ptr<CScrCollectedData> m_data;
};

// FillTable of the item over 100,000 rows of two values (columns 5 and 0).
template <class Item>
void FillOver100000Rows(benchmark::State& state, const Item& item)
{
    CRunFile run(100000, 2);
    const ScrColumnList columns{5, 0};
    CReportModel model;
    CReportTypeData* page = model.AddReportType(u"Page");
    CReportDataItemBase* last = nullptr;
    CReportParamTable table(page, &last, u"T", 75, 775, model);
    for (auto _ : state)
        item.FillTable(table, &columns, &run.Table());
    state.SetItemsProcessed(state.iterations() * 100000);
}

void BM_FillTable1DOver100000Rows(benchmark::State& state)
{
    RegisterScriptsLibrary();
    CScrRpt1DStat item(kAnalyserKind);
    item.choice.column = 0;
    item.settings.enabled.fill(1);
    FillOver100000Rows(state, item);
}
BENCHMARK(BM_FillTable1DOver100000Rows)->Unit(benchmark::kMillisecond);

void BM_FillTable2DOver100000Rows(benchmark::State& state)
{
    RegisterScriptsLibrary();
    CScrRpt2DStat item(kAnalyserKind);
    item.choice.xMode = kScr2DColumn;
    item.choice.xColumn = 5;
    item.choice.yColumn = 0;
    item.settings.enabled.fill(1);
    FillOver100000Rows(state, item);
}
BENCHMARK(BM_FillTable2DOver100000Rows)->Unit(benchmark::kMillisecond);

void BM_ReadMillionRowsInOrder(benchmark::State& state)
{
    CRunFile run(1000000, 1);
    for (auto _ : state) {
        CScrCollTableData& table = run.Table();
        std::uint64_t sum = 0;
        for (std::uint32_t n = 0; n < table.GetTotalRows(); ++n)
            sum += ScrRowTime(table.GetRecord(n));
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_ReadMillionRowsInOrder)->Unit(benchmark::kMillisecond);

}  // namespace
