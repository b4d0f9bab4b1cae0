// Listing a folder of 5,000 data files from a warm attribute cache: the folder
// walk, the time comparison per file and the filtered listing, with and
// without the database load of a newly made cache.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/files/FileSpec.h"
#include "storage/attributes/FAttrGroup.h"
#include "storage/cache/AttributeCache.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_BENCH_FILE {

namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 5000;
constexpr std::int64_t kTime = 1600000000;

// Every file is cached already: a re-read would be a fault of the cache.
class CountingOwner : public CAttributeCacheOwner {
public:
    bool PeekAttributes(const CFileSpec&, CFAttrGroup&) override
    {
        ++peeks;
        return false;
    }
    int peeks = 0;
};

CFileSpec FolderSpec(const fs::path& folder)
{
    return CFileSpec(CStr::FromUtf8(folder.string() + "/"));
}

// 5,000 files with the attributes of sample files, entered through the cache
// as a commit enters them.
class Fixture {
public:
    Fixture()
    {
        CAttributeCache cache(&m_owner, FolderSpec(m_folder.Path()), {});
        for (int i = 0; i < kFiles; ++i) {
            const fs::path file = m_folder / ("Sample " + std::to_string(10000 + i) + ".SMP");
            std::ofstream(file, std::ios::binary) << "data";
            fs::last_write_time(file, std::chrono::file_clock::from_sys(
                                          std::chrono::sys_seconds{std::chrono::seconds(kTime + i)}));
            CFAttrGroup group;
            group.SetAttribute(0, CStr(u"4850"));
            group.SetAttribute(1, CStr(u"V01.00"));
            group.SetAttribute(2, CStr(u"Sample"));
            group.SetAttribute(3, CStr::FromUtf8(std::to_string(i % 4 == 0 ? 16 : 2)));
            group.SetAttribute(4, CStr::FromUtf8("Zeolite batch " + std::to_string(i) + ", nitrogen at 77 K"));
            group.SetAttribute(9, CStr(u"Tube 3"));
            cache.SetEntry(CFileSpec(CStr::FromUtf8(file.string())), group, kTime + i);
        }
    }

    CFileSpec Folder() const { return FolderSpec(m_folder.Path()); }
    CountingOwner& Owner() { return m_owner; }

private:
    TempFolder m_folder;
    CountingOwner m_owner;
};

Fixture& SharedFixture()
{
    static Fixture fixture;
    return fixture;
}

const FileAttrList kInclude = {SFileAttr(0, L"4850")};
const FileAttrList kExclude = {SFileAttr(3, L"16")};

void Report(benchmark::State& state, const FileListing& records, int peeks)
{
    state.counters["files"] = static_cast<double>(records.size());
    state.counters["rereads"] = peeks;
    if (records.size() != kFiles - kFiles / 4 || peeks != 0)
        state.SkipWithError("the warm listing did not list every file from the cache");
}

// The file selector refreshing an open folder: the cache object is kept.
void BM_ListWarmCache(benchmark::State& state)
{
    Fixture& fixture = SharedFixture();
    CAttributeCache cache(&fixture.Owner(), fixture.Folder(), {});
    FileListing records;
    cache.List(records, kInclude, kExclude);
    const int before = fixture.Owner().peeks;
    for (auto _ : state) {
        cache.List(records, kInclude, kExclude);
        benchmark::DoNotOptimize(records.data());
    }
    Report(state, records, fixture.Owner().peeks - before);
}
BENCHMARK(BM_ListWarmCache)->Unit(benchmark::kMillisecond);

// The first look at the folder after the program starts: a new cache loads the database.
void BM_ListNewCacheWarmDatabase(benchmark::State& state)
{
    Fixture& fixture = SharedFixture();
    FileListing records;
    const int before = fixture.Owner().peeks;
    for (auto _ : state) {
        CAttributeCache cache(&fixture.Owner(), fixture.Folder(), {});
        cache.List(records, kInclude, kExclude);
        benchmark::DoNotOptimize(records.data());
    }
    Report(state, records, fixture.Owner().peeks - before);
}
BENCHMARK(BM_ListNewCacheWarmDatabase)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
