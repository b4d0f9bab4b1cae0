#pragma once
// The ANSI code page of legacy narrow texts: Windows-1252.

#include <string>
#include <string_view>

// Every byte maps to one UTF-16 unit; the five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same
// value, as Windows maps them, so narrow texts survive a round trip.
std::u16string AnsiToUtf16(std::string_view narrow);

// One byte per code point; a character outside the code page, or an unpaired
// surrogate, becomes '?'.
std::string Utf16ToAnsi(std::u16string_view text);
