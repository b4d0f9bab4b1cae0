// A save writes the whole file anew beside the old one and renames it over it, so that a
// failed save never touches the file: what that costs a user, for a sample with 1,000
// points and for one holding a 10 MB block besides (the whole file is copied), saved in
// place and as a new file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/SubsetFile.h"
#include "tests/storage/subset/RawBlocks.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_BENCH_FILE {

namespace {

CFileSpec SpecOf(const std::filesystem::path& path)
{
    return CFileSpec(CStr::FromUtf8(path.string()));
}

class CSavedSample {
public:
    explicit CSavedSample(std::size_t bulkBytes)
    {
        {
            auto sample = CreateGasAdsSample(manager, spec, 4);
            CGasAdsCollectedData& data = *sample->GetGasAdsCollectedData();
            for (std::uint16_t point = 0; point < 1000; ++point)
                data.SetPoint(point, 1.0 + 0.7 * point, 0.01 * point, point, true);
            sample->Save(CFileSpec::Empty());
        }
        if (bulkBytes > 0) {
            CSubsetFile file(nullptr, spec, SHubCode(), CSubsetFile::kModeReadWrite);
            // A block of another program's section, as large as asked.
            test_support::CRawBlock bulk(900, std::string(bulkBytes, 'b'));
            file.WriteItem(bulk);
            file.Commit();
        }
    }

    CAdsorptiveLibraryGuard noLibrary;
    TempFolder folder;
    CFileManager manager{CStr(u"4850"), true};
    CFileSpec spec = SpecOf(folder / "bench.SMP");
};

void BM_SaveInPlace(benchmark::State& state)
{
    CSavedSample file(static_cast<std::size_t>(state.range(0)));
    auto sample = CreateGasAdsSample(file.manager, file.spec, 4);
    for (auto _ : state)
        benchmark::DoNotOptimize(sample->Save(CFileSpec::Empty()));
}
BENCHMARK(BM_SaveInPlace)->Arg(0)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

void BM_SaveAsNewFile(benchmark::State& state)
{
    CSavedSample file(static_cast<std::size_t>(state.range(0)));
    auto sample = CreateGasAdsSample(file.manager, file.spec, 4);
    int copy = 0;
    for (auto _ : state) {
        const CFileSpec target = SpecOf(file.folder / ("copy" + std::to_string(copy++) + ".SMP"));
        benchmark::DoNotOptimize(sample->Save(target));
    }
}
BENCHMARK(BM_SaveAsNewFile)->Arg(0)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
