// A live graph during a run on six ports: one new point arrives for each of 6 curves that
// hold 5,000 points; each append refreshes the graph (views rebuilt with autoscaling, laid
// out), then the window is drawn offscreen at 1200 by 800, as the next paint draws it (and,
// to tell the two apart, the same without the drawing).
#include <benchmark/benchmark.h>

#include <QImage>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "reports/output/gui/live/LiveGraphBase.h"
#include "ui/frames/VXViewFrame.h"
#include "tests/bench/BenchApplication.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr int kCurves = 6;
constexpr int kPoints = 5000;

void BM_LiveGraphAppendAndRefresh6x5000(benchmark::State& state)
{
    EnsureBenchApplication();
    CVXViewFrame frame;
    frame.resize(1200, 800);
    CLiveGraphBase live(&frame, kCurves, 0, 0, 1200, 800);
    live.AddLinkedCurves();

    // Isotherm-like curves with room for the points the timing appends.
    const std::size_t room = kPoints + 100000;
    std::vector<std::vector<double>> xs(kCurves, std::vector<double>(room));
    std::vector<std::vector<double>> ys(kCurves, std::vector<double>(room));
    for (int c = 0; c < kCurves; ++c)
        for (std::size_t i = 0; i < room; ++i) {
            const double p = static_cast<double>(i) / room;
            xs[c][i] = p;
            ys[c][i] = (100.0 + 10 * c) * p / (0.05 + p);
        }
    for (int c = 0; c < kCurves; ++c)
        live.SetCurveData(static_cast<std::size_t>(c), kPoints, xs[c].data(), ys[c].data(), false);

    QImage image(1200, 800, QImage::Format_RGB32);
    std::size_t held = kPoints;
    for (auto _ : state) {
        ++held;
        for (int c = 0; c < kCurves; ++c)
            live.SetCurveData(static_cast<std::size_t>(c), held, xs[c].data(), ys[c].data(), true);
        if (state.range(0) != 0)
            live.GetGraphWindow().render(&image);
        if (held + 1 >= room)
            state.SkipWithError("out of points");
    }
}

}  // namespace

// Argument 1: with the drawing; 0: the appends and refreshes alone.
BENCHMARK(BM_LiveGraphAppendAndRefresh6x5000)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace VESTRA_BENCH_FILE
