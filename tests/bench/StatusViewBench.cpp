// One status record from the analyser delivered to a six-port full status view and a
// last-point view, each repainted once offscreen: what the unit's status window costs per
// status poll.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QMdiArea>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "instrument/channels/CommOperation.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/unit/Instrument.h"
#include "operation/analysis/gui/FullStatusView.h"
#include "operation/analysis/gui/LastPointStatusView.h"
#include "tests/bench/BenchApplication.h"
#include "ui/frames/MdiClient.h"
#include "ui/frames/VXViewFrame.h"

namespace VESTRA_BENCH_FILE {

namespace {

// Creates no views of its own and reports success, so the benchmark can build the two views itself
// with this frame as their parent.
class BenchFrame : public CVXViewFrame {
public:
    bool CreateViews() override { return true; }
};

// Copies the bytes, so the offset need not be aligned for T. Callers name T because it fixes the
// field's width: a plain 40 would be deduced as int and write four bytes instead of two. There is
// no bounds check; at plus the size of T must stay within the record.
template <class T>
void Put(std::vector<std::uint8_t>& record, std::size_t at, T value) {
    std::memcpy(record.data() + at, &value, sizeof value);
}

// A status in which every port is adsorbing, its point values moved on by the step.
std::vector<std::uint8_t> Status(int step) {
    // Bytes not set below stay zero. The record must hold at least 668 bytes, where the last field
    // of the sixth port ends (592 + 72 + 4).
    std::vector<std::uint8_t> record(CCommOperation::kStatusSize, 0);
    for (int p = 0; p < 6; ++p) {
        // Port blocks are 80 bytes apart from offset 192: port 0 starts at 192, port 5 at 592.
        const std::size_t block = 192u + 80u * static_cast<std::size_t>(p);
        record[block + 26] = 1;
        Put<std::int8_t>(record, block + 27, 2);
        record[block + 28] = static_cast<std::uint8_t>(step % 100);
        record[block + 30] = 1;
        record[block + 31] = 1;
        Put<std::uint16_t>(record, block + 34, static_cast<std::uint16_t>(step));
        // Runs from 0 to 39 and so stays below the 40 written next to it; step 40 starts again at
        // 0.
        Put<std::uint16_t>(record, block + 36, static_cast<std::uint16_t>(step % 40));
        Put<std::uint16_t>(record, block + 38, 40);
        // Differs by port and by step: port 2 at step 1 gets 102.01. Successive records are
        // therefore never identical.
        Put<double>(record, block + 40, 100.0 + 0.01 * step + p);
        Put<double>(record, block + 48, 0.1 + 0.0001 * step);
        Put<double>(record, block + 56, 20.0 + 0.001 * step);
        Put<double>(record, block + 64, 760.0 + 0.001 * step);
        Put<std::uint32_t>(record, block + 72, 1);
    }
    return record;
}

void BM_StatusRecordToFullAndLastPointViews(benchmark::State& state) {
    EnsureBenchApplication();
    QMdiArea area;
    // Set before the frame is created and reset to null once the frame is gone, since the area is
    // a local of this function.
    SetViewFrameMdiArea(&area);
    auto* frame = new BenchFrame;
    frame->CreateFrame(QRect(0, 0, 1000, 800));
    auto config = std::make_shared<CInstConfig4810>(1);
    // Matches the six blocks that Status fills, and is set before the unit and the views are built
    // on the configuration.
    config->SetNumPorts(6);
    auto unit = std::make_unique<CInstrument>(nullptr, config);
    auto* full = new CFullStatusView(frame, unit.get());
    full->resize(1000, full->GetPreferredHeight());
    auto* lastPoint = new CLastPointStatusView(frame, unit.get(), 6, 6);
    lastPoint->resize(1000, lastPoint->GetPreferredHeight());
    int step = 0;
    for (auto _ : state) {
        // Building the record is inside the timed loop, so its small cost is part of the figure.
        const std::vector<std::uint8_t> record = Status(++step);
        unit->GetOperation()->ReceiveMessage(100, record.data(), static_cast<std::uint32_t>(record.size()));
        // grab() renders the widget at once, without waiting for the event loop, so each pass
        // includes one repaint of each view.
        benchmark::DoNotOptimize(full->grab().toImage());
        benchmark::DoNotOptimize(lastPoint->grab().toImage());
    }
    // The views hold a pointer to the unit and are children of the frame, so they go first.
    // Deleting the frame first would make Qt delete them, and these deletes would then free them
    // twice.
    delete lastPoint;
    delete full;
    unit.reset();
    delete frame;
    SetViewFrameMdiArea(nullptr);
}
BENCHMARK(BM_StatusRecordToFullAndLastPointViews)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
