#pragma once
// A list of values as the number vector the models and curves keep.

#include <algorithm>
#include <vector>

#include "isotherm/numeric/NumVector.h"

template <class T>
CNumVector<T> ToNumVector(const std::vector<T>& values)
{
    CNumVector<T> vector(static_cast<unsigned>(values.size()));
    std::copy(values.begin(), values.end(), vector.begin());
    return vector;
}
