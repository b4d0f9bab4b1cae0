// A sample log of 10,000 entries: reading its record when the sample opens and building
// its report table must each stay within a few milliseconds; and a log grown tenfold,
// whose report table must cost the same a row (time and peak memory).
#include <benchmark/benchmark.h>

#include <ctime>
#include <sstream>
#include <string>

#include "core/time/TimeStamp.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTablePlace.h"
#include "sample/log/SampleLog.h"
#include "tests/support/PeakResident.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr int kEntries = 10000;

// The stored record of a log with that many dated entries of ordinary length.
std::string LogRecord(int entries = kEntries)
{
    CSampleLog log(static_cast<Hub*>(nullptr));
    std::tm tm{};
    tm.tm_year = 126;
    tm.tm_mday = 1;
    for (int i = 0; i < entries; ++i) {
        tm.tm_min = i % 60;
        CTimeStamp time;
        time.SetFromTm(tm);
        log.AddEntry(time, CStr::FromUtf8("Analysis conditions: free space changed, entry " + std::to_string(i)));
    }
    std::ostringstream out(std::ios::binary);
    log.Write(out);
    return out.str();
}

void BM_OpenLogOfTenThousandEntries(benchmark::State& state)
{
    const std::string record = LogRecord();
    for (auto _ : state) {
        CSampleLog log(static_cast<Hub*>(nullptr));
        std::istringstream in(record, std::ios::binary);
        benchmark::DoNotOptimize(log.Read(in));
        if (log.GetCount() != kEntries)
            state.SkipWithError("the log did not read whole");
    }
}
BENCHMARK(BM_OpenLogOfTenThousandEntries)->Unit(benchmark::kMillisecond);

void BM_LogReportTableOfTenThousandEntries(benchmark::State& state)
{
    LoadLocalTimeZoneOnce();  // as the program does at start-up
    const std::string record = LogRecord();
    CSampleLog log(static_cast<Hub*>(nullptr));
    std::istringstream in(record, std::ios::binary);
    log.Read(in);
    for (auto _ : state) {
        CReportModel model;
        CReportTypeData* page = model.AddReportType(u"Sample Log");
        CReportDataItemBase* last = nullptr;
        benchmark::DoNotOptimize(log.AddReportTable(SReportTablePlace{model, *page, &last}));
    }
}
BENCHMARK(BM_LogReportTableOfTenThousandEntries)->Unit(benchmark::kMillisecond);

// Opening the log and building its table for 10,000 and 100,000 entries: the time and
// the peak memory a row should stay the same.
void BM_SampleLogReportTable(benchmark::State& state)
{
    LoadLocalTimeZoneOnce();
    const int entries = static_cast<int>(state.range(0));
    const std::string record = LogRecord(entries);
    peak_resident::CPeakGrowth growth;
    for (auto _ : state) {
        CSampleLog log(static_cast<Hub*>(nullptr));
        std::istringstream in(record, std::ios::binary);
        log.Read(in);
        CReportModel model;
        CReportTypeData* page = model.AddReportType(u"Sample Log");
        CReportDataItemBase* last = nullptr;
        benchmark::DoNotOptimize(log.AddReportTable(SReportTablePlace{model, *page, &last}));
    }
    const double peak = static_cast<double>(growth.Bytes());
    state.counters["peak_MB"] = peak / (1024.0 * 1024.0);
    state.counters["peak_B_per_row"] = peak / entries;
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * entries);
}
BENCHMARK(BM_SampleLogReportTable)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
