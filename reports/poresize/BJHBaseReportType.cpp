/*
 * Keeps the options of the BJH and Dollimore-Heal pore-size reports and moves them to and from
 * their binary records. Both constructors fill the options through SetDefaults; ReadBody then
 * overwrites them from a record whose layout depends on the report number and the version.
 * WriteBody writes the current layout only, in the order in which ReadBody takes it, and
 * GetStoredSize has to count the same bytes. A new stored option therefore touches all four, and
 * kVersion too. Resetting, sizing and writing reach the six thickness curves by type number
 * through GetEquation.
 */
#include "reports/poresize/BJHBaseReportType.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "reports/fits/LegacySummaryFlags.h"
#include "reports/framework/OptionsEditorMaker.h"
#include "reports/model/reporttypes/LegacyReportTitles.h"
#include "reports/poresize/OldBJHReportConverter.h"
#include "resources/ResourceModule.h"

namespace {

// The limits of a new report's pressure range, which SetDefaults lays over the range's own
// defaults.
constexpr double kDefaultRangeLower = 0.1;
constexpr double kDefaultRangeUpper = 0.995;
// The version byte and the 50 bytes of the selector, the three numbers, the eight
// switches, the intervals, the smoothing, the correction and the cumulative direction.
constexpr std::size_t kFixedStoredSize = 51;
// The old graph kinds that records of some versions carry at their end: eight values,
// of which the second to the seventh belong to the six graphs.
constexpr std::size_t kOldGraphKindCount = 8;

// The names the closed-form curves start with; the user curve's reset gives it its own.
constexpr unsigned int kInitialCurveNames[CThicknessFunction::TypeCount] = {5041, 5040, 5047, 5048, 0, 5050};

// ReadBody picks its layout rules by these numbers, through StoredAsBJH and StoredAsDH, not by the
// IsBJH flag.
constexpr std::uint16_t kBJHAdsorption = 106;
constexpr std::uint16_t kBJHDesorption = 107;
constexpr std::uint16_t kDHAdsorption = 120;
constexpr std::uint16_t kDHDesorption = 121;

// Both ends count as known. The test relies on the graph kinds between them being consecutive
// numbers.
bool KnownGraphKind(std::uint16_t kind)
{
    return kind >= BJHCumulativeVolume && kind <= BJHImportedData;
}

// Resets the curve of the type to what a new report holds: its parameters and its
// name, and the user curve with its one (0, 0) point only.
void ResetCurve(Equation& curve, int type)
{
    // The cast relies on the caller passing the curve that belongs to the type, as GetEquation
    // pairs them.
    if (type == CThicknessFunction::UserTable)
        static_cast<UserDefinedEquation&>(curve).ClearPoints();
    curve.Reset();
    if (kInitialCurveNames[type] != 0)
        curve.SetName(CStr(kInitialCurveNames[type]));
}

}  // namespace

// The constants are kept by reference and must outlive the report. SetDefaults is virtual, but
// called from a constructor it runs this class's version, not that of a class derived from it.
CBJHBaseReportType::CBJHBaseReportType(const SBJHTypeConstants& constants, CCoordSubset* owner,
                                       std::uint32_t optionIndex)
    : CReportType(owner, optionIndex), m_constants(constants)
{
    SetDefaults();
}

CBJHBaseReportType::CBJHBaseReportType(const SBJHTypeConstants& constants, Hub* hub, const CFileSpec& spec,
                                       int codeMode, std::uint32_t optionIndex)
    : CReportType(hub, spec, codeMode, optionIndex), m_constants(constants)
{
    SetDefaults();
}

CBJHBaseReportType::~CBJHBaseReportType() = default;

CStr CBJHBaseReportType::GetName() const { return CStr(m_constants.nameId); }
CStr CBJHBaseReportType::GetTypeName() const { return CStr(m_constants.typeName); }
CStr CBJHBaseReportType::GetOptionsTitle() const { return CStr(m_constants.titleId); }

void CBJHBaseReportType::Edit(CContainer* window)
{
    // Without the form in the resources, or without a maker set below, the call does nothing and
    // reports nothing.
    if (res::FindDialog(m_constants.editorTemplate) == nullptr)
        return;
    if (const OptionsEditorMaker& maker = GetOptionsEditorMaker())
        (void)maker(*this, window);
}

