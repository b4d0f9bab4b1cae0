#include "core/text/Str.h"

#include <algorithm>
#include <boost/format.hpp>
#include <climits>
#include <cstdint>
#include <cwchar>
#include <cwctype>
#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "platform/TextCodec.h"
#include "resources/ResourceModule.h"

namespace {

constexpr std::uint8_t kStoredMarker = 0xE0;
constexpr std::uint16_t kStoredForm = 1;
constexpr std::uint32_t kLegacyMarker = 0x05765768;

// Stored byte counts come from files; they are read in pieces of this size so
// that a corrupt count cannot make us reserve more than the stream holds.
constexpr std::size_t kReadChunk = 64 * 1024;

std::u16string FromWide(const wchar_t* text)
{
    return text != nullptr ? platform::WideToUtf16(text) : std::u16string();
}

// Reads exactly n bytes, growing the buffer only as bytes arrive. On a short
// read the stream fails and the result is empty.
std::string ReadExactly(std::istream& in, std::uint64_t n)
{
    std::string bytes;
    while (n > 0) {
        const std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(n, kReadChunk));
        const std::size_t had = bytes.size();
        bytes.resize(had + piece);
        if (!ReadBytes(in, bytes.data() + had, piece))
            return {};
        n -= piece;
    }
    return bytes;
}

// Collates texts that may hold zero units: each zero-separated piece is
// collated in turn, since the C library stops at the first zero.
int Collate(const std::wstring& a, const std::wstring& b)
{
    std::size_t i = 0, j = 0;
    for (;;) {
        const int r = std::wcscoll(a.c_str() + i, b.c_str() + j);
        if (r != 0)
            return r < 0 ? -1 : 1;
        i += std::wcslen(a.c_str() + i);
        j += std::wcslen(b.c_str() + j);
        const bool aEnd = i >= a.size(), bEnd = j >= b.size();
        if (aEnd || bEnd)
            return aEnd && bEnd ? 0 : (aEnd ? -1 : 1);
        ++i;
        ++j;
    }
}

int CollateText(std::u16string_view a, std::u16string_view b)
{
    if (a == b)
        return 0;
    return Collate(platform::Utf16ToWide(a), platform::Utf16ToWide(b));
}

std::wstring FoldCase(std::u16string_view text)
{
    std::wstring wide = platform::Utf16ToWide(text);
    for (wchar_t& c : wide)
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return wide;
}

// Maps each character by the current locale. A mapping that would change the
// number of units (in or out of the supplementary planes) is not applied, so
// lengths and indices stay as they were.
template <class Map>
void MapCase(std::u16string& text, Map map)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            const char32_t c = 0x10000 + ((u - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            const char32_t m = static_cast<char32_t>(map(static_cast<wint_t>(c)));
            if (m >= 0x10000 && m <= 0x10FFFF) {
                text[i] = static_cast<char16_t>(0xD800 + ((m - 0x10000) >> 10));
                text[i + 1] = static_cast<char16_t>(0xDC00 + ((m - 0x10000) & 0x3FF));
            }
            ++i;
        } else if (u < 0xD800 || u > 0xDFFF) {
            const wint_t m = map(static_cast<wint_t>(u));
            if (m < 0xD800 || (m > 0xDFFF && m <= 0xFFFF))
                text[i] = static_cast<char16_t>(m);
        }
    }
}

bool IsSpace(char16_t u)
{
    return std::iswspace(static_cast<wint_t>(u)) != 0;
}

// Clamps a caller's index into [0, size].
std::size_t Clamp(int index, std::size_t size)
{
    if (index < 0)
        return 0;
    return std::min(static_cast<std::size_t>(index), size);
}

// Replaces every occurrence at or after start; the count made.
int ReplaceFrom(std::u16string& text, std::u16string_view oldText, std::u16string_view newText, std::size_t start)
{
    int count = 0;
    std::u16string result;
    std::size_t copied = 0;
    for (std::size_t pos = text.find(oldText, start); pos != std::u16string::npos;
         pos = text.find(oldText, pos + oldText.size())) {
        result.append(text, copied, pos - copied);
        result.append(newText);
        copied = pos + oldText.size();
        ++count;
    }
    if (count > 0) {
        result.append(text, copied, std::u16string::npos);
        text = std::move(result);
    }
    return count;
}

}  // namespace

