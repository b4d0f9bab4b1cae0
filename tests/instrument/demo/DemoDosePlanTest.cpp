// A run dosed by increments on the simulated analyser: its points, row by row, each dose the
// sum of the increments so far and its pressure the one at which that dose holds the
// sample. The sample weighs a gram in no free space, so a dose is what it adsorbs, the
// sample's own 2500 x 0.9x / ((1 - 0.9x)(1 + 89.1x)) cm3 STP/g at x = p / 760 mmHg
// (entered Po): 24.9498 cm3 at 0.1, 21.595 at 0.05.
#include <gtest/gtest.h>

#include <vector>

#include "instrument/demo/DemoDosePlan.h"
#include "instrument/demo/DemoRunPhysics.h"
#include "instrument/demo/SimulateOperation.h"
#include "scripts/records/LittleEndianBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

struct SRow {
    bool fixed;
    float value;
    float end;
};

std::vector<std::uint8_t> DoseBlock(const std::vector<SRow>& rows, std::uint32_t rising)
{
    std::vector<std::uint8_t> block(CSimulateOperation::kSetupSize, 0);
    StoreLE<float>(block.data(), 1.0f);
    block[44] = 1;
    StoreLE<float>(block.data() + 48, 760.0f);
    StoreLE<float>(block.data() + 52, 77.35f);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        block[220 + i] = rows[i].fixed ? 1 : 0;
        StoreLE<float>(block.data() + 236 + 4 * i, rows[i].value);
        StoreLE<float>(block.data() + 276 + 4 * i, rows[i].end);
    }
    StoreLE<std::uint32_t>(block.data() + 316, rising);
    StoreLE<std::uint32_t>(block.data() + 320, static_cast<std::uint32_t>(rows.size()));
    return block;
}

double Held(float pressure)
{
    return CDemoRunPhysics::AdsorbedPerGram(pressure / 760.0, 0);
}

}  // namespace

TEST(DemoDosePlanTest, OnlyTheDoseFormDosesByIncrements)
{
    std::vector<std::uint8_t> block = DoseBlock({{true, 1.0f, 0.1f}}, 1);
    EXPECT_TRUE(DosesByIncrements(block.data()));
    block[218] = 1;
    EXPECT_FALSE(DosesByIncrements(block.data()));
    block[218] = 0;
    StoreLE<std::uint16_t>(block.data() + 12220, 3);
    EXPECT_FALSE(DosesByIncrements(block.data()));
    EXPECT_FALSE(DosesByIncrements(DoseBlock({}, 0).data()));
}

// 1 cm3 a dose up to 0.1: 24 doses hold the sample below 0.1, the 25th above; then 5 cm3
// taken away at a time down to 0.05: 20 cm3 lie below it at once.
TEST(DemoDosePlanTest, EachRowDosesItsIncrementUntilItsEndRatio)
{
    const std::vector<std::uint8_t> block = DoseBlock({{true, 1.0f, 0.1f}, {true, 5.0f, 0.05f}}, 1);
    const CDemoRunPhysics physics(block, 0);
    const SDemoDosePlan plan = PlanDemoDoses(block.data(), physics, 0, 2000);
    ASSERT_EQ(plan.points.size(), 26u);
    EXPECT_EQ(plan.adsorption, 25);
    for (std::size_t k = 0; k < 25; ++k) {
        EXPECT_DOUBLE_EQ(plan.points[k].dosed, k + 1.0) << k;
        EXPECT_NEAR(Held(plan.points[k].pressure), k + 1.0, 1e-4) << k;
    }
    EXPECT_LT(plan.points[23].pressure, 76.0f);
    EXPECT_GT(plan.points[24].pressure, 76.0f);
    EXPECT_DOUBLE_EQ(plan.points[25].dosed, 20.0);
    EXPECT_LT(plan.points[25].pressure, 38.0f);
    EXPECT_NEAR(Held(plan.points[25].pressure), 20.0, 1e-4);
    // A cap on the points cuts the plan there.
    EXPECT_EQ(PlanDemoDoses(block.data(), physics, 0, 10).points.size(), 10u);
}

