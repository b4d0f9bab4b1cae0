#include "isotherm/gas/NISTRefPropCompressibility.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/isotherm/gas/RefPropTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace refprop_test;

class NISTRefPropCompressibilityTest : public ::testing::Test {
protected:
    // A missing log is reported as a failure, and the static empty log then keeps the returned
    // reference valid, so the test can go on without dereferencing null.
    SFakeRefPropLog& Log()
    {
        SFakeRefPropLog* log = folder.Log();
        EXPECT_NE(log, nullptr);
        static SFakeRefPropLog none;
        return log ? *log : none;
    }

    // The fluids are there before the binding lists them.
    static const fs::path& WithFluids(const ProgramFolder& folder)
    {
        folder.AddFluid("nitrogen.fld", FluidText("N2"));
        folder.AddFluid("argon.fld", FluidText("Ar", "FAKE 39.948 83.806 150.687 4863 0.98 -1"));
        return folder.Path();
    }

    // The folder has to stay declared before refProp: members are initialised in declaration
    // order, and WithFluids writes into the folder while refProp is being initialised. Destruction
    // runs the other way, so the binding goes first.
    ProgramFolder folder;
    CNISTRefProp refProp{WithFluids(folder)};
};

TEST_F(NISTRefPropCompressibilityTest, TheConstantsAreReadOnceFromTheAdsorptivesFluid)
{
    const CNISTRefPropCompressibility model(CStr(L"n2"), refProp);
    EXPECT_EQ(model.GetFluidName(), CStr(L"nitrogen"));
    EXPECT_EQ(model.GetMolecularWeight(), NitrogenWeight);
    EXPECT_EQ(model.GetTriplePointTemperature(), NitrogenTriplePoint);
    EXPECT_EQ(model.GetCriticalTemperature(), NitrogenCriticalT);
    // The library reports kPa and the model mmHg: 3395.8 / 0.1333224 is about 25470.6 mmHg.
    EXPECT_DOUBLE_EQ(model.GetCriticalPressure(), NitrogenCriticalKPa / KPaPerMmHg);
    EXPECT_EQ(model.GetNumberOfAtoms(), 1);
    EXPECT_EQ(Log().infoCalls, 1);
    EXPECT_NEAR(model.Compressibility(700.0, 77.0), NitrogenZ, 1e-12);
    // Still one call: a compressibility query does not read the constants again.
    EXPECT_EQ(Log().infoCalls, 1);
}

TEST_F(NISTRefPropCompressibilityTest, SaturationStopsAtTheCriticalPointWithoutAskingTheLibrary)
{
    const CNISTRefPropCompressibility model(CStr(L"N2"), refProp);
    // Counted after the model is built, so library calls made during construction do not matter.
    const int calls = Log().satTCalls;

    double pressure = -1;
    // The critical temperature itself still reaches the library, which answers 126.192 x 10 =
    // 1261.92 kPa, about 9465.2 mmHg.
    ASSERT_TRUE(model.SaturationPressure(pressure, NitrogenCriticalT, false));
    EXPECT_DOUBLE_EQ(pressure, NitrogenCriticalT * 10.0 / KPaPerMmHg);
    EXPECT_EQ(Log().satTCalls, calls + 1);
    ASSERT_TRUE(model.SaturationPressure(pressure, 60.0, true));
    EXPECT_EQ(Log().lastPhase, 3);

    pressure = -1;
    // NaN compares false with everything, so a plain "above critical" test would let it through;
    // it must be refused like zero and negative temperatures.
    for (double t : {NitrogenCriticalT + 1e-9, 0.0, -5.0, std::nan("")}) {
        EXPECT_FALSE(model.SaturationPressure(pressure, t, false)) << t;
        EXPECT_EQ(pressure, -1.0);
    }
    // Only the two answered queries above were counted; the four refused ones never reached the
    // library.
    EXPECT_EQ(Log().satTCalls, calls + 2);

    const double criticalPressure = model.GetCriticalPressure();
    double temperature = -1;
    ASSERT_TRUE(model.SaturationTemperature(temperature, 760.0, false));
    EXPECT_DOUBLE_EQ(temperature, 760.0 * KPaPerMmHg / 10.0);
    const int pressureCalls = Log().satPCalls;
    temperature = -1;
    for (double p : {criticalPressure * 1.0001, 0.0, -1.0}) {
        EXPECT_FALSE(model.SaturationTemperature(temperature, p, false)) << p;
        EXPECT_EQ(temperature, -1.0);
    }
    EXPECT_EQ(Log().satPCalls, pressureCalls);
}

