// A unit's event log of 150,000 records (years of a lab's events, about 10 MB): an event
// stored once the writer knows the file must cost its record (with its flush to disk),
// not the file; the first event after the program starts reads the file once, record by
// record; the daily prune rewrites it record by record. Peak memory must not grow with
// the file.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "core/files/FileSpec.h"
#include "core/time/TimeStamp.h"
#include "logs/eventlog/InstLogConfig.h"
#include "logs/eventlog/InstLogFile.h"
#include "logs/eventlog/LogRecords.h"
#include "logs/eventlog/UnitConfig.h"
#include "tests/bench/BenchUnitConfig.h"
#include "tests/support/PeakResident.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr int kRecords = 150000;

// Records a second apart up to now, so that the prune keeps them all and every round
// rewrites the same file.
void WriteLongUnitLog(const std::filesystem::path& folder)
{
    LoadLocalTimeZoneOnce();  // as the program does at start-up
    std::ofstream out(folder / "BENCH.log", std::ios::binary);
    CTimeStamp time;
    const std::int64_t start = time.GetTime64() - kRecords;
    for (int i = 0; i < kRecords; ++i) {
        time.SetTime(start + i);
        NInstLog::WriteLogRecord(out, i % 6, time, CStr::FromUtf8("Event number " + std::to_string(i)));
    }
}

NInstLog::SEvent BenchEvent()
{
    NInstLog::SEvent event;
    event.desc = std::make_shared<const NInstLog::SEventDesc>(NInstLog::SEventDesc{0, 2, 1, 0, 0, 0, {}});
    event.text = CStr(u"Analysis started on port 1");
    return event;
}

void ReportPeak(benchmark::State& state, const peak_resident::CPeakGrowth& growth)
{
    state.counters["peak_MB"] = static_cast<double>(growth.Bytes()) / (1024.0 * 1024.0);
}

void BM_InstLogAppend150000Records(benchmark::State& state)
{
    TempFolder folder;
    WriteLongUnitLog(folder.Path());
    const auto unit = std::make_shared<CBenchUnit>(folder.Path(), true);
    const auto config = std::make_shared<CInstLogConfig>(unit);
    const auto file = std::make_shared<CInstLogFile>(config);
    config->SetData(file);
    const NInstLog::SEvent event = BenchEvent();
    file->AppendEvent(event);  // the writer's first event reads the file once
    peak_resident::CPeakGrowth growth;
    for (auto _ : state)
        file->AppendEvent(event);
    ReportPeak(state, growth);
}
BENCHMARK(BM_InstLogAppend150000Records)->Unit(benchmark::kMillisecond);

void BM_InstLogFirstAppend150000Records(benchmark::State& state)
{
    TempFolder folder;
    WriteLongUnitLog(folder.Path());
    const auto unit = std::make_shared<CBenchUnit>(folder.Path(), true);
    const auto config = std::make_shared<CInstLogConfig>(unit);
    const NInstLog::SEvent event = BenchEvent();
    peak_resident::CPeakGrowth growth;
    for (auto _ : state) {
        const auto file = std::make_shared<CInstLogFile>(config);
        file->AppendEvent(event);
    }
    ReportPeak(state, growth);
}
BENCHMARK(BM_InstLogFirstAppend150000Records)->Unit(benchmark::kMillisecond);

void BM_InstLogPrune150000Records(benchmark::State& state)
{
    TempFolder folder;
    WriteLongUnitLog(folder.Path());
    const auto unit = std::make_shared<CBenchUnit>(folder.Path(), true);
    unit->pruned = false;
    const auto config = std::make_shared<CInstLogConfig>(unit);
    const auto file = std::make_shared<CInstLogFile>(config);
    peak_resident::CPeakGrowth growth;
    for (auto _ : state) {
        if (file->Prune() != CInstLogFile::EPrune::Done)
            state.SkipWithError("the prune failed");
    }
    ReportPeak(state, growth);
}
BENCHMARK(BM_InstLogPrune150000Records)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
