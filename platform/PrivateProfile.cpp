/*
 * Reads and edits INI settings files. A read loads the whole file into a Document without taking a
 * lock and looks the answer up there. A write checks its names and text first, then hands an edit
 * to ModifyFile, which locks the file, parses it, applies the edit and replaces the file only if
 * the document changed. Because a replacement puts a new file at the path, a lock on the old one
 * stops counting, and OpenLocked checks for that before any edit starts.
 */
#include "platform/PrivateProfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "platform/AtomicFile.h"
#include "platform/IniDocument.h"
#include "platform/SettingsReadSeam.h"
#include "platform/TextCodec.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

using ini::Document;

// Every read goes to the file: the program keeps no copy of it.
// A file that cannot be read (missing, a folder in its place, an I/O error) reads as empty.
Document ReadDocument(const fs::path& file) {
    std::error_code ec;
    // With the error_code overload a failed status query gives false instead of throwing, so it
    // too ends in an empty document.
    if (!fs::is_regular_file(file, ec)) return {};
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::string bytes;
    try {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {
        ReportSettingsRead(file, bytes.size());
        return {};
    }
    // Reported before the stream is checked, so a read that failed partway is reported too, with
    // the bytes it got.
    ReportSettingsRead(file, bytes.size());
    if (in.bad()) return {};
    return Document::FromBytes(bytes);
}

// The result is a view into the document's own line, so it holds only while doc lives and that
// line is not edited.
std::optional<std::u16string_view> FindValue(const Document& doc, std::u16string_view section,
                                             std::u16string_view key) {
    size_t header = doc.FindSection(ini::Trim(section));
    if (header == ini::npos) return std::nullopt;
    size_t line = doc.FindKey(header, ini::Trim(key));
    if (line == ini::npos) return std::nullopt;
    return ini::ParseEntry(doc.Text(line))->value;
}

// A value wrapped in a pair of double quotes reads without them.
std::u16string_view Unquote(std::u16string_view value) {
    // The size test keeps a lone quote, which is both front and back, as it is. Only one pair
    // goes: "" reads as empty, and ""a"" still has its inner quotes.
    if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"') return value.substr(1, value.size() - 2);
    return value;
}

bool HasLineBreak(std::u16string_view text) {
    return text.find_first_of(u"\r\n") != std::u16string_view::npos;
}

bool IsValidSection(std::u16string_view name) {
    name = ini::Trim(name);
    return !name.empty() && !HasLineBreak(name) && name.find(u']') == std::u16string_view::npos;
}

// A key that began with ';' or '[' would not read back as an entry, so it is refused as well.
bool IsValidKey(std::u16string_view key) {
    key = ini::Trim(key);
    return !key.empty() && !HasLineBreak(key) && key.find(u'=') == std::u16string_view::npos &&
           key.front() != u';' && key.front() != u'[';
}

// Appends the file's content to bytes and returns true only when the end of the file is reached;
// on an error bytes may hold a part of it.
bool ReadAll(int fd, const fs::path& file, std::string& bytes) {
    char buffer[65536];
    off_t offset = 0;
    for (;;) {
        ssize_t got = ::pread(fd, buffer, sizeof buffer, offset);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ReportSettingsRead(file, bytes.size());
            return got == 0;
        }
        bytes.append(buffer, static_cast<size_t>(got));
        offset += got;
    }
}

// Opens the file for writing and takes its exclusive lock, making sure the locked file
// is still the one at the path: a writer that replaced it in the meantime has renamed a
// new file there, whose lock is the one that counts. Returns the descriptor, or -1 with
// missing set when the file does not exist and create is false.
int OpenLocked(const fs::path& file, bool create, bool& created, bool& missing) {
    // Each further round means that another process created, replaced or removed the file in
    // between. The bound turns endless bad luck into an ordinary failure.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        created = false;
        int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) {
            if (errno != ENOENT) return -1;
            if (!create) {
                missing = true;
                return -1;
            }
            // O_EXCL makes created certain: the file is ours only if this call made it. EEXIST
            // means another process was quicker, and the next round opens its file.
            fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0) {
                if (errno == EEXIST) continue;
                return -1;
            }
            created = true;
        }
        int locked;
        do {
            locked = ::flock(fd, LOCK_EX);
        } while (locked != 0 && errno == EINTR);
        struct stat opened {}, current {};
        // Device and inode together identify a file. If a writer renamed a new file into place
        // while this one waited for the lock, the inodes differ, and if the path is gone stat
        // fails; both lead to another round.
        if (locked == 0 && ::fstat(fd, &opened) == 0 && ::stat(file.c_str(), &current) == 0 &&
            opened.st_dev == current.st_dev && opened.st_ino == current.st_ino)
            return fd;
        ::close(fd);
        if (locked != 0) return -1;
    }
    return -1;
}