// A maximum manifold pressure of 50 mmHg (offset 12260) ends the row below its end ratio
// (76 mmHg): the sample holds 22.9 cm3 at 50 mmHg, so the 22nd dose stays below it and the
// 23rd stops there, and the row takes no further point. The 23rd dose is not the whole
// 23 cm3: the manifold takes only what holds the sample at 50 mmHg, 2500 x 0.9x / ((1 -
// 0.9x)(1 + 89.1x)) at x = 50 / 760, 22.930090 cm3, and the 5 cm3 taken away after it
// leave 17.930090. The row's end, 76 mmHg, is a target not reached: an entry of its own
// after the 23rd point, with no point.
TEST(DemoDosePlanTest, NoDosePassesTheMaximumManifoldPressure)
{
    std::vector<std::uint8_t> block = DoseBlock({{true, 1.0f, 0.1f}, {true, 5.0f, 0.05f}}, 1);
    StoreLE<float>(block.data() + 12260, 50.0f);
    const CDemoRunPhysics physics(block, 0);
    const SDemoDosePlan plan = PlanDemoDoses(block.data(), physics, 0, 2000);
    EXPECT_NEAR(Held(50.0f), 22.930090, 1e-6);
    ASSERT_EQ(plan.points.size(), 25u);
    EXPECT_EQ(plan.adsorption, 24);
    EXPECT_LT(plan.points[21].pressure, 50.0f);
    EXPECT_DOUBLE_EQ(plan.points[21].dosed, 22.0);
    EXPECT_EQ(plan.points[22].pressure, 50.0f);
    EXPECT_NEAR(plan.points[22].dosed, 22.930090, 1e-6);
    EXPECT_FALSE(plan.points[23].reached);
    EXPECT_FLOAT_EQ(plan.points[23].pressure, 76.0f);
    EXPECT_TRUE(plan.points[24].reached);
    EXPECT_NEAR(plan.points[24].dosed, 17.930090, 1e-6);
    EXPECT_NEAR(Held(plan.points[24].pressure), 17.930090, 1e-4);
    for (std::size_t k = 0; k < 23; ++k)
        EXPECT_TRUE(plan.points[k].reached) << k;
}

// Ends not reached store no point, so they take no room: the plan above, capped at its 24
// stored points, still holds all 25 entries (the end not reached, 76 mmHg, among them).
TEST(DemoDosePlanTest, AnEndNotReachedTakesNoRoom)
{
    std::vector<std::uint8_t> block = DoseBlock({{true, 1.0f, 0.1f}, {true, 5.0f, 0.05f}}, 1);
    StoreLE<float>(block.data() + 12260, 50.0f);
    const CDemoRunPhysics physics(block, 0);
    const SDemoDosePlan plan = PlanDemoDoses(block.data(), physics, 0, 24);
    ASSERT_EQ(plan.points.size(), 25u);
    EXPECT_FALSE(plan.points[23].reached);
    EXPECT_NEAR(plan.points[24].dosed, 17.930090, 1e-6);
    // Capped at 23, the store is full at the 23rd point, at 50 mmHg: the run ends there.
    EXPECT_EQ(PlanDemoDoses(block.data(), physics, 0, 23).points.size(), 23u);
}

// A krypton run (the mark at offset 12356) reads its points on the 10-Torr transducer, which
// reads 10 mmHg and more as its end. The sample holds 2500 x 0.9x / ((1 - 0.9x)(1 + 89.1x))
// at x = 10 / 760: 13.791424 cm3. 1 cm3 a dose up to 0.1 (76 mmHg): 13 doses hold it below 10
// mmHg; the 14th would carry it past, so it is not given: no point at or above 10 mmHg,
// none cut back to it, and the row's end, 76 mmHg, is a target not reached.
TEST(DemoDosePlanTest, NoDoseCarriesTheSampleToTheTransducersFullScale)
{
    std::vector<std::uint8_t> block = DoseBlock({{true, 1.0f, 0.1f}}, 1);
    StoreLE<std::uint32_t>(block.data() + 12356, 1);
    const CDemoRunPhysics physics(block, 0);
    const SDemoDosePlan plan = PlanDemoDoses(block.data(), physics, 0, 2000);
    EXPECT_NEAR(Held(10.0f), 13.791424, 1e-6);
    ASSERT_EQ(plan.points.size(), 14u);
    EXPECT_EQ(plan.adsorption, 14);
    for (std::size_t k = 0; k < 13; ++k) {
        EXPECT_TRUE(plan.points[k].reached) << k;
        EXPECT_DOUBLE_EQ(plan.points[k].dosed, k + 1.0) << k;
        EXPECT_LT(plan.points[k].pressure, 10.0f) << k;
    }
    EXPECT_NEAR(Held(plan.points[12].pressure), 13.0, 1e-4);
    EXPECT_FALSE(plan.points[13].reached);
    EXPECT_FLOAT_EQ(plan.points[13].pressure, 76.0f);
    EXPECT_DOUBLE_EQ(plan.points[13].dosed, 13.0);
    // Without the mark the same row doses on past 10 mmHg, to 0.1.
    const std::vector<std::uint8_t> unmarked = DoseBlock({{true, 1.0f, 0.1f}}, 1);
    EXPECT_EQ(PlanDemoDoses(unmarked.data(), CDemoRunPhysics(unmarked, 0), 0, 2000).points.size(), 25u);
}

