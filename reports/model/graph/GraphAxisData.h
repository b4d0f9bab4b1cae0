#pragma once
// CRSGraphAxisData: one axis of a graph item: its place (bottom, top, left, right or a
// depth axis), title and fonts, scale (linear or logarithmic, automatic or fixed range),
// grid lines and the preset range report types give it.

#include <cstdint>
#include <iosfwd>

#include "core/text/Str.h"
#include "reports/model/items/ReportFont.h"

enum EGraphAxisKind : std::uint8_t {
    kAxisBottomX = 0,
    kAxisTopX = 1,
    kAxisLeftY = 2,
    kAxisRightY = 3,
    kAxisDepth1 = 4,
    kAxisDepth2 = 5,
};

// Line styles of the grid levels.
enum EGraphGridStyle : std::uint8_t { kGridNone = 0, kGridSolid = 1, kGridDotted = 2 };

class CRSGraphAxisData {
public:
    static constexpr std::uint8_t kRecordVersion = 3;
    static constexpr std::uint16_t kTitleFontStyle = 6;
    static constexpr std::uint16_t kTickFontStyle = 7;

    CRSGraphAxisData(std::uint8_t kind = kAxisBottomX, std::uint32_t id = 0);

    // The preset range becomes the current range.
    void ResetRange();

    std::uint8_t kind;
    std::uint32_t id;
    CStr title;
    SReportFont titleFont;
    SReportFont tickFont;
    std::uint8_t linear = 1;  // 0: logarithmic
    std::uint8_t autoMinimum = 1;
    std::uint8_t autoMaximum = 1;
    double minimum = 0.1;
    double maximum = 1.0;
    std::uint8_t reversed = 0;
    std::uint8_t shown = 1;
    std::uint8_t gridStyles = 0;  // low nibble: major grid level, high nibble: minor level
    std::uint32_t gridColor = 0;
    double tickStep = 0.0;  // 0: chosen by the graph window
    // Set by report types; not stored.
    std::uint8_t presetSet = 0;
    std::uint8_t presetAutoMinimum = 1;
    std::uint8_t presetAutoMaximum = 1;
    double presetMinimum = 0.1;
    double presetMaximum = 1.0;
    // Drawing state of stacked graphs; not stored.
    double tickLabels[3] = {0.0, 0.0, 0.0};

    // byte version 3, byte kind, u32 id, title, title font, linear, automatic minimum and
    // maximum bytes, minimum, maximum, tick-label font, reversed, shown and grid-style
    // bytes, u32 grid colour, double tick step.
    void Write(std::ostream& out) const;
    // Another version fails the stream; false on a failed read.
    bool Read(std::istream& in);
};