// One locked read-modify-write of the file. When the file is missing and create is false
// the edit is not needed (there is nothing to remove) and the call succeeds.
template <typename Edit>
bool ModifyFile(const fs::path& file, bool create, Edit edit) {
    bool created = false;
    bool missing = false;
    int fd = OpenLocked(file, create, created, missing);
    // missing is set only when there is no file and none may be created, so that case alone
    // succeeds here.
    if (fd < 0) return missing;
    std::string bytes;
    bool ok = ReadAll(fd, file, bytes);
    if (ok) {
        // Parsed only once the lock is held, so the edit starts from what the previous writer left
        // and does not undo it.
        Document doc = Document::FromBytes(bytes);
        edit(doc);
        // An edit that changed nothing leaves the file on disk untouched. The lock is kept until
        // after the replacement, so a waiting writer wakes to find a different file at the path
        // and opens that one.
        if (doc.Changed()) ok = WriteFileAtomically(file, doc.ToBytes());
        else if (created) ::unlink(file.c_str());  // nothing to keep
    }
    // A file made for this write goes again when the write fails, leaving nothing behind.
    if (!ok && created) ::unlink(file.c_str());
    ::close(fd);
    return ok;
}

}  // namespace

std::u16string GetPrivateProfileString(std::u16string_view section, std::u16string_view key,
                                       std::u16string_view defaultValue, int size, const fs::path& file) {
    if (size <= 0) return {};
    Document doc = ReadDocument(file);
    auto value = FindValue(doc, section, key);
    std::u16string_view result = value ? Unquote(*value) : defaultValue;
    // One place is set aside for the terminating null of the Windows call: size 5 gives at most 4
    // characters and size 1 an empty string. The default is cut in the same way, but its quotes
    // stay.
    size_t limit = static_cast<size_t>(size) - 1;
    if (result.size() > limit) {
        result = result.substr(0, limit);
        // Never end on half a surrogate pair.
        if (!result.empty() && result.back() >= 0xD800 && result.back() <= 0xDBFF) result.remove_suffix(1);
    }
    return std::u16string(result);
}

int GetPrivateProfileInt(std::u16string_view section, std::u16string_view key, int defaultValue,
                         const fs::path& file) {
    Document doc = ReadDocument(file);
    auto value = FindValue(doc, section, key);
    if (!value) return defaultValue;
    std::u16string_view text = ini::Trim(Unquote(*value));
    bool negative = false;
    if (!text.empty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text.remove_prefix(1);
    }
    // Unsigned arithmetic wraps, where a signed overflow would be undefined. "4294967295" becomes
    // 0xFFFFFFFF and returns as -1; "-5" becomes 4294967291 and returns as -5.
    std::uint32_t number = 0;
    for (char16_t c : text) {
        // Stops at the first character that is no digit: "12abc" gives 12, "0x10" gives 0.
        if (c < u'0' || c > u'9') break;
        number = number * 10u + static_cast<std::uint32_t>(c - u'0');
    }
    if (negative) number = 0u - number;
    return static_cast<int>(number);
}

std::optional<std::u16string> ReadPrivateProfileValue(std::u16string_view section, std::u16string_view key,
                                                      const fs::path& file) {
    Document doc = ReadDocument(file);
    auto value = FindValue(doc, section, key);
    if (!value) return std::nullopt;
    return std::u16string(Unquote(*value));
}

std::vector<std::u16string> GetPrivateProfileSection(std::u16string_view section, const fs::path& file) {
    Document doc = ReadDocument(file);
    std::vector<std::u16string> lines;
    size_t header = doc.FindSection(ini::Trim(section));
    if (header == ini::npos) return lines;
    size_t end = doc.SectionEnd(header);
    for (size_t i = header + 1; i < end; ++i) {
        // ParseEntry serves only as a filter; the returned line keeps its quotes and the spacing
        // around '='.
        if (ini::ParseEntry(doc.Text(i))) lines.emplace_back(ini::Trim(doc.Text(i)));
    }
    return lines;
}

