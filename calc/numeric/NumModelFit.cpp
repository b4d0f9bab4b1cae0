/*
 * Builds a matrix with one row per point and one column per power, solves it by least squares and
 * pairs the coefficients found with the given powers.
 */
#include "calc/numeric/NumModelFit.h"

#include <cmath>

#include "calc/numeric/NumLinearModel.h"
#include "isotherm/numeric/LeastSquaresHfti.h"
#include "isotherm/numeric/NumMatrix.h"

bool FitLinearModel(const CNumVector<std::uint16_t>& powers, unsigned n, const double* x,
                    const double* y, CNumLinearModel& model)
{
    const unsigned terms = powers.GetCount();
    if (terms == 0 || n < terms)
        return false;
    CNumMatrix<double> design(n, terms);
    CNumVector<double> values(n);
    for (unsigned r = 0; r < n; ++r) {
        // With powers 0 and 2, x = 3 gives the row 1, 9.
        for (unsigned c = 0; c < terms; ++c)
            design.At(r, c) = powers[c] == 0 ? 1.0 : std::pow(x[r], powers[c]);
        values[r] = y[r];
    }
    CNumVector<double> coefficients;
    if (!SolveLeastSquaresHfti(design, values, coefficients).solved)
        return false;
    model = CNumLinearModel(powers, coefficients);
    return true;
}
