#pragma once
// Scalar products of many columns with one vector, and the matching updates,
// four columns at a time: a single running sum waits on each addition before
// the next, four independent ones overlap. Each column's sum is still formed in
// element order, so the results are those of one plain loop per column, to the
// last bit.

// sums[c] += columns[c][i] * v[i] for i in [first, last), c < count.
void AddColumnDots(const double* const* columns, unsigned count, const double* v, unsigned first, unsigned last,
                   double* sums);

// columns[c][i] += factors[c] * v[i] for i in [first, last), c < count.
void AddScaledVector(double* const* columns, unsigned count, const double* factors, const double* v, unsigned first,
                     unsigned last);