CStr::CStr() = default;
CStr::CStr(const wchar_t* text) : m_text(FromWide(text)) {}
CStr::CStr(const char16_t* text) : m_text(text != nullptr ? std::u16string(text) : std::u16string()) {}
CStr::CStr(std::u16string_view text) : m_text(text) {}
CStr::CStr(std::u16string&& text) noexcept : m_text(std::move(text)) {}
CStr::CStr(unsigned int stringId) : m_text(res::LoadString(stringId)) {}
CStr::CStr(const boost::wformat& format) : m_text(platform::WideToUtf16(format.str())) {}
CStr::CStr(const CStr& other) : m_text(other.m_text) {}
CStr::CStr(CStr&& other) noexcept : m_text(std::move(other.m_text)) {}
CStr::~CStr() = default;

CStr& CStr::operator=(const CStr& other)
{
    if (this != &other)
        m_text = other.m_text;
    return *this;
}

CStr& CStr::operator=(CStr&& other) noexcept
{
    if (this != &other)
        m_text = std::move(other.m_text);
    return *this;
}

CStr& CStr::operator=(const wchar_t* text)
{
    m_text = FromWide(text);
    return *this;
}

CStr& CStr::operator=(const char* narrow)
{
    m_text = narrow != nullptr ? platform::DecodeWindows1252(narrow) : std::u16string();
    return *this;
}

CStr& CStr::operator=(const std::string& narrow)
{
    m_text = platform::DecodeWindows1252(narrow);
    return *this;
}

CStr& CStr::operator=(const boost::wformat& format)
{
    m_text = platform::WideToUtf16(format.str());
    return *this;
}

CStr& CStr::Assign(const char* narrow, int n)
{
    if (narrow == nullptr || n <= 0)
        m_text.clear();
    else
        m_text = platform::DecodeWindows1252(std::string_view(narrow, static_cast<std::size_t>(n)));
    return *this;
}

CStr CStr::FromUtf8(std::string_view utf8)
{
    return CStr(platform::DecodeUtf8Lenient(utf8));
}

std::string CStr::ToUtf8() const
{
    return platform::EncodeUtf8(m_text);
}

std::wstring CStr::ToWide() const
{
    return platform::Utf16ToWide(m_text);
}

CStr operator+(const CStr& a, const CStr& b)
{
    std::u16string text;
    text.reserve(a.m_text.size() + b.m_text.size());
    text.append(a.m_text).append(b.m_text);
    return CStr(std::move(text));
}

CStr operator+(const CStr& a, const wchar_t* b)
{
    if (b == nullptr)
        return CStr();
    return CStr(a.m_text + platform::WideToUtf16(b));
}

CStr operator+(const wchar_t* a, const CStr& b)
{
    if (a == nullptr)
        return CStr();
    return CStr(platform::WideToUtf16(a) + b.m_text);
}

bool CStr::operator==(const CStr& other) const { return Compare(other) == 0; }
bool CStr::operator!=(const CStr& other) const { return Compare(other) != 0; }
bool CStr::operator==(const wchar_t* text) const { return text != nullptr && Compare(text) == 0; }
bool CStr::operator!=(const wchar_t* text) const { return text != nullptr && Compare(text) != 0; }
bool CStr::operator<(const CStr& other) const { return Compare(other) < 0; }
bool CStr::operator>(const CStr& other) const { return Compare(other) > 0; }

int CStr::Compare(const CStr& other) const
{
    return CollateText(m_text, other.m_text);
}

int CStr::Compare(const wchar_t* text) const
{
    if (text == nullptr)
        return -1;
    return Collate(ToWide(), platform::Utf16ToWide(platform::WideToUtf16(text)));
}

int CStr::CompareNoCase(const CStr& other) const
{
    return Collate(FoldCase(m_text), FoldCase(other.m_text));
}

