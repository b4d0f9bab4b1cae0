// File > List Files over folders of 1,000 and 10,000 sample files: the report model of
// every file's number, name, date, time, description and state from the folder's warm
// attribute cache. The time and the peak memory a file should stay the same. The folder
// is made of copies of one written sample (writing each file makes it durable, seconds
// a thousand files), and the first listing that builds its cache is timed once.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/log/Logger.h"
#include "logs/gui/FileListReport.h"
#include "platform/ProgramFolder.h"
#include "reports/model/items/ReportModel.h"
#include "storage/attributes/FileAttr.h"
#include "storage/cache/AttributeCache.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/bench/BenchApplication.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/support/PeakResident.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_BENCH_FILE {

namespace {

namespace fs = std::filesystem;

CStr Utf8(const fs::path& path) { return CStr::FromUtf8(path.string()); }

// A program folder with a data folder of that many copies of one sample file, as a lab
// gathers them. The first listing, which reads every file into the folder's new
// attribute cache (every question to stop answered Yes), is timed once.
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
        const fs::path first = m_folder / "data" / "S100000.SMP";
        {
            CSubsetFile file(nullptr, CFileSpec(Utf8(first)), SHubCode(), CSubsetFile::kModeCreate);
            if (!file.OpenForWriting())
                return;
            file.SetAttribute(FileAttrId::Identity, CStr(u"4850"));
            file.SetAttribute(FileAttrId::Status, CStr(u"1"));
            file.SetAttribute(FileAttrId::Description, CStr(u"BET of silica"));
            file.Commit();
        }
        files.push_back(Utf8(first));
        std::error_code error;
        for (int i = 1; i < count && !error; ++i) {
            const fs::path path = m_folder / "data" / ("S" + std::to_string(100000 + i) + ".SMP");
            fs::copy_file(first, path, error);
            files.push_back(Utf8(path));
        }
        // Copies made within this second would be read again at the next listing.
        std::this_thread::sleep_for(std::chrono::milliseconds(1200));
        const auto saved = CLogger::Replace();
        CLogger::Get()->AttachUI(
            std::make_unique<FakeLogUI>(m_folder / "vestra.LOG", kDefaultLogLimit, std::make_shared<LogUIRecord>()));
        const auto start = std::chrono::steady_clock::now();
        FileListing listing;
        Manager().ListFolderAttributes(CFileSpec(Utf8(first)), listing, {}, {});
        firstListingMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        CLogger::Replace(saved);
        if (CAttributeCache* cache = Manager().OpenAttributeCache(CFileSpec(Utf8(first))))
            cached = cache->GetEntryCount();
    }
    ~CSampleFolder() { SetFileSubsystem(nullptr); }

    CFileManager& Manager() { return m_subsystem->GetFileManager(); }
    std::vector<CStr> files;
    double firstListingMs = 0;
    std::size_t cached = 0;

private:
    TempFolder m_folder;
    std::unique_ptr<CFileSubsystem> m_subsystem;
};

void BM_ListFiles(benchmark::State& state)
{
    EnsureBenchApplication();
    const int count = static_cast<int>(state.range(0));
    CSampleFolder folder(count);
    if (folder.cached != static_cast<std::size_t>(count))
        state.SkipWithError("the sample files could not be written and cached");
    const auto isSample = [](const CFileSpec&) { return true; };
    peak_resident::CPeakGrowth growth;
    for (auto _ : state) {
        auto model = CFileListReport::BuildModel(CStr(u"List"), folder.files, folder.Manager(), isSample);
        benchmark::DoNotOptimize(model.get());
    }
    const double peak = static_cast<double>(growth.Bytes());
    state.counters["peak_MB"] = peak / (1024.0 * 1024.0);
    state.counters["peak_B_per_file"] = peak / count;
    state.counters["first_listing_ms"] = folder.firstListingMs;
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * count);
}
BENCHMARK(BM_ListFiles)->Arg(1000)->Arg(10000)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
