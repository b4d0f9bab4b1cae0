// The user-defined report over a sample of 1,000 points: the data its script receives,
// the run of one configuration whose script draws the isotherm and tabulates it, and
// its pages into a report model.
#include <benchmark/benchmark.h>

#include "platform/Registry.h"
#include "reports/framework/isodata/GAD.h"
#include "scripting/report/UDRType.h"
#include "scripting/udr/UDRApprovals.h"
#include "scripting/udr/UDRState.h"
#include "tests/bench/ReportBenchFiles.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr int kPoints = 1000;

const char16_t* const kScript =
    u"p, q, n, w, c, m, d = isotherm()\r\n"
    u"graph('Isotherm', 'P/Po', 'Quantity').add('Sample', list(p), list(q))\r\n"
    u"table('Points').addtable('t').addcolumn('P/Po', list(p))\r\n";

// Building the report and adding the script sit inside the timed loop, so an iteration pays for
// both and starts from a fresh report. The sample data, the registry redirection and the script's
// approval are set up once, ahead of the loop.
void BM_UDRReportOneConfigurationOver1000Points(benchmark::State& state)
{
    TempFolder folder;
    platform::SetRegistryFile(folder / "registry.ini");
    CReportBenchFiles files;
    files.AddFile(
        [](CReportListBase& reports) {
            auto& udr = OwnReport<NGasAds::CUDRType>(reports);
            udr.SetDefaults();
            return std::vector<CReportType*>{&udr};
        },
        kPoints, [](int i) {
            // Dividing by kPoints - 1 puts the last point on the end of the span: i = 0 gives
            // 0.001 and i = 999 gives 0.901. The quantity then rises from about 0.1 to about 47.4.
            const double x = 0.001 + 0.9 * i / (kPoints - 1);
            return PointAtRelative(x, 100.0 * x / (1.0 + x));
        });
    ApproveUDRScript(CStr(kScript));
    int pages = 0;
    for (auto _ : state) {
        NGasAds::CUDRType report(nullptr, 0);
        SUDRGasAdsState& udr = report.GetGasAdsState();
        NGasAds::SUDRConfig& config = *udr.configs[0];
        config.enabled = 1;
        config.scriptId = udr.scripts->AddScript(CStr(u"Bench"), CStr(kScript));
        // A failed init on the first iteration leaves pages at 0, so the check after the loop
        // reports it.
        if (!report.DoInitReport(files.isotherms, 1))
            break;
        pages = WriteReportPages(report, files.isotherms);
    }
    // The redirection ends while folder, which holds the registry file, still exists.
    platform::SetRegistryFile({});
    if (pages != 2)
        state.SkipWithError("the script's graph and table did not become two pages");
}
BENCHMARK(BM_UDRReportOneConfigurationOver1000Points)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
