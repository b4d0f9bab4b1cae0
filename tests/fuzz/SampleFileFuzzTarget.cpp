#include "tests/fuzz/SampleFileFuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "core/log/Logger.h"
#include "core/time/TimeStamp.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "sample/degas/DegasCond.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsMethod.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/log/SampleLog.h"
#include "sample/tube/SampleTube.h"
#include "storage/manager/FileManager.h"
#include "tests/fuzz/FuzzScratchFolder.h"

namespace {

namespace fs = std::filesystem;

const fs::path& ScratchFolder()
{
    static const CFuzzScratchFolder folder("vestra-sample-fuzz-");
    return folder.Path();
}

void Check(bool promise, const char* what)
{
    if (!promise) {
        std::fprintf(stderr, "broken promise: %s\n", what);
        std::abort();
    }
}

CFileSpec SpecOf(const fs::path& path)
{
    return CFileSpec(CStr::FromUtf8(path.string()));
}

std::string Slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every failure is reported through the message log; a fresh logger per input keeps
// its queue from growing, the adsorptive library is not looked in, and the caller's
// logger comes back.
struct SQuietScope {
    SQuietScope() : saved(CLogger::Replace()) {}
    ~SQuietScope() { CLogger::Replace(saved); }
    std::shared_ptr<CLogger> saved;
    CAdsorptiveLibraryGuard noLibrary;
};

}  // namespace

int FuzzSampleFile(const std::uint8_t* data, std::size_t size)
{
    SQuietScope quiet;
    const fs::path input = ScratchFolder() / "input.SMP";
    const fs::path copy = ScratchFolder() / "copy.SMP";
    std::error_code ignored;
    fs::remove(copy, ignored);
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    CFileManager manager(CStr(u"4850"), true);
    bool saved = false;
    {
        auto sample = CreateGasAdsSample(manager, SpecOf(input), 4);
        if (!sample->IsOpen())
            return 0;
        (void)sample->HasReportableData();
        (void)sample->GetSampleInfoSetting();
        (void)sample->GetSelectedReportCount();
        saved = sample->Save(SpecOf(copy)) != 0;
    }
    if (!saved)
        return 0;
    auto again = CreateGasAdsSample(manager, SpecOf(copy), 3);
    Check(again->IsOpen(), "a copy the document wrote opens");
    Check(again->GetFallenBackSections().empty(), "every section of a written copy reads");
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeSampleFileSeeds()
{
    SQuietScope quiet;
    std::vector<std::pair<std::string, std::string>> seeds;
    CFileManager manager(CStr(u"4850"), true);
    const fs::path samplePath = ScratchFolder() / "seed.SMP";
    fs::remove(samplePath);
    {
        auto sample = CreateGasAdsSample(manager, SpecOf(samplePath), 4);
        sample->GetSmpInfo()->SetDescription(1, CStr(u"seed sample"));
        sample->GetSampleTube()->SetName(CStr(u"tube"));
        sample->GetDegasCond()->SetDescription(CStr(u"degas"));
        sample->GetAnalysisCond()->SetDescription(CStr(u"conditions"));
        sample->SetSerialNumber(CStr(u"SN-1"));
        sample->GetSampleLog()->AddEntry(CTimeStamp(), CStr(u"entry"));
        for (std::uint16_t point = 0; point < 3; ++point)
            sample->GetGasAdsCollectedData()->SetPoint(point, 50.0 + 100.0 * point, 1.0 + point, point, true);
        sample->Save(CFileSpec::Empty());
    }
    seeds.emplace_back("sample-three-points", Slurp(samplePath));
    fs::remove(ScratchFolder() / "seed-method.SMP");
    {
        // Saved as a sample file first: a method file takes its data from the program's
        // default sample, which the seed maker has not.
        auto method = CreateGasAdsMethod(manager, SpecOf(ScratchFolder() / "seed-method.SMP"), 4);
        method->GetSampleIdSettings().m_idTemplate = CStr(u"M-~~~");
        method->Save(CFileSpec::Empty());
    }
    seeds.emplace_back("method-blocks", Slurp(ScratchFolder() / "seed-method.SMP"));
    return seeds;
}
