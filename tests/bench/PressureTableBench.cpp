// The pressure tables at the sizes an analysis reaches: a collected table of
// 10,000 points is read (its masks rebuilt) and written back after every point
// and at every open (about a millisecond); the analysis set-up expands a
// 200-row table into its targets (microseconds); the change record describes a
// table of 1,000 points whenever its editor opens and saves (a few milliseconds).
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "conditions/ConditionsLibrary.h"
#include "conditions/tables/PressureTableBase.h"
#include "core/data/MemberDescribers.h"

namespace VESTRA_BENCH_FILE {

namespace {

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

// Collected points, a few of them excluded from one or two reports.
void FillPoints(CPressureTableBase& table, int count)
{
    for (int index = 0; index < count; ++index) {
        const double pressure = 0.1 * (index + 1);
        CPressureData point(pressure, pressure / 760.0, 10.0 + index * 0.001, 0.5 * index,
                            static_cast<std::uint16_t>(index / 10));
        if (index % 7 == 0)
            point.SetExcluded(static_cast<std::uint16_t>(index % 12), true);
        if (index % 11 == 0)
            point.SetExcluded(3, true);
        table.InsertRow(point, table.GetCount());
    }
}

void BM_CollectedTableReadRebuildWrite(benchmark::State& state)
{
    const SReports reports;
    CPressureTableBase source(reports.list);
    FillPoints(source, 10000);
    std::ostringstream image(std::ios::binary);
    source.Write(image);
    const std::string bytes = image.str();

    CPressureTableBase table(reports.list);
    for (auto _ : state) {
        std::istringstream in(bytes, std::ios::binary);
        if (!table.Read(in))
            state.SkipWithError("the table did not read");
        std::ostringstream out(std::ios::binary);
        table.Write(out);
        benchmark::DoNotOptimize(out.tellp());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_CollectedTableReadRebuildWrite)->Unit(benchmark::kMillisecond);

void BM_BuildTargetList200Rows(benchmark::State& state)
{
    CPressureTableBase table{CTableReportList()};
    table.SetPressureModeDirect(CPressureTableBase::kRelativeMode);
    // 100 rising rows every second one with an intermediate target, then 100
    // falling ones.
    for (int index = 0; index < 200; ++index) {
        const double target = index < 100 ? 0.005 + 0.009 * index : 0.9 - 0.009 * (index - 100);
        CPressureData row(0.0, target, 0.0, 0.0, 0);
        if (index % 2 == 1)
            row.GetPressureIncrement().SetRawValue(0.004);
        table.InsertRow(row, table.GetCount());
    }
    std::vector<DPressureAbs> absolute;
    std::vector<DPressureRel> relative;
    std::vector<DVolumeAds> doses;
    std::vector<DEquilibrationInterval> intervals;
    int count = 0;
    for (auto _ : state) {
        if (!table.BuildTargetList(absolute, relative, doses, intervals, count))
            state.SkipWithError("the list was refused");
        benchmark::DoNotOptimize(count);
    }
    state.counters["targets"] = static_cast<double>(relative.size());
}
BENCHMARK(BM_BuildTargetList200Rows)->Unit(benchmark::kMicrosecond);

// The points of a collected table, one node each, as the collected data
// describes its point table.
void BM_ValueTree1000Points(benchmark::State& state)
{
    RegisterConditionsLibrary();
    CPressureTableBase table{CTableReportList()};
    FillPoints(table, 1000);
    using Rows = TDynamicTableDC<CPressureData, 0, 1>;
    const NMeta::SMemberInfo points =
        NMeta::MemberTable<Rows>(0, {}, NMeta::MemberRecord<CPressureData>(0, {}));
    for (auto _ : state) {
        NMeta::STypeValue root;
        points.describe(NMeta::SMemberDesc{static_cast<const Rows*>(&table), {}}, root);
        benchmark::DoNotOptimize(root.members.size());
    }
}
BENCHMARK(BM_ValueTree1000Points)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
