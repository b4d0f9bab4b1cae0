/*
 * Writes a chain of curves or a surface as lines of tab-separated numbers to a wide stream.
 * Columns are read through NumbersOf, and a null result means that column has no values to print.
 * Curve numbers get six significant digits here, while surface numbers take whatever format the
 * stream is set to.
 */
#include "reports/output/graph/GraphTextForms.h"

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphSurfaceData.h"
#include "reports/output/graph/ColumnNumbers.h"

namespace {

constexpr int kXColumnWidth = 16;

std::wstring General6(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return std::wstring(buffer, buffer + std::char_traits<char>::length(buffer));
}

void WriteOneCurve(std::wostream& out, const CRSGraphCurveData& curve, const CStr& xAxisTitle,
                   const CStr& yAxisTitle)
{
    // The heading goes out before the columns are checked, so a curve without number columns still
    // leaves its title and the axis titles.
    out << curve.GetTitle().ToWide() << L"\n" << xAxisTitle.ToWide() << L"\t" << yAxisTitle.ToWide() << L"\n";
    const std::vector<double>* xs = NumbersOf(curve.GetColumn(kSlotX));
    const std::vector<double>* ys = NumbersOf(curve.GetColumn(kSlotY));
    if (!xs || !ys)
        return;
    // Columns of unequal length are cut to the shorter one, so no index runs past an end.
    const std::size_t n = std::min(xs->size(), ys->size());
    for (std::size_t i = 0; i < n; ++i) {
        // The blanks depend on the printed length: 0.5 has 3 characters and gets 13 blanks.
        const std::wstring x = General6((*xs)[i]);
        // The padding is printed as one character in a field of that width: a width of
        // 0 still gives the one blank.
        const int pad = std::abs(kXColumnWidth - static_cast<int>(x.size()));
        out << x << std::wstring(static_cast<std::size_t>(pad > 0 ? pad : 1), L' ') << L"\t " << General6((*ys)[i])
            << L"\n";
    }
}

}  // namespace

void WriteCurveText(std::wostream& out, const CRSGraphCurveData& curve, const CStr& xAxisTitle,
                    const CStr& yAxisTitle)
{
    if (curve.IsEmpty(true))
        return;
    for (const CRSGraphCurveData* c = &curve; c != nullptr; c = c->GetLinkedCurve()) {
        if (c != &curve)
            out << L"\n";
        WriteOneCurve(out, *c, xAxisTitle, yAxisTitle);
    }
}

void WriteSurfaceText(std::wostream& out, const CRSGraphSurfaceData& surface)
{
    const std::vector<double>* xs = NumbersOf(surface.xColumn);
    if (!xs)
        return;
    for (std::size_t i = 0; i < xs->size(); ++i) {
        out << (*xs)[i];
        for (const CDataSetColumn* column : surface.columns) {
            // The TAB goes out before the value is looked up, so a missing or short series does
            // not shift the ones after it.
            out << L"\t";
            const std::vector<double>* values = NumbersOf(column);
            if (values && i < values->size())
                out << (*values)[i];
        }
        out << L"\n";
    }
}
