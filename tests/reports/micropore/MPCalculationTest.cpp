// The MP calculation over one data set's input, against values worked out by hand from
// the method: the envelope, the boundaries, the slopes and the totals, and its edge
// cases (one envelope point, a multiple of the bin width, spans past the bin table,
// equal slopes, points of no thickness).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "reports/micropore/MPMethodReportType.h"

namespace VESTRA_TEST_FILE {

namespace {

constexpr double kDensity = 0.0015468;

SMPInput Input(const std::vector<std::pair<double, double>>& points, double density = kDensity)
{
    SMPInput input;
    input.densityConversion = density;
    for (const auto& [x, y] : points)
        input.points.Append(CVXPoint(x, y));
    input.valid = input.points.GetCount() >= 2 ? 1 : 0;
    return input;
}

// The adsorption points of the worked example (Harkins-Jura defaults).
std::vector<std::pair<double, double>> Example()
{
    const double x[] = {0.001, 0.005, 0.01, 0.02, 0.05, 0.08, 0.1, 0.15, 0.2, 0.25, 0.3, 0.4, 0.5};
    const double y[] = {95, 120, 132, 143, 156, 162, 165, 170, 174, 177, 180, 186, 192};
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < 13; ++i)
        points.emplace_back(x[i], y[i]);
    return points;
}

// A Halsey curve t = b (a / ln x)^c of the test's own parameters.
void UseHalsey(CMPMethodReportType& type, double a, double b, double c)
{
    type.SetThicknessType(CThicknessFunction::Halsey);
    type.GetHalsey().a = a;
    type.GetHalsey().b = b;
    type.GetHalsey().c = c;
}

std::vector<double> Boundaries(const SMPResult& result)
{
    std::vector<double> boundaries{0.0};
    for (unsigned int j = 0; j < result.intervalCount; ++j)
        boundaries.push_back(result.upperBoundary[j]);
    return boundaries;
}

void ExpectRelative(double actual, double expected, const char* what)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-12) << what;
}

class MPCalculation : public ::testing::Test {
protected:
    MPCalculation() { type.SetDefaults(); }
    void Run(const SMPInput& input) { type.Calculate(input, result); }

    CMPMethodReportType type{nullptr, 0};
    std::unique_ptr<SMPResult> result;
};

}  // namespace

TEST_F(MPCalculation, WorkedExample)
{
    Run(Input(Example()));
    ASSERT_TRUE(result);
    ASSERT_EQ(result->valid, 1);
    ASSERT_EQ(result->boundaryCount, 22);
    ASSERT_EQ(result->intervalCount, 21);
    const std::vector<double> boundaries = Boundaries(*result);
    ExpectRelative(boundaries[1], 2.6226080078861416, "t1");
    EXPECT_NEAR(boundaries[2], 2.8, 1e-12);
    EXPECT_NEAR(boundaries[3], 3.0, 1e-12);
    EXPECT_NEAR(boundaries[20], 6.4, 1e-12);
    ExpectRelative(boundaries[21], 6.462000858614995, "last envelope thickness");
    ExpectRelative(result->firstSlopeArea, 778.5288513801572, "first-slope area");
    ExpectRelative(result->totalArea, 658.1379387408555, "total area");
    ExpectRelative(result->totalVolume, 0.22580361715767766, "total volume");
    ExpectRelative(result->averageHydraulicRadius, 3.43094667342356, "mean hydraulic radius");
    ExpectRelative(result->smallestBoundary, 2.6226080078861416, "smallest upper boundary");
    ExpectRelative(result->largestBoundary, 6.462000858614995, "largest upper boundary");
    // The first interval, from the origin to the envelope, has no area of its own.
    EXPECT_EQ(result->incrementalArea[0], 0.0);
    ExpectRelative(result->hydraulicRadius[0], 2.6226080078861416 / 2, "first hydraulic radius");
    // The accessors of the summary report read data set 0 only; here nothing ran.
    EXPECT_EQ(type.GetTotalSurfaceArea().GetValue(), 0.0);
}

TEST_F(MPCalculation, AStraightLineThroughTheOriginHasNoMicropores)
{
    // Without the last boundary kept on the envelope this reported 533.6 m²/g.
    std::vector<std::pair<double, double>> points = Example();
    for (auto& [x, y] : points)
        y = 50.0 * type.GetThicknessFunction().Evaluate(x);
    Run(Input(points));
    ASSERT_TRUE(result);
    ASSERT_EQ(result->valid, 1);
    EXPECT_LT(std::fabs(result->totalArea), 1e-9 * result->firstSlopeArea);
}

TEST_F(MPCalculation, OneEnvelopePoint)
{
    // After the steepest point from the origin nothing rises.
    Run(Input({{0.01, 132}, {0.05, 120}}));
    ASSERT_TRUE(result);
    const double t1 = type.GetThicknessFunction().Evaluate(0.01);
    EXPECT_EQ(result->boundaryCount, 2);
    EXPECT_EQ(result->totalArea, 0.0);
    EXPECT_EQ(result->totalVolume, 0.0);
    EXPECT_EQ(result->averageHydraulicRadius, 0.0);
    EXPECT_EQ(result->smallestBoundary, t1);
    EXPECT_EQ(result->largestBoundary, t1);
    ExpectRelative(result->firstSlopeArea, 132 * kDensity * 10000 / t1, "first-slope area");
}

