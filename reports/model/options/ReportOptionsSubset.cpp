#include "reports/model/options/ReportOptionsSubset.h"

#include <algorithm>
#include <array>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>

#include "core/io/BinaryIO.h"

namespace {

// Fixed 8-bit text fields of the version-1 layout.
constexpr int kVersion1DescriptionField = 41;
constexpr int kVersion1TitleField = 51;

}  // namespace

CReportOptionsSubset::CReportOptionsSubset(CCoordSubset* parent, const std::vector<ReportTypeMaker>& catalogue)
    : CReportOptionsBase(parent)
{
    m_reports.Build(catalogue, this);
}

CReportOptionsSubset::CReportOptionsSubset(Hub* hub, const std::vector<ReportTypeMaker>& catalogue)
    : CReportOptionsBase(hub)
{
    m_reports.Build(catalogue, this);
}

CReportOptionsSubset::~CReportOptionsSubset() = default;

bool CReportOptionsSubset::SetInsideDiameterOfTube(double diameter)
{
    if (!(diameter >= kMinInsideDiameter && diameter <= kMaxInsideDiameter))
        return false;
    m_insideDiameter = diameter;
    return true;
}

void CReportOptionsSubset::TakeStoredDiameter(double diameter)
{
    if (!SetInsideDiameterOfTube(diameter))
        m_insideDiameter = kDefaultInsideDiameter;
}

void CReportOptionsSubset::SetDefaults()
{
    CReportOptionsBase::SetDefaults();
    m_insideDiameter = kDefaultInsideDiameter;
    m_useThermTrans = 0;
}

std::size_t CReportOptionsSubset::GetStoredSize() const
{
    return CReportOptionsBase::GetStoredSize() + 8 + 2 + m_imported.GetStoredSize();
}

std::uint16_t CReportOptionsSubset::Read(std::istream& in)
{
    // The section cannot be copied, so its own image stands in for a copy: a body
    // that breaks off after the base part was taken puts the image back.
    const int versionByte = in.peek();
    const std::uint8_t previousVersion = GetVersionMember();
    std::stringstream image;
    WriteBody(image);
    if (const std::uint16_t result = CReportOptionsBase::Read(in))
        return result;
    if (versionByte != std::char_traits<char>::eof() && ReadsVersion(static_cast<std::uint8_t>(versionByte))) {
        SetVersionMember(kVersion);
        ReadBody(image);
        SetVersionMember(previousVersion);
    }
    in.setstate(std::ios::failbit);
    return 0;
}

std::uint16_t CReportOptionsSubset::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    if (version == 1)
        return ReadVersion1(in);
    if (ReadBaseBody(in, version) == 0 || !in.good())
        return 0;
    double diameter = 0.0;
    std::int16_t useThermTrans = 0;
    if (!ReadLE(in, diameter) || !ReadLE(in, useThermTrans))
        return 0;
    TakeStoredDiameter(diameter);
    m_useThermTrans = useThermTrans;
    if (version >= 4 && m_imported.Read(in) == 0)
        return 0;
    return StreamOk(in);
}

std::uint16_t CReportOptionsSubset::ReadVersion1(std::istream& in)
{
    std::uint16_t count = 0;
    std::array<std::uint16_t, kMaxSelected> numbers{};
    if (!ReadLE(in, count))
        return 0;
    for (std::uint16_t& number : numbers)
        if (!ReadLE(in, number))
            return 0;
    ClearSelection();
    // Numbers no report type answers and repeated numbers drop out here.
    for (int i = 0; i < std::min<int>(count, kMaxSelected); ++i)
        AddSelectedReport(numbers[static_cast<std::size_t>(i)]);

    CStr description;
    CStr title;
    description.ReadAnsi(in, kVersion1DescriptionField);
    title.ReadAnsi(in, kVersion1TitleField);
    double diameter = 0.0;
    std::int16_t useThermTrans = 0;
    std::uint16_t dropped = 0;
    if (in.fail() || !ReadLE(in, diameter) || !ReadLE(in, useThermTrans) || !ReadLE(in, dropped) ||
        !ReadLE(in, dropped))
        return 0;
    SetHeaderText(description);
    SetTitleText(title);
    TakeStoredDiameter(diameter);
    m_useThermTrans = useThermTrans;
    if (GetOverlays().Read(in) == 0 || !SkipLegacyReportListBlock(in))
        return 0;
    SetTitleShown(true);
    SetLogo(false, kDefaultLogoWidth, kDefaultLogoHeight, CStr(kDefaultLogoFile));
    return StreamOk(in);
}

std::uint16_t CReportOptionsSubset::WriteBody(std::ostream& out) const
{
    // The diameter and switch follow only a sound base part; the list always ends it.
    if (WriteBaseBody(out) != 0) {
        WriteLE(out, m_insideDiameter);
        WriteLE(out, m_useThermTrans);
    }
    m_imported.Write(out);
    return StreamOk(out);
}
