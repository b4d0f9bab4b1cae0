// A long analyser script: 10,000 mixed steps naming 100 recordings, compiled into the
// 1,024,000-byte buffer a service-test run sends, and its stored form written and read.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>

#include "scripts/editing/AnlScript.h"
#include "scripts/records/Script4810.h"
#include "scripts/steps/AnalyserSteps.h"
#include "scripts/steps/AnlStep.h"
#include "scripts/steps/StoreRecordingStep.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"

namespace VESTRA_BENCH_FILE {

namespace {

// MixedScript builds one script of 10,000 steps before the timing, and the two benchmarks put it
// through different outputs: the binary form in a fixed-size buffer, and the stored form, which is
// read back into a second script. Buffer, streams and second script are made anew in every pass,
// so their construction is part of the time.
constexpr std::uint32_t kRunBuffer = 1024000;

// The code must belong to a registered analyser step, as the cast result is used directly;
// MixedScript therefore registers the steps first. Cloning gives every inserted step its own
// object.
std::unique_ptr<CScrAnlStep> Prototype(std::uint16_t code)
{
    return dynamic_cast<const CScrAnlStep*>(GetInstrumentFileNames(kAnalyserKind).GetObject(code))->Clone();
}

// Per 100 steps: one store recording of its own name, then a repeat block holding waits,
// comments, set-valves steps and an if block.
std::unique_ptr<CScrAnlScript> MixedScript()
{
    RegisterAnalyserSteps();
    auto script = std::make_unique<CScrAnlScript>(kAnalyserKind);
    const std::uint16_t body[] = {kStepWait, kStepComment, kStepSetValves, kStepDoIfStart, kStepWait, kStepDoIfStop};
    for (int block = 0; block < 100; ++block) {
        auto store = std::make_unique<CScrAnlStoreRecording>();
        store->data.name = CStr::FromUtf8("Recording " + std::to_string(block));
        store->data.flags[static_cast<std::size_t>(block % 45)] = 1;
        // Must come before the insertion, which moves the step away and leaves store null.
        store->RegisterRecording(script->GetRecordingRegistry());
        script->InsertStep(std::move(store), script->GetStepCount());
        script->InsertStep(Prototype(kStepRepeatStart), script->GetStepCount());
        // With the store step and the two repeat steps, 97 makes 100 a block. It is 16 rounds of
        // six plus one wait, so each if block is closed before the repeat stops; a count of 100
        // would end on an open kStepDoIfStart (99 % 6 = 3).
        for (int i = 0; i < 97; ++i)
            script->InsertStep(Prototype(body[i % 6]), script->GetStepCount());
        script->InsertStep(Prototype(kStepRepeatStop), script->GetStepCount());
    }
    return script;
}

void BM_AnalysisScriptCompile10000Steps(benchmark::State& state)
{
    const auto script = MixedScript();
    for (auto _ : state) {
        CScrScript4810 buffer(kRunBuffer);
        benchmark::DoNotOptimize(script->WriteBinary(buffer));
        if (buffer.IsOverflow()) {
            // SkipWithError does not leave a range-for loop that is already running, hence the
            // return.
            state.SkipWithError("the script did not fit its buffer");
            return;
        }
    }
    state.counters["steps"] = script->GetStepCount();
}
BENCHMARK(BM_AnalysisScriptCompile10000Steps)->Unit(benchmark::kMillisecond);

void BM_AnalysisScriptStoreAndRead10000Steps(benchmark::State& state)
{
    const auto script = MixedScript();
    for (auto _ : state) {
        std::ostringstream out;
        script->Write(out);
        std::istringstream in(out.str());
        CScrAnlScript back(kAnalyserKind);
        // Compares the number of steps only, not their contents.
        if (back.Read(in) == 0 || back.GetStepCount() != script->GetStepCount()) {
            state.SkipWithError("the stored script did not read back");
            return;
        }
    }
}
BENCHMARK(BM_AnalysisScriptStoreAndRead10000Steps)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
