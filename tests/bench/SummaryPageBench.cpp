// The summary page with a BET report over a sample of 1,000 points (under 2 ms), and
// the single-point rows of the single-point dialog (under 200 us).
#include <benchmark/benchmark.h>

#include "reports/fits/BETReportType.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportParamTable.h"
#include "tests/bench/ReportBenchFiles.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr int kPoints = 1000;

// A BET isotherm with C = 120 and a monolayer of 60: at x = 0.1 it gives 720 / (0.9 * 12.9), about
// 62.0. x must stay below 1, where the divisor reaches zero.
double Quantity(double x) { return 120.0 * 60.0 * x / ((1.0 - x) * (1.0 + 119.0 * x)); }

// One sample file with a BET report and an isotherm of 1,000 adsorption points.
class CSummaryBenchData : public CReportBenchFiles {
public:
    CSummaryBenchData()
    {
        // The first callback sets up the file's reports and returns them as plain pointers, having
        // placed them in the list through OwnReport. The second supplies point i, for i below
        // kPoints.
        GAD& gad = AddFile(
            [](CReportListBase& reports) {
                auto& bet = OwnReport<CBETReportType>(reports);
                bet.SetDefaults();
                return std::vector<CReportType*>{&bet};
            },
            kPoints,
            [](int i) {
                const double x = SpreadRelativePressure(i, kPoints);
                return PointAtRelative(x, Quantity(x));
            });
        // Set through the returned reference after the file is added, which is still before a
        // benchmark runs a report on it.
        gad.CrossSectionalArea = 0.162;
        gad.DensityFactor = 0.0015468;
    }
};

void BM_SummaryPageWithBETOverAThousandPoints(benchmark::State& state)
{
    CSummaryBenchData data;
    CSummaryReportType summary(nullptr, 0);
    // Defaults go in first, so that they cannot overwrite the choices made below.
    summary.SetDefaults();
    summary.reportFlag = 1;
    summary.SelectItemsOfReport(CBETReportType::kReportNumber);
    summary.showAveragePoreWidth = 1;
    summary.showNanoparticleSize = 1;
    // Adds a pass/fail check on the BET surface area to the work of writing the page.
    summary.passFail[0].testOn = 1;
    summary.passFail[0].item = CSummaryPassFail::BETSurfaceArea;
    // Lives outside the loop because the page belongs to a model that is gone at the end of each
    // pass; the count has to be copied out for the check below.
    std::size_t items = 0;
    for (auto _ : state) {
        // A fresh model for each pass keeps the page from growing; its construction and
        // destruction are part of the time.
        CReportModel model;
        CReportTypeData* page = model.AddReportType(summary.GetPageTitle(0));
        benchmark::DoNotOptimize(summary.WritePage(0, model, page, data.isotherms, nullptr));
        items = page->GetItems().GetCount();
    }
    // Guards against a misleadingly fast figure: a page with fewer than four items is reported as
    // an error instead of a timing.
    if (items < 4)
        state.SkipWithError("the page did not write its tables");
}
BENCHMARK(BM_SummaryPageWithBETOverAThousandPoints)->Unit(benchmark::kMicrosecond);

void BM_SummaryWriteSinglePointDetails(benchmark::State& state)
{
    CSummaryBenchData data;
    CSummaryReportType summary(nullptr, 0);
    summary.SetDefaults();
    summary.SelectItemsOfReport(CBETReportType::kReportNumber);
    summary.showSinglePointAdsorptionVolume = 1;
    summary.showSinglePointDesorptionVolume = 1;
    for (auto _ : state) {
        // A fresh model each time, so the data-set columns do not pile up.
        CReportModel model;
        CReportTypeData* page = model.AddReportType(CStr(u"Single point"));
        // The table receives the address of this pointer, so it has to outlive the table and is
        // declared first.
        CReportDataItemBase* slot = nullptr;
        CReportParamTable table(page, &slot, CStr(u"Single point"), 75, 775, model);
        summary.WriteSinglePointDetails(table, data.isotherms);
        // Makes the pointer count as used, so the compiler must keep its value.
        benchmark::DoNotOptimize(slot);
    }
}
BENCHMARK(BM_SummaryWriteSinglePointDetails)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
