/*
 * Holds the report's options and moves them to and from their binary record. Both constructors set
 * the defaults before calling Open. ReadBody branches on the version: the oldest layouts go
 * through ReadLegacyLayout, the graph kinds are then repaired, and later additions are read only
 * from versions that have them. WriteBody writes just the newest layout, so its field order must
 * match ReadBody's and its length must match GetStoredSize.
 */
#include "reports/micropore/HKReportType.h"

#include <istream>
#include <ostream>

#include "calc/reference/AdsParameters.h"
#include "core/io/BinaryIO.h"
#include "reports/fits/LegacySummaryFlags.h"
#include "reports/micropore/OldHKReportConverter.h"
#include "reports/model/reporttypes/LegacyReportTitles.h"
#include "resources/ResourceModule.h"

namespace {

// Accepts 2 to 7, so the overlay values 4 to 7 pass too; HKOverlayNone, HKOverlaySamples and
// numbers outside the enumeration are refused.
bool KnownGraphKind(std::int32_t kind)
{
    return kind >= HKCumulativeVolume && kind <= HKOverlayImported;
}

// The words of versions 3 and 4 after the plots name the plot kinds: 1 cumulative, 2 dV/dw.
std::int32_t KindOfOldWord(std::uint16_t word)
{
    // Any word other than 2, including 0, gives the cumulative plot.
    return word == 2 ? HKDerivative : HKCumulativeVolume;
}

}  // namespace

CHKReportType::CHKReportType(CCoordSubset* owner, std::uint32_t optionIndex)
    : CReportType(owner, optionIndex), m_physicalParameters(std::make_unique<CHKPhysicalParams>())
{
    // SetDefaults dereferences m_physicalParameters, so the initializer list has to create it
    // first.
    SetDefaults();
    Open();
}

CHKReportType::CHKReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex)
    : CReportType(hub, spec, codeMode, optionIndex), m_physicalParameters(std::make_unique<CHKPhysicalParams>())
{
    SetDefaults();
    Open();
}

CHKReportType::~CHKReportType() = default;

CStr CHKReportType::GetName() const { return CStr(kNameText); }
CStr CHKReportType::GetTypeName() const { return CStr(u"HKReportType"); }
CStr CHKReportType::GetOptionsTitle() const { return CStr(kSecondNameText); }

CReportType* CHKReportType::CreateInstance(CCoordSubset* owner) const
{
    // Passes on the owner and the option index but none of this report's current settings.
    return new CHKReportType(owner, GetOptionIndex());
}

void CHKReportType::SetLegacySelected(bool selected)
{
    SetLegacySelectedFlag(ELegacySummaryType::HK, selected ? 1 : 0);
}

void CHKReportType::ForgetReadSummaryFlag()
{
    SetLastReadSummaryFlag(ELegacySummaryType::HK, 0);
}

std::unique_ptr<COldReportConverter> CHKReportType::CreateOldConverter()
{
    return std::make_unique<COldHKReportConverter>(*this);
}

std::uint16_t CHKReportType::GetReportSelection(int index) const
{
    // An index outside 0 to 3 reads as switched off, and the setter ignores it.
    return index >= 0 && index < HKReportCount ? m_reportSelection[static_cast<std::size_t>(index)] : 0;
}

void CHKReportType::SetReportSelection(int index, std::uint16_t on)
{
    if (index >= 0 && index < HKReportCount)
        m_reportSelection[static_cast<std::size_t>(index)] = on;
}

HKPlotData& CHKReportType::GetPlot(int index)
{
    // Clamps instead of failing: -3 gives plot 0 and 7 gives plot 1, so the array is not overrun.
    return m_plots[index <= 0 ? 0 : 1];
}

const HKPlotData& CHKReportType::GetPlot(int index) const
{
    return m_plots[index <= 0 ? 0 : 1];
}

void CHKReportType::SetDefaults()
{
    m_reportSelection = {1, 1, 1, 0};
    m_ipSelection = HKCalculatedIP;
    m_enteredIPValue = kDefaultEnteredIP;
    m_poreGeometry = CHKCalc::Slit;
    m_applyChenYang = 0;
    m_smoothDerivative = 0;
    m_physicalParameters->SetDefaults();
    m_columns.SetDefaults();
    for (HKPlotData& plot : m_plots)
        plot.SetDefaults();
    // The kinds are set after the loop because it treats both records alike; they are what makes
    // the two plots differ.
    m_plots[HKFirstPlot].graphKind = HKCumulativeVolume;
    m_plots[HKSecondPlot].graphKind = HKDerivative;
    GetPressureRange()->SetDefaults();
    GetPressureRange()->Set(kDefaultRangeLower, kDefaultRangeUpper, 1);
}

std::size_t CHKReportType::GetStoredSize() const
{
    // The 26 bytes of own fields are four switches (8), the reserved word (2), the parameter
    // selection (2), the entered value (8), geometry (2), Chen-Yang (2) and smoothing (2). A new
    // stored field must be added here as well. Both plots are counted at the size of the first.
    return kFixedStoredSize + m_physicalParameters->GetStoredSize() + m_columns.GetStoredSize() +
           GetPressureRange()->GetStoredSize() + 2 * m_plots[0].GetStoredSize();
}

void CHKReportType::RepairGraphKinds()
{
    if (!KnownGraphKind(m_plots[HKFirstPlot].graphKind))
        m_plots[HKFirstPlot].graphKind = HKCumulativeVolume;
    if (!KnownGraphKind(m_plots[HKSecondPlot].graphKind))
        m_plots[HKSecondPlot].graphKind = HKDerivative;
}

