#pragma once
// One settings file in memory, as the private-profile functions read and edit it: its
// encoding, its lines in order and its line-ending style. Lines that an edit leaves
// alone are written back byte for byte, whatever they hold.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ini {

inline constexpr size_t npos = static_cast<size_t>(-1);

enum class Encoding { Utf8, Utf8Bom, Utf16Le, Utf16Be };

// The line with spaces, tabs and carriage returns removed at both ends.
std::u16string_view Trim(std::u16string_view text);

// The name of a section header line ("[name]", trimmed inside the brackets).
std::optional<std::u16string_view> SectionName(std::u16string_view line);

// A line inside a section that is neither blank, a comment nor a header: its key and
// value, both trimmed. A line without '=' is a key with an empty value.
struct Entry {
    std::u16string_view key;
    std::u16string_view value;
};
std::optional<Entry> ParseEntry(std::u16string_view line);

class Document {
public:
    // An empty file: UTF-8 without a byte-order mark, LF line ends.
    Document() = default;
    // Decodes a file. Never fails: a line that is not valid UTF-8 is read as Windows-1252,
    // and bytes that cannot be decoded at all are kept as they are.
    static Document FromBytes(std::string_view bytes);
    std::string ToBytes() const;

    Encoding GetEncoding() const { return m_encoding; }
    size_t LineCount() const { return m_lines.size(); }
    const std::u16string& Text(size_t line) const { return m_lines[line].text; }
    bool Changed() const { return m_changed; }

    // The first header of the section (npos when missing), the line after its last line,
    // the section's first entry with the key (npos when missing).
    size_t FindSection(std::u16string_view name) const;
    size_t SectionEnd(size_t header) const;
    size_t FindKey(size_t header, std::u16string_view key) const;
    // The line after the section's last non-blank line: where new entries go, ahead of
    // the blank lines that separate it from the next section.
    size_t SectionContentEnd(size_t header) const;

    void Replace(size_t line, std::u16string text);
    void Insert(size_t line, std::u16string text);
    void Erase(size_t first, size_t last);
    // Appends "[name]" (after a blank line when the file does not end with one) and
    // returns the header's line.
    size_t AppendSection(std::u16string_view name);

private:
    struct Line {
        std::u16string text;   // without the line end
        bool terminated = true;
        bool crlf = false;
        std::string raw;       // the bytes as read, line end included; empty once edited
    };
    std::string Encode(std::u16string_view text) const;

    Encoding m_encoding = Encoding::Utf8;
    bool m_crlf = false;       // the style of new line ends
    std::vector<Line> m_lines;
    std::string m_undecodable; // a trailing odd byte of a UTF-16 file
    bool m_changed = false;
};

}  // namespace platform::ini
