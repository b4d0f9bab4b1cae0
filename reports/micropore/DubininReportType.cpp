#include "reports/micropore/DubininReportType.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "reports/fits/LegacySummaryFlags.h"
#include "reports/micropore/OldDubininReportConverter.h"
#include "reports/model/reporttypes/LegacyReportTitles.h"

namespace {

constexpr unsigned int kRadushkevichPageName = 6195;
constexpr unsigned int kAstakhovPageName = 6198;

template <std::size_t N>
bool ReadAllWords(std::istream& in, std::array<std::uint16_t, N>& words)
{
    for (std::uint16_t& word : words) {
        if (!ReadLE(in, word))
            return false;
    }
    return true;
}

bool ReadRange(std::istream& in, std::array<double, 2>& range)
{
    return ReadLE(in, range[0]) && ReadLE(in, range[1]);
}

// The summary reads both Dubinin entries of the program-wide tables.
void SetSummaryFlag(std::uint16_t flag)
{
    SetLastReadSummaryFlag(ELegacySummaryType::Dubinin1, flag);
    SetLastReadSummaryFlag(ELegacySummaryType::Dubinin2, flag);
}

}  // namespace

CDubininReportType::CDubininReportType(CCoordSubset* owner, std::uint32_t optionIndex)
    : CReportType(owner, optionIndex)
{
    SetDefaults();
    // Opened here, with every member built, so the section's read reaches this class.
    Open();
}

CDubininReportType::CDubininReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex)
    : CReportType(hub, spec, codeMode, optionIndex)
{
    SetDefaults();
    Open();
}

CDubininReportType::~CDubininReportType() = default;

CStr CDubininReportType::GetName() const { return CStr(kNameText); }
CStr CDubininReportType::GetTypeName() const { return CStr(u"DubininReportType"); }
CStr CDubininReportType::GetOptionsTitle() const { return CStr(kTitleText); }

CReportType* CDubininReportType::CreateInstance(CCoordSubset* owner) const
{
    return new CDubininReportType(owner, GetOptionIndex());
}

std::unique_ptr<COldReportConverter> CDubininReportType::CreateOldConverter()
{
    return std::make_unique<COldDubininReportConverter>(*this, m_adsorptiveName);
}

CStr CDubininReportType::GetInteractivePageName(int page)
{
    switch (page) {
    case 0: return CStr(kRadushkevichPageName);
    case 1: return CStr(kAstakhovPageName);
    default: return {};
    }
}

void CDubininReportType::SetLegacySelected(bool selected)
{
    SetLegacySelectedFlag(ELegacySummaryType::Dubinin1, selected ? 1 : 0);
    SetLegacySelectedFlag(ELegacySummaryType::Dubinin2, selected ? 1 : 0);
}

void CDubininReportType::ForgetReadSummaryFlag()
{
    SetSummaryFlag(0);
}

void CDubininReportType::SetDefaults()
{
    methodSelection = {1, 0, 1};
    reportSelection = {1, 0, 0, 0};
    astakhovExponent = {2.0};
    radushkevichRange = {kDefaultLower, kDefaultUpper};
    astakhovRange = {kDefaultLower, kDefaultUpper};
    columns.SetDefaults();
    affinityCoefficients.Reset();
    affinityCoefficients.SetEntry(CStr(u"N2"), 0.33, 0.0);
    affinityCoefficients.SetEntry(CStr(u"Ar"), 0.267, 0.0);
    affinityCoefficients.SetEntry(CStr(u"CO2"), 0.461, 0.0);
    distributionPlot.SetDefaults();
    fitPlot.SetDefaults();
    GetPressureRange()->SetDefaults();
}

std::size_t CDubininReportType::GetStoredSize() const
{
    return kFixedStoredSize + distributionPlot.GetStoredSize() + fitPlot.GetStoredSize() + columns.GetStoredSize() +
           affinityCoefficients.GetStoredSize() + GetPressureRange()->GetStoredSize();
}

std::uint16_t CDubininReportType::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    if (version < kVersion && !SkipLegacyReportTitles(in))
        return 0;
    if (!ReadAllWords(in, methodSelection) || !ReadAllWords(in, reportSelection))
        return 0;
    // A nested record that is refused leaves the stream inside it: nothing after it is read.
    if (version == 1) {
        double dropped[2] = {};
        if (!ReadLE(in, astakhovExponent[0]) || !ReadLE(in, dropped[0]) || !ReadLE(in, dropped[1]) ||
            distributionPlot.Read(in) == 0)
            return 0;
        fitPlot.SetDefaults();
    } else {
        if (!ReadLE(in, astakhovExponent[0]) || distributionPlot.Read(in) == 0)
            return 0;
        // A fit plot record of the first form carries the Radushkevich range of a version-2 record.
        CDubXIsoPlotData plot;
        if (plot.Read(in) == 0)
            return 0;
        fitPlot = plot;
    }
    if (version == 2)
        radushkevichRange = {fitPlot.GetLegacyLower(), fitPlot.GetLegacyUpper()};
    else if (version >= 3 && !ReadRange(in, radushkevichRange))
        return 0;
    if (version == 2 || version == 3)
        astakhovRange = radushkevichRange;
    else if (version >= 4 && !ReadRange(in, astakhovRange))
        return 0;
    std::uint16_t reserved = 0;
    if (!ReadLE(in, reserved) || columns.Read(in) == 0 || affinityCoefficients.Read(in) == 0)
        return 0;
    if (version >= 3) {
        if (GetPressureRange()->Read(in) == 0)
            return 0;
    } else {
        GetPressureRange()->SetDefaults();
    }
    SetSummaryFlag(reportSelection[DUBSummary]);
    return StreamOk(in);
}

std::uint16_t CDubininReportType::WriteBody(std::ostream& out) const
{
    for (std::uint16_t word : methodSelection)
        WriteLE(out, word);
    for (std::uint16_t word : reportSelection)
        WriteLE(out, word);
    WriteLE(out, astakhovExponent[0]);
    distributionPlot.Write(out);
    fitPlot.Write(out);
    for (double bound : radushkevichRange)
        WriteLE(out, bound);
    for (double bound : astakhovRange)
        WriteLE(out, bound);
    WriteLE(out, std::uint16_t{0});
    columns.Write(out);
    affinityCoefficients.Write(out);
    GetPressureRange()->Write(out);
    return StreamOk(out);
}
