// The saturation pressures a bath near a temperature gives a gas, as the analysis checks
// take them: from the gas's saturation table where it spans the temperature, else from its
// properties, else from the shipped gas property file.
#include "operation/analysis/PoSaturationBand.h"

#include <gtest/gtest.h>

#include "isotherm/gas/GasCompressibilityTable.h"
#include "isotherm/numeric/PsatVsT.h"
#include "tests/support/EnvironmentPath.h"

namespace VESTRA_TEST_FILE {

namespace {

CStr ShippedFile(const char* gas)
{
    return CStr::FromUtf8((GasDataFolder() / (std::string(gas) + ".FPI")).string());
}

}  // namespace

// A table of 700 mmHg at 76 K and 800 at 78 K spans 77 K: its own entries bound the band
// (a bath 3 K off lies past them), and its fit gives 748.981 mmHg there, as the wizard's
// entered-Po check has it. At 90 K it gives the Po a run there measures: ln p along its end
// entries' line, slope ln(800/700) / (1/78 - 1/76) = -395.787 K, so
// 700 exp(-395.787 (1/90 - 1/76)) = 1573.678 mmHg, and 1352.254 and 1813.529 mmHg at 87 and
// 93 K; the property file has no say then.
TEST(PoSaturationBand, TheTableAnswersInsideAndBeyondItsEnds)
{
    CPsatVsT table;
    table.Add(700.0, 76.0);
    table.Add(800.0, 78.0);
    const auto band = SaturationBandAt(77.0, table, nullptr, CStr());
    ASSERT_TRUE(band);
    EXPECT_NEAR(band->atBath, 748.981, 5e-4);
    EXPECT_TRUE(band->Holds(760.0));
    EXPECT_FALSE(band->Holds(5000.0));
    for (const CStr& file : {CStr(), CStr(u"/no/such/N2.FPI"), ShippedFile("N2")}) {
        const auto outside = SaturationBandAt(90.0, table, nullptr, file);
        ASSERT_TRUE(outside);
        EXPECT_NEAR(outside->atBath, 1573.678, 5e-4);
        EXPECT_NEAR(outside->low, 1352.254, 5e-4);
        EXPECT_NEAR(outside->high, 1813.529, 5e-4);
    }
    // One entry gives no line to extend: the table says nothing past it.
    CPsatVsT single;
    single.Add(760.0, 77.35);
    EXPECT_FALSE(SaturationBandAt(90.0, single, nullptr, CStr()));
}

// Nitrogen boils at 77.355 K under 760 mmHg and its saturation pressure rises by 11.2 % a
// kelvin there (5.58 kJ/mol / (R (77.35 K)^2)): 760 exp(-0.112 x 0.055) = 755.3 mmHg at
// 77.3 K. Clausius-Clapeyron with that heat, ln(p2/p1) = 5580 / 8.314 (1/T1 - 1/T2),
// gives 755.3 exp(-0.3506) = 532 mmHg 3 K lower and 755.3 exp(0.3244) = 1045 mmHg 3 K
// higher (the heat grows as the liquid cools: the table's own lower end lies a little
// below). Krypton, below its triple point (115.8 K) at 77.3 K, has a saturation pressure of
// a few mmHg there.
TEST(PoSaturationBand, TheShippedGasDataAnswersWhereTheTableDoesNot)
{
    CPsatVsT empty;
    const auto nitrogen = SaturationBandAt(77.3, empty, nullptr, ShippedFile("N2"));
    ASSERT_TRUE(nitrogen);
    EXPECT_NEAR(nitrogen->atBath, 755.3, 2.0);
    EXPECT_NEAR(nitrogen->low, 532.0, 20.0);
    EXPECT_NEAR(nitrogen->high, 1045.0, 20.0);
    EXPECT_TRUE(nitrogen->Holds(760.0));
    EXPECT_TRUE(nitrogen->Holds(570.0));
    EXPECT_FALSE(nitrogen->Holds(5000.0));
    EXPECT_FALSE(nitrogen->Holds(100.0));

    const auto krypton = SaturationBandAt(77.3, empty, nullptr, ShippedFile("Kr"));
    ASSERT_TRUE(krypton);
    EXPECT_GT(krypton->atBath, 1.0);
    EXPECT_LT(krypton->atBath, 4.0);
    EXPECT_TRUE(krypton->Holds(2.5));
    EXPECT_FALSE(krypton->Holds(760.0));

    // The gas's own properties come before the file.
    CGasCompressibilityTable loaded;
    ASSERT_LE(loaded.Load(ShippedFile("N2")), NGasFileStatus::LastReadable);
    const auto fromProperties = SaturationBandAt(77.3, empty, &loaded, CStr(u"/no/such/N2.FPI"));
    ASSERT_TRUE(fromProperties);
    EXPECT_DOUBLE_EQ(fromProperties->atBath, nitrogen->atBath);
}

}  // namespace VESTRA_TEST_FILE
