#pragma once
// SCurveStyle: how one graph curve is drawn, read from its record under the names the
// drawing uses (the record keeps the stored names): draw mode, symbol, smoothing, the
// legend flag, colours, fill and line style, and the width with the default curve style
// applied where the curve asks for it.

#include <cstdint>

class CRSGraphCurveData;
struct SDefaultCurveStyle;

enum ECurveDrawMode : std::uint8_t {
    kCurveBars = 0,
    kCurveLine = 1,
    kCurveSymbols = 2,
    kCurveLineAndSymbols = 3,
};

struct SCurveStyle {
    // Pens are this many times wider on a printer.
    static constexpr int kPrinterWidthFactor = 5;
    static constexpr std::int32_t kSolidFill = -1;

    std::uint8_t drawMode = kCurveLine;
    std::uint8_t symbol = 0;
    bool smooth = false;
    bool inLegend = false;
    std::uint32_t color = 0;
    std::uint32_t secondColor = 0;
    std::int32_t fillPattern = kSolidFill;  // -1 solid, else a hatch style 0 to 5
    std::uint32_t lineStyle = 0;            // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot
    int width = 1;                          // pixels of the device drawn on

    bool DrawsLine() const { return drawMode == kCurveLine || drawMode == kCurveLineAndSymbols; }
    bool DrawsSymbols() const { return drawMode == kCurveSymbols || drawMode == kCurveLineAndSymbols; }
};

// The style of curve; fill and width from defaults where the curve uses the default ones;
// the width times 5 on a printer.
SCurveStyle CurveStyleOf(const CRSGraphCurveData& curve, const SDefaultCurveStyle& defaults, bool printer);

// The line width the curve's dialog shows as in effect: the default style's when the curve
// uses it, else the curve's own.
int EffectiveScreenWidth(const CRSGraphCurveData& curve, const SDefaultCurveStyle& defaults);

// The curve record's fields under their drawing names.
bool CurveIsSmooth(const CRSGraphCurveData& curve);
bool CurveWantsLegend(const CRSGraphCurveData& curve);
bool CurveUsesDefaultFill(const CRSGraphCurveData& curve);
bool CurveUsesDefaultWidth(const CRSGraphCurveData& curve);
