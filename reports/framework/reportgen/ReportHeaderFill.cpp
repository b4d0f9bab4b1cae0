/*
 * Copies what a sample knows about itself into the header model of its reports. Fill runs the
 * common part first and then appends parameters, comment, notes and degas steps, while FillCommon
 * can also be called alone for a header without those. The helpers share nothing but the sample
 * reference and pass their results on through the header they are given. Sections the sample may
 * lack are tested for null, and their part of the header is then left out or given an empty or
 * zero value.
 */
#include "reports/framework/reportgen/ReportHeaderFill.h"

#include <filesystem>

#include "core/files/FileSpec.h"
#include "core/text/Format.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "platform/ProgramFolder.h"
#include "platform/VersionInfo.h"
#include "reports/framework/reportgen/ReportHeaderParameters.h"
#include "reports/model/header/ReportHeaderData.h"
#include "sample/degas/DegasCond.h"
#include "sample/document/GasAdsSample.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/tube/SampleTube.h"
#include "sample/tube/SampleTubeData.h"
#include "storage/options/SubsetOptions.h"

namespace {

constexpr unsigned kMakerInProgramName = 2557;
constexpr unsigned kFileRowLabel = 2183;
constexpr unsigned kNoteStart = 1496;
constexpr unsigned kEnteredDataNote = 2549;
constexpr unsigned kWarningNote = 6875;
constexpr unsigned kIncompleteRunNote = 37741;
constexpr unsigned kStepHeading = 8325;
constexpr unsigned kSoakTempHeading = 8326;  // formats of the temperature unit label
constexpr unsigned kRampRateHeading = 8327;
constexpr unsigned kSoakTimeHeading = 8328;
// The port shows only for files of instruments with several ports.
constexpr std::int32_t kFlagShowsPort = 1046;
// Entered, not measured, data.
constexpr std::uint16_t kEnteredDataType = 4;
constexpr int kFirstPage = 1;
constexpr std::uint16_t kDegasColumns = 4;

}  // namespace

// The logo file: the options' file when it is there, else the same name in the program
// folder. A name without a folder is never looked for in the process's working folder,
// which is wherever the program happened to start.
CFileSpec FindReportLogo(const CStr& name)
{
    if (name.IsEmpty())
        return CFileSpec::Empty();
    const CFileSpec given(name);
    if (std::filesystem::path(name.ToUtf8()).is_absolute() && given.Exists())
        return given;
    // Only the file name is carried over, so a relative "logos/a.png" is looked for as "a.png"
    // directly in the program folder, as is an absolute path whose file is gone.
    const CFileSpec inProgramFolder(CStr::FromUtf8((platform::ProgramFolder() / given.GetFileName().ToUtf8()).string()));
    // With an empty file name the joined path would be the program folder itself, not a logo in
    // it.
    return !given.GetFileName().IsEmpty() && inProgramFolder.Exists() ? inProgramFolder : CFileSpec::Empty();
}

CStr WithoutFirstOccurrence(const CStr& text, const CStr& part)
{
    CStr result = text;
    if (part.IsEmpty())
        return result;
    // Find gives a negative position when there is no match. Only the matched characters go, so
    // spaces around them stay: "AB CD AB" without "AB" becomes " CD AB".
    if (const int at = result.Find(part); at >= 0)
        result.Delete(at, part.GetLength());
    return result;
}

CStr CReportHeaderFill::GetSampleIdText(const CGasAdsSample& sample)
{
    CStr text = sample.GetSampleID();
    // The description is read only when the id is empty; without an information section the text
    // stays empty.
    if (text.IsEmpty())
        if (const CSampleInformationBase* info = sample.GetSampleInformation())
            text = info->GetFileDescriptionText();
    return text;
}

void CReportHeaderFill::Fill(CReportHeaderData& header) const
{
    FillCommon(header);
    AddHeaderParameters(m_sample, header);
    if (const CGasAdsSmpInfo* info = m_sample.GetSmpInfo())
        header.SetComment(info->m_comment);
    AddNotes(header);
    AddDegasTable(header);
}

void CReportHeaderFill::FillCommon(CReportHeaderData& header) const
{
    // Without report options the header keeps whatever title and title flag it already had.
    if (const CReportOptionsBase* options = m_sample.GetReportOptions()) {
        header.SetTitle(options->GetTitleText());
        header.ShowTitle(options->IsTitleShown());
    }
    FillLogo(header);
    header.SetProgramName(WithoutFirstOccurrence(CStr::FromUtf8(VESTRA_PRODUCT_NAME), CStr(kMakerInProgramName)));
    FillIdentification(header);
    header.SetPageNumber(kFirstPage);
    AddInformationRows(header);
}

