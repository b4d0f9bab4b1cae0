/*
 * Reads a script's bytes from front to back and hands out one token per call of Next. Next first
 * skips blanks, comments and '#' lines, then picks a reader by the first character of what
 * follows. The position, the line number and the line-start flag are the shared state: the readers
 * advance them, and Fail reports whatever line is current. Errors leave as exceptions, so no
 * reader returns a half-read token.
 */
#include "resources/rcgen/RcLexer.h"

#include <cstdio>
#include <optional>

#include "platform/TextCodec.h"
#include "resources/rcgen/RcError.h"

namespace rc {
namespace {

// Plain range tests are independent of the locale and accept a negative char, which the functions
// of <cctype> do not.
bool IsNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsNameChar(char c) { return IsNameStart(c) || IsDigit(c); }

// Answers -1 for anything that is not a hexadecimal digit, so callers test for a negative result
// to find the end of a number.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// A string token has no spelling, since ReadString fills just its text, and the end token has none
// either; both get fixed words instead.
std::string DescribeToken(const Token& token) {
    switch (token.kind) {
    case TokenKind::End: return "end of file";
    case TokenKind::String: return "a string";
    default: return "'" + token.spelling + "'";
    }
}

// The source is held as a view, so the script's text must outlive the lexer.
Lexer::Lexer(std::string_view source, std::string fileName)
    : m_source(source), m_fileName(std::move(fileName)) {
    // Without this step the mark's first byte would be refused as an unexpected byte outside a
    // string.
    if (m_source.substr(0, 3) == "\xEF\xBB\xBF") m_pos = 3;  // a UTF-8 byte-order mark
}

void Lexer::Fail(const std::string& message) const {
    throw RcError({m_fileName, m_line}, message);
}

void Lexer::SkipBlanksAndComments() {
    while (m_pos < m_source.size()) {
        const char c = m_source[m_pos];
        if (c == '\n') {
            ++m_line;
            ++m_pos;
            m_atLineStart = true;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++m_pos;
        } else if (c == '#' && m_atLineStart) {
            while (m_pos < m_source.size() && m_source[m_pos] != '\n') ++m_pos;
        } else if (m_source.substr(m_pos, 2) == "//") {
            while (m_pos < m_source.size() && m_source[m_pos] != '\n') ++m_pos;
        } else if (m_source.substr(m_pos, 2) == "/*") {
            // The line counter moves on while the comment is searched for its end, so the opening
            // line is kept for the message about a comment that is never closed.
            const int startLine = m_line;
            m_pos += 2;
            while (m_pos < m_source.size() && m_source.substr(m_pos, 2) != "*/") {
                if (m_source[m_pos] == '\n') ++m_line;
                ++m_pos;
            }
            if (m_pos >= m_source.size()) {
                m_line = startLine;
                Fail("comment is not closed with */");
            }
            m_pos += 2;
        } else {
            return;
        }
    }
}

Token Lexer::Next() {
    SkipBlanksAndComments();
    // Has to follow the skipping, which needs the old flag to recognise a '#' line. From here on a
    // '#' on this line is an unexpected character.
    m_atLineStart = false;
    Token token;
    token.line = m_line;
    // A default token is an End token. The position stays where it is, so further calls give End
    // again.
    if (m_pos >= m_source.size()) return token;

    const char c = m_source[m_pos];
    // Must come before the name test: L"abc" is a string, whereas the L of LTEXT has no quote
    // behind it and starts a name.
    if (c == '"' || (c == 'L' && m_source.substr(m_pos, 2) == "L\"")) return ReadString();
    if (IsDigit(c)) return ReadNumber();
    if (IsNameStart(c)) return ReadName();

    token.spelling = std::string(1, c);
    switch (c) {
    case ',': token.kind = TokenKind::Comma; break;
    case '|': token.kind = TokenKind::Bar; break;
    case '{': token.kind = TokenKind::OpenBrace; break;
    case '}': token.kind = TokenKind::CloseBrace; break;
    case '-': token.kind = TokenKind::Minus; break;
    default:
        // The casts matter where char is signed, as bytes from 0x80 up would be negative there.
        // Such bytes and control characters are shown as hex, 0xC3 for example, to keep the
        // message printable.
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(c));
            Fail(std::string("unexpected byte ") + hex + " outside a string");
        }
        Fail("unexpected character '" + token.spelling + "'");
    }
    ++m_pos;
    return token;
}

