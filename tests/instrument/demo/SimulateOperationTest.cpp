// The simulated operation channel: its port blocks, the analyses and evacuations it runs
// step by step, the degas ports, and the program's operation channel talking to it over
// the loopback link.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "instrument/channels/CommOperation.h"
#include "instrument/channels/CommOperationNotify.h"
#include "instrument/channels/OperationReplies.h"
#include "instrument/demo/DemoRandom.h"
#include "instrument/demo/SimulateOperation.h"
#include "instrument/link/CommPhysicalLocalPair.h"
#include "scripts/records/LittleEndianBytes.h"
#include "tests/instrument/demo/DemoTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace demotest;
using Sim = CSimulateOperation;

constexpr std::uint32_t kBlocksAt = 192;
constexpr std::uint32_t kLinesAt = 672;

const std::uint8_t* BlockOf(const std::uint8_t* status, int port) { return status + kBlocksAt + 80 * port; }

class Watcher : public CCommOperationNotify {
public:
    std::map<int, int> states;
    std::map<int, int> codes;
    std::map<int, std::array<std::uint16_t, 4>> counters;
    std::map<int, std::pair<float, std::uint16_t>> valuesA, valuesB;
    std::map<int, double> doubles1, doubles3;
    std::array<int, 12> lines{};
    int lineCalls = 0;
    struct Reply101 {
        int port;
        std::uint16_t index;
        std::array<std::uint32_t, 4> words;
    };
    std::vector<Reply101> replies101;
    std::vector<SOperationSummaries> replies104;

    void OnPortState(int port, std::int8_t code, std::uint8_t) override { states[port] = code; }
    void OnPortCode(int port, std::int8_t code, bool, std::uint8_t) override { codes[port] = code; }
    void OnCounters(int port, const std::uint16_t* four) override {
        counters[port] = {four[0], four[1], four[2], four[3]};
    }
    void OnValueA(int port, float value, std::uint16_t companion) override { valuesA[port] = {value, companion}; }
    void OnValueB(int port, float value, std::uint16_t companion) override { valuesB[port] = {value, companion}; }
    void OnPortDouble1(int port, bool, double value) override { doubles1[port] = value; }
    void OnPortDouble3(int port, bool, double value) override { doubles3[port] = value; }
    void OnStatusLine(int line, std::int8_t code, const CStr&) override {
        lines[line] = code;
        ++lineCalls;
    }
    void OnReply101(int port, std::uint16_t index, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                    std::uint32_t d) override {
        replies101.push_back({port, index, {a, b, c, d}});
    }
    void OnReply104(const SOperationSummaries& reply) override { replies104.push_back(reply); }
};

// A set-up block of a pressure-table run: its Po code, its relative pressure targets and
// how many of them are adsorption targets (all of them unless given).
std::vector<std::uint8_t> SetupBlock(int port, std::uint8_t kind, const std::vector<float>& targets,
                                     int adsorption = -1) {
    std::vector<std::uint8_t> block(Sim::kSetupSize, 0);
    block[4] = static_cast<std::uint8_t>(port);
    block[44] = kind;
    for (std::size_t j = 0; j < targets.size(); ++j) StoreLE<float>(block.data() + 220 + 4 * j, targets[j]);
    StoreLE<std::uint16_t>(block.data() + 12220, static_cast<std::uint16_t>(targets.size()));
    StoreLE<std::uint16_t>(block.data() + 12222,
                           static_cast<std::uint16_t>(adsorption < 0 ? targets.size() : adsorption));
    return block;
}

// The evacuation wizard's start block: rate (mmHg/s), evacuation pressure (mmHg), vacuum
// set point (µmHg), port, unrestricted.
std::vector<std::uint8_t> StartBlock(int port, bool unrestricted = true, float rate = 5.0f, float pressure = 5.0f,
                                     float setPoint = 10.0f) {
    std::vector<std::uint8_t> block(16, 0);
    StoreLE<float>(block.data(), rate);
    StoreLE<float>(block.data() + 4, pressure);
    StoreLE<float>(block.data() + 8, setPoint);
    block[12] = static_cast<std::uint8_t>(port);
    block[14] = unrestricted ? 1 : 0;
    return block;
}

