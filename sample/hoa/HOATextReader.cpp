/*
 * Takes numbers and lines off the front of a text, moving one position, m_pos, forward through it.
 * Number reads skip the white space before a number, line breaks included, but leave what follows
 * it. A caller that wants a text line after a number therefore calls SkipLineEnd first; otherwise
 * ReadLine gives the rest of the number's own line. A read that finds nothing leaves the position
 * where it was, so another kind of read can be tried at the same spot.
 */
#include "sample/hoa/HOATextReader.h"

#include <charconv>
#include <limits>

#include "platform/TextCodec.h"

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

void CHOATextReader::SkipSpace()
{
    while (m_pos < m_text.size() && IsSpace(m_text[m_pos]))
        ++m_pos;
}

bool CHOATextReader::OnlySpaceLeft() const
{
    for (std::size_t i = m_pos; i < m_text.size(); ++i)
        if (!IsSpace(m_text[i]))
            return false;
    return true;
}

std::optional<std::uint32_t> CHOATextReader::ReadUnsigned()
{
    // Saved before the white space is skipped, because a failed read has to undo that skip too.
    const std::size_t start = m_pos;
    SkipSpace();
    if (m_pos < m_text.size() && m_text[m_pos] == '+')
        ++m_pos;
    std::uint32_t value = 0;
    const char* first = m_text.data() + m_pos;
    const auto [end, error] = std::from_chars(first, m_text.data() + m_text.size(), value);
    // A minus sign counts as no number here, and so does a value above 4294967295.
    if (error != std::errc() || end == first) {
        m_pos = start;
        return std::nullopt;
    }
    m_pos += static_cast<std::size_t>(end - first);
    return value;
}

std::optional<std::int16_t> CHOATextReader::ReadShort()
{
    const std::size_t start = m_pos;
    SkipSpace();
    bool negative = false;
    if (m_pos < m_text.size() && (m_text[m_pos] == '+' || m_text[m_pos] == '-')) {
        negative = m_text[m_pos] == '-';
        ++m_pos;
    }
    if (m_pos >= m_text.size() || !IsDigit(m_text[m_pos])) {
        m_pos = start;
        return std::nullopt;
    }
    long value = 0;
    while (m_pos < m_text.size() && IsDigit(m_text[m_pos])) {
        // Held to a 32-bit range while the digits go on; the 16-bit result wraps as "%hd" does.
        if (value < std::numeric_limits<std::int32_t>::max() / 10)
            value = value * 10 + (m_text[m_pos] - '0');
        // Digits past the limit are still stepped over, so that they are not left behind as a
        // number for the next read.
        ++m_pos;
    }
    // The cast keeps the low 16 bits: 70000 reads as 4464 (70000 - 65536) and -40000 as 25536.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(negative ? -value : value));
}

std::optional<double> CHOATextReader::ReadDouble()
{
    const std::size_t start = m_pos;
    SkipSpace();
    if (m_pos < m_text.size() && m_text[m_pos] == '+')
        ++m_pos;
    double value = 0.0;
    const char* first = m_text.data() + m_pos;
    const auto [end, error] = std::from_chars(first, m_text.data() + m_text.size(), value);
    // Out of range reads as the nearest limit, as "%lf" gives it.
    if (error == std::errc::result_out_of_range && end != first) {
        m_pos += static_cast<std::size_t>(end - first);
        return value;
    }
    if (error != std::errc() || end == first) {
        m_pos = start;
        return std::nullopt;
    }
    m_pos += static_cast<std::size_t>(end - first);
    return value;
}

void CHOATextReader::SkipLineEnd()
{
    while (m_pos < m_text.size() && IsSpace(m_text[m_pos]) && m_text[m_pos] != '\n')
        ++m_pos;
    if (m_pos < m_text.size() && m_text[m_pos] == '\n')
        ++m_pos;
}

std::optional<CStr> CHOATextReader::ReadLine(int maxLength)
{
    // An empty line gives an empty text; nullopt here means that no line is left.
    if (AtEnd())
        return std::nullopt;
    const std::size_t stop = m_text.find('\n', m_pos);
    const std::size_t end = stop == std::string_view::npos ? m_text.size() : stop;
    std::string_view bytes = m_text.substr(m_pos, end - m_pos);
    while (!bytes.empty() && bytes.back() == '\r')
        bytes.remove_suffix(1);
    std::optional<std::u16string> text = platform::DecodeUtf8(bytes);
    if (!text)
        text = platform::DecodeWindows1252(bytes);
    // Counted in UTF-16 units after decoding, not in bytes: a letter stored as two UTF-8 bytes
    // counts once.
    if (text->size() > static_cast<std::size_t>(maxLength))
        return std::nullopt;
    m_pos = stop == std::string_view::npos ? m_text.size() : stop + 1;
    return CStr(std::move(*text));
}
