#pragma once
// Linear least squares by Householder triangularisation with column pivoting
// and a pseudo-rank (the HFTI procedure of Lawson and Hanson). For a system of
// lower rank the solution of minimal length is taken.

#include "isotherm/numeric/NumMatrix.h"
#include "isotherm/numeric/NumVector.h"

struct SHftiResult {
    bool solved = false;
    int rank = 0;  // the pseudo-rank used
};

// Solves a x ~ b (a: m rows, n columns; b: m values) into x (n values). The
// pseudo-rank counts the leading diagonal elements of the triangular factor
// whose magnitude exceeds relativeTolerance x the first one's. When the first
// diagonal element is below absoluteTolerance in magnitude or the pseudo-rank
// is 0, nothing is solved and x is all 0.
SHftiResult SolveLeastSquaresHfti(const CNumMatrix<double>& a, const CNumVector<double>& b,
                                  CNumVector<double>& x, double relativeTolerance = 1e-20,
                                  double absoluteTolerance = 1e-20);
