// The demo sample's points (tools/demosample), as its isotherm report judges them: a
// realistic isotherm passes the program's own plausibility checks. The shape check wants
// the quantity to rise with the pressure on adsorption and fall with it on desorption;
// the low-pressure hysteresis check, for a sample that is no reference material, wants
// no difference at all between the branches below a relative pressure of 0.4.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "reports/micropore/IsothermConditions.h"
#include "tools/demosample/DemoIsotherm.h"

namespace VESTRA_TEST_FILE {

using namespace demosample;
using namespace NIsothermConditions;

constexpr double kPo = 760.0;  // mmHg, as the sample stores it

SIsothermCheckInputs DemoInputs()
{
    SIsothermCheckInputs inputs;
    for (const SDemoPoint& point : DemoMeasuredPoints()) {
        inputs.rows.push_back({point.relativePressure, point.relativePressure * kPo, point.quantity});
        inputs.adsorptionCount += point.adsorption ? 1 : 0;
    }
    inputs.sampleMass = 1.0;
    return inputs;
}

TEST(DemoSampleChecksTest, TheFirstPointAsWorkedOutByHand)
{
    // The first dose aims at 0.010 and settles at 0.010 x 0.9923139 (the sequence's first
    // number, 496915881 >> 8 = 1941077, is 0.1156971 of 2^24; 1 + 0.02 (0.1156971 - 0.5)).
    // There the BET film of 110 cm³/g with C 120 holds
    // 13200 x / ((1 - x)(1 + 119 x)) = 130.98545 / (0.9900769 x 2.1808536) = 60.6635 cm³/g.
    const std::vector<SDemoPoint> points = DemoMeasuredPoints();
    ASSERT_FALSE(points.empty());
    EXPECT_NEAR(points[0].relativePressure, 0.009923139, 1e-9);
    EXPECT_NEAR(points[0].quantity, 60.6635, 1e-4);
    EXPECT_TRUE(points[0].adsorption);
}

TEST(DemoSampleChecksTest, EachDoseSettlesWithinOnePercentOfItsAimInOrder)
{
    const std::vector<SDemoPoint> points = DemoMeasuredPoints();
    std::vector<double> aims = DemoAdsorptionPressures();
    aims.insert(aims.end(), DemoDesorptionPressures().begin(), DemoDesorptionPressures().end());
    ASSERT_EQ(points.size(), aims.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LE(std::abs(points[i].relativePressure / aims[i] - 1.0), 0.01);
        EXPECT_EQ(points[i].adsorption, i < DemoAdsorptionPressures().size());
        EXPECT_DOUBLE_EQ(points[i].quantity, DemoQuantity(points[i].relativePressure, points[i].adsorption));
    }
}

TEST(DemoSampleChecksTest, TheIsothermPassesTheIsothermReportsChecks)
{
    const SIsothermCheckInputs inputs = DemoInputs();
    EXPECT_FALSE(CheckIsothermShape(DisplayRows(inputs.rows)).warns) << "Irregular shape";
    SIsothermCheck hysteresis;
    ASSERT_TRUE(CheckLowPressureHysteresis(inputs, hysteresis)) << "the sample has a desorption branch";
    EXPECT_FALSE(hysteresis.warns) << "Hysteresis at low pressure";
    // Desorption ends where the loop has closed, above the check's 0.4.
    EXPECT_GT(inputs.rows.back().relativePressure, 0.4);
    // Po entered, no readings; no free space: the other two checks pass as well.
    EXPECT_FALSE(CheckSaturationPressures(inputs).warns);
    EXPECT_FALSE(CheckFreeSpaceRatio(inputs.warmFreeSpace, inputs.coldFreeSpace).warns);
}

}  // namespace VESTRA_TEST_FILE
