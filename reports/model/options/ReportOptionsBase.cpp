#include "reports/model/options/ReportOptionsBase.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"

namespace {

// Fixed 8-bit text fields of the oldest records.
constexpr int kOldHeaderTextField = 41;
constexpr int kOldTitleTextField = 51;
constexpr int kOldLogoFileField = 256;
constexpr int kOldReportNameField = 80;

// The fixed part of the body: inner version, count, 30 numbers, four words, two sizes.
constexpr std::size_t kFixedBodyBytes = 2 + 2 + 2 * CReportOptionsBase::kMaxSelected + 4 * 2 + 2 * 8;

double ClampLogoSize(double size)
{
    if (!(size >= CReportOptionsBase::kMinLogoSize))  // NaN too
        return CReportOptionsBase::kMinLogoSize;
    return std::min(size, CReportOptionsBase::kMaxLogoSize);
}

// A text of the old report-list block: stored form or a fixed 8-bit field.
bool SkipLegacyText(std::istream& in)
{
    CStr text;
    if (CStr::IsStreamString(in))
        text.Read(in);
    else
        text.ReadAnsi(in, kOldReportNameField);
    return !in.fail();
}

// What a body holds, read apart from the section so a failed read changes nothing.
struct SBaseBody {
    std::uint16_t count = 0;
    std::array<std::uint16_t, CReportOptionsBase::kMaxSelected> selected{};
    CStr headerText;
    CStr titleText;
    std::uint16_t reserved = 0;
    std::uint16_t titleShown = 1;
    std::uint16_t logoShown = 0;
    CStr logoFile;
    double logoHeight = CReportOptionsBase::kDefaultLogoHeight;
    double logoWidth = CReportOptionsBase::kDefaultLogoWidth;
};

}  // namespace

const char16_t* const CReportOptionsBase::kDefaultLogoFile = u"orxlogo.emf";

CReportOptionsBase::CReportOptionsBase(CCoordSubset* parent) : CCoordSubset(parent)
{
    Reset();
}

CReportOptionsBase::CReportOptionsBase(Hub* hub) : CCoordSubset(hub)
{
    Reset();
}

CReportOptionsBase::~CReportOptionsBase() = default;

// ---- Selection ----------------------------------------------------------------------------

std::uint16_t CReportOptionsBase::GetSelectedNumber(int slot) const
{
    if (slot < 0 || slot >= kMaxSelected)
        return 0;
    return m_selected[static_cast<std::size_t>(slot)];
}

bool CReportOptionsBase::IsSelected(std::int32_t reportNumber) const
{
    const auto number = static_cast<std::uint16_t>(reportNumber);
    const auto end = m_selected.begin() + m_selectedCount;
    return std::find(m_selected.begin(), end, number) != end;
}

void CReportOptionsBase::AddSelectedReport(std::int32_t reportNumber)
{
    const auto number = static_cast<std::uint16_t>(reportNumber);
    // A full selection refuses more rather than writing past its 30 slots.
    if (IsSelected(number) || m_reports.IndexOfId(number) < 0 || m_selectedCount >= kMaxSelected)
        return;
    m_selected[m_selectedCount++] = number;
}

void CReportOptionsBase::RemoveSelectedReport(std::int32_t reportNumber)
{
    const auto number = static_cast<std::uint16_t>(reportNumber);
    const auto end = m_selected.begin() + m_selectedCount;
    const auto at = std::find(m_selected.begin(), end, number);
    if (at == end)
        return;
    std::copy(at + 1, end, at);
    m_selected[--m_selectedCount] = 0;
}

void CReportOptionsBase::ClearSelection()
{
    m_selectedCount = 0;
    m_selected.fill(0);
}

bool CReportOptionsBase::IsReportSelected(int index) const
{
    const CReportTypeBase* type = m_reports.GetAt(index);
    if (type == nullptr)
        return false;
    for (int i = 0; i < m_selectedCount; ++i)
        if (m_reports.GetById(m_selected[static_cast<std::size_t>(i)]) == type)
            return true;
    return false;
}

int CReportOptionsBase::CountSelectedEnabled() const
{
    int count = 0;
    for (int i = 0; i < m_reports.GetCount(); ++i)
        if (IsReportSelected(i) && m_reports.GetAt(i)->IsEnabled())
            ++count;
    return count;
}

CReportTypeBase* CReportOptionsBase::GetSelectedReport(int n) const
{
    if (n < 0)
        return nullptr;
    for (int i = 0; i < m_reports.GetCount(); ++i)
        if (IsReportSelected(i) && n-- == 0)
            return m_reports.GetAt(i);
    return nullptr;
}

void CReportOptionsBase::DropUnavailableSelections()
{
    std::uint16_t kept = 0;
    for (int i = 0; i < m_selectedCount; ++i) {
        const std::uint16_t number = m_selected[static_cast<std::size_t>(i)];
        if (m_reports.IndexOfId(number) >= 0)
            m_selected[kept++] = number;
    }
    std::fill(m_selected.begin() + kept, m_selected.end(), std::uint16_t{0});
    m_selectedCount = kept;
}

// ---- Header, logo, overlays ------------------------------------------------------------------

void CReportOptionsBase::SetLogo(bool shown, double width, double height, const CStr& file)
{
    m_header.pictureOn = shown ? 1 : 0;
    m_header.pictureWidth = ClampLogoSize(width);
    m_header.pictureHeight = ClampLogoSize(height);
    m_header.pictureFile = file;
}

CStr CReportOptionsBase::GetOverlayFile(int index) const
{
    if (index < 0 || index >= OverlayList::kMaxOverlays)
        return CStr();
    return m_overlays.GetFile(index);
}

