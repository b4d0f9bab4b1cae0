/*
 * Moves the BET options between their members and the stored record, and supplies the defaults.
 * ReadBody accepts several older layouts and fills what they lack, while WriteBody knows the
 * newest layout alone. ReadBody, WriteBody and GetStoredSize describe the same sequence of fields
 * and have to change together, with a new version number for a new layout. Defaults and records
 * alike pass their fit bounds through SetFitBounds. The caption functions at the end turn flag and
 * scale indices into display text.
 */
#include "reports/fits/BETReportType.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "core/quantities/QuantityTypes.h"
#include "reports/fits/BETLangmuirSampleReports.h"
#include "reports/fits/LegacySummaryFlags.h"
#include "reports/fits/OldBETReportConverter.h"
#include "reports/model/reporttypes/LegacyReportTitles.h"

namespace {

constexpr double kDefaultTablePressures[] = {0.05, 0.125, 0.2, 0.275, 0.35};
constexpr double kDefaultFitLower = 0.05;
constexpr double kDefaultFitUpper = 0.30;
// Shared by SetDefaults and ReadBody, so a record older than version 4 gets the same second-plot
// scale as a new report.
constexpr double kIsothermPlotTop = 9999.9999;
// The fixed part of the record: flags, fit bounds and use-table flag, with the
// version byte.
constexpr std::size_t kBETFixedStoredSize = 39;

}  // namespace

CBETReportType::CBETReportType(CCoordSubset* owner, std::uint32_t optionIndex)
    : CReportType(owner, optionIndex), m_table(NBETLangmuirOptions::SampleReportList())
{
    // Opened here, with every member built, so the section's read reaches this class.
    Open();
}

CBETReportType::CBETReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex)
    : CReportType(hub, spec, codeMode, optionIndex), m_table(NBETLangmuirOptions::SampleReportList())
{
    Open();
}

CBETReportType::~CBETReportType() = default;

CStr CBETReportType::GetName() const { return CStr(kNameText); }
CStr CBETReportType::GetReportName() const { return CStr(kReportNameText); }
CStr CBETReportType::GetTypeName() const { return CStr(u"CBETReportType"); }
CStr CBETReportType::GetOptionsTitle() const { return GetName(); }

CReportType* CBETReportType::CreateInstance(CCoordSubset* owner) const
{
    // Only the option index is handed over; none of this object's settings are copied into the new
    // one.
    return new CBETReportType(owner, GetOptionIndex());
}

void CBETReportType::SetLegacySelected(bool selected)
{
    SetLegacySelectedFlag(ELegacySummaryType::BET, selected ? 1 : 0);
}

void CBETReportType::ForgetReadSummaryFlag()
{
    SetLastReadSummaryFlag(ELegacySummaryType::BET, 0);
}

std::unique_ptr<COldReportConverter> CBETReportType::CreateOldConverter()
{
    return std::make_unique<COldBETReportConverter>(*this);
}

void CBETReportType::SetFitBounds(double lower, double upper)
{
    // The members take what SetValue returns, not the raw arguments. The two bounds are not
    // compared with each other, so their order is up to the caller.
    DPressureRel bound;
    m_fitLower = bound.SetValue(lower);
    m_fitUpper = bound.SetValue(upper);
}

void CBETReportType::SetDefaults()
{
    m_pageFlags[Table] = 1;
    m_pageFlags[BETPlot] = 1;
    m_pageFlags[IsothermPlot] = 0;
    m_pageFlags[SummaryItem] = 1;
    m_graphFlags[AutoX] = 1;
    m_graphFlags[AutoY] = 1;
    m_graphFlags[Overlay] = 0;
    m_graphFlags[Overlay2] = 0;
    m_graphFlags[AutoX2] = 1;
    m_graphFlags[AutoY2] = 1;
    m_scale[Min] = CVXPoint(0.0, 0.0);
    m_scale[Max] = CVXPoint(1.0, 99.999999);
    m_scale[Min2] = CVXPoint(0.0, 0.0);
    m_scale[Max2] = CVXPoint(1.0, kIsothermPlotTop);
    // Whatever the table held before, it ends with exactly the five default rows.
    m_table.SetSize(0);
    m_table.SetPressureMode(0);
    // Four of these pressures lie within the default range of 0.05 to 0.30; the last, 0.35, lies
    // beyond it.
    for (double pressure : kDefaultTablePressures)
        m_table.InsertRow(CPressureData(0.0, pressure));
    GetPressureRange()->Set(kDefaultFitLower, kDefaultFitUpper, 1);
    SetFitBounds(kDefaultFitLower, kDefaultFitUpper);
}

std::size_t CBETReportType::GetStoredSize() const
{
    // The 39 fixed bytes are ten 2-byte flags (20), two 8-byte fit bounds (16), the 2-byte
    // use-table flag and the version byte. The parts that size themselves are added to that.
    std::size_t size = kBETFixedStoredSize + m_table.GetStoredSize() + GetPressureRange()->GetStoredSize();
    for (const CVXPoint& point : m_scale)
        size += point.GetStoredSize();
    return size;
}

