#pragma once
// The character filter of edit fields: which characters a field accepts, by
// class bits, plus option bits that are no character class. A field tests each
// typed character and, when validating, each character of its text.

#include <cstdint>

class CStr;

namespace char_filter {
inline constexpr std::uint32_t Text = 0x001;          // letters, white space, punctuation
inline constexpr std::uint32_t Signed = 0x002;        // digits, "-", "+"
inline constexpr std::uint32_t Digits = 0x004;        // digits
inline constexpr std::uint32_t Real = 0x008;          // digits and the number characters
inline constexpr std::uint32_t Hex = 0x010;           // hexadecimal digits
inline constexpr std::uint32_t Printable = 0x020;     // printable below 256, everything from 256 up
inline constexpr std::uint32_t NoBraces = 0x040;      // printable except { }, plus line feed, return, tab
inline constexpr std::uint32_t RealExponent = 0x080;  // as Real, plus "eE"
inline constexpr std::uint32_t Path = 0x100;          // letters, digits, blanks and path punctuation
inline constexpr std::uint32_t PathWildcards = 0x200; // as Path, plus "*" and "?"
inline constexpr std::uint32_t Name = 0x400;          // as Path without ". \ /"
inline constexpr std::uint32_t EmptyAllowed = 0x10000;
inline constexpr std::uint32_t UpperCase = 0x20000;
inline constexpr std::uint32_t LowerCase = 0x40000;

// What text fields take when they are built without a filter: printable, may be empty.
inline constexpr std::uint32_t DefaultText = EmptyAllowed | Printable;
}  // namespace char_filter

// A filter of 0 accepts everything; otherwise the double quote is always refused
// and the lowest character-class bit present decides (a filter without one
// refuses every character).
bool IsCharAllowed(char16_t character, std::uint32_t filter);
// Whether any character of the text is refused.
bool HasRefusedChar(const CStr& text, std::uint32_t filter);
