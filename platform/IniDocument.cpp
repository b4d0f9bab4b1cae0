/*
 * Reads an INI file into lines that can be edited and written back with the untouched ones byte
 * for byte the same. FromBytes detects the encoding and stores each line twice, as decoded text
 * and as raw bytes. The Find methods look at the text and return line indexes, which Replace,
 * Insert and Erase take; an insertion or removal shifts the indexes after it, so look them up
 * again. ToBytes uses the raw bytes where they are still present and encodes the text elsewhere.
 */
#include "platform/IniDocument.h"

#include "platform/TextCodec.h"

namespace platform::ini {
namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r'; }

// Decoding goes line by line, so one legacy line doesn't change how the valid UTF-8 lines around
// it are read.
std::u16string DecodeLine(std::string_view bytes) {
    if (auto text = DecodeUtf8(bytes)) return std::move(*text);
    return DecodeWindows1252(bytes);  // a legacy line from a Windows editor
}

// index counts 16-bit units, not bytes. The bytes 41 00 in little-endian order and 00 41 in
// big-endian order both give 0x0041.
char16_t Unit(std::string_view bytes, size_t index, bool littleEndian) {
    auto lo = static_cast<unsigned char>(bytes[2 * index + (littleEndian ? 0 : 1)]);
    auto hi = static_cast<unsigned char>(bytes[2 * index + (littleEndian ? 1 : 0)]);
    return static_cast<char16_t>(lo | (hi << 8));
}

}  // namespace

