// The non-negative least-squares solver behind the DFT fit, timed beside the solver
// it replaced (every subproblem refactorised from scratch), on the same problems in
// the same run, so that the ratio is plain:
// - a 177 x 77 problem with standard normal entries, default settings: at most about
//   1 ms (a good Lawson-Hanson solve);
// - the systems of the DFT fits below, under the fit's settings;
// - the DFT fit of a 177 x 77 kernel to 60 noisy points with smoothing 0.0316, and to
//   177 points with smoothing 1: each under 3 ms, reading of the kernel file included.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <random>

#include "calc/dft/DFTCalc.h"
#include "calc/numeric/NumNNLS.h"
#include "tests/bench/LargeDftKernel.h"
#include "tests/calc/dft/DFTKernelBytes.h"
#include "tests/calc/numeric/NNLSProblems.h"
#include "tests/calc/numeric/ReferenceNNLS.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_BENCH_FILE {

namespace {

using nnls_problems::SProblem;

template <class TSolver>
void SolveProblem(benchmark::State& state, const SProblem& p, bool dftSettings)
{
    double largest = 0;
    for (double v : p.b)
        largest = std::max(largest, v);
    for (auto _ : state) {
        TSolver solver;
        solver.SetProblem(p.a, p.b);
        if (dftSettings) {
            solver.SetTolerance(1e-7);
            solver.SetUnconstrainedFirst(true);
            solver.SetGradientTolerance(1e-5 * largest);
            solver.SetMaxIterations(100);
        }
        solver.Run();
        benchmark::DoNotOptimize(solver.GetSolution()[0]);
    }
}

const SProblem& Normal177x77()
{
    static const SProblem p = nnls_problems::NormalProblem(4850, 177, 77);
    return p;
}

const SProblem& Dft60Noisy()
{
    static const SProblem p = nnls_problems::DftSystem(60, 77, 0.0316, 0.01);
    return p;
}

const SProblem& Dft177Smooth()
{
    static const SProblem p = nnls_problems::DftSystem(177, 77, 1.0, 0.0);
    return p;
}

void BM_NnlsNormal177x77_Refactorised(benchmark::State& s) { SolveProblem<CReferenceNNLS>(s, Normal177x77(), false); }
void BM_NnlsNormal177x77_Updated(benchmark::State& s) { SolveProblem<CNumNNLS>(s, Normal177x77(), false); }
void BM_NnlsDft60Noisy_Refactorised(benchmark::State& s) { SolveProblem<CReferenceNNLS>(s, Dft60Noisy(), true); }
void BM_NnlsDft60Noisy_Updated(benchmark::State& s) { SolveProblem<CNumNNLS>(s, Dft60Noisy(), true); }
void BM_NnlsDft177Smooth_Refactorised(benchmark::State& s) { SolveProblem<CReferenceNNLS>(s, Dft177Smooth(), true); }
void BM_NnlsDft177Smooth_Updated(benchmark::State& s) { SolveProblem<CNumNNLS>(s, Dft177Smooth(), true); }
BENCHMARK(BM_NnlsNormal177x77_Refactorised)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NnlsNormal177x77_Updated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NnlsDft60Noisy_Refactorised)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NnlsDft60Noisy_Updated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NnlsDft177Smooth_Refactorised)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NnlsDft177Smooth_Updated)->Unit(benchmark::kMillisecond);

// The kernel of the DFT bench (1e-6 .. 1, 3.5 .. 140 Å) and an isotherm of a
// log-normal area distribution round 20 Å on `points` pressures, with 1 % noise.
void DftFit(benchmark::State& state, int points, double lambda, double noise)
{
    const SKernelFile kernel = LargeDftKernel();
    const TempFolder folder;
    std::ofstream(folder / "large.DF3", std::ios::binary) << KernelFileBytes(kernel);
    SDFTCalcInput input;
    input.model1 = CDFTModelSpecBase(CStr::FromUtf8((folder / "large.DF3").string()));
    input.adsorptive1 = u"N2";
    input.temperature1 = 77.35;
    input.lambda = lambda;
    input.weighted = false;
    input.pressures1.SetSize(points);
    input.quantities1.SetSize(points);
    std::mt19937_64 random(4850);
    for (int i = 0; i < points; ++i) {
        const double p = std::pow(10.0, -6 + 6.0 * i / (points - 1));
        double q = 0;
        for (std::size_t j = 0; j < kernel.w.size(); ++j) {
            const double ratio = std::exp(-40 / kernel.w[j]) / p;
            const double x = std::log(kernel.w[j] / 20);
            q += kernel.w[j] * 22414 * 1e4 / (1e8 * 2) / (1 + ratio * ratio) * std::exp(-x * x / 0.5);
        }
        input.pressures1[i] = p;
        input.quantities1[i] = q * (1 + noise * nnls_problems::Normal(random));
    }
    for (auto _ : state) {
        const CDFTCalc calc(input);
        benchmark::DoNotOptimize(calc.GetTotalArea());
        if (calc.GetStatus() != CDFTCalc::Fitted)
            state.SkipWithError("the fit failed");
    }
}

void BM_DftFit60NoisyPoints(benchmark::State& s) { DftFit(s, 60, 0.0316, 0.01); }
void BM_DftFit177PointsLambda1(benchmark::State& s) { DftFit(s, 177, 1.0, 0.0); }
BENCHMARK(BM_DftFit60NoisyPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DftFit177PointsLambda1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
