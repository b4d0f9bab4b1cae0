// DFT reports fit whenever a sample's reports are generated, and the model library is
// read at every start:
// - the fit of a 177-pressure × 77-size kernel with smoothing 0.0316 (spacing-weighted)
//   takes well under 5 ms, reading of its kernel file included;
// - reading such a kernel from its bytes takes well under 1 ms;
// - loading a library of 50 kernel files takes well under 10 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "calc/dft/DFTCalc.h"
#include "calc/dft/DFTModel.h"
#include "calc/dft/DFTModelList.h"
#include "tests/bench/LargeDftKernel.h"
#include "tests/calc/dft/DFTKernelBytes.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr int kPressures = 177;
constexpr int kSizes = 77;
constexpr int kLibraryFiles = 50;

CStr PathText(const std::filesystem::path& path)
{
    return CStr::FromUtf8(path.string());
}

void BM_DftFitWeighted(benchmark::State& state)
{
    const TempFolder folder;
    const SKernelFile kernel = LargeDftKernel();
    std::ofstream(folder / "large.DF3", std::ios::binary) << KernelFileBytes(kernel);
    SDFTCalcInput input;
    input.model1 = CDFTModelSpecBase(PathText(folder / "large.DF3"));
    input.adsorptive1 = u"N2";
    input.temperature1 = 77.35;
    input.lambda = 0.0316;
    input.weighted = true;
    // An isotherm of a log-normal area distribution around 20 Å, on every kernel pressure.
    input.pressures1.SetSize(kPressures);
    input.quantities1.SetSize(kPressures);
    for (int i = 0; i < kPressures; ++i) {
        double sum = 0;
        for (int j = 0; j < kSizes; ++j) {
            const double x = std::log(kernel.w[j] / 20);
            sum += kernel.k[i][j] * std::exp(-x * x / 0.5);
        }
        input.pressures1[i] = kernel.p[i];
        input.quantities1[i] = sum;
    }
    for (auto _ : state) {
        const CDFTCalc calc(input);
        benchmark::DoNotOptimize(calc.GetTotalArea());
        if (calc.GetStatus() != CDFTCalc::Fitted)
            state.SkipWithError("the fit failed");
    }
}
BENCHMARK(BM_DftFitWeighted)->Unit(benchmark::kMillisecond);

void BM_DftKernelRead(benchmark::State& state)
{
    const std::string bytes = KernelFileBytes(LargeDftKernel());
    for (auto _ : state) {
        std::istringstream in(bytes);
        const CDFTModel kernel(in);
        benchmark::DoNotOptimize(kernel.IsValid());
    }
}
BENCHMARK(BM_DftKernelRead)->Unit(benchmark::kMillisecond);

void BM_DftLibraryLoad(benchmark::State& state)
{
    const TempFolder folder;
    const std::string bytes = KernelFileBytes(LargeDftKernel());
    for (int f = 0; f < kLibraryFiles; ++f)
        std::ofstream(folder / ("model" + std::to_string(f) + ".DF3"), std::ios::binary) << bytes;
    for (auto _ : state) {
        CDFTModelList list;
        list.Load(PathText(folder.Path()));
        benchmark::DoNotOptimize(list.size());
    }
}
BENCHMARK(BM_DftLibraryLoad)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
