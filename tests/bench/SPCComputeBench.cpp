// The SPC values of one sample: all 57 variables worked out afresh (forced, not written)
// from a sample with 40 adsorption and 20 desorption points whose report list holds every
// report type. This is the step an SPC chart takes per sample file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "platform/ProgramFolder.h"
#include "reports/fits/ReportsFitsLibrary.h"
#include "reports/micropore/ReportsMicroporeLibrary.h"
#include "reports/poresize/ReportsPoresizeLibrary.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/reportopt/GasAdsReportTypes.h"
#include "spc/data/GasLibSPCData.h"
#include "spc/variables/GasLibSPCVariable.h"
#include "spc/variables/SPCFormatters.h"
#include "spc/variables/SPCVarList.h"
#include "storage/manager/FileManager.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/sample/document/DirectDoseSample.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_BENCH_FILE {

namespace {

// The point formulas divide by this count less one, and by the desorption count less one, so both
// must be at least 2.
constexpr int kAdsorption = 40;
constexpr int kDesorption = 20;

CFileSpec SpecOf(const std::filesystem::path& path)
{
    return CFileSpec(CStr::FromUtf8(path.string()));
}

// A BET-shaped isotherm (monolayer 50, C 100) rising on into the pores, and back down.
double Quantity(double x)
{
    // The first term has a pole at x = 1, so callers must stay below it; the cubic term adds the
    // late rise. At x = 0.5 it gives 2500 / 25.25 + 10, about 109.
    return 50.0 * 100.0 * x / ((1.0 - x) * (1.0 - x + 100.0 * x)) + 80.0 * x * x * x;
}

void BM_SPCComputeAllVariables(benchmark::State& state)
{
    CAdsorptiveLibraryGuard noLibrary;
    TempFolder folder;
    platform::SetProgramFolder(folder.Path(), "vestra");
    const CFileSpec settings = SpecOf(folder / "vestra.INI");
    CFileSubsystem subsystem(CStr(u"4850"), settings, settings);
    subsystem.BuildDirectoryInfoTable();
    // The registered pointer refers to a local object, so it has to be cleared before this
    // function returns.
    SetFileSubsystem(&subsystem);
    BuildSPCFormatters();
    RegisterReportsFitsLibrary();
    RegisterReportsPoresizeLibrary();
    RegisterReportsMicroporeLibrary();
    RegisterGasAdsReportTypes(subsystem, SpecOf(folder / "vestra.SMP"));
    {
        // The inner scope destroys the sample before timing starts, so the loop works from the
        // saved file and not from this object.
        auto sample = CreateGasAdsSample(subsystem.GetFileManager(), SpecOf(folder / "s.SMP"), 4);
        CGasAdsCollectedData& data = SetDirectDoseConditions(*sample);
        // The row number runs on through both loops: adsorption fills rows 0 to 39, desorption
        // rows 40 to 59.
        std::uint16_t row = 0;
        for (int i = 0; i < kAdsorption; ++i, ++row) {
            // Relative pressure climbs evenly from 0.01 to 0.98, which at 760 is 7.6 to 744.8.
            // Multiplying by 0.97 first keeps the division in floating point.
            const double x = 0.01 + 0.97 * i / (kAdsorption - 1);
            data.SetPoint(row, x * 760.0, Quantity(x), row, true);
        }
        for (int i = 0; i < kDesorption; ++i, ++row) {
            // Falls from 0.95 to 0.05; the factor 1.05 below lifts this branch 5% above the
            // adsorption curve at equal pressure.
            const double x = 0.95 - 0.9 * i / (kDesorption - 1);
            data.SetPoint(row, x * 760.0, Quantity(x) * 1.05, row, false);
        }
        sample->SetState(1);
        sample->Save(CFileSpec::Empty());
    }
    CGasLibSPCVarList list(&subsystem.GetFileManager());
    // Both ends are included, which gives 156 - 100 + 1 = 57 variables.
    for (std::int16_t id = 100; id <= 156; ++id) {
        CGasLibSPCVariable variable;
        variable.SetId(id);
        list.Append(variable);
    }
    std::size_t values = 0;
    for (auto _ : state) {
        // A new section in each pass keeps results of the previous pass from being counted as work
        // done.
        CGasLibSPCData section(&subsystem.GetFileManager(), SpecOf(folder / "s.SMP"));
        section.Compute(list, true, false);
        values = section.GetValues().GetCount();
    }
    state.counters["values"] = static_cast<double>(values);
    // Without this check, a run that computed nothing would pass as a very fast one.
    if (values == 0)
        state.SkipWithError("no value was worked out");
    SetFileSubsystem(nullptr);
}

}  // namespace

BENCHMARK(BM_SPCComputeAllVariables)->Unit(benchmark::kMillisecond);

}  // namespace VESTRA_BENCH_FILE
