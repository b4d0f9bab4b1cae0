// The collected-data section at the size a long analysis reaches: a sample of
// 10,000 points is read at every open and written after every status record, so
// either way must stay well under 5 ms.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "conditions/tables/TableReportList.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/GasCollPressTable.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr std::uint16_t kPoints = 10'000;

class CBenchReportType : public CPointReportType {
public:
    explicit CBenchReportType(ReportID number) : m_number(number) {}
    ReportID GetReportNumber() const override { return m_number; }
    bool TakesPointExclusions() const override { return true; }

private:
    ReportID m_number;
};

// A sample's dozen report types that take exclusions.
struct SReports {
    std::vector<CBenchReportType> types;
    CTableReportList list;

    SReports()
    {
        for (ReportID number = 101; number <= 112; ++number)
            types.emplace_back(number);
        for (const CBenchReportType& type : types)
            list.Add(&type);
    }
};

// A section outside any file, whose Psat-gas section looks nothing up.
struct SSection {
    CAdsorptiveLibraryGuard noLibrary;
    SReports reports;
    CGasAdsCollectedData data{nullptr, reports.list};
};

void Collect(CGasAdsCollectedData& data)
{
    for (std::uint16_t index = 0; index < kPoints; ++index)
        data.GetPressTable().SetPoint(index, 0.07 * (index + 1), 0.5 * index, index / 10, index < kPoints / 2);
    for (std::uint16_t index = 0; index < 200; ++index)
        data.AddPoReading(index, 760.0 + 0.01 * index, index);
}

std::string Stored(const CGasAdsCollectedData& data)
{
    std::ostringstream out(std::ios::binary);
    data.Write(out);
    return out.str();
}

void BM_CollectedDataRead(benchmark::State& state)
{
    SSection source;
    Collect(source.data);
    const std::string bytes = Stored(source.data);
    SSection target;
    for (auto _ : state) {
        std::istringstream in(bytes, std::ios::binary);
        benchmark::DoNotOptimize(target.data.Read(in));
    }
    state.SetLabel(std::to_string(bytes.size()) + " bytes");
}
BENCHMARK(BM_CollectedDataRead)->Unit(benchmark::kMillisecond);

void BM_CollectedDataWrite(benchmark::State& state)
{
    SSection source;
    Collect(source.data);
    for (auto _ : state) {
        std::ostringstream out(std::ios::binary);
        benchmark::DoNotOptimize(source.data.Write(out));
    }
}
BENCHMARK(BM_CollectedDataWrite)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
