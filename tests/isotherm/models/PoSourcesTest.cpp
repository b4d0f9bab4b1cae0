// Where the Po models take the analysis temperature and Po from: entered values,
// a gas's property table or a Psat-versus-temperature fit; refused lookups and a
// temperature of 0 give 0, never NaN or infinity.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "isotherm/models/PoAdjusted.h"
#include "isotherm/models/PoEntered.h"
#include "isotherm/models/PoFromPsat.h"
#include "isotherm/models/PoFromT.h"
#include "isotherm/models/PoMeasured.h"
#include "isotherm/numeric/PsatVsT.h"
#include "tests/isotherm/models/PoFakeGas.h"

namespace VESTRA_TEST_FILE {

namespace {

using po_test::CFakeGas;

constexpr std::uint32_t kMinute = 60000;

// Psat of the second gas to the bath temperature: T = 70 + P / 100.
CFakeGas PsatGas()
{
    CFakeGas gas;
    gas.tAtPsat = [](double p) { return 70.0 + p / 100.0; };
    return gas;
}

// The analysis gas: Po = 10 T.
CFakeGas AnalysisGas()
{
    CFakeGas gas;
    gas.psatAtT = [](double t) { return 10.0 * t; };
    return gas;
}

// Two entries give a two-term fit, ln P = c0 + c1 / T, exact at both entries.
CPsatVsT Fit(double p1, double t1, double p2, double t2)
{
    CPsatVsT fit;
    fit.Add(p1, t1);
    fit.Add(p2, t2);
    return fit;
}

TEST(PoSourcesTest, EnteredPoWithEachTemperatureSource)
{
    const CEnteredPo entered(760.0, 77.35, 298.0);
    EXPECT_EQ(entered.GetPo(), 760.0);
    EXPECT_EQ(entered.GetPoAtTime(123456), 760.0);
    EXPECT_EQ(entered.GetAnalysisTemperature(), 77.35);
    EXPECT_EQ(entered.GetAmbientTemperature(), 298.0);

    const CFakeGas gas = PsatGas();
    const CEnteredPo fromGas(760.0, gas, 295.0);
    EXPECT_DOUBLE_EQ(fromGas.GetAnalysisTemperature(), 77.6);
    EXPECT_EQ(fromGas.GetAmbientTemperature(), 295.0);
    ASSERT_EQ(gas.temperatureCalls.size(), 1u);
    EXPECT_TRUE(gas.temperatureCalls[0].sublimation);

    const CEnteredPo fromFit(200.0, Fit(200.0, 60.0, 2000.0, 80.0), 298.0);
    EXPECT_NEAR(fromFit.GetAnalysisTemperature(), 60.0, 1e-6);
}

TEST(PoSourcesTest, MeasuredTemperatureComesFromTheMeanReading)
{
    const CFakeGas gas = PsatGas();
    const CMeasuredPo model({700.0, 760.0}, {0, 10 * kMinute}, gas, 298.0);
    EXPECT_DOUBLE_EQ(model.GetAnalysisTemperature(), 77.3);
    const CMeasuredPo fromFit({100.0, 300.0}, {0, kMinute}, Fit(200.0, 60.0, 2000.0, 80.0), 298.0);
    EXPECT_NEAR(fromFit.GetAnalysisTemperature(), 60.0, 1e-6);
}

TEST(PoSourcesTest, PoFromTemperatureFallsBackToTheSublimationPressure)
{
    CFakeGas below = AnalysisGas();
    below.onlySublimation = true;
    const CPoFromT model(60.0, below, 298.0);
    EXPECT_DOUBLE_EQ(model.GetPo(), 600.0);
    EXPECT_DOUBLE_EQ(model.GetPoAtTime(5 * kMinute), 600.0);
    EXPECT_EQ(model.GetAnalysisTemperature(), 60.0);
    ASSERT_EQ(below.pressureCalls.size(), 2u);
    EXPECT_FALSE(below.pressureCalls[0].sublimation);
    EXPECT_TRUE(below.pressureCalls[1].sublimation);

    const CFakeGas above = AnalysisGas();
    EXPECT_DOUBLE_EQ(CPoFromT(77.35, above, 298.0).GetPo(), 773.5);
    EXPECT_EQ(above.pressureCalls.size(), 1u);

    EXPECT_NEAR(CPoFromT(80.0, Fit(200.0, 60.0, 2000.0, 80.0), 298.0).GetPo(), 2000.0, 1e-6);
}

// A bath outside the fit's table has its own Po, not the nearer end's: ln Po along the line
// of the end entries over 1/T, slope ln 10 / (1/80 - 1/60) = -552.62 K, so 2000 exp(-552.62
// (1/90 - 1/80)) = 4308.869 mmHg at 90 K and 200 exp(-552.62 (1/50 - 1/60)) = 31.698 at 50 K.
// A table of one entry has no line: its entry answers.
TEST(PoSourcesTest, PoFromTBeyondTheTableFollowsItsEndEntriesLine)
{
    const CPsatVsT fit = Fit(200.0, 60.0, 2000.0, 80.0);
    EXPECT_NEAR(CPoFromT(90.0, fit, 298.0).GetPo(), 4308.869, 1e-3);
    EXPECT_NEAR(CPoFromT(50.0, fit, 298.0).GetPo(), 31.698, 1e-3);
    CPsatVsT single;
    single.Add(760.0, 77.35);
    EXPECT_DOUBLE_EQ(CPoFromT(90.0, single, 298.0).GetPo(), 760.0);
}

TEST(PoSourcesTest, PoFromPsatGoesThroughTheBathTemperature)
{
    const CFakeGas psatGas = PsatGas();
    const CFakeGas poGas = AnalysisGas();
    const CPoFromPsat model({700.0, 760.0}, {0, 10 * kMinute}, &psatGas, &poGas, 298.0);
    // The reading at 5 minutes is 730: T = 77.3, Po = 773.
    EXPECT_DOUBLE_EQ(model.GetTemperatureAtTime(5 * kMinute), 77.3);
    EXPECT_DOUBLE_EQ(model.GetPoAtTime(5 * kMinute), 773.0);
    EXPECT_DOUBLE_EQ(model.GetPoAtTime(10 * kMinute), 776.0);
    // The mean reading 730 stands for the run, and gives the analysis temperature.
    EXPECT_DOUBLE_EQ(model.GetPo(), 773.0);
    EXPECT_DOUBLE_EQ(model.GetAnalysisTemperature(), 77.3);

    const CPoFromPsat entered({700.0}, {0}, 76.0, &psatGas, &poGas, 298.0);
    EXPECT_EQ(entered.GetAnalysisTemperature(), 76.0);
    EXPECT_DOUBLE_EQ(entered.GetPoAtTime(0), 770.0);
}

TEST(PoSourcesTest, PoFromPsatThroughTwoFits)
{
    // The Psat gas has 100 mmHg at 60 K and 1000 at 80 K; the analysis gas 200 and 2000.
    const CPsatVsT psatFit = Fit(100.0, 60.0, 1000.0, 80.0);
    const CPsatVsT poFit = Fit(200.0, 60.0, 2000.0, 80.0);
    const CPoFromPsat model({100.0, 1000.0}, {0, 10 * kMinute}, &psatFit, &poFit, 298.0);
    EXPECT_NEAR(model.GetTemperatureAtTime(0), 60.0, 1e-6);
    EXPECT_NEAR(model.GetPoAtTime(0), 200.0, 1e-4);
    EXPECT_NEAR(model.GetPoAtTime(10 * kMinute), 2000.0, 1e-3);

    const CPoFromPsat entered({1000.0}, {0}, 77.0, &psatFit, &poFit, 298.0);
    EXPECT_EQ(entered.GetAnalysisTemperature(), 77.0);
    EXPECT_NEAR(entered.GetPoAtTime(0), 2000.0, 1e-3);
}

// Every answer of a model whose lookups are refused, missing, or have no
// temperature to look up: 0, and never NaN or infinity.
TEST(PoSourcesTest, RefusedOrMissingLookupsAnswerZero)
{
    const CFakeGas refusing;  // refuses everything, leaving NaN behind
    CFakeGas infinite;
    infinite.psatAtT = [](double) { return INFINITY; };
    infinite.tAtPsat = [](double) { return NAN; };
    const CFakeGas poGas = AnalysisGas();
    const CPsatVsT fit = Fit(200.0, 60.0, 2000.0, 80.0);
    const CPsatVsT emptyFit;

    struct SModel {
        const char* name;
        std::function<std::unique_ptr<CPoAndT>()> make;
        bool poIsZero;
    };
    const std::vector<double> readings{700.0, 760.0};
    const std::vector<std::uint32_t> times{0, 10 * kMinute};
    const SModel models[] = {
        {"entered, gas refuses", [&] { return std::make_unique<CEnteredPo>(760.0, refusing, 298.0); }, false},
        {"entered, gas answers NaN", [&] { return std::make_unique<CEnteredPo>(760.0, infinite, 298.0); }, false},
        {"entered, empty fit", [&] { return std::make_unique<CEnteredPo>(760.0, emptyFit, 298.0); }, false},
        {"from T, gas refuses", [&] { return std::make_unique<CPoFromT>(77.35, refusing, 298.0); }, true},
        {"from T, gas answers infinity", [&] { return std::make_unique<CPoFromT>(77.35, infinite, 298.0); }, true},
        // A bath at 0 K is no temperature: no Po, not the fit's lowest entry.
        {"from T at 0 K, fit", [&] { return std::make_unique<CPoFromT>(0.0, fit, 298.0); }, true},
        {"from T at 0 K, gas", [&] { return std::make_unique<CPoFromT>(0.0, poGas, 298.0); }, true},
        {"measured, gas refuses",
         [&] { return std::make_unique<CMeasuredPo>(readings, times, refusing, 298.0); }, false},
        {"measured, no readings, fit",
         [&] { return std::make_unique<CMeasuredPo>(std::vector<double>{}, std::vector<std::uint32_t>{}, fit, 298.0); },
         true},
        {"adjusted, gas refuses",
         [&] { return std::make_unique<CAdjustedPo>(readings, times, 760.0, 0, refusing, 298.0); }, false},
        {"from Psat, temperature refused",
         [&] { return std::make_unique<CPoFromPsat>(readings, times, &refusing, &poGas, 298.0); }, true},
        {"from Psat, Po refused",
         [&] { return std::make_unique<CPoFromPsat>(readings, times, &poGas, &refusing, 298.0); }, true},
        {"from Psat, no relations",
         [&] {
             return std::make_unique<CPoFromPsat>(readings, times, static_cast<const CPsatVsT*>(nullptr),
                                                  static_cast<const CPsatVsT*>(nullptr), 298.0);
         },
         true},
        {"from Psat, no readings",
         [&] {
             return std::make_unique<CPoFromPsat>(std::vector<double>{}, std::vector<std::uint32_t>{}, &fit, &fit,
                                                  298.0);
         },
         true},
    };
    for (const SModel& m : models) {
        const std::unique_ptr<CPoAndT> model = m.make();
        const double answers[] = {model->GetPo(), model->GetPoAtTime(0), model->GetPoAtTime(5 * kMinute),
                                  model->GetAnalysisTemperature(), model->GetAmbientTemperature()};
        for (double answer : answers)
            EXPECT_TRUE(std::isfinite(answer)) << m.name;
        if (m.poIsZero) {
            EXPECT_EQ(model->GetPo(), 0.0) << m.name;
            EXPECT_EQ(model->GetPoAtTime(5 * kMinute), 0.0) << m.name;
        }
    }
    EXPECT_EQ(CEnteredPo(760.0, refusing, 298.0).GetAnalysisTemperature(), 0.0);
    EXPECT_EQ(CMeasuredPo(readings, times, infinite, 298.0).GetAnalysisTemperature(), 0.0);
    EXPECT_EQ(CPoFromPsat(readings, times, &refusing, &poGas, 298.0).GetTemperatureAtTime(0), 0.0);
    // Nothing is asked of a gas for a pressure or temperature of 0.
    EXPECT_TRUE(poGas.pressureCalls.empty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