class OperationSimTest : public ::testing::Test {
protected:
    OperationSimTest() { watcher.Attach(&operation); }
    Sim& Simulation() { return loop.demo.GetOperationSimulation(); }
    const std::uint8_t* Status() { return Simulation().GetStatus(); }
    void Pump() { loop.bus.Pump(); }
    // The program's polls, each half a second after the one before (its timer's period), or
    // the milliseconds given after it (a loaded machine's late timer).
    void Poll(int count = 1, std::uint32_t every = 500) {
        for (int i = 0; i < count; ++i) {
            linktest::SetNow(linktest::VirtualNow() + every);
            operation.SendPoll();
            Pump();
        }
    }
    // A message straight into the simulation, as its link would hand it over.
    void Tell(std::uint8_t id, const std::vector<std::uint8_t>& bytes) {
        Simulation().ReceiveMessage(id, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
        Pump();
    }
    int State(int port) { return Status()[32 * port]; }
    // The steps that bring a run of `targets` points its next point: the run's 60 steps
    // shared among its points, one step at least (hand-worked: 6 points, 10 steps each).
    void PollPoint(int targets) { Poll(targets >= 60 ? 1 : 60 / targets); }

    CleanUnit unit;
    DemoLoop loop;
    CCommOperation operation{&loop.link, 6, nullptr};
    Watcher watcher;
};

TEST(SimulateOperationTest, PortBlocksFollowTheirRandomNumber) {
    struct Case {
        int r;
        int value28, value34, value36;
        double d40, d48, d56, d64;
    };
    const Case cases[] = {{0, 36, 153, 11, 551.0, 0.787, 24.0, 761.0}, {18, 96, 333, 29, 569.0, 0.967, 42.0, 779.0}};
    for (const Case& c : cases) {
        std::uint8_t block[80] = {};
        Sim::FillPortBlock(block, c.r);
        EXPECT_EQ(block[26], 0);
        EXPECT_EQ(block[27], 2);
        EXPECT_EQ(block[28], c.value28);
        EXPECT_EQ(block[29], 255);
        EXPECT_EQ(block[30], 1);
        EXPECT_EQ(block[31], 1);
        EXPECT_EQ(LoadLE<std::uint16_t>(block + 34), c.value34);
        EXPECT_EQ(LoadLE<std::uint16_t>(block + 36), c.value36);
        EXPECT_EQ(LoadLE<std::uint16_t>(block + 38), 30);
        EXPECT_DOUBLE_EQ(LoadLE<double>(block + 40), c.d40);
        EXPECT_DOUBLE_EQ(LoadLE<double>(block + 48), c.d48);
        EXPECT_DOUBLE_EQ(LoadLE<double>(block + 56), c.d56);
        EXPECT_DOUBLE_EQ(LoadLE<double>(block + 64), c.d64);
        EXPECT_EQ(LoadLE<std::uint32_t>(block + 72), 1u);
    }
}

// An analyser just started runs nothing: the whole status is clear, every port state 0 and
// phase code 0 with nothing shown, so the unit's status reads idle.
TEST(SimulateOperationTest, EveryPortStartsIdleWithTheWholeStatusClear) {
    SeedDemoRandom(5);
    CCommPhysicalLocal pair;
    Sim sim(&pair.GetFarLink());
    const std::uint8_t* status = sim.GetStatus();
    EXPECT_EQ(std::vector<std::uint8_t>(status, status + Sim::kStatusSize), std::vector<std::uint8_t>(Sim::kStatusSize, 0));
}

TEST_F(OperationSimTest, AStartedRunTakesAPointEveryTenStepsAndEndsAtItsCount) {
    operation.SendSetup(SetupBlock(0, 1, {0.05f, 0.10f, 0.15f, 0.20f, 0.25f, 0.30f}).data());
    operation.SendPort6(0);
    Pump();
    EXPECT_TRUE(Simulation().IsActive(0));
    EXPECT_EQ(State(0), 1);
    // Its block shows the run from its start (point count, Po), with nothing of it measured
    // yet: 0 of its 6 points, no time, and no pressure, p/p° or quantity (their flag cleared:
    // a 0 the analyser holds no value for is not shown as one).
    const std::uint8_t* block = BlockOf(Status(), 0);
    EXPECT_EQ(block[27], 2);
    EXPECT_EQ(block[28], 0);
    EXPECT_EQ(block[30], 1);
    EXPECT_EQ(block[31], 0);
    EXPECT_EQ(LoadLE<std::uint32_t>(block + 72), 1u);
    EXPECT_EQ(LoadLE<std::uint16_t>(block + 34), 0);
    EXPECT_EQ(LoadLE<std::uint16_t>(block + 36), 0);
    EXPECT_EQ(LoadLE<std::uint16_t>(block + 38), 6);
    EXPECT_EQ(LoadLE<double>(block + 40), 0.0);
    EXPECT_EQ(LoadLE<double>(block + 56), 0.0);
    // The Po of the run's own gas: the 760 mmHg it measures.
    EXPECT_EQ(LoadLE<double>(block + 64), 760.0);
    // Hand-worked: target x 760 in single precision; 0.15 and 0.30 land one unit above. No
    // mass and no free space: the dose is what a gram of the sample adsorbs there,
    // 2500 x 0.9x / ((1 - 0.9x)(1 + 89.1x)) cm3 STP (x = 0.05: 112.5 / (0.955 x 5.455)).
    const std::uint32_t pressures[6] = {0x42180000, 0x42980000, 0x42E40001, 0x43180000, 0x433E0000, 0x43640001};
    const float quantities[6] = {21.595059f, 24.949823f, 27.161394f, 29.159431f, 31.183951f, 33.345024f};
    const std::uint8_t* points = Simulation().GetPointBuffer(0);
    for (int k = 1; k <= 6; ++k) {
        // Nine steps of the point's ten bring nothing yet.
        Poll(9);
        EXPECT_EQ(LoadLE<std::uint16_t>(points + 2), k - 1) << k;
        EXPECT_EQ(watcher.states[0], 1) << k;
        Poll();
        const std::uint8_t* point = points + 8 + 16 * (k - 1);
        EXPECT_EQ(LoadLE<std::uint32_t>(point), pressures[k - 1]) << k;
        EXPECT_FLOAT_EQ(LoadLE<float>(point + 4), quantities[k - 1]) << k;
        EXPECT_EQ(BlockOf(Status(), 0)[31], 1) << k;
        // Its time the run's own: the whole minutes of its steps (two a second), none yet.
        EXPECT_EQ(LoadLE<std::uint16_t>(point + 8), 0) << k;
        EXPECT_EQ(LoadLE<std::uint16_t>(point + 10), 0) << k;
        EXPECT_EQ(point[12], 1) << k;
        EXPECT_EQ(LoadLE<std::uint16_t>(points), k);
        EXPECT_EQ(LoadLE<std::uint16_t>(points + 2), k);
        EXPECT_EQ(watcher.counters[0], (std::array<std::uint16_t, 4>{static_cast<std::uint16_t>(k),
                                                                      static_cast<std::uint16_t>(k), 0, 0}));
        EXPECT_EQ(watcher.states[0], k < 6 ? 1 : 2) << k;
        // Six adsorption targets: adsorption to the end, which leaves it done.
        EXPECT_EQ(watcher.codes[0], 2) << k;
        EXPECT_EQ(BlockOf(Status(), 0)[28], 100 * k / 6) << k;
        EXPECT_EQ(LoadLE<std::uint16_t>(BlockOf(Status(), 0) + 36), k);
        EXPECT_EQ(LoadLE<std::uint16_t>(BlockOf(Status(), 0) + 38), 6);
    }
    // The last point is the one the status shows.
    float last;
    std::memcpy(&last, &pressures[5], 4);
    EXPECT_DOUBLE_EQ(watcher.doubles1[0], last);
    EXPECT_FLOAT_EQ(static_cast<float>(watcher.doubles3[0]), 33.345024f);
    // An ended port steps no more.
    Poll();
    EXPECT_EQ(LoadLE<std::uint16_t>(points + 2), 6);

    // Request 1 for point 2 answers bytes 40 to 55 of the point buffer.
    operation.RequestPort1(0, 2, &watcher);
    Pump();
    ASSERT_EQ(watcher.replies101.size(), 1u);
    EXPECT_EQ(watcher.replies101[0].port, 0);
    EXPECT_EQ(watcher.replies101[0].index, 2);
    for (int w = 0; w < 4; ++w) EXPECT_EQ(watcher.replies101[0].words[w], LoadLE<std::uint32_t>(points + 40 + 4 * w));
    EXPECT_EQ(watcher.replies101[0].words[0], 0x42E40001u);
    EXPECT_EQ(watcher.replies101[0].words[2], 0u);
    EXPECT_EQ(watcher.replies101[0].words[3], 1u);

    // Acknowledged and started again, the port collects afresh.
    operation.SendPort14(0);
    operation.SendPort6(0);
    PollPoint(6);
    EXPECT_EQ(watcher.counters[0], (std::array<std::uint16_t, 4>{1, 1, 0, 0}));
}

// However few its points, a run takes the analyser 60 steps (half a minute at the program's
// poll of 500 ms), its points evenly through them; a run of 60 points or more takes one a
// step, and a run without points ends at once.
TEST(SimulateOperationTest, ARunSharesItsSixtyStepsAmongItsPoints) {
    const std::pair<std::uint16_t, std::uint16_t> cases[] = {{0, 1},  {1, 60},  {5, 12},  {6, 10},  {7, 8},
                                                             {59, 1}, {60, 1},  {61, 1},  {2000, 1}};
    for (const auto& [count, steps] : cases) EXPECT_EQ(Sim::StepsPerPoint(count), steps) << count;
}

// The wizard's krypton BET run (five points, started as a krypton run): a point every 12
// steps, the last and the run's end at the 60th. Suspended, it takes no step towards its
// next point; resumed, it goes on where it was.
TEST_F(OperationSimTest, AFivePointRunEndsAtItsSixtiethStepAndASuspendedOneWaits) {
    operation.SendSetup(SetupBlock(0, 2, {0.05f, 0.10f, 0.15f, 0.20f, 0.25f}).data());
    const std::uint8_t krypton[6] = {1, 0, 0, 0, 0, 0};
    operation.SendPortBytes9(krypton);
    Pump();
    const std::uint8_t* points = Simulation().GetPointBuffer(0);
    const auto measured = [points] { return LoadLE<std::uint16_t>(points + 2); };
    Poll(11);
    EXPECT_EQ(measured(), 0);
    Poll();
    EXPECT_EQ(measured(), 1);
    // Six steps into the second point, suspended for thirty.
    Poll(6);
    EXPECT_TRUE(operation.SendPort11(CCommOperation::kAllPorts));
    Pump();
    Poll(30);
    EXPECT_EQ(measured(), 1);
    EXPECT_EQ(State(0), 1);
    EXPECT_EQ(BlockOf(Status(), 0)[26], 1);
    // Resumed: the second point's other six steps.
    EXPECT_TRUE(operation.SendPort12(CCommOperation::kAllPorts));
    Pump();
    Poll(5);
    EXPECT_EQ(measured(), 1);
    Poll();
    EXPECT_EQ(measured(), 2);
    Poll(35);
    EXPECT_EQ(measured(), 4);
    EXPECT_EQ(State(0), 1);
    Poll();
    EXPECT_EQ(measured(), 5);
    EXPECT_EQ(State(0), 2);
    // Ended in its one phase, adsorption, done; its time the 60 steps it ran and the 30 it
    // was held: the clock goes on through a suspension.
    EXPECT_EQ(BlockOf(Status(), 0)[27], 2);
    EXPECT_EQ(BlockOf(Status(), 0)[28], 100);
    EXPECT_EQ(LoadLE<std::uint16_t>(BlockOf(Status(), 0) + 34), 45);
}

// Pressure, p/p° and Po of a port's block describe one moment: the ratio is the pressure
// over the Po beside it, from the run's start (nothing yet: 0) to its last point.
TEST_F(OperationSimTest, TheReportedRatioIsThePressureOverThePoBesideIt) {
    SeedDemoRandom(5);
    operation.SendSetup(SetupBlock(2, 1, {0.25f, 0.5f, 0.8f}).data());
    operation.SendPort6(2);
    Pump();
    const std::uint8_t* block = BlockOf(Status(), 2);
    EXPECT_EQ(LoadLE<double>(block + 40), 0.0);
    EXPECT_EQ(LoadLE<double>(block + 48), 0.0);
    const double po = LoadLE<double>(block + 64);
    ASSERT_EQ(po, 760.0);
    // Hand-worked: the targets x 760 (in single precision).
    const double pressures[3] = {190.0, 380.0, 608.0};
    for (int k = 0; k < 3; ++k) {
        PollPoint(3);
        block = BlockOf(Status(), 2);
        EXPECT_DOUBLE_EQ(LoadLE<double>(block + 40), pressures[k]) << k;
        EXPECT_DOUBLE_EQ(LoadLE<double>(block + 64), po) << k;
        EXPECT_DOUBLE_EQ(LoadLE<double>(block + 48), pressures[k] / po) << k;
    }
}

// A krypton run (its Po from the adsorptive's saturation pressure at the bath that the Psat
// gas's readings give) reports the krypton Po beside its points, its ratios over that Po,
// and its quantity per gram of the block's sample mass, as the program's graph shows them.
// The bath is 76 K, where the Psat gas reads 700 mmHg (800 at 78 K) all through the run;
// krypton has 2 mmHg at 76 K, 3 at 78 K: the Po is 2 mmHg, steady.
TEST_F(OperationSimTest, AKryptonRunReportsItsOwnPoRatioAndQuantityPerGram) {
    std::vector<std::uint8_t> setup = SetupBlock(0, 2, {0.1f, 0.2f});
    std::uint8_t* b = setup.data();
    StoreLE<float>(b + 0, 0.5f);     // sample mass, g
    StoreLE<float>(b + 52, 76.0f);   // the bath, K
    StoreLE<std::uint32_t>(b + 60, 2);
    StoreLE<float>(b + 68, 700.0f);
    StoreLE<float>(b + 72, 800.0f);
    StoreLE<float>(b + 108, 76.0f);
    StoreLE<float>(b + 112, 78.0f);
    StoreLE<std::uint32_t>(b + 12268, 2);
    StoreLE<float>(b + 12276, 2.0f);
    StoreLE<float>(b + 12280, 3.0f);
    StoreLE<float>(b + 12316, 76.0f);
    StoreLE<float>(b + 12320, 78.0f);
    operation.SendSetup(b);
    const std::uint8_t krypton[6] = {1, 0, 0, 0, 0, 0};
    operation.SendPortBytes9(krypton);
    Pump();
    const std::uint8_t* block = BlockOf(Status(), 0);
    EXPECT_NEAR(LoadLE<double>(block + 64), 2.0, 1e-4);
    for (int k = 0; k < 2; ++k) {
        PollPoint(2);
        block = BlockOf(Status(), 0);
        // Hand-worked: p = target x 2 mmHg; the sample holds 2500 x 0.9x / ((1 - 0.9x)
        // (1 + 89.1x)) cm3 STP per gram: 225 / (0.91 x 9.91) at 0.1, 450 / (0.82 x 18.82) at 0.2.
        const double target = k == 0 ? 0.1 : 0.2;
        EXPECT_NEAR(LoadLE<double>(block + 64), 2.0, 1e-4) << k;
        EXPECT_NEAR(LoadLE<double>(block + 40), 2.0 * target, 1e-4) << k;
        EXPECT_NEAR(LoadLE<double>(block + 48), target, 1e-6) << k;
        EXPECT_NEAR(LoadLE<double>(block + 56), k == 0 ? 24.949823 : 29.159431, 1e-4) << k;
    }
}

// A run whose Po the operator entered is run over that Po: its pressures are the targets
// times it, and it is the Po beside them (none entered: the 760 mmHg it measures).
TEST_F(OperationSimTest, AnEnteredPoIsThePoOfTheRun) {
    const std::pair<float, double> cases[] = {{700.0f, 700.0}, {0.0f, 760.0}};
    for (const auto& [entered, po] : cases) {
        std::vector<std::uint8_t> setup = SetupBlock(0, 1, {0.5f});
        StoreLE<float>(setup.data() + 48, entered);
        operation.SendSetup(setup.data());
        operation.SendPort6(0);
        Pump();
        EXPECT_EQ(LoadLE<double>(BlockOf(Status(), 0) + 64), po) << entered;
        PollPoint(1);
        EXPECT_DOUBLE_EQ(LoadLE<double>(BlockOf(Status(), 0) + 40), 0.5 * po) << entered;
        EXPECT_DOUBLE_EQ(LoadLE<double>(BlockOf(Status(), 0) + 48), 0.5) << entered;
        operation.SendPort14(0);
        Pump();
    }
}

// The quantity beside a point is what the sample holds per gram at its ratio; the dose
// stored with the point is what holds the block's mass there, plus the gas of the analysis
// free space at the point's pressure: the free space the run measured where the block asks
// for it (60 cm3 on port 0), else the block's own.
TEST_F(OperationSimTest, TheReportedQuantityIsTheSamplesAndTheDoseAddsTheFreeSpacesGas) {
    struct Case {
        float mass;
        float blockFreeSpace;
        bool measured;
        double dosed;
    };
    // Hand-worked for one target 0.5 on port 0: p = 380 mmHg, a gram holds 1125 / (0.55 x
    // 45.55) = 44.9056980 cm3 STP; the free space's gas is V x 380 / 760 = V / 2 (no grid:
    // an ideal gas, the warm and cold zones alike).
    const Case cases[] = {
        {0.0f, 0.0f, false, 44.9056980},         // no mass: a gram; no free space
        {2.0f, 30.0f, false, 2 * 44.9056980 + 15},  // 2 g, the block's 30 cm3
        {1.0f, 30.0f, true, 44.9056980 + 30},       // the measured 60 cm3
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> setup = SetupBlock(0, 1, {0.5f});
        StoreLE<float>(setup.data() + 0, c.mass);
        StoreLE<float>(setup.data() + 32, c.blockFreeSpace);
        setup[27] = c.measured ? 1 : 0;
        operation.SendSetup(setup.data());
        operation.SendPort6(0);
        Pump();
        PollPoint(1);
        EXPECT_NEAR(LoadLE<double>(BlockOf(Status(), 0) + 56), 44.9056980, 1e-6) << c.mass << " " << c.measured;
        EXPECT_NEAR(LoadLE<float>(Simulation().GetPointBuffer(0) + 12), c.dosed, 1e-4) << c.mass << " " << c.measured;
        operation.SendPort14(0);
        Pump();
    }
}

// A suspended run the program then cancels is held no longer: neither the stopped port nor
// the port reset after it reports the hold, so an ended port reads idle, not held.
TEST_F(OperationSimTest, ACancelledSuspendedRunIsNoLongerHeld) {
    operation.SendSetup(SetupBlock(0, 1, std::vector<float>(20, 0.1f)).data());
    operation.SendPort6(0);
    Poll(2);
    operation.SendPort11(0);
    Pump();
    ASSERT_EQ(BlockOf(Status(), 0)[26], 1);
    ASSERT_EQ(Status()[1], 1);
    operation.SendPort13(0);
    Pump();
    EXPECT_EQ(BlockOf(Status(), 0)[26], 0);
    EXPECT_EQ(Status()[1], 0);
    EXPECT_EQ(State(0), 3);
    operation.SendPort14(0);
    Pump();
    EXPECT_EQ(BlockOf(Status(), 0)[26], 0);
    EXPECT_EQ(BlockOf(Status(), 0)[27], 0);
    EXPECT_EQ(State(0), 0);
}

// The completed count the analyser reports is that of the adsorption points: past the
// block's adsorption targets it stays, in the status counters and in the whole buffer's
// reply, while the points go on.
TEST_F(OperationSimTest, TheCompletedCountStopsAtTheAdsorptionTargets) {
    operation.SendSetup(SetupBlock(1, 1, {0.1f, 0.5f, 0.9f, 0.5f, 0.1f}, 3).data());
    operation.SendPort6(1);
    Pump();
    const std::uint8_t* points = Simulation().GetPointBuffer(1);
    const std::uint16_t completed[5] = {1, 2, 3, 3, 3};
    for (int k = 1; k <= 5; ++k) {
        PollPoint(5);
        EXPECT_EQ(watcher.counters[1], (std::array<std::uint16_t, 4>{static_cast<std::uint16_t>(k), completed[k - 1],
                                                                      0, 0})) << k;
        EXPECT_EQ(LoadLE<std::uint16_t>(points), completed[k - 1]) << k;
        EXPECT_EQ(LoadLE<std::uint16_t>(points + 2), k) << k;
    }
    EXPECT_EQ(watcher.states[1], 2);
    // The fourth point is the first of the desorption branch: 0.5 x 760.
    EXPECT_FLOAT_EQ(LoadLE<float>(points + 8 + 16 * 3), 380.0f);
}

// Targets past the manifold's maximum (500 mmHg at offset 12260; Po 760 mmHg): 0.9 and 0.95
// ask for 684 and 722 mmHg. Neither is dosed to nor stored: each takes its share of the
// run (ten steps of six targets) and shows message 218 with the port, the pressure it asked
// for and its place in the table; the run goes on down the desorption branch. Four points,
// two of them adsorption points: 76, 380, then 380 and 76 mmHg again on the way down.
TEST_F(OperationSimTest, ATargetPastTheManifoldsMaximumGivesNoPointAndIsNamed) {
    std::vector<std::uint8_t> setup = SetupBlock(1, 1, {0.1f, 0.5f, 0.9f, 0.95f, 0.5f, 0.1f}, 4);
    StoreLE<float>(setup.data() + 12260, 500.0f);
    operation.SendSetup(setup.data());
    operation.SendPort6(1);
    Pump();
    const std::uint8_t* points = Simulation().GetPointBuffer(1);
    const std::uint8_t* block = BlockOf(Status(), 1);
    const std::uint16_t stored[6] = {1, 2, 2, 2, 3, 4};
    const std::uint16_t completed[6] = {1, 2, 2, 2, 2, 2};
    for (int k = 1; k <= 6; ++k) {
        PollPoint(6);
        EXPECT_EQ(LoadLE<std::uint16_t>(points + 2), stored[k - 1]) << k;
        EXPECT_EQ(LoadLE<std::uint16_t>(points), completed[k - 1]) << k;
        if (k == 3 || k == 4) {
            EXPECT_EQ(LoadLE<std::uint16_t>(block + 32), 218) << k;
            EXPECT_EQ(LoadLE<float>(block), 2.0f) << k;
            EXPECT_FLOAT_EQ(LoadLE<float>(block + 4), k == 3 ? 684.0f : 722.0f) << k;
            EXPECT_EQ(LoadLE<float>(block + 8), static_cast<float>(k)) << k;
        } else if (k < 6) {
            EXPECT_EQ(LoadLE<std::uint16_t>(block + 32), 221) << k;
        }
    }
    EXPECT_EQ(watcher.states[1], 2);
    EXPECT_EQ(watcher.counters[1], (std::array<std::uint16_t, 4>{4, 2, 0, 0}));
    const float pressures[4] = {76.0f, 380.0f, 380.0f, 76.0f};
    for (int j = 0; j < 4; ++j) EXPECT_FLOAT_EQ(LoadLE<float>(points + 8 + 16 * j), pressures[j]) << j;
    EXPECT_EQ(LoadLE<float>(points + 8 + 16 * 4), 0.0f);
}

// A last target not reached (0.9 x 760 = 684 mmHg over a manifold's 500): its message goes
// with a status of its own, the run still going; the run ends with the next step.
TEST_F(OperationSimTest, ALastTargetNotReachedIsToldBeforeTheRunEnds) {
    std::vector<std::uint8_t> setup = SetupBlock(0, 1, {0.1f, 0.9f});
    StoreLE<float>(setup.data() + 12260, 500.0f);
    operation.SendSetup(setup.data());
    operation.SendPort6(0);
    Pump();
    Poll(60);
    EXPECT_EQ(LoadLE<std::uint16_t>(BlockOf(Status(), 0) + 32), 218);
    EXPECT_EQ(watcher.states[0], 1);
    EXPECT_EQ(LoadLE<std::uint16_t>(Simulation().GetPointBuffer(0) + 2), 1);
    Poll();
    EXPECT_EQ(LoadLE<std::uint16_t>(BlockOf(Status(), 0) + 32), 201);
    EXPECT_EQ(watcher.states[0], 2);
    EXPECT_EQ(watcher.counters[0], (std::array<std::uint16_t, 4>{1, 1, 0, 0}));
}

// A krypton run (the krypton mark at 12356) over an entered Po of 50 mmHg reads its points
// on the 10-Torr transducer: its last target, 0.25, asks for 12.5 mmHg, past the 10 mmHg
// the transducer reads. It takes its share (30 steps of two targets) and shows message 218
// with the port, 12.5 and its place 2; the run ends only at the next status, so the program
// reads the message before the end's (201) takes its place. One point: 0.05 x 50 = 2.5 mmHg.
TEST_F(OperationSimTest, ALastTargetPastTheTransducersEndIsNamedBeforeTheRunEnds) {
    std::vector<std::uint8_t> setup = SetupBlock(1, 1, {0.05f, 0.25f});
    StoreLE<float>(setup.data() + 48, 50.0f);
    StoreLE<std::uint32_t>(setup.data() + 12356, 1);
    operation.SendSetup(setup.data());
    operation.SendPort6(1);
    Pump();
    const std::uint8_t* block = BlockOf(Status(), 1);
    PollPoint(2);
    EXPECT_EQ(LoadLE<std::uint16_t>(block + 32), 221);
    PollPoint(2);
    EXPECT_EQ(LoadLE<std::uint16_t>(block + 32), 218);
    EXPECT_EQ(LoadLE<float>(block), 2.0f);
    EXPECT_EQ(LoadLE<float>(block + 4), 12.5f);
    EXPECT_EQ(LoadLE<float>(block + 8), 2.0f);
    EXPECT_EQ(State(1), 1) << "still running while the message is read";
    Poll();
    EXPECT_EQ(LoadLE<std::uint16_t>(block + 32), 201);
    EXPECT_NE(State(1), 1);
    const std::uint8_t* points = Simulation().GetPointBuffer(1);
    EXPECT_EQ(LoadLE<std::uint16_t>(points + 2), 1);
    EXPECT_EQ(LoadLE<float>(points + 8), 2.5f);
}

// What the block tells of a run as it goes, hand-worked for five targets (12 steps a
// point), the first three adsorption, on a block that asks for the measured free space:
// free space until the first point, then adsorption, desorption from the fourth point on;
// how far into the phase; the time (two steps a second, held or not); and the message
// of what the analyser does: the free space, each point collected, a suspend, a resume,
// the end.
TEST_F(OperationSimTest, TheBlockTellsThePhaseHowFarTheTimeAndWhatItDoes) {
    std::vector<std::uint8_t> setup = SetupBlock(0, 1, {0.1f, 0.5f, 0.9f, 0.5f, 0.1f}, 3);
    setup[27] = 1;  // the free-space type: measured
    operation.SendSetup(setup.data());
    operation.SendPort6(0);
    Pump();
    const std::uint8_t* block = BlockOf(Status(), 0);
    const auto expect = [&](int code, int percent, int seconds, int message, float first, const char* when) {
        EXPECT_EQ(block[27], code) << when;
        EXPECT_EQ(block[28], percent) << when;
        EXPECT_EQ(LoadLE<std::uint16_t>(block + 34), seconds) << when;
        EXPECT_EQ(LoadLE<std::uint16_t>(block + 32), message) << when;
        EXPECT_FLOAT_EQ(LoadLE<float>(block), first) << when;
    };
    expect(1, 0, 0, 210, 1.0f, "started: the free space");
    Poll(6);
    expect(1, 50, 3, 210, 1.0f, "half the first point's steps");
    // Measuring the free space, the run holds helium over the sample: its pressure, as the
    // port's transducer reads it, and no p/p° or quantity.
    EXPECT_EQ(block[31], 1);
    EXPECT_EQ(LoadLE<double>(block + 40), 380.0);
    EXPECT_EQ(LoadLE<double>(block + 48), 0.0);
    EXPECT_EQ(LoadLE<double>(block + 56), 0.0);
    EXPECT_EQ(Simulation().PortPressure(0), 380.0);
    Poll(6);
    expect(2, 33, 6, 221, 1.0f, "the first point: 1 of 3 adsorption points");
    EXPECT_FLOAT_EQ(LoadLE<float>(block + 4), 1.0f);
    EXPECT_FLOAT_EQ(LoadLE<float>(block + 8), LoadLE<float>(Simulation().GetPointBuffer(0) + 8));
    EXPECT_FLOAT_EQ(LoadLE<float>(block + 12), static_cast<float>(LoadLE<double>(block + 56)));
    Poll(24);
    expect(3, 0, 18, 221, 1.0f, "the adsorption points done: desorption begins");
    EXPECT_FLOAT_EQ(LoadLE<float>(block + 4), 3.0f);
    // Suspended for ten steps: the phase stays, the time goes on.
    operation.SendPort11(0);
    Pump();
    expect(3, 0, 18, 203, 1.0f, "suspended");
    Poll(10);
    operation.SendPort12(0);
    Pump();
    expect(3, 0, 23, 204, 1.0f, "resumed");
    Poll(12);
    expect(3, 50, 29, 221, 1.0f, "1 of 2 desorption points");
    Poll(12);
    expect(3, 100, 35, 201, 1.0f, "the end");
    EXPECT_EQ(State(0), 2);
}

// A cancelled run says so in its message.
TEST_F(OperationSimTest, ACancelledRunSaysSo) {
    operation.SendSetup(SetupBlock(2, 1, std::vector<float>(20, 0.1f)).data());
    operation.SendPort6(2);
    Poll(4);
    operation.SendPort13(2);
    Pump();
    EXPECT_EQ(State(2), 3);
    EXPECT_EQ(LoadLE<std::uint16_t>(BlockOf(Status(), 2) + 32), 202);
    EXPECT_FLOAT_EQ(LoadLE<float>(BlockOf(Status(), 2)), 3.0f);
}

TEST_F(OperationSimTest, MessagesEightAndNineStartTheirPortsAlike) {
    for (const std::uint8_t message : {8, 9}) {
        const int p = message == 8 ? 1 : 2;
        operation.SendSetup(SetupBlock(p, 2, {0.5f, 0.998f}).data());
        std::uint8_t flags[6] = {};
        flags[p] = 1;
        if (message == 8) operation.SendPortBytes8(flags);
        else operation.SendPortBytes9(flags);
        Pump();
        EXPECT_TRUE(Simulation().IsActive(p));
        PollPoint(2);
        PollPoint(2);
        const std::uint8_t* points = Simulation().GetPointBuffer(p);
        // 0.5 x 760; the target 0.998, the highest below the Po, at 0.998 x 760; both in the
        // run's first minute. The dose there: (25 + port) x 100 x 0.8982 / (0.1018 x 89.9218)
        // per gram. (A target at the Po itself is not reached: see the manifold's test.)
        EXPECT_FLOAT_EQ(LoadLE<float>(points + 8), 380.0f);
        EXPECT_FLOAT_EQ(LoadLE<float>(points + 24), 758.48004f);
        EXPECT_NEAR(LoadLE<float>(points + 28), p == 1 ? 255.1137 : 264.9258, 1e-3);
        EXPECT_EQ(LoadLE<std::uint16_t>(points + 8 + 8), 0);
        EXPECT_EQ(LoadLE<std::uint16_t>(points + 24 + 8), 0);
        EXPECT_EQ(points[4], p);
        EXPECT_EQ(watcher.states[p], 2) << int(message);
    }
}

// A kind that measures Po reads it as the run starts, in the free space's phase, and with
// each point, at the minute the run has reached: a run holds no reading it has not taken.
// The readings are the adsorptive's saturation pressure at the bath (krypton of 2 mmHg at
// 76 K and 3 at 78 K, ln Psat linear in 1/T: 2 x 1.5^(39/77) = 2.4559475 mmHg at 77 K),
// the Po its message names and its points go by.
TEST_F(OperationSimTest, KindsThatMeasurePoReadItAsTheRunGoesAndTheBlockAsksForTheFreeSpaces) {
    std::vector<std::uint8_t> setup = SetupBlock(3, 4, {0.2f, 0.4f});
    StoreLE<float>(setup.data() + 52, 77.0f);
    StoreLE<std::uint32_t>(setup.data() + 12268, 2);
    StoreLE<float>(setup.data() + 12276, 2.0f);
    StoreLE<float>(setup.data() + 12280, 3.0f);
    StoreLE<float>(setup.data() + 12316, 76.0f);
    StoreLE<float>(setup.data() + 12320, 78.0f);
    // A measured free space: both the warm and the cold one, whatever the outgas switch.
    setup[27] = 1;
    setup[40] = 1;
    operation.SendSetup(setup.data());
    operation.SendPort6(3);
    Poll();
    const double po = 2.4559475;
    EXPECT_EQ(watcher.counters[3], (std::array<std::uint16_t, 4>{0, 0, 1, 0}));
    EXPECT_EQ(watcher.valuesA[3], (std::pair<float, std::uint16_t>{43.0f, 8}));
    EXPECT_EQ(watcher.valuesB[3], (std::pair<float, std::uint16_t>{63.0f, 13}));
    EXPECT_EQ(watcher.states[3], 1);
    // The block tells the free space's phase and the Po measured.
    EXPECT_EQ(BlockOf(Status(), 3)[27], 1);
    EXPECT_EQ(LoadLE<std::uint16_t>(BlockOf(Status(), 3) + 32), 214);
    EXPECT_FLOAT_EQ(LoadLE<float>(BlockOf(Status(), 3)), 4.0f);
    EXPECT_NEAR(LoadLE<float>(BlockOf(Status(), 3) + 4), po, 1e-6);
    // Cut short after its first point: two readings, the run's whole.
    PollPoint(2);
    EXPECT_EQ(watcher.counters[3], (std::array<std::uint16_t, 4>{1, 1, 2, 0}));
    EXPECT_NEAR(LoadLE<double>(BlockOf(Status(), 3) + 64), po, 1e-6);
    EXPECT_NEAR(LoadLE<double>(BlockOf(Status(), 3) + 40), 0.2f * po, 1e-6);
    operation.SendPort10(3);
    Pump();
    operation.RequestPort4(3, &watcher);
    Pump();
    ASSERT_EQ(watcher.replies104.size(), 1u);
    const SOperationSummaries& summary = watcher.replies104[0];
    EXPECT_EQ(summary.count, 2);
    EXPECT_EQ(summary.port, 3);
    for (int j = 0; j < 2; ++j) {
        EXPECT_NEAR(summary.entries[j].value, po, 1e-6) << j;
        EXPECT_EQ(summary.entries[j].word, 0) << j;
    }
    EXPECT_EQ(State(3), 2);
}

// The run's clock tells the status's seconds and the whole minutes of its points and Po
// readings. A run of 150 points, polled every half second, takes one a step after its first
// Po reading: the 118th at step 119 (59.5 s, minute 0), the 119th at step 120 (60 s, minute 1),
// each with a reading.
TEST_F(OperationSimTest, PointsAndReadingsKeepTheRunsClock) {
    operation.SendSetup(SetupBlock(0, 0, std::vector<float>(150, 0.1f)).data());
    operation.SendPort6(0);
    Pump();
    Poll(119);
    const std::uint8_t* points = Simulation().GetPointBuffer(0);
    ASSERT_EQ(LoadLE<std::uint16_t>(points + 2), 118);
    EXPECT_EQ(LoadLE<std::uint16_t>(points + 8 + 16 * 117 + 8), 0);
    EXPECT_EQ(LoadLE<std::uint16_t>(BlockOf(Status(), 0) + 34), 59);
    Poll();
    ASSERT_EQ(LoadLE<std::uint16_t>(points + 2), 119);
    EXPECT_EQ(LoadLE<std::uint16_t>(points + 8 + 16 * 118 + 8), 1);
    EXPECT_EQ(LoadLE<std::uint16_t>(BlockOf(Status(), 0) + 34), 60);
    const std::uint8_t* summary = Simulation().GetSummaryBuffer(0);
    EXPECT_EQ(LoadLE<std::uint16_t>(summary), 120);
    EXPECT_EQ(LoadLE<std::uint16_t>(summary + 8 + 8 * 118 + 4), 0);
    EXPECT_EQ(LoadLE<std::uint16_t>(summary + 8 + 8 * 119 + 4), 1);
    EXPECT_EQ(watcher.counters[0], (std::array<std::uint16_t, 4>{119, 119, 120, 1}));
}

// A run suspended two seconds after its start for seventy, then resumed. Its clock went on
// through the suspension: its five points, taken 76 to 100 s after its start (its 12th to
// 60th running steps, after 140 held, polled every half second), carry minute 1, not 0, and
// the status's time at its end is those 100 s.
TEST_F(OperationSimTest, ASuspendedRunsClockGoesOn) {
    operation.SendSetup(SetupBlock(0, 1, {0.05f, 0.10f, 0.15f, 0.20f, 0.25f}).data());
    operation.SendPort6(0);
    Pump();
    Poll(4);
    operation.SendPort11(0);
    Pump();
    Poll(140);
    EXPECT_EQ(LoadLE<std::uint16_t>(BlockOf(Status(), 0) + 34), 72);
    operation.SendPort12(0);
    Pump();
    Poll(56);
    ASSERT_EQ(State(0), 2);
    const std::uint8_t* points = Simulation().GetPointBuffer(0);
    ASSERT_EQ(LoadLE<std::uint16_t>(points + 2), 5);
    for (int j = 0; j < 5; ++j) EXPECT_EQ(LoadLE<std::uint16_t>(points + 8 + 16 * j + 8), 1) << j;
    EXPECT_EQ(LoadLE<std::uint16_t>(BlockOf(Status(), 0) + 34), 100);
}

// The run's time is its clock's, not the count of the program's polls, which come late on a
// loaded machine. A five-point run (a point every 12 polls) polled every 3 s, its last poll
// 13 s after the one before: its points are measured 36, 72, 108, 144 and 190 s after its
// start and carry minutes 0, 1, 1, 2 and 3; the status's time at its end is 190 s (3:10).
// Polls 5 % late (525 ms): the 60th poll, 31.5 s after the start, shows 31 s, not the 30 s of
// 60 half seconds.
TEST_F(OperationSimTest, TheRunsTimeIsItsClocksWhateverThePolling) {
    operation.SendSetup(SetupBlock(0, 1, {0.05f, 0.10f, 0.15f, 0.20f, 0.25f}).data());
    operation.SendPort6(0);
    Pump();
    Poll(59, 3000);
    EXPECT_EQ(LoadLE<std::uint16_t>(BlockOf(Status(), 0) + 34), 177);
    Poll(1, 13000);
    ASSERT_EQ(State(0), 2);
    const std::uint8_t* points = Simulation().GetPointBuffer(0);
    ASSERT_EQ(LoadLE<std::uint16_t>(points + 2), 5);
    const std::uint16_t minutes[5] = {0, 1, 1, 2, 3};
    for (int j = 0; j < 5; ++j) EXPECT_EQ(LoadLE<std::uint16_t>(points + 8 + 16 * j + 8), minutes[j]) << j;
    EXPECT_EQ(LoadLE<std::uint16_t>(BlockOf(Status(), 0) + 34), 190);

    operation.SendPort14(0);
    operation.SendPort6(0);
    Pump();
    Poll(60, 525);
    EXPECT_EQ(LoadLE<std::uint16_t>(BlockOf(Status(), 0) + 34), 31);
}

// An unrestricted evacuation: the pump halves the pressure each step from 350 mmHg down to
// the vacuum set point of 10 µmHg: 350 / 2^15 = 0.0107 mmHg after 15 steps, the set point
// at the 16th, where it ends and says so.
TEST_F(OperationSimTest, AnUnrestrictedEvacuationEndsAtItsVacuumSetPoint) {
    operation.SendBlock7(StartBlock(3).data());
    Pump();
    EXPECT_TRUE(Simulation().IsActive(3));
    EXPECT_TRUE(Simulation().IsMarked(3));
    const std::uint8_t* block = BlockOf(Status(), 3);
    EXPECT_EQ(LoadLE<std::uint16_t>(block + 32), 12);
    // No phase of an isotherm and no p°: the pressure it starts from and its time.
    EXPECT_EQ(block[27], 0);
    EXPECT_EQ(block[28], 0);
    EXPECT_EQ(block[30], 1);
    EXPECT_EQ(block[31], 1);
    EXPECT_EQ(LoadLE<std::uint32_t>(block + 72), 0u);
    EXPECT_EQ(LoadLE<double>(block + 64), 0.0);
    EXPECT_DOUBLE_EQ(LoadLE<double>(block + 40), 350.0);
    EXPECT_EQ(LoadLE<std::uint16_t>(block + 38), 0);
    EXPECT_EQ(State(3), 1);
    const float arguments[4] = {5.0f, 5.0f, 350.0f, 350.0f};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(LoadLE<float>(block + 4 * i), arguments[i]);
    Poll(15);
    EXPECT_EQ(State(3), 1);
    EXPECT_FLOAT_EQ(LoadLE<float>(block + 8), 350.0f / 32768.0f);
    // The pressure line reads the pressure the message names; nothing of a ratio or an
    // adsorbed quantity. Hand-worked: ln(350 / 0.0107) / ln(350 / 0.01) = ln 32768 /
    // ln 35000 = 99 % of the way, 7 s.
    EXPECT_DOUBLE_EQ(LoadLE<double>(block + 40), 350.0 / 32768.0);
    EXPECT_EQ(LoadLE<double>(block + 48), 0.0);
    EXPECT_EQ(LoadLE<double>(block + 56), 0.0);
    EXPECT_EQ(block[28], 99);
    EXPECT_EQ(LoadLE<std::uint16_t>(block + 34), 7);
    EXPECT_EQ(watcher.codes[3], 0);
    Poll();
    EXPECT_EQ(State(3), 2);
    EXPECT_DOUBLE_EQ(LoadLE<double>(block + 40), static_cast<double>(0.01f));
    EXPECT_EQ(block[27], 0);
    EXPECT_EQ(block[28], 100);
    // "Port 4: evacuation finished at 10 µmHg".
    EXPECT_EQ(LoadLE<std::uint16_t>(block + 32), 206);
    EXPECT_FLOAT_EQ(LoadLE<float>(block), 4.0f);
    EXPECT_EQ(LoadLE<float>(block + 4), 10.0f);
    EXPECT_EQ(LoadLE<std::uint16_t>(block + 34), 8);
    EXPECT_EQ(LoadLE<std::uint16_t>(block + 36), 0);
    EXPECT_EQ(block[30], 1);
    EXPECT_FALSE(Simulation().IsMarked(3));
    EXPECT_EQ(watcher.states[3], 2);
    EXPECT_EQ(watcher.codes[3], 0);
}

// At the set rate of 2 mmHg/s (1 mmHg a step) the pressure falls from 350 to the
// evacuation pressure of 300 mmHg in 50 steps; the pump then halves it down to the set
// point of 500 µmHg: 300 / 2^9 = 0.586 mmHg at step 59, the set point at step 60.
TEST_F(OperationSimTest, AnEvacuationAtItsRateFollowsTheRateThenEndsAtItsSetPoint) {
    operation.SendBlock7(StartBlock(4, false, 2.0f, 300.0f, 500.0f).data());
    Pump();
    const std::uint8_t* block = BlockOf(Status(), 4);
    EXPECT_EQ(LoadLE<std::uint16_t>(block + 32), 13);
    Poll(25);
    EXPECT_FLOAT_EQ(LoadLE<float>(block + 8), 325.0f);
    EXPECT_EQ(LoadLE<std::uint16_t>(block + 34), 12);
    Poll(25);
    EXPECT_FLOAT_EQ(LoadLE<float>(block + 8), 300.0f);
    Poll(9);
    EXPECT_FLOAT_EQ(LoadLE<float>(block + 8), 300.0f / 512.0f);
    EXPECT_EQ(State(4), 1);
    Poll();
    EXPECT_EQ(State(4), 2);
    // "Port 5: evacuation finished at 500 µmHg".
    EXPECT_EQ(LoadLE<std::uint16_t>(block + 32), 206);
    EXPECT_EQ(LoadLE<float>(block + 4), 500.0f);
    EXPECT_DOUBLE_EQ(LoadLE<double>(block + 40), static_cast<double>(0.5f));
}

TEST_F(OperationSimTest, PortCommandsActOnOnePortOrEveryMarkedPort) {
    operation.SendSetup(SetupBlock(0, 1, std::vector<float>(20, 0.1f)).data());
    operation.SendPort6(0);
    operation.SendBlock7(StartBlock(1).data());
    operation.SendBlock7(StartBlock(2).data());
    Pump();
    // Suspend every marked port: the evacuations hold, port 0 runs on.
    Tell(11, {6});
    for (int p : {1, 2}) {
        EXPECT_EQ(BlockOf(Status(), p)[26], 1) << p;
        EXPECT_EQ(Status()[32 * p + 1], 1) << p;
    }
    EXPECT_EQ(BlockOf(Status(), 0)[26], 0);
    Poll(3);
    EXPECT_FLOAT_EQ(LoadLE<float>(BlockOf(Status(), 1) + 8), 350.0f);
    operation.SendPort12(1);
    Poll();
    EXPECT_EQ(Status()[32 + 1], 0);
    EXPECT_FLOAT_EQ(LoadLE<float>(BlockOf(Status(), 1) + 8), 175.0f);
    EXPECT_FLOAT_EQ(LoadLE<float>(BlockOf(Status(), 2) + 8), 350.0f);

    // Continue: the evacuation ends where it is, done, at the pressure it reached; state 2.
    operation.SendPort10(2);
    Pump();
    EXPECT_EQ(BlockOf(Status(), 2)[27], 0);
    EXPECT_EQ(BlockOf(Status(), 2)[28], 100);
    EXPECT_EQ(LoadLE<std::uint16_t>(BlockOf(Status(), 2) + 32), 206);
    EXPECT_FLOAT_EQ(LoadLE<float>(BlockOf(Status(), 2) + 4), 350000.0f);
    EXPECT_EQ(State(2), 2);

    // Cancel: no longer active, a running port becomes 3 (an evacuation without a message);
    // an ended one stays.
    operation.SendPort13(1);
    operation.SendPort13(2);
    Pump();
    EXPECT_FALSE(Simulation().IsActive(1));
    EXPECT_EQ(State(1), 3);
    EXPECT_EQ(BlockOf(Status(), 1)[27], 0);
    EXPECT_EQ(LoadLE<std::uint16_t>(BlockOf(Status(), 1) + 32), 0);
    EXPECT_EQ(State(2), 3);

    // Reset: code 0, state 0 from 2 or 3, the entry cleared; a running port keeps its state.
    Poll();
    operation.SendPort14(1);
    operation.SendPort14(0);
    Pump();
    EXPECT_EQ(State(1), 0);
    EXPECT_EQ(BlockOf(Status(), 1)[27], 0);
    EXPECT_EQ(State(0), 1);
    const std::uint8_t* entry0 = Status();
    EXPECT_EQ(std::vector<std::uint8_t>(entry0 + 1, entry0 + 32), std::vector<std::uint8_t>(31, 0));
}

TEST_F(OperationSimTest, APollBringsTheTwelveDegasEntries) {
    std::vector<std::uint8_t> block(984, 0);
    block[0] = 2;
    block[8] = 4;
    block[9] = 11;
    for (int k = 0; k < 2; ++k) {
        StoreLE<float>(block.data() + 24 + 80 * k + 4, 5.0f);
        StoreLE<std::uint16_t>(block.data() + 24 + 80 * k + 10, 10);
        StoreLE<std::uint16_t>(block.data() + 24 + 80 * k + 16, 1);
    }
    operation.SendBlock15(block.data());
    watcher.lineCalls = 0;
    Poll();
    // The first status tells every line.
    EXPECT_EQ(watcher.lineCalls, 12);
    EXPECT_EQ(watcher.lines, (std::array<int, 12>{0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 9}));
    // Port 4's entry: 5.0, 10.0, 350 - 12, 0, state 9.
    const std::vector<std::uint8_t> entry4 = {0x00, 0x00, 0xA0, 0x40, 0x00, 0x00, 0x20, 0x41, 0x00, 0x00, 0xA9, 0x43,
                                              0x00, 0x00, 0x00, 0x00, 0x09, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<std::uint8_t>(Status() + kLinesAt + 96, Status() + kLinesAt + 120), entry4);

    operation.SendByte17(4);
    Poll();
    EXPECT_EQ(watcher.lines[4], 2);
    operation.SendByte18(4);
    Poll();
    EXPECT_EQ(watcher.lines[4], 0);
    EXPECT_EQ(Simulation().GetDegasPort(11).GetState(), CSimulateDegasPort::kEvacuating);

    // The evacuation block: count at 7, rate at 20, unrestricted evacuation at 24.
    std::vector<std::uint8_t> evacuation(28, 0);
    evacuation[7] = 1;
    evacuation[8] = 0;
    StoreLE<float>(evacuation.data() + 20, 5.0f);
    StoreLE<std::uint16_t>(evacuation.data() + 24, 10);
    Tell(16, evacuation);
    Poll(28);
    EXPECT_EQ(watcher.lines[0], 9);
    Poll();
    EXPECT_EQ(watcher.lines[0], 2);
    EXPECT_FLOAT_EQ(LoadLE<float>(Status() + kLinesAt + 8), 2.0f);
}

// Message, bytes and what must not have happened; every case starts from a fresh channel.
struct SRefusedCase {
    const char* name;
    std::uint8_t id;
    std::vector<std::uint8_t> bytes;
};

std::vector<std::uint8_t> DegasBlock(std::uint8_t count, std::uint8_t port) {
    std::vector<std::uint8_t> block(984, 0);
    block[0] = count;
    block[8] = port;
    return block;
}

TEST_F(OperationSimTest, OutOfRangeIndicesAndShortMessagesChangeNothing) {
    std::vector<std::uint8_t> setup6 = SetupBlock(6, 1, {0.1f});
    std::vector<std::uint8_t> shortSetup = SetupBlock(0, 1, {0.1f});
    shortSetup.pop_back();
    std::vector<std::uint8_t> shortStart = StartBlock(0);
    shortStart.pop_back();
    std::vector<std::uint8_t> evacuation13(28, 0);
    evacuation13[7] = 13;
    std::vector<std::uint8_t> shortDegas = DegasBlock(1, 0);
    shortDegas.resize(24 + 79);
    const SRefusedCase cases[] = {
        {"port 7 in message 6", 6, {7}},
        {"port 6 in message 6", 6, {6}},
        {"start block for port 6", 7, StartBlock(6)},
        {"start block of 15 bytes", 7, shortStart},
        {"set-up block for port 6", 5, setup6},
        {"set-up block one byte short", 5, shortSetup},
        {"five port flags", 8, {1, 1, 1, 1, 1}},
        {"port 6 unmarked in 13", 13, {6}},
        {"empty 10", 10, {}},
        {"degas count 13", 15, DegasBlock(13, 0)},
        {"degas port 12", 15, DegasBlock(1, 12)},
        {"degas entry short", 15, shortDegas},
        {"evacuation count 13", 16, evacuation13},
        {"evacuation of 27 bytes", 16, std::vector<std::uint8_t>(27, 1)},
        {"degas port 12 ended", 17, {12}},
        {"degas port 255 held", 20, {255}},
    };
    const std::vector<std::uint8_t> before(Status(), Status() + Sim::kStatusSize);
    for (const SRefusedCase& c : cases) {
        Tell(c.id, c.bytes);
        EXPECT_EQ(std::vector<std::uint8_t>(Status(), Status() + Sim::kStatusSize), before) << c.name;
        for (int p = 0; p < Sim::kPorts; ++p) {
            EXPECT_FALSE(Simulation().IsActive(p)) << c.name;
            EXPECT_EQ(Simulation().GetSetupBlock(p)[44], 0) << c.name;
        }
        for (int d = 0; d < Sim::kDegasPorts; ++d) EXPECT_EQ(Simulation().GetDegasPort(d).GetState(), 0) << c.name;
    }
    // Requests for a port above 5, an index of 2000, or too short, are not answered.
    operation.RequestPort1(0, 2000, &watcher);
    Pump();
    Tell(1, {0, 0});
    Tell(3, {1, 0, 7});
    Tell(2, {6});
    EXPECT_TRUE(watcher.replies101.empty());
    EXPECT_EQ(operation.GetQueuedCount(), 0u);
    EXPECT_EQ(loop.demo.GetOperationSimulation().GetQueuedCount(), 0u);
    // A longer message is read by its first bytes.
    Tell(6, {1, 0xFF, 0xFF});
    EXPECT_TRUE(Simulation().IsActive(1));
    operation.RequestPort1(0, 1999, &watcher);
    Pump();
    EXPECT_EQ(watcher.replies101.size(), 1u);
}

TEST_F(OperationSimTest, APointCountAbove2000CountsAs2000) {
    std::vector<std::uint8_t> setup = SetupBlock(5, 1, {0.1f});
    StoreLE<std::uint16_t>(setup.data() + 12220, 2500);
    operation.SendSetup(setup.data());
    operation.SendPort6(5);
    Poll();
    EXPECT_EQ(LoadLE<std::uint16_t>(BlockOf(Status(), 5) + 38), 2000);
    // Its first point, a step into the run: minute 0.
    EXPECT_EQ(LoadLE<std::uint16_t>(Simulation().GetPointBuffer(5) + 2), 1);
    EXPECT_EQ(LoadLE<std::uint16_t>(Simulation().GetPointBuffer(5) + 16), 0);
}

// A run that reads p° with each point (code 0) reads it once before the first too: the
// analyser's store of 2,000 readings holds 1,999 points with theirs. A table of 2,000 targets
// counts 1,999 and ends with its 1,999th point, the store of readings full and no point
// without its own. With an entered p° (code 1, no readings) all 2,000 are taken.
TEST_F(OperationSimTest, TheStoreHoldsEveryPointWithItsPoReading) {
    const struct {
        std::uint8_t kind;
        std::uint16_t points;
        std::uint16_t readings;
    } cases[] = {{0, 1999, 2000}, {1, 2000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        operation.SendSetup(SetupBlock(0, c.kind, std::vector<float>(2000, 0.1f)).data());
        operation.SendPort6(0);
        Pump();
        Poll();
        EXPECT_EQ(LoadLE<std::uint16_t>(BlockOf(Status(), 0) + 38), c.points);
        for (int i = 0; i < 2100 && State(0) != 2; ++i)
            Poll();
        EXPECT_EQ(State(0), 2);
        EXPECT_EQ(LoadLE<std::uint16_t>(Simulation().GetPointBuffer(0) + 2), c.points);
        EXPECT_EQ(LoadLE<std::uint16_t>(Simulation().GetSummaryBuffer(0)), c.readings);
        operation.SendPort13(0);
        Pump();
    }
}

// A target the analyser cannot reach (0.999, above the 0.998 of p° the demo's pressures
// reach) stores no point and takes no room in the store. A table of 2,000 targets, the first
// `beyond` of them out of reach: with an entered p° (code 1, 2,000 points) the run goes
// through all 2,000 and stores the others; reading p° with each point (code 0, 1,999 points
// and 2,000 readings) it goes through all 2,000 where one is out of reach, its store then
// full, and where none is, ends at the 1,999th, the store full.
TEST_F(OperationSimTest, ATargetNotReachedTakesNoRoomInTheStore) {
    const struct {
        std::uint8_t kind;
        int beyond;
        std::uint16_t goneThrough;
        std::uint16_t points;
        std::uint16_t readings;
    } cases[] = {{1, 3, 2000, 1997, 0}, {0, 3, 2000, 1997, 1998}, {0, 1, 2000, 1999, 2000}, {0, 0, 1999, 1999, 2000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.beyond));
        std::vector<float> targets(2000, 0.1f);
        std::fill(targets.begin(), targets.begin() + c.beyond, 0.999f);
        operation.SendSetup(SetupBlock(0, c.kind, targets).data());
        operation.SendPort6(0);
        Pump();
        Poll();
        EXPECT_EQ(LoadLE<std::uint16_t>(BlockOf(Status(), 0) + 38), c.goneThrough);
        for (int i = 0; i < 2100 && State(0) != 2; ++i)
            Poll();
        EXPECT_EQ(State(0), 2);
        EXPECT_EQ(LoadLE<std::uint16_t>(Simulation().GetPointBuffer(0) + 2), c.points);
        EXPECT_EQ(LoadLE<std::uint16_t>(Simulation().GetSummaryBuffer(0)), c.readings);
        operation.SendPort13(0);
        Pump();
    }
}

} // namespace

