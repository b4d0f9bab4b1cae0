// A sample file is opened by every report, editor and file list that shows it: a sample
// with all nine blocks and 1,000 isotherm points opens (every section read and wired,
// the collected data reduced) well under 1 ms of CPU, and saves in place (the whole file
// written anew beside the old one and renamed over it) in about 2 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/time/TimeStamp.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/log/SampleLog.h"
#include "storage/manager/FileManager.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr std::uint16_t kPoints = 1000;

CFileSpec SpecOf(const std::filesystem::path& path)
{
    return CFileSpec(CStr::FromUtf8(path.string()));
}

// A sample file with every section, a log entry and 1,000 adsorption points.
class CSampleFile {
public:
    CSampleFile()
    {
        auto sample = CreateGasAdsSample(manager, spec, 4);
        sample->GetSmpInfo()->SetDescription(1, CStr(u"bench sample"));
        sample->GetSampleLog()->AddEntry(CTimeStamp(), CStr(u"made"));
        CGasAdsCollectedData& data = *sample->GetGasAdsCollectedData();
        for (std::uint16_t point = 0; point < kPoints; ++point)
            data.SetPoint(point, 1.0 + 0.7 * point, 0.01 * point, point, true);
        sample->Save(CFileSpec::Empty());
    }

    CAdsorptiveLibraryGuard noLibrary;
    TempFolder folder;
    CFileManager manager{CStr(u"4850"), true};
    CFileSpec spec = SpecOf(folder / "bench.SMP");
};

void BM_OpenSampleWithAllBlocks(benchmark::State& state)
{
    CSampleFile file;
    for (auto _ : state) {
        auto sample = CreateGasAdsSample(file.manager, file.spec, 3);
        benchmark::DoNotOptimize(sample->GetGasAdsCollectedData()->GetPointCount());
    }
}
BENCHMARK(BM_OpenSampleWithAllBlocks)->Unit(benchmark::kMicrosecond);

void BM_SaveSampleWithAllBlocks(benchmark::State& state)
{
    CSampleFile file;
    auto sample = CreateGasAdsSample(file.manager, file.spec, 4);
    for (auto _ : state)
        benchmark::DoNotOptimize(sample->Save(CFileSpec::Empty()));
}
BENCHMARK(BM_SaveSampleWithAllBlocks)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
