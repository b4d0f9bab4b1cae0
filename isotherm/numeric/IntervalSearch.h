#pragma once
// The interval search shared by the interpolation table and the gas property
// table: it starts from the last interval found, so evaluating an ascending
// sequence of x walks the table once.

#include "isotherm/numeric/NumVector.h"

// The index i in 0..n-2 with v[i] <= x <= v[i+1] when x lies inside the sorted
// values v[0..n-1], else the first or last interval. `start` is the previous
// answer (or 0). n below 2 answers 0.
int FindInterval(double x, const double* v, int n, int start);
int FindInterval(double x, const CNumVector<double>& v, int start);
