#pragma once
// Reading the heat-of-adsorption editor's text files (settings files, volume lists) the way
// their numbers were written: in the classic locale whatever the user's, numbers separated by
// any white space, lines ending in a line break (carriage returns before it are dropped, so
// files written on Windows read the same). Every read stops at the end of the text.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/text/Str.h"

class CHOATextReader {
public:
    explicit CHOATextReader(std::string_view text) : m_text(text) {}

    // A decimal number after any white space ("%u", "%hd", "%lf"); nullopt, the position
    // kept, when none stands there.
    std::optional<std::uint32_t> ReadUnsigned();
    std::optional<std::int16_t> ReadShort();
    std::optional<double> ReadDouble();
    // Blanks up to and including the next line break (a number's line ends).
    void SkipLineEnd();
    // The text up to the next line break (taken, not kept), decoded as UTF-8 when it is
    // valid UTF-8 and else as the legacy code page (Windows-1252); nullopt at the end of the
    // text and for a line longer than maxLength characters, the position then kept.
    std::optional<CStr> ReadLine(int maxLength);
    bool AtEnd() const { return m_pos >= m_text.size(); }
    // Only white space is left.
    bool OnlySpaceLeft() const;

private:
    void SkipSpace();

    std::string_view m_text;
    std::size_t m_pos = 0;
};
