/*
 * Keeps the options of the t-plot report and moves them to and from their stored record. Six
 * thickness curves are held at once and picked by type number through GetEquation, so changing the
 * current curve loses no other curve's parameters. Both constructors end in Open, whose read
 * reaches ReadBody. ReadBody, WriteBody and GetStoredSize must agree on the fields and their
 * order; SetDefaults and the branches for older versions supply what a record does not hold.
 */
#include "reports/fits/TPlotReportType.h"

#include <cmath>
#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "reports/fits/LegacySummaryFlags.h"
#include "reports/fits/OldTPlotReportConverter.h"
#include "reports/framework/ReportTypeTexts.h"
#include "reports/model/reporttypes/LegacyReportTitles.h"

namespace {

constexpr double kDefaultThicknessMin = 3.5;
constexpr double kDefaultThicknessMax = 5.0;
constexpr double kDefaultRelativeLower = 0.05;
constexpr double kDefaultRelativeUpper = 0.7;
// The version byte and the 40 bytes of the curve type, the three numbers, the two page
// switches, the area source and the entered area.
constexpr std::size_t kTPlotFixedStoredSize = 41;
// The area an old record without a source held.
constexpr double kOldEnteredArea = 1.0;

// Indexed by curve type. The 0 marks a curve without a fixed name: SetDefaults leaves its name
// alone, and GetCurveName asks the user table itself.
constexpr unsigned int kCurveNames[CThicknessFunction::TypeCount] = {5041, 5040, 5047, 5048, 0, 5050};
constexpr unsigned int kSourcePageTexts[] = {5562, 5563, 5564};

}  // namespace

CTPlotReportType::CTPlotReportType(CCoordSubset* owner, std::uint32_t optionIndex) : CReportType(owner, optionIndex)
{
    // Set before Open, so that an area read from the section replaces this value and not the other
    // way round.
    m_enteredArea.SetRawValue(DSurfaceArea().GetValue());
    // Opened here, with every member built, so the section's read reaches this class.
    Open();
}

CTPlotReportType::CTPlotReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex)
    : CReportType(hub, spec, codeMode, optionIndex)
{
    m_enteredArea.SetRawValue(DSurfaceArea().GetValue());
    Open();
}

CTPlotReportType::~CTPlotReportType() = default;

CStr CTPlotReportType::GetName() const { return CStr(kNameText); }
CStr CTPlotReportType::GetReportName() const { return CStr(kReportNameText); }
CStr CTPlotReportType::GetTypeName() const { return CStr(u"TPlotReportType"); }
CStr CTPlotReportType::GetOptionsTitle() const { return GetName(); }

CReportType* CTPlotReportType::CreateInstance(CCoordSubset* owner) const
{
    return new CTPlotReportType(owner, GetOptionIndex());
}

void CTPlotReportType::SetLegacySelected(bool selected)
{
    SetLegacySelectedFlag(ELegacySummaryType::TPlot, selected ? 1 : 0);
}

// Clears the flag that ReadBody takes from records before version 3. The summary's
// DeriveFromLegacyMarks needs both this flag and the mark of SetLegacySelected, so clearing one is
// enough to keep the t-plot items off.
void CTPlotReportType::ForgetReadSummaryFlag()
{
    SetLastReadSummaryFlag(ELegacySummaryType::TPlot, 0);
}

std::unique_ptr<COldReportConverter> CTPlotReportType::CreateOldConverter()
{
    return std::make_unique<COldTPlotReportConverter>(*this);
}

Equation* CTPlotReportType::GetEquation(int type)
{
    return const_cast<Equation*>(static_cast<const CTPlotReportType*>(this)->GetEquation(type));
}

