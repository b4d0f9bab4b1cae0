// Adsorptive files are opened whenever a sample, a method or an editor shows its gas,
// and the library is listed by every adsorptive combo box:
// - an adsorptive file of the shipped size (its gas table ~110 KB) opens in well under
//   1 ms of CPU in the shipped library;
// - a library of 200 adsorptive files is searched by short name from a warm attribute
//   cache in well under 100 ms, without opening a file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/gas/GasCompressibilityTable.h"
#include "platform/ProgramFolder.h"
#include "storage/gasservices/LibraryFileLookup.h"
#include "storage/manager/FileManager.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr int kLibraryFiles = 200;
constexpr std::int32_t kAdsorptiveLibrary = 0;
constexpr std::uint16_t kShortNameAttribute = 6;

CStr PathText(const std::filesystem::path& path) { return CStr::FromUtf8(path.string()); }

// A gas table as large as the shipped ones: 100 temperatures by 140 pressures.
SGasPropertyData ShippedSizeTable()
{
    SGasPropertyData d;
    d.pressures.SetSize(140);
    for (unsigned i = 0; i < 140; ++i)
        d.pressures[i] = 10.0 * i;
    for (CNumVector<double>* v : {&d.temperatures, &d.psat, &d.psub, &d.gamma, &d.vliquid})
        v->SetSize(100);
    d.z.Resize(140, 100);
    for (unsigned j = 0; j < 100; ++j) {
        d.temperatures[j] = 70.0 + 2.5 * j;
        for (unsigned i = 0; i < 140; ++i)
            d.z.At(i, j) = 1.0 - 1e-5 * d.pressures[i] * 77.0 / d.temperatures[j];
    }
    return d;
}

// A program folder with a file subsystem of its own whose adsorptive library, the
// folder "param", holds adsorptive files written by the record itself; the first is
// "N2", the default every new adsorptive section looks up.
class CLibrary {
public:
    explicit CLibrary(int files)
    {
        // The subsystem takes its folders from the program folder.
        platform::SetProgramFolder(m_program.Path(), "vestra");
        std::filesystem::create_directories(m_program / "param");
        const CFileSpec settings(PathText(m_program / "vestra.INI"));
        m_subsystem = std::make_unique<CFileSubsystem>(CStr(u"4850"), settings, settings);
        m_subsystem->BuildDirectoryInfoTable();
        Manager().SetAttributeList(
            {SFileAttr(0, Manager().GetAttributeText(CAdsorptiveDataSubset::kFileBlockId), 1)});
        Use();
        const CAdsorptiveLibraryGuard noLookup;
        for (int i = 0; i < files; ++i) {
            auto file = OpenAdsorptiveFile(&Manager(), FileNumber(i), 4);
            file->GetData().longName = CStr::FromUtf8("Gas number " + std::to_string(i));
            file->GetData().shortName = i == 0 ? CStr(u"N2") : CStr::FromUtf8("G" + std::to_string(i));
            file->GetGasTable().SetData(ShippedSizeTable());
            file->Save(CFileSpec());
        }
    }

    ~CLibrary()
    {
        if (GetFileSubsystem() == m_subsystem.get())
            SetFileSubsystem(nullptr);
    }

    // Installs this library's program folder and file subsystem.
    void Use()
    {
        platform::SetProgramFolder(m_program.Path(), "vestra");
        SetFileSubsystem(m_subsystem.get());
    }
    CFileManager& Manager() { return m_subsystem->GetFileManager(); }
    CFileSpec FileNumber(int i) const { return CFileSpec(PathText(m_program / "param" / ("G" + std::to_string(i) + ".ADP"))); }

private:
    TempFolder m_program;
    std::unique_ptr<CFileSubsystem> m_subsystem;
};

// The shipped library: six gases.
CLibrary& Shipped()
{
    static CLibrary library(6);
    library.Use();
    return library;
}

CLibrary& TwoHundred()
{
    static CLibrary library(kLibraryFiles);
    library.Use();
    return library;
}

// Opening one of the shipped files: its record, and the library look-up of the
// default "N2" where the record does not make it needless.
void BM_OpenAdsorptiveFile(benchmark::State& state)
{
    CLibrary& library = Shipped();
    const CFileSpec file = library.FileNumber(3);
    for (auto _ : state) {
        auto subset = OpenAdsorptiveFile(&library.Manager(), file, 1);
        benchmark::DoNotOptimize(subset->GetGasTable().GetData().z.GetRows());
    }
}
BENCHMARK(BM_OpenAdsorptiveFile)->Unit(benchmark::kMicrosecond);

// A short name that no file has: the search walks all 200 cached entries.
void BM_SearchLibraryOf200FromWarmCache(benchmark::State& state)
{
    TwoHundred();
    // Warms the cache, and shows that the last file is listed.
    if (FindLibraryFile(kAdsorptiveLibrary, kShortNameAttribute, CStr(u"G199")).IsEmpty())
        state.SkipWithError("the library does not list its files");
    for (auto _ : state) {
        const CFileSpec found = FindLibraryFile(kAdsorptiveLibrary, kShortNameAttribute, CStr(u"none"));
        if (!found.IsEmpty())
            state.SkipWithError("found a file that does not exist");
    }
}
BENCHMARK(BM_SearchLibraryOf200FromWarmCache)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
