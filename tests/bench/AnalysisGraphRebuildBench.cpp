// The analysis window's live graph rebuilding every curve, as it does after each new point
// of any port: six samples of 2,000 collected points each, reduced and converted to the
// user's units, offscreen.
#include <benchmark/benchmark.h>

#include <memory>

#include "isotherm/collected/GasAdsCollectedData.h"
#include "operation/analysis/gui/GasAnalysisStateGraphView.h"
#include "reports/model/items/DataSetColumn.h"
#include "operation/analysis/gui/GasReviewState.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/ports/OperationSamplesData.h"
#include "storage/manager/FileManager.h"
#include "tests/bench/BenchApplication.h"
#include "tests/support/TempFolder.h"
#include "ui/frames/VXViewFrame.h"

namespace VESTRA_BENCH_FILE {

namespace {

// Six samples are filled with steadily rising points and put behind a review state, from which the
// graph view gets its curves. Once each curve is seen to hold all its points, RebuildCurves alone
// is timed; making the files and entering the points stay outside the loop.
constexpr int kPorts = 6;
constexpr int kPoints = 2000;

void BM_AnalysisGraphRebuild6x2000(benchmark::State& state)
{
    EnsureBenchApplication();
    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    auto samples = std::make_shared<CGasAnalysisSamplesData>(kPorts);
    for (int port = 0; port < kPorts; ++port) {
        const std::string name = "bench" + std::to_string(port) + ".SMP";
        std::shared_ptr<CGasAdsSample> sample =
            CreateGasAdsSample(manager, CFileSpec(CStr::FromUtf8((folder / name).string())), 4);
        CGasAdsCollectedData* data = sample->GetGasAdsCollectedData();
        data->SetPortNumber(static_cast<std::uint16_t>(port + 1));
        // The suspend and resume calls bracket the whole fill, so that 2,000 SetPoint calls do not
        // each set off a notification.
        data->SuspendNotify();
        for (int i = 0; i < kPoints; ++i)
            data->SetPoint(static_cast<std::uint16_t>(i), 0.4 * (i + 1), 2.0 * (i + 1), static_cast<std::uint16_t>(i),
                           true);
        data->ResumeNotify();
        samples->SetSample(port, sample);
    }
    CGasReviewState review(nullptr, samples);
    CVXViewFrame frame;
    frame.resize(1200, 800);
    // The graph is given pointers to the frame and the review state, so it must be declared after
    // both: locals are destroyed in reverse order.
    CGasAnalysisStateGraphView graph(&frame, &review, 0, 0, 1200, 800);
    // A short curve does not return from here; after SkipWithError the timed loop below runs no
    // passes.
    for (int curve = 0; curve < kPorts; ++curve)
        if (graph.GetXColumn(static_cast<std::size_t>(curve))->GetCount() != kPoints)
            state.SkipWithError("a curve lacks its points");
    for (auto _ : state)
        graph.RebuildCurves();
    // Counts points, not curves: one rebuild is 6 * 2,000 = 12,000 items.
    state.SetItemsProcessed(state.iterations() * kPorts * kPoints);
}

}  // namespace

BENCHMARK(BM_AnalysisGraphRebuild6x2000)->Unit(benchmark::kMillisecond);

}  // namespace VESTRA_BENCH_FILE
