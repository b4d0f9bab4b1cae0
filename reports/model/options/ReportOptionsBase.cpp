#include "reports/model/options/ReportOptionsBase.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <utility>
#include <vector>

#include "core/data/ReadWholeOrNothing.h"
#include "core/hooks/HookSlot.h"
#include "core/io/BinaryIO.h"
#include "storage/subset/SubsetFile.h"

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

CReportOptionsBase::CReportOptionsBase(Hub* hub, const CFileSpec& spec, int codeMode, int cacheFlag)
    : CCoordSubset(hub, spec, codeMode, cacheFlag)
{
    Reset();
}

CReportOptionsBase::~CReportOptionsBase() = default;

// ---- Selection ----------------------------------------------------------------------------

std::uint16_t CReportOptionsBase::GetSelectedNumber(int slot) const
{
    if (slot < 0 || slot >= kMaxSelected)
        return 0;
    return m_stored.selected[static_cast<std::size_t>(slot)];
}

bool CReportOptionsBase::IsSelected(std::int32_t reportNumber) const
{
    const auto number = static_cast<std::uint16_t>(reportNumber);
    const auto end = m_stored.selected.begin() + m_stored.selectedCount;
    return std::find(m_stored.selected.begin(), end, number) != end;
}

void CReportOptionsBase::AddSelectedReport(std::int32_t reportNumber)
{
    const auto number = static_cast<std::uint16_t>(reportNumber);
    // A full selection refuses more rather than writing past its 30 slots.
    if (IsSelected(number) || m_reports.IndexOfId(number) < 0 || m_stored.selectedCount >= kMaxSelected)
        return;
    m_stored.selected[m_stored.selectedCount++] = number;
}

void CReportOptionsBase::RemoveSelectedReport(std::int32_t reportNumber)
{
    const auto number = static_cast<std::uint16_t>(reportNumber);
    const auto end = m_stored.selected.begin() + m_stored.selectedCount;
    const auto at = std::find(m_stored.selected.begin(), end, number);
    if (at == end)
        return;
    std::copy(at + 1, end, at);
    m_stored.selected[--m_stored.selectedCount] = 0;
}

void CReportOptionsBase::ClearSelection()
{
    m_stored.selectedCount = 0;
    m_stored.selected.fill(0);
}

