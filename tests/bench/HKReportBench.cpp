// The Horvath-Kawazoe report as a sample's report run makes it, over an isotherm of 200
// low-pressure points: the run with the sample as slits and the cylinder and sphere
// variants its two plots overlay, and its three pages into a report model, under 5 ms.
#include <benchmark/benchmark.h>

#include <cmath>

#include "reports/framework/isodata/GAD.h"
#include "reports/micropore/HKReportType.h"
#include "tests/bench/ReportBenchFiles.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr int kPoints = 200;

// Relative pressures from 1e-7 to 0.18, evenly on a logarithmic scale, and a Langmuir
// uptake that fills the micropores by 0.01.
double Pressure(int i) { return 1e-7 * std::pow(0.18 / 1e-7, static_cast<double>(i) / (kPoints - 1)); }
double Quantity(double x) { return 270.0 * 2000.0 * x / (1.0 + 2000.0 * x); }

void BM_HKReportThreeGeometriesAndAllPages(benchmark::State& state)
{
    CReportBenchFiles files;
    GAD& gad = files.AddFile(
        [](CReportListBase& reports) {
            auto& hk = OwnReport<CHKReportType>(reports);
            hk.SetDefaults();
            return std::vector<CReportType*>{&hk};
        },
        kPoints, [](int i) { return PointAtRelative(Pressure(i), Quantity(Pressure(i))); });
    gad.AnalysisTemperature = 77.35;
    gad.DensityFactor = 0.0015468;
    gad.AdsorptiveName = CStr(u"N2");
    int pages = 0;
    bool variants = false;
    for (auto _ : state) {
        // The generator opens the report types afresh for every run.
        CHKReportType report(nullptr, 0);
        report.GetPlot(0).overlaySelection = HKOverlayCylinder;
        report.GetPlot(1).overlaySelection = HKOverlaySphere;
        if (!report.DoInitReport(files.isotherms, 1))
            break;
        variants = report.GetGeometryVariant(1) != nullptr && report.GetGeometryVariant(2) != nullptr &&
                   report.GetCalculation(0).GetStatus() == CHKCalc::Computed;
        pages = WriteReportPages(report, files.isotherms);
    }
    if (pages != 3 || !variants)
        state.SkipWithError("the report did not compute its three geometries or write its three pages");
}
BENCHMARK(BM_HKReportThreeGeometriesAndAllPages)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
