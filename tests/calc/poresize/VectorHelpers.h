/*
 * Builds the CNumVector inputs of the calculations from literal lists or standard vectors, sized
 * once and then filled by index, and copies results into a std::vector, which tests can compare
 * and print directly.
 */
#pragma once
// Building and reading the engines' vectors in tests.

#include <initializer_list>
#include <vector>

#include "isotherm/numeric/NumVector.h"

inline CNumVector<double> Vec(std::initializer_list<double> values)
{
    CNumVector<double> v(static_cast<unsigned>(values.size()));
    unsigned i = 0;
    for (double value : values)
        v[i++] = value;
    return v;
}

inline CNumVector<double> Vec(const std::vector<double>& values)
{
    CNumVector<double> v(static_cast<unsigned>(values.size()));
    for (unsigned i = 0; i < values.size(); ++i)
        v[i] = values[i];
    return v;
}

inline std::vector<double> Values(const CNumVector<double>& v) { return {v.begin(), v.end()}; }
