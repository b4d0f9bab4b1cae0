/*
 * Converts text between UTF-16, UTF-8 and wchar_t one code point at a time, keeping no state
 * between calls. The two readers of UTF-16 take their code points from NextCodePoint, which joins
 * surrogate pairs and yields scalar values only. The two writers of UTF-16 use AppendUtf16 to
 * split large code points into pairs; the UTF-8 decoder bypasses it only for ASCII and for bytes
 * that cannot start a sequence.
 */
#include "core/text/Utf.h"

#include <cstdint>
#include <type_traits>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }
bool IsScalarValue(char32_t c) { return c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF); }

void AppendUtf16(std::u16string& out, char32_t c)
{
    // Lone surrogates in wide text end here, as do negative wchar_t values, which the caller's
    // unsigned cast has made far larger than 0x10FFFF.
    if (!IsScalarValue(c))
        c = kReplacement;
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
    } else {
        // The 20 bits left after the subtraction are shared by two units: U+1F600 leaves 0xF600,
        // giving 0xD83D and 0xDE00.
        c -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
}

// Decodes the code point at text[i] and advances i; an unpaired surrogate
// gives U+FFFD.
char32_t NextCodePoint(std::u16string_view text, std::size_t& i)
{
    char32_t u = text[i++];
    if (IsHighSurrogate(u)) {
        // The second unit is consumed only when it completes the pair, so whatever follows an
        // unpaired high surrogate is still decoded by itself.
        if (i < text.size() && IsLowSurrogate(text[i]))
            return 0x10000 + ((u - 0xD800) << 10) + (text[i++] - 0xDC00);
        return kReplacement;
    }
    return IsLowSurrogate(u) ? kReplacement : u;
}

// Expects a scalar value, as NextCodePoint returns, and does not check it. U+20AC takes the
// three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace

std::u16string WideToUtf16(std::wstring_view wide)
{
    std::u16string out;
    out.reserve(wide.size());
    for (wchar_t w : wide)
        AppendUtf16(out, static_cast<char32_t>(static_cast<std::make_unsigned_t<wchar_t>>(w)));
    return out;
}

std::wstring Utf16ToWide(std::u16string_view text)
{
    std::wstring out;
    out.reserve(text.size());
    // NextCodePoint moves i by one or two units, so the loop has no step of its own.
    for (std::size_t i = 0; i < text.size();)
        out.push_back(static_cast<wchar_t>(NextCodePoint(text, i)));
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
        AppendUtf8(out, NextCodePoint(text, i));
    return out;
}

// Well-formed UTF-8 as the Unicode standard's table gives it; an ill-formed
// sequence is replaced by one U+FFFD per maximal valid prefix.
std::u16string Utf8ToUtf16(std::string_view utf8)
{
    std::u16string out;
    out.reserve(utf8.size());
    const std::size_t n = utf8.size();
    auto byteAt = [&](std::size_t k) { return static_cast<std::uint8_t>(utf8[k]); };
    for (std::size_t i = 0; i < n;) {
        const std::uint8_t b0 = byteAt(i);
        if (b0 < 0x80) {
            out.push_back(b0);
            ++i;
            continue;
        }
        int length = 0;
        char32_t c = 0;
        std::uint8_t low = 0x80, high = 0xBF;  // allowed range of the second byte
        // C0 and C1 could only begin overlong forms, so they fall to the last branch together with
        // stray continuation bytes and F5 to FF.
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            length = 2; c = b0 & 0x1F;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            length = 3; c = b0 & 0x0F;
            if (b0 == 0xE0) low = 0xA0;        // no overlong forms
            if (b0 == 0xED) high = 0x9F;       // no surrogates
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            length = 4; c = b0 & 0x07;
            if (b0 == 0xF0) low = 0x90;
            if (b0 == 0xF4) high = 0x8F;       // nothing past U+10FFFF
        } else {
            out.push_back(static_cast<char16_t>(kReplacement));
            ++i;
            continue;
        }
        std::size_t k = i + 1;
        bool complete = true;
        for (int j = 1; j < length; ++j, ++k) {
            const std::uint8_t lo = (j == 1) ? low : 0x80;
            const std::uint8_t hi = (j == 1) ? high : 0xBF;
            if (k >= n || byteAt(k) < lo || byteAt(k) > hi) {
                complete = false;
                break;
            }
            c = (c << 6) | (byteAt(k) & 0x3F);
        }
        AppendUtf16(out, complete ? c : kReplacement);
        // k rests on the first byte that did not fit, which is then decoded afresh: E2 82 41 gives
        // one U+FFFD and then "A".
        i = k;
    }
    return out;
}
