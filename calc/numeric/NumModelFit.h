#pragma once
// Least-squares fit of a model linear in its coefficients with chosen powers.

#include <cstdint>

#include "isotherm/numeric/NumVector.h"

class CNumLinearModel;

// Fits y ~ sum of c[i] * x^powers[i] over the n points and replaces `model`
// with the fitted terms. False (model untouched) without terms, with fewer
// points than terms or when the solver finds no solution. Dependent columns
// (too few distinct x) get the solution of minimal length.
bool FitLinearModel(const CNumVector<std::uint16_t>& powers, unsigned n, const double* x,
                    const double* y, CNumLinearModel& model);