Token Lexer::ReadNumber() {
    Token token;
    token.kind = TokenKind::Number;
    token.line = m_line;
    const std::size_t start = m_pos;
    // Wider than the result, and checked after each digit. Before a step the value is at most
    // 0xFFFFFFFF, so multiplying by 16 or 10 cannot overflow 64 bits.
    std::uint64_t value = 0;
    if (m_source.substr(m_pos, 2) == "0x" || m_source.substr(m_pos, 2) == "0X") {
        m_pos += 2;
        if (m_pos >= m_source.size() || HexDigit(m_source[m_pos]) < 0) Fail("hexadecimal number without digits");
        while (m_pos < m_source.size() && HexDigit(m_source[m_pos]) >= 0) {
            value = value * 16 + static_cast<unsigned>(HexDigit(m_source[m_pos++]));
            if (value > 0xFFFFFFFFu) Fail("number does not fit in 32 bits");
        }
    } else {
        // A leading zero does not mean octal: 010 is ten.
        while (m_pos < m_source.size() && IsDigit(m_source[m_pos])) {
            value = value * 10 + static_cast<unsigned>(m_source[m_pos++] - '0');
            if (value > 0xFFFFFFFFu) Fail("number does not fit in 32 bits");
        }
    }
    // Letters directly behind the digits are an error, not a new token, so 12ab and the suffixed
    // 10L are refused. The rest of the word is consumed first so that the message shows it whole.
    if (m_pos < m_source.size() && IsNameChar(m_source[m_pos])) {
        while (m_pos < m_source.size() && IsNameChar(m_source[m_pos])) ++m_pos;
        Fail("malformed number '" + std::string(m_source.substr(start, m_pos - start)) + "'");
    }
    token.spelling = std::string(m_source.substr(start, m_pos - start));
    token.number = static_cast<std::uint32_t>(value);
    return token;
}

Token Lexer::ReadName() {
    Token token;
    token.kind = TokenKind::Name;
    token.line = m_line;
    const std::size_t start = m_pos;
    while (m_pos < m_source.size() && IsNameChar(m_source[m_pos])) ++m_pos;
    token.spelling = std::string(m_source.substr(start, m_pos - start));
    return token;
}

// A string literal: "" stands for one quote; the escapes are \n \t \r \\ \".
// A literal ends on its line.
Token Lexer::ReadString() {
    Token token;
    token.kind = TokenKind::String;
    token.line = m_line;
    // The prefix changes nothing in the result, as both forms are decoded to UTF-16.
    if (m_source[m_pos] == 'L') ++m_pos;
    ++m_pos;  // the opening quote
    for (;;) {
        if (m_pos >= m_source.size() || m_source[m_pos] == '\n' || m_source[m_pos] == '\r')
            Fail("string is not closed on its line");
        const char c = m_source[m_pos];
        if (c == '"') {
            // The doubled quote is tested before the closing one, so "a""b" gives a"b. An empty
            // literal still works, because its opening quote was consumed before the loop.
            if (m_source.substr(m_pos, 2) == "\"\"") {
                token.text.push_back(u'"');
                m_pos += 2;
                continue;
            }
            ++m_pos;
            return token;
        }
        if (c == '\\') {
            // A backslash as the script's last byte yields '\0', which falls into the
            // unknown-escape error instead of reading past the end.
            const char e = m_pos + 1 < m_source.size() ? m_source[m_pos + 1] : '\0';
            switch (e) {
            case 'n': token.text.push_back(u'\n'); break;
            case 't': token.text.push_back(u'\t'); break;
            case 'r': token.text.push_back(u'\r'); break;
            case '\\': token.text.push_back(u'\\'); break;
            case '"': token.text.push_back(u'"'); break;
            default:
                Fail(std::string("unknown escape '\\") + (e >= 0x20 && e < 0x7F ? std::string(1, e) : "?") +
                     "' in string (use \\n, \\t, \\r, \\\\, \\\" or \"\")");
            }
            m_pos += 2;
            continue;
        }
        if (static_cast<unsigned char>(c) < 0x80) {
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t') Fail("control character in string");
            token.text.push_back(static_cast<char16_t>(c));
            ++m_pos;
            continue;
        }
        // The position is not advanced here, so the loop relies on the decoding call to move it
        // past the sequence.
        AppendUtf8Char(token.text);
    }
}

// Decodes one multi-byte UTF-8 sequence at the current position, refusing
// overlong forms, surrogates and values beyond U+10FFFF.
void Lexer::AppendUtf8Char(std::u16string& out) {
    const std::optional<char32_t> c = platform::NextUtf8CodePoint(m_source, m_pos);
    if (!c) Fail("invalid UTF-8 in string");
    platform::AppendUtf16(out, *c);
}

}  // namespace rc
