/*
 * Checks how a fit line continues outside its bounds: with the constant value at the bound, along
 * the tangent there, or as the model itself. A table of modes and positions runs one parabola
 * through a single parameterised test. The other tests cover evaluation through the base class and
 * the state after construction from a bare model.
 */
#include "calc/numeric/NumLeastSquares.h"

#include <gtest/gtest.h>

namespace VESTRA_TEST_FILE {

namespace {

// The model 1 + x^2 (value 1.01, slope 0.2 at 0.1; value 5, slope 4 at 2).
CNumLeastSquares Parabola()
{
    CNumVector<double> c(3);
    c[0] = 1;
    c[1] = 0;
    c[2] = 1;
    return CNumLeastSquares(CNumLinearModel(c));
}

// The modes are plain numbers, 0 for no end line, 1 for constant and 2 for tangent, so that the
// table can also hold an unknown one such as 7.
struct SEndCase {
    const char* name;
    std::uint16_t lowerMode;
    std::uint16_t upperMode;
    double x;
    double expected;
};

// Lower bound 0.1, upper bound 2.
const SEndCase kEndCases[] = {
    {"NoEndsFollowTheModel", 0, 0, -1, 2},
    {"NoEndsAboveUpper", 0, 0, 3, 10},
    {"LowerConstantAtBound", 1, 0, 0.1, 1.01},
    {"LowerConstantBeyond", 1, 0, -5, 1.01},
    {"LowerTangentAtBound", 2, 0, 0.1, 1.01},
    {"LowerTangentBeyond", 2, 0, -0.9, 1.01 + 0.2 * (-1.0)},
    {"InsideUntouched", 2, 2, 1, 2},
    {"UpperConstantAtBound", 0, 1, 2, 5},
    {"UpperConstantBeyond", 0, 1, 100, 5},
    {"UpperTangentBeyond", 0, 2, 3, 5 + 4 * 1.0},
    {"UnknownModeIsConstant", 7, 0, -3, 1.01},
};

class EndContinuation : public testing::TestWithParam<SEndCase> {};

TEST_P(EndContinuation, FollowsTheEndLine)
{
    const SEndCase& c = GetParam();
    CNumLeastSquares fit = Parabola();
    fit.SetLowerEnd(c.lowerMode, 0.1);
    fit.SetUpperEnd(c.upperMode, 2);
    EXPECT_NEAR(fit.Evaluate(c.x), c.expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(NumLeastSquaresTest, EndContinuation, testing::ValuesIn(kEndCases),
                         [](const testing::TestParamInfo<SEndCase>& info) { return info.param.name; });

TEST(NumLeastSquaresTest, ConstantLowerEndIsTheValueAtTheBoundForEveryXBelow)
{
    CNumLeastSquares fit = Parabola();
    fit.SetLowerEnd(CNumLeastSquares::Constant, 0.1);
    for (double x : {0.1, 0.05, 0.0, -1.0, -1e6})
        EXPECT_DOUBLE_EQ(fit.Evaluate(x), fit.CNumLinearModel::Evaluate(0.1)) << x;
}

TEST(NumLeastSquaresTest, EvaluatesThroughTheBaseClass)
{
    CNumLeastSquares fit = Parabola();
    fit.SetUpperEnd(CNumLeastSquares::Constant, 2);
    // Evaluate has to dispatch virtually here: the plain parabola would give 1 + 16 = 17 at 4,
    // while the constant end holds the 5 from x = 2.
    const CNumLinearModel& asModel = fit;
    EXPECT_DOUBLE_EQ(asModel.Evaluate(4), 5.0);
}

TEST(NumLeastSquaresTest, ConstructedFromAModelHasNoEnds)
{
    const CNumLeastSquares fit(CNumLinearModel(2, 3));
    EXPECT_EQ(fit.GetLowerMode(), 0);
    EXPECT_EQ(fit.GetUpperMode(), 0);
    EXPECT_EQ(fit.GetLowerBound(), 0.0);
    EXPECT_EQ(fit.GetUpperBound(), 0.0);
    // 2 - 30 = -28: both bounds are 0, but without a mode they do not cut the line off.
    EXPECT_DOUBLE_EQ(fit.Evaluate(-10), -28.0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