int CStr::CompareNoCase(const wchar_t* text) const
{
    if (text == nullptr)
        return -1;
    return Collate(FoldCase(m_text), FoldCase(platform::WideToUtf16(text)));
}

CStr& CStr::operator+=(const CStr& text)
{
    m_text.append(text.m_text);
    return *this;
}

CStr& CStr::operator+=(char16_t ch)
{
    m_text.push_back(ch);
    return *this;
}

CStr& CStr::operator+=(const boost::wformat& format)
{
    m_text.append(platform::WideToUtf16(format.str()));
    return *this;
}

CStr& CStr::Append(const wchar_t* text, const wchar_t* end)
{
    if (text == nullptr)
        return *this;
    if (end == nullptr)
        m_text.append(platform::WideToUtf16(text));
    else if (end > text)
        m_text.append(platform::WideToUtf16(std::wstring_view(text, static_cast<std::size_t>(end - text))));
    return *this;
}

CStr& CStr::Append(const wchar_t* text, int n)
{
    if (text == nullptr || n <= 0)
        return *this;
    // Never read past the text's terminating zero, whatever n says.
    std::size_t length = 0;
    while (length < static_cast<std::size_t>(n) && text[length] != L'\0')
        ++length;
    m_text.append(platform::WideToUtf16(std::wstring_view(text, length)));
    return *this;
}

CStr& CStr::Append(char16_t ch, int n)
{
    if (n > 0)
        m_text.append(static_cast<std::size_t>(n), ch);
    return *this;
}

CStr& CStr::AppendWithSeparator(const CStr& text, const CStr& separator)
{
    if (text.IsEmpty())
        return *this;
    if (!IsEmpty())
        m_text.append(separator.m_text);
    m_text.append(text.m_text);
    return *this;
}

int CStr::Find(const CStr& sub, int start) const
{
    const std::size_t pos = m_text.find(sub.m_text, Clamp(start, m_text.size()));
    return pos == std::u16string::npos ? -1 : static_cast<int>(pos);
}

int CStr::Find(const wchar_t* sub, int start) const
{
    if (sub == nullptr)
        return -1;
    return Find(CStr(sub), start);
}

int CStr::Find(char16_t ch, int start) const
{
    const std::size_t pos = m_text.find(ch, Clamp(start, m_text.size()));
    return pos == std::u16string::npos ? -1 : static_cast<int>(pos);
}

int CStr::FindLast(const CStr& sub, int start) const
{
    const std::size_t from = Clamp(start, m_text.size());
    if (sub.IsEmpty() || from >= m_text.size())
        return -1;
    const std::size_t pos = m_text.rfind(sub.m_text);
    return pos == std::u16string::npos || pos < from ? -1 : static_cast<int>(pos);
}

int CStr::FindLast(const wchar_t* sub, int start) const
{
    if (sub == nullptr)
        return -1;
    return FindLast(CStr(sub), start);
}

int CStr::ReverseFind(char16_t ch, int start) const
{
    const std::size_t from = Clamp(start, m_text.size());
    if (from >= m_text.size())
        return -1;
    const std::size_t pos = m_text.rfind(ch);
    return pos == std::u16string::npos || pos < from ? -1 : static_cast<int>(pos);
}

int CStr::Delete(int index, int count)
{
    const std::size_t at = Clamp(index, m_text.size());
    if (count > 0)
        m_text.erase(at, static_cast<std::size_t>(count));
    return GetLength();
}

int CStr::Remove(const CStr& sub, int start)
{
    if (sub.IsEmpty())
        return 0;
    const int pos = Find(sub, start);
    if (pos < 0)
        return 0;
    m_text.erase(static_cast<std::size_t>(pos), sub.m_text.size());
    return GetLength();
}

int CStr::RemoveAll(const CStr& sub)
{
    if (sub.IsEmpty())
        return -1;
    const std::size_t first = m_text.find(sub.m_text);
    if (first == std::u16string::npos)
        return -1;
    // Removing the first occurrence may join a new one across the gap; none can
    // start earlier than sub's length before the gap, so the search resumes there.
    const std::size_t n = sub.m_text.size();
    for (std::size_t pos = first; pos != std::u16string::npos;) {
        m_text.erase(pos, n);
        pos = m_text.find(sub.m_text, pos >= n - 1 ? pos - (n - 1) : 0);
    }
    return static_cast<int>(first);
}

