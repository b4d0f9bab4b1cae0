#pragma once
// Small builders the numeric tests share: vectors and matrices from literal values, and
// byte strings of stored forms.

#include <initializer_list>
#include <string>

#include "isotherm/numeric/NumMatrix.h"
#include "isotherm/numeric/NumVector.h"

namespace numeric_test {

inline std::string Bytes(std::initializer_list<int> bytes)
{
    std::string s;
    for (int b : bytes)
        s.push_back(static_cast<char>(b));
    return s;
}

inline CNumVector<double> VectorOf(std::initializer_list<double> values)
{
    CNumVector<double> v(static_cast<unsigned>(values.size()));
    unsigned i = 0;
    for (double value : values)
        v[i++] = value;
    return v;
}

inline CNumMatrix<double> MatrixOf(std::initializer_list<std::initializer_list<double>> rows)
{
    CNumMatrix<double> m(static_cast<unsigned>(rows.size()), static_cast<unsigned>(rows.begin()->size()));
    unsigned r = 0;
    for (const auto& row : rows) {
        unsigned c = 0;
        for (double value : row)
            m.At(r, c++) = value;
        ++r;
    }
    return m;
}

}  // namespace numeric_test
