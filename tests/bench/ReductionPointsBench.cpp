// The per-point reductions run over every point whenever a setting of the collected
// data changes, and a reference thickness curve is read whenever the user loads one:
// - each reduction of 1,000 points stays under 100 µs;
// - a 1,000-line "*.THK" file loads in under 5 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <functional>

#include "calc/isotherm/PointReductions.h"
#include "calc/thickness/ThicknessCurveFile.h"
#include "isotherm/gas/GasCompressibilityBase.h"
#include "isotherm/models/FreeSpace.h"
#include "isotherm/models/PoInfo.h"
#include "isotherm/models/TemperatureInfo.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr unsigned kPoints = 1000;

// One object serves both interfaces, so the reductions can take the same model whether they ask
// for a Po or for temperatures.
class CPoAndTemperatures final : public CPoInfo, public CTemperatureInfo {
public:
    // Po drifts upwards with time, so a value fetched once would not do for all points: the last
    // one, at 59,940,000 ms, gets 760 + 5.994 = 765.994.
    double GetPoAtTime(std::uint32_t ms) const override { return 760.0 + 1e-7 * ms; }
    double GetPo() const override { return 760.0; }
    double GetAmbientTemperature() const override { return 298.0; }
    double GetAnalysisTemperature() const override { return 77.35; }
};

// Nitrogen-like compressibility: a Z everywhere, so the warm gas stays warm.
class CGas final : public CGasCompressibilityBase {
public:
    // Falls linearly with pressure and more steeply in the cold: at p = 750 it is about 0.998 for
    // t = 298 and about 0.9925 for t = 77.35.
    double Compressibility(double p, double t) const override { return 1.0 - 1e-5 * p * 77.0 / t; }
    // Answers false and leaves the output argument untouched, so a caller must not read it; the
    // next method does the same.
    bool SaturationPressure(double&, double, bool) const override { return false; }
    bool SaturationTemperature(double&, double, bool) const override { return false; }
    double LiquidMolarVolume(double) const override { return 34.7; }
    int GetNumberOfAtoms() const override { return 2; }
    double GetMolecularWeight() const override { return 28.0; }
    double GetCriticalTemperature() const override { return 126.2; }
    double GetCriticalPressure() const override { return 25500.0; }
    double GetTriplePointTemperature() const override { return 63.15; }
};

// The inputs shared by all the reductions, built once per benchmark run and passed on as const, so
// no operation can change what the next iteration reads.
struct SPoints {
    CNumVector<double> pressures{kPoints};
    CNumVector<double> relative{kPoints};
    CNumVector<double> dosed{kPoints};
    CNumVector<std::uint32_t> times{kPoints};
    CPoAndTemperatures model;
    CGas gas;
    CFreeSpace freeSpace{16.0, 45.0, 0.0075, 0.0};

    SPoints()
    {
        for (unsigned i = 0; i < kPoints; ++i) {
            // Pressures run from 0.001 to 749.251 and the dosed quantities below from 5 to 204.8.
            // Starting the product with 750.0 keeps the division in floating point.
            pressures[i] = 0.001 + 750.0 * i / kPoints;
            // Divides by the constant 760 and not by the drifting Po of GetPoAtTime: the last
            // value is 749.251 / 760 = 0.9859, where the Po at that point's time would give
            // 0.9781. The two vectors are therefore not exact conversions of each other under the
            // model.
            relative[i] = pressures[i] / 760.0;
            dosed[i] = 5.0 + 0.2 * i;
            // Points are 60,000 ms apart; the last time, 999 * 60,000 = 59,940,000, fits well
            // within 32 bits.
            times[i] = i * 60'000u;
        }
    }
};

using Operation = std::function<void(const SPoints&, CNumVector<double>&)>;

// Times one reduction over the whole set of points. The output vector lives outside the loop, so
// the same object receives the results of all iterations. The std::function is called once per
// 1,000 points, which keeps its cost out of the per-point figure. DoNotOptimize on the data
// pointer together with ClobberMemory makes the compiler treat the written results as read, so the
// stores cannot be dropped.
void BM_ThousandPoints(benchmark::State& state, const Operation& operation)
{
    const SPoints points;
    CNumVector<double> out;
    for (auto _ : state) {
        operation(points, out);
        benchmark::DoNotOptimize(out.GetData());
        benchmark::ClobberMemory();
    }
}

