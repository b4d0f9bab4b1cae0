// Po from measured readings: interpolation in whole minutes, the mean, and the
// adjustment to the Po measured over the sample.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "isotherm/models/PoAdjusted.h"
#include "isotherm/models/PoMeasured.h"
#include "tests/isotherm/models/PoFakeGas.h"

namespace VESTRA_TEST_FILE {

namespace {

constexpr std::uint32_t kMinute = 60000;

struct SReading {
    double po;
    std::uint32_t ms;
};

struct SCase {
    const char* name;
    std::vector<SReading> readings;
    std::uint32_t at;
    double expected;
};

CMeasuredPo Measured(const std::vector<SReading>& readings)
{
    std::vector<double> values;
    std::vector<std::uint32_t> times;
    for (const SReading& reading : readings) {
        values.push_back(reading.po);
        times.push_back(reading.ms);
    }
    return CMeasuredPo(values, times, 77.35, 298.0);
}

TEST(PoMeasuredTest, PoAtTimeInterpolatesInWholeMinutes)
{
    const std::vector<SReading> tenMinutes{{700.0, 0}, {760.0, 10 * kMinute}};
    // Two readings in minute 1 (at 60 s and 90 s), then one at 10 minutes.
    const std::vector<SReading> sameMinute{{700.0, kMinute}, {710.0, 90000}, {760.0, 10 * kMinute}};
    const SCase cases[] = {
        {"halfway", tenMinutes, 5 * kMinute, 730.0},
        // 4 min 59 s is minute 4: 760 + (4 - 10) x 60 / 10.
        {"minute dropped", tenMinutes, 5 * kMinute - 1000, 724.0},
        {"at the first reading", tenMinutes, 0, 700.0},
        {"at the last reading", tenMinutes, 10 * kMinute, 760.0},
        {"after the last reading", tenMinutes, 70 * kMinute, 760.0},
        {"before the first reading", sameMinute, 30000, 700.0},
        {"within one minute: the earlier", sameMinute, 75000, 700.0},
        {"at the second of the minute", sameMinute, 90000, 710.0},
        {"one reading", {{745.5, 3 * kMinute}}, 9 * kMinute, 745.5},
        {"no readings", {}, 5 * kMinute, 0.0},
        // Readings out of time order: between the first and the first later one.
        {"out of order", {{700.0, 0}, {760.0, 10 * kMinute}, {720.0, 5 * kMinute}}, 7 * kMinute, 742.0},
    };
    for (const SCase& c : cases)
        EXPECT_DOUBLE_EQ(Measured(c.readings).GetPoAtTime(c.at), c.expected) << c.name;
}

TEST(PoMeasuredTest, RepresentativePoIsTheMeanReading)
{
    EXPECT_DOUBLE_EQ(Measured({{700.0, 0}, {760.0, kMinute}, {745.0, 2 * kMinute}}).GetPo(), 735.0);
    // No readings: no Po, rather than the NaN of an empty mean.
    EXPECT_EQ(Measured({}).GetPo(), 0.0);
}

TEST(PoMeasuredTest, AReadingWithoutATimeIsDropped)
{
    const CMeasuredPo model({700.0, 760.0, 1.0e9}, {0, 10 * kMinute}, 77.35, 298.0);
    EXPECT_EQ(model.GetReadings().size(), 2u);
    EXPECT_DOUBLE_EQ(model.GetPo(), 730.0);
}

TEST(PoAdjustedTest, EveryReadingMovesSoTheReferenceTimeGivesTheReferencePo)
{
    // The readings interpolate to 750 at 5 minutes; the Po over the sample was 760.
    const CAdjustedPo model({740.0, 760.0}, {0, 10 * kMinute}, 760.0, 5 * kMinute, 77.35, 298.0);
    EXPECT_DOUBLE_EQ(model.GetPoAtTime(5 * kMinute), 760.0);
    EXPECT_DOUBLE_EQ(model.GetPoAtTime(0), 750.0);
    EXPECT_DOUBLE_EQ(model.GetPoAtTime(10 * kMinute), 770.0);
    EXPECT_EQ(model.GetAnalysisTemperature(), 77.35);
    EXPECT_EQ(model.GetAmbientTemperature(), 298.0);
}

TEST(PoAdjustedTest, ComputedTemperatureComesFromTheShiftedMean)
{
    po_test::CFakeGas gas;
    gas.tAtPsat = [](double p) { return p / 10.0; };
    const CAdjustedPo model({740.0, 760.0}, {0, 10 * kMinute}, 760.0, 5 * kMinute, gas, 298.0);
    // Shifted readings 750 and 770: mean 760.
    EXPECT_DOUBLE_EQ(model.GetAnalysisTemperature(), 76.0);
    ASSERT_FALSE(gas.temperatureCalls.empty());
    EXPECT_DOUBLE_EQ(gas.temperatureCalls.back().value, 760.0);
    EXPECT_TRUE(gas.temperatureCalls.back().sublimation);
}

TEST(PoAdjustedTest, NoReadingsStayWithoutPo)
{
    const CAdjustedPo model({}, {}, 760.0, 5 * kMinute, 77.35, 298.0);
    EXPECT_EQ(model.GetPoAtTime(5 * kMinute), 0.0);
    EXPECT_EQ(model.GetPo(), 0.0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
