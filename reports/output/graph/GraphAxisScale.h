#pragma once
// CGraphAxisScale: the windowless part of a graph axis view: the range an axis shows (from
// its data or its user bounds), the 1-2-5 tick steps chosen for it, the plot rectangle and
// the mapping of values to pixels and back. The axis view (gui/graph) adds the drawing.
//
// Values on logarithmic axes are mapped in decimal logarithms: ValueToPixel and the depth
// offsets take log10 of the value; ValueToPixelInRange and PixelToValue work on values.

#include <cstdint>
#include <functional>

#include "reports/output/graph/AxisRounding.h"

class CRSGraphAxisData;

struct SAxisRange {
    double from = 0;
    double to = 1;
};

class CGraphAxisScale {
public:
    // The largest number of major ticks an axis chooses, and the count SetScale reports for
    // a step that is not positive.
    static constexpr int kMostTicks = 15;
    static constexpr int kUnsteppedCount = 30000;
    // The most values one walk over the ticks visits.
    static constexpr int kTickWalkLimit = 10000;

    explicit CGraphAxisScale(CRSGraphAxisData* axis) : m_axis(axis) {}
    virtual ~CGraphAxisScale() = default;

    CRSGraphAxisData* GetAxis() const { return m_axis; }
    std::uint8_t Kind() const;
    bool IsLinear() const;
    bool IsHorizontal() const;
    bool IsVertical() const;
    bool IsDepth() const;

    // The plot rectangle: (x0, y0) the origin corner (plot left, bottom pixel), (x1, y1) the
    // far corner. Unless keepTicks is set the ticks are chosen again for the room the axis
    // has; returns the number of major ticks chosen, or with keepTicks the most it may have.
    int SetRect(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, bool keepTicks);

    // The range shown: data or user bounds by the automatic flags, at least 1e-30 on
    // logarithmic axes, widened when degenerate; never a range that is not finite (0 to 1
    // instead).
    SAxisRange GetRange() const;
    // The data range of the axis record, widened to the axis's minimum span.
    void SetDataRange(double from, double to);
    // Chooses the finest 1-2-5 major step that gives at most maximum (and at most 15) ticks;
    // returns the number of major ticks.
    int ComputeTicks(int maximum);
    // Sets the scale for the steps over lo..hi; returns the number of major ticks.
    int SetScale(double major, double minor, double lo, double hi);
    // Visits the tick values from start to end by step (decade-wise on logarithmic axes);
    // returns the number visited.
    int ForEachTick(double start, double end, double step, const std::function<void(double)>& visit) const;

    // The pixel of v (log10 of the value on logarithmic axes) along the axis.
    std::int32_t ValueToPixel(double v) const;
    // The value at pixel p (a power of ten on logarithmic axes).
    double PixelToValue(double p) const;
    // The pixel of a value; false (pixel 0) outside the scale or, on a logarithmic axis, for
    // a value that is not positive.
    bool ValueToPixelInRange(double value, std::int32_t& pixel) const;
    // The offsets of a value along a depth axis.
    std::int32_t DepthX(double v) const;
    std::int32_t DepthY(double v) const;

    // The largest label thickness of a list of axis views; -1 for none.
    template <class Axes>
    static std::int32_t MaxLabelThickness(const Axes& axes)
    {
        std::int32_t largest = -1;
        for (const auto& axis : axes)
            largest = axis->LabelThickness() > largest ? axis->LabelThickness() : largest;
        return largest;
    }

    double Minimum() const { return m_minimum; }
    double Maximum() const { return m_maximum; }
    double FirstMajorTick() const { return m_firstMajor; }
    double MajorStep() const { return m_majorStep; }
    double MinorStep() const { return m_minorStep; }
    bool IsScientific() const { return m_scientific != 0; }
    bool ShowsMantissa() const { return m_mantissa != 0; }
    bool TicksComputed() const { return m_ticksComputed != 0; }
    std::int32_t LabelThickness() const { return m_labelThickness; }
    // Stacked axes share one label width.
    void SetLabelThickness(std::int32_t thickness) { m_labelThickness = thickness; }
    std::int32_t TitleHeight() const { return m_titleHeight; }
    std::int32_t TickLength() const { return m_tickLength; }
    std::int32_t OverhangBefore() const { return m_overhangBefore; }
    std::int32_t OverhangAfter() const { return m_overhangAfter; }
    std::int32_t Offset() const { return m_offset; }
    void SetOffset(std::int32_t offset) { m_offset = offset; }
    std::int32_t DepthOffsetX() const { return m_dx; }
    std::int32_t DepthOffsetY() const { return m_dy; }
    std::int32_t X0() const { return m_x0; }
    std::int32_t Y0() const { return m_y0; }
    std::int32_t X1() const { return m_x1; }
    std::int32_t Y1() const { return m_y1; }

protected:
    // What the mapping runs between: the pixels p0, p1 of the scale's ends (x0, x1 on
    // horizontal axes, y0, y1 on vertical ones, 0 on depth axes) and the ends a, b as mapped
    // (logarithms on logarithmic axes, swapped on reversed axes).
    struct SMapping {
        double p0 = 0;
        double p1 = 0;
        double a = 0;
        double b = 0;
    };
    SMapping Mapping() const;

    CRSGraphAxisData* m_axis;
    double m_minimum = 0;
    double m_maximum = 1;
    double m_logMinimum = 0;
    double m_logMaximum = 0;
    std::uint8_t m_scientific = 0;
    std::uint8_t m_mantissa = 1;
    double m_firstMajor = 0;
    double m_majorStep = 0;
    double m_minorStep = 0;
    std::int32_t m_titleHeight = 0;
    std::int32_t m_labelThickness = 0;
    std::int32_t m_tickLength = 0;
    std::int32_t m_overhangBefore = 0;
    std::int32_t m_overhangAfter = 0;
    std::int32_t m_x0 = 0;
    std::int32_t m_y0 = 0;
    std::int32_t m_x1 = 0;
    std::int32_t m_y1 = 0;
    std::uint8_t m_ticksComputed = 0;
    std::int32_t m_offset = 0;
    std::int32_t m_dx = 0;
    std::int32_t m_dy = 0;
};
