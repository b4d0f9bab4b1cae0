#pragma once
// Kept only for callers written before the conversions moved to platform/TextCodec.h;
// new code calls platform::DecodeWindows1252 and platform::EncodeWindows1252 directly.

#include <string>
#include <string_view>

#include "platform/TextCodec.h"

inline std::u16string AnsiToUtf16(std::string_view narrow) { return platform::DecodeWindows1252(narrow); }
inline std::string Utf16ToAnsi(std::u16string_view text) { return platform::EncodeWindows1252(text); }
