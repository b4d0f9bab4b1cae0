#include "isotherm/numeric/LeastSquaresHfti.h"

#include <gtest/gtest.h>

#include <vector>
#include "tests/isotherm/numeric/NumericTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace numeric_test;

void ExpectSolution(const CNumVector<double>& x, std::initializer_list<double> expected)
{
    ASSERT_EQ(x.GetCount(), expected.size());
    unsigned i = 0;
    for (double value : expected) {
        EXPECT_NEAR(x[i], value, 1e-12) << "x[" << i << "]";
        ++i;
    }
}

TEST(LeastSquaresHftiTest, SquareSystemIsSolvedExactly)
{
    CNumVector<double> x;
    const SHftiResult result = SolveLeastSquaresHfti(MatrixOf({{2, 1}, {1, 3}}), VectorOf({3, 5}), x);
    EXPECT_TRUE(result.solved);
    EXPECT_EQ(result.rank, 2);
    ExpectSolution(x, {0.8, 1.4});
}

TEST(LeastSquaresHftiTest, OverdeterminedLineFit)
{
    // y = 1, 3, 2, 5 at x = 0..3: slope Sxy/Sxx = 5.5/5 = 1.1, intercept 2.75 - 1.1*1.5 = 1.1.
    CNumVector<double> x;
    const SHftiResult result =
        SolveLeastSquaresHfti(MatrixOf({{1, 0}, {1, 1}, {1, 2}, {1, 3}}), VectorOf({1, 3, 2, 5}), x);
    EXPECT_TRUE(result.solved);
    ExpectSolution(x, {1.1, 1.1});
}

TEST(LeastSquaresHftiTest, ColumnOrderDoesNotMatter)
{
    // The same fit with the columns swapped and scaled: pivoting must undo it.
    CNumVector<double> x;
    SolveLeastSquaresHfti(MatrixOf({{0, 1}, {1000, 1}, {2000, 1}, {3000, 1}}), VectorOf({1, 3, 2, 5}), x);
    ExpectSolution(x, {0.0011, 1.1});
}

TEST(LeastSquaresHftiTest, SingularSystemsGiveTheMinimalLengthSolution)
{
    struct SCase {
        CNumMatrix<double> a;
        CNumVector<double> b;
        int rank;
        std::vector<double> x;
    };
    const SCase cases[] = {
        // Rank 1, inconsistent: the pseudo-inverse A^T / |A|^2 gives (1, 2) / 25.
        {MatrixOf({{1, 2}, {2, 4}}), VectorOf({1, 0}), 1, {0.04, 0.08}},
        // Third column = first + second; solutions (1,2,0) + t(1,1,-1), shortest at t = -1.
        {MatrixOf({{1, 0, 1}, {0, 1, 1}, {1, 1, 2}}), VectorOf({1, 2, 3}), 2, {0, 1, 1}},
        // Equal columns: the weight splits evenly.
        {MatrixOf({{1, 1}, {1, 1}, {1, 1}}), VectorOf({2, 2, 2}), 1, {1, 1}},
        // Fewer equations than unknowns: x + y = 2.
        {MatrixOf({{1, 1}}), VectorOf({2}), 1, {1, 1}},
    };
    for (const SCase& c : cases) {
        // A tolerance above the rounding noise, so that the dependent column is seen.
        CNumVector<double> x;
        const SHftiResult result = SolveLeastSquaresHfti(c.a, c.b, x, 1e-12);
        EXPECT_TRUE(result.solved);
        EXPECT_EQ(result.rank, c.rank);
        ASSERT_EQ(x.GetCount(), c.x.size());
        for (unsigned i = 0; i < c.x.size(); ++i)
            EXPECT_NEAR(x[i], c.x[i], 1e-12) << "rank " << c.rank << " x[" << i << "]";
    }
}

TEST(LeastSquaresHftiTest, TinyToleranceKeepsRoundingNoiseAsRank)
{
    // With 1e-20 only exact zeros lower the rank: the dependent column's
    // rounding remainder counts, and the answer is still an exact solution.
    const CNumMatrix<double> a = MatrixOf({{1, 0, 1}, {0, 1, 1}, {1, 1, 2}});
    CNumVector<double> x;
    const SHftiResult result = SolveLeastSquaresHfti(a, VectorOf({1, 2, 3}), x);
    EXPECT_TRUE(result.solved);
    EXPECT_EQ(result.rank, 3);
    const double expected[] = {1, 2, 3};
    for (unsigned r = 0; r < 3; ++r)
        EXPECT_NEAR(a.At(r, 0) * x[0] + a.At(r, 1) * x[1] + a.At(r, 2) * x[2], expected[r], 1e-9) << r;

    // An exactly zero remainder is seen at any tolerance.
    const SHftiResult exact = SolveLeastSquaresHfti(MatrixOf({{1, 2}, {2, 4}}), VectorOf({1, 0}), x);
    EXPECT_EQ(exact.rank, 1);
    ExpectSolution(x, {0.04, 0.08});
}

TEST(LeastSquaresHftiTest, ZeroMatrixIsAFailureWithZeroSolution)
{
    CNumVector<double> x = VectorOf({5, 5});
    const SHftiResult result = SolveLeastSquaresHfti(MatrixOf({{0, 0}, {0, 0}}), VectorOf({1, 2}), x);
    EXPECT_FALSE(result.solved);
    EXPECT_EQ(result.rank, 0);
    ExpectSolution(x, {0, 0});

    // Below the absolute limit counts as zero as well.
    EXPECT_FALSE(SolveLeastSquaresHfti(MatrixOf({{1e-21}}), VectorOf({1}), x).solved);
    EXPECT_TRUE(SolveLeastSquaresHfti(MatrixOf({{1e-19}}), VectorOf({1}), x).solved);
    EXPECT_NEAR(x[0], 1e19, 1e7);
}

TEST(LeastSquaresHftiTest, MissingRightHandSideIsRefused)
{
    CNumVector<double> x;
    EXPECT_FALSE(SolveLeastSquaresHfti(MatrixOf({{1, 0}, {0, 1}}), VectorOf({1}), x).solved);
    EXPECT_EQ(x.GetCount(), 2u);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
