/*
 * Gives gas table tests one small data set, a way to load it into a table and an
 * element-by-element comparison. Nitrogen builds its SGasPropertyData from brace lists through
 * Vector and Matrix, and TableOf moves such data into a CGasCompressibilityTable. ExpectSameData
 * compares two data sets, passing their vectors to ExpectSameVector. The comparisons are exact,
 * with no tolerance, so a round trip that rounds a value fails.
 */
#pragma once
// Small gas property tables shared by the table, file and stored-form tests.

#include <gtest/gtest.h>

#include <initializer_list>

#include "isotherm/gas/GasCompressibilityTable.h"
#include "tests/isotherm/numeric/NumericTestSupport.h"

namespace gas_test {

inline CNumVector<double> Vector(std::initializer_list<double> values)
{
    return numeric_test::VectorOf(values);
}

inline CNumMatrix<double> Matrix(std::initializer_list<std::initializer_list<double>> rows)
{
    return numeric_test::MatrixOf(rows);
}

// Nitrogen-like: three pressures (0, 100, 200 mmHg) by two temperatures (77, 87 K).
inline SGasPropertyData Nitrogen()
{
    SGasPropertyData d;
    d.numberOfAtoms = 2;
    d.molecularWeight = 28.0134;
    d.mfcFactor = 1.0;
    d.kalrez = 1;
    d.hardSphereDiameter = 3.64;
    d.thermalConductivity = 0.0258;
    d.specificHeatCapacity = 1.04;
    d.criticalTemperature = 126.192;
    d.criticalPressure = 25527.6;
    d.triplePointTemperature = 63.151;
    d.triplePointPressure = 93.954;
    d.pressures = Vector({0, 100, 200});
    d.temperatures = Vector({77, 87});
    d.psat = Vector({700, 1400});
    d.psub = Vector({0, 0});
    d.gamma = Vector({6.2e-05, 5.1e-05});
    d.vliquid = Vector({34.7, 35.5});
    // One row per pressure and one column per temperature, so row 1, column 0 holds 0.99 for 100
    // mmHg and 77 K. The vectors from psat to vliquid have one entry per temperature.
    d.z = Matrix({{1, 1}, {0.99, 0.995}, {0.98, 0.99}});
    return d;
}

// Takes the data by value, so a caller's named data set stays usable after the move.
inline CGasCompressibilityTable TableOf(SGasPropertyData data)
{
    CGasCompressibilityTable table;
    table.SetData(std::move(data));
    return table;
}

inline void ExpectSameVector(const CNumVector<double>& a, const CNumVector<double>& b, const char* what)
{
    // A differing count ends only this helper, before b is indexed past its end; ExpectSameData
    // goes on to the next vector.
    ASSERT_EQ(a.GetCount(), b.GetCount()) << what;
    for (unsigned i = 0; i < a.GetCount(); ++i)
        EXPECT_EQ(a[i], b[i]) << what << " [" << i << "]";
}

inline void ExpectSameData(const SGasPropertyData& a, const SGasPropertyData& b)
{
    EXPECT_EQ(a.numberOfAtoms, b.numberOfAtoms);
    EXPECT_EQ(a.molecularWeight, b.molecularWeight);
    EXPECT_EQ(a.mfcFactor, b.mfcFactor);
    EXPECT_EQ(a.kalrez, b.kalrez);
    EXPECT_EQ(a.hardSphereDiameter, b.hardSphereDiameter);
    EXPECT_EQ(a.thermalConductivity, b.thermalConductivity);
    EXPECT_EQ(a.specificHeatCapacity, b.specificHeatCapacity);
    EXPECT_EQ(a.criticalTemperature, b.criticalTemperature);
    EXPECT_EQ(a.criticalPressure, b.criticalPressure);
    EXPECT_EQ(a.triplePointTemperature, b.triplePointTemperature);
    EXPECT_EQ(a.triplePointPressure, b.triplePointPressure);
    ExpectSameVector(a.pressures, b.pressures, "pressures");
    ExpectSameVector(a.temperatures, b.temperatures, "temperatures");
    ExpectSameVector(a.psat, b.psat, "psat");
    ExpectSameVector(a.psub, b.psub, "psub");
    ExpectSameVector(a.gamma, b.gamma, "gamma");
    ExpectSameVector(a.vliquid, b.vliquid, "vliquid");
    // Differing shapes return here, so At is not asked for an element that b lacks.
    ASSERT_EQ(a.z.GetRows(), b.z.GetRows());
    ASSERT_EQ(a.z.GetColumns(), b.z.GetColumns());
    for (unsigned r = 0; r < a.z.GetRows(); ++r)
        for (unsigned c = 0; c < a.z.GetColumns(); ++c)
            EXPECT_EQ(a.z.At(r, c), b.z.At(r, c)) << "z[" << r << "][" << c << "]";
}

}  // namespace gas_test