// A krypton run addresses its ports as one (port byte 6): the program's channel sends
// that byte for the port commands, and the simulated analyser applies it to the ports of
// the krypton start only. A port byte the analyser does not know is refused unsent.
TEST_F(OperationSimTest, AKryptonRunIsSuspendedResumedAndContinuedAsOne) {
    for (int p : {0, 1, 2}) operation.SendSetup(SetupBlock(p, 1, std::vector<float>(20, 0.1f)).data());
    operation.SendPort6(1);
    const std::uint8_t krypton[6] = {1, 0, 1, 0, 0, 0};
    operation.SendPortBytes9(krypton);
    PollPoint(20);
    for (int p : {0, 1, 2}) ASSERT_EQ(State(p), 1) << p;
    EXPECT_TRUE(Simulation().IsMarked(0));
    EXPECT_FALSE(Simulation().IsMarked(1));

    EXPECT_TRUE(operation.SendPort11(CCommOperation::kAllPorts));
    Pump();
    for (int p : {0, 2}) EXPECT_EQ(BlockOf(Status(), p)[26], 1) << p;
    EXPECT_EQ(BlockOf(Status(), 1)[26], 0);
    PollPoint(20);
    PollPoint(20);
    // Held ports take no points; the standard run on port 1 goes on.
    EXPECT_EQ(LoadLE<std::uint16_t>(Status() + 22), 1);
    EXPECT_EQ(LoadLE<std::uint16_t>(Status() + 32 + 22), 3);

    EXPECT_TRUE(operation.SendPort12(CCommOperation::kAllPorts));
    PollPoint(20);
    for (int p : {0, 2}) EXPECT_EQ(BlockOf(Status(), p)[26], 0) << p;
    EXPECT_EQ(LoadLE<std::uint16_t>(Status() + 22), 2);

    EXPECT_TRUE(operation.SendPort10(CCommOperation::kAllPorts));
    Pump();
    for (int p : {0, 2}) {
        EXPECT_EQ(BlockOf(Status(), p)[27], 2) << p;
        EXPECT_EQ(BlockOf(Status(), p)[28], 100) << p;
        EXPECT_EQ(LoadLE<std::uint16_t>(BlockOf(Status(), p) + 32), 201) << p;
        EXPECT_EQ(State(p), 2) << p;
    }
    EXPECT_EQ(State(1), 1);

    // Port bytes past "all ports" (and message 6 with "all ports") go nowhere, and say so.
    loop.bus.Pump();
    const std::uint32_t before = operation.GetQueuedCount();
    for (bool (CCommOperation::*send)(int) : {&CCommOperation::SendPort10, &CCommOperation::SendPort11,
                                             &CCommOperation::SendPort12, &CCommOperation::SendPort13,
                                             &CCommOperation::SendPort14}) {
        EXPECT_FALSE((operation.*send)(7));
        EXPECT_FALSE((operation.*send)(-1));
    }
    EXPECT_FALSE(operation.SendPort6(CCommOperation::kAllPorts));
    EXPECT_EQ(operation.GetQueuedCount(), before);
}

