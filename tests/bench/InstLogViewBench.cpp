// A unit's log view refreshed over a log file of 10,000 records (the most the daily prune
// keeps besides the records inside their day limits): the file is read record by record, filtered by
// the boxes (all six checked) and the newest 1,000 events listed. And over files of
// 10,000 and 100,000 records: the time a record and the peak memory should not grow
// with the file beyond what the list shows.
#include <benchmark/benchmark.h>

#include <QRect>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "core/files/FileSpec.h"
#include "core/time/TimeStamp.h"
#include "logs/eventlog/CreateInstLog.h"
#include "logs/eventlog/LogRecords.h"
#include "logs/eventlog/UnitConfig.h"
#include "logs/gui/InstLogView.h"
#include "tests/bench/BenchApplication.h"
#include "tests/bench/BenchUnitConfig.h"
#include "tests/support/PeakResident.h"
#include "tests/support/TempFolder.h"
#include "ui/frames/VXViewFrame.h"

namespace VESTRA_BENCH_FILE {

namespace {

void WriteUnitLog(const std::filesystem::path& folder, int records)
{
    std::ofstream out(folder / "BENCH.log", std::ios::binary);
    CTimeStamp time;
    const std::int64_t start = time.GetTime64() - static_cast<std::int64_t>(records) * 60;
    for (int i = 0; i < records; ++i) {
        time.SetTime(start + i * 60);
        NInstLog::WriteLogRecord(out, i % 6, time, CStr::FromUtf8("Event number " + std::to_string(i)));
    }
}

void BM_InstLogViewRefresh10000Records(benchmark::State& state)
{
    EnsureBenchApplication();
    TempFolder folder;
    {
        std::ofstream out(folder / "BENCH.log", std::ios::binary);
        CTimeStamp time;
        const std::int64_t start = time.GetTime64() - 10000 * 60;
        for (int i = 0; i < 10000; ++i) {
            time.SetTime(start + i * 60);
            NInstLog::WriteLogRecord(out, i % 6, time, CStr::FromUtf8("Event number " + std::to_string(i)));
        }
    }
    const NInstLog::InstLogPtr log = NInstLog::CreateInstLog(std::make_shared<CBenchUnit>(folder.Path()));
    CVXViewFrame frame;
    frame.resize(1000, 700);
    CInstLogView::SOptions options;
    options.categories.set();
    auto* view = new CInstLogView(*log, &frame, QRect(0, 0, 1000, 700), options);
    for (auto _ : state) {
        view->RefreshList();
        benchmark::DoNotOptimize(view->GetLines().size());
    }
    delete view;
}
BENCHMARK(BM_InstLogViewRefresh10000Records)->Unit(benchmark::kMillisecond);

void BM_InstLogViewRefresh(benchmark::State& state)
{
    EnsureBenchApplication();
    const int records = static_cast<int>(state.range(0));
    TempFolder folder;
    WriteUnitLog(folder.Path(), records);
    const NInstLog::InstLogPtr log = NInstLog::CreateInstLog(std::make_shared<CBenchUnit>(folder.Path()));
    CVXViewFrame frame;
    frame.resize(1000, 700);
    CInstLogView::SOptions options;
    options.categories.set();
    auto* view = new CInstLogView(*log, &frame, QRect(0, 0, 1000, 700), options);
    std::size_t listed = 0;
    peak_resident::CPeakGrowth growth;
    for (auto _ : state) {
        view->RefreshList();
        listed = view->GetLines().size();
    }
    const double peak = static_cast<double>(growth.Bytes());
    delete view;
    state.counters["listed"] = static_cast<double>(listed);
    state.counters["peak_MB"] = peak / (1024.0 * 1024.0);
    state.counters["peak_B_per_record"] = peak / records;
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * records);
}
BENCHMARK(BM_InstLogViewRefresh)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
