/*
 * Checks polynomial models made of chosen powers, and the least-squares fit that produces them.
 * Models are built from an intercept and a slope, from a vector of coefficients or from paired
 * powers and coefficients, and their values, derivatives, degrees and coefficients are compared
 * with results worked out by hand. The fit tests go the other way: points go in, and the
 * coefficients are read back from the model that FitLinearModel fills.
 */
#include "calc/numeric/NumLinearModel.h"
#include "calc/numeric/NumModelFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace VESTRA_TEST_FILE {

namespace {

// Name T explicitly for a braced list that mixes 1 and 0.5, since the compiler cannot deduce one
// type from it.
template <class T>
CNumVector<T> VectorOf(std::initializer_list<T> values)
{
    CNumVector<T> v(static_cast<unsigned>(values.size()));
    unsigned i = 0;
    for (T value : values)
        v[i++] = value;
    return v;
}

TEST(NumLinearModelTest, LineFromTwoCoefficients)
{
    const CNumLinearModel line(2, 3);
    for (double x : {-4.0, 0.0, 0.5, 10.0}) {
        EXPECT_DOUBLE_EQ(line.Evaluate(x), 2 + 3 * x);
        EXPECT_EQ(line.Derivative(x), 3.0);
    }
    EXPECT_EQ(line.GetDegree(), 1u);
    EXPECT_EQ(line.GetCoefficient(0), 2.0);
    EXPECT_EQ(line.GetCoefficient(1), 3.0);
    // A power that the model does not contain has the coefficient 0.
    EXPECT_EQ(line.GetCoefficient(2), 0.0);
}

TEST(NumLinearModelTest, EmptyModelIsZero)
{
    const CNumLinearModel empty;
    EXPECT_EQ(empty.Evaluate(3), 0.0);
    EXPECT_EQ(empty.Derivative(3), 0.0);
    EXPECT_EQ(empty.GetDegree(), 0u);
    EXPECT_EQ(empty.GetCoefficient(0), 0.0);
}

TEST(NumLinearModelTest, CoefficientVectorGivesConsecutivePowers)
{
    // The position in the vector is the power, so 4 belongs to x^3.
    const CNumLinearModel cubic(VectorOf<double>({1, -2, 0.5, 4}));
    EXPECT_EQ(cubic.GetDegree(), 3u);
    const double x = 1.5;
    EXPECT_DOUBLE_EQ(cubic.Evaluate(x), 1 - 2 * x + 0.5 * x * x + 4 * x * x * x);
    EXPECT_DOUBLE_EQ(cubic.Derivative(x), -2 + 1.0 * x + 12 * x * x);
}

// The two lists only refer to their elements. Those live as long as kPolynomials, so the copies of
// a case that GoogleTest makes stay valid.
struct SPolynomialCase {
    const char* name;
    std::initializer_list<std::uint16_t> powers;
    std::initializer_list<double> coefficients;
    double x;
    double value;
    double derivative;
    unsigned degree;
};

// Powers and coefficients pair up by position, and the degree is the largest power, not the last:
// {3, 0} with {4, 1} is 4x^3 + 1 with degree 3.
const SPolynomialCase kPolynomials[] = {
    // 3 + 2x^2 - x^5 at 2: 3 + 8 - 32; derivative 8 - 80.
    {"SparsePowers", {0, 2, 5}, {3, 2, -1}, 2, -21, -72, 5},
    // Powers in any order: 4x^3 + 1 at -1.
    {"Unordered", {3, 0}, {4, 1}, -1, -3, 12, 3},
    // A constant term at x = 0 is its coefficient, not 0^0.
    {"ConstantAtZero", {0, 1}, {7, 5}, 0, 7, 5, 1},
    {"OnlyConstant", {0}, {-2.5}, 1e300, -2.5, 0, 0},
    // 0.5 x^2 at 3.
    {"PureSquare", {2}, {0.5}, 3, 4.5, 3, 2},
};

class PolynomialModel : public testing::TestWithParam<SPolynomialCase> {};

TEST_P(PolynomialModel, EvaluatesChosenPowers)
{
    const SPolynomialCase& c = GetParam();
    const CNumLinearModel model(VectorOf(c.powers), VectorOf(c.coefficients));
    EXPECT_DOUBLE_EQ(model.Evaluate(c.x), c.value);
    EXPECT_DOUBLE_EQ(model.Derivative(c.x), c.derivative);
    EXPECT_EQ(model.GetDegree(), c.degree);
}

INSTANTIATE_TEST_SUITE_P(NumLinearModelTest, PolynomialModel, testing::ValuesIn(kPolynomials),
                         [](const testing::TestParamInfo<SPolynomialCase>& info) { return info.param.name; });

TEST(NumLinearModelTest, FirstTermOfAPowerGivesTheCoefficient)
{
    // Both terms have the power 1: the value at 2 is 4 * 2 + 6 * 2 = 20, while the coefficient
    // lookup stops at 4.
    const CNumLinearModel model(VectorOf<std::uint16_t>({1, 1}), VectorOf<double>({4, 6}));
    EXPECT_EQ(model.GetCoefficient(1), 4.0);
    EXPECT_EQ(model.Evaluate(2), 20.0);  // both terms take part
}

// Unequal counts only come from a damaged file; they must not read past either vector.
TEST(NumLinearModelTest, UnequalCountsUseThePairedTerms)
{
    // The power 2 has no coefficient and drops out, which leaves 1 + 2x with the value 7 at 3.
    const CNumLinearModel model(VectorOf<std::uint16_t>({0, 1, 2}), VectorOf<double>({1, 2}));
    EXPECT_EQ(model.GetTermCount(), 2u);
    EXPECT_EQ(model.Evaluate(3), 7.0);
    EXPECT_EQ(model.GetDegree(), 1u);
}

TEST(NumModelFitTest, RecoversAnExactPolynomialWithChosenPowers)
{
    // y = 1.5 - 0.25 x^2 + 0.125 x^3
    const double x[] = {-2, -1, 0, 0.5, 1, 2, 3};
    // Seven points for three coefficients, all exactly on the curve, so the best fit is the curve
    // itself up to rounding.
    double y[7];
    for (int i = 0; i < 7; ++i)
        y[i] = 1.5 - 0.25 * x[i] * x[i] + 0.125 * x[i] * x[i] * x[i];
    CNumLinearModel model;
    ASSERT_TRUE(FitLinearModel(VectorOf<std::uint16_t>({0, 2, 3}), 7, x, y, model));
    EXPECT_NEAR(model.GetCoefficient(0), 1.5, 1e-12);
    EXPECT_NEAR(model.GetCoefficient(2), -0.25, 1e-12);
    EXPECT_NEAR(model.GetCoefficient(3), 0.125, 1e-12);
    // Exactly 0, because the power 1 was not among the chosen ones and so was not fitted.
    EXPECT_EQ(model.GetCoefficient(1), 0.0);
    EXPECT_EQ(model.GetDegree(), 3u);
}

TEST(NumModelFitTest, StraightLineMatchesTheRegression)
{
    // Worked independently: slope 1.99, intercept 0.05.
    const double x[] = {1, 2, 3, 4, 5};
    const double y[] = {2.1, 3.9, 6.2, 7.8, 10.1};
    CNumLinearModel model;
    ASSERT_TRUE(FitLinearModel(VectorOf<std::uint16_t>({0, 1}), 5, x, y, model));
    // The means are 3 and 6.02; the slope is 19.9 / 10 = 1.99 and the intercept 6.02 - 3 * 1.99 =
    // 0.05.
    EXPECT_NEAR(model.GetCoefficient(1), 1.99, 1e-12);
    EXPECT_NEAR(model.GetCoefficient(0), 0.05, 1e-12);
}

TEST(NumModelFitTest, RefusesTooFewPointsOrNoTerms)
{
    const double x[] = {1, 2};
    const double y[] = {3, 4};
    // 9 + 9x gives 18 at 1, which shows afterwards that neither refusal wrote to the model. Two
    // points cannot settle three coefficients, and an empty list of powers leaves nothing to fit.
    CNumLinearModel model(9, 9);
    EXPECT_FALSE(FitLinearModel(VectorOf<std::uint16_t>({0, 1, 2}), 2, x, y, model));
    EXPECT_FALSE(FitLinearModel(CNumVector<std::uint16_t>(), 2, x, y, model));
    EXPECT_EQ(model.Evaluate(1), 18.0);  // untouched
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
