#include "isotherm/gas/GasCompressibilityTable.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/isotherm/gas/GasTableFixtures.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace gas_test;

struct SZCase {
    double p, t, z;
};

// Expected values worked out by hand from the nitrogen grid:
//   P\T   77     87
//   0     1      1
//   100   0.99   0.995
//   200   0.98   0.99
TEST(GasCompressibilityTableTest, InterpolatesZOverTheGridAndExtrapolatesItsEdges)
{
    const CGasCompressibilityTable table = TableOf(Nitrogen());
    const SZCase cases[] = {
        {100, 77, 0.99},      // grid points
        {200, 87, 0.99},
        {0, 87, 1.0},
        {100, 82, 0.9925},    // between temperatures
        {150, 77, 0.985},     // between pressures
        {150, 82, 0.98875},   // inside a cell
        {50, 77, 0.995},
        {300, 77, 0.97},      // beyond the last pressure: the last interval extended
        {100, 67, 0.985},     // below the first temperature
        {200, 97, 1.0},       // above the last temperature
    };
    for (const SZCase& c : cases)
        EXPECT_NEAR(table.Compressibility(c.p, c.t), c.z, 1e-12) << "P " << c.p << " T " << c.t;
    // Descending after ascending: the remembered intervals change no answer.
    EXPECT_NEAR(table.Compressibility(50, 77), 0.995, 1e-12);
}

TEST(GasCompressibilityTableTest, CornersWithoutValueAreLeftOut)
{
    SGasPropertyData data = Nitrogen();
    data.z.At(2, 1) = -1;  // 200 mmHg at 87 K has no value
    const CGasCompressibilityTable table = TableOf(data);
    EXPECT_NEAR(table.Compressibility(200, 82), 0.98, 1e-12);            // the one corner of the row
    EXPECT_NEAR(table.Compressibility(150, 82), (0.9925 + 0.98) / 2, 1e-12);

    data.z.At(1, 0) = 0;
    data.z.At(1, 1) = 0;
    data.z.At(2, 0) = -1;
    EXPECT_EQ(TableOf(data).Compressibility(150, 82), -1.0);            // no corner has a value
    data.z.At(2, 0) = 0.98;
    EXPECT_NEAR(TableOf(data).Compressibility(150, 82), 0.98, 1e-12);    // the lower row lacks values
}

TEST(GasCompressibilityTableTest, OnePressureOrOneTemperatureMeansIdealGas)
{
    SGasPropertyData onePressure = Nitrogen();
    onePressure.pressures = Vector({0});
    onePressure.z = Matrix({{0.5, 0.5}});
    EXPECT_EQ(TableOf(onePressure).Compressibility(100, 80), 1.0);

    SGasPropertyData oneTemperature = Nitrogen();
    oneTemperature.temperatures = Vector({77});
    oneTemperature.z = Matrix({{1}, {0.5}, {0.5}});
    EXPECT_EQ(TableOf(oneTemperature).Compressibility(100, 77), 1.0);
    EXPECT_EQ(CGasCompressibilityTable().Compressibility(100, 77), 1.0);
}

TEST(GasCompressibilityTableTest, AGridSmallerThanItsAxesReadsNoValueForTheMissingCells)
{
    SGasPropertyData data = Nitrogen();
    data.z = Matrix({{1, 1}});  // rows 1 and 2 missing, as a damaged section may leave it
    EXPECT_NEAR(TableOf(data).Compressibility(50, 80), 1.0, 1e-12);
    EXPECT_EQ(TableOf(data).Compressibility(150, 80), -1.0);
}

// A grid that condenses below 80 K: rows 500 and 1000 mmHg hold values at 90 K only.
struct SCondensingGas {
    double b = -800;
    double a = std::log(700.0) + 800 / 81.0;  // saturation pressure 700 mmHg at 81 K
    SGasPropertyData data;
    SCondensingGas()
    {
        data.criticalTemperature = 150;
        data.criticalPressure = 30000;
        data.pressures = Vector({0, 500, 1000});
        data.temperatures = Vector({70, 80, 90});
        data.psat = Vector({std::exp(a + b / 70), std::exp(a + b / 80), std::exp(a + b / 90)});
        data.psub = Vector({0, 0, 0});
        data.gamma = Vector({0, 0, 0});
        data.vliquid = Vector({0, 0, 0});
        data.z = Matrix({{1, 1, 1}, {-1, -1, 0.98}, {-1, -1, 0.96}});
    }
};

