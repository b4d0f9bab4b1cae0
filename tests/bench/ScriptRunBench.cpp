// One report script run, from posting the job to its harvested outputs: a script that
// declares one graph of 1,000 points. The interpreter and numpy are loaded by a first run
// before the timing starts.
#include <benchmark/benchmark.h>

#include <memory>

#include "scripting/python/PyManager.h"
#include "scripting/udr/UDROutput.h"
#include "scripting/udr/UDRScript.h"

namespace VESTRA_BENCH_FILE {

namespace {

class CBenchScriptJob : public CUDRScript {
public:
    using CUDRScript::CUDRScript;
    CStr GetDataType() const override { return CStr(u"Physisorption"); }
    bool FillData(boost::python::dict&) override { return true; }
};

const char* const kScript =
    "x = [i * 0.001 for i in range(1000)]\n"
    "graph('Isotherm', 'Relative pressure', 'Quantity adsorbed').add('Sample', x, [v * 2.0 for v in x])\n";

size_t RunOnce() {
    auto output = std::make_shared<CUDRSubReport>();
    auto job = std::make_shared<CBenchScriptJob>(output, CStr(), CStr::FromUtf8(kScript));
    CPyManager::Instance().PostJob(job);
    job->Completion().Wait();
    return output->Items().size();
}

void BM_ScriptRunOneGraphOf1000Points(benchmark::State& state) {
    if (RunOnce() != 1) {
        state.SkipWithError("the script declared no graph");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(RunOnce());
}
BENCHMARK(BM_ScriptRunOneGraphOf1000Points)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