void CReportHeaderFill::FillLogo(CReportHeaderData& header) const
{
    const CReportOptionsBase* options = m_sample.GetReportOptions();
    // Missing options and a logo not found both end as an empty path, so one test below covers the
    // two.
    const CFileSpec logo = options ? FindReportLogo(options->GetLogoFile()) : CFileSpec::Empty();
    // A logo that is missing or cannot be loaded leaves the header without one, silently.
    if (logo.GetFullPath().IsEmpty() || !header.SetLogoFile(logo.GetFullPath())) {
        header.ShowLogo(false);
        return;
    }
    // The options cannot be null here: without them the logo path is empty and the function has
    // already returned. A loaded logo may still be hidden by the options' own flag.
    header.ShowLogo(options->IsLogoShown());
    header.SetLogoSize(options->GetLogoHeight(), options->GetLogoWidth());
}

void CReportHeaderFill::FillIdentification(CReportHeaderData& header) const
{
    const CGasAdsCollectedData* data = m_sample.GetGasAdsCollectedData();
    // Entered data passes 0 as its instrument number, whatever number the sample holds.
    const std::int32_t number = m_sample.GetSampleInfoSetting() == kEnteredDataType ? 0 : m_sample.GetInstrumentNumber();
    // The port needs both the collected data and the flag; otherwise 0 is passed.
    const std::int32_t port = data && m_sample.GetFlags().GetFlag(kFlagShowsPort) ? data->GetPortNumber() : 0;
    header.SetSampleInfo(GetSampleIdText(m_sample), m_sample.GetSerialNumber(), number, port);
}

void CReportHeaderFill::AddInformationRows(CReportHeaderData& header) const
{
    // Lines count from 1 up to and including kLineCount. The first is added whatever its mode, the
    // others only when their mode is 0.
    if (const CSampleInformationBase* info = m_sample.GetSampleInformation())
        for (int line = 1; line <= CSampleInformationBase::kLineCount; ++line)
            if (line == 1 || info->GetLineMode(line) == 0)
                header.AddInfoRow(info->GetPrompt(line), info->GetDescription(line));
    // An empty label gives the header's own file label.
    header.AddInfoRowOrDefault(m_sample.GetFileSpec(), CStr(kFileRowLabel));
}

void CReportHeaderFill::AddNotes(CReportHeaderData& header) const
{
    // The three tests are independent, so one sample can carry several notes, in this order, each
    // with the same opening text.
    if (m_sample.GetSampleInfoSetting() == kEnteredDataType)
        header.AddNote(CStr(kNoteStart) + CStr(kEnteredDataNote));
    if (m_sample.GetDataMark() != 0)
        header.AddNote(CStr(kNoteStart) + CStr(kWarningNote));
    // Every page of a cancelled or interrupted run says that its results are of part of a run.
    if (m_sample.GetState() == CSampleBase::kIncompleteState)
        header.AddNote(CStr(kNoteStart) + CStr(kIncompleteRunNote));
}

void CReportHeaderFill::AddDegasTable(CReportHeaderData& header) const
{
    const CGasAdsSmpInfo* info = m_sample.GetSmpInfo();
    const CSampleTube* tube = m_sample.GetSampleTube();
    const CDegasCond* degas = m_sample.GetDegasCond();
    // The table needs all three sections and a nonzero flag word, the same word the parameter rows
    // can show as yes or no.
    if (!info || !tube || !degas || info->m_flagWord == 0)
        return;
    // Only tube types 0 and 2 get a degas table; for others the header is left without one,
    // headings included.
    const std::uint16_t mode = tube->GetTubeData().GetTubeType();
    if (mode != 0 && mode != 2)
        return;
    // The unit is taken once from the target temperature and put into both the soak temperature
    // and the ramp rate headings.
    const CStr temperatureUnit = degas->tempTarget.GetUnitText();
    // The column count must match the cells added below: each row fills columns 0 to 3, the
    // headings being the first row.
    header.PreparePrepTable(kDegasColumns);
    header.AddPrepCell(0, CStr(kStepHeading));
    header.AddPrepCell(1, CStr(LoadFormat(kSoakTempHeading) % temperatureUnit.ToWide()));
    header.AddPrepCell(2, CStr(LoadFormat(kRampRateHeading) % temperatureUnit.ToWide()));
    header.AddPrepCell(3, CStr(kSoakTimeHeading));
    // Steps are stored from 0 but numbered from 1, so index 0 prints as "1". An empty degas table
    // leaves just the headings.
    for (std::uint16_t step = 0; step < degas->GetDegasTable().GetCount(); ++step) {
        header.AddPrepCell(0, CStr(MakeFormat(CStr(u"%d")) % (step + 1)));
        header.AddPrepCell(1, degas->GetSoakTemp(step).GetSecondText());
        header.AddPrepCell(2, degas->GetRampRate(step).GetSecondText());
        header.AddPrepCell(3, degas->GetSoakTime(step).GetSecondText());
    }
}
