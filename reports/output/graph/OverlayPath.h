#pragma once
// Where a graph's overlay lines run, in pixels: a function drawn column by column across
// the plot (a fitted line), and a vertical line at an x value.

#include <functional>

#include "reports/output/graph/CurvePath.h"

class CGraphAxisScale;
struct SLinearModelRecord;

// The function f (value to value) over the x axis's scale: one pixel column after the
// other, clamped to the y scale; a step between two columns both above or both below the
// plot is not drawn, nor one to a value that is not a finite number.
std::vector<SPolyline> FunctionPolylines(const std::function<double(double)>& f, const CGraphAxisScale& xAxis,
                                         const CGraphAxisScale& yAxis);

// FunctionPolylines of the stored model.
std::vector<SPolyline> ModelPolylines(const SLinearModelRecord& model, const CGraphAxisScale& xAxis,
                                      const CGraphAxisScale& yAxis);

// The vertical line at value x from the y minimum to the y maximum, clipped to box; false
// when nothing is drawn (x not on the axis's logarithmic scale, outside the box, or not a
// finite number).
bool ValueLineSegment(double x, const CGraphAxisScale& xAxis, const CGraphAxisScale& yAxis, const SClipBox& box,
                      SPixelPoint& from, SPixelPoint& to);
