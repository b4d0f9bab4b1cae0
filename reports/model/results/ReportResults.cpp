#include "reports/model/results/ReportResults.h"

#include <algorithm>

SReportResults::SReportResults(const CStr& name) : name(name) {}

SReportResults::SReportResults(const CStr& name, const CStr& text, const double* x, std::size_t xCount,
                               const double* y, std::size_t yCount)
    : name(name), text(text)
{
    // A y table shorter than the x table ends the series: past its end there are no
    // values to pair with.
    const std::size_t count = std::min(xCount, yCount);
    xValues.assign(x, x + count);
    yValues.assign(y, y + count);
}
