#include "tools/demosample/DemoSampleWriter.h"

#include <unistd.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/dft/DFTModelList.h"
#include "conditions/adsorptive/AvailableAdsorptives.h"
#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/freespace/GasAdsFreespace.h"
#include "conditions/pot/PoAndTDC.h"
#include "core/files/FileSpec.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "reports/fits/ReportsFitsLibrary.h"
#include "reports/micropore/ReportsMicroporeLibrary.h"
#include "reports/model/options/ReportList.h"
#include "reports/model/reporttypes/ReportTypeBase.h"
#include "reports/poresize/ReportsPoresizeLibrary.h"
#include "sample/document/MethodWizardRecipes.h"
#include "sample/method/MethodWizardAnswers.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "sample/reportopt/GasAdsReportTypes.h"
#include "storage/manager/FileManager.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tools/demosample/DemoIsotherm.h"

namespace demosample {

namespace {

// The program's own name, which its file manager writes into every file it makes.
constexpr const char16_t* kProgramName = u"4850";
constexpr double kPo = 760.0;          // mmHg
constexpr double kBathTemperature = 77.35;  // K
// A fixed end, so that the pictures made from the sample change only when the program does.
constexpr std::int64_t kAnalysisEnd = 1772721000;  // 2026-03-05 14:30:00 UTC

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
    info.m_comment = CStr(u"Nitrogen at 77 K. A demonstration isotherm of a mesoporous silica, not a measurement.");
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

// The program's report types, so that the sample stores its report options as the program
// reads them. False when one cannot be set up.
bool RegisterReportTypes(CFileSubsystem& files, const CFileSpec& sample)
{
    RegisterReportsFitsLibrary();
    RegisterReportsPoresizeLibrary();
    RegisterReportsMicroporeLibrary();
    return RegisterGasAdsReportTypes(files, sample);
}

// The DFT reports take the installed kernel that fits nitrogen, as a new sample's reports
// do in the program: the kernels of the folder "models" beside the adsorptive folder.
void TakeInstalledDftModels(CGasAdsSample& sample, const std::filesystem::path& adsorptiveFolder)
{
    CDFTModelList::LoadInstance(CStr::FromUtf8((adsorptiveFolder.parent_path() / "models").string()));
    CGasAdsReportOpt* options = sample.GetReportOptions();
    if (options == nullptr)
        return;
    for (const std::uint16_t number : {118, 119, 125})
        if (CReportTypeBase* report = options->GetReportList().GetById(number))
            report->SetDefaults();
}

// What a user answers in the method wizard for this sample: a mesoporous material measured
// with nitrogen, every report the wizard offers for it left ticked.
SMethodWizardAnswers MesoporousNitrogen()
{
    SMethodWizardAnswers answers;
    answers.material = 1;
    answers.adsorptiveKind = EMethodAdsorptiveKind::Nitrogen;
    for (const int item : {kBetItem, kTPlotItem, kSaturationItem, kAdsorptionItem, kDesorptionItem})
        answers.reports[static_cast<std::size_t>(item)] = true;
    return answers;
}

// The reports selected and set as that method of the wizard selects and sets them (summary,
// isotherm, BET, t-plot, both BJH), so that File > Sample Reports prints them as it does for
// a sample measured with such a method.
void SelectTheMethodsReports(CGasAdsSample& sample)
{
    CGasAdsReportOpt* options = sample.GetReportOptions();
    if (options == nullptr)
        return;
    SetWizardReportTuning(SummaryWizardTuning());
    SetWizardReportAdjuster(105, TPlotWizardAdjuster());
    SetWizardReportAdjuster(106, BJHWizardAdjuster());
    SetWizardReportAdjuster(107, BJHWizardAdjuster());
    FillWizardReports(*options, MesoporousNitrogen());
}

// The Dollimore-Heal reports print their table and pore-volume distributions when ticked,
// as the BJH reports do: their stored defaults print nothing.
void SwitchOnPoreSizePages(CGasAdsSample& sample)
{
    CGasAdsReportOpt* options = sample.GetReportOptions();
    if (options == nullptr)
        return;
    const SMethodWizardAnswers mesoporousNitrogen = MesoporousNitrogen();
    const WizardReportAdjuster pages = BJHWizardAdjuster();
    for (const std::uint16_t number : {120, 121})
        if (CReportTypeBase* report = options->GetReportList().GetById(number))
            pages(*report, mesoporousNitrogen);
}

}  // namespace

std::string WriteDemoSample(const std::filesystem::path& file, const std::filesystem::path& adsorptiveFolder,
                            bool cutShort)
{
    std::error_code error;
    std::filesystem::remove(file, error);
    // The report types' prototypes live in a file subsystem of their own, the sample in a
    // file manager free of the cache. The settings the report types read and write go to
    // a file of this run, removed after it, not beside this tool or into a program folder.
    const std::filesystem::path settings =
        std::filesystem::temp_directory_path() / ("demosample-" + std::to_string(::getpid()) + ".INI");
    const CFileSpec settingsFile(CStr::FromUtf8(settings.string()));
    struct SRemoved {
        std::filesystem::path path;
        ~SRemoved()
        {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
    } removeSettings{settings};
    CFileSubsystem prototypes{CStr(kProgramName), settingsFile, settingsFile};
    const CFileSpec spec(CStr::FromUtf8(file.string()));
    if (!RegisterReportTypes(prototypes, spec))
        return "cannot set up the report types";
    CFileManager files(CStr(kProgramName), true);
    // A sample takes its report types from the file subsystem's prototypes as it is made.
    SetFileSubsystem(&prototypes);
    auto sample = CreateGasAdsSample(files, spec, 4);
    SetFileSubsystem(nullptr);
    if (!sample || !sample->IsOpen())
        return "cannot make " + file.string();
    SelectTheMethodsReports(*sample);
    SwitchOnPoreSizePages(*sample);
    if (std::string failure = SelectNitrogen(*sample, adsorptiveFolder); !failure.empty())
        return failure;
    TakeInstalledDftModels(*sample, adsorptiveFolder);
    CGasAdsCollectedData& data = SetConditions(*sample);
    std::uint16_t row = 0;
    std::uint16_t minutes = 20;  // after the free-space and Po measurements
    for (const SDemoPoint& point : DemoMeasuredPoints()) {
        data.SetPoint(row++, point.relativePressure * kPo, point.quantity, minutes, point.adsorption);
        minutes = static_cast<std::uint16_t>(minutes + (point.adsorption ? 9 : 7));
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
