#pragma once
// CRSGraphOverlayData: a straight line drawn over the curves of a graph: either the
// line of a straight-line fit (kind 0) or a line at one value (kind 1), on a pair of axes.

#include <cstdint>
#include <iosfwd>

#include "reports/model/graph/LinearFitRecord.h"

enum EGraphOverlayKind : std::uint16_t {
    kOverlayFitLine = 0,
    kOverlayValueLine = 1,
};

class CRSGraphOverlayData {
public:
    static constexpr std::uint8_t kRecordVersion = 3;

    CRSGraphOverlayData() = default;
    // The line y = slope x + intercept on those axes.
    static CRSGraphOverlayData StraightLine(const SLinearFit& fit, std::uint32_t xAxisId, std::uint32_t yAxisId);
    // The line placed by one value on those axes.
    static CRSGraphOverlayData ValueLine(double value, std::uint32_t xAxisId, std::uint32_t yAxisId);

    std::uint16_t kind = kOverlayFitLine;
    SLinearFit fit;
    double value = 0.0;
    std::uint8_t visible = 1;
    std::uint32_t color = 0;
    std::uint32_t lineStyle = 0;
    std::uint32_t xAxisId = 0;
    std::uint32_t yAxisId = 0;

    // Record version 3: byte version, u16 kind, the fit, double value, visible byte,
    // u32 colour, line style, x axis id, y axis id.
    void Write(std::ostream& out) const;
    // Reads versions 1 to 3 (1 has no kind; 1 and 2 hold the fit as slope and intercept
    // only); another version fails the stream. False on a failed read.
    bool Read(std::istream& in);
};
