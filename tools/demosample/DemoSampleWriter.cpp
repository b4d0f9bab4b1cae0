#include "tools/demosample/DemoSampleWriter.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "conditions/adsorptive/AvailableAdsorptives.h"
#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/freespace/GasAdsFreespace.h"
#include "conditions/pot/PoAndTDC.h"
#include "core/files/FileSpec.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "storage/manager/FileManager.h"
#include "tools/demosample/DemoIsotherm.h"

namespace demosample {

namespace {

// The program's own name, which its file manager writes into every file it makes.
constexpr const char16_t* kProgramName = u"4850";
constexpr double kPo = 760.0;          // mmHg
constexpr double kBathTemperature = 77.35;  // K
// A fixed end, so that the pictures made from the sample change only when the program does.
constexpr std::int64_t kAnalysisEnd = 1772721000;  // 2026-03-05 14:30:00 UTC

// The scatter of a real analysis: a few tenths of a percent, the same on every run.
double Scatter(std::uint32_t& state)
{
    state = state * 1664525u + 1013904223u;
    return 1.0 + 0.006 * (static_cast<double>(state >> 8) / static_cast<double>(1u << 24) - 0.5);
}

// The analysis gas as a user picks it: the installed nitrogen file with its gas property
// table, which gives the liquid molar volume the pore volumes are converted with.
std::string SelectNitrogen(CGasAdsSample& sample, const std::filesystem::path& adsorptiveFolder)
{
    // A directory specification ends with its separator.
    const CFileSpec folder(CStr::FromUtf8((adsorptiveFolder / "").string()));
    SetAdsorptiveFolderSource([folder] { return std::optional<std::vector<CFileSpec>>({folder}); });
    CStr messages;
    sample.GetAnalysisAdsorptive()->SelectByName(messages, CStr(u"N2"));
    SetAdsorptiveFolderSource({});
    if (!messages.IsEmpty())
        return "no nitrogen adsorptive in " + adsorptiveFolder.string() + ": " + messages.ToUtf8();
    return {};
}

// Mass 1 g, no free space, Po and the bath temperature entered: the quantity dosed of a
// point is then its quantity adsorbed per gram.
CGasAdsCollectedData& SetConditions(CGasAdsSample& sample)
{
    CGasAdsSmpInfo& info = *sample.GetSmpInfo();
    info.m_mass.m_sampleMass.SetRawValue(1.0);
    info.SetSampleID(CStr(u"Mesoporous silica (demo)"));
    info.m_comment = CStr(u"Nitrogen at 77 K; written by tools/demosample for the screenshots.");
    CGasAdsAnalysisCond& conditions = *sample.GetAnalysisCond();
    conditions.PoAndT.PoType = 0;
    conditions.PoAndT.enteredPo.SetRawValue(kPo);
    conditions.PoAndT.temperatureType = 0;
    conditions.PoAndT.enteredTemperature.SetRawValue(kBathTemperature);
    conditions.FreeSpace.FreeSpaceType = EnumFreeSpaceType::Entered;
    conditions.FreeSpace.WarmFreeSpace.SetRawValue(0.0);
    conditions.FreeSpace.ColdFreeSpace.SetRawValue(0.0);
    const CAnalysisCondAdsorptiveData& adsorptive = *sample.GetAnalysisAdsorptive();
    CGasAdsCollectedData& data = *sample.GetGasAdsCollectedData();
    data.SetAnalysisConditions(conditions.PoAndT, conditions.FreeSpace, 0, 0.0, adsorptive.GetFpiFileName(),
                               adsorptive.GetCompressibilityData(), 0.0);
    return data;
}

}  // namespace

std::string WriteDemoSample(const std::filesystem::path& file, const std::filesystem::path& adsorptiveFolder,
                            bool cutShort)
{
    std::error_code error;
    std::filesystem::remove(file, error);
    CFileManager files(CStr(kProgramName), true);
    auto sample = CreateGasAdsSample(files, CFileSpec(CStr::FromUtf8(file.string())), 4);
    if (!sample || !sample->IsOpen())
        return "cannot make " + file.string();
    if (std::string failure = SelectNitrogen(*sample, adsorptiveFolder); !failure.empty())
        return failure;
    CGasAdsCollectedData& data = SetConditions(*sample);
    std::uint16_t row = 0;
    std::uint16_t minutes = 20;  // after the free-space and Po measurements
    std::uint32_t scatter = 4850;
    for (const double x : DemoAdsorptionPressures()) {
        data.SetPoint(row++, x * kPo, DemoQuantity(x, true) * Scatter(scatter), minutes, true);
        minutes = static_cast<std::uint16_t>(minutes + 9);
    }
    for (const double x : DemoDesorptionPressures()) {
        data.SetPoint(row++, x * kPo, DemoQuantity(x, false) * Scatter(scatter), minutes, false);
        minutes = static_cast<std::uint16_t>(minutes + 7);
    }
    const std::int64_t end = kAnalysisEnd;
    sample->SetStartTime(end - 60 * static_cast<std::int64_t>(minutes));
    sample->SetEndTime(end);
    constexpr std::uint16_t kAnalysed = 1;
    constexpr std::uint16_t kCutShort = 128;
    sample->SetState(cutShort ? kCutShort : kAnalysed);
    if (sample->Save(CFileSpec::Empty()) == 0)
        return "cannot write " + file.string();
    return {};
}

}  // namespace demosample