TEST_F(NISTRefPropCompressibilityTest, TheLiquidMolarVolumeComesFromTheLiquidDensity)
{
    const CNISTRefPropCompressibility model(CStr(L"N2"), refProp);
    EXPECT_DOUBLE_EQ(model.LiquidMolarVolume(77.0), 50.0);
    EXPECT_EQ(Log().lastPhase, 2);
    // The stand-in fails above the critical temperature.
    EXPECT_EQ(model.LiquidMolarVolume(200.0), 0.0);
}

TEST_F(NISTRefPropCompressibilityTest, ModelsOfTwoFluidsUsedInTurnEachSelectTheirOwn)
{
    const CNISTRefPropCompressibility nitrogen(CStr(L"N2"), refProp);
    const CNISTRefPropCompressibility argon(CStr(L"Ar"), refProp);
    EXPECT_EQ(argon.GetMolecularWeight(), 39.948);
    // Argon was built last and is the selected fluid here. The calls below switch to nitrogen, to
    // argon and back to nitrogen; the second argon call needs no switch, which makes three
    // set-ups.
    const int calls = Log().setUpCalls;
    EXPECT_NEAR(nitrogen.Compressibility(700.0, 77.0), NitrogenZ, 1e-12);
    EXPECT_NEAR(argon.Compressibility(700.0, 87.0), 0.98, 1e-12);
    EXPECT_NEAR(argon.Compressibility(500.0, 87.0), 0.98, 1e-12);
    EXPECT_NEAR(nitrogen.Compressibility(700.0, 77.0), NitrogenZ, 1e-12);
    EXPECT_EQ(Log().setUpCalls, calls + 3);
}

TEST_F(NISTRefPropCompressibilityTest, AnAdsorptiveWithoutFluidFileAnswersNothing)
{
    const CNISTRefPropCompressibility model(CStr(L"Krypton"), refProp);
    EXPECT_TRUE(model.GetFluidName().IsEmpty());
    EXPECT_EQ(model.GetMolecularWeight(), 0.0);
    EXPECT_EQ(model.GetCriticalTemperature(), 0.0);
    EXPECT_EQ(model.Compressibility(700.0, 77.0), -1.0);
    EXPECT_EQ(model.LiquidMolarVolume(77.0), 0.0);
    double value = 9;
    EXPECT_FALSE(model.SaturationPressure(value, 77.0, false));
    EXPECT_FALSE(model.SaturationTemperature(value, 760.0, false));
    // Neither refused query wrote to its output.
    EXPECT_EQ(value, 9.0);
}

TEST(NISTRefPropCompressibilityAbsentTest, WithoutTheLibraryTheModelAnswersNothing)
{
    // The fluids folder is there but the library is not, so the fluid file alone must not yield
    // any constants.
    ProgramFolder folder(false, true);
    folder.AddFluid("nitrogen.fld", FluidText("N2"));
    CNISTRefProp refProp(folder.Path());
    const CNISTRefPropCompressibility model(CStr(L"N2"), refProp);
    EXPECT_EQ(model.GetMolecularWeight(), 0.0);
    EXPECT_EQ(model.Compressibility(700.0, 77.0), -1.0);
    EXPECT_EQ(model.LiquidMolarVolume(77.0), 0.0);
    double value = 9;
    EXPECT_FALSE(model.SaturationPressure(value, 77.0, false));
    EXPECT_EQ(value, 9.0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
