/*
 * Fills, reads and writes the report-options section on top of its base class. Each constructor
 * here builds the report list from the catalogue and afterwards points the overlay selector at the
 * sample file types. Reading branches on the stored version: version 1 takes a path of its own,
 * while later versions share the base body, then the diameter and switch, with the imported list
 * from version 4 on. A stored diameter passes the same range check as one set by a caller. Writing
 * knows only the current layout.
 */
#include "reports/model/options/ReportOptionsSubset.h"

#include <algorithm>
#include <array>
#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "reports/model/options/ReportPrototypes.h"
#include "storage/files/DocumentTypeFlags.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/SubsetFile.h"

namespace {

// The overlay selector of a sample's report options: its selection kind, and the
// file-type flags it offers without a main frame.
constexpr std::int32_t kOverlaySelectorMode = 2;
constexpr std::uint32_t kOverlayFlagsWithoutMainFrame = 7;

// Fixed 8-bit text fields of the version-1 layout.
constexpr int kVersion1DescriptionField = 41;
constexpr int kVersion1TitleField = 51;

}  // namespace

CReportOptionsSubset::CReportOptionsSubset(CCoordSubset* parent, const std::vector<ReportTypeMaker>& catalogue)
    : CReportOptionsBase(parent)
{
    m_reports.Build(catalogue, this);
    SetOverlaySelection();
}

CReportOptionsSubset::CReportOptionsSubset(Hub* hub, const std::vector<ReportTypeMaker>& catalogue)
    : CReportOptionsBase(hub)
{
    m_reports.Build(catalogue, this);
    SetOverlaySelection();
}

CReportOptionsSubset::CReportOptionsSubset(Hub* hub, const CFileSpec& spec, int codeMode, int cacheFlag,
                                           const std::vector<ReportTypeMaker>& catalogue)
    : CReportOptionsBase(hub, spec, codeMode, cacheFlag)
{
    // The list has to stand before Open reads the block, because a version-1 record selects and
    // marks the report types held in it.
    m_reports.Build(catalogue, this);
    Open();
    SetOverlaySelection();
}

void CReportOptionsSubset::SetOverlaySelection()
{
    // Without a main frame the flags are 7, and SetSelectorMode adds 8, so the selector gets 15.
    GetOverlays().SetSelectorMode(kOverlaySelectorMode,
                                  static_cast<std::int32_t>(
                                      GetDocumentTypeFlags(std::uint16_t{kSampleDocumentType}, kOverlayFlagsWithoutMainFrame)));
}

CReportOptionsSubset::~CReportOptionsSubset() = default;

bool CReportOptionsSubset::SetInsideDiameterOfTube(double diameter)
{
    // Written as a negated range test so that a NaN, for which both comparisons are false, is
    // refused too. 1.0 and 12.0 pass; 12.5 does not.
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
    // A new stand-alone file held for writing is marked as a report-options file.
    CSubsetFile* file = GetParent() == nullptr && GetFileMode() == 4 ? GetFile() : nullptr;
    if (file == nullptr)
        return;
    // Text already present in attribute 0 survives here, whereas WriteToFile replaces it.
    if (file->GetAttribute(0).IsEmpty())
        if (CFileManager* manager = GetFileManager())
            file->SetAttribute(0, manager->GetAttributeText(kTypeId));
    file->SetAttribute(1, CStr(u"V01.00"));
    file->SetAttribute(2, CStr(u"ROpts"));
}

int CReportOptionsSubset::WriteToFile(CSubsetFile* file)
{
    const int written = CReportOptionsBase::WriteToFile(file);
    // A failed write leaves the attributes untouched and commits nothing; the same early return
    // serves a section inside a document, which does not own the file's marks.
    if (written == 0 || GetParent() != nullptr)
        return written;
    CFileManager* manager = GetFileManager();
    file->SetAttribute(0, manager != nullptr ? manager->GetAttributeText(kTypeId) : CStr());
    file->SetAttribute(1, CStr(u"V01.00"));
    file->SetAttribute(2, CStr(u"ROpts"));
    file->SetAttribute(4, GetHeaderText());
    file->Commit();
    return written;
}

std::size_t CReportOptionsSubset::GetStoredSize() const
{
    // The 8 and 2 are the bytes of the f64 diameter and the i16 switch; the sum must change
    // together with WriteBody.
    return CReportOptionsBase::GetStoredSize() + 8 + 2 + m_imported.GetStoredSize();
}

void CReportOptionsSubset::OnAdsorptiveChanged(const CStr& adsorptiveName)
{
    for (int i = 0; i < m_reports.GetCount(); ++i)
        m_reports.GetAt(i)->OnAdsorptiveChanged(adsorptiveName);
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
    // Both values go into locals first, so a record that ends between them changes neither member.
    if (!ReadLE(in, diameter) || !ReadLE(in, useThermTrans))
        return 0;
    TakeStoredDiameter(diameter);
    m_useThermTrans = useThermTrans;
    // Only version 4 carries the list. By this point the diameter and switch are already taken, so
    // a 0 from here does not mean the section is unchanged.
    if (version >= 4 && m_imported.Read(in) == 0)
        return 0;
    return StreamOk(in);
}

std::uint16_t CReportOptionsSubset::ReadVersion1(std::istream& in)
{
    std::uint16_t count = 0;
    std::array<std::uint16_t, kMaxSelected> numbers{};
    // A count beyond the 30 slots cannot come from a sound record.
    if (!ReadLE(in, count) || count > kMaxSelected)
        return 0;
    // The record holds all 30 slots whatever the count says. With a count of 3, the other 27
    // numbers must still be consumed or the description would be read from the wrong place.
    for (std::uint16_t& number : numbers)
        if (!ReadLE(in, number))
            return 0;
    ClearSelection();
    // Numbers no report type answers and repeated numbers drop out here.
    for (int i = 0; i < std::min<int>(count, kMaxSelected); ++i)
        AddSelectedReport(numbers[static_cast<std::size_t>(i)]);
    for (int i = 0; i < m_reports.GetCount(); ++i)
        m_reports.GetAt(i)->SetLegacySelected(false);
    for (int i = 0; i < m_reports.GetCount(); ++i)
        if (IsReportSelected(i))
            m_reports.GetAt(i)->SetLegacySelected(true);
    // A pass of its own, so every mark has its final value before the first type derives from it.
    for (int i = 0; i < m_reports.GetCount(); ++i)
        m_reports.GetAt(i)->DeriveFromLegacyMarks();

    CStr description;
    CStr title;
    description.ReadAnsi(in, kVersion1DescriptionField);
    title.ReadAnsi(in, kVersion1TitleField);
    double diameter = 0.0;
    std::int16_t useThermTrans = 0;
    std::uint16_t dropped = 0;
    // The fail test covers the two text reads above, whose outcome is not checked there. Reading
    // dropped twice steps over two 16-bit words to reach the overlays.
    if (in.fail() || !ReadLE(in, diameter) || !ReadLE(in, useThermTrans) || !ReadLE(in, dropped) ||
        !ReadLE(in, dropped))
        return 0;
    SetHeaderText(description);
    SetTitleText(title);
    TakeStoredDiameter(diameter);
    m_useThermTrans = useThermTrans;
    if (GetOverlays().Read(in) == 0 || !SkipLegacyReportListBlock(in))
        return 0;
    // The older layout holds no title or logo settings, so they are set to fixed values here
    // instead of keeping those of an earlier read.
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