TEST(GasCompressibilityTableTest, CompressibilityAtFallsBackToTheSaturationTemperatureWithinFiveKelvin)
{
    const CGasCompressibilityTable table = TableOf(SCondensingGas().data);
    EXPECT_EQ(table.Compressibility(700, 77), -1.0);

    double usedT = 0;
    // Saturation at 81 K; there row 500 gives 0.98 and row 1000 0.96.
    EXPECT_NEAR(table.CompressibilityAt(700, 77, &usedT), 0.98 + (0.96 - 0.98) * 200 / 500, 1e-9);
    EXPECT_NEAR(usedT, 81, 1e-9);

    // 11 K from the saturation temperature: no fallback.
    EXPECT_EQ(table.CompressibilityAt(700, 70, &usedT), -1.0);
    EXPECT_EQ(usedT, 70);

    // A value at the point itself is taken as it is.
    EXPECT_NEAR(table.CompressibilityAt(500, 90, &usedT), 0.98, 1e-12);
    EXPECT_EQ(usedT, 90);
    EXPECT_NEAR(table.CompressibilityAt(500, 90), 0.98, 1e-12);
}

TEST(GasCompressibilityTableTest, SaturationPressureFollowsClausiusClapeyronBetweenEntries)
{
    const CGasCompressibilityTable table = TableOf(Nitrogen());
    double p = 0;
    ASSERT_TRUE(table.SaturationPressure(p, 77, false));
    EXPECT_NEAR(p, 700, 1e-9);
    ASSERT_TRUE(table.SaturationPressure(p, 87, false));
    EXPECT_NEAR(p, 1400, 1e-9);
    // ln p = 12.581460805914926 - 464.3392962571071 / T
    ASSERT_TRUE(table.SaturationPressure(p, 82, false));
    EXPECT_NEAR(p, 1011.0922501693336, 1e-9);
    ASSERT_TRUE(table.SaturationPressure(p, 100, false));  // beyond the last entry: extended
    EXPECT_NEAR(p, std::exp(12.581460805914926 - 464.3392962571071 / 100), 1e-9);
}

TEST(GasCompressibilityTableTest, SaturationPressureIsRefusedWhereItCannotBeGiven)
{
    const CGasCompressibilityTable table = TableOf(Nitrogen());
    double p = -5;
    EXPECT_FALSE(table.SaturationPressure(p, 0, false));
    EXPECT_FALSE(table.SaturationPressure(p, -10, false));
    EXPECT_FALSE(table.SaturationPressure(p, 126.2, false));  // above the critical temperature
    EXPECT_FALSE(table.SaturationPressure(p, 80, true));      // no sublimation pressures
    EXPECT_FALSE(CGasCompressibilityTable().SaturationPressure(p, 80, false));
    EXPECT_EQ(p, -5);

    SGasPropertyData flat = Nitrogen();
    flat.psat = Vector({700, 700});  // equal neighbours carry no line
    EXPECT_FALSE(TableOf(flat).SaturationPressure(p, 80, false));
    EXPECT_FALSE(TableOf(flat).SaturationTemperature(p, 700, false));
}

TEST(GasCompressibilityTableTest, SublimationPressureUsesItsOwnVector)
{
    SGasPropertyData data = Nitrogen();
    data.psub = Vector({100, 300});
    const CGasCompressibilityTable table = TableOf(data);
    double p = 0;
    ASSERT_TRUE(table.SaturationPressure(p, 87, true));
    EXPECT_NEAR(p, 300, 1e-9);
    double t = 0;
    ASSERT_TRUE(table.SaturationTemperature(t, 100, true));
    EXPECT_NEAR(t, 77, 1e-9);
    ASSERT_TRUE(table.SaturationTemperature(t, 700, true));  // beyond psub's range: still psub's line
    const double b = (std::log(300.0) - std::log(100.0)) / (1 / 87.0 - 1 / 77.0);
    EXPECT_NEAR(t, b / (std::log(700.0) - (std::log(100.0) - b / 77)), 1e-9);
}

TEST(GasCompressibilityTableTest, SaturationTemperatureInvertsTheFit)
{
    const CGasCompressibilityTable table = TableOf(Nitrogen());
    double t = 0;
    ASSERT_TRUE(table.SaturationTemperature(t, 1000, false));
    EXPECT_NEAR(t, 81.84057033854018, 1e-9);
    // Sublimation asked, but the table has none: the saturation line answers.
    ASSERT_TRUE(table.SaturationTemperature(t, 1000, true));
    EXPECT_NEAR(t, 81.84057033854018, 1e-9);
    ASSERT_TRUE(table.SaturationTemperature(t, 1400, false));
    EXPECT_NEAR(t, 87, 1e-9);

    t = -5;
    EXPECT_FALSE(table.SaturationTemperature(t, 0, false));
    EXPECT_FALSE(table.SaturationTemperature(t, 30000, false));  // above the critical pressure
    EXPECT_EQ(t, -5);
}

