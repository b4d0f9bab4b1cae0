// The demo analyser's degas-port runs: the ticks of each state, the messages in each state
// and the 24-byte status entry they report.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "operation/manual/SimulateDegasPort.h"
#include "scripts/records/LittleEndianBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

using S = CSimulateDegasPort;

struct SEntry {
    float rate = 170.0f;
    std::uint16_t unrestricted = 10;
    std::uint16_t steps = 0;
    bool optionMode = false;
    std::vector<float> ramps;
    std::vector<std::uint16_t> soaks;
};

// An 80-byte set-up entry as the degas side sends it. The default rate leaves state 9 at
// the first tick: 350 - (2 x 170 + 2) = 8 is below 10.
std::vector<std::uint8_t> Entry(const SEntry& e) {
    std::vector<std::uint8_t> bytes(S::kSetupSize, 0);
    StoreLE<float>(bytes.data() + 4, e.rate);
    StoreLE<std::uint16_t>(bytes.data() + 10, e.unrestricted);
    StoreLE<std::uint16_t>(bytes.data() + 16, e.steps);
    bytes[21] = e.optionMode ? 1 : 0;
    for (std::size_t i = 0; i < e.ramps.size(); ++i) StoreLE<float>(bytes.data() + 24 + 4 * i, e.ramps[i]);
    for (std::size_t i = 0; i < e.soaks.size(); ++i) StoreLE<std::uint16_t>(bytes.data() + 48 + 2 * i, e.soaks[i]);
    return bytes;
}

void Ticks(S& port, int count) {
    for (int i = 0; i < count; ++i) port.Tick();
}

void ExpectValues(const S& port, float r1, float r2, float r3, float r4) {
    EXPECT_FLOAT_EQ(port.GetValue(0), r1);
    EXPECT_FLOAT_EQ(port.GetValue(1), r2);
    EXPECT_FLOAT_EQ(port.GetValue(2), r3);
    EXPECT_FLOAT_EQ(port.GetValue(3), r4);
}

TEST(SimulateDegasPortTest, AFreshPortReportsZerosInItsEntry) {
    S port;
    std::uint8_t entry[S::kStatusSize];
    std::memset(entry, 0xAA, sizeof entry);
    port.WriteStatus(entry);
    EXPECT_EQ(std::vector<std::uint8_t>(entry, entry + S::kStatusSize), std::vector<std::uint8_t>(S::kStatusSize, 0));
}

TEST(SimulateDegasPortTest, AnEvacuationRunFallsByTwelveATickAndEndsAtTheTwentyNinthTick) {
    S port;
    port.StartEvacuation(5.0f, 10, 100);
    std::uint8_t entry[S::kStatusSize];
    port.WriteStatus(entry);
    // 5.0, 10.0, 350.0, 0, state 9, nothing after it.
    const std::vector<std::uint8_t> started = {0x00, 0x00, 0xA0, 0x40, 0x00, 0x00, 0x20, 0x41, 0x00, 0x00, 0xAF, 0x43,
                                               0x00, 0x00, 0x00, 0x00, 0x09, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<std::uint8_t>(entry, entry + S::kStatusSize), started);
    Ticks(port, 28);
    EXPECT_EQ(port.GetState(), S::kEvacuating);
    EXPECT_FLOAT_EQ(port.GetValue(2), 14.0f);
    port.Tick();
    EXPECT_EQ(port.GetState(), S::kEnded);
    EXPECT_FLOAT_EQ(port.GetValue(2), 2.0f);
}

TEST(SimulateDegasPortTest, ADegasRunEvacuatesThenRunsEachStepUpToItsSoakTemperature) {
    S port;
    port.StartDegas(Entry({5.0f, 10, 2, false, {40.0f, 8.0f}, {150, 300}}).data());
    EXPECT_EQ(port.GetState(), S::kEvacuating);
    Ticks(port, 29);
    // Step 1 of 2: R3 a quarter of its ramp rate, R4 its soak temperature in kelvin.
    EXPECT_EQ(port.GetState(), S::kRunningStep);
    ExpectValues(port, 1.0f, 2.0f, 10.0f, 423.15f);
    port.Tick();
    EXPECT_FLOAT_EQ(port.GetValue(0), 1.35f);
    Ticks(port, 2);
    // 1.35 -> 1.7875 -> 2.334375, above 2: step 2 with its own ramp and soak temperature.
    EXPECT_EQ(port.GetStep(), 2);
    EXPECT_EQ(port.GetState(), S::kRunningStep);
    ExpectValues(port, 2.0f, 573.15f, 10.0f, 423.15f);
    while (port.GetState() == S::kRunningStep) port.Tick();
    EXPECT_EQ(port.GetState(), S::kAfterLastStep);
    EXPECT_EQ(port.GetStep(), 3);
    EXPECT_FLOAT_EQ(port.GetValue(0), 573.15f);
    port.Tick();
    EXPECT_FLOAT_EQ(port.GetValue(0), 570.15f);
}

struct STickCase {
    const char* name;
    SEntry entry;
    // States after each tick.
    std::vector<int> states;
    float lastR1;
};

TEST(SimulateDegasPortTest, RunsPassTheirStatesTickByTick) {
    const STickCase cases[] = {
        // One step: R1 rises from 1 to 1.35, above R2 = 1; then state 14 ends at once.
        {"one step", {170.0f, 10, 1, false, {4.0f}, {200}}, {12, 14, 2}, 20.0f},
        {"one step, option mode", {170.0f, 10, 1, true, {4.0f}, {200}}, {12, 14, 15}, 20.0f},
        {"no steps", {170.0f, 10, 0, false, {}, {}}, {12, 14, 2}, 20.0f},
    };
    for (const STickCase& c : cases) {
        S port;
        port.StartDegas(Entry(c.entry).data());
        std::vector<int> states;
        for (std::size_t i = 0; i < c.states.size(); ++i) {
            port.Tick();
            states.push_back(port.GetState());
        }
        EXPECT_EQ(states, c.states) << c.name;
        EXPECT_FLOAT_EQ(port.GetValue(0), c.lastR1) << c.name;
    }
}

