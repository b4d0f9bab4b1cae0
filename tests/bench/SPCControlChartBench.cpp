// The SPC control chart of three variables over 200 samples whose SPC values are already
// at hand (each sample answers from its section at once, as a clean cached block does):
// the print task whole (build, chart page, data-table page) and one build step.
#include <benchmark/benchmark.h>

#include <string>

#include "reports/model/items/ReportModel.h"
#include "spc/report/SPCControl.h"
#include "spc/report/SPCPrint.h"
#include "tests/bench/BenchApplication.h"
#include "tests/spc/report/SPCChartFixture.h"

namespace VESTRA_BENCH_FILE {

namespace {

using namespace spc_chart_test;

constexpr int kSamples = 200;

std::unique_ptr<CSPCControl> ControlChart(CFakeMakeSPCData& factory)
{
    auto control = std::make_unique<CSPCControl>(nullptr, ListOf({kC, kR, kB}));
    for (int i = 0; i < kSamples; ++i) {
        const std::u16string name = u"/no/folder/s" + CStr::FromUtf8(std::to_string(i)).Text() + u".SMP";
        AddSample(*control, factory, name,
                  {1'700'000'000 + 600 * i, {{kC, 100.0 + i % 7}, {kR, 0.999 - 0.0001 * (i % 5)}, {kB, 0.5 + i % 3}}});
    }
    control->graphs[0].SetVariable(Var(kC));
    control->graphs[1].SetVariable(Var(kR));
    control->graphs[2].SetVariable(Var(kB));
    for (CControlGraph& graph : control->graphs) {
        graph.centreKind = CControlGraph::kMeanCenter;
        graph.limitKind = CControlGraph::kSigmaLimits;
    }
    control->sortKind = 3;
    control->dataTable = 1;
    control->samples.SetSources(&factory, nullptr);
    return control;
}

void BM_SPCControlChart200Samples(benchmark::State& state)
{
    EnsureBenchApplication();
    CFakeMakeSPCData factory;
    for (auto _ : state) {
        auto model = std::make_shared<CReportModel>();
        // The folder does not exist: the task ends with its warning instead of a window.
        CInteruptFunc* step = new CSPCPrint(ControlChart(factory), model);
        while (step)
            step = step->Run();
        benchmark::DoNotOptimize(model->GetReportTypes().GetCount());
    }
}
BENCHMARK(BM_SPCControlChart200Samples)->Unit(benchmark::kMillisecond);

void BM_SPCControlChartOneSampleStep(benchmark::State& state)
{
    EnsureBenchApplication();
    CFakeMakeSPCData factory;
    std::unique_ptr<CSPCControl> control = ControlChart(factory);
    CSPCVarTable variables(true);
    int sortKind = 0;
    control->GetReportVariables(variables, sortKind);
    std::unique_ptr<CSPCBuildTable> build;
    int left = 0;
    for (auto _ : state) {
        if (left == 0) {
            state.PauseTiming();
            build = control->samples.PrepareBuild(variables, sortKind, false, false, control->GetVarList());
            build->Run();  // start
            left = kSamples;
            state.ResumeTiming();
        }
        build->Run();
        --left;
    }
}
BENCHMARK(BM_SPCControlChartOneSampleStep)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
