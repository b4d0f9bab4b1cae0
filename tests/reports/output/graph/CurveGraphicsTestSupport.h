#pragma once
// Two axes of 0 to 100 over a plot of 100 by 100 pixels: x at pixels 0..100 left to
// right, y at 100..0 bottom to top, so a value v has the x pixel v and the y pixel 100 - v.

#include "reports/model/graph/GraphAxisData.h"
#include "reports/output/graph/GraphAxisScale.h"

// Scale: CGraphAxisScale or the axis view built on it.
template <class Scale>
struct TPlotAxes {
    CRSGraphAxisData xData{kAxisBottomX, 1};
    CRSGraphAxisData yData{kAxisLeftY, 2};
    Scale x{&xData};
    Scale y{&yData};

    explicit TPlotAxes(bool xLinear = true, bool yLinear = true)
    {
        Fix(xData, xLinear);
        Fix(yData, yLinear);
        x.SetRect(0, 100, 100, 0, false);
        y.SetRect(0, 100, 100, 0, false);
    }

    static void Fix(CRSGraphAxisData& axis, bool linear)
    {
        axis.linear = linear ? 1 : 0;
        axis.autoMinimum = axis.autoMaximum = 0;
        axis.minimum = linear ? 0 : 1;
        axis.maximum = 100;
    }
};

using SPlotAxes = TPlotAxes<CGraphAxisScale>;
