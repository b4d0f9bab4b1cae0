// File > List Files over a folder of 1,000 sample files: the
// report model of every file's number, name, date, time, description and state from the
// folder's warm attribute cache. The time and the peak memory a file should stay the same.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/files/FileSpec.h"
#include "logs/gui/FileListReport.h"
#include "platform/ProgramFolder.h"
#include "reports/model/items/ReportModel.h"
#include "storage/attributes/FileAttr.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/bench/BenchApplication.h"
#include "tests/support/PeakResident.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_BENCH_FILE {

namespace {

namespace fs = std::filesystem;

CStr Utf8(const fs::path& path) { return CStr::FromUtf8(path.string()); }

// A program folder with a data folder of that many sample files, its cache built.
class CSampleFolder {
public:
    explicit CSampleFolder(int count)
    {
        platform::SetProgramFolder(m_folder.Path(), "vestra");
        std::ofstream(m_folder / "vestra.INI") << "[FileSelector]\n";
        fs::create_directories(m_folder / "data");
        m_subsystem = std::make_unique<CFileSubsystem>(CStr(u"4850"), CFileSpec(Utf8(m_folder / "vestra.INI")),
                                                       CFileSpec(Utf8(m_folder / "vestra.INI")));
        SetFileSubsystem(m_subsystem.get());
        m_subsystem->BuildDirectoryInfoTable();
        for (int i = 0; i < count; ++i) {
            const fs::path path = m_folder / "data" / ("S" + std::to_string(100000 + i) + ".SMP");
            CSubsetFile file(nullptr, CFileSpec(Utf8(path)), SHubCode(), CSubsetFile::kModeCreate);
            if (!file.OpenForWriting())
                continue;
            file.SetAttribute(FileAttrId::Identity, CStr(u"4850"));
            file.SetAttribute(FileAttrId::Status, CStr(u"1"));
            file.SetAttribute(FileAttrId::Description, CStr::FromUtf8("BET of sample " + std::to_string(i)));
            file.Commit();
            files.push_back(Utf8(path));
        }
        // A first listing fills the cache, as the lab's folders have it.
        CFileListReport::BuildModel(CStr(u"List"), files, Manager(), nullptr);
    }
    ~CSampleFolder() { SetFileSubsystem(nullptr); }

    CFileManager& Manager() { return m_subsystem->GetFileManager(); }
    std::vector<CStr> files;

private:
    TempFolder m_folder;
    std::unique_ptr<CFileSubsystem> m_subsystem;
};

void BM_ListFiles(benchmark::State& state)
{
    EnsureBenchApplication();
    const int count = static_cast<int>(state.range(0));
    CSampleFolder folder(count);
    if (static_cast<int>(folder.files.size()) != count)
        state.SkipWithError("the sample files could not be written");
    const auto isSample = [](const CFileSpec&) { return true; };
    peak_resident::CPeakGrowth growth;
    for (auto _ : state) {
        auto model = CFileListReport::BuildModel(CStr(u"List"), folder.files, folder.Manager(), isSample);
        benchmark::DoNotOptimize(model.get());
    }
    const double peak = static_cast<double>(growth.Bytes());
    state.counters["peak_MB"] = peak / (1024.0 * 1024.0);
    state.counters["peak_B_per_file"] = peak / count;
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * count);
}
BENCHMARK(BM_ListFiles)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