TEST(GasCompressibilityTableTest, SaturationTemperatureAtTheFitsInterceptIs273Point15)
{
    SGasPropertyData data = Nitrogen();
    data.criticalPressure = 1e6;  // exp(A) is about 291,000 mmHg
    const CGasCompressibilityTable table = TableOf(data);
    // The same arithmetic as the fit, then a pressure whose logarithm is exactly A.
    const double b = (std::log(1400.0) - std::log(700.0)) / (1 / 87.0 - 1 / 77.0);
    const double a = std::log(700.0) - b / 77;
    double p = std::exp(a);
    for (int step = 0; step < 64 && std::log(p) != a; ++step)
        p = std::log(p) < a ? std::nextafter(p, 1e300) : std::nextafter(p, 0.0);
    ASSERT_EQ(std::log(p) - a, 0.0);
    ASSERT_LE(p, table.GetCriticalPressure());
    double t = 0;
    ASSERT_TRUE(table.SaturationTemperature(t, p, false));
    EXPECT_EQ(t, 273.1499938964844);
}

TEST(GasCompressibilityTableTest, LiquidMolarVolumeInterpolatesOverItsFirstRunOfValues)
{
    SGasPropertyData data = Nitrogen();
    data.temperatures = Vector({60, 70, 80, 90, 100});
    data.vliquid = Vector({0, 34, 35, 0, 40});
    const CGasCompressibilityTable table = TableOf(data);
    EXPECT_NEAR(table.LiquidMolarVolume(70), 34, 1e-12);
    EXPECT_NEAR(table.LiquidMolarVolume(75), 34.5, 1e-12);
    EXPECT_NEAR(table.LiquidMolarVolume(80), 35, 1e-12);
    EXPECT_NEAR(table.LiquidMolarVolume(65), 33.5, 1e-12);  // below the run: extended
    EXPECT_EQ(table.LiquidMolarVolume(85), 0);              // above the run's last temperature
    EXPECT_EQ(table.LiquidMolarVolume(100), 0);             // the later value is not used

    data.vliquid = Vector({0, 34, 0, 0, 0});
    EXPECT_EQ(TableOf(data).LiquidMolarVolume(65), 34);      // a run of one
    EXPECT_EQ(TableOf(data).LiquidMolarVolume(75), 0);
    data.vliquid = Vector({0, 0, 0, 0, 0});
    EXPECT_EQ(TableOf(data).LiquidMolarVolume(75), 0);
    data.vliquid = Vector({30, 31});  // shorter than the axis, as a damaged section may hold
    EXPECT_NEAR(TableOf(data).LiquidMolarVolume(65), 30.5, 1e-12);
}

TEST(GasCompressibilityTableTest, ConstantsAreAnsweredAsStored)
{
    const CGasCompressibilityTable table = TableOf(Nitrogen());
    const CGasCompressibilityBase& base = table;
    EXPECT_EQ(base.GetNumberOfAtoms(), 2);
    EXPECT_EQ(base.GetMolecularWeight(), 28.0134);
    EXPECT_EQ(base.GetCriticalTemperature(), 126.192);
    EXPECT_EQ(base.GetCriticalPressure(), 25527.6);
    EXPECT_EQ(base.GetTriplePointTemperature(), 63.151);
}

TEST(GasCompressibilityTableTest, ResetKeepsTheGridAndClearsConstantsAndVectors)
{
    CGasCompressibilityTable table = TableOf(Nitrogen());
    table.Reset();
    const SGasPropertyData& d = table.GetData();
    const SGasPropertyData defaults;
    EXPECT_EQ(d.numberOfAtoms, 1);
    EXPECT_EQ(d.mfcFactor, 1.0);
    EXPECT_EQ(d.specificHeatCapacity, 1.0);
    EXPECT_EQ(d.kalrez, 0);
    EXPECT_EQ(d.molecularWeight, defaults.molecularWeight);
    EXPECT_EQ(d.criticalTemperature, 0);
    EXPECT_EQ(d.triplePointPressure, 0);
    ExpectSameVector(d.psat, Vector({0, 0}), "psat");
    ExpectSameVector(d.vliquid, Vector({0, 0}), "vliquid");
    ExpectSameVector(d.pressures, Nitrogen().pressures, "pressures");
    EXPECT_EQ(d.z.At(2, 1), 0.99);
    EXPECT_FALSE(table.IsEmpty());
}

TEST(GasCompressibilityTableTest, EmptyWhenEitherAxisIsEmptyAndCopiesAreWhole)
{
    EXPECT_TRUE(CGasCompressibilityTable().IsEmpty());
    SGasPropertyData noTemperatures = Nitrogen();
    noTemperatures.temperatures = CNumVector<double>();
    EXPECT_TRUE(TableOf(noTemperatures).IsEmpty());

    CGasCompressibilityTable copy;
    const CGasCompressibilityTable original = TableOf(Nitrogen());
    copy = original;
    ExpectSameData(copy.GetData(), original.GetData());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
