#include <cmath>
#include <gtest/gtest.h>

#include "isotherm/models/GasLaw.h"
#include "tests/isotherm/models/FreeSpaceFakeGas.h"

namespace VESTRA_TEST_FILE {

namespace {

// 273.15 K as the formulas hold it (single precision).
constexpr double K = 273.1499938964844;

struct SFormulaCase {
    const char* name;
    double result;
    double expected;
};

double Ratio(double p, double tc = 77.35)
{
    double ratio = -1;
    ThermalTranspirationCorrect(p, 9.53, 3.86, tc, 298, &ratio);
    return ratio;
}

// Hand-worked values: W 16, C 45, alpha 6.2e-5 unless a case says otherwise.
const SFormulaCase kExact[] = {
    {"ColdZoneAt77K", ColdZoneFreeSpace(16, 45, 77.35, 298), 39.16610015862225},
    {"ColdZoneAtReferenceIsWholeCold", ColdZoneFreeSpace(16, 45, 298, 298), 45},
    {"ColdZoneNeverAboveCold", ColdZoneFreeSpace(16, 45, 200, 298), 45},
    {"ColdZoneZeroWhenWarmExceedsCold", ColdZoneFreeSpace(50, 45, 77.35, 298), 0},
    {"GasAt150mmHg", FreeSpaceGasAmount(16, 45, 150, 77.35, 6.2e-5, 0, 0.0075), 8.895493219793195},
    {"SubtractForm", SubtractFreeSpaceGasAmount(20, 16, 45, 150, 77.35, 6.2e-5, 0, 0.0075), 20 - 8.895493219793195},
    {"AddForm", AddFreeSpaceGasAmount(20, 16, 45, 150, 77.35, 6.2e-5, 0, 0.0075), 20 + 8.895493219793195},
    // Above 170 K the factor and the correction drop out; the alpha term stays.
    {"Above170KeepsAlpha", FreeSpaceGasAmount(16, 45, 150, 200, 6.2e-5, 0.5, 0.0075), 8.964177631578947},
    {"Above170WithoutAlpha", FreeSpaceGasAmount(16, 45, 150, 200, 0, 0.5, 0.0075), 45 * (150 / K) * K / 760},
    // The correction k scales the alpha term of the cold zone below 170 K.
    {"CorrectionHalvesAlphaTerm", FreeSpaceGasAmount(16, 45, 150, 77.35, 6.2e-5, 0.5, 0),
     (39.16610015862225 * 6.2e-5 * 150 * 0.5 + 45 - 0.0) * (150 / K) * K / 760},
    {"ExpansionDoublesPressure", FreeSpaceFromExpansion(10, 200, 100, 298), 10 * K / 298},
    {"ExpansionTinyP2", FreeSpaceFromExpansion(10, 200, 5e-10, 298), 0},
    {"ExpansionZeroT", FreeSpaceFromExpansion(10, 200, 100, 0), 0},
    {"NonidealitySubtract", NonidealitySubtract(30, 40, 380, 1e-4), 30 - 1.038 * 40 * 380 / 760},
    {"NonidealityAdd", NonidealityAdd(30, 40, 380, 1e-4), 30 + 1.038 * 40 * 380 / 760},
    {"TranspirationNoPressure", ThermalTranspirationCorrect(0, 9.53, 3.86, 77.35, 298), 0},
    {"TranspirationNoPressureRatio", Ratio(0), 1},
    {"TranspirationNoColdTRatio", Ratio(0.01, 0), 1},
};

class GasLawExact : public testing::TestWithParam<SFormulaCase> {};

TEST_P(GasLawExact, ToTheLastBit)
{
    EXPECT_EQ(GetParam().result, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(FreeSpaceGasLawTest, GasLawExact, testing::ValuesIn(kExact),
                         [](const testing::TestParamInfo<SFormulaCase>& info) { return info.param.name; });

TEST(FreeSpaceGasLawTest, TranspirationRatiosFromLowToHighPressure)
{
    const std::pair<double, double> cases[] = {
        {0.001, 0.584817}, {0.01, 0.792164}, {0.05, 0.964759}, {0.1, 0.988851}, {1.0, 0.999862}};
    for (auto [p, ratio] : cases) {
        double r = 0;
        const double corrected = ThermalTranspirationCorrect(p, 9.53, 3.86, 77.35, 298, &r);
        EXPECT_NEAR(r, ratio, 5e-7) << p;
        EXPECT_EQ(corrected, r * p) << p;
    }
    EXPECT_NEAR(Ratio(1e-12), std::sqrt(77.35 / 298), 1e-9);
    EXPECT_NEAR(Ratio(1e-12, 77.3), std::sqrt(77.3 / 298), 1e-9);
}

TEST(FreeSpaceGasLawTest, StpVolumeUsesZAndTakesOneWhereThereIsNone)
{
    // 760 mmHg in 22.4 cm3 at 273.15 K is 22.4 cm3 STP for an ideal gas.
    EXPECT_DOUBLE_EQ(StpVolumeFromPVT(760, 22.4, K, CFakeGas(1.0)), 22.4);
    EXPECT_DOUBLE_EQ(StpVolumeFromPVT(760, 22.4, K, CFakeGas(0.8)), 28.0);
    EXPECT_DOUBLE_EQ(StpVolumeFromPVT(760, 22.4, K, CFakeGas(0.0)), 22.4);
    EXPECT_DOUBLE_EQ(StpVolumeFromPVT(760, 22.4, K, CFakeGas(-2.0)), 22.4);
    EXPECT_EQ(StpVolumeFromPVT(760, 22.4, 0, CFakeGas(1.0)), 0.0);
}

TEST(FreeSpaceGasLawTest, CompressibleSplitDividesEachZoneByItsZ)
{
    // Ambient 298 K: the same cold zone as the ideal split.
    const double c = 39.16610015862225;
    const CFakeGas gas(0.9, 200);  // Z 0.9 in the bath, none (taken as 1) at ambient
    const double expected = 150 / 760.0 * ((45 - c) / 1.0 + c / 0.9);
    EXPECT_DOUBLE_EQ(FreeSpaceGasCompressible(16, 45, 150, 298, 77.35, gas), expected);
    EXPECT_DOUBLE_EQ(AddFreeSpaceGasCompressible(5, 16, 45, 150, 298, 77.35, gas), 5 + expected);
}

TEST(FreeSpaceGasLawTest, AdsorbedPhaseTermOfTheCompressibleSubtraction)
{
    const CFakeGas gas(0.9);
    const double q = 50 - FreeSpaceGasCompressible(16, 45, 600, 298, 77.35, gas);
    EXPECT_EQ(SubtractFreeSpaceGasCompressible(50, 16, 45, 600, 298, 77.35, gas, 0), q);
    const double share = 1 - 600 * 34.7 * K / (0.9 * 22414 * 77.35 * 760);
    EXPECT_DOUBLE_EQ(SubtractFreeSpaceGasCompressible(50, 16, 45, 600, 298, 77.35, gas, 34.7), q / share);
    // No Z in the bath or no bath temperature: the excess quantity as it is.
    EXPECT_EQ(SubtractFreeSpaceGasCompressible(50, 16, 45, 600, 298, 77.35, CFakeGas(0.9, 50), 34.7),
              50 - FreeSpaceGasCompressible(16, 45, 600, 298, 77.35, CFakeGas(0.9, 50)));
    // A liquid volume so large that the term would divide by 0 or flip the sign is left out.
    EXPECT_EQ(SubtractFreeSpaceGasCompressible(50, 16, 45, 600, 298, 77.35, gas, 1e9), q);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
