// The BET area of any isotherm, as the t-plot, the isotherm report and the surface-area
// selector ask for it: the input built from that isotherm's own sample's options, one
// reduction, the calculation dropped. 1,000 points stay under 100 µs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "conditions/points/PressureData.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "platform/ProgramFolder.h"
#include "reports/fits/BETReportType.h"
#include "reports/framework/isodata/GAD.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr std::uint16_t kPoints = 1000;
constexpr std::uint16_t kBETReport = CBETReportType::kReportNumber;

CFileSpec SpecOf(const std::filesystem::path& path)
{
    return CFileSpec(CStr::FromUtf8(path.string()));
}

// Follows the BET equation with a monolayer capacity of 60 and a C constant of 120, so the fit has
// a true straight-line range to find. At x = 0.1 it gives 720 / (0.9 × 12.9), about 62.0. x must
// stay below 1, where the denominator reaches zero.
double BETQuantity(double x) { return 120.0 * 60.0 * x / ((1.0 - x) * (1.0 + 119.0 * x)); }

void BM_BETCalcSurfaceArea(benchmark::State& state)
{
    // Declared ahead of the subsystem and the sample, so it is destroyed after both.
    CAdsorptiveLibraryGuard noLibrary;
    TempFolder folder;
    platform::SetProgramFolder(folder.Path(), "vestra");
    const CFileSpec settings = SpecOf(folder / "vestra.INI");
    CFileSubsystem subsystem(CStr(u"4850"), settings, settings);
    SetFileSubsystem(&subsystem);
    {
        // The inner block ends the sample's and the isotherm's lives while the subsystem is still
        // installed.
        auto sample = CreateGasAdsSample(subsystem.GetFileManager(), SpecOf(folder / "s.SMP"), 4);
        CReportListBase& reports = sample->GetReportOptions()->GetReportList();
        if (reports.GetById(kBETReport) == nullptr) {
            auto* added = new CBETReportType(nullptr, 0);
            added->SetDefaults();
            reports.Add(added);
        }
        auto* bet = dynamic_cast<CBETReportType*>(reports.GetById(kBETReport));
        CTableReportList tableReports;
        tableReports.Add(bet);
        GAD isotherm(sample.get(), tableReports);
        for (std::uint16_t i = 0; i < kPoints; ++i) {
            // Runs from 0.01 to 0.98902, short of the pole at 1; i = 500 gives 0.5, which the next
            // line stores with a pressure of 380.
            const double x = 0.01 + 0.98 * i / kPoints;
            isotherm.Points.InsertRow(CPressureData(760.0 * x, x, BETQuantity(x)), isotherm.Points.GetCount());
        }
        // Every point belongs to the adsorption branch; there is no desorption.
        isotherm.AdsorptionCount = kPoints;
        isotherm.CrossSectionalArea = 0.162;
        double area = 0.0;
        for (auto _ : state) {
            area = bet->CalcSurfaceArea(isotherm);
            benchmark::DoNotOptimize(area);
        }
        // Written as a negation so that a NaN area fails too, as does the initial zero.
        if (!(area > 0.0))
            state.SkipWithError("the isotherm gave no BET area");
    }
    // The subsystem is a local, so its pointer is withdrawn before it goes out of scope.
    SetFileSubsystem(nullptr);
}
BENCHMARK(BM_BETCalcSurfaceArea)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
