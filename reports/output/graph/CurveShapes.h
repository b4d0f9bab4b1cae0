#pragma once
// The small pieces of a curve's drawing that are plain arithmetic: the point symbols, the
// place of a point label beside its point, the edges of bars and the points marked in
// marker mode.

#include <cstdint>
#include <vector>

struct SPixelPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const SPixelPoint&) const = default;
};

enum ESymbolDrawing : std::uint8_t {
    kSymbolNothing = 0,
    kSymbolPolyline = 1,
    kSymbolEllipse = 2,  // through the two corners, right and bottom one further
    kSymbolPolygon = 3,
};

struct SSymbolShape {
    ESymbolDrawing drawing = kSymbolNothing;
    std::vector<SPixelPoint> points;  // in units of the symbol's half size, y downwards
};

// The shape of symbol 0 to 9; any other number draws symbol 0, the plus.
SSymbolShape SymbolShape(std::uint8_t symbol);
// The shape's points scaled by half (half the width of "A") and moved to (x, y).
std::vector<SPixelPoint> PlaceSymbol(const SSymbolShape& shape, std::int32_t half, std::int32_t x, std::int32_t y);

// The top-left corner of a label of size w by h relative to its point, for label position
// 0 to 8 (rows above, level, below; columns left, centred, right); g is half the width of
// "A". A position outside 0 to 8 centres the label.
SPixelPoint LabelOffset(std::uint8_t position, std::int32_t w, std::int32_t h, std::int32_t g);

// One bar's left and right edge.
struct SBarEdges {
    std::int32_t left = 0;
    std::int32_t right = 0;
    bool operator==(const SBarEdges&) const = default;
};

// The edges of the bars at the x pixels xs: each from the midpoint with its left neighbour
// to the midpoint with its right one, the outer edges mirrored, all limited to clipLeft ..
// clipRight; a bar whose edges meet is one pixel wide. A single bar spans axisLeft ..
// axisRight (the pixels of the x axis minimum and maximum).
std::vector<SBarEdges> BarEdges(const std::vector<std::int32_t>& xs, std::int32_t clipLeft, std::int32_t clipRight,
                                std::int32_t axisLeft, std::int32_t axisRight);

// The points symbols are drawn at in marker mode: count / 4, count / 2 and 3 count / 4.
std::vector<std::size_t> MarkerPoints(std::size_t count);
