// A sample log of 10,000 entries: reading its record when the sample opens and building
// its report table must each stay within a few milliseconds.
#include <benchmark/benchmark.h>

#include <ctime>
#include <sstream>
#include <string>

#include "core/time/TimeStamp.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTablePlace.h"
#include "sample/log/SampleLog.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr int kEntries = 10000;

// The stored record of a log with kEntries dated entries of ordinary length.
std::string LogRecord()
{
    CSampleLog log(static_cast<Hub*>(nullptr));
    std::tm tm{};
    tm.tm_year = 126;
    tm.tm_mday = 1;
    for (int i = 0; i < kEntries; ++i) {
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

}  // namespace

}  // namespace VESTRA_BENCH_FILE