void CBJHBaseReportType::SetLegacySelected(bool selected)
{
    SetLegacySelectedFlag(ELegacySummaryType::BJHAdsorption, selected ? 1 : 0);
    SetLegacySelectedFlag(ELegacySummaryType::BJHDesorption, selected ? 1 : 0);
}

// Undoes what ReadBody notes from the summary switch. Both choose the flag by the same test on the
// report number, so a change to one belongs in the other. For Dollimore-Heal reports it does
// nothing.
void CBJHBaseReportType::ForgetReadSummaryFlag()
{
    // Only the BJH records leave a flag, each in its own branch's entry.
    if (StoredAsBJH())
        SetLastReadSummaryFlag(GetReportNumber() == kBJHAdsorption ? ELegacySummaryType::BJHAdsorption
                                                                   : ELegacySummaryType::BJHDesorption,
                               0);
}

std::unique_ptr<COldReportConverter> CBJHBaseReportType::CreateOldConverter()
{
    // The Dollimore-Heal types have no converter, so the caller must expect null.
    if (!IsBJH())
        return nullptr;
    return std::make_unique<COldBJHReportConverter>(*this);
}

Equation* CBJHBaseReportType::GetEquation(int type)
{
    // The cast only gives back the write access this non-const object already has, and one switch
    // serves both forms.
    return const_cast<Equation*>(static_cast<const CBJHBaseReportType*>(this)->GetEquation(type));
}

const Equation* CBJHBaseReportType::GetEquation(int type) const
{
    // The loops over 0 to TypeCount - 1 in this class use the result without a null check, so a
    // new curve type needs its case here as soon as TypeCount grows.
    switch (type) {
    case CThicknessFunction::Halsey: return &m_halsey;
    case CThicknessFunction::HarkinsJura: return &m_harkins;
    case CThicknessFunction::CarbonBlack: return &m_carbon;
    case CThicknessFunction::BroekhoffDeBoer: return &m_broekhoff;
    case CThicknessFunction::UserTable: return &m_user;
    case CThicknessFunction::KrukJaroniecSayari: return &m_kjs;
    default: return nullptr;
    }
}

DPoreSize CBJHBaseReportType::GetPoreDiameterMin() const
{
    DPoreSize size;
    size.SetRawValue(m_poreDiameterMin);
    return size;
}

DPoreSize CBJHBaseReportType::GetPoreDiameterMax() const
{
    DPoreSize size;
    size.SetRawValue(m_poreDiameterMax);
    return size;
}

void CBJHBaseReportType::SetPoreRange(double minimum, double maximum)
{
    m_poreDiameterMin = minimum;
    m_poreDiameterMax = maximum;
}

std::uint16_t CBJHBaseReportType::GetReportSelection(int index) const
{
    // An index outside the pages answers 0, the same as a page that is not chosen.
    return index >= 0 && index < BJHReportCount ? m_reportSelection[static_cast<std::size_t>(index)] : 0;
}

void CBJHBaseReportType::SetReportSelection(int index, std::uint16_t on)
{
    if (index >= 0 && index < BJHReportCount)
        m_reportSelection[static_cast<std::size_t>(index)] = on;
}

CBJHPlotData& CBJHBaseReportType::GetPlot(int index)
{
    // The index is clamped, so a reference always comes back: with six graphs, -1 gives the first
    // and 9 gives the sixth.
    return m_plots[static_cast<std::size_t>(index < 0 ? 0 : index >= kBJHGraphCount ? kBJHGraphCount - 1 : index)];
}

const CBJHPlotData& CBJHBaseReportType::GetPlot(int index) const
{
    return const_cast<CBJHBaseReportType*>(this)->GetPlot(index);
}

double CBJHBaseReportType::GetAdsorbatePropertyFactor(const CStr& adsorptive) const
{
    return m_adsorbateParameters.Find(adsorptive).GetValue(0);
}

bool CBJHBaseReportType::StoredAsBJH() const
{
    const std::uint16_t number = GetReportNumber();
    return number == kBJHAdsorption || number == kBJHDesorption;
}

bool CBJHBaseReportType::StoredAsDH() const
{
    const std::uint16_t number = GetReportNumber();
    return number == kDHAdsorption || number == kDHDesorption;
}

