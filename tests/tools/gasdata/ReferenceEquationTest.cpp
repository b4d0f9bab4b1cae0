// The equations of state as the generator evaluates them, against the values their
// papers and the standards give: normal boiling points, the carbon dioxide vapour
// pressure at 0 degC, critical and triple points, and the dilute-gas limit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tools/gasdata/EquationOfState.h"
#include "tools/gasdata/FluidState.h"
#include "tools/gasdata/GasSources.h"

namespace VESTRA_TEST_FILE {

using namespace gasdata;

namespace {

const SGasSource& Gas(const std::string& name)
{
    const SGasSource* gas = FindGasSource(name);
    if (!gas)
        throw std::runtime_error("no gas " + name);
    return *gas;
}

double SaturationPressure(const std::string& name, double temperature)
{
    const CFluidState fluid(Gas(name).equation);
    const std::optional<SSaturation> saturation = fluid.Saturation(temperature);
    return saturation ? saturation->pressure : -1;
}

}  // namespace

TEST(ReferenceEquationTest, NormalBoilingPointsGive760MmHg)
{
    struct SCase {
        const char* gas;
        double boilingPoint;  // K
    };
    for (const SCase& c : {SCase{"N2", 77.355}, SCase{"Ar", 87.302}, SCase{"O2", 90.188}, SCase{"Kr", 119.73}}) {
        const SGasSource& gas = Gas(c.gas);
        const CFluidState fluid(gas.equation);
        const std::optional<double> t = fluid.SaturationTemperature(760 * PascalPerMmHg, c.boilingPoint - 1, c.boilingPoint + 1);
        ASSERT_TRUE(t) << c.gas;
        EXPECT_NEAR(*t, c.boilingPoint, 0.01) << c.gas;
        EXPECT_NEAR(SaturationPressure(c.gas, c.boilingPoint) / PascalPerMmHg, 760, 1) << c.gas;
    }
}

TEST(ReferenceEquationTest, CarbonDioxideAtTheIcePoint)
{
    // 3.4851 MPa = 26 140 mmHg (Span & Wagner 1996, table of the saturated states).
    EXPECT_NEAR(SaturationPressure("CO2", 273.15) / 1e6, 3.4851, 0.0001);
    EXPECT_NEAR(SaturationPressure("CO2", 273.15) / PascalPerMmHg, 26140, 1);
}

TEST(ReferenceEquationTest, CriticalPointsAsPublished)
{
    struct SCase {
        const char* gas;
        double pressure;  // Pa at the published critical temperature and density
        double tolerance;
    };
    for (const SCase& c : {SCase{"N2", 3.3958e6, 1e-4}, SCase{"Ar", 4.863e6, 1e-4}, SCase{"Kr", 5.525e6, 2e-4},
                           SCase{"O2", 5.043e6, 1e-4}, SCase{"CO2", 7.3773e6, 1e-4}, SCase{"He", 228322, 1e-4}}) {
        const SEquationOfState& eos = Gas(c.gas).equation;
        const CFluidState fluid(eos);
        EXPECT_NEAR(fluid.Pressure(eos.criticalTemperature, eos.criticalDensity * (1 + 1e-9)) / c.pressure, 1, c.tolerance)
            << c.gas;
        // Two phases just below the critical temperature, none above it.
        const std::optional<SSaturation> below = fluid.Saturation(eos.criticalTemperature * 0.99);
        ASSERT_TRUE(below) << c.gas;
        EXPECT_LT(below->pressure, c.pressure) << c.gas;
        EXPECT_GT(below->liquidDensity, eos.criticalDensity) << c.gas;
        EXPECT_LT(below->vapourDensity, eos.criticalDensity) << c.gas;
        EXPECT_FALSE(fluid.Saturation(eos.criticalTemperature + 0.01)) << c.gas;
    }
}

TEST(ReferenceEquationTest, TriplePointPressuresAsPublished)
{
    struct SCase {
        const char* gas;
        double pressure;  // Pa
        double tolerance;
    };
    // Span et al. 2000: 12.5198 kPa; Tegeler et al. 1999: 68.891 kPa; Lemmon & Span 2006:
    // 73.53 kPa; Schmidt & Wagner 1985: 0.14628 kPa; Span & Wagner 1996: 0.51795 MPa.
    for (const SCase& c : {SCase{"N2", 12519.8, 2e-4}, SCase{"Ar", 68891, 2e-4}, SCase{"Kr", 73530, 5e-4},
                           SCase{"O2", 146.28, 1e-3}, SCase{"CO2", 517950, 2e-4}}) {
        const SEquationOfState& eos = Gas(c.gas).equation;
        EXPECT_NEAR(SaturationPressure(c.gas, eos.triplePointTemperature) / c.pressure, 1, c.tolerance) << c.gas;
    }
}

TEST(ReferenceEquationTest, DiluteGasLimitAndSecondVirialCoefficient)
{
    for (const SGasSource& gas : GetGasSources()) {
        const CFluidState fluid(gas.equation);
        const std::optional<double> dilute = fluid.GasCompressibility(300, 1 * PascalPerMmHg);
        ASSERT_TRUE(dilute) << gas.fileName;
        EXPECT_NEAR(*dilute, 1, 1e-5) << gas.fileName;
        // Z - 1 = B p / (R T) to first order in p (at 76 mmHg the next term is below 2e-7).
        const double b = fluid.SecondVirialCoefficient(300);
        const double p = 76 * PascalPerMmHg;
        EXPECT_NEAR(*fluid.GasCompressibility(300, p) - 1, b * p / (gas.equation.gasConstant * 300), 3e-7)
            << gas.fileName;
        // Attraction wins at the bath temperature, except for helium.
        const double atBath = fluid.SecondVirialCoefficient(gas.bathTemperature);
        if (gas.nonCondensing)
            EXPECT_GT(atBath, 0) << gas.fileName;
        else
            EXPECT_LT(atBath, 0) << gas.fileName;
    }
    // Nitrogen at 300 K: B = -4.5 cm3/mol; helium: +11.8 cm3/mol.
    EXPECT_NEAR(CFluidState(Gas("N2").equation).SecondVirialCoefficient(300) * 1e6, -4.5, 0.2);
    EXPECT_NEAR(CFluidState(Gas("He").equation).SecondVirialCoefficient(300) * 1e6, 11.8, 0.2);
}

TEST(ReferenceEquationTest, IdealGasHeatCapacities)
{
    // Monatomic gases 5/2 R; nitrogen at 298.15 K 29.12 J/(mol K), carbon dioxide 37.13.
    EXPECT_DOUBLE_EQ(IdealGasHeatCapacity(Gas("Ar").equation, 298.15), 2.5);
    EXPECT_NEAR(IdealGasHeatCapacity(Gas("N2").equation, 298.15) * 8.31451, 29.12, 0.02);
    EXPECT_NEAR(IdealGasHeatCapacity(Gas("CO2").equation, 298.15) * 8.31451, 37.13, 0.05);
}

}  // namespace VESTRA_TEST_FILE
