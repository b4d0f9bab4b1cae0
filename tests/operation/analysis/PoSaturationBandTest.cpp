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

// A table of 700 mmHg at 76 K and 800 at 78 K spans 77 K: its fit, ln p along its entries'
// line, slope ln(800/700) / (1/78 - 1/76) = -395.787 K, gives 748.981 mmHg there, as the
// wizard's entered-Po check has it, and 676.270 and 826.278 mmHg a kelvin and a half either
// side (75.5 and 78.5 K). At 90 K it gives the Po a run there measures, along the same line:
// 700 exp(-395.787 (1/90 - 1/76)) = 1573.678 mmHg, and 1460.647 and 1691.318 mmHg at 88.5
// and 91.5 K; the property file has no say then.
TEST(PoSaturationBand, TheTableAnswersInsideAndBeyondItsEnds)
{
    CPsatVsT table;
    table.Add(700.0, 76.0);
    table.Add(800.0, 78.0);
    const auto band = SaturationBandAt(77.0, table, nullptr, CStr());
    ASSERT_TRUE(band);
    EXPECT_NEAR(band->atBath, 748.981, 5e-4);
    EXPECT_NEAR(band->low, 676.270, 5e-4);
    EXPECT_NEAR(band->high, 826.278, 5e-4);
    EXPECT_TRUE(band->Holds(760.0));
    EXPECT_FALSE(band->Holds(5000.0));
    for (const CStr& file : {CStr(), CStr(u"/no/such/N2.FPI"), ShippedFile("N2")}) {
        const auto outside = SaturationBandAt(90.0, table, nullptr, file);
        ASSERT_TRUE(outside);
        EXPECT_NEAR(outside->atBath, 1573.678, 5e-4);
        EXPECT_NEAR(outside->low, 1460.647, 5e-4);
        EXPECT_NEAR(outside->high, 1691.318, 5e-4);
    }
    // One entry gives no line to extend: the table says nothing past it.
    CPsatVsT single;
    single.Add(760.0, 77.35);
    EXPECT_FALSE(SaturationBandAt(90.0, single, nullptr, CStr()));
}

// The shipped nitrogen file (data/gas/N2.FPI) holds its saturation pressure every half
// kelvin, ln p linear in 1/T between them: 728.701878 mmHg at 77 K and 773.075401 at 77.5 K
// give 755.080 mmHg at 77.3 K; the band a kelvin and a half either side runs from 630.143
// mmHg at 75.8 K (between 607.191825 and 645.817952 at 75.5 and 76 K) to 898.101 mmHg at
// 78.8 K (between 867.979091 and 918.628269 at 78.5 and 79 K). At 75 K the file has 570.366757
// mmHg, and 470.137559 and 686.302111 at 73.5 and 76.5 K: the 760 mmHg of a bath of 77.35 K
// is no saturation pressure of a bath of 75 K, nor 570 mmHg one of 77.3 K. Krypton, below its
// triple point (115.8 K) at 77.3 K, has a saturation pressure of a few mmHg there.
TEST(PoSaturationBand, TheShippedGasDataAnswersWhereTheTableDoesNot)
{
    CPsatVsT empty;
    const auto nitrogen = SaturationBandAt(77.3, empty, nullptr, ShippedFile("N2"));
    ASSERT_TRUE(nitrogen);
    EXPECT_NEAR(nitrogen->atBath, 755.080, 5e-4);
    EXPECT_NEAR(nitrogen->low, 630.143, 5e-4);
    EXPECT_NEAR(nitrogen->high, 898.101, 5e-4);
    EXPECT_TRUE(nitrogen->Holds(760.0));
    EXPECT_FALSE(nitrogen->Holds(570.0));
    EXPECT_FALSE(nitrogen->Holds(5000.0));
    EXPECT_FALSE(nitrogen->Holds(100.0));

    const auto at75 = SaturationBandAt(75.0, empty, nullptr, ShippedFile("N2"));
    ASSERT_TRUE(at75);
    EXPECT_NEAR(at75->atBath, 570.366757, 1e-6);
    EXPECT_NEAR(at75->low, 470.137559, 1e-6);
    EXPECT_NEAR(at75->high, 686.302111, 1e-6);
    EXPECT_FALSE(at75->Holds(760.0));
    EXPECT_TRUE(at75->Holds(570.367));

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
