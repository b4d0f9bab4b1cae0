#include "core/files/FileSpec.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <istream>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "core/io/BinaryIO.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"

namespace fs = std::filesystem;

namespace {

using Text = std::u16string;

constexpr std::uint8_t kFileSpecStoredMarker = 0xE0;
constexpr std::uint16_t kFileSpecStoredForm = 1;
constexpr int kLegacyFieldBytes = 80;
constexpr unsigned int kFileSystemErrorMessage = 2719;

bool HoldsWildcard(const Text& text)
{
    return text.find_first_of(u"*?") != Text::npos;
}

bool IsAsciiLetter(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// Trimmed, with '/' as the only separator and no doubled separators. A drive
// letter before a separator comes from a Windows reference and is dropped, so
// "C:\data\x.smp" names /data/x.smp; a colon elsewhere is an ordinary character.
Text Normalise(const CStr& text)
{
    CStr trimmed(text);
    trimmed.Trim();
    Text s = trimmed.Text();
    std::replace(s.begin(), s.end(), u'\\', u'/');
    if (s.size() >= 3 && IsAsciiLetter(s[0]) && s[1] == u':' && s[2] == u'/')
        s.erase(0, 2);
    Text out;
    out.reserve(s.size());
    for (char16_t c : s) {
        if (c == u'/' && !out.empty() && out.back() == u'/')
            continue;
        out.push_back(c);
    }
    return out;
}

// The text after the last separator (all of it when there is none).
Text LastElement(const Text& text)
{
    const std::size_t slash = text.rfind(u'/');
    return slash == Text::npos ? text : text.substr(slash + 1);
}

struct StemAndExtension {
    Text stem;
    Text extension;
};

// The extension runs from the element's last '.' to its end; "." and ".." have
// none, and neither has a name that ends in a dot ("run." is a name of its own
// here, a different file from "run").
StemAndExtension SplitElement(const Text& element)
{
    const std::size_t dot = element.rfind(u'.');
    if (element == u"." || element == u".." || dot == Text::npos || dot + 1 == element.size())
        return {element, {}};
    return {element.substr(0, dot), element.substr(dot)};
}

// A directory text as stored: ends with '/', begins with '/' only when it was absolute.
Text DirectoryForm(Text text)
{
    if (!text.empty() && text.back() != u'/')
        text.push_back(u'/');
    return text;
}

// The elements of a directory text, without empty ones.
std::vector<Text> Elements(const Text& directory)
{
    std::vector<Text> elements;
    std::size_t start = 0;
    while (start <= directory.size()) {
        std::size_t end = directory.find(u'/', start);
        if (end == Text::npos)
            end = directory.size();
        if (end > start)
            elements.push_back(directory.substr(start, end - start));
        start = end + 1;
    }
    return elements;
}

// The relative directory taken from base: "." elements vanish, ".." takes base
// up one level (never above the root of an absolute base).
Text ResolveDirectory(const Text& base, const Text& relative)
{
    const bool absolute = !base.empty() && base.front() == u'/';
    std::vector<Text> elements = Elements(base);
    for (Text& element : Elements(relative)) {
        if (element == u".")
            continue;
        if (element == u"..") {
            if (!elements.empty() && elements.back() != u"..")
                elements.pop_back();
            else if (!absolute)
                elements.push_back(std::move(element));
            continue;
        }
        elements.push_back(std::move(element));
    }
    Text result = absolute ? Text(u"/") : Text();
    for (const Text& element : elements)
        result += element + u"/";
    return result;
}

// The first n units of text, one less when the cut would split a surrogate pair.
Text SafePrefix(const Text& text, std::size_t n)
{
    n = std::min(n, text.size());
    if (n > 0 && n < text.size() && text[n - 1] >= 0xD800 && text[n - 1] <= 0xDBFF)
        --n;
    return text.substr(0, n);
}

fs::path PathFromText(const CStr& text)
{
    return fs::path(text.ToUtf8());
}

void LogFileSystemError(const CStr& path)
{
    CLogMessage().Log(CStr(LoadFormat(kFileSystemErrorMessage) % QuotedText(path)));
}

// Existence as PathExists sees it; an error other than "not found" is logged.
bool ExistsLogged(const CStr& path)
{
    std::error_code error;
    const fs::file_status status = fs::status(PathFromText(path), error);
    if (status.type() == fs::file_type::not_found)
        return false;
    if (error) {
        LogFileSystemError(path);
        return false;
    }
    return true;
}

std::int64_t ToUnixSeconds(fs::file_time_type time)
{
    const auto system = std::chrono::file_clock::to_sys(time);
    return std::chrono::floor<std::chrono::seconds>(system.time_since_epoch()).count();
}

// The last-write time of path; 0 (logged) on error.
std::int64_t LastWriteLogged(const CStr& path)
{
    std::error_code error;
    const fs::file_time_type time = fs::last_write_time(PathFromText(path), error);
    if (error) {
        LogFileSystemError(path);
        return 0;
    }
    return ToUnixSeconds(time);
}

}  // namespace

CFileSpec::CFileSpec() = default;

CFileSpec::CFileSpec(const CStr& path)
{
    SetPath(path);
}

CFileSpec::CFileSpec(const wchar_t* path)
{
    SetPath(CStr(path));
}

CFileSpec::CFileSpec(const CFileSpec& other) : CBaseDataContainer(other)
{
    SetPath(other.m_fullPath);
}

CFileSpec::~CFileSpec() = default;

CFileSpec& CFileSpec::operator=(const CFileSpec& other)
{
    if (this != &other) {
        CBaseDataContainer::operator=(other);
        SetPath(CStr(other.m_fullPath));
    }
    return *this;
}

CFileSpec& CFileSpec::operator=(const CStr& path)
{
    SetPath(CStr(path));  // a copy: path may be one of this object's own texts
    return *this;
}

CFileSpec& CFileSpec::operator=(const wchar_t* path)
{
    SetPath(CStr(path));
    return *this;
}

const CFileSpec& CFileSpec::Empty()
{
    static const CFileSpec empty;
    return empty;
}

void CFileSpec::Rebuild()
{
    m_location = m_drive + m_directory;
    m_fileName = m_name + m_extension;
    m_fullPath = m_location + m_fileName;
}

void CFileSpec::SetPath(const CStr& path)
{
    const Text text = Normalise(path);  // taken before Clear: path may be our own full path
    Clear();
    if (!text.empty()) {
        const std::size_t slash = text.rfind(u'/');
        StemAndExtension parts = SplitElement(LastElement(text));
        m_name = CStr(std::move(parts.stem));
        m_extension = CStr(std::move(parts.extension));
        if (slash != Text::npos)
            m_directory = CStr(DirectoryForm(text.substr(0, slash + 1)));
    }
    Rebuild();
}

void CFileSpec::SetDirectory(const CStr& text)
{
    // No drive to take from the text: the same as replacing the directory.
    SetDirectoryOnly(text);
}

void CFileSpec::SetDirectoryOnly(const CStr& text)
{
    Text s = Normalise(text);
    if (HoldsWildcard(s)) {
        // A pattern such as /data/*.smp: its folder is the directory.
        const std::size_t slash = s.rfind(u'/');
        s = slash == Text::npos ? Text() : s.substr(0, slash + 1);
    }
    m_directory = CStr(DirectoryForm(std::move(s)));
    Rebuild();
}

void CFileSpec::SetFileName(const CStr& text)
{
    StemAndExtension parts = SplitElement(LastElement(Normalise(text)));
    m_name = CStr(std::move(parts.stem));
    m_extension = CStr(std::move(parts.extension));
    Rebuild();
}

void CFileSpec::SetName(const CStr& text)
{
    m_name = CStr(SplitElement(LastElement(Normalise(text))).stem);
    Rebuild();
}

void CFileSpec::SetExtension(const CStr& text)
{
    Text s = Normalise(text);
    if (!s.empty() && s.find(u'.') == Text::npos)
        s.insert(s.begin(), u'.');
    m_extension = CStr(SplitElement(LastElement(s)).extension);
    Rebuild();
}

CStr CFileSpec::SetNameFromPath(const CStr& text)
{
    m_name = CStr(LastElement(Normalise(text)));
    Rebuild();
    return m_name;
}

CStr CFileSpec::SetFileNameFromPath(const CStr& text)
{
    SetFileName(CStr(LastElement(Normalise(text))));
    return m_fileName;
}

void CFileSpec::Clear()
{
    m_fullPath.Empty();
    m_drive.Empty();
    m_directory.Empty();
    m_name.Empty();
    m_extension.Empty();
    m_location.Empty();
    m_fileName.Empty();
}

void CFileSpec::ResolveFrom(const CFileSpec& base)
{
    if (IsEmpty()) {
        SetPath(CStr(base.m_fullPath));
        return;
    }
    Text directory;
    if (m_directory.IsEmpty())
        directory = base.m_directory.Text();
    else if (IsAbsolute())
        directory = m_directory.Text();  // already complete: the root is part of it
    else
        directory = ResolveDirectory(base.m_directory.Text(), m_directory.Text());
    SetPath(CStr(directory + m_fileName.Text()));
}

bool CFileSpec::IsAbsolute() const
{
    return !m_directory.IsEmpty() && m_directory.GetAt(0) == u'/';
}

bool CFileSpec::HasWildcard() const
{
    // Anywhere in the path: a pattern in a folder part names no one file either.
    return HoldsWildcard(m_fullPath.Text());
}

bool CFileSpec::IsFullyQualified() const
{
    return !HasWildcard() && IsAbsolute() && !m_name.IsEmpty() && !m_extension.IsEmpty();
}

CStr CFileSpec::GetExtensionNoDot() const
{
    if (!m_extension.IsEmpty() && m_extension.GetAt(0) == u'.')
        return m_extension.Mid(1, m_extension.GetLength() - 1);
    return m_extension;
}

bool CFileSpec::HasSameExtension(const CFileSpec& other) const
{
    return m_extension.CompareNoCase(other.m_extension) == 0;
}

bool CFileSpec::HasExtensionOf(const CStr& pathOrPattern) const
{
    return m_extension.CompareNoCase(CFileSpec(pathOrPattern).m_extension) == 0;
}

bool CFileSpec::MatchesPattern(const CFileSpec& pattern) const
{
    return MatchWildcardPart(m_extension, pattern.m_extension) && MatchWildcardPart(m_name, pattern.m_name);
}

CStr CFileSpec::GetCompactPath(int maxChars) const
{
    const Text& full = m_fullPath.Text();
    if (maxChars <= 0)
        return CStr();
    const std::size_t limit = static_cast<std::size_t>(maxChars);
    if (full.size() <= limit)
        return m_fullPath;

    static const Text ellipsis = u"...";
    // The last element with its separator in front ("/run.smp", or "/sub/" for a folder).
    const std::size_t end = full.back() == u'/' ? full.size() - 1 : full.size();
    const std::size_t cut = end == 0 ? Text::npos : full.rfind(u'/', end - 1);
    if (cut != Text::npos && cut > 0) {
        const Text tail = full.substr(cut);
        if (tail.size() + ellipsis.size() <= limit)
            return CStr(SafePrefix(full, limit - ellipsis.size() - tail.size()) + ellipsis + tail);
    }
    // Not even the file name fits with the ellipsis: the name alone, cut if it must be.
    const Text element = cut == Text::npos ? full : full.substr(cut + 1);
    if (element.size() <= limit)
        return CStr(element);
    if (limit <= ellipsis.size())
        return CStr(ellipsis.substr(0, limit));
    return CStr(SafePrefix(element, limit - ellipsis.size()) + ellipsis);
}

bool CFileSpec::operator==(const CFileSpec& other) const
{
    return m_fullPath.CompareNoCase(other.m_fullPath) == 0;
}

bool CFileSpec::operator<(const CFileSpec& other) const
{
    return m_fullPath < other.m_fullPath;
}

bool CFileSpec::Exists() const
{
    if (!IsFullyQualified())
        return false;
    try {
        return ExistsLogged(m_fullPath);
    } catch (...) {
        return false;  // e.g. no memory for the conversion: just "not there"
    }
}

bool CFileSpec::DirectoryExists() const
{
    if (!IsAbsolute())
        return false;
    std::error_code error;
    const fs::file_status status = fs::status(PathFromText(m_location), error);
    if (error && status.type() != fs::file_type::not_found) {
        LogFileSystemError(m_location);
        return false;
    }
    return fs::is_directory(status);
}

bool CFileSpec::DriveExists() const
{
    return IsAbsolute() && ExistsLogged(CStr(u"/"));
}

bool CFileSpec::IsWritable(bool tryOpen) const
{
    if (!DirectoryExists())
        return false;
    const std::string path = m_fullPath.ToUtf8();
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) {
        // A new file can be made only where its folder may be written; saying yes for a
        // read-only folder would let a save or export run and fail only at the end.
        return ::access(PathFromText(m_location).c_str(), W_OK) == 0;
    }
    if (error)
        return false;
    if (::access(path.c_str(), W_OK) != 0)
        return false;
    if (tryOpen) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        if (fd < 0)
            return false;
        ::close(fd);
    }
    return true;
}

