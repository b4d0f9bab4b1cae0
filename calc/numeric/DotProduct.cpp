/*
 * Adds up the elementwise products in index order; two empty vectors give 0.
 */
#include "calc/numeric/DotProduct.h"

double DotProduct(const CNumVector<double>& a, const CNumVector<double>& b)
{
    if (a.GetCount() != b.GetCount())
        return 1.0;
    double sum = 0;
    for (unsigned i = 0; i < a.GetCount(); ++i)
        sum += a[i] * b[i];
    return sum;
}
