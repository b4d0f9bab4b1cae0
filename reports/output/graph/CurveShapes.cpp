#include "reports/output/graph/CurveShapes.h"

#include <algorithm>

SSymbolShape SymbolShape(std::uint8_t symbol)
{
    switch (symbol) {
    case 1:
        return {kSymbolEllipse, {{-1, -1}, {1, 1}}};
    case 2:
        return {kSymbolPolyline, {{-1, -1}, {1, 1}, {0, 0}, {1, -1}, {-1, 1}, {0, 0}}};
    case 3:
        return {kSymbolPolygon, {{-1, 1}, {0, -1}, {1, 1}}};
    case 4:
        return {kSymbolPolygon, {{-1, -1}, {0, 1}, {1, -1}}};
    case 5:
        return {kSymbolPolygon, {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
    case 6:
        return {kSymbolPolygon, {{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
    case 7:
        return {kSymbolPolygon, {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};
    case 8:
        return {kSymbolPolygon, {{-1, 1}, {-1, -1}, {1, 1}, {1, -1}}};
    case 9:
        return {kSymbolNothing, {}};
    default:
        return {kSymbolPolyline, {{-1, 0}, {1, 0}, {0, 0}, {0, -1}, {0, 1}, {0, 0}}};
    }
}

std::vector<SPixelPoint> PlaceSymbol(const SSymbolShape& shape, std::int32_t half, std::int32_t x, std::int32_t y)
{
    std::vector<SPixelPoint> placed;
    placed.reserve(shape.points.size());
    for (const SPixelPoint& p : shape.points)
        placed.push_back({x + p.x * half, y + p.y * half});
    return placed;
}

SPixelPoint LabelOffset(std::uint8_t position, std::int32_t w, std::int32_t h, std::int32_t g)
{
    constexpr std::uint8_t kCentred = 4;
    if (position > 8)
        position = kCentred;
    const std::int32_t xs[3] = {-w - g, -w / 2, g};
    const std::int32_t ys[3] = {-h - g, -h / 2, g};
    return {xs[position % 3], ys[position / 3]};
}

std::vector<SBarEdges> BarEdges(const std::vector<std::int32_t>& xs, std::int32_t clipLeft, std::int32_t clipRight,
                                std::int32_t axisLeft, std::int32_t axisRight)
{
    std::vector<SBarEdges> bars;
    const std::size_t n = xs.size();
    if (n == 0)
        return bars;
    if (n == 1) {
        bars.push_back({std::min(axisLeft, axisRight), std::max(axisLeft, axisRight)});
        return bars;
    }
    // 64-bit sums: pixels far outside the plot must not overflow.
    const auto mid = [](std::int64_t a, std::int64_t b) { return (a + b) / 2; };
    const std::int64_t lo = std::min(clipLeft, clipRight);
    const std::int64_t hi = std::max(clipLeft, clipRight);
    bars.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::int64_t left = i == 0 ? (3 * static_cast<std::int64_t>(xs[0]) - xs[1]) / 2 : mid(xs[i - 1], xs[i]);
        std::int64_t right =
            i + 1 == n ? (3 * static_cast<std::int64_t>(xs[i]) - xs[i - 1]) / 2 : mid(xs[i], xs[i + 1]);
        if (left > right)
            std::swap(left, right);
        left = std::clamp(left, lo, hi);
        right = std::clamp(right, lo, hi);
        if (left == right)
            ++right;
        bars.push_back({static_cast<std::int32_t>(left), static_cast<std::int32_t>(right)});
    }
    return bars;
}

std::vector<std::size_t> MarkerPoints(std::size_t count)
{
    if (count == 0)
        return {};
    return {count / 4, count / 2, 3 * count / 4};
}