int CStr::Insert(int index, const wchar_t* text)
{
    if (text == nullptr)
        return -1;
    m_text.insert(Clamp(index, m_text.size()), platform::WideToUtf16(text));
    return GetLength();
}

int CStr::Insert(int index, char16_t ch)
{
    m_text.insert(Clamp(index, m_text.size()), 1, ch);
    return GetLength();
}

int CStr::Replace(const CStr& oldText, const CStr& newText, int start)
{
    if (IsEmpty() || oldText.IsEmpty() || newText.IsEmpty() || m_text.find(oldText.m_text) == std::u16string::npos)
        return -1;
    return ReplaceFrom(m_text, oldText.m_text, newText.m_text, Clamp(start, m_text.size()));
}

int CStr::Replace(char16_t oldCh, char16_t newCh, int start)
{
    if (IsEmpty() || m_text.find(oldCh) == std::u16string::npos)
        return -1;
    int count = 0;
    for (std::size_t i = Clamp(start, m_text.size()); i < m_text.size(); ++i) {
        if (m_text[i] == oldCh) {
            m_text[i] = newCh;
            ++count;
        }
    }
    return count;
}

int CStr::ReplaceAll(const CStr& oldText, const CStr& newText)
{
    const int count = Replace(oldText, newText, 0);
    if (count < 0)
        return count;
    // Repeating while the searched text occurs would never end when the
    // replacement brings it back, so then one pass is all. Other rewrites that
    // do not shrink the text are bounded too: no sensible one needs more passes
    // than the text had characters, or grows it without limit.
    if (newText.m_text.find(oldText.m_text) != std::u16string::npos)
        return count;
    const bool shrinks = newText.m_text.size() < oldText.m_text.size();
    const std::size_t maxPasses = m_text.size() + 1;
    const std::size_t maxSize = 4 * m_text.size() + 4096;
    for (std::size_t pass = 1; m_text.find(oldText.m_text) != std::u16string::npos; ++pass) {
        if (!shrinks && (pass >= maxPasses || m_text.size() > maxSize))
            break;
        ReplaceFrom(m_text, oldText.m_text, newText.m_text, 0);
    }
    return count;
}

int CStr::ReplaceAll(char16_t oldCh, char16_t newCh)
{
    // One pass replaces every occurrence; none can reappear unless the two are
    // the same character, when repeating would never end.
    return Replace(oldCh, newCh, 0);
}

CStr& CStr::MakeUpper()
{
    MapCase(m_text, [](wint_t c) { return std::towupper(c); });
    return *this;
}

CStr& CStr::MakeLower()
{
    MapCase(m_text, [](wint_t c) { return std::towlower(c); });
    return *this;
}

CStr& CStr::Trim()
{
    std::size_t begin = 0;
    while (begin < m_text.size() && IsSpace(m_text[begin]))
        ++begin;
    m_text.erase(0, begin);
    return TrimRight();
}

CStr& CStr::TrimRight()
{
    std::size_t end = m_text.size();
    while (end > 0 && IsSpace(m_text[end - 1]))
        --end;
    m_text.erase(end);
    return *this;
}

void CStr::Empty()
{
    m_text.clear();
}

void CStr::SetAt(int index, char16_t ch)
{
    if (index >= 0 && index < GetLength())
        m_text[static_cast<std::size_t>(index)] = ch;
}

void CStr::Preallocate(int n)
{
    if (n > 0)
        m_text.reserve(static_cast<std::size_t>(n));
}

bool CStr::IsBlank() const
{
    return std::all_of(m_text.begin(), m_text.end(), IsSpace);
}

char16_t CStr::GetAt(int index) const
{
    return index >= 0 && index < GetLength() ? m_text[static_cast<std::size_t>(index)] : u'\0';
}

CStr CStr::Left(int n) const
{
    return CStr(std::u16string_view(m_text).substr(0, Clamp(n, m_text.size())));
}

