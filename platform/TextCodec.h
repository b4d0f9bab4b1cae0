#pragma once
// The few text conversions the settings-file and registry stand-ins need. Kept here
// because platform code sits below core and cannot use core's text helpers.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The UTF-16 text of valid UTF-8 bytes; nullopt when the bytes are not valid UTF-8
// (overlong forms, surrogates and code points above U+10FFFF count as invalid).
std::optional<std::u16string> DecodeUtf8(std::string_view bytes);

// Windows-1252 bytes, one unit each; the five bytes the code page leaves undefined map
// to the C1 controls of the same value, so nothing is lost.
std::u16string DecodeWindows1252(std::string_view bytes);

// UTF-8 of the text; an unpaired surrogate becomes U+FFFD.
std::string EncodeUtf8(std::u16string_view text);

// Equality of names without regard to case: ASCII and Latin-1 letters always, other
// letters by the process locale's towlower.
bool EqualNoCase(std::u16string_view a, std::u16string_view b);

}  // namespace platform