TEST_F(MPCalculation, AFirstThicknessOnTheBinGridStartsTheNextBin)
{
    // t = 0.4 / -ln x: 0.4 at 1/e and 1.0 at exp(-0.4).
    UseHalsey(type, -1.0, 0.4, 1.0);
    Run(Input({{std::exp(-1.0), 40}, {std::exp(-0.4), 90}}));
    ASSERT_TRUE(result);
    ASSERT_GE(result->intervalCount, 2);
    EXPECT_NEAR(result->upperBoundary[0], 0.4, 1e-12);
    EXPECT_NEAR(result->upperBoundary[1], 0.6, 1e-12);
}

TEST_F(MPCalculation, SpansPastTheBinTable)
{
    struct Case {
        double span;
        bool accepted;
        std::string entries;
    };
    // t = 1 / -ln x; the first point at t = 1 is the steepest from the origin.
    const Case cases[] = {{200.1, false, "      (last-first)/0.2 = 1003 entries needed."}, {190.1, true, ""}};
    for (const Case& c : cases) {
        CMPMethodReportType span(nullptr, 0);
        span.SetDefaults();
        UseHalsey(span, -1.0, 1.0, 1.0);
        std::unique_ptr<SMPResult> made;
        span.Calculate(Input({{std::exp(-1.0), 100}, {std::exp(-1.0 / (1.0 + c.span)), 3000}}), made);
        if (c.accepted) {
            ASSERT_TRUE(made);
            EXPECT_EQ(made->boundaryCount, 953);
            EXPECT_FALSE(span.HasErrorFlag());
        } else {
            EXPECT_FALSE(made);
            EXPECT_TRUE(span.HasErrorFlag());
            ASSERT_EQ(span.GetErrors().size(), 3u);
            EXPECT_EQ(span.GetErrors()[0], CStr(u"1093-  INTERNAL: MP internal table overrun."));
            EXPECT_EQ(span.GetErrors()[1].ToUtf8(), "      first intvl= 1.00000, last intvl=201.100");
            EXPECT_EQ(span.GetErrors()[2].ToUtf8(), c.entries);
        }
    }
}

TEST_F(MPCalculation, OfEqualSlopesTheLowerIndexWins)
{
    // t = ln 0.5 / ln x: 0.5 at x = 0.25 and 1 at x = 0.5, both on q = 10 t.
    UseHalsey(type, std::log(0.5), 1.0, 1.0);
    Run(Input({{0.25, 5}, {0.5, 10}}));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->smallestBoundary, 0.5);
    EXPECT_EQ(result->largestBoundary, 1.0);
}

TEST_F(MPCalculation, PointsOfNoThicknessAreNotPartOfTheEnvelope)
{
    // Below relative pressure 1e-10 the thickness is 0, as at the origin: such a point
    // has no slope and does not start the envelope with an empty interval.
    std::vector<std::pair<double, double>> points = Example();
    points.insert(points.begin(), {1e-12, 20});
    Run(Input(points));
    ASSERT_TRUE(result);
    ExpectRelative(result->totalArea, 658.1379387408555, "total area");
    ExpectRelative(result->smallestBoundary, 2.6226080078861416, "t1");
}

TEST_F(MPCalculation, NoRisingEnvelopeGivesAnEmptyResult)
{
    Run(Input({{0.01, -5}, {0.05, -10}}));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->boundaryCount, 0);
    EXPECT_EQ(result->valid, 0);
}

TEST_F(MPCalculation, MoreThanTheTableHoldsIsRefused)
{
    std::vector<std::pair<double, double>> points;
    for (int i = 1; i <= 1001; ++i)
        points.emplace_back(i / 1002.0, i);
    Run(Input(points));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->boundaryCount, 0);
}

TEST_F(MPCalculation, TheThicknessFunctionFollowsTheSelector)
{
    type.SetThicknessType(CThicknessFunction::Halsey);
    EXPECT_EQ(&type.GetThicknessFunction(), static_cast<const CThicknessFunction*>(&type.GetHalsey()));
    type.SetThicknessType(CThicknessFunction::CarbonBlack);
    EXPECT_EQ(&type.GetThicknessFunction(), static_cast<const CThicknessFunction*>(&type.GetHarkins()));
}

TEST_F(MPCalculation, ASpanBeyondAnyIntegerIsRefusedLikeALongOne)
{
    // t = (1 / -ln x)^100: 1 Å at 1/e, 2^100 Å at exp(-0.5).
    UseHalsey(type, -1.0, 1.0, 100.0);
    Run(Input({{std::exp(-1.0), 100}, {std::exp(-0.5), 3000}}));
    EXPECT_FALSE(result);
    EXPECT_TRUE(type.HasErrorFlag());
    ASSERT_EQ(type.GetErrors().size(), 3u);
    EXPECT_EQ(type.GetErrors()[0], CStr(u"1093-  INTERNAL: MP internal table overrun."));
}

}  // namespace VESTRA_TEST_FILE
