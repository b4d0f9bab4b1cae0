#pragma once
// The scalar product of two vectors of equal length.

#include "isotherm/numeric/NumVector.h"

// Sum of a[i] * b[i]; 1.0 when the lengths differ.
double DotProduct(const CNumVector<double>& a, const CNumVector<double>& b);
