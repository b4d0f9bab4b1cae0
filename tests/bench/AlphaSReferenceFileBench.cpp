// Loading an alpha-s reference file of 10,000 points (the most a file gives), as the
// options editor does: the file read from disk and its points put into a reference
// table of the report's kind. Should stay under 20 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calc/reference/AlphaSReferenceFile.h"
#include "core/data/DynamicTable.h"
#include "storage/reflection/VXPoint.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_BENCH_FILE {

namespace {

void BM_ReadAlphaSReference10000(benchmark::State& state)
{
    const TempFolder folder;
    const std::filesystem::path path = folder.Path() / "reference.ALS";
    std::vector<alphas_file::SPoint> points;
    for (int i = 0; i < 10000; ++i)
        points.push_back({(i + 1) / 10001.0, 0.05 + i * 0.0987654321});
    if (!alphas_file::WriteReferenceFile(path, 12.5, points)) {
        state.SkipWithError("the file could not be written");
        return;
    }
    for (auto _ : state) {
        alphas_file::SReference read;
        alphas_file::ReadReferenceFile(path, read);
        TDynamicTableBase<CVXPoint, 0> table;
        for (const alphas_file::SPoint& point : read.points)
            table.Append(CVXPoint(point.x, point.y));
        benchmark::DoNotOptimize(table.GetCount());
    }
}
BENCHMARK(BM_ReadAlphaSReference10000)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
