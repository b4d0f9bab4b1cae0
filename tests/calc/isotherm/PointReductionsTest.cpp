/*
 * Checks the functions that turn whole runs of measured points into relative pressures, corrected
 * pressures and quantities adsorbed, and the inverses that lead back. Small classes with fixed
 * answers supply the saturation pressure, the temperatures and the gas's compressibility, so each
 * expected number can be worked by hand or taken from the matching single-point function. Several
 * functions carry a state along the run: a lost Po, a factor at the threshold or a gas without a Z
 * affects the later points too, so the order of the points in a test matters. The remaining tests
 * cover empty and short input, a sample mass or temperature of zero, and round trips.
 */
#include "calc/isotherm/PointReductions.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <utility>

#include "isotherm/gas/GasCompressibilityBase.h"
#include "isotherm/models/FreeSpace.h"
#include "isotherm/models/GasLaw.h"
#include "isotherm/models/PoInfo.h"
#include "isotherm/models/TemperatureInfo.h"

namespace VESTRA_TEST_FILE {

namespace {

// Sizes the vector to the list first and then fills it by index, so its count is exactly the
// number of values given.
CNumVector<double> Values(std::initializer_list<double> list)
{
    CNumVector<double> v(static_cast<unsigned>(list.size()));
    unsigned i = 0;
    for (double x : list)
        v[i++] = x;
    return v;
}

// The same for measuring times, which are in milliseconds.
CNumVector<std::uint32_t> Times(std::initializer_list<std::uint32_t> list)
{
    CNumVector<std::uint32_t> v(static_cast<unsigned>(list.size()));
    unsigned i = 0;
    for (std::uint32_t x : list)
        v[i++] = x;
    return v;
}

// Po 760 for the first two hours, then the given value (a lost reading).
class CPoUntil final : public CPoInfo {
public:
    explicit CPoUntil(double later) : m_later(later) {}
    // 7,200,000 ms is two hours, and the comparison is strict, so a point taken exactly then
    // already gets the later value.
    double GetPoAtTime(std::uint32_t ms) const override { return ms < 7'200'000 ? 760.0 : m_later; }
    // Stays at 760 even after the reading is lost, so a conversion that used this instead of the
    // Po at each point's time would miss the loss and fail the tests.
    double GetPo() const override { return 760.0; }

private:
    double m_later;
};

class CTemperatures final : public CTemperatureInfo {
public:
    CTemperatures(double ambient, double analysis) : m_ambient(ambient), m_analysis(analysis) {}
    double GetAmbientTemperature() const override { return m_ambient; }
    double GetAnalysisTemperature() const override { return m_analysis; }

private:
    double m_ambient;
    double m_analysis;
};

// Z 0.95 in the bath; 0.99 above 200 K, and none there from 500 mmHg on (the ambient gas condenses).
class CCondensingGas final : public CGasCompressibilityBase {
public:
    // At 298 K this gives 0.99 for 100 mmHg and 0 for 600; at 77.35 K it gives 0.95 whatever the
    // pressure. A Z of 0 is how the gas says it has no gas state there, which is what makes the
    // reductions change the temperature.
    double Compressibility(double p, double t) const override { return t > 200 ? (p >= 500 ? 0.0 : 0.99) : 0.95; }
    bool SaturationPressure(double&, double, bool) const override { return false; }
    bool SaturationTemperature(double&, double, bool) const override { return false; }
    double LiquidMolarVolume(double) const override { return 0.0; }
    int GetNumberOfAtoms() const override { return 2; }
    double GetMolecularWeight() const override { return 28.0; }
    double GetCriticalTemperature() const override { return 126.2; }
    double GetCriticalPressure() const override { return 25500.0; }
    double GetTriplePointTemperature() const override { return 63.15; }
};

TEST(PointReductionsTest, PressureConversionsStopAtTheFirstPoNotAboveZero)
{
    const auto pressures = Values({76, 380, 700, 750});
    const auto times = Times({0, 3'600'000, 7'200'000, 7'260'000});
    // NaN compares false with everything, so a test for Po at or below zero would let it pass. It
    // has to stop the run just as 0 and -1 do.
    for (double lost : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        // The output starts longer than the input and full of nines, so old contents would show.
        // It must shrink to four, and the points from the lost Po on must read 0.
        CNumVector<double> out = Values({9, 9, 9, 9, 9, 9});
        EXPECT_FALSE(RelativePressuresFromPo(out, pressures, times, CPoUntil(lost)));
        ASSERT_EQ(out.GetCount(), 4u);
        EXPECT_EQ(out[0], 0.1);
        EXPECT_EQ(out[1], 0.5);
        EXPECT_EQ(out[2], 0.0);
        EXPECT_EQ(out[3], 0.0);
    }
    CNumVector<double> back;
    // More times than points is fine. These two points lie before the two-hour mark, so the lost
    // Po is never met and the conversion succeeds; the third point below meets it, fails and is
    // left at 0.
    EXPECT_TRUE(PressuresFromRelativePressures(back, Values({0.1, 0.5}), times, CPoUntil(0)));
    ASSERT_EQ(back.GetCount(), 2u);
    EXPECT_EQ(back[0], 76.0);
    EXPECT_EQ(back[1], 380.0);
    EXPECT_FALSE(PressuresFromRelativePressures(back, Values({0.1, 0.5, 0.9}), times, CPoUntil(0)));
    EXPECT_EQ(back[2], 0.0);
}

// The Po here is 0, but with no point to convert it is never needed, so both directions succeed.
// The two old values in the output must go.
TEST(PointReductionsTest, NoPointsConvertWithoutFailure)
{
    CNumVector<double> out = Values({1, 2});
    EXPECT_TRUE(RelativePressuresFromPo(out, CNumVector<double>(), CNumVector<std::uint32_t>(), CPoUntil(0)));
    EXPECT_EQ(out.GetCount(), 0u);
    EXPECT_TRUE(PressuresFromRelativePressures(out, CNumVector<double>(), CNumVector<std::uint32_t>(), CPoUntil(0)));
}

TEST(PointReductionsTest, TranspirationStopsAtTheFirstFactorReachingTheThreshold)
{
    // Factors 0.5848, 0.7922, 0.9889, 0.99986: the fourth point reaches 0.99, so it
    // and the later low-pressure point keep their measured pressures.
    const auto pressures = Values({0.001, 0.01, 0.1, 1.0, 0.001});
    CNumVector<double> out;
    // The result is the number of points corrected, here the first three. The last point, 0.001
    // mmHg, has a factor of 0.5848 by itself, and still stays as measured because the correction
    // does not start again after stopping.
    EXPECT_EQ(CorrectTranspiration(out, pressures, 9.53, 3.86, CTemperatures(298, 77.35), 0.99), 3u);
    ASSERT_EQ(out.GetCount(), 5u);
    for (unsigned i = 0; i < 3; ++i)
        EXPECT_EQ(out[i], ThermalTranspirationCorrect(pressures[i], 9.53, 3.86, 77.35, 298)) << i;
    EXPECT_EQ(out[3], 1.0);
    EXPECT_EQ(out[4], 0.001);
    EXPECT_NEAR(out[0] / 0.001, 0.584817, 5e-7);
}

// Input and output are the same vector, so sizing the output must not clear it and each pressure
// has to be read before it is overwritten.
TEST(PointReductionsTest, TranspirationInPlace)
{
    CNumVector<double> p = Values({0.001, 1.0});
    EXPECT_EQ(CorrectTranspiration(p, p, 9.53, 3.86, CTemperatures(298, 77.35), 0.99), 1u);
    EXPECT_EQ(p[0], ThermalTranspirationCorrect(0.001, 9.53, 3.86, 77.35, 298));
    EXPECT_EQ(p[1], 1.0);
}

TEST(PointReductionsTest, NonidealPathUsesTheColdFreeSpaceWithThePortVolume)
{
    const CFreeSpace fs(16, 40, 0.0075, 2);
    CNumVector<double> adsorbed;
    EXPECT_EQ(AdsorbedFromDosedNonideal(adsorbed, Values({30, 35}), Values({380, 760}), 0.5, fs, 1e-4), 2u);
    // The cold 40 and the port's 2 give the 42; the warm volume and the free-space factor play no
    // part on this path. At 380 mmHg the gas takes 1.038 x 42 / 2 = 21.798, which leaves 8.202, or
    // 16.404 per gram at 0.5 g.
    EXPECT_EQ(adsorbed[0], (30 - (1 + 1e-4 * 380) * 42.0 * 380 / 760) / 0.5);
    // Here the free space takes 45.192 of a dose of 35, so the quantity is about -20.4. It is kept
    // as it is and not cut off at zero, and the inverse below depends on that to get 35 back.
    EXPECT_EQ(adsorbed[1], (35 - (1 + 1e-4 * 760) * 42.0 * 760 / 760) / 0.5);
    CNumVector<double> dosed;
    DosedFromAdsorbedNonideal(dosed, adsorbed, Values({380, 760}), 0.5, fs, 1e-4);
    EXPECT_DOUBLE_EQ(dosed[0], 30);
    EXPECT_DOUBLE_EQ(dosed[1], 35);
}

TEST(PointReductionsTest, FreeSpaceModelPathOnTheHandWorkedPoint)
{
    // W 16, C 45, 77.35 K, 150 mmHg, alpha 6.2e-5, k 0, f 0.0075: 8.895493219793195 cm3 STP in the free space.
    const CFreeSpace fs(16, 45, 0.0075, 0);
    const CTemperatures t(298, 77.35);
    CNumVector<double> adsorbed;
    EXPECT_EQ(AdsorbedFromDosedFreeSpaceModel(adsorbed, Values({20}), Values({150}), 0.5, fs, t, 6.2e-5, 0), 1u);
    // About 11.1045 cm3 remains of the dose of 20, or 22.209 per gram; the inverse multiplies by
    // the mass and adds the same 8.8955 again.
    EXPECT_EQ(adsorbed[0], (20 - 8.895493219793195) / 0.5);
    CNumVector<double> dosed;
    DosedFromAdsorbedFreeSpaceModel(dosed, adsorbed, Values({150}), 0.5, fs, t, 6.2e-5, 0);
    EXPECT_DOUBLE_EQ(dosed[0], 20);
}

TEST(PointReductionsTest, CompressibilityPathSwitchesTheGasTemperatureForGood)
{
    const CFreeSpace fs(16, 45, 0, 0);
    const CTemperatures t(298, 77.35);
    const CCondensingGas gas;
    const auto p = Values({100, 600, 100});
    CNumVector<double> adsorbed;
    EXPECT_EQ(AdsorbedFromDosedCompressibility(adsorbed, Values({20, 40, 20}), p, 2, fs, t, gas, 34.7), 3u);
    // The two temperatures are passed as warm zone, then bath: 298 and 77.35 here, and 77.35 twice
    // once the ambient gas has no Z. The mass of 2 is divided out afterwards.
    EXPECT_EQ(adsorbed[0], SubtractFreeSpaceGasCompressible(20, 16, 45, 100, 298, 77.35, gas, 34.7) / 2);
    EXPECT_EQ(adsorbed[1], SubtractFreeSpaceGasCompressible(40, 16, 45, 600, 77.35, 77.35, gas, 34.7) / 2);
    // Back at 100 mmHg the ambient gas has a Z again, but the switch stays.
    EXPECT_EQ(adsorbed[2], SubtractFreeSpaceGasCompressible(20, 16, 45, 100, 77.35, 77.35, gas, 34.7) / 2);
    // Points one and three have the same dose and pressure. If their results were equal, the check
    // of the switch above would prove nothing.
    EXPECT_NE(adsorbed[2], adsorbed[0]);

    CNumVector<double> dosed;
    DosedFromAdsorbedCompressibility(dosed, Values({1.5}), Values({100}), 2, fs, t, gas);
    // 1.5 per gram times the mass of 2 gives the 3.0. The liquid volume is left out of the call,
    // so the adsorbed phase takes no part in this inverse.
    EXPECT_EQ(dosed[0], AddFreeSpaceGasCompressible(3.0, 16, 45, 100, 298, 77.35, gas));
}

TEST(PointReductionsTest, WithoutSampleMassTheQuantitiesAdsorbedAreZeroNotInfinite)
{
    const CFreeSpace fs(16, 45, 0.0075, 0);
    const CTemperatures t(298, 77.35);
    const CCondensingGas gas;
    const auto dosedIn = Values({20, 40});
    const auto p = Values({150, 300});
    // Zero would divide to infinity and a negative mass would turn the signs round, so both count
    // as no sample on each of the three paths.
    for (double mass : {0.0, -0.5}) {
        CNumVector<double> a, b, c;
        AdsorbedFromDosedNonideal(a, dosedIn, p, mass, fs, 6.2e-5);
        AdsorbedFromDosedFreeSpaceModel(b, dosedIn, p, mass, fs, t, 6.2e-5, 0);
        AdsorbedFromDosedCompressibility(c, dosedIn, p, mass, fs, t, gas, 0);
        for (unsigned i = 0; i < 2; ++i) {
            EXPECT_EQ(a[i], 0.0);
            EXPECT_EQ(b[i], 0.0);
            EXPECT_EQ(c[i], 0.0);
        }
        // Back again: only the gas in the free space.
        CNumVector<double> dosed;
        // The quantity of 5 must not be multiplied by the mass: at -0.5 that would take 2.5 off
        // the free-space gas and give about 6.4 instead of 8.8955.
        DosedFromAdsorbedFreeSpaceModel(dosed, Values({5}), Values({150}), mass, fs, t, 6.2e-5, 0);
        EXPECT_EQ(dosed[0], 8.895493219793195);
    }
}

TEST(PointReductionsTest, ZeroTemperaturesKeepEveryPathFinite)
{
    const CFreeSpace fs(16, 45, 0.0075, 1);
    const CCondensingGas gas;
    const auto dosedIn = Values({20, 40});
    const auto p = Values({0, 300});
    // Either temperature, or both, can be 0 and so end up in a denominator, and the first pressure
    // is 0 as well. Each of the seven functions must still return two finite values, with a sample
    // mass and without one.
    for (const CTemperatures& t : {CTemperatures(298, 0), CTemperatures(0, 0), CTemperatures(0, 77.35)}) {
        for (double mass : {0.0, 0.5}) {
            CNumVector<double> out[7];
            CorrectTranspiration(out[0], p, 9.53, 3.86, t, 0.99);
            AdsorbedFromDosedFreeSpaceModel(out[1], dosedIn, p, mass, fs, t, 6.2e-5, 0.5);
            DosedFromAdsorbedFreeSpaceModel(out[2], dosedIn, p, mass, fs, t, 6.2e-5, 0.5);
            AdsorbedFromDosedCompressibility(out[3], dosedIn, p, mass, fs, t, gas, 34.7);
            DosedFromAdsorbedCompressibility(out[4], dosedIn, p, mass, fs, t, gas);
            AdsorbedFromDosedNonideal(out[5], dosedIn, p, mass, fs, 6.2e-5);
            DosedFromAdsorbedNonideal(out[6], dosedIn, p, mass, fs, 6.2e-5);
            for (const CNumVector<double>& each : out) {
                ASSERT_EQ(each.GetCount(), 2u);
                for (double v : each)
                    EXPECT_TRUE(std::isfinite(v)) << t.GetAmbientTemperature() << ' ' << t.GetAnalysisTemperature();
            }
        }
    }
}

TEST(PointReductionsTest, MissingPressuresCountAsZero)
{
    CNumVector<double> out;
    // Two doses but one pressure: the second point counts as being at 0 mmHg, so its free space
    // holds no gas and the whole dose is adsorbed, 12 / 2 = 6.
    AdsorbedFromDosedNonideal(out, Values({10, 12}), Values({380}), 2, CFreeSpace(16, 45, 0, 0), 0);
    ASSERT_EQ(out.GetCount(), 2u);
    EXPECT_EQ(out[1], 6.0);
}


// The worked set-up: 0.5 g, Po 760 mmHg, 77.35 K, warm 16.0 and cold 45.0 cm3 STP,
// alpha 6.2e-5, k 0, free-space factor 0.0075; (P, n) = (50, 12), (150, 30), (600, 110).
class CConstantPo final : public CPoInfo {
public:
    double GetPoAtTime(std::uint32_t) const override { return 760.0; }
    double GetPo() const override { return 760.0; }
};

struct SWorkedCase {
    const char* path;
    double expected[3];
};

// The first row by hand: the relative pressure is 50 / 760 = 0.065789, and the nonideal quantity
// is (12 - 1.0031 x 45 x 50 / 760) / 0.5 = 18.0606. The free-space factor enters only the model
// path, which is why its figures lie slightly higher. The tolerance is relative, so small and
// large values are held to the same number of digits.
TEST(PointReductionsTest, WorkedExampleTable)
{
    const auto pressures = Values({50, 150, 600});
    const auto dosedIn = Values({12, 30, 110});
    const auto times = Times({0, 60'000, 120'000});
    const CFreeSpace fs(16.0, 45.0, 0.0075, 0);
    const CTemperatures t(298, 77.35);
    const double alpha = 6.2e-5;

    CNumVector<double> relative;
    EXPECT_TRUE(RelativePressuresFromPo(relative, pressures, times, CConstantPo()));
    CNumVector<double> model;
    AdsorbedFromDosedFreeSpaceModel(model, dosedIn, pressures, 0.5, fs, t, alpha, 0);
    CNumVector<double> nonideal;
    AdsorbedFromDosedNonideal(nonideal, dosedIn, pressures, 0.5, fs, alpha);

    // Holds pointers to the three result vectors, which avoids copying them; they must already be
    // filled and must outlive the table.
    const std::pair<const CNumVector<double>*, SWorkedCase> cases[] = {
        {&relative, {"relative", {0.06578947368421052, 0.19736842105263158, 0.7894736842105263}}},
        {&model, {"free-space model", {18.1016224790392, 42.20901356041361, 147.1106844609825}}},
        {&nonideal, {"nonideal", {18.060592105263158, 42.0716447368421, 146.30421052631579}}},
    };
    for (const auto& [out, expected] : cases) {
        ASSERT_EQ(out->GetCount(), 3u) << expected.path;
        for (unsigned i = 0; i < 3; ++i)
            EXPECT_NEAR((*out)[i], expected.expected[i], 1e-12 * expected.expected[i]) << expected.path << ' ' << i;
    }

    // Each inverse gives the doses (and the pressures) back.
    CNumVector<double> back;
    EXPECT_TRUE(PressuresFromRelativePressures(back, relative, times, CConstantPo()));
    CNumVector<double> modelDosed;
    DosedFromAdsorbedFreeSpaceModel(modelDosed, model, pressures, 0.5, fs, t, alpha, 0);
    CNumVector<double> nonidealDosed;
    DosedFromAdsorbedNonideal(nonidealDosed, nonideal, pressures, 0.5, fs, alpha);
    for (unsigned i = 0; i < 3; ++i) {
        EXPECT_NEAR(back[i], pressures[i], 1e-12 * pressures[i]) << i;
        EXPECT_NEAR(modelDosed[i], dosedIn[i], 1e-12 * dosedIn[i]) << i;
        EXPECT_NEAR(nonidealDosed[i], dosedIn[i], 1e-12 * dosedIn[i]) << i;
    }

    // A Po of 0 at the second point: the first is filled, the output has full length.
    CNumVector<double> cut;
    // The second point falls exactly on the two-hour mark, where the Po is already 0.
    EXPECT_FALSE(RelativePressuresFromPo(cut, pressures, Times({0, 7'200'000, 7'300'000}), CPoUntil(0)));
    ASSERT_EQ(cut.GetCount(), 3u);
    EXPECT_NEAR(cut[0], 0.06578947368421052, 1e-12 * 0.0658);
}

TEST(PointReductionsTest, TranspirationOverTheWorkedPressures)
{
    // Factors 0.5848, 0.7922, 0.9648, 0.98885, 0.99986: the first four are below 0.99 and
    // corrected; the fifth reaches it, so it and the later 0.05 keep their pressures.
    const auto pressures = Values({0.001, 0.01, 0.05, 0.1, 1.0, 0.05});
    // These are rounded to four or five digits, which is why the comparison allows 1e-4. The
    // 0.98885 at 0.1 mmHg lies just under the threshold and so is still corrected.
    const double factors[] = {0.5848, 0.7922, 0.9648, 0.98885};
    CNumVector<double> out;
    EXPECT_EQ(CorrectTranspiration(out, pressures, 9.53, 3.86, CTemperatures(298, 77.35), 0.99), 4u);
    ASSERT_EQ(out.GetCount(), 6u);
    for (unsigned i = 0; i < 4; ++i)
        EXPECT_NEAR(out[i] / pressures[i], factors[i], 1e-4) << i;
    EXPECT_EQ(out[4], 1.0);
    EXPECT_EQ(out[5], 0.05);
}

TEST(PointReductionsTest, CompressibilityFromTheSecondPointOnUsesTheAnalysisTemperature)
{
    const CFreeSpace fs(16, 45, 0, 0);
    const CTemperatures t(298, 77.35);
    const CCondensingGas gas;  // no Z at the ambient temperature from 500 mmHg on
    // The limit of 500 mmHg is passed at the second point and the third stays above it, so only
    // the first point uses 298 K for the warm zone.
    const auto p = Values({150, 600, 650});
    CNumVector<double> adsorbed;
    AdsorbedFromDosedCompressibility(adsorbed, Values({30, 110, 120}), p, 0.5, fs, t, gas, 0);
    EXPECT_EQ(adsorbed[0], SubtractFreeSpaceGasCompressible(30, 16, 45, 150, 298, 77.35, gas, 0) / 0.5);
    EXPECT_EQ(adsorbed[1], SubtractFreeSpaceGasCompressible(110, 16, 45, 600, 77.35, 77.35, gas, 0) / 0.5);
    EXPECT_EQ(adsorbed[2], SubtractFreeSpaceGasCompressible(120, 16, 45, 650, 77.35, 77.35, gas, 0) / 0.5);
}

// The inverse takes the warm zone's gas at the bath temperature from the point the
// reduction does (600 mmHg: the ambient gas condenses) and adds the adsorbed phase's liquid
// volume back as the reduction takes it out: each dose reduces back to its quantity.
TEST(PointReductionsTest, TheCompressibilityInverseUndoesTheReductionAtEveryPoint)
{
    const CFreeSpace fs(16, 45, 0, 0);
    const CTemperatures t(298, 77.35);
    const CCondensingGas gas;
    const auto p = Values({150, 600, 150});
    const auto adsorbed = Values({30, 110, 120});
    for (const double liquid : {0.0, 34.7}) {
        CNumVector<double> dosed;
        DosedFromAdsorbedCompressibility(dosed, adsorbed, p, 0.5, fs, t, gas, liquid);
        // By hand at 150 mmHg (ambient Z there): the share 1 - P x Vm x 273.15 / (Z x 22414
        // x T x 760) of the phase's volume is the excess; 600 and the later 150 at 77.35 K.
        const double zCold = gas.CompressibilityAt(150, 77.35);
        // With no liquid volume the share is exactly 1 and the phase's volume drops out. With 34.7
        // it is 1 - 0.001136 = 0.998864, so the 15 cm3 of the first point count as about 14.983.
        const double share = 1.0 - 150 * liquid * gas_law::kReferenceTemperature /
                                       (zCold * gas_law::kMolarVolumeStp * 77.35 * gas_law::kStandardPressure);
        EXPECT_DOUBLE_EQ(dosed[0], 30 * 0.5 * share + FreeSpaceGasCompressible(16, 45, 150, 298, 77.35, gas));
        // The later 150 mmHg: the warm zone's gas stays at 77.35 K, as in the reduction.
        EXPECT_DOUBLE_EQ(dosed[2], 120 * 0.5 * share + FreeSpaceGasCompressible(16, 45, 150, 77.35, 77.35, gas));
        // The 600 mmHg point has no hand value above, so only this round trip covers it. It holds
        // only if both directions switch the temperature at the same point.
        CNumVector<double> back;
        AdsorbedFromDosedCompressibility(back, dosed, p, 0.5, fs, t, gas, liquid);
        for (unsigned i = 0; i < 3; ++i)
            EXPECT_NEAR(back[i], adsorbed[i], 1e-12 * adsorbed[i]) << i << " liquid " << liquid;
    }
}

// The pressures the worked correction gives (tube 9.53 mm, 3.86 A, 77.35 K against 298 K)
// go back to the measured ones: 0.001, 0.01, 0.05 and 0.1 mmHg corrected by their factors;
// 1.0, whose factor reaches 0.99, and the 0.05 after it stand.
TEST(PointReductionsTest, TheTranspirationInverseGivesTheMeasuredPressuresBack)
{
    const auto measured = Values({0.001, 0.01, 0.05, 0.1, 1.0, 0.05});
    CNumVector<double> corrected;
    CorrectTranspiration(corrected, measured, 9.53, 3.86, CTemperatures(298, 77.35), 0.99);
    // 0.001 mmHg times the factor 0.584817. It shows that the correction did change the pressure,
    // so the way back is not passed by two functions that do nothing.
    EXPECT_NEAR(corrected[0], 0.0005848165618432459, 1e-15);
    CNumVector<double> back;
    // The inverse sees only the corrected pressures and must find the stopping point from them:
    // 1.0 is where it stops, as on the way out.
    UncorrectTranspiration(back, corrected, 9.53, 3.86, CTemperatures(298, 77.35), 0.99);
    ASSERT_EQ(back.GetCount(), 6u);
    for (unsigned i = 0; i < 6; ++i)
        EXPECT_NEAR(back[i], measured[i], 1e-13 * measured[i]) << i;
    // Exact equality, because points from the stop on are copied and not divided by a factor. The
    // same 0.05 as the third point is therefore treated differently here.
    EXPECT_EQ(back[4], 1.0);
    EXPECT_EQ(back[5], 0.05);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
