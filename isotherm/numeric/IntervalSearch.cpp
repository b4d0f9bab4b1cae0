/*
 * Walks from the start hint, first down and then up, stopping at an end interval when x lies
 * outside.
 */
#include "isotherm/numeric/IntervalSearch.h"

int FindInterval(double x, const double* v, int n, int start)
{
    if (n < 2)
        return 0;
    // A hint left from longer data restarts at 0.
    int index = (start < 0 || start + 2 > n) ? 0 : start;
    while (index > 0 && v[index] > x)
        --index;
    while (index + 2 < n && x > v[index + 1])
        ++index;
    return index;
}

int FindInterval(double x, const CNumVector<double>& v, int start)
{
    return FindInterval(x, v.GetData(), static_cast<int>(v.GetCount()), start);
}
