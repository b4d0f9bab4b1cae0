#include "calc/poresize/SmoothedDerivative.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/calc/poresize/VectorHelpers.h"

namespace VESTRA_TEST_FILE {

namespace {

struct SCurve {
    CNumVector<double> x;
    CNumVector<double> y;
};

// y = 2 + 3 log10 x over x = 10 · 1.5^k, k = 0 … 11: exactly 3 per decade.
SCurve LogLine()
{
    SCurve c{CNumVector<double>(12), CNumVector<double>(12)};
    for (unsigned k = 0; k < 12; ++k) {
        c.x[k] = 10 * std::pow(1.5, k);
        c.y[k] = 2 + 3 * std::log10(c.x[k]);
    }
    return c;
}

// A cumulative pore volume stored from large to small diameters.
SCurve Falling()
{
    return {Vec({300, 200, 150, 100, 80, 60, 50, 40, 30, 20}),
            Vec({0.05, 0.12, 0.2, 0.35, 0.45, 0.6, 0.68, 0.75, 0.8, 0.82})};
}

struct SCase {
    const char* name;
    SCurve (*curve)();
    bool ascending;
    bool perDecade;
    std::vector<double> positions;
    std::vector<double> expected;
    double tolerance;  // relative
};

class SmoothedDerivativeCases : public testing::TestWithParam<SCase> {};

TEST_P(SmoothedDerivativeCases, GivesTheSlopeAtEachPosition)
{
    const SCase& c = GetParam();
    const SCurve curve = c.curve();
    CNumVector<double> out;
    ASSERT_TRUE(SmoothedDerivative(curve.x, curve.y, Vec(c.positions), out, c.ascending, c.perDecade));
    ASSERT_EQ(out.GetCount(), c.expected.size());
    for (unsigned j = 0; j < c.expected.size(); ++j)
        EXPECT_NEAR(out[j], c.expected[j], std::fabs(c.expected[j]) * c.tolerance) << "position " << c.positions[j];
}

const double kLn10 = std::log(10.0);

INSTANTIATE_TEST_SUITE_P(
    Curves, SmoothedDerivativeCases,
    testing::Values(
        SCase{"LogLinePerDecade", LogLine, true, true, {15, 40, 100}, {3, 3, 3}, 1e-10},
        SCase{"LogLinePerX",
              LogLine,
              true,
              false,
              {15, 40, 100},
              {3 / (15 * kLn10), 3 / (40 * kLn10), 3 / (100 * kLn10)},
              1e-6},
        SCase{"FallingPerX",
              Falling,
              false,
              false,
              {250, 120, 55, 25},
              {0.000690564941920382, 0.003109163638606749, 0.007999895830435678, 0.0022496431191522835},
              1e-10},
        SCase{"FallingPerDecade",
              Falling,
              false,
              true,
              {250, 120, 55, 25},
              {0.39752115110872904, 0.8590938674971816, 1.0131239733490671, 0.1294999895890759},
              1e-10}),
    [](const testing::TestParamInfo<SCase>& info) { return info.param.name; });

// A curve without a spread in x has no derivative: the step of the grid would be 0, or only
// the rounding of the sizes.
TEST(SmoothedDerivative, RefusesACurveWithoutWidthAndZeroesEveryPosition)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        CNumVector<double> x;
        CNumVector<double> y;
    } curves[] = {
        {CNumVector<double>(), CNumVector<double>()},
        {Vec({50}), Vec({0.2})},
        {Vec({50, 50, 50}), Vec({0.1, 0.2, 0.3})},
        {Vec({50, 20}), Vec({0.1})},
        {Vec({inf, 20}), Vec({0.1, 0.2})},
        // Sizes apart by rounding only: one and four units in the last place of 5.
        {Vec({5, std::nextafter(5.0, 6.0)}), Vec({0.1, 0.2})},
        {Vec({5, 5 + 16 * std::numeric_limits<double>::epsilon()}), Vec({0.1, 0.2})},
        // 5 and 5.00000001: apart by 8.7e-10 of a decade, still less than a billionth.
        {Vec({5, 5.00000001}), Vec({0.1, 0.2})},
    };
    for (const auto& curve : curves) {
        CNumVector<double> out = Vec({7, 7});
        EXPECT_FALSE(SmoothedDerivative(curve.x, curve.y, Vec({10, 20, 30}), out, false, true));
        EXPECT_EQ(Values(out), (std::vector<double>{0, 0, 0}));
    }
}

// The least spread taken: a millionth of a decade between the ends gives the slope of the
// line through them, 0.1 per 1e-6 decade.
TEST(SmoothedDerivative, AMillionthOfADecadeIsASpread)
{
    const double x0 = 10;
    const double x1 = 10 * std::pow(10.0, 1e-6);
    CNumVector<double> out;
    ASSERT_TRUE(SmoothedDerivative(Vec({x0, x1}), Vec({0.1, 0.2}), Vec({x0, x1}), out, true, true));
    EXPECT_NEAR(out[0], 0.1 / 1e-6, 1e-3 * 0.1 / 1e-6);
    EXPECT_NEAR(out[1], 0.1 / 1e-6, 1e-3 * 0.1 / 1e-6);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