TEST(SimulateDegasPortTest, ACountAboveFiveStepsRunsFive) {
    S port;
    port.StartDegas(Entry({170.0f, 10, 9, false, {4.0f, 4.0f, 4.0f, 4.0f, 4.0f, 4.0f}, {0, 0, 0, 0, 0, 0, 0, 0}}).data());
    for (int i = 0; i < 1000 && port.GetState() != S::kAfterLastStep; ++i) port.Tick();
    EXPECT_EQ(port.GetState(), S::kAfterLastStep);
    EXPECT_EQ(port.GetStep(), 6);
}

// Brings a port into a state through the messages and ticks of a run.
S PortIn(int state) {
    S port;
    switch (state) {
    case 1: port.Continue(); break;
    case 2: port.EndRun(); break;
    case 9: port.StartDegas(Entry({5.0f, 10, 1, false, {}, {}}).data()); break;
    case 12: port.StartDegas(Entry({170.0f, 10, 3, false, {4.0f}, {200}}).data()); port.Tick(); break;
    case 15: port.StartDegas(Entry({170.0f, 10, 0, true, {}, {}}).data()); Ticks(port, 3); break;
    default: break;
    }
    EXPECT_EQ(port.GetState(), state);
    return port;
}

struct SMessageCase {
    int state;
    int message;
    int after;
    // -1: the values are unchanged; 0: the reset values; 1: R1 becomes 0.1, the others stay.
    int values;
};

TEST(SimulateDegasPortTest, MessagesSeventeenToTwentyActByState) {
    const SMessageCase cases[] = {
        {0, 17, 2, 0},   {9, 17, 2, 0},   {12, 17, 2, 0},
        {9, 18, 9, -1},  {12, 18, 12, -1}, {1, 18, 0, 0}, {2, 18, 0, 0},
        {12, 19, 1, 0},  {0, 19, 1, 0},   {15, 19, 19, 1},
        {12, 20, 18, -1}, {9, 20, 18, -1}, {15, 20, 19, 1},
    };
    for (const SMessageCase& c : cases) {
        S port = PortIn(c.state);
        const float before[4] = {port.GetValue(0), port.GetValue(1), port.GetValue(2), port.GetValue(3)};
        switch (c.message) {
        case 17: port.EndRun(); break;
        case 18: port.AcknowledgeEnd(); break;
        case 19: port.Continue(); break;
        case 20: port.Hold(); break;
        }
        const std::string where = std::to_string(c.message) + " in state " + std::to_string(c.state);
        EXPECT_EQ(port.GetState(), c.after) << where;
        if (c.values == 0) {
            ExpectValues(port, 0.0f, 723.15f, 2.2f, 3.3f);
        } else {
            EXPECT_FLOAT_EQ(port.GetValue(0), c.values == 1 ? 0.1f : before[0]) << where;
            for (int i = 1; i < 4; ++i) EXPECT_FLOAT_EQ(port.GetValue(i), before[i]) << where;
        }
    }
}

TEST(SimulateDegasPortTest, AHeldRunReturnsToItsStateWithItsValues) {
    S port = PortIn(12);
    const float r1 = port.GetValue(0);
    port.Hold();
    port.Tick();
    EXPECT_EQ(port.GetState(), S::kHeld);
    port.Continue();
    EXPECT_EQ(port.GetState(), S::kRunningStep);
    EXPECT_FLOAT_EQ(port.GetValue(0), r1);
}

TEST(SimulateDegasPortTest, TheWaitIsEndedOnceAndThenRunsUpToTheLastSoakTemperature) {
    // Two steps, the second soaking at 0 degrees: R2 stays at 273.15 to the end.
    S port;
    port.StartDegas(Entry({170.0f, 10, 2, true, {4.0f, 4.0f}, {200, 0}}).data());
    for (int i = 0; i < 200 && port.GetState() != S::kWaiting; ++i) port.Tick();
    ASSERT_EQ(port.GetState(), S::kWaiting);
    EXPECT_FLOAT_EQ(port.GetValue(0), 20.0f);
    EXPECT_FLOAT_EQ(port.GetValue(1), 273.15f);
    port.Continue();
    EXPECT_EQ(port.GetState(), S::kAfterWait);
    EXPECT_FLOAT_EQ(port.GetValue(0), 0.1f);
    // The option mode is spent: a hold now holds instead of ending the wait again.
    S held = port;
    held.Hold();
    EXPECT_EQ(held.GetState(), S::kHeld);

    // R1 grows by 0.1 and its whole part: 0.2, 0.3 ... 1 in nine ticks, then 2.1, 4.2,
    // 8.3 ... 256.8, and 512.9 at the eighteenth passes R2.
    Ticks(port, 9);
    EXPECT_NEAR(port.GetValue(0), 1.0f, 1e-6f);
    port.Tick();
    EXPECT_NEAR(port.GetValue(0), 2.1f, 1e-6f);
    Ticks(port, 7);
    EXPECT_EQ(port.GetState(), S::kAfterWait);
    EXPECT_NEAR(port.GetValue(0), 256.8f, 1e-4f);
    port.Tick();
    EXPECT_EQ(port.GetState(), S::kEnded);
    EXPECT_FLOAT_EQ(port.GetValue(0), 50.0f);
}

} // namespace

}  // namespace VESTRA_TEST_FILE
