// Reading a sample's whole analysis-condition record: every document open, every undo
// step and every hub hand-over reads it, so it must stay well under 100 microseconds.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "conditions/analysiscond/AnalysisCondMembers.h"
#include "conditions/dosing/GasAdsDoseOptEntry.h"

namespace VESTRA_BENCH_FILE {

namespace {

// A record as full as users make them: forty target rows, ten dosing rows and ten
// equilibration entries.
void Fill(CGasAdsAnalysisCond& record)
{
    record.Description = CStr(u"Micropore argon at 87 K, forty points");
    for (std::uint16_t row = 0; row < 40; ++row)
        record.PressureTable.InsertRow(CPressureData(0, 1e-6 * (row + 1) * (row + 1), 0, 0, 0), row);
    for (std::uint16_t row = 0; row < CGasAdsDoseOpt::kMaxRows; ++row)
        record.DoseOptions.InsertRow(new CGasAdsDoseOptEntry(), row);
    CGasAdsAnalysisEquil::SEquil entries[10];
    for (int index = 0; index < 10; ++index)
        entries[index] = {static_cast<std::uint16_t>(5 + index), 0.05 * (index + 1)};
    record.Equilibration.SetEntries(entries, 10);
}

void BM_ReadFullAnalysisCondRecord(benchmark::State& state)
{
    const CAdsorptiveLibraryGuard noLookup;
    CGasAdsAnalysisCond source(nullptr);
    Fill(source);
    std::ostringstream out;
    source.Write(out);
    const std::string bytes = out.str();
    CGasAdsAnalysisCond record(nullptr);
    for (auto _ : state) {
        std::istringstream in(bytes);
        benchmark::DoNotOptimize(record.Read(in));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadFullAnalysisCondRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