const Operation kRelative = [](const SPoints& s, CNumVector<double>& out) {
    RelativePressuresFromPo(out, s.pressures, s.times, s.model);
};
const Operation kAbsolute = [](const SPoints& s, CNumVector<double>& out) {
    PressuresFromRelativePressures(out, s.relative, s.times, s.model);
};
const Operation kTranspiration = [](const SPoints& s, CNumVector<double>& out) {
    CorrectTranspiration(out, s.pressures, 9.53, 3.86, s.model, 1.1);  // every point corrected
};
const Operation kNonideal = [](const SPoints& s, CNumVector<double>& out) {
    AdsorbedFromDosedNonideal(out, s.dosed, s.pressures, 0.5, s.freeSpace, 6.2e-5);
};
// The inverse operations take s.dosed as their adsorbed quantities and not the output of the
// forward ones, so each case can be run alone and a pair is no round trip.
const Operation kNonidealBack = [](const SPoints& s, CNumVector<double>& out) {
    DosedFromAdsorbedNonideal(out, s.dosed, s.pressures, 0.5, s.freeSpace, 6.2e-5);
};
const Operation kCompressibility = [](const SPoints& s, CNumVector<double>& out) {
    AdsorbedFromDosedCompressibility(out, s.dosed, s.pressures, 0.5, s.freeSpace, s.model, s.gas, 34.7);
};
const Operation kCompressibilityBack = [](const SPoints& s, CNumVector<double>& out) {
    DosedFromAdsorbedCompressibility(out, s.dosed, s.pressures, 0.5, s.freeSpace, s.model, s.gas);
};
const Operation kFreeSpaceModel = [](const SPoints& s, CNumVector<double>& out) {
    AdsorbedFromDosedFreeSpaceModel(out, s.dosed, s.pressures, 0.5, s.freeSpace, s.model, 6.2e-5, 0.0);
};
const Operation kFreeSpaceModelBack = [](const SPoints& s, CNumVector<double>& out) {
    DosedFromAdsorbedFreeSpaceModel(out, s.dosed, s.pressures, 0.5, s.freeSpace, s.model, 6.2e-5, 0.0);
};

// The second argument only names the case, reported as BM_ThousandPoints/RelativePressuresFromPo;
// the third is what actually runs. The two have to be kept in step by hand.
BENCHMARK_CAPTURE(BM_ThousandPoints, RelativePressuresFromPo, kRelative)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ThousandPoints, PressuresFromRelativePressures, kAbsolute)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ThousandPoints, CorrectTranspiration, kTranspiration)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ThousandPoints, AdsorbedFromDosedNonideal, kNonideal)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ThousandPoints, DosedFromAdsorbedNonideal, kNonidealBack)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ThousandPoints, AdsorbedFromDosedCompressibility, kCompressibility)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ThousandPoints, DosedFromAdsorbedCompressibility, kCompressibilityBack)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ThousandPoints, AdsorbedFromDosedFreeSpaceModel, kFreeSpaceModel)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ThousandPoints, DosedFromAdsorbedFreeSpaceModel, kFreeSpaceModelBack)
    ->Unit(benchmark::kMicrosecond);

// The file is written once, before timing, so the loop covers opening, reading and parsing. Its
// lines run from 0.00099 and 3.05 to 0.99 and 53, separated by a tab.
void BM_LoadThousandLineThicknessCurve(benchmark::State& state)
{
    TempFolder folder;
    const std::filesystem::path path = folder.Path() / "curve.THK";
    {
        // Binary mode keeps the explicit "\r\n" as it is on every platform. The enclosing block
        // closes the stream, which flushes the last lines to disk before the first read.
        std::ofstream out(path, std::ios::binary);
        for (unsigned i = 1; i <= kPoints; ++i)
            out << 0.00099 * i << '\t' << 3.0 + 0.05 * i << "\r\n";
    }
    CNumVector<double> p;
    CNumVector<double> t;
    STableLineFault fault;
    for (auto _ : state) {
        thickness_file::ReadCurveFile(path, p, t, fault);
        benchmark::DoNotOptimize(p.GetData());
    }
    // The vectors are reused by all iterations, so the count comes out as 1,000 only if a read
    // replaces the earlier contents and takes in all the lines.
    if (p.GetCount() != kPoints)
        state.SkipWithError("not every line was read");
}
BENCHMARK(BM_LoadThousandLineThicknessCurve)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
