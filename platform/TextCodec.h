#pragma once
// The program's text conversions between its UTF-16 text and the encodings at its
// boundaries: UTF-8 (files, libraries, resource scripts), UTF-32 wchar_t (the C
// library's wide functions, Boost.Format) and Windows-1252, the ANSI code page of
// legacy narrow texts. Platform sits below every other folder, so all of them use these.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// UTF-8 ---------------------------------------------------------------------------

// The code point of the UTF-8 sequence at bytes[pos], advancing pos past it. For an
// ill-formed sequence (overlong form, surrogate, beyond U+10FFFF, cut short, stray
// continuation byte) gives nullopt and advances pos past its longest well-formed
// beginning, at least one byte. pos must be below bytes.size().
std::optional<char32_t> NextUtf8CodePoint(std::string_view bytes, std::size_t& pos);

// The UTF-16 text of valid UTF-8; nullopt when any sequence is ill-formed.
std::optional<std::u16string> DecodeUtf8(std::string_view bytes);

// The UTF-16 text of UTF-8 that may be ill-formed: each ill-formed sequence becomes one
// U+FFFD, as the Unicode standard recommends.
std::u16string DecodeUtf8Lenient(std::string_view bytes);

// UTF-8 of the text; an unpaired surrogate becomes U+FFFD.
std::string EncodeUtf8(std::u16string_view text);

// UTF-16 and UTF-32 -----------------------------------------------------------------

// Appends the code point as one or two units; a surrogate or a value beyond U+10FFFF
// becomes U+FFFD.
void AppendUtf16(std::u16string& out, char32_t codePoint);

// wchar_t text holds UTF-32 here. Invalid values and unpaired surrogates become U+FFFD.
std::u16string WideToUtf16(std::wstring_view wide);
std::wstring Utf16ToWide(std::u16string_view text);

// Windows-1252 ----------------------------------------------------------------------

// Every byte gives one unit; the five bytes the code page leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) give the C1 controls of the same value, as Windows maps them, so
// every byte survives a round trip.
std::u16string DecodeWindows1252(std::string_view bytes);

// One byte per character; a character outside the code page (one '?' for a surrogate
// pair) or an unpaired surrogate becomes '?'.
std::string EncodeWindows1252(std::u16string_view text);

// Names -----------------------------------------------------------------------------

// Equality of names without regard to case: ASCII and Latin-1 letters always, other
// letters by the process locale's towlower.
bool EqualNoCase(std::u16string_view a, std::u16string_view b);

}  // namespace platform