// A run whose Po is calculated from the Psat gas (a krypton run) reads the Psat gas as it
// starts, in its own tube while it doses, and with each point, at the run's own minutes:
// its saturation pressure at the bath, 660 mmHg at 76 K (860 at 78 K) on every port. The
// adsorptive has 2.0 mmHg at 76 K and 3.0 at 78 K (ln P = a + b / T through each pair), so
// the Po those readings give is 2.0 mmHg and the point at 0.1 lies at 0.2 mmHg. With no mass
// (a gram) and no free space the dose is what a gram holds at 0.1, (25 + port) x 9 / (0.91
// x 9.91).
TEST_F(OperationSimTest, APoFromThePsatGasReadsThePsatGasAndSetsTheMeasuredPressures) {
    for (int port : {0, 1}) {
        std::vector<std::uint8_t> setup = SetupBlock(port, 2, {0.1f});
        StoreLE<float>(setup.data() + 52, 76.0f);
        for (std::uint32_t table : {60u, 12268u}) {
            StoreLE<std::uint32_t>(setup.data() + table, 2);
            StoreLE<float>(setup.data() + table + 8, table == 60 ? 660.0f : 2.0f);
            StoreLE<float>(setup.data() + table + 12, table == 60 ? 860.0f : 3.0f);
            StoreLE<float>(setup.data() + table + 48, 76.0f);
            StoreLE<float>(setup.data() + table + 52, 78.0f);
        }
        operation.SendSetup(setup.data());
        operation.SendPort6(static_cast<std::uint8_t>(port));
    }
    Pump();
    // The run's first step reads the Psat gas (at minute 0) and doses.
    Poll();
    for (int port : {0, 1}) {
        const std::uint8_t* summary = Simulation().GetSummaryBuffer(port);
        ASSERT_EQ(LoadLE<std::uint16_t>(summary), 1) << port;
        EXPECT_NEAR(LoadLE<float>(summary + 8), 660.0, 1e-3) << port;
        EXPECT_EQ(LoadLE<std::uint16_t>(summary + 12), 0) << port;
        EXPECT_EQ(Simulation().GetPointBuffer(port)[2], 0) << port;
    }
    // The one point at the 60th step (half a minute: minute 0), read with the Psat gas again.
    Poll(59);
    for (int port : {0, 1}) {
        const std::uint8_t* summary = Simulation().GetSummaryBuffer(port);
        ASSERT_EQ(LoadLE<std::uint16_t>(summary), 2) << port;
        EXPECT_NEAR(LoadLE<float>(summary + 16), 660.0, 1e-3) << port;
        EXPECT_EQ(LoadLE<std::uint16_t>(summary + 20), 0) << port;
        const std::uint8_t* point = Simulation().GetPointBuffer(port) + 8;
        EXPECT_NEAR(LoadLE<float>(point), 0.2, 1e-4) << port;
        EXPECT_NEAR(LoadLE<float>(point + 4), (25.0 + port) * 9.0 / (0.91 * 9.91), 1e-4) << port;
        EXPECT_EQ(LoadLE<std::uint16_t>(point + 8), 0) << port;
    }
}

