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
    // Sets the current and the preset range together, so that resetting keeps them.
    void SetPresetRange(double low, bool autoLow, double high, bool autoHigh);
    // A fixed range from two option values; given the larger first, the ends are swapped
    // and the axis is marked reversed.
    void SetFixedRange(double from, double to);
    CStr GetTitle() const { return title; }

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
    // The smallest range an automatic scale may shrink to.
    double minimumSpan = 0.0;
    std::uint8_t reversed = 0;
    std::uint8_t majorGridStyle = kGridNone;
    std::uint8_t minorGridStyle = kGridNone;
    std::uint32_t color = 0;  // axis line, ticks and grid lines
    // Not stored.
    std::uint8_t visible = 1;
    // The range of the plotted data, set by the axis view and used in place of the minimum
    // and maximum while the automatic flags are on.
    double dataMinimum = 0.0;
    double dataMaximum = 0.0;
    // The preset (held) range that ResetRange restores: set by report types, and taken
    // from the range read with the record.
    std::uint8_t presetSet = 0;
    std::uint8_t presetAutoMinimum = 1;
    std::uint8_t presetAutoMaximum = 1;
    double presetMinimum = 0.1;
    double presetMaximum = 1.0;
    // Drawing state of stacked graphs; not stored.
    double tickLabels[3] = {0.0, 0.0, 0.0};

    // Version 3: byte version, byte kind, u32 id, title, title font, linear, automatic
    // minimum and maximum bytes, minimum, maximum, tick-label font, reversed, major and
    // minor grid-style bytes, u32 colour, double minimum span.
    void Write(std::ostream& out) const;
    // Reads versions 1 to 3 (version 1 has neither the minor grid style nor the minimum
    // span, version 2 no minor grid style: they read as 0); the range read becomes the
    // preset range. Another version, or a short record, fails the stream and leaves the
    // axis as it was.
    bool Read(std::istream& in);
};