CStr CStr::Right(int n) const
{
    const std::size_t count = Clamp(n, m_text.size());
    return CStr(std::u16string_view(m_text).substr(m_text.size() - count));
}

CStr CStr::Mid(int index, int n) const
{
    // The last n characters of the first index + n; computed wide so that
    // large arguments cannot overflow.
    const long long end = std::clamp<long long>(static_cast<long long>(index) + n, 0, GetLength());
    const long long count = std::clamp<long long>(n, 0, end);
    return CStr(std::u16string_view(m_text).substr(static_cast<std::size_t>(end - count),
                                                   static_cast<std::size_t>(count)));
}

int CStr::CopyTo(char16_t* buffer, int n) const
{
    if (buffer == nullptr)
        return 0;
    const int count = (n < 1 || n > GetLength()) ? GetLength() : n;
    std::copy_n(m_text.data(), count, buffer);
    buffer[count] = u'\0';
    return count;
}

const char* CStr::GetAnsi()
{
    m_ansi = platform::EncodeWindows1252(m_text);
    return m_ansi.c_str();
}

void CStr::Write(std::ostream& out) const
{
    WriteLE<std::uint8_t>(out, kStoredMarker);
    WriteLE<std::uint16_t>(out, kStoredForm);
    if (m_text.empty()) {
        WriteLE<std::uint32_t>(out, 0);
        return;
    }
    WriteLE<std::uint32_t>(out, static_cast<std::uint32_t>(2 * m_text.size() + 2));
    std::string bytes;
    bytes.reserve(2 * m_text.size() + 2);
    for (char16_t u : m_text) {
        bytes.push_back(static_cast<char>(u & 0xFF));
        bytes.push_back(static_cast<char>(u >> 8));
    }
    bytes.append(2, '\0');
    WriteBytes(out, bytes.data(), bytes.size());
}

void CStr::Read(std::istream& in)
{
    m_text.clear();
    if (in.peek() == kStoredMarker) {
        in.get();
        std::uint16_t form = 0;
        std::uint32_t n = 0;
        ReadLE(in, form);
        if (!ReadLE(in, n) || n == 0)
            return;
        const std::string bytes = ReadExactly(in, n);
        std::u16string text;
        text.reserve(bytes.size() / 2);
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            const char16_t u = static_cast<char16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                                     (static_cast<std::uint8_t>(bytes[i + 1]) << 8));
            if (u == 0)
                break;
            text.push_back(u);
        }
        m_text = std::move(text);
        return;
    }
    std::uint32_t marker = 0;
    if (!ReadLE(in, marker) || marker != kLegacyMarker)
        return;
    std::uint32_t m = 0;
    if (!ReadLE(in, m))
        return;
    if (m >= static_cast<std::uint32_t>(INT_MAX)) {
        // No legacy text was ever that long: the record is corrupt.
        in.setstate(std::ios::failbit);
        return;
    }
    ReadAnsi(in, static_cast<int>(m) + 1);
}

void CStr::ReadAnsi(std::istream& in, int n)
{
    m_text.clear();
    if (n <= 0)
        return;
    const std::string bytes = ReadExactly(in, static_cast<std::uint64_t>(n));
    m_text = platform::DecodeWindows1252(std::string_view(bytes.data(), std::min(bytes.find('\0'), bytes.size())));
}

bool CStr::IsStreamString(std::istream& in)
{
    return in.peek() == kStoredMarker;
}

bool CStr::IsLegacyStreamString(std::istream& in)
{
    if (!in.good())
        return false;
    const std::istream::pos_type position = in.tellg();
    if (position == std::istream::pos_type(-1))
        return false;
    std::uint32_t marker = 0;
    const bool read = ReadLE(in, marker);
    in.clear();
    in.seekg(position);
    return read && marker == kLegacyMarker;
}

std::wostream& operator<<(std::wostream& out, const CStr& text)
{
    return out << text.ToWide();
}

std::ostream& operator<<(std::ostream& out, const CStr& text)
{
    return out << text.ToUtf8();
}