// A run dosed by increments takes the points of its dose rows and ends after the last, not
// at once: 1 cm3 STP a gram up to 0.1 on a gram of sample in no free space gives 25 points
// (the sample holds 24.95 cm3 at 0.1), each dose a cm3 more; then it ends.
TEST_F(OperationSimTest, ARunDosedByIncrementsTakesItsPointsAndEndsAfterThem) {
    std::vector<std::uint8_t> setup(Sim::kSetupSize, 0);
    StoreLE<float>(setup.data(), 1.0f);
    setup[44] = 1;
    StoreLE<float>(setup.data() + 48, 760.0f);
    setup[220] = 1;
    StoreLE<float>(setup.data() + 236, 1.0f);
    StoreLE<float>(setup.data() + 276, 0.1f);
    StoreLE<std::uint32_t>(setup.data() + 316, 1);
    StoreLE<std::uint32_t>(setup.data() + 320, 1);
    operation.SendSetup(setup.data());
    operation.SendPort6(0);
    Pump();
    EXPECT_EQ(LoadLE<std::uint16_t>(BlockOf(Status(), 0) + 38), 25);
    // Two steps a point (60 / 25): the 24th point at the 48th step, the last at the 50th.
    Poll(2 * 25 - 1);
    EXPECT_EQ(watcher.states[0], 1);
    EXPECT_EQ(watcher.counters[0][0], 24);
    Poll();
    EXPECT_EQ(watcher.states[0], 2);
    EXPECT_EQ(watcher.counters[0][0], 25);
    const std::uint8_t* points = Simulation().GetPointBuffer(0) + 8;
    for (int k = 0; k < 25; ++k)
        EXPECT_FLOAT_EQ(LoadLE<float>(points + 16 * k + 4), k + 1.0f) << k;
    EXPECT_EQ(LoadLE<std::uint16_t>(Simulation().GetPointBuffer(0)), 25);
}

}  // namespace VESTRA_TEST_FILE
