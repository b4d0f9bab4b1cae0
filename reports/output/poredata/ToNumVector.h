#pragma once
// An imported data set's numbers as the pore distributions take them.

#include <vector>

#include "isotherm/numeric/NumVector.h"

inline CNumVector<double> ToNumVector(const std::vector<double>& values)
{
    CNumVector<double> vector(static_cast<unsigned>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
        vector[i] = values[i];
    return vector;
}