// Versions 0 and 1: the adsorbent's two diameters and the entered interaction
// parameter, the report flags, the columns, the old adsorptive table of two diameters
// per gas and the plots. Such a report always used the entered parameter with slits.
bool CHKReportType::ReadLegacyLayout(std::istream& in)
{
    double adsorbentDiameter = 0.0;
    double adsorbentZeroEnergy = 0.0;
    double interaction = 0.0;
    std::uint16_t dropped = 0;
    ReadLE(in, adsorbentDiameter);
    ReadLE(in, adsorbentZeroEnergy);
    ReadLE(in, interaction);
    for (std::uint16_t& on : m_reportSelection)
        ReadLE(in, on);
    // Read only to move the stream on to the columns.
    ReadLE(in, dropped);
    AdsParameters oldAdsorptives;
    if (!in || !m_columns.Read(in) || !oldAdsorptives.Read(in) || !m_plots[0].Read(in) || !m_plots[1].Read(in))
        return false;
    m_ipSelection = HKEnteredIP;
    m_poreGeometry = CHKCalc::Slit;
    m_applyChenYang = 0;
    // A stored 3.49 becomes 3.49e-43, the value of kDefaultEnteredIP.
    m_enteredIPValue = interaction * kOldInteractionUnit;
    CHKPhysicalParams& parameters = *m_physicalParameters;
    // Defaults go in first, so adsorptives that the old table does not name keep their standard
    // diameters.
    parameters.SetDefaults();
    parameters.SetCurrent(kOtherAdsorbent);
    CPhysParameter& adsorbent = parameters.GetAdsorbents().GetAt(kOtherAdsorbent);
    adsorbent.diameter = adsorbentDiameter;
    adsorbent.diameterAtZeroEnergy = adsorbentZeroEnergy;
    for (int index = 0; index < AdsParameters::kEntryCount; ++index) {
        const AdsData& old = oldAdsorptives.GetEntry(index);
        if (old.IsFree())
            continue;
        // Old entries are matched by name, not by position; a name the current table lacks is
        // dropped.
        const int found = parameters.FindIndex(old.GetName());
        if (found < 0)
            continue;
        CPhysParameter& adsorptive = parameters.GetAdsorptives().GetAt(static_cast<std::uint16_t>(found));
        adsorptive.diameter = old.GetValue(0);
        adsorptive.diameterAtZeroEnergy = old.GetValue(1);
    }
    return true;
}

// A nested record that is refused leaves the stream inside it: the whole record is
// refused then, rather than reading its bytes as the fields that follow.
std::uint16_t CHKReportType::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    // Records below version 6 carry titles ahead of the fields, which must be skipped before
    // anything else is read.
    if (version < kVersion && !SkipLegacyReportTitles(in))
        return 0;
    if (version >= 2) {
        std::uint16_t reserved = 0;
        // Geometry is stored in 16 bits but kept in 32, hence the detour through a local.
        std::uint16_t geometry = 0;
        for (std::uint16_t& on : m_reportSelection)
            ReadLE(in, on);
        ReadLE(in, reserved);
        ReadLE(in, m_ipSelection);
        ReadLE(in, m_enteredIPValue);
        ReadLE(in, geometry);
        ReadLE(in, m_applyChenYang);
        m_poreGeometry = geometry;
        if (!in || !m_physicalParameters->Read(in) || !m_columns.Read(in) || !m_plots[0].Read(in) ||
            !m_plots[1].Read(in))
            return 0;
    } else if (!ReadLegacyLayout(in)) {
        return 0;
    }
    RepairGraphKinds();
    // Must follow the repair, since these words override the kinds read with the plots. Words 0,
    // 2, 1, 0 make the first plot dV/dw and the second cumulative; the outer two words are read
    // but not used.
    if (version == 3 || version == 4) {
        std::array<std::uint16_t, 4> words{};
        for (std::uint16_t& word : words)
            ReadLE(in, word);
        if (!in)
            return 0;
        m_plots[HKFirstPlot].graphKind = KindOfOldWord(words[1]);
        m_plots[HKSecondPlot].graphKind = KindOfOldWord(words[2]);
    }
    if (version >= 3) {
        if (!GetPressureRange()->Read(in))
            return 0;
    } else {
        GetPressureRange()->SetDefaults();
    }
    // Versions below 4 lack this flag, so it keeps the value it had before the read.
    if (version >= 4 && !ReadLE(in, m_smoothDerivative))
        return 0;
    // Reached only after the nested records were accepted, so a record refused above leaves the
    // last read flag alone.
    SetLastReadSummaryFlag(ELegacySummaryType::HK, m_reportSelection[HKSummarySwitch]);
    return StreamOk(in);
}

std::uint16_t CHKReportType::WriteBody(std::ostream& out) const
{
    for (std::uint16_t on : m_reportSelection)
        WriteLE(out, on);
    // Fills the reserved word that ReadBody reads and drops; without it every later field would
    // shift by two bytes.
    WriteLE(out, std::uint16_t{0});
    WriteLE(out, m_ipSelection);
    WriteLE(out, m_enteredIPValue);
    WriteLE(out, static_cast<std::uint16_t>(m_poreGeometry));
    WriteLE(out, m_applyChenYang);
    m_physicalParameters->Write(out);
    m_columns.Write(out);
    for (const HKPlotData& plot : m_plots)
        plot.Write(out);
    // The range goes before the smoothing flag because ReadBody takes them in that order.
    GetPressureRange()->Write(out);
    WriteLE(out, m_smoothDerivative);
    return StreamOk(out);
}