bool CReportOptionsBase::IsReportSelected(int index) const
{
    const CReportTypeBase* type = m_reports.GetAt(index);
    if (type == nullptr)
        return false;
    for (int i = 0; i < m_stored.selectedCount; ++i)
        if (m_reports.GetById(m_stored.selected[static_cast<std::size_t>(i)]) == type)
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

CReportTypeBase* CReportOptionsBase::GetSelectedEnabledReport(int n) const
{
    if (n < 0)
        return nullptr;
    for (int i = 0; i < m_reports.GetCount(); ++i)
        if (IsReportSelected(i) && m_reports.GetAt(i)->IsEnabled() && n-- == 0)
            return m_reports.GetAt(i);
    return nullptr;
}

void CReportOptionsBase::DropUnavailableSelections()
{
    std::uint16_t kept = 0;
    for (int i = 0; i < m_stored.selectedCount; ++i) {
        const std::uint16_t number = m_stored.selected[static_cast<std::size_t>(i)];
        if (m_reports.IndexOfId(number) >= 0)
            m_stored.selected[kept++] = number;
    }
    std::fill(m_stored.selected.begin() + kept, m_stored.selected.end(), std::uint16_t{0});
    m_stored.selectedCount = kept;
}

// ---- Header, logo, overlays ------------------------------------------------------------------

void CReportOptionsBase::SetLogo(bool shown, double width, double height, const CStr& file)
{
    m_stored.header.pictureOn = shown ? 1 : 0;
    m_stored.header.pictureWidth = ClampLogoSize(width);
    m_stored.header.pictureHeight = ClampLogoSize(height);
    m_stored.header.pictureFile = file;
}

CStr CReportOptionsBase::GetOverlayFile(int index) const
{
    if (index < 0 || index >= OverlayList::kMaxOverlays)
        return CStr();
    return m_stored.overlays.GetFile(index);
}

void SetReportSelectDialogRunner(ReportSelectDialogRunner runner)
{
    HookSlot<ReportSelectDialogRunner, SReportSelectDialogRunnerTag>() = std::move(runner);
}

bool CReportOptionsBase::RunReportSelectDialog()
{
    const ReportSelectDialogRunner& runner = HookSlot<ReportSelectDialogRunner, SReportSelectDialogRunnerTag>();
    return runner && runner(*this);
}

bool CReportOptionsBase::EditOverlayFiles(CWnd*)
{
    return m_stored.overlays.EditOverlays();
}

// ---- Stored form -------------------------------------------------------------------------------

void CReportOptionsBase::Reset()
{
    ClearSelection();
    m_stored.header.headerText = CStr(kDefaultHeaderText);
    m_stored.smoothing = 0;
    m_stored.header.headerTitle = CStr();
    m_stored.header.headerOn = 1;
    m_stored.header.pictureOn = 1;
    m_stored.header.pictureFile = CStr(kDefaultLogoFile);
    m_stored.header.pictureHeight = kDefaultLogoHeight;
    m_stored.header.pictureWidth = kDefaultLogoWidth;
    m_stored.overlays.SetDefaults();
}

std::size_t CReportOptionsBase::GetBaseBodySize() const
{
    return kFixedBodyBytes + static_cast<std::size_t>(m_stored.header.headerText.GetStreamSize()) +
           static_cast<std::size_t>(m_stored.header.headerTitle.GetStreamSize()) +
           static_cast<std::size_t>(m_stored.header.pictureFile.GetStreamSize()) + m_stored.overlays.GetStoredSize();
}

std::size_t CReportOptionsBase::GetStoredSize() const
{
    return 1 + GetBaseBodySize();
}

std::uint16_t CReportOptionsBase::Read(std::istream& in)
{
    if (ReadKnownVersion(in))
        if (const std::uint16_t result = ReadBody(in))
            return result;
    // Whatever the body had read before it stopped gives way to the defaults.
    in.setstate(std::ios::failbit);
    SetDefaults();
    return 0;
}

int CReportOptionsBase::ReadFromFile(CSubsetFile* file)
{
    if (!CCoordSubset::ReadFromFile(file))
        return 0;
    bool allRead = true;
    std::vector<CReportTypeBase*> readFromMarks;
    for (int i = 0; i < m_reports.GetCount(); ++i)
        m_reports.GetAt(i)->ForgetReadSummaryFlag();
    for (int i = 0; i < m_reports.GetCount(); ++i) {
        CReportTypeBase* type = m_reports.GetAt(i);
        if (file->GetBlockLength(type->GetBlockId()) == 0) {
            type->SetDefaults();
        } else if (!file->ReadItem(*type, true)) {
            type->SetDefaults();
            allRead = false;
        } else if (type->GetVersionMember() <= 1) {
            readFromMarks.push_back(type);
        }
    }
    // A version-1 record takes what it lacks from the marks of the file's report list and
    // from the other types' records; only now do those hold this file's values (read
    // earlier, a record would follow those of the file read before).
    for (CReportTypeBase* type : readFromMarks)
        type->DeriveFromLegacyMarks();
    return allRead ? 1 : 0;
}

int CReportOptionsBase::WriteToFile(CSubsetFile* file)
{
    if (!CCoordSubset::WriteToFile(file))
        return 0;
    for (int i = 0; i < m_reports.GetCount(); ++i)
        if (!file->WriteItem(*m_reports.GetAt(i)))
            return 0;
    return 1;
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
    WriteLE(out, m_stored.selectedCount);
    for (std::uint16_t number : m_stored.selected)
        WriteLE(out, number);
    m_stored.header.headerText.Write(out);
    m_stored.header.headerTitle.Write(out);
    WriteLE(out, m_stored.smoothing);
    WriteLE(out, std::uint16_t{0});
    WriteLE(out, static_cast<std::uint16_t>(m_stored.header.headerOn));
    WriteLE(out, static_cast<std::uint16_t>(m_stored.header.pictureOn));
    m_stored.header.pictureFile.Write(out);
    WriteLE(out, m_stored.header.pictureHeight);
    WriteLE(out, m_stored.header.pictureWidth);
    if (!m_stored.overlays.Write(out))
        return 0;
    return StreamOk(out);
}

std::uint16_t CReportOptionsBase::ReadBaseBody(std::istream& in, std::uint8_t recordVersion)
{
    std::uint16_t inner = 0;
    const auto readFields = [recordVersion, &inner](SStoredFields& read, std::istream& s) {
        if (recordVersion > 2 && !ReadLE(s, inner))
            return false;
        if (!ReadLE(s, read.selectedCount))
            return false;
        for (std::uint16_t& number : read.selected)
            if (!ReadLE(s, number))
                return false;
        // A count beyond the 30 slots cannot come from a sound record.
        if (read.selectedCount > kMaxSelected)
            return false;
        SReportHeaderOptions& header = read.header;
        if (inner > 1) {
            header.headerText.Read(s);
            read.header.headerTitle.Read(s);
        } else {
            header.headerText.ReadAnsi(s, kOldHeaderTextField);
            read.header.headerTitle.ReadAnsi(s, kOldTitleTextField);
        }
        std::uint16_t dropped = 0;
        if (s.fail() || !ReadLE(s, read.smoothing) || !ReadLE(s, dropped))
            return false;
        if (inner > 0) {
            std::uint16_t titleShown = 0;
            std::uint16_t logoShown = 0;
            if (!ReadLE(s, titleShown) || !ReadLE(s, logoShown))
                return false;
            header.headerOn = titleShown != 0 ? 1 : 0;
            header.pictureOn = logoShown != 0 ? 1 : 0;
            if (inner > 1)
                header.pictureFile.Read(s);
            else
                header.pictureFile.ReadAnsi(s, kOldLogoFileField);
            if (s.fail() || !ReadLE(s, header.pictureHeight) || !ReadLE(s, header.pictureWidth))
                return false;
        } else {
            // The oldest bodies have no title and logo fields.
            header.headerOn = 1;
            header.pictureOn = 0;
            header.pictureFile = CStr(kDefaultLogoFile);
            header.pictureHeight = kDefaultLogoHeight;
            header.pictureWidth = kDefaultLogoWidth;
        }
        return read.overlays.Read(s) != 0 && (inner >= 3 || SkipLegacyReportListBlock(s));
    };
    if (!ReadWholeOrNothing(m_stored, in, readFields))
        return 0;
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
