/*
 * Loads, checks and saves the directory record of one file category. Loading reads the stored
 * values, passes the directory through EnsureDirectory, which may replace it by a fallback, and
 * stores the result through StoreDirectory, which leaves library records and the shared empty
 * record alone. The account option decides both the default root and which directories are
 * accepted.
 */
#include "storage/selection/FileSelectorInfo.h"

#include <string>

#include "core/log/LogMessage.h"
#include "core/options/OptionFlags.h"
#include "core/settings/IniFile.h"
#include "core/text/Format.h"
#include "platform/ProgramFolder.h"
#include "storage/accounts/SignedInAccount.h"

namespace {

constexpr int kMaxSettingText = 10000;
const CStr kStatusKey(u"Status");
const CStr kSortColumnKey(u"SortColumn");
const CStr kSortAscendingKey(u"SortAscending");
const CStr kDirectoryKey(u"Directory");

// An empty folder stays empty instead of becoming "/", so that callers can still recognise an
// unset root.
CStr WithSeparator(CStr folder)
{
    if (!folder.IsEmpty() && folder.GetAt(folder.GetLength() - 1) != u'/')
        folder += u'/';
    return folder;
}

CStr ProgramFolderText()
{
    return WithSeparator(CStr::FromUtf8(platform::ProgramFolder().string()));
}

// Keeps the low 32 bits, so a negative sort column is written as a large unsigned number: -1
// becomes 4294967295.
CStr UnsignedText(std::int64_t value)
{
    return CStr::FromUtf8(std::to_string(static_cast<std::uint32_t>(value)));
}

}  // namespace

CFileSelectorInfo::CFileSelectorInfo() = default;

CFileSelectorInfo::CFileSelectorInfo(const CStr& section, const CStr& subDirectory, const CStr& pattern,
                                     std::uint32_t statusFilter, std::int32_t message)
    : m_section(section), m_statusFilter(statusFilter), m_message(message), m_subDirectory(subDirectory)
{
    m_location.SetDirectory(subDirectory);
    m_location.SetFileName(pattern);
}

void CFileSelectorInfo::Load(const CIniFile& settings)
{
    LoadFromAlternate(settings, settings);
}

void CFileSelectorInfo::LoadFromAlternate(const CIniFile& alternate, const CIniFile& settings)
{
    int status = 0;
    alternate.GetInt(m_section, kStatusKey, status, 0);
    m_statusFilter = static_cast<std::uint32_t>(status);
    settings.GetInt(m_section, kSortColumnKey, m_sortColumn, 0);
    settings.GetInt(m_section, kSortAscendingKey, m_sortAscending, 0);
    CStr directory;
    // The data root already ends with '/', so the sub-directory is appended without a separator.
    alternate.GetString(m_section, kDirectoryKey, directory, kMaxSettingText, GetDataRoot() + m_subDirectory);
    Settle(directory);
}

void CFileSelectorInfo::Settle(const CStr& directory)
{
    // The check runs on a temporary spec, because EnsureDirectory changes what it is given and a
    // library record must keep its location.
    CFileSpec spec;
    spec.SetDirectory(directory);
    EnsureDirectory(spec, GetMessage(), m_subDirectory);
    StoreDirectory(spec.GetLocation());
}

bool CFileSelectorInfo::Save(CIniFile& settings) const
{
    // A section without a name would add a nameless section to the file.
    if (m_section.IsEmpty())
        return false;
    bool written = settings.WriteString(m_section, kStatusKey, UnsignedText(m_statusFilter));
    // The write stands before "&& written" so that it still runs after an earlier key failed; the
    // result is true only when all four succeed.
    written = settings.WriteString(m_section, kSortColumnKey, UnsignedText(m_sortColumn)) && written;
    written = settings.WriteString(m_section, kSortAscendingKey, UnsignedText(m_sortAscending)) && written;
    written = settings.WriteString(m_section, kDirectoryKey, m_location.GetLocation()) && written;
    return written;
}

CStr CFileSelectorInfo::GetLocation() const
{
    return IsLibrary() ? m_location.GetFullPath() : m_location.GetLocation();
}

void CFileSelectorInfo::StoreDirectory(const CStr& directory)
{
    const CFileSelectorInfo& empty = GetEmptySelectorInfo();
    // Records that merely equal the empty one are left alone too. A default-constructed record has
    // message 0, not 1944, so it differs and takes the directory.
    if (this == &empty || *this == empty || IsLibrary())
        return;
    m_location.SetDirectory(directory);
}

void CFileSelectorInfo::SetLibraryPath(const CStr& path)
{
    const CFileSpec library(path);
    if (IsWindowsLibrary(library))
        m_location = library;
}

bool CFileSelectorInfo::IsLibrary() const
{
    return IsWindowsLibrary(m_location);
}

bool CFileSelectorInfo::operator==(const CFileSelectorInfo& other) const
{
    // The raw message is compared, so 0 and 1566 count as different although GetMessage returns
    // 1566 for both.
    return m_section.Text() == other.m_section.Text() && m_location.GetFullPath().Text() == other.m_location.GetFullPath().Text() &&
           m_statusFilter == other.m_statusFilter && m_message == other.m_message;
}

CFileSelectorInfo& GetEmptySelectorInfo()
{
    // Callers share this one object by mutable reference, so a filter or sort order set on it is
    // seen by all of them.
    static CFileSelectorInfo empty(CStr(), CStr(), CStr(u"*.*"), 0, 1944);
    return empty;
}

CStr GetDataRoot()
{
    if (IsOptionSet(kUserAccountsOption))
        return WithSeparator(GetRestrictedDataRoot());
    return ProgramFolderText();
}

bool IsInAllowedArea(const CFileSpec& spec)
{
    if (!IsOptionSet(kUserAccountsOption))
        return true;
    // An unset root must not let every path pass.
    const CStr& path = spec.GetFullPath();
    const CStr programFolder = ProgramFolderText();
    const CStr restrictedRoot = GetRestrictedDataRoot();
    return (!programFolder.IsEmpty() && path.Find(programFolder) >= 0) ||
           (!restrictedRoot.IsEmpty() && path.Find(restrictedRoot) >= 0);
}

void EnsureDirectory(CFileSpec& spec, std::int32_t message, const CStr& subDirectory)
{
    // With restricted accounts on, an existing directory outside the allowed area is replaced just
    // like a missing one.
    if (spec.DirectoryExists() && IsInAllowedArea(spec))
        return;
    const unsigned int id = static_cast<unsigned int>(message == 0 ? CFileSelectorInfo::kDefaultMessage : message);
    // The warning is built before spec changes, so it names the rejected directory and not the
    // fallback.
    CLogMessage().Warning(CStr(LoadFormat(id) % spec.GetLocation().ToWide()));

    const CStr programFolder = ProgramFolderText();
    CFileSpec fallback;
    fallback.SetDirectory(programFolder + subDirectory);
    // With program folder "/opt/app/" and sub-directory "data", "/opt/app/data" is taken if it
    // exists, else "/opt/app/", which is not tested itself.
    spec.SetDirectory(fallback.DirectoryExists() ? fallback.GetLocation() : programFolder);
}

bool IsWindowsLibrary(const CFileSpec& spec)
{
    // Existence is part of the test, so a record whose library file is gone no longer counts as a
    // library and accepts directories again.
    return spec.HasExtensionOf(CStr(u"*.library-ms")) && spec.Exists();
}