std::vector<std::u16string> GetPrivateProfileSectionNames(const fs::path& file) {
    Document doc = ReadDocument(file);
    std::vector<std::u16string> names;
    for (size_t i = 0; i < doc.LineCount(); ++i) {
        auto name = ini::SectionName(doc.Text(i));
        if (!name) continue;
        bool known = false;
        // Compared without regard to case, so a repeated section keeps the place and spelling of
        // its first header.
        for (const auto& seen : names) known = known || EqualNoCase(seen, *name);
        if (!known) names.emplace_back(*name);
    }
    return names;
}

bool WritePrivateProfileString(std::u16string_view section, std::u16string_view key,
                               std::optional<std::u16string_view> value, const fs::path& file) {
    if (!IsValidSection(section) || !IsValidKey(key) || (value && HasLineBreak(*value))) return false;
    section = ini::Trim(section);
    key = ini::Trim(key);
    if (!value) {
        return ModifyFile(file, false, [&](Document& doc) {
            size_t header = doc.FindSection(section);
            if (header == ini::npos) return;
            // Searches again after each removal because the line numbers shift. Stopping at the
            // first match would let a duplicate further down supply the value on the next read.
            for (size_t line; (line = doc.FindKey(header, key)) != ini::npos;) doc.Erase(line, line + 1);
        });
    }
    return ModifyFile(file, true, [&](Document& doc) {
        size_t header = doc.FindSection(section);
        if (header == ini::npos) header = doc.AppendSection(section);
        size_t line = doc.FindKey(header, key);
        if (line == ini::npos) {
            doc.Insert(doc.SectionContentEnd(header), std::u16string(key) + u"=" + std::u16string(*value));
            return;
        }
        // Keep the line's own layout ("Key = value" stays spaced) and change only the value.
        const std::u16string& old = doc.Text(line);
        size_t equals = old.find(u'=');
        std::u16string text;
        if (equals == std::u16string::npos) {
            text = std::u16string(ini::Trim(old)) + u"=";
            // A bare key gets its '=' here, and the indentation that Trim took off is put back.
            text.insert(0, old.substr(0, old.find_first_not_of(u" \t")));
        } else {
            // For "Key = 5" the '=' is at 4 and the value starts at 6, so "Key = " is kept and the
            // new value follows. When only blanks follow the '=', the whole line is kept as the
            // prefix.
            size_t start = old.find_first_not_of(u" \t", equals + 1);
            text = old.substr(0, start == std::u16string::npos ? old.size() : start);
        }
        doc.Replace(line, text + std::u16string(*value));
    });
}

bool DeletePrivateProfileSection(std::u16string_view section, const fs::path& file) {
    if (!IsValidSection(section)) return false;
    section = ini::Trim(section);
    return ModifyFile(file, false, [&](Document& doc) {
        // Reads use the first occurrence, so a repeat left behind would come to light as the
        // section's new content.
        for (size_t header; (header = doc.FindSection(section)) != ini::npos;)
            doc.Erase(header, doc.SectionEnd(header));
    });
}

bool WritePrivateProfileSection(std::u16string_view section, const std::vector<std::u16string>& lines,
                                const fs::path& file) {
    if (!IsValidSection(section)) return false;
    std::vector<std::u16string> body;
    // The lines are all checked before the file is opened, so a refused one leaves the file as it
    // was.
    for (const auto& line : lines) {
        std::u16string_view text = ini::Trim(line);
        if (text.empty()) continue;
        if (HasLineBreak(text) || ini::SectionName(text)) return false;
        body.emplace_back(text);
    }
    section = ini::Trim(section);
    return ModifyFile(file, true, [&](Document& doc) {
        size_t header = doc.FindSection(section);
        if (header == ini::npos) header = doc.AppendSection(section);
        // The blank lines that part the section from the next one stay where they are.
        size_t end = doc.SectionEnd(header);
        // Never moves above the line after the header, so a section holding only blank lines
        // counts as empty and keeps them.
        size_t contentEnd = end;
        while (contentEnd > header + 1 && ini::Trim(doc.Text(contentEnd - 1)).empty()) --contentEnd;
        bool same = contentEnd - header - 1 == body.size();
        for (size_t i = 0; same && i < body.size(); ++i) same = doc.Text(header + 1 + i) == body[i];
        if (same) return;
        doc.Erase(header + 1, contentEnd);
        // The header stays, and each line goes in just below the one before it, which keeps the
        // caller's order.
        for (size_t i = 0; i < body.size(); ++i) doc.Insert(header + 1 + i, body[i]);
    });
}

}  // namespace platform
