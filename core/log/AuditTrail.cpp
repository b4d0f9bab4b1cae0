#include "core/log/AuditTrail.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <fstream>

#include "core/log/LogLinePrefix.h"
#include "platform/DescriptorWrite.h"

namespace fs = std::filesystem;

namespace NAuditTrail {

namespace {

constexpr std::string_view kSealHeader = "vestra audit seal 1\n";
constexpr std::u16string_view kSealLinePrefix = u"\x1B" u"seal ";
constexpr char kHex[] = "0123456789abcdef";

fs::path PathWithExtension(const fs::path& log, const char* extension)
{
    fs::path path = log;
    path.replace_extension(extension);
    return path;
}

template <class Out>
void AppendHex(Out& out, const Digest& digest)
{
    for (unsigned char byte : digest) {
        out.push_back(static_cast<typename Out::value_type>(kHex[byte >> 4]));
        out.push_back(static_cast<typename Out::value_type>(kHex[byte & 15]));
    }
}

template <class Char>
std::optional<Digest> ParseHex(std::basic_string_view<Char> text)
{
    if (text.size() != 64)
        return std::nullopt;
    Digest digest{};
    for (std::size_t i = 0; i < 64; ++i) {
        const Char c = text[i];
        int value;
        if (c >= '0' && c <= '9')
            value = c - '0';
        else if (c >= 'a' && c <= 'f')
            value = c - 'a' + 10;
        else
            return std::nullopt;
        digest[i / 2] = static_cast<unsigned char>(digest[i / 2] * 16 + value);
    }
    return digest;
}

template <class Char>
std::optional<std::uint64_t> ParseCount(std::basic_string_view<Char> text)
{
    if (text.empty() || text.size() > 19)
        return std::nullopt;
    std::uint64_t value = 0;
    for (Char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

// Splits at single blanks.
template <class Char>
std::vector<std::basic_string_view<Char>> Words(std::basic_string_view<Char> text)
{
    std::vector<std::basic_string_view<Char>> words;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(Char(' '), start);
        if (end == std::basic_string_view<Char>::npos)
            end = text.size();
        words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// The date and time of a dated line, as the check names blocks; none for another line.
std::optional<std::u16string> DateOfLine(std::u16string_view line)
{
    const auto prefix = MatchLogLinePrefix(line);
    if (!prefix)
        return std::nullopt;
    std::u16string date(prefix->date);
    date += u' ';
    date += prefix->time;
    return date;
}

}  // namespace

std::string ToUtf16LE(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

fs::path ArchivePath(const fs::path& log) { return PathWithExtension(log, ".AUD"); }
fs::path SealPath(const fs::path& log) { return PathWithExtension(log, ".SEAL"); }

Digest ExtendChain(const Digest& previous, std::u16string_view line)
{
    std::string bytes = ToUtf16LE(line);
    bytes.push_back('\n');
    bytes.push_back('\0');
    return platform::ChainSha256(previous, bytes.data(), bytes.size());
}

std::string SealText(const SSeal& seal)
{
    std::string text(kSealHeader);
    text += std::to_string(seal.base) + ' ' + std::to_string(seal.lines) + ' ';
    AppendHex(text, seal.digest);
    text += ' ' + std::to_string(seal.archivedLines) + ' ';
    AppendHex(text, seal.archivedDigest);
    text += '\n';
    return text;
}

std::optional<SSeal> ParseSeal(std::string_view text)
{
    if (!text.starts_with(kSealHeader) || !text.ends_with('\n'))
        return std::nullopt;
    text.remove_prefix(kSealHeader.size());
    text.remove_suffix(1);
    const auto words = Words(text);
    if (words.size() != 5)
        return std::nullopt;
    const auto base = ParseCount(words[0]);
    const auto lines = ParseCount(words[1]);
    const auto digest = ParseHex(words[2]);
    const auto archivedLines = ParseCount(words[3]);
    const auto archivedDigest = ParseHex(words[4]);
    if (!base || !lines || !digest || !archivedLines || !archivedDigest || *base > *lines || *archivedLines > *lines)
        return std::nullopt;
    return SSeal{*base, *lines, *digest, *archivedLines, *archivedDigest};
}

std::optional<std::string> ReadSmallFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text;
    char buffer[512];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > 4096)
            return std::nullopt;
    }
    return text;
}

std::optional<SSeal> ReadSeal(const fs::path& log)
{
    const auto text = ReadSmallFile(SealPath(log));
    return text ? ParseSeal(*text) : std::nullopt;
}

// A temporary file renamed over the target, so a reader never sees half a text. Not
// flushed to the disk, no more than the log line a seal follows.
bool ReplaceSmallFile(const fs::path& target, const std::string& text)
{
    fs::path temp = target;
    temp += ".tmp";
    int fd;
    do {
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    bool ok = platform::WriteAll(fd, text);
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
}

// Written after every line.
bool WriteSeal(const fs::path& log, const SSeal& seal)
{
    return ReplaceSmallFile(SealPath(log), SealText(seal));
}

std::u16string SealLine(std::uint64_t lines, const Digest& digest)
{
    std::u16string line(kSealLinePrefix);
    for (char c : std::to_string(lines))
        line.push_back(static_cast<char16_t>(c));
    line.push_back(u' ');
    AppendHex(line, digest);
    return line;
}

bool IsSealLine(std::u16string_view line) { return line.starts_with(kSealLinePrefix); }

std::u16string DecodeUtf16(std::string_view bytes)
{
    bool bigEndian = true;
    if (bytes.size() >= 2) {
        const auto b0 = static_cast<unsigned char>(bytes[0]);
        const auto b1 = static_cast<unsigned char>(bytes[1]);
        if (b0 == 0xFF && b1 == 0xFE) {
            bigEndian = false;
            bytes.remove_prefix(2);
        } else if (b0 == 0xFE && b1 == 0xFF) {
            bytes.remove_prefix(2);
        }
    }
    std::u16string text(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto a = static_cast<unsigned char>(bytes[2 * i]);
        const auto b = static_cast<unsigned char>(bytes[2 * i + 1]);
        text[i] = static_cast<char16_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
    }
    return text;
}

std::u16string ReadUtf16File(const fs::path& file)
{
    int fd;
    do {
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return {};
    struct stat status {};
    std::string bytes;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        char buffer[64 * 1024];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            bytes.append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(fd);
    return DecodeUtf16(bytes);
}

std::vector<std::u16string_view> SplitLines(std::u16string_view text)
{
    std::vector<std::u16string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(u'\n', start);
        if (end == std::u16string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

CTrailChecker::CTrailChecker(const std::optional<SSeal>& seal) : m_seal(seal) {}

void CTrailChecker::AddArchiveLine(std::u16string_view line)
{
    if (IsSealLine(line))
        AddMark(line);
    else
        AddLine(line);
}

void CTrailChecker::AddLogLine(std::u16string_view line) { AddLine(line); }

void CTrailChecker::AddLine(std::u16string_view line)
{
    const bool wantBlockDate = !m_blockDateFound;
    const bool chained = m_seal && m_lines >= m_seal->base;
    const bool wantUnchecked = chained && m_seal->base > 0 && !m_uncheckedFound;
    if (auto date = DateOfLine(line)) {
        if (wantBlockDate) {
            m_blockDate = *date;
            m_blockDateFound = true;
        }
        if (wantUnchecked) {
            m_uncheckedBefore = *date;
            m_uncheckedFound = true;
        }
        m_lastDate = std::move(*date);
    }
    if (chained && !m_failed)
        m_digest = ExtendChain(m_digest, line);
    ++m_lines;
}

// A seal line: without the seal file it only starts the block the lost seal would have
// ended; with it, it must hold the count and the chain's state of the lines before it.
void CTrailChecker::AddMark(std::u16string_view line)
{
    m_marked = true;
    if (m_failed)
        return;
    if (m_seal) {
        const auto words = Words(line.substr(kSealLinePrefix.size()));
        std::optional<std::uint64_t> lines;
        std::optional<Digest> digest;
        if (words.size() == 2) {
            lines = ParseCount(words[0]);
            digest = ParseHex(words[1]);
        }
        if (!lines || !digest || *lines != m_lines || *digest != m_digest) {
            Fail();
            return;
        }
    }
    m_blockDate.clear();
    m_blockDateFound = false;
}

void CTrailChecker::Fail() { m_failed = true; }

SCheck CTrailChecker::Finish() const
{
    SCheck check;
    auto changed = [&] {
        check.state = EState::kChanged;
        check.date = m_blockDate;
        return check;
    };
    if (!m_seal)
        // Seals in the archive but none beside the log: the seal file went.
        return m_marked ? changed() : check;
    if (m_failed || m_seal->lines != m_lines || m_seal->digest != m_digest || m_seal->base > m_lines)
        return changed();
    // Nothing chained yet: the whole trail is older than its chain.
    if (m_seal->base >= m_lines && m_seal->base > 0)
        return check;
    check.state = EState::kVerified;
    check.date = m_lastDate;
    if (m_seal->base > 0)
        check.uncheckedBefore = m_uncheckedBefore;
    return check;
}

SCheck CheckTrail(std::u16string_view archive, std::u16string_view log, const std::optional<SSeal>& seal)
{
    CTrailChecker checker(seal);
    for (std::u16string_view line : SplitLines(archive))
        checker.AddArchiveLine(line);
    for (std::u16string_view line : SplitLines(log))
        checker.AddLogLine(line);
    return checker.Finish();
}

}  // namespace NAuditTrail