std::u16string_view Trim(std::u16string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Text after the bracket is ignored, so "[ Main ] x" gives "Main". "[]" gives an empty name, which
// still counts as a section. The view points into the caller's text.
std::optional<std::u16string_view> SectionName(std::u16string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != u'[') return std::nullopt;
    size_t close = line.find(u']');
    if (close == std::u16string_view::npos) return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

// The first equals sign splits the line: "a = b = c" gives the key "a" and the value "b = c". A
// line without one becomes a key with an empty value.
std::optional<Entry> ParseEntry(std::u16string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() == u';' || SectionName(line)) return std::nullopt;
    size_t equals = line.find(u'=');
    if (equals == std::u16string_view::npos) return Entry{line, {}};
    return Entry{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

Document Document::FromBytes(std::string_view bytes) {
    Document doc;
    auto startsWith = [&](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
    if (startsWith("\xEF\xBB\xBF")) {
        doc.m_encoding = Encoding::Utf8Bom;
        bytes.remove_prefix(3);
    } else if (startsWith("\xFF\xFE")) {
        doc.m_encoding = Encoding::Utf16Le;
        bytes.remove_prefix(2);
    } else if (startsWith("\xFE\xFF")) {
        doc.m_encoding = Encoding::Utf16Be;
        bytes.remove_prefix(2);
    }

    bool foundLineEnd = false;
    auto addLine = [&](std::u16string text, bool terminated, std::string_view raw) {
        Line line{std::move(text), terminated, false, std::string(raw)};
        if (terminated && !line.text.empty() && line.text.back() == u'\r') {
            line.text.pop_back();
            line.crlf = true;
        }
        // The first terminated line decides the line end used for inserted lines; later lines keep
        // their own.
        if (terminated && !foundLineEnd) {
            doc.m_crlf = line.crlf;
            foundLineEnd = true;
        }
        doc.m_lines.push_back(std::move(line));
    };

    if (doc.m_encoding == Encoding::Utf16Le || doc.m_encoding == Encoding::Utf16Be) {
        bool littleEndian = doc.m_encoding == Encoding::Utf16Le;
        // An odd last byte can't form a unit. It is set aside, and ToBytes puts it back at the
        // end.
        if (bytes.size() % 2 != 0) {
            doc.m_undecodable = std::string(bytes.substr(bytes.size() - 1));
            bytes.remove_suffix(1);
        }
        size_t units = bytes.size() / 2;
        size_t start = 0;
        std::u16string text;
        for (size_t i = 0; i < units; ++i) {
            char16_t unit = Unit(bytes, i, littleEndian);
            if (unit == u'\n') {
                // raw includes the line end: for "A" and a newline, start is 0 and i is 1, giving
                // 4 bytes.
                addLine(std::move(text), true, bytes.substr(2 * start, 2 * (i + 1 - start)));
                text.clear();
                start = i + 1;
            } else {
                text += unit;
            }
        }
        if (start < units) addLine(std::move(text), false, bytes.substr(2 * start));
    } else {
        size_t start = 0;
        while (start < bytes.size()) {
            size_t end = bytes.find('\n', start);
            bool terminated = end != std::string_view::npos;
            if (!terminated) end = bytes.size();
            addLine(DecodeLine(bytes.substr(start, end - start)), terminated,
                    bytes.substr(start, end - start + (terminated ? 1 : 0)));
            // For an unterminated last line, end is the size, so start passes it and the loop
            // stops.
            start = end + 1;
        }
    }
    return doc;
}

std::string Document::Encode(std::u16string_view text) const {
    if (m_encoding == Encoding::Utf8 || m_encoding == Encoding::Utf8Bom) return EncodeUtf8(text);
    bool littleEndian = m_encoding == Encoding::Utf16Le;
    std::string out;
    out.reserve(2 * text.size());
    for (char16_t unit : text) {
        char lo = static_cast<char>(unit & 0xFF);
        char hi = static_cast<char>(unit >> 8);
        out += littleEndian ? lo : hi;
        out += littleEndian ? hi : lo;
    }
    return out;
}

std::string Document::ToBytes() const {
    std::string out;
    switch (m_encoding) {
        case Encoding::Utf8: break;
        case Encoding::Utf8Bom: out = "\xEF\xBB\xBF"; break;
        case Encoding::Utf16Le: out = "\xFF\xFE"; break;
        case Encoding::Utf16Be: out = "\xFE\xFF"; break;
    }
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        bool last = i + 1 == m_lines.size();
        // A line read from the file has at least one raw byte, so empty raw means that it was
        // replaced or inserted.
        if (!line.raw.empty()) {
            out += line.raw;
            // A last line without an end that is last no more gets one.
            if (!line.terminated && !last) out += Encode(m_crlf ? u"\r\n" : u"\n");
        } else {
            out += Encode(line.text);
            if (line.terminated || !last) out += Encode(line.crlf ? u"\r\n" : u"\n");
        }
    }
    out += m_undecodable;
    return out;
}

// Names are compared without regard to case, and the first of several equal sections wins.
size_t Document::FindSection(std::u16string_view name) const {
    for (size_t i = 0; i < m_lines.size(); ++i) {
        auto found = SectionName(m_lines[i].text);
        if (found && EqualNoCase(*found, name)) return i;
    }
    return npos;
}

size_t Document::SectionEnd(size_t header) const {
    for (size_t i = header + 1; i < m_lines.size(); ++i) {
        if (SectionName(m_lines[i].text)) return i;
    }
    return m_lines.size();
}

size_t Document::FindKey(size_t header, std::u16string_view key) const {
    size_t end = SectionEnd(header);
    for (size_t i = header + 1; i < end; ++i) {
        auto entry = ParseEntry(m_lines[i].text);
        if (entry && EqualNoCase(entry->key, key)) return i;
    }
    return npos;
}

// Gives the place for a new entry: after the last existing one, ahead of trailing blank lines and
// comments. With the header at 0, entries at 1 and 2 and a blank at 3, it returns 3; without
// entries, the line after the header.
size_t Document::SectionContentEnd(size_t header) const {
    size_t end = SectionEnd(header);
    size_t after = header + 1;
    for (size_t i = header + 1; i < end; ++i) {
        if (ParseEntry(m_lines[i].text)) after = i + 1;
    }
    return after;
}

// Equal text leaves the raw bytes and the changed mark alone. Otherwise raw must be cleared, or
// ToBytes would write the old line.
void Document::Replace(size_t line, std::u16string text) {
    Line& target = m_lines[line];
    if (target.text == text) return;
    target.text = std::move(text);
    target.raw.clear();
    m_changed = true;
}

void Document::Insert(size_t line, std::u16string text) {
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(line), Line{std::move(text), true, m_crlf, {}});
    m_changed = true;
}

// Removes the lines from first up to but not including last.
void Document::Erase(size_t first, size_t last) {
    if (first >= last) return;
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(first),
                  m_lines.begin() + static_cast<std::ptrdiff_t>(last));
    m_changed = true;
}

// Returns the index of the new header. After three lines ending in an entry, the blank separator
// goes to 3 and the header to 4; an empty document gets no separator.
size_t Document::AppendSection(std::u16string_view name) {
    if (!m_lines.empty() && !Trim(m_lines.back().text).empty()) Insert(m_lines.size(), u"");
    Insert(m_lines.size(), u"[" + std::u16string(name) + u"]");
    return m_lines.size() - 1;
}

}  // namespace platform::ini
