#pragma once
// CRSGraphOverlayData: a line drawn over the curves of a graph: the straight line of a
// fitted model over the plot's x range (kind 0), or a vertical line at an x position
// (kind 1). A curve's fit line is such a line too.

#include <cstdint>
#include <iosfwd>

#include "core/numeric/LinearModelRecord.h"

enum EGraphOverlayKind : std::uint16_t {
    kOverlayFitLine = 0,
    kOverlayValueLine = 1,
};

class CRSGraphOverlayData {
public:
    static constexpr std::uint8_t kRecordVersion = 3;

    CRSGraphOverlayData() = default;
    // The line y = slope x + intercept on those axes.
    static CRSGraphOverlayData StraightLine(double slope, double intercept, std::uint32_t xAxisId,
                                            std::uint32_t yAxisId);
    // The vertical line at x position value on those axes.
    static CRSGraphOverlayData ValueLine(double value, std::uint32_t xAxisId, std::uint32_t yAxisId);

    std::uint16_t kind = kOverlayFitLine;
    SLinearModelRecord model;  // the fitted line of kind 0; the drawing evaluates it
    double value = 0.0;        // the x position of kind 1
    std::uint8_t visible = 1;
    std::uint32_t color = 0;
    std::uint32_t lineStyle = 0;
    std::uint32_t xAxisId = 0;
    std::uint32_t yAxisId = 0;

    // Record version 3: byte version, u16 kind, the model's stored record, double x
    // position, visible byte, u32 colour, line style, x axis id, y axis id.
    void Write(std::ostream& out) const;
    // Reads versions 1 to 3: version 1 has no kind (0) and no x position (0.0); 1 and 2
    // hold the model as two doubles, slope and intercept. Another version, or a short
    // record, fails the stream and leaves the line as it was.
    bool Read(std::istream& in);
};
