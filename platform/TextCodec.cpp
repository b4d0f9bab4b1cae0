/*
 * Converts between UTF-8, UTF-16, wide text and Windows-1252, one code point at a time. Each loop
 * hands a read position to a Next... helper, which moves it forward by at least one unit, so the
 * loops end on malformed input too. Decoders to UTF-16 that start from UTF-8 or wide text write
 * through AppendUtf16, and the encoders read through NextUtf16CodePoint. The functions share no
 * mutable state; only FoldCase, through towlower, depends on the process locale.
 */
#include "platform/TextCodec.h"

#include <cstdint>
#include <cwctype>
#include <type_traits>

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The code point at text[i], advancing i; an unpaired surrogate comes back as itself,
// for the caller to replace or compare as it needs.
char32_t NextUtf16CodePoint(std::u16string_view text, std::size_t& i) {
    const char32_t unit = text[i++];
    // The bounds test comes before text[i] is read, so a high surrogate at the end comes back
    // alone. For 0xD83D 0xDE00 the sum is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    if (IsHighSurrogate(unit) && i < text.size() && IsLowSurrogate(text[i]))
        return 0x10000 + ((unit - 0xD800) << 10) + (text[i++] - 0xDC00);
    return unit;
}

// The same with an unpaired surrogate replaced by U+FFFD.
char32_t NextScalarValue(std::u16string_view text, std::size_t& i) {
    const char32_t c = NextUtf16CodePoint(text, i);
    return IsSurrogate(c) ? kReplacement : c;
}

// Expects a scalar value, which EncodeUtf8 ensures by reading through NextScalarValue; a surrogate
// would be written as three ill-formed bytes. U+20AC takes the three-byte branch and gives E2 82
// AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Windows-1252 bytes 0x80 to 0x9F; the rest of the page equals Latin-1. The undefined
// bytes hold the C1 control of their own value.
constexpr char16_t kHighBlock[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// A C1 control survives only where the table holds it: U+0081 gives byte 0x81, while U+0080 gives
// '?' because that slot holds the euro sign.
char Windows1252Byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (kHighBlock[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

char32_t FoldCase(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
    // 0xD7 is the multiplication sign, which sits among the capitals but has no lower case. Adding
    // 0x20 would make it equal to the division sign 0xF7.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c < 0x100) return c;
    return static_cast<char32_t>(std::towlower(static_cast<wint_t>(c)));
}

}  // namespace

// Well-formed UTF-8 as the Unicode standard's table of byte ranges gives it: the
// second byte's range depends on the lead byte, which rules out overlong forms,
// surrogates and values beyond U+10FFFF without decoding first.
std::optional<char32_t> NextUtf8CodePoint(std::string_view bytes, std::size_t& pos) {
    // char may be signed, so a byte such as 0xE2 has to become unsigned before the range
    // comparisons.
    const auto byteAt = [&](std::size_t k) { return static_cast<std::uint8_t>(bytes[k]); };
    const std::uint8_t lead = byteAt(pos++);
    if (lead < 0x80) return lead;
    int length = 0;
    char32_t c = 0;
    std::uint8_t low = 0x80, high = 0xBF;  // allowed range of the next byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0F;
        // After 0xE0 a second byte below 0xA0 would encode a value under U+0800, an overlong form;
        // after 0xED one above 0x9F would encode a surrogate.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return std::nullopt;
    }
    for (int k = 1; k < length; ++k) {
        // The offending byte is not consumed, so the next call starts on it: E2 82 41 fails with
        // pos at 41, which then decodes as 'A'.
        if (pos >= bytes.size() || byteAt(pos) < low || byteAt(pos) > high) return std::nullopt;
        c = (c << 6) | (byteAt(pos++) & 0x3F);
        // Only the second byte has a narrowed range; later ones take the full continuation range.
        low = 0x80, high = 0xBF;
    }
    return c;
}

std::optional<std::u16string> DecodeUtf8(std::string_view bytes) {
    std::u16string out;
    // Enough for the whole result: one to three bytes give one unit and four bytes give two.
    out.reserve(bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::optional<char32_t> c = NextUtf8CodePoint(bytes, pos);
        if (!c) return std::nullopt;
        AppendUtf16(out, *c);
    }
    return out;
}

std::u16string DecodeUtf8Lenient(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();)
        AppendUtf16(out, NextUtf8CodePoint(bytes, pos).value_or(kReplacement));
    return out;
}

std::string EncodeUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) AppendUtf8(out, NextScalarValue(text, i));
    return out;
}

void AppendUtf16(std::u16string& out, char32_t c) {
    if (IsSurrogate(c) || c > 0x10FFFF) c = kReplacement;
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        // For U+1F600 the remainder is 0xF600: its upper bits 0x3D give 0xD83D and its low ten
        // bits 0x200 give 0xDE00.
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (c >> 10));
        out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
}

std::u16string WideToUtf16(std::wstring_view wide) {
    std::u16string out;
    out.reserve(wide.size());
    // Going through the unsigned type of the same width avoids sign extension; a negative 32-bit
    // value ends up beyond U+10FFFF and becomes U+FFFD.
    for (wchar_t w : wide) AppendUtf16(out, static_cast<char32_t>(static_cast<std::make_unsigned_t<wchar_t>>(w)));
    return out;
}

std::wstring Utf16ToWide(std::u16string_view text) {
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) out += static_cast<wchar_t>(NextScalarValue(text, i));
    return out;
}

std::u16string DecodeWindows1252(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto byte = static_cast<std::uint8_t>(ch);
        out += (byte >= 0x80 && byte <= 0x9F) ? kHighBlock[byte - 0x80] : static_cast<char16_t>(byte);
    }
    return out;
}

std::string EncodeWindows1252(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    // Unpaired surrogates need no replacement first, since they match no table entry and fall
    // through to '?'. Reading whole code points is what makes a pair yield one '?'.
    for (std::size_t i = 0; i < text.size();) out += Windows1252Byte(NextUtf16CodePoint(text, i));
    return out;
}

bool EqualNoCase(std::u16string_view a, std::u16string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        // Each side advances by its own code point, so the two positions may differ by a unit when
        // folding equates characters of different lengths.
        if (FoldCase(NextUtf16CodePoint(a, i)) != FoldCase(NextUtf16CodePoint(b, j))) return false;
    }
    // Both texts must be used up, or a prefix such as "ab" would equal "abc".
    return i == a.size() && j == b.size();
}

}  // namespace platform