bool CFileSpec::MakeDirectory() const
{
    if (!IsAbsolute())
        return false;
    if (PathExists(m_location))
        return true;
    std::error_code error;
    const bool made = fs::create_directory(PathFromText(m_location), error);
    if (error) {
        LogFileSystemError(m_location);
        return false;
    }
    return made;
}

bool CFileSpec::Delete() const
{
    if (!Exists())
        return false;
    std::error_code error;
    const bool removed = fs::remove(PathFromText(m_fullPath), error);
    if (error) {
        LogFileSystemError(m_fullPath);
        return false;
    }
    return removed;
}

std::int64_t CFileSpec::GetLastWriteTime() const
{
    if (Exists())
        return LastWriteLogged(m_fullPath);
    if (!DirectoryExists())
        return 0;
    // A folder or pattern: the newest of the folder's files, one level deep.
    std::int64_t newest = 0;
    std::error_code error;
    fs::directory_iterator entry(PathFromText(m_location), error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const CStr path = CStr::FromUtf8(entry->path().string());
        if (CFileSpec(path).Exists())
            newest = std::max(newest, LastWriteLogged(path));
    }
    if (error) {
        LogFileSystemError(m_location);
        return 0;
    }
    return newest;
}

std::int64_t CFileSpec::GetDirectoryTime() const
{
    if (!IsAbsolute() || !ExistsLogged(m_location))
        return 0;
    return LastWriteLogged(m_location);
}

