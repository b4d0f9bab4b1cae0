// The pore-size engines run once per isotherm whenever a report is built or an
// interactive range is dragged:
// - each BJH variant (and Dollimore-Heal) over 500 desorption points in well under 5 ms;
// - Horvath-Kawazoe over 200 points, cylinder pores, in well under 20 ms;
// - the smoothed derivative at 100 positions in well under 100 µs.
#include <benchmark/benchmark.h>

#include <cmath>

#include "calc/poresize/BJHCalc.h"
#include "calc/poresize/HKCalc.h"
#include "calc/poresize/SmoothedDerivative.h"
#include "calc/thickness/ThicknessFunction.h"

namespace VESTRA_BENCH_FILE {

namespace {

// A mesoporous desorption branch: relative pressure from 0.995 down to 0.05 with a
// capillary step around 0.7.
CBJHCalc::SInput DesorptionBranch(std::uint8_t bjh, CBJHCalc::ECorrection correction,
                                  const CThicknessFunction& thickness)
{
    constexpr unsigned kPoints = 500;
    CBJHCalc::SInput in;
    in.relativePressures.SetSize(kPoints);
    in.quantities.SetSize(kPoints);
    for (unsigned i = 0; i < kPoints; ++i) {
        const double p = 0.995 - (0.995 - 0.05) * i / (kPoints - 1);
        in.relativePressures[i] = p;
        in.quantities[i] = 100 + 200 * p + 250 / (1 + std::exp(-(p - 0.7) * 20));
    }
    in.thickness = &thickness;
    in.bjh = bjh;
    in.correction = correction;
    in.densityConversion = 0.0015468;
    in.propertyFactor = 9.53;
    in.maxDiameter = 3000;
    in.minDiameter = 17;
    return in;
}

void BJHVariant(benchmark::State& state, std::uint8_t bjh, CBJHCalc::ECorrection correction)
{
    const CThicknessFunction halsey(CThicknessFunction::Halsey);
    const CBJHCalc::SInput in = DesorptionBranch(bjh, correction, halsey);
    for (auto _ : state) {
        CBJHCalc calc(in);
        benchmark::DoNotOptimize(calc.GetTotalVolume());
    }
}

void BM_BJHStandard(benchmark::State& state) { BJHVariant(state, 1, CBJHCalc::Standard); }
void BM_BJHKrukJaroniecSayari(benchmark::State& state) { BJHVariant(state, 1, CBJHCalc::KrukJaroniecSayari); }
void BM_BJHFaas(benchmark::State& state) { BJHVariant(state, 1, CBJHCalc::Faas); }
void BM_DollimoreHeal(benchmark::State& state) { BJHVariant(state, 0, CBJHCalc::Standard); }
BENCHMARK(BM_BJHStandard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BJHKrukJaroniecSayari)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BJHFaas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DollimoreHeal)->Unit(benchmark::kMillisecond);

// Nitrogen on carbon, a Langmuir-shaped branch from 1e-7 to 0.2 on a logarithmic grid.
void BM_HKCylinder(benchmark::State& state)
{
    constexpr unsigned kPoints = 200;
    CHKCalcInput in;
    in.relativePressures.SetSize(kPoints);
    in.quantities.SetSize(kPoints);
    for (unsigned i = 0; i < kPoints; ++i) {
        const double p = std::pow(10.0, -7 + (7 + std::log10(0.2)) * i / (kPoints - 1));
        in.relativePressures[i] = p;
        in.quantities[i] = 270 * 1e5 * p / (1 + 1e5 * p);
    }
    in.adsorptive = CPhysParameterBase(3.0, 2.747, 6.71e14, 1.46e-24, 2.0e-29);
    in.adsorbent = CPhysParameterBase(3.4, 2.747, 3.845e15, 1.02e-24, 13.5e-29);
    in.densityConversion = 0.0015468;
    in.temperature = 77.35;
    in.poreModel = CHKCalc::Cylinder;
    for (auto _ : state) {
        CHKCalc calc(in);
        benchmark::DoNotOptimize(calc.GetMedianWidth());
    }
}
BENCHMARK(BM_HKCylinder)->Unit(benchmark::kMillisecond);

void BM_SmoothedDerivative(benchmark::State& state)
{
    constexpr unsigned kPoints = 60;
    CNumVector<double> x(kPoints);
    CNumVector<double> y(kPoints);
    for (unsigned i = 0; i < kPoints; ++i) {
        x[i] = 3000 * std::pow(10.0, -2.5 * i / (kPoints - 1));
        y[i] = 0.6 / (1 + std::exp((std::log10(x[i]) - 1.8) * 4));
    }
    CNumVector<double> positions(100);
    for (unsigned j = 0; j < 100; ++j)
        positions[j] = 2500 * std::pow(10.0, -2.3 * j / 99);
    CNumVector<double> out;
    for (auto _ : state) {
        SmoothedDerivative(x, y, positions, out, false, true);
        benchmark::DoNotOptimize(out[0]);
    }
}
BENCHMARK(BM_SmoothedDerivative)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
