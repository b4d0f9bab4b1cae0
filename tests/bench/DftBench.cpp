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
#include "tests/calc/dft/DFTKernelBytes.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int kPressures = 177;
constexpr int kSizes = 77;
constexpr int kLibraryFiles = 50;

// A kernel of the test kernel's form over 1e-6 .. 1 and 3.5 .. 140 Å.
SKernelFile LargeKernel()
{
    SKernelFile kernel;
    for (int i = 0; i < kPressures; ++i)
        kernel.p.push_back(std::pow(10.0, -6 + 6.0 * i / (kPressures - 1)));
    for (int j = 0; j < kSizes; ++j)
        kernel.w.push_back(3.5 * std::pow(40.0, static_cast<double>(j) / (kSizes - 1)));
    for (double p : kernel.p) {
        std::vector<double> row;
        for (double w : kernel.w) {
            const double ratio = std::exp(-40 / w) / p;
            row.push_back(w * 22414 * 1e4 / (1e8 * 2) / (1 + ratio * ratio));
        }
        kernel.k.push_back(row);
    }
    return kernel;
}

CStr PathText(const std::filesystem::path& path)
{
    return CStr::FromUtf8(path.string());
}

void BM_DftFitWeighted(benchmark::State& state)
{
    const TempFolder folder;
    const SKernelFile kernel = LargeKernel();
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
    const std::string bytes = KernelFileBytes(LargeKernel());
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
    const std::string bytes = KernelFileBytes(LargeKernel());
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