void CBJHBaseReportType::SetDefaults()
{
    m_thicknessEquation = CThicknessFunction::HarkinsJura;
    // All curves are reset, not just the selected one, so choosing another curve later finds it at
    // its defaults.
    for (int type = 0; type < CThicknessFunction::TypeCount; ++type)
        ResetCurve(*GetEquation(type), type);
    // A report ticked as it comes prints its table; the plots are the user's to add.
    m_reportSelection.fill(0);
    m_reportSelection[BJHTabularPage] = 1;
    m_correction = CBJHCalc::Faas;
    m_smoothDerivative = 0;
    m_cumulativeFromSmall = CumulativeFromLargest;
    m_tabularIntervals = BJHCalculatedIntervals;
    m_poreDiameterMin = kDefaultPoreMin;
    m_poreDiameterMax = kDefaultPoreMax;
    m_poreFraction = 0.0;
    m_fixedPoreTable.SetDefaults();
    m_columns.SetDefaults();
    m_adsorbateParameters.Reset();
    m_adsorbateParameters.SetEntry(CStr(u"N2"), 9.53, 0.0);
    m_adsorbateParameters.SetEntry(CStr(u"Ar"), 10.44, 0.0);
    for (int index = 0; index < kBJHGraphCount; ++index) {
        m_plots[static_cast<std::size_t>(index)].SetDefaults();
        // Set after the plot's own defaults so that it stands: each graph starts with a different
        // kind, the first with BJHCumulativeVolume and the fourth with the kind three above it.
        m_plots[static_cast<std::size_t>(index)].graphKind = static_cast<std::uint16_t>(index + BJHCumulativeVolume);
    }
    // The range's own defaults come first; the other way round they would replace the limits set
    // on the next line.
    GetPressureRange()->SetDefaults();
    GetPressureRange()->Set(kDefaultRangeLower, kDefaultRangeUpper, 1);
}

std::size_t CBJHBaseReportType::GetStoredSize() const
{
    // The version byte is counted in the fixed part although WriteBody does not write it.
    std::size_t size = kFixedStoredSize + m_fixedPoreTable.GetStoredSize() + m_adsorbateParameters.GetStoredSize() +
                       m_columns.GetStoredSize() + GetPressureRange()->GetStoredSize();
    for (int type = 0; type < CThicknessFunction::TypeCount; ++type)
        size += GetEquation(type)->GetStoredSize();
    for (const CBJHPlotData& plot : m_plots)
        size += plot.GetStoredSize();
    return size;
}

// Dollimore-Heal records hold all six curves in every version. BJH records hold two, five from
// version 4 and six from version 5; a version 4 record thus reads five and resets the last. Curves
// the record lacks are reset so that none keeps values from before the read.
bool CBJHBaseReportType::ReadEquations(std::istream& in, std::uint8_t version)
{
    const bool bjh = StoredAsBJH();
    const bool dh = StoredAsDH();
    // The curves are read in the order of their type numbers, because WriteBody writes them in a
    // loop over those numbers.
    if (!m_halsey.Read(in) || !m_harkins.Read(in))
        return false;
    if (dh || (bjh && version >= 4)) {
        if (!m_carbon.Read(in) || !m_broekhoff.Read(in) || !m_user.Read(in))
            return false;
    } else {
        for (int type : {CThicknessFunction::CarbonBlack, CThicknessFunction::BroekhoffDeBoer,
                         CThicknessFunction::UserTable})
            ResetCurve(*GetEquation(type), type);
    }
    if (dh || (bjh && version >= 5))
        return m_kjs.Read(in) != 0;
    ResetCurve(m_kjs, CThicknessFunction::KrukJaroniecSayari);
    return true;
}

void CBJHBaseReportType::ApplyOldGraphKinds(const std::array<std::uint16_t, 8>& kinds)
{
    for (int index = 0; index < kBJHGraphCount; ++index) {
        // The first of the eight values belongs to no graph, hence the shift by one. Old kinds
        // count one lower than the present ones: a 3 in kinds[1] gives the first graph kind 4. A
        // value outside 1 to 6 leaves the kind the plot already has.
        const std::uint16_t kind = kinds[static_cast<std::size_t>(index) + 1];
        if (kind >= 1 && kind <= 6)
            m_plots[static_cast<std::size_t>(index)].graphKind = static_cast<std::uint16_t>(kind + 1);
    }
}

