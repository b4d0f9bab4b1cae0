// The quantities adsorbed of a quasi-equilibrium run, against values worked out by
// hand from the formulas: the entered model W = 16, C = 45 cm3, factor 0.0075, bath
// 77.35 K, alpha 6.2e-5, no correction, sample 0.5 g.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "conditions/freespace/QuasiPalisadeReduction.h"
#include "conditions/freespace/QuasiPalisadeTable.h"
#include "isotherm/models/FreeSpace.h"
#include "isotherm/models/TemperatureInfo.h"

namespace VESTRA_TEST_FILE {

namespace {

class CBath final : public CTemperatureInfo {
public:
    double GetAmbientTemperature() const override { return 298.0; }
    double GetAnalysisTemperature() const override { return 77.35; }
};

constexpr double kAlpha = 6.2e-5;
constexpr double kMass = 0.5;

template <class T>
CNumVector<T> Vector(const std::vector<T>& values)
{
    CNumVector<T> vector(static_cast<unsigned>(values.size()));
    for (unsigned i = 0; i < values.size(); ++i)
        vector[i] = values[i];
    return vector;
}

std::vector<double> Values(const CNumVector<double>& vector)
{
    std::vector<double> values;
    for (unsigned i = 0; i < vector.GetCount(); ++i)
        values.push_back(vector[i]);
    return values;
}

CQuasiPalisadeTable Table(const std::vector<CQuasiPalisadePoint>& points)
{
    CQuasiPalisadeTable table;
    for (const CQuasiPalisadePoint& point : points)
        table.Append(point);
    return table;
}

std::vector<double> Reduce(const CQuasiPalisadeTable& table, const std::vector<double>& dosed,
                           const std::vector<double>& pressures, const std::vector<std::uint32_t>& elapsedMs,
                           double mass = kMass)
{
    const CEnteredFreeSpace model(16.0, 45.0, 0.0075, 0.0);
    CNumVector<double> out(3);
    QuasiEquilibriumQuantitiesAdsorbed(out, table, Vector(dosed), Vector(pressures), Vector(elapsedMs), mass, model,
                                       model, CBath(), kAlpha, 0.0);
    return Values(out);
}

TEST(QuasiPalisadeReductionTest, OnePairAtOneHundredMillimetres)
{
    const CQuasiPalisadeTable table = Table({CQuasiPalisadePoint(5.0, 100.0, 0)});
    const std::vector<double> adsorbed = Reduce(table, {40.0, 60.0}, {100.0, 200.0}, {0, 300000});
    ASSERT_EQ(adsorbed.size(), 2u);
    // At the pair's own pressure its free-space gas cancels: (40 - 5) / 0.5.
    EXPECT_EQ(adsorbed[0], 70.0);
    EXPECT_EQ(adsorbed[1], 99.89473106495474);
}

// The pair in force changes at the whole minute: 119,999 ms is minute 1.
TEST(QuasiPalisadeReductionTest, PairChosenByTheWholeMinute)
{
    EXPECT_EQ(QuasiEquilibriumMinute(119999), 1u);
    EXPECT_EQ(QuasiEquilibriumMinute(120000), 2u);
    const CQuasiPalisadeTable table = Table({CQuasiPalisadePoint(5.0, 100.0, 1), CQuasiPalisadePoint(9.0, 100.0, 2)});
    EXPECT_EQ(Reduce(table, {40.0, 40.0, 40.0}, {100.0, 100.0, 100.0}, {59999, 119999, 120000}),
              (std::vector<double>{70.0, 70.0, 62.0}));
}

TEST(QuasiPalisadeReductionTest, EmptyTableGivesNoQuantities)
{
    EXPECT_TRUE(Reduce(CQuasiPalisadeTable(), {40.0}, {100.0}, {0}).empty());
}

// A pair stored at pressure 0 cannot be scaled to the point's pressure; the point is
// reduced by its free space alone ((40 - 5.9143531670781...) / 0.5). A sample
// without mass gives 0. Neither may leave an infinity or NaN behind.
TEST(QuasiPalisadeReductionTest, NothingToDivideByGivesFiniteValues)
{
    const CQuasiPalisadeTable zeroPressure = Table({CQuasiPalisadePoint(5.0, 0.0, 0)});
    const std::vector<double> fromZero = Reduce(zeroPressure, {40.0, 3.0}, {100.0, 0.0}, {0, 0});
    ASSERT_EQ(fromZero.size(), 2u);
    EXPECT_DOUBLE_EQ(fromZero[0], 68.17129366584373);
    EXPECT_EQ(fromZero[1], 6.0);

    const CQuasiPalisadeTable table = Table({CQuasiPalisadePoint(5.0, 100.0, 0)});
    for (double mass : {0.0, -1.0})
        EXPECT_EQ(Reduce(table, {40.0, 60.0}, {100.0, 200.0}, {0, 0}, mass), (std::vector<double>{0.0, 0.0}));
}

// Missing pressures and times count as 0: the second point is at 0 mmHg, minute 0.
TEST(QuasiPalisadeReductionTest, ShorterListsCountAsZero)
{
    const CQuasiPalisadeTable table = Table({CQuasiPalisadePoint(5.0, 100.0, 0)});
    const std::vector<double> adsorbed = Reduce(table, {40.0, 3.0}, {100.0}, {});
    ASSERT_EQ(adsorbed.size(), 2u);
    EXPECT_EQ(adsorbed[0], 70.0);
    EXPECT_EQ(adsorbed[1], 6.0);
    for (double value : adsorbed)
        EXPECT_TRUE(std::isfinite(value));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