bool CFileSpec::MakeTempFile(CStr directory, CStr prefix)
{
    fs::path folder;
    if (directory.IsEmpty()) {
        std::error_code error;
        folder = fs::temp_directory_path(error);
        if (error || folder.empty())
            return false;
    } else {
        folder = fs::path(CStr(Normalise(directory)).ToUtf8());
    }
    if (prefix.IsEmpty())
        prefix = CStr(u"orx");
    static const std::string suffix = ".TMP";
    std::string pattern = (folder / (prefix.ToUtf8() + "XXXXXX" + suffix)).string();
    const int fd = ::mkstemps(pattern.data(), static_cast<int>(suffix.size()));
    if (fd < 0)
        return false;
    ::close(fd);
    SetPath(CStr::FromUtf8(pattern));
    return true;
}

void CFileSpec::SetDefaults()
{
    Clear();
}

std::size_t CFileSpec::GetStoredSize() const
{
    return 3 + static_cast<std::size_t>(m_fullPath.GetStreamSize());
}

std::uint16_t CFileSpec::ReadBody(std::istream& in)
{
    CStr text;
    if (in.peek() == kFileSpecStoredMarker) {
        std::uint8_t marker = 0;
        std::uint16_t form = 0;
        if (!ReadLE(in, marker) || !ReadLE(in, form))
            return 0;
        text.Read(in);
    } else {
        // The Windows versions' fixed field of ANSI text, ending at its first zero.
        text.ReadAnsi(in, kLegacyFieldBytes);
    }
    if (in.fail())
        return 0;
    SetPath(text);
    return StreamOk(in);
}

std::uint16_t CFileSpec::WriteBody(std::ostream& out) const
{
    WriteLE<std::uint8_t>(out, kFileSpecStoredMarker);
    WriteLE<std::uint16_t>(out, kFileSpecStoredForm);
    m_fullPath.Write(out);
    return StreamOk(out);
}

bool PathExists(const CStr& path)
{
    std::error_code error;
    const fs::file_status status = fs::status(PathFromText(path), error);
    return !error && status.type() != fs::file_type::not_found;
}

bool MatchWildcardPart(const CStr& text, const CStr& pattern)
{
    if (text.IsEmpty() || pattern.IsEmpty())
        return true;
    CStr p(pattern);
    while (p.Find(L"**") >= 0)
        p.ReplaceAll(CStr(u"**"), CStr(u"*"));
    CStr t(text);
    p.MakeUpper();
    t.MakeUpper();
    const int star = p.Find(u'*');
    if (star == 0)
        return true;
    if (star < 0)
        return t == p;
    for (int i = 0; i < star && i < t.GetLength(); ++i) {
        if (t.GetAt(i) != p.GetAt(i))
            return false;
    }
    return true;
}