// Returns 0 at the first failure, and the options read up to then stay changed. The fields follow
// one another without marks, so a wrong version rule for one of them shifts everything read after
// it. The version member must be set before the call.
std::uint16_t CBJHBaseReportType::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    const bool bjh = StoredAsBJH();
    const bool dh = StoredAsDH();
    if (version < kVersion && !SkipLegacyReportTitles(in))
        return 0;
    ReadThicknessType(in, m_thicknessEquation);
    if (!in || !ReadEquations(in, version))
        return 0;
    ReadLE(in, m_poreDiameterMin);
    ReadLE(in, m_poreDiameterMax);
    // BJH records have always held the pore fraction, Dollimore-Heal records only from version 7.
    if (bjh || (dh && version >= 7))
        ReadLE(in, m_poreFraction);
    for (std::uint16_t& on : m_reportSelection)
        ReadLE(in, on);
    ReadLE(in, m_tabularIntervals);
    if (!in)
        return 0;
    // Done only after the stream check above, so a switch that could not be read is not noted.
    if (bjh) {
        SetLastReadSummaryFlag(GetReportNumber() == kBJHAdsorption ? ELegacySummaryType::BJHAdsorption
                                                                   : ELegacySummaryType::BJHDesorption,
                               m_reportSelection[BJHSummarySwitch]);
    }
    if (dh || (bjh && version >= 2))
        ReadLE(in, m_smoothDerivative);
    // Older records hold no correction and get Faas, as a new report does.
    if ((dh && version >= 7) || (bjh && version >= 5)) {
        std::uint16_t correction = 0;
        ReadLE(in, correction);
        m_correction = static_cast<CBJHCalc::ECorrection>(correction);
    } else {
        m_correction = CBJHCalc::Faas;
    }
    if ((dh && version >= 2) || (bjh && version >= 6))
        ReadLE(in, m_cumulativeFromSmall);
    else
        m_cumulativeFromSmall = CumulativeFromLargest;
    if (!in || !m_fixedPoreTable.Read(in) || !m_adsorbateParameters.Read(in) || !m_columns.Read(in))
        return 0;
    for (CBJHPlotData& plot : m_plots) {
        if (!plot.Read(in))
            return 0;
    }
    // A kind outside the known range falls back to the graph's default. This runs before the old
    // kinds are applied, so those have the last word.
    for (int index = 0; index < kBJHGraphCount; ++index) {
        CBJHPlotData& plot = m_plots[static_cast<std::size_t>(index)];
        if (!KnownGraphKind(plot.graphKind))
            plot.graphKind = static_cast<std::uint16_t>(index + BJHCumulativeVolume);
    }
    if (dh || (bjh && version >= 3)) {
        if (!GetPressureRange()->Read(in))
            return 0;
    } else {
        GetPressureRange()->SetDefaults();
    }
    // All eight values are read, though six are used, to leave the stream at the record's end. A
    // BJH record of version 5 has them; one of version 2 or 7 does not.
    if ((dh && version <= 2) || (bjh && version >= 3 && version <= 6)) {
        std::array<std::uint16_t, kOldGraphKindCount> kinds{};
        for (std::uint16_t& kind : kinds)
            ReadLE(in, kind);
        if (!in)
            return 0;
        ApplyOldGraphKinds(kinds);
    }
    return StreamOk(in);
}

// Writes every field without the version conditions of ReadBody, so the result is readable only as
// version kVersion. Single writes are not checked; a failure shows in the stream state tested at
// the end.
std::uint16_t CBJHBaseReportType::WriteBody(std::ostream& out) const
{
    WriteThicknessType(out, m_thicknessEquation);
    for (int type = 0; type < CThicknessFunction::TypeCount; ++type)
        GetEquation(type)->Write(out);
    WriteLE(out, m_poreDiameterMin);
    WriteLE(out, m_poreDiameterMax);
    WriteLE(out, m_poreFraction);
    for (std::uint16_t on : m_reportSelection)
        WriteLE(out, on);
    WriteLE(out, m_tabularIntervals);
    WriteLE(out, m_smoothDerivative);
    // Written as 16 bits whatever the enum's own size, to match the 16-bit value ReadBody takes.
    WriteLE(out, static_cast<std::uint16_t>(m_correction));
    WriteLE(out, m_cumulativeFromSmall);
    m_fixedPoreTable.Write(out);
    m_adsorbateParameters.Write(out);
    m_columns.Write(out);
    for (const CBJHPlotData& plot : m_plots)
        plot.Write(out);
    GetPressureRange()->Write(out);
    return StreamOk(out);
}
