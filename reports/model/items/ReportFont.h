#pragma once
// SReportFont: the font record of every item that draws text (text items, tables, graph
// titles, curves, legends, headers). It is a stored record, not a drawing font: the item
// windows build their fonts from it, through the program's default style table when
// the record says so. Its stored form is a fixed 51-byte block.

#include <array>
#include <cstdint>
#include <iosfwd>

#include "core/text/Str.h"

struct SLogFont;
struct SCharFormat;
class QPainter;

// Effects bits of a font record.
enum EReportFontEffect : std::uint8_t {
    kFontBold = 0x01,
    kFontItalic = 0x02,
    kFontUnderline = 0x04,
    kFontStrikeOut = 0x08,
    kFontProtected = 0x10,
    kFontAutoColor = 0x20,  // the colour bytes are ignored
};

struct SReportFont {
    static constexpr std::size_t kStoredSize = 51;
    static constexpr std::size_t kFaceBytes = 32;
    static constexpr int kDefaultHeight = 13;

    SReportFont();

    // Face name, height and width together; also sets automatic colour.
    void SetFace(const CStr& faceName, std::int32_t heightHundredths, std::int32_t charWidth);
    // The colour word (red + 256 green + 65536 blue) the record draws in: the style
    // table's when the record uses its default style.
    std::uint32_t GetTextColor() const;

    // The logical font of the drawn record on a device of that many pixels per inch: height
    // -(pixels per inch x size / 100), truncated; the rotation is always the record's own.
    SLogFont ToLogFont(std::int32_t pixelsPerInch) const;
    // The rich-edit character format of the drawn record: height size x 1440 / 100 twips.
    SCharFormat ToCharFormat() const;
    // Draws with the record on the painter (its font at the painter device's resolution and
    // its colour, the automatic colour being the painter's current one) until Unselect, which
    // gives the painter back its font and pen. Built with the report windows.
    void Select(QPainter& painter);
    void Unselect(QPainter& painter);

    CStr face;
    std::int32_t height = kDefaultHeight;  // 1/100 inch
    std::int32_t width = 0;                // stored, not used when drawing
    std::int32_t rotation = 0;             // tenths of a degree
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t effects = kFontAutoColor;
    std::uint8_t useDefaultStyle = 1;      // face, height, effects and colour from the style table
    std::uint16_t styleIndex = 0;          // 0 to 9
    // Drawing state of the window that currently draws with the record; never stored.
    std::uintptr_t fontObject = 0;
    std::uintptr_t previousObject = 0;
    std::uint32_t previousTextColor = 0;
};

// One entry of the default style table.
struct SReportFontStyle {
    CStr face;
    std::int32_t height = 0;
    std::int32_t width = 0;
    std::int32_t rotation = 0;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t effects = kFontAutoColor;

    bool operator==(const SReportFontStyle&) const = default;
};

constexpr std::size_t kReportFontStyleCount = 10;
using ReportFontStyleTable = std::array<SReportFontStyle, kReportFontStyleCount>;

// The program's one default style table (the built-in entries until replaced).
ReportFontStyleTable& GetReportFontStyles();
// The built-in table.
ReportFontStyleTable DefaultReportFontStyles();

// The face the system chooses when a record names none.
const CStr& DefaultReportFontFace();

// Copies face, height, width, rotation, colour and effects.
void CopyFontFace(SReportFont& to, const SReportFont& from);

// The record as it draws: with use-default-style set, face, height, effects and colour
// come from the style table entry of its index (an index outside the table: entry 0);
// the rotation is always the record's own.
SReportFont ResolveReportFont(const SReportFont& font);

// The 51-byte stored form: face in Windows-1252 zero-padded to 32 bytes (a longer face
// is cut to 32 bytes without a terminating zero), height, width, rotation, red, green,
// blue, effects, use-default-style, style index.
void WriteFontRecord(std::ostream& out, const SReportFont& font);
// Reads the 51 bytes over the stored fields; false (font unchanged) on a short read.
bool ReadFontRecord(std::istream& in, SReportFont& font);
