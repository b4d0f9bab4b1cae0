// Gas properties are asked for on every point of every reduction, and property files
// are read whenever an adsorptive or a sample opens:
// - a million Compressibility calls along a sorted isotherm walk the grid once, so
//   each costs a few nanoseconds whatever the table's size;
// - a property file of the largest size the analyser takes (250 pressures by 150
//   temperatures) loads in well under 20 ms;
// - the CRC-16 of the data link runs at hundreds of MB/s.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "core/io/Crc16.h"
#include "core/text/Str.h"
#include "isotherm/gas/GasCompressibilityTable.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr unsigned kPressures = CGasCompressibilityTable::SetupMaxPressures;
constexpr unsigned kTemperatures = CGasCompressibilityTable::SetupMaxTemperatures;
constexpr double kTopPressure = 1000.0;  // mmHg

// A nitrogen-like table: pressures 0..1000 mmHg, temperatures 60..360 K, Z falling
// with pressure and rising towards 1 with temperature.
SGasPropertyData LargestTable()
{
    SGasPropertyData d;
    d.numberOfAtoms = 2;
    d.molecularWeight = 28.0134;
    d.criticalTemperature = 126.192;
    d.criticalPressure = 25527.6;
    d.pressures.SetSize(kPressures);
    for (unsigned i = 0; i < kPressures; ++i)
        d.pressures[i] = kTopPressure * i / (kPressures - 1);
    for (CNumVector<double>* v : {&d.temperatures, &d.psat, &d.psub, &d.gamma, &d.vliquid})
        v->SetSize(kTemperatures);
    for (unsigned j = 0; j < kTemperatures; ++j) {
        const double t = 60.0 + 2.0 * j;
        d.temperatures[j] = t;
        d.psat[j] = t < 126 ? 760 * std::exp(700 * (1 / 77.35 - 1 / t)) : 0;
        d.psub[j] = 0;
        d.gamma[j] = 6.2e-5;
        d.vliquid[j] = t < 126 ? 34.7 + 0.1 * (t - 77) : 0;
    }
    d.z.Resize(kPressures, kTemperatures);
    for (unsigned i = 0; i < kPressures; ++i)
        for (unsigned j = 0; j < kTemperatures; ++j)
            d.z.At(i, j) = 1.0 - d.pressures[i] * 1e-5 * 77.35 / d.temperatures[j];
    return d;
}

// One isotherm at the bath temperature, its pressures rising from 0 to the top of
// the table: each call starts its search where the one before ended.
void BM_CompressibilityAlongSortedIsotherm(benchmark::State& state)
{
    CGasCompressibilityTable table;
    table.SetData(LargestTable());
    constexpr int kCalls = 1'000'000;
    for (auto _ : state) {
        double sum = 0;
        for (int k = 0; k < kCalls; ++k)
            sum += table.Compressibility(kTopPressure * k / kCalls, 77.35);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kCalls);
}
BENCHMARK(BM_CompressibilityAlongSortedIsotherm)->Unit(benchmark::kMillisecond);

// The same calls in an order that jumps across the table, for comparison: each
// search then walks up to the whole pressure axis.
void BM_CompressibilityJumpingAcrossTheTable(benchmark::State& state)
{
    CGasCompressibilityTable table;
    table.SetData(LargestTable());
    constexpr int kCalls = 1'000'000;
    for (auto _ : state) {
        double sum = 0;
        for (int k = 0; k < kCalls; ++k)
            sum += table.Compressibility((k % 2 == 0) ? kTopPressure * k / kCalls : kTopPressure * (kCalls - k) / kCalls, 77.35);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kCalls);
}
BENCHMARK(BM_CompressibilityJumpingAcrossTheTable)->Unit(benchmark::kMillisecond);

struct SLargestFile {
    TempFolder folder;
    CStr path;
    SLargestFile() : path(CStr::FromUtf8((folder / "N2.FPI").string()))
    {
        CGasCompressibilityTable table;
        table.SetData(LargestTable());
        table.Save(path);
    }
};

void BM_LoadLargestPropertyFile(benchmark::State& state)
{
    static const SLargestFile file;
    for (auto _ : state) {
        CGasCompressibilityTable table;
        const int status = table.Load(file.path);
        if (status != NGasFileStatus::Ok)
            state.SkipWithError("the property file did not load");
        benchmark::DoNotOptimize(table.GetData().z.GetRows());
    }
}
BENCHMARK(BM_LoadLargestPropertyFile)->Unit(benchmark::kMillisecond);

void BM_Crc16Update(benchmark::State& state)
{
    std::vector<unsigned char> data(1 << 20);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<unsigned char>(i * 131 + 7);
    CrcTableInit();
    for (auto _ : state)
        benchmark::DoNotOptimize(Crc16Update(data.data(), data.size(), 0xFFFF));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(data.size()));
}
BENCHMARK(BM_Crc16Update);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