bool CReportOptionsBase::EditOverlayFiles(CWnd*)
{
    return m_overlays.EditOverlays();
}

// ---- Stored form -------------------------------------------------------------------------------

void CReportOptionsBase::Reset()
{
    ClearSelection();
    m_header.headerText = CStr(kDefaultHeaderText);
    m_reserved = 0;
    m_titleText = CStr();
    m_header.headerOn = 1;
    m_header.pictureOn = 1;
    m_header.pictureFile = CStr(kDefaultLogoFile);
    m_header.pictureHeight = kDefaultLogoHeight;
    m_header.pictureWidth = kDefaultLogoWidth;
    m_overlays.SetDefaults();
}

std::size_t CReportOptionsBase::GetBaseBodySize() const
{
    return kFixedBodyBytes + static_cast<std::size_t>(m_header.headerText.GetStreamSize()) +
           static_cast<std::size_t>(m_titleText.GetStreamSize()) +
           static_cast<std::size_t>(m_header.pictureFile.GetStreamSize()) + m_overlays.GetStoredSize();
}

std::size_t CReportOptionsBase::GetStoredSize() const
{
    return 1 + GetBaseBodySize();
}

std::uint16_t CReportOptionsBase::Read(std::istream& in)
{
    std::uint8_t version = 0;
    if (!ReadLE(in, version))
        return 0;
    if (version == 0 || (version > GetVersion() && !AcceptsNewerVersion(version))) {
        SetDefaults();
        return 0;
    }
    const std::uint8_t previous = GetVersionMember();
    SetVersionMember(version);
    const std::uint16_t result = ReadBody(in);
    if (result == 0)
        SetVersionMember(previous);
    return result;
}

std::uint16_t CReportOptionsBase::ReadBody(std::istream& in)
{
    return ReadBaseBody(in, GetVersionMember());
}

std::uint16_t CReportOptionsBase::WriteBody(std::ostream& out) const
{
    return WriteBaseBody(out);
}

std::uint16_t CReportOptionsBase::WriteBaseBody(std::ostream& out) const
{
    WriteLE(out, kInnerVersion);
    WriteLE(out, m_selectedCount);
    for (std::uint16_t number : m_selected)
        WriteLE(out, number);
    m_header.headerText.Write(out);
    m_titleText.Write(out);
    WriteLE(out, m_reserved);
    WriteLE(out, std::uint16_t{0});
    WriteLE(out, static_cast<std::uint16_t>(m_header.headerOn));
    WriteLE(out, static_cast<std::uint16_t>(m_header.pictureOn));
    m_header.pictureFile.Write(out);
    WriteLE(out, m_header.pictureHeight);
    WriteLE(out, m_header.pictureWidth);
    if (!m_overlays.Write(out))
        return 0;
    return StreamOk(out);
}

std::uint16_t CReportOptionsBase::ReadBaseBody(std::istream& in, std::uint8_t recordVersion)
{
    auto fail = [&in]() {
        in.setstate(std::ios::failbit);
        return std::uint16_t{0};
    };
    SBaseBody body;
    std::uint16_t inner = 0;
    if (recordVersion > 2 && !ReadLE(in, inner))
        return fail();
    if (!ReadLE(in, body.count))
        return fail();
    for (std::uint16_t& number : body.selected)
        if (!ReadLE(in, number))
            return fail();
    // A count beyond the 30 slots cannot come from a sound record.
    if (body.count > kMaxSelected)
        return fail();
    if (inner > 1) {
        body.headerText.Read(in);
        body.titleText.Read(in);
    } else {
        body.headerText.ReadAnsi(in, kOldHeaderTextField);
        body.titleText.ReadAnsi(in, kOldTitleTextField);
    }
    std::uint16_t dropped = 0;
    if (in.fail() || !ReadLE(in, body.reserved) || !ReadLE(in, dropped))
        return fail();
    if (inner > 0) {
        if (!ReadLE(in, body.titleShown) || !ReadLE(in, body.logoShown))
            return fail();
        if (inner > 1)
            body.logoFile.Read(in);
        else
            body.logoFile.ReadAnsi(in, kOldLogoFileField);
        if (in.fail() || !ReadLE(in, body.logoHeight) || !ReadLE(in, body.logoWidth))
            return fail();
    } else {
        body.logoFile = CStr(kDefaultLogoFile);
    }
    OverlayList overlays(m_overlays);
    if (!overlays.Read(in) || in.fail())
        return fail();
    if (inner < 3 && !SkipLegacyReportListBlock(in))
        return fail();

    m_selectedCount = body.count;
    m_selected = body.selected;
    m_header.headerText = body.headerText;
    m_titleText = body.titleText;
    m_reserved = body.reserved;
    m_header.headerOn = body.titleShown != 0 ? 1 : 0;
    m_header.pictureOn = body.logoShown != 0 ? 1 : 0;
    m_header.pictureFile = body.logoFile;
    m_header.pictureHeight = body.logoHeight;
    m_header.pictureWidth = body.logoWidth;
    m_overlays = overlays;
    if (inner < 2)
        ConvertLegacyOptions();
    DropUnavailableSelections();
    return StreamOk(in);
}

bool SkipLegacyReportListBlock(std::istream& in)
{
    std::uint8_t byte = 0;
    std::uint16_t count = 0;
    std::uint16_t skipped = 0;
    if (!ReadLE(in, byte) || !ReadLE(in, count) || !ReadLE(in, skipped))
        return false;
    for (int i = 0; i <= count; ++i)
        if (!SkipLegacyText(in))
            return false;
    return in.good();
}
