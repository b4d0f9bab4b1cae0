/*
 * Sets up the options of the F-plot report and moves them to and from their binary record. Both
 * constructors fill in the defaults before opening the section, so a read replaces a complete set
 * of options. ReadBody, WriteBody and GetStoredSize describe the same sequence of fields and must
 * be changed together. Writing uses the current layout only, while reading also accepts the
 * layouts of earlier versions.
 */
#include "reports/fits/FPlotReportType.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "reports/model/reporttypes/LegacyReportTitles.h"

namespace {

// The version byte, the point count and the two page flags.
constexpr std::size_t kFPlotFixedStoredSize = 7;

}  // namespace

CFPlotReportType::CFPlotReportType(CCoordSubset* owner, std::uint32_t optionIndex)
    : CReportType(owner, optionIndex)
{
    SetDefaults();
    // Opened here, with every member built, so the section's read reaches this class.
    Open();
}

CFPlotReportType::CFPlotReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex)
    : CReportType(hub, spec, codeMode, optionIndex)
{
    SetDefaults();
    Open();
}

CFPlotReportType::~CFPlotReportType() = default;

CStr CFPlotReportType::GetName() const { return CStr(kNameText); }
CStr CFPlotReportType::GetTypeName() const { return CStr(u"FPlotReportType"); }
CStr CFPlotReportType::GetOptionsTitle() const { return GetName(); }

CReportType* CFPlotReportType::CreateInstance(CCoordSubset* owner) const
{
    return new CFPlotReportType(owner, GetOptionIndex());
}

void CFPlotReportType::AppendReferencePoint(double relativePressure, double quantity)
{
    m_referencePoints.Append(CVXPoint(relativePressure, quantity));
}

void CFPlotReportType::SetDefaults()
{
    m_referencePoints.Clear();
    // The default reference starts at the origin, and appended points follow it. ReadBody and
    // ClearReferencePoints remove this point with the rest.
    m_referencePoints.Append(CVXPoint(0.0, 0.0));
    m_referenceFile.Clear();
    m_referenceName = CStr();
    m_showTablePage = 1;
    m_showFPlot = 1;
    m_fPlot.SetDefaults();
    GetPressureRange()->SetDefaults();
}

std::size_t CFPlotReportType::GetStoredSize() const
{
    // The fixed 7 bytes are 1 for the version, 2 for the count and 2 for each page flag; the other
    // terms vary with the contents.
    return kFPlotFixedStoredSize + CVXPoint::kStoredSize * m_referencePoints.GetCount() +
           m_referenceFile.GetStoredSize() + static_cast<std::size_t>(m_referenceName.GetStreamSize()) +
           m_fPlot.GetStoredSize() + GetPressureRange()->GetStoredSize();
}

std::uint16_t CFPlotReportType::ReadBody(std::istream& in)
{
    // Older records differ in three places: titles come first before version 4, the range is two
    // bare numbers before version 3, and the reference name is absent before version 2.
    const std::uint8_t version = GetVersionMember();
    if (version < 4 && !SkipLegacyReportTitles(in))
        return 0;

    std::uint16_t count = 0;
    if (!ReadLE(in, count))
        return 0;
    // Points are read one by one, so a count larger than the record holds ends the read
    // at the bytes that are there rather than being trusted.
    m_referencePoints.Clear();
    for (std::uint16_t i = 0; i < count; ++i) {
        CVXPoint point;
        point.ReadBody(in);
        if (!in)
            return 0;
        m_referencePoints.Append(point);
    }
    if (!m_referenceFile.Read(in))
        return 0;
    // With no stored name, the file's full path takes its place, and nothing is read from the
    // stream.
    if (version < 2)
        m_referenceName = m_referenceFile.GetFullPath();
    else
        m_referenceName.Read(in);
    ReadLE(in, m_showTablePage);
    ReadLE(in, m_showFPlot);
    // The stream keeps its failed state, so this one test covers the name and both flags read
    // above.
    if (!in || !m_fPlot.Read(in))
        return 0;
    if (version >= 3) {
        if (!GetPressureRange()->Read(in))
            return 0;
    } else {
        double lower = 0.0;
        double upper = 0.0;
        ReadLE(in, lower);
        ReadLE(in, upper);
        GetPressureRange()->Set(lower, upper, 1);
    }
    return StreamOk(in);
}

std::uint16_t CFPlotReportType::WriteBody(std::ostream& out) const
{
    // The count goes ahead of the points because ReadBody needs it to know how many follow. The
    // version byte is not written here, though GetStoredSize includes it.
    WriteLE(out, m_referencePoints.GetCount());
    for (std::uint16_t i = 0; i < m_referencePoints.GetCount(); ++i)
        m_referencePoints[i].WriteBody(out);
    m_referenceFile.Write(out);
    m_referenceName.Write(out);
    WriteLE(out, m_showTablePage);
    WriteLE(out, m_showFPlot);
    m_fPlot.Write(out);
    GetPressureRange()->Write(out);
    return StreamOk(out);
}