std::uint16_t CBETReportType::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    // Records before version 7 begin with report titles, which must be stepped over to reach the
    // flags.
    if (version < 7 && !SkipLegacyReportTitles(in))
        return 0;

    // Flags are stored in enum order, so the values of FlagEnum are part of the file layout. The
    // three flags of an older record are AutoX, AutoY and Overlay.
    const int graphFlags = version >= 4 ? kGraphFlagCount : 3;
    for (int i = 0; i < graphFlags; ++i)
        ReadLE(in, m_graphFlags[i]);
    if (version < 4) {
        m_graphFlags[Overlay2] = 0;
        m_graphFlags[AutoX2] = 1;
        m_graphFlags[AutoY2] = 1;
    }
    // Older records kept three page flags; the third is read and dropped.
    const int pageFlags = version >= 4 ? kPageFlagCount : 3;
    for (int i = 0; i < pageFlags; ++i)
        ReadLE(in, m_pageFlags[i]);
    // The dropped third flag has just landed in the IsothermPlot slot, so this reset has to follow
    // the loop.
    if (version < 4) {
        m_pageFlags[IsothermPlot] = 0;
        m_pageFlags[SummaryItem] = 1;
    }
    SetLastReadSummaryFlag(ELegacySummaryType::BET, m_pageFlags[SummaryItem]);

    m_scale[Min].ReadBody(in);
    m_scale[Max].ReadBody(in);
    if (version >= 4) {
        m_scale[Min2].ReadBody(in);
        m_scale[Max2].ReadBody(in);
    } else {
        m_scale[Min2] = CVXPoint(0.0, 0.0);
        m_scale[Max2] = CVXPoint(1.0, kIsothermPlotTop);
    }
    // The reads above are not checked one by one; a record that ends early is caught here, before
    // the table is read.
    if (!in)
        return 0;
    if (version >= 2 && !m_table.Read(in))
        return 0;
    if (version >= 5) {
        if (!GetPressureRange()->Read(in))
            return 0;
    } else {
        GetPressureRange()->SetDefaults();
    }

    // Records up to version 4 hold no fit bounds and get 0 to 1, not the 0.05 to 0.30 of a new
    // report. Version 5 stored a whole pressure range, of which the minimum and maximum are kept;
    // later versions store two plain doubles.
    if (version <= 4) {
        SetFitBounds(0.0, 1.0);
    } else if (version == 5) {
        CPressureRange fit;
        if (!fit.Read(in))
            return 0;
        SetFitBounds(fit.GetMin(), fit.GetMax());
    } else {
        double lower = 0.0;
        double upper = 0.0;
        ReadLE(in, lower);
        ReadLE(in, upper);
        SetFitBounds(lower, upper);
    }
    // An older record has no such switch and leaves m_useTable as it was, which is 0 in a new
    // object.
    if (version >= 5)
        ReadLE(in, m_useTable);
    return StreamOk(in);
}

std::uint16_t CBETReportType::WriteBody(std::ostream& out) const
{
    // The order of these writes is the one ReadBody follows for version 7. A failed write shows
    // only in the stream check at the end.
    for (std::uint16_t flag : m_graphFlags)
        WriteLE(out, flag);
    for (std::uint16_t flag : m_pageFlags)
        WriteLE(out, flag);
    for (const CVXPoint& point : m_scale)
        point.WriteBody(out);
    m_table.Write(out);
    GetPressureRange()->Write(out);
    WriteLE(out, m_fitLower);
    WriteLE(out, m_fitUpper);
    WriteLE(out, m_useTable);
    return StreamOk(out);
}

CStr BETPageFlagCaption(int value)
{
    switch (value) {
    case CBETReportType::Table: return CStr(3567u);
    case CBETReportType::BETPlot: return CStr(3568u) + L", " + CStr(3579u);
    case CBETReportType::IsothermPlot: return CStr(3568u) + L", " + CStr(3580u);
    case CBETReportType::SummaryItem: return CStr(3578u);
    default: return CStr(3433u);
    }
}

CStr BETGraphFlagCaption(int value)
{
    switch (value) {
    case CBETReportType::AutoX: return CStr(3573u) + L", X";
    case CBETReportType::AutoY: return CStr(3573u) + L", Y";
    case CBETReportType::Overlay: return CStr(3559u);
    // The "(2)" tells the second plot's switches from those of the first, whose text is otherwise
    // the same.
    case CBETReportType::Overlay2: return CStr(3559u) + L" (2)";
    case CBETReportType::AutoX2: return CStr(3573u) + L", X (2)";
    case CBETReportType::AutoY2: return CStr(3573u) + L", Y (2)";
    default: return CStr(3433u);
    }
}

CStr BETScaleCaption(int value)
{
    switch (value) {
    case CBETReportType::Min: return CStr(3574u);
    case CBETReportType::Max: return CStr(3575u);
    case CBETReportType::Min2: return CStr(3574u) + L" (2)";
    case CBETReportType::Max2: return CStr(3575u) + L" (2)";
    default: return CStr(3433u);
    }
}
