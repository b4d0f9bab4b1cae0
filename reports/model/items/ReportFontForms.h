#pragma once
// The forms a report font record takes when it is drawn: the logical font of a device
// (its height in the device's pixels) and the character format of a rich-edit text
// (its height in twips), with the flag values a rich-edit control uses.

#include <cstdint>

#include "core/text/Str.h"

struct SLogFont {
    static constexpr std::int32_t kBold = 700;
    static constexpr std::size_t kMaxFace = 32;

    std::int32_t height = 0;       // negative: the character height in device pixels
    std::int32_t width = 0;
    std::int32_t escapement = 0;   // tenths of a degree
    std::int32_t orientation = 0;
    std::int32_t weight = 0;       // 0 normal, 700 bold
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    CStr face;
};

struct SCharFormat {
    static constexpr std::uint32_t kSize = 92;
    // Mask and effect bits.
    static constexpr std::uint32_t kBold = 0x00000001;
    static constexpr std::uint32_t kItalic = 0x00000002;
    static constexpr std::uint32_t kUnderline = 0x00000004;
    static constexpr std::uint32_t kStrikeOut = 0x00000008;
    static constexpr std::uint32_t kProtected = 0x00000010;
    static constexpr std::uint32_t kFace = 0x20000000;
    static constexpr std::uint32_t kColor = 0x40000000;      // mask: the colour is set
    static constexpr std::uint32_t kAutoColor = 0x40000000;  // effect: the device's text colour
    static constexpr std::uint32_t kHeight = 0x80000000;

    std::uint32_t size = kSize;
    std::uint32_t mask = 0;
    std::uint32_t effects = 0;
    std::int32_t heightTwips = 0;
    std::uint32_t textColor = 0;   // red + 256 green + 65536 blue
    CStr face;
};

// The record size (hundredths of an inch) whose logical font on a device of that many
// pixels per inch has the given height: the inverse of SReportFont::ToLogFont. A height
// of 0, or a device without a resolution, gives 0.
std::int32_t ReportFontSizeFromHeight(std::int32_t height, std::int32_t pixelsPerInch);

// What a font chosen in a font dialog gives a record or a default style: bold (weight
// exactly 700), italic, underline and strike-out bits, the size by ReportFontSizeFromHeight
// and the face.
struct SChosenFont {
    std::uint8_t styleBits = 0;
    std::int32_t size = 0;
    CStr face;
};
SChosenFont FromChosenFont(const SLogFont& chosen, std::int32_t pixelsPerInch);
