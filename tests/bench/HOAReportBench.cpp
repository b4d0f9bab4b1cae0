// The heat-of-adsorption calculation over three isotherms of 1,000 points held in memory
// (the opening of the sample files aside) with 100 quantities ticked by all three: every
// sample's pressures located at the quantities, then the isosteres fitted; under 5 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "conditions/points/PressureData.h"
#include "conditions/tables/PressureTable.h"
#include "reports/fits/HOAReport.h"
#include "sample/hoa/HOAReportEditorSource.h"
#include "storage/reportservices/ReportDestRecord.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr int kPoints = 1000;
constexpr int kQuantities = 100;
constexpr double kTemperatures[] = {77.0, 87.0, 97.0};

// Langmuir-shaped isotherms whose capacity falls with the temperature.
double Quantity(double pressure, double temperature)
{
    const double b = 0.01 * std::exp(2.0 / (0.00831441 * temperature));
    return 100.0 * b * pressure / (1.0 + b * pressure);
}

class CBenchEditor : public IHOAReportEditor {
public:
    int GetSampleCount() const override { return 3; }
    CFileSpec GetSampleFile(int) const override { return CFileSpec(CStr(u"/data/s.SMP")); }
    double GetSampleTemperature(int i) const override { return kTemperatures[i]; }
    int GetQuantityCount() const override { return kQuantities; }
    // 11 to 90.2 cm3/g STP, inside every isotherm (10.2 to 98.9 at 77 K, less at the others).
    double GetQuantity(int j) const override { return 11.0 + 0.8 * j; }
    bool IsTicked(int, int) const override { return true; }
    bool IsQuantityUsed(int) const override { return true; }
    std::uint16_t GetTablePageFlag() const override { return 1; }
    std::uint16_t GetIsostereGraphFlag() const override { return 1; }
    std::uint16_t GetHeatGraphFlag() const override { return 1; }
    std::uint16_t GetHeaderFlag() const override { return 0; }
    CStr GetHeaderText() const override { return CStr(); }
    std::uint16_t GetLogoFlag() const override { return 0; }
    CStr GetLogoFile() const override { return CStr(); }
    double GetLogoWidth() const override { return 1.0; }
    double GetLogoHeight() const override { return 0.5; }
    CReportDest* GetReportDest() override { return &m_destination; }

private:
    CReportDest m_destination;
};

void BM_HOACalculateThreeIsothermsOfAThousandPoints(benchmark::State& state)
{
    CBenchEditor editor;
    std::vector<std::unique_ptr<CPressureTable>> isotherms;
    for (double temperature : kTemperatures) {
        auto table = std::make_unique<CPressureTable>(CTableReportList());
        for (int k = 0; k < kPoints; ++k) {
            const double pressure = 0.5 + 760.0 * k / kPoints;
            table->Append(CPressureData(pressure, 0.0, Quantity(pressure, temperature)));
        }
        isotherms.push_back(std::move(table));
    }
    int isosteres = 0;
    for (auto _ : state) {
        CHOAReport report(&editor);
        for (int i = 0; i < 3; ++i)
            report.AddIsosterePoints(i, *isotherms[static_cast<std::size_t>(i)], kPoints);
        FitIsosteres(report.GetIsosteres());
        isosteres = report.GetIsosteres().GetCount();
        benchmark::DoNotOptimize(isosteres);
    }
    if (isosteres != kQuantities)
        state.SkipWithError("not every quantity made an isostere");
}
BENCHMARK(BM_HOACalculateThreeIsothermsOfAThousandPoints)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