// The 1000-Torr transducers read a standard run's points up to 1000 mmHg, whatever maximum the
// adsorptive names above it (1050 mmHg here, as a program flag sets it). Over a p° entered as
// 2129.8 mmHg at 87.3 K, 10 cm3 a dose up to 0.99 (2108.502 mmHg): the sample holds 2500 x
// 0.9x / ((1 - 0.9x)(1 + 89.1x)) = 42.647602 cm3 at x = 998 / 2129.8 = 0.468589, so four
// doses hold it below 998 mmHg and the fifth stops there, at 0.998 x 1000 mmHg, with what
// holds it there; the row's end is a target not reached.
TEST(DemoDosePlanTest, NoDosePassesTheThousandTorrFullScale)
{
    std::vector<std::uint8_t> block = DoseBlock({{true, 10.0f, 0.99f}}, 1);
    StoreLE<float>(block.data() + 48, 2129.8f);
    StoreLE<float>(block.data() + 52, 87.3f);
    StoreLE<float>(block.data() + 12260, 1050.0f);
    const CDemoRunPhysics physics(block, 0);
    const SDemoDosePlan plan = PlanDemoDoses(block.data(), physics, 0, 2000);
    const auto held = [](float pressure) { return CDemoRunPhysics::AdsorbedPerGram(pressure / 2129.8f, 0); };
    EXPECT_NEAR(held(998.0f), 42.647602, 1e-6);
    ASSERT_EQ(plan.points.size(), 6u);
    EXPECT_EQ(plan.adsorption, 6);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_TRUE(plan.points[k].reached) << k;
        EXPECT_DOUBLE_EQ(plan.points[k].dosed, 10.0 * (k + 1)) << k;
        EXPECT_LT(plan.points[k].pressure, 998.0f) << k;
    }
    EXPECT_TRUE(plan.points[4].reached);
    EXPECT_EQ(plan.points[4].pressure, 998.0f);
    EXPECT_NEAR(plan.points[4].dosed, 42.647602, 1e-6);
    EXPECT_FALSE(plan.points[5].reached);
    EXPECT_NEAR(plan.points[5].pressure, 2108.502, 1e-3);
}

// A percentage row doses its share of what holds the sample at its end ratio: 8 % of
// 24.9498 cm3, 1.995986 cm3, twelve times below 0.1 and the thirteenth above. A row that
// doses nothing is passed over.
TEST(DemoDosePlanTest, APercentageRowDosesItsShareOfTheRowsWholeDose)
{
    const std::vector<std::uint8_t> block = DoseBlock({{true, 0.0f, 0.5f}, {false, 8.0f, 0.1f}}, 2);
    const CDemoRunPhysics physics(block, 0);
    const SDemoDosePlan plan = PlanDemoDoses(block.data(), physics, 0, 2000);
    ASSERT_EQ(plan.points.size(), 13u);
    EXPECT_EQ(plan.adsorption, 13);
    const double step = 0.08 * CDemoRunPhysics::AdsorbedPerGram(0.1, 0);
    EXPECT_NEAR(step, 1.995986, 1e-6);
    EXPECT_NEAR(plan.points[12].dosed, 13 * step, 1e-9);
    EXPECT_NEAR(Held(plan.points[12].pressure), 13 * step, 1e-4);
}

}  // namespace VESTRA_TEST_FILE
