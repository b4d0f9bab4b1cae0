#pragma once
// Conversions between the program's UTF-16 text and the encodings used at its
// boundaries: UTF-8 (files, libraries, test output) and UTF-32 wchar_t (the C
// library's wide functions, Boost.Format). Invalid input never fails: each
// invalid sequence becomes U+FFFD.

#include <string>
#include <string_view>

std::u16string WideToUtf16(std::wstring_view wide);
std::wstring Utf16ToWide(std::u16string_view text);
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view text);
