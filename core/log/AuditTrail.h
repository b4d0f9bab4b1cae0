#pragma once
// The audit trail of the message log. The log is cut to its size limit, so before it
// cuts, the logger appends the lines it cuts to the archive beside it (ArchiveAppend.h;
// the log's name with the extension "AUD": UTF-16LE with a byte-order mark, only ever
// appended, read-only between appends), followed by a seal line of its own. Every line
// the logger writes extends a chain of SHA-256 digests: d(n) = SHA-256(d(n-1) followed
// by the line's UTF-16LE bytes with its line feed), d(0) 32 zero bytes. After each line
// the chain's state goes to the seal file beside the log (extension "SEAL", written
// atomically). Lines that stood in the log before it had a chain (base) are not chained.
//
// The check recomputes the chain over archive and log and tells whether both are as the
// logger wrote them, and if not, from which block on they are not.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Sha256.h"

namespace NAuditTrail {

using Digest = platform::Sha256Digest;

// The chain's state as the seal file keeps it.
struct SSeal {
    std::uint64_t base = 0;           // lines (archive and log) from before the chain
    std::uint64_t lines = 0;          // every line written, base included
    Digest digest{};                  // d after the last of them
    std::uint64_t archivedLines = 0;  // lines in the archive
    Digest archivedDigest{};          // d after the last archived line
};

std::filesystem::path ArchivePath(const std::filesystem::path& log);
std::filesystem::path SealPath(const std::filesystem::path& log);

// d extended over one line (without its line feed; the feed is hashed after it).
Digest ExtendChain(const Digest& previous, std::u16string_view line);

// The seal file's text and its reading back (none for anything else).
std::string SealText(const SSeal& seal);
std::optional<SSeal> ParseSeal(std::string_view text);
std::optional<SSeal> ReadSeal(const std::filesystem::path& log);
// The text of a small file (at most 4 KiB), none when it cannot be read or is larger.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& file);
// Replaces the file by the text through a temporary file and a rename.
bool ReplaceSmallFile(const std::filesystem::path& target, const std::string& text);
bool WriteSeal(const std::filesystem::path& log, const SSeal& seal);

// The archive's seal line for a state: not a message of the log, never listed.
std::u16string SealLine(std::uint64_t lines, const Digest& digest);
bool IsSealLine(std::u16string_view line);

// The UTF-16LE bytes of text, as the log and the archive hold it.
std::string ToUtf16LE(std::u16string_view text);

// UTF-16 text of a file's bytes in the byte order of its leading mark (big-endian when
// it has none); the mark is consumed, an odd last byte dropped.
std::u16string DecodeUtf16(std::string_view bytes);
// The file's text; empty when it cannot be read.
std::u16string ReadUtf16File(const std::filesystem::path& file);

// Splits text at line feeds (removed); a last line without a feed counts when not empty.
std::vector<std::u16string_view> SplitLines(std::u16string_view text);

enum class EState {
    kVerified,  // every chained line is as written
    kChanged,   // from block `from` on the trail is not as written
    kNoSeal,    // nothing to check against
};

struct SCheck {
    EState state = EState::kNoSeal;
    std::u16string date;              // verified: of the last line; changed: of the block's first line
    std::u16string uncheckedBefore;   // the date of the first chained line when older lines have no chain
};

// The check fed line by line (the archive's lines, then the log's), so that a trail of
// any length is checked without holding it: it keeps the chain's state and a few dates.
class CTrailChecker {
public:
    // seal: the seal file's state (none: the seal file is missing).
    explicit CTrailChecker(const std::optional<SSeal>& seal);

    void AddArchiveLine(std::u16string_view line);
    void AddLogLine(std::u16string_view line);
    SCheck Finish() const;

private:
    void AddMark(std::u16string_view line);
    void AddLine(std::u16string_view line);
    void Fail();

    std::optional<SSeal> m_seal;
    std::uint64_t m_lines = 0;       // lines so far, seal lines not counted
    Digest m_digest{};
    bool m_failed = false;           // a seal line did not match: the block is decided
    bool m_marked = false;           // a seal line was seen
    std::u16string m_blockDate;      // first dated line from the block's start on
    bool m_blockDateFound = false;
    std::u16string m_lastDate;       // of the last dated line
    std::u16string m_uncheckedBefore;  // of the first dated line from the chain's base on
    bool m_uncheckedFound = false;
};

// Checks archive and log texts against the seal (none: the seal file is missing).
SCheck CheckTrail(std::u16string_view archive, std::u16string_view log, const std::optional<SSeal>& seal);

}  // namespace NAuditTrail
