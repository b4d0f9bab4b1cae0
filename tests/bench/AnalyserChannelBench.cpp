// Decoding the analyser's operation status for 32 observers and a readings record for 5
// sinks: both arrive several times a second for every unit.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "instrument/channels/CommManual.h"
#include "instrument/channels/CommOperation.h"
#include "instrument/channels/CommOperationNotify.h"
#include "instrument/channels/ManualSnk.h"

namespace VESTRA_BENCH_FILE {

namespace {

// Each benchmark attaches its receivers to one channel and then feeds it the two records from
// Records in turn, so a timed pass is one message decoded and handed to all the attached
// receivers, not to one of them. The receivers only add to a sum or a count, which keeps their own
// share of the time small.
class CountingObserver : public CCommOperationNotify {
public:
    void OnValueA(int, float value, std::uint16_t) override { sum += value; }
    void OnStatusDone() override { ++done; }
    double sum = 0;
    int done = 0;
};

class CountingSink : public CManualSnk {
public:
    void OnPressureA(int, double first, double) override { sum += first; }
    void OnReadingsDone() override { ++done; }
    double sum = 0;
    int done = 0;
};

// Alternates two records whose values all differ, so that every item changes.
std::vector<std::vector<std::uint8_t>> Records(std::size_t size)
{
    std::vector<std::vector<std::uint8_t>> records(2, std::vector<std::uint8_t>(size, 0));
    for (std::size_t i = 0; i < size; ++i) {
        // The cast keeps the low byte, so the values wrap at 256, yet the two records still differ
        // at every index: index 2 holds 14 and 15, index 73 holds 255 and 0.
        records[0][i] = static_cast<std::uint8_t>(i * 7);
        records[1][i] = static_cast<std::uint8_t>(i * 7 + 1);
    }
    return records;
}

void BM_AnalyserOperationStatus32Observers(benchmark::State& state)
{
    CCommOperation channel(nullptr, 6, nullptr);
    // Declared after the channel, so the observers are destroyed before the channel they were
    // attached to.
    std::vector<std::unique_ptr<CountingObserver>> observers;
    for (int i = 0; i < 32; ++i) {
        observers.push_back(std::make_unique<CountingObserver>());
        observers.back()->Attach(&channel);
    }
    const auto records = Records(CCommOperation::kStatusSize);
    std::size_t n = 0;
    for (auto _ : state) {
        // The counter lives outside the loop, so passes take records 0, 1, 0, 1 and no record
        // follows itself.
        const auto& record = records[n++ % 2];
        channel.ReceiveMessage(100, record.data(), static_cast<std::uint32_t>(record.size()));
    }
    benchmark::DoNotOptimize(observers.front()->sum);
}
BENCHMARK(BM_AnalyserOperationStatus32Observers);

void BM_AnalyserReadings5Sinks(benchmark::State& state)
{
    CCommManual channel(nullptr, 6);
    std::vector<std::unique_ptr<CountingSink>> sinks;
    for (int i = 0; i < 5; ++i) {
        sinks.push_back(std::make_unique<CountingSink>());
        sinks.back()->Attach(&channel);
    }
    const auto records = Records(CCommManual::kReadingsSize);
    std::size_t n = 0;
    for (auto _ : state) {
        const auto& record = records[n++ % 2];
        channel.ReceiveMessage(100, record.data(), static_cast<std::uint32_t>(record.size()));
    }
    // Gives the summed values a use after the loop, so the compiler cannot treat them as dead.
    benchmark::DoNotOptimize(sinks.front()->sum);
}
BENCHMARK(BM_AnalyserReadings5Sinks);

} // namespace

}  // namespace VESTRA_BENCH_FILE
