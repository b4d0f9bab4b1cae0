// Every adsorptive combo box and every look-up of an adsorptive by name builds the list
// of available adsorptives: one section per adsorptive file of the library. Over a
// library of 200 files of the shipped size the list is built in well under 100 ms once
// the files are in the system's cache.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "conditions/adsorptive/AvailableAdsorptives.h"
#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "storage/StorageLibrary.h"
#include "storage/manager/FileManager.h"
#include "tests/support/EnvironmentPath.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr int kLibraryFiles = 200;

// One library folder of 200 copies of the shipped nitrogen file.
class CLibraryOf200 {
public:
    CLibraryOf200()
    {
        RegisterStorageLibrary();
        const std::filesystem::path shipped = GasDataFolder() / "N2.ADP";
        for (int i = 0; i < kLibraryFiles; ++i)
            std::filesystem::copy_file(shipped, m_folder / ("G" + std::to_string(i) + ".ADP"));
        CFileSpec folder;
        folder.SetDirectory(CStr::FromUtf8(m_folder.Path().string()));
        SetAdsorptiveFolderSource([folder] { return std::optional<std::vector<CFileSpec>>({folder}); });
    }
    ~CLibraryOf200() { SetAdsorptiveFolderSource({}); }

    CFileManager& Manager() { return m_manager; }

private:
    TempFolder m_folder;
    CFileManager m_manager{CStr(u"4850"), true};
};

void BM_AvailableAdsorptivesOf200(benchmark::State& state)
{
    CLibraryOf200 library;
    // Warms the cache, and shows that every file is listed.
    if (GetAvailableAdsorptives(&library.Manager(), kAdsorptiveListMode).size() != kLibraryFiles)
        state.SkipWithError("the library does not list its 200 files");
    for (auto _ : state) {
        const auto list = GetAvailableAdsorptives(&library.Manager(), kAdsorptiveListMode);
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_AvailableAdsorptivesOf200)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
