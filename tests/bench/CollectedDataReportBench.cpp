// What the reports and the import ask of the collected data: every report run fills a
// GAD per sample (recalculating 1,000 points must stay well under 2 ms), and a text
// isotherm of 10,000 lines is imported well under 50 ms.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/ProgramFolder.h"
#include "reports/framework/isodata/GAD.h"
#include "tests/isotherm/collected/ReportSectionSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_BENCH_FILE {

namespace {

using collected_test::S4850Section;

// The reduction reads its settings from the program folder's settings file.
void UseTemporaryProgramFolder()
{
    static TempFolder folder;
    platform::SetProgramFolder(folder.Path(), "vestra");
}

void BM_FillGadThousandPoints(benchmark::State& state)
{
    UseTemporaryProgramFolder();
    constexpr unsigned kPoints = 1000;
    constexpr unsigned kAdsorption = 600;
    S4850Section section;
    std::vector<double> pressures;
    std::vector<double> dosed;
    for (unsigned i = 0; i < kPoints; ++i) {
        const double relative = i < kAdsorption ? 0.001 + 0.99 * i / kAdsorption
                                                : 0.99 - 0.9 * (i - kAdsorption) / (kPoints - kAdsorption);
        pressures.push_back(relative * 760.0);
        dosed.push_back(5.0 + 0.2 * (i < kAdsorption ? i : 2 * kAdsorption - i));
    }
    section.SetPoints(pressures, dosed, kAdsorption);
    GAD gad(nullptr, section.reports);
    for (auto _ : state)
        benchmark::DoNotOptimize(section.data.FillGAD(gad));
}
BENCHMARK(BM_FillGadThousandPoints)->Unit(benchmark::kMicrosecond);

void BM_ImportTenThousandLines(benchmark::State& state)
{
    UseTemporaryProgramFolder();
    constexpr unsigned kLines = 10000;
    std::string text = "Relative Pressure\tQuantity Adsorbed (cm3/g STP)\n";
    for (unsigned i = 0; i < kLines; ++i)
        text += std::to_string(0.0001 + 0.98 * i / kLines) + ", " + std::to_string(10.0 + 0.01 * i) + "\n";
    S4850Section section;
    for (auto _ : state) {
        std::istringstream in(text);
        benchmark::DoNotOptimize(section.data.ImportText(in, nullptr));
    }
    if (section.data.GetPointCount() != kLines)
        state.SkipWithError("not every line was stored");
}
BENCHMARK(BM_ImportTenThousandLines)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
