#pragma once
// The default curve style: the line width and fill of graph curves set to use the
// defaults, and the frame width of printed graphs. It is kept in "curve.dta" beside the
// program: a 16-byte header (u16 tag 0x3456, two unused bytes, u32 record size 8, eight
// unused bytes) and the 8-byte record (u16 line width, i32 fill pattern, u16 frame width).

#include <cstdint>
#include <filesystem>

struct SDefaultCurveStyle {
    static constexpr std::uint16_t kLineWidth = 2;
    static constexpr std::int32_t kFillPattern = 0;
    static constexpr std::uint16_t kFrameWidth = 1;

    std::uint16_t lineWidth = kLineWidth;        // pixels on screen, five times that on paper
    std::int32_t fillPattern = kFillPattern;     // -1 solid, 0 to 5 a hatch style
    std::uint16_t frameWidth = kFrameWidth;      // pixels, printed graphs

    bool operator==(const SDefaultCurveStyle&) const = default;
};

// The style file and the style read from it, tried once.
class CDefaultCurveStyleStore {
public:
    explicit CDefaultCurveStyleStore(std::filesystem::path path) : m_path(std::move(path)) {}

    // The style, reading the file on first use; a missing or foreign file is not tried again.
    SDefaultCurveStyle& Get();
    // Reads the file: false, style unchanged, when it is missing, its tag is not 0x3456, its
    // size not 8 or it ends early. A line width outside 1 to 9 or a fill outside -1 to 5
    // takes the built-in value.
    bool Load();
    // Writes the header (unused bytes zero) and the style, whole or not at all.
    bool Save() const;

private:
    std::filesystem::path m_path;
    SDefaultCurveStyle m_style;
    bool m_tried = false;
};

std::filesystem::path CurveStyleFilePath();

// The program's default curve style ("curve.dta" in the program folder). The style dialog
// changes the fields of GetDefaultCurveStyle() and then saves.
SDefaultCurveStyle& GetDefaultCurveStyle();
bool LoadCurveStyle();
bool SaveCurveStyle();