const Equation* CTPlotReportType::GetEquation(int type) const
{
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

// A type number that has no curve falls back to Halsey, so the reference is valid for any number,
// although the default choice is Harkins-Jura.
Equation& CTPlotReportType::GetCurrentEquation()
{
    Equation* equation = GetEquation(m_curveType);
    return equation != nullptr ? *equation : m_halsey;
}

const Equation& CTPlotReportType::GetCurrentEquation() const
{
    const Equation* equation = GetEquation(m_curveType);
    return equation != nullptr ? *equation : m_halsey;
}

CStr CTPlotReportType::GetCurveName() const
{
    if (m_curveType == CThicknessFunction::UserTable)
        return m_user.GetName();
    if (m_curveType < 0 || m_curveType >= CThicknessFunction::TypeCount)
        return CStr();
    return CStr(kCurveNames[m_curveType]);
}

CStr CTPlotReportType::GetAreaSourceText() const
{
    return m_areaSource < std::size(kSourcePageTexts) ? CStr(kSourcePageTexts[m_areaSource]) : CStr();
}

void CTPlotReportType::SetThicknessRange(double minimum, double maximum)
{
    m_values[ThicknessMin] = minimum;
    m_values[ThicknessMax] = maximum;
}

void CTPlotReportType::SetCorrectionFactor(double factor)
{
    // NaN fails the comparison and infinity the finite test, so 0, -2, NaN and infinity all become
    // 1.0, while 1.2 is kept.
    m_values[CorrectionFactor] = factor > 0.0 && std::isfinite(factor) ? factor : 1.0;
}

void CTPlotReportType::SetDefaults()
{
    m_showTable = 1;
    m_showGraph = 1;
    m_values = {kDefaultThicknessMin, kDefaultThicknessMax, 1.0};
    m_curveType = CThicknessFunction::HarkinsJura;
    // The user curve's reset appends its (0, 0) point to those there: emptied first, so
    // defaults are the same whatever the curve held.
    m_user.ClearPoints();
    // A curve's reset keeps its name, so a record refused after some curves were read
    // would leave their stored names behind: the closed forms get theirs back here.
    for (int type = 0; type < CThicknessFunction::TypeCount; ++type) {
        // The pointer is used unchecked: each number below TypeCount needs its case in GetEquation
        // and its entry in kCurveNames.
        GetEquation(type)->Reset();
        if (kCurveNames[type] != 0)
            GetEquation(type)->SetName(CStr(kCurveNames[type]));
    }
    m_areaSource = BETArea;
    m_enteredArea.SetRawValue(DSurfaceArea().GetValue());
    m_plot.SetDefaults();
    GetPressureRange()->SetDefaults();
    GetPressureRange()->Set(kDefaultRelativeLower, kDefaultRelativeUpper, 1);
}

std::size_t CTPlotReportType::GetStoredSize() const
{
    // Of the fixed 41 bytes, 1 is the version, 24 are the three numbers, 8 the entered area, and
    // the last 8 the curve type, the two switches and the area source together. The plot, the
    // range and the curves report their own sizes.
    std::size_t size = kTPlotFixedStoredSize + m_plot.GetStoredSize() + GetPressureRange()->GetStoredSize();
    for (int type = 0; type < CThicknessFunction::TypeCount; ++type)
        size += GetEquation(type)->GetStoredSize();
    return size;
}

// Versions differ in what they hold: from 2 the carbon black curve and the pressure range, from 3
// the Broekhoff-de Boer and user curves and the area source, from 4 the Kruk-Jaroniec-Sayari
// curve, and from 5 no titles block. Returns 0 as soon as a part fails, with the fields read so
// far already changed.
std::uint16_t CTPlotReportType::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    if (version < 5 && !SkipLegacyReportTitles(in))
        return 0;
    ReadThicknessType(in, m_curveType);
    if (!m_halsey.Read(in) || !m_harkins.Read(in) || !m_plot.Read(in))
        return 0;
    for (double& value : m_values)
        ReadLE(in, value);
    SetCorrectionFactor(m_values[CorrectionFactor]);
    if (version >= 3) {
        ReadLE(in, m_showTable);
        ReadLE(in, m_showGraph);
    } else {
        // Older records hold five words here. The third and fifth are read just to move the stream
        // on; the fourth is the show-in-summary flag, kept for the summary report to use later.
        std::uint16_t block[5] = {};
        for (std::uint16_t& word : block)
            ReadLE(in, word);
        m_showTable = block[0];
        m_showGraph = block[1];
        SetLastReadSummaryFlag(ELegacySummaryType::TPlot, block[3]);
    }
    if (!in)
        return 0;
    if (version >= 2) {
        if (!m_carbon.Read(in) || !GetPressureRange()->Read(in))
            return 0;
    } else {
        m_carbon.Reset();
        GetPressureRange()->SetDefaults();
    }
    if (version >= 3) {
        if (!m_broekhoff.Read(in) || !m_user.Read(in))
            return 0;
        if (version >= 4) {
            if (!m_kjs.Read(in))
                return 0;
        } else {
            m_kjs.Reset();
        }
        ReadLE(in, m_areaSource);
        double area = 0.0;
        ReadLE(in, area);
        m_enteredArea.SetRawValue(area);
    } else {
        m_broekhoff.Reset();
        m_user.ClearPoints();
        m_user.Reset();
        m_kjs.Reset();
        m_areaSource = BETArea;
        m_enteredArea.SetRawValue(kOldEnteredArea);
    }
    // Catches a record that breaks off in the area source or the area, which are read without a
    // check of their own.
    return StreamOk(in);
}

// Writes the newest layout alone, in the order ReadBody expects; the version byte that
// GetStoredSize counts is not written here.
std::uint16_t CTPlotReportType::WriteBody(std::ostream& out) const
{
    WriteThicknessType(out, m_curveType);
    m_halsey.Write(out);
    m_harkins.Write(out);
    m_plot.Write(out);
    for (double value : m_values)
        WriteLE(out, value);
    WriteLE(out, m_showTable);
    WriteLE(out, m_showGraph);
    m_carbon.Write(out);
    GetPressureRange()->Write(out);
    m_broekhoff.Write(out);
    m_user.Write(out);
    m_kjs.Write(out);
    WriteLE(out, m_areaSource);
    WriteLE(out, m_enteredArea.GetValue());
    return StreamOk(out);
}

// An unknown source gets text 3433 without the lead, where GetAreaSourceText gives an empty text.
CStr TPlotAreaSourceCaption(int value)
{
    const CStr lead = CStr(NReportTypeTexts::kSurfaceArea) + L", ";
    switch (value) {
    case CTPlotReportType::BETArea: return lead + CStr(NReportTypeTexts::kBET);
    case CTPlotReportType::LangmuirArea: return lead + CStr(8787u);
    case CTPlotReportType::EnteredArea: return lead + CStr(3460u);
    default: return CStr(3433u);
    }
}

// The cases are the indexes of m_values, so a number added there needs its caption here.
CStr TPlotValueCaption(int value)
{
    switch (value) {
    case CTPlotReportType::ThicknessMin: return CStr(8782u) + L", " + CStr(3549u);
    case CTPlotReportType::ThicknessMax: return CStr(8782u) + L", " + CStr(3550u);
    case CTPlotReportType::CorrectionFactor: return CStr(3592u) + L", " + CStr(NReportTypeTexts::kSurfaceArea);
    default: return CStr(3433u);
    }
}
