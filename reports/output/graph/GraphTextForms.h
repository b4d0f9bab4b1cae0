#pragma once
// The text forms of a graph's curves and surface, as the graph writes them into a text
// export or a copy as text.

#include <iosfwd>

class CRSGraphCurveData;
class CRSGraphSurfaceData;
class CStr;

// For each curve of the chain (the linked ones after "\n"): its title, the axis titles,
// then one line per point of the raw column values, x padded to 16 characters. Nothing
// when the whole chain holds no data.
void WriteCurveText(std::wostream& out, const CRSGraphCurveData& curve, const CStr& xAxisTitle,
                    const CStr& yAxisTitle);

// One line per x value: x, then a TAB and each series' value at that x (a series without
// one leaves its place empty).
void WriteSurfaceText(std::wostream& out, const CRSGraphSurfaceData& surface);
