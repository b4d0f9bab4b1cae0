#include "tests/fuzz/SampleFileFuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "core/log/Logger.h"
#include "core/options/OptionFlags.h"
#include "core/time/TimeStamp.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "reports/framework/reportgen/ReportHeaderFill.h"
#include "reports/framework/reportgen/SampleReportGeneration.h"
#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "sample/degas/DegasCond.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsMethod.h"
#include "sample/document/GasAdsReportGen.h"
#include "sample/document/SampleReportWriter.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/log/SampleLog.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "sample/tube/SampleTube.h"
#include "storage/manager/FileManager.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzScratchFolder.h"
#include "tests/reports/framework/reportgen/TextPagesReportType.h"

namespace {

namespace fs = std::filesystem;

const fs::path& ScratchFolder()
{
    static const CFuzzScratchFolder folder("vestra-sample-fuzz-");
    return folder.Path();
}

CFileSpec SpecOf(const fs::path& path)
{
    return CFileSpec(CStr::FromUtf8(path.string()));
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

// The fake report writes two pages.
constexpr std::uint16_t kFakeReportNumber = 5999;
constexpr int kFakeReportPages = 2;
// A program option the fuzz target alone sets, so that the fake report is available.
constexpr int kFakeReportOption = 27;

// The report run of a sample opened for reading: the header alone, then the whole run
// with the fake report selected and the input itself as the last overlay (whatever
// overlays the file names are looked for beside it). Every page starts with its header,
// the error page comes first exactly when there are errors, and the fake report writes
// its pages.
// The overlays open over the program's file manager; the fuzz target keeps a file
// subsystem of its own for them, never freed (the scratch folder may go first at exit).
CFileSubsystem& OverlaySubsystem()
{
    static CFileSubsystem* subsystem = [] {
        const CFileSpec settings = SpecOf(ScratchFolder() / "vestra.INI");
        auto* made = new CFileSubsystem(CStr(u"4850"), settings, settings);
        made->BuildDirectoryInfoTable();
        return made;
    }();
    return *subsystem;
}

// The program's file subsystem is the fuzz target's while it lives.
class CSubsystemScope {
public:
    CSubsystemScope() : m_saved(GetFileSubsystem()) { SetFileSubsystem(&OverlaySubsystem()); }
    ~CSubsystemScope() { SetFileSubsystem(m_saved); }
    CSubsystemScope(const CSubsystemScope&) = delete;
    CSubsystemScope& operator=(const CSubsystemScope&) = delete;

private:
    CFileSubsystem* m_saved;
};

void RunReports(const fs::path& input)
{
    CSubsystemScope subsystem;
    auto sample = CreateGasAdsSample(OverlaySubsystem().GetFileManager(), SpecOf(input), 3);
    if (!sample->IsOpen())
        return;
    CReportHeaderData header;
    CReportHeaderFill(*sample).Fill(header);
    CGasAdsReportOpt* options = sample->GetReportOptions();
    if (!options)
        return;
    options->ClearSelection();
    options->GetReportList().Add(new CTextPagesReportType(kFakeReportNumber, kFakeReportPages, kFakeReportOption));
    options->AddSelectedReport(kFakeReportNumber);
    options->GetOverlays().SetFile(24, CStr::FromUtf8(input.filename().string()));
    SetOption(kFakeReportOption);
    const bool selected = options->CountSelectedEnabled() == 1;
    SetSampleReportWriter(&WriteSampleReports);
    CReportModel model;
    std::size_t errors = 0;
    {
        CGasAdsReportGen run(*sample, &model);
        errors = run.GetErrorLines().size();
        Check(run.GetCount() >= 1, "the sample's own isotherm heads the list");
    }
    SetSampleReportWriter({});
    ClearOption(kFakeReportOption);
    std::size_t pages = 0;
    for (const CReportTypeNode& node : model.GetReportTypes()) {
        const CReportTypeData& page = *node.GetObject();
        Check(page.GetHeader() != nullptr && page.GetItems().begin()->GetObject() == page.GetHeader(),
              "every page starts with its header");
        Check((pages == 0 && errors > 0) == (page.GetName() == CStr(u"Error Report")),
              "the error page comes first exactly when there are errors");
        ++pages;
    }
    Check(pages == (errors > 0 ? 1u : 0u) + (selected ? static_cast<std::size_t>(kFakeReportPages) : 0u),
          "every page is written");
}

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
    RunReports(input);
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
    seeds.emplace_back("sample-three-points", SlurpFile(samplePath));
    fs::remove(ScratchFolder() / "seed-method.SMP");
    {
        // Saved as a sample file first: a method file takes its data from the program's
        // default sample, which the seed maker has not.
        auto method = CreateGasAdsMethod(manager, SpecOf(ScratchFolder() / "seed-method.SMP"), 4);
        method->GetSampleIdSettings().m_idTemplate = CStr(u"M-~~~");
        method->Save(CFileSpec::Empty());
    }
    seeds.emplace_back("method-blocks", SlurpFile(ScratchFolder() / "seed-method.SMP"));
    return seeds;
}
