#include "calc/numeric/NumNNLS.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

CNumMatrix<double> Matrix(std::initializer_list<std::initializer_list<double>> rows)
{
    CNumMatrix<double> a(static_cast<unsigned>(rows.size()), static_cast<unsigned>(rows.begin()->size()));
    unsigned r = 0;
    for (const auto& row : rows) {
        unsigned c = 0;
        for (double v : row)
            a[r][c++] = v;
        ++r;
    }
    return a;
}

CNumVector<double> Vector(std::initializer_list<double> list)
{
    CNumVector<double> v(static_cast<unsigned>(list.size()));
    unsigned i = 0;
    for (double x : list)
        v[i++] = x;
    return v;
}

std::vector<double> Solve(CNumNNLS& solver)
{
    solver.Run();
    const CNumVector<double>& x = solver.GetSolution();
    return std::vector<double>(x.begin(), x.end());
}

class CTraceLog : public CNumNNLS::ITraceSink {
public:
    void Trace(const char* text, std::uint16_t channel) override
    {
        lines.emplace_back(text);
        channels.push_back(channel);
    }
    std::vector<std::string> lines;
    std::vector<std::uint16_t> channels;
};

TEST(NumNNLSTest, NegativeUnconstrainedComponentIsHeldAtZero)
{
    // Unconstrained (4/3, -5/3); with x2 >= 0 the best is x1 = 0.5, x2 = 0.
    const auto a = Matrix({{1, 0}, {0, 1}, {1, 1}});
    const auto b = Vector({1, -2, 0});
    for (bool unconstrainedFirst : {false, true}) {
        CNumNNLS solver;
        solver.SetUnconstrainedFirst(unconstrainedFirst);
        solver.SetProblem(a, b);
        const auto x = Solve(solver);
        ASSERT_EQ(x.size(), 2u);
        EXPECT_NEAR(x[0], 0.5, 1e-14) << unconstrainedFirst;
        EXPECT_EQ(x[1], 0.0) << unconstrainedFirst;
    }
}

TEST(NumNNLSTest, PositiveSolutionFromTheUnconstrainedPass)
{
    const auto a = Matrix({{1, 0}, {0, 1}, {1, 1}});
    const auto b = Vector({1, 2, 3});
    CNumNNLS solver(a, b);
    solver.SetUnconstrainedFirst(true);
    solver.SetProblem(a, b);
    const auto x = Solve(solver);
    EXPECT_NEAR(x[0], 1.0, 1e-14);
    EXPECT_NEAR(x[1], 2.0, 1e-14);
    // The constrained phase found nothing to add.
    EXPECT_EQ(solver.GetState(), CNumLongFunction::Finished);
}

TEST(NumNNLSTest, ProportionalColumnsGiveTheMinimumLengthSplit)
{
    // Columns c and 2c: pseudorank 1; y1 + 2 y2 = 3 at least length is (0.6, 1.2).
    const auto a = Matrix({{1, 2}, {1, 2}});
    const auto b = Vector({3, 3});
    CNumNNLS solver;
    solver.SetUnconstrainedFirst(true);
    solver.SetProblem(a, b);
    const auto x = Solve(solver);
    EXPECT_NEAR(x[0], 0.6, 1e-14);
    EXPECT_NEAR(x[1], 1.2, 1e-14);
}

TEST(NumNNLSTest, IterationLimitAndTies)
{
    const auto a = Matrix({{1, 0}, {0, 1}});
    struct SCase {
        double b0, b1;
        unsigned limit;
        double x0, x1;
    };
    const SCase cases[] = {
        {1, 2, 500, 1, 2},  // two entering steps
        {1, 2, 1, 0, 2},    // the second entering step ends the run
        {1, 1, 1, 1, 0},    // a tie: the lower index enters first
        {0, 0, 500, 0, 0},  // nothing to fit
        {-1, -2, 500, 0, 0},
    };
    for (const SCase& c : cases) {
        const auto b = Vector({c.b0, c.b1});
        CNumNNLS solver(a, b);
        solver.SetMaxIterations(c.limit);
        const auto x = Solve(solver);
        EXPECT_EQ(x, (std::vector<double>{c.x0, c.x1})) << c.b0 << ' ' << c.b1 << ' ' << c.limit;
    }
}

TEST(NumNNLSTest, OptimalityConditionsOnAnOverdeterminedProblem)
{
    // x >= 0; the gradient A'(b - Ax) vanishes on the positive set and is not
    // positive on the zero set.
    const auto a = Matrix({{0.9, 0.1, 0.5, 0.3},
                           {0.4, 0.8, 0.2, 0.6},
                           {0.7, 0.3, 0.9, 0.1},
                           {0.2, 0.5, 0.4, 0.9},
                           {0.6, 0.6, 0.1, 0.2},
                           {0.3, 0.2, 0.8, 0.7}});
    const auto b = Vector({1.0, -0.5, 2.0, 0.3, -1.0, 1.5});
    for (std::int32_t rule : {0, 1, 2}) {
        CNumNNLS solver;
        solver.SetSelectionMode(rule);
        solver.SetProblem(a, b);
        const auto x = Solve(solver);
        ASSERT_EQ(x.size(), 4u);
        bool anyPositive = false;
        for (unsigned j = 0; j < 4; ++j) {
            EXPECT_GE(x[j], 0.0);
            double g = 0;
            for (unsigned i = 0; i < 6; ++i) {
                double ax = 0;
                for (unsigned t = 0; t < 4; ++t)
                    ax += a[i][t] * x[t];
                g += a[i][j] * (b[i] - ax);
            }
            if (x[j] > 0) {
                anyPositive = true;
                EXPECT_NEAR(g, 0.0, 1e-12) << rule << ' ' << j;
            } else {
                EXPECT_LT(g, 1e-6) << rule << ' ' << j;
            }
        }
        EXPECT_TRUE(anyPositive);
    }
}

TEST(NumNNLSTest, NoColumnsAndMismatchedRightHandSideFinishWithoutWork)
{
    CNumMatrix<double> empty(3, 0);
    const auto b = Vector({1, 2, 3});
    CNumNNLS none(empty, b);
    EXPECT_TRUE(Solve(none).empty());

    const auto a = Matrix({{1, 0}, {0, 1}});
    CNumNNLS mismatched(a, b);
    EXPECT_EQ(Solve(mismatched), (std::vector<double>{0, 0}));

    CNumNNLS noProblem;
    EXPECT_TRUE(Solve(noProblem).empty());
}

TEST(NumNNLSTest, StepwiseRunAndTrace)
{
    const auto a = Matrix({{1, 0}, {0, 1}});
    const auto b = Vector({1, 2});
    CTraceLog log;
    CNumNNLS solver;
    solver.SetTrace(&log, 7, 1);
    solver.SetUnconstrainedFirst(true);
    solver.SetProblem(a, b);
    solver.Start();
    unsigned steps = 0;
    while (solver.Solve())
        ++steps;
    solver.Finish();
    EXPECT_EQ(steps, 2u);  // the first step and the unconstrained pass
    EXPECT_EQ(solver.GetSolution()[1], 2.0);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "Solving without constraint.");
    EXPECT_EQ(log.channels[0], 7);

    CTraceLog iterations;
    CNumNNLS constrained;
    constrained.SetTrace(&iterations, 1, 1);
    constrained.SetProblem(a, b);
    constrained.Run();
    EXPECT_EQ(iterations.lines, (std::vector<std::string>{"1. Iteration for non-negative constraint",
                                                           "2. Iteration for non-negative constraint"}));
}

TEST(NumNNLSTest, HistoryLeavesARunWithoutRepeatsAlone)
{
    // Every zero set of this run is new, so the cycle check never ends it early.
    const auto a = Matrix({{1, 0}, {0, 1}});
    const auto b = Vector({1, 2});
    CNumNNLS solver;
    solver.SetHistorySize(4);
    solver.SetProblem(a, b);
    EXPECT_EQ(Solve(solver), (std::vector<double>{1, 2}));
}

}  // namespace

namespace {

// Steps that asked for more (the first step included) until the run ended.
unsigned StepsUntilDone(CNumNNLS& solver)
{
    solver.Start();
    unsigned steps = 0;
    while (solver.Solve())
        ++steps;
    return steps;
}

TEST(NumNNLSTest, CycleCheckEndsARepeatedZeroSet)
{
    // With the relative tolerance 0.5, x2 enters (gradient 1) but its trial value
    // 1 is below half the sum 11: it leaves again at once, and the zero set of
    // the next step is the one before. Without a history every further step
    // repeats this until the iteration limit.
    const auto a = Matrix({{1, 0}, {0, 1}});
    const auto b = Vector({10, 1});

    CNumNNLS cycling;
    cycling.SetTolerance(0.5);
    cycling.SetProblem(a, b);
    EXPECT_EQ(StepsUntilDone(cycling), 1u + 500u);
    EXPECT_EQ(cycling.GetSolution()[0], 10.0);
    EXPECT_EQ(cycling.GetSolution()[1], 0.0);

    CNumNNLS checked;
    checked.SetTolerance(0.5);
    checked.SetHistorySize(4);
    checked.SetProblem(a, b);
    EXPECT_EQ(StepsUntilDone(checked), 3u);
    EXPECT_EQ(checked.GetSolution()[0], 10.0);
    EXPECT_EQ(checked.GetSolution()[1], 0.0);
}

}  // namespace

namespace {

TEST(NumNNLSTest, AnInfiniteMeasurementEndsTheRunInsteadOfLoopingForever)
{
    // An infinite measurement makes the trial solution infinite and the step not a
    // number, so no variable can be removed from it: the run stops.
    for (bool unconstrainedFirst : {false, true}) {
        const auto a = Matrix({{1, 0}, {0, 1}});
        const auto b = Vector({std::numeric_limits<double>::infinity(), 1});
        CNumNNLS solver;
        solver.SetUnconstrainedFirst(unconstrainedFirst);
        solver.SetProblem(a, b);
        solver.Run();
        EXPECT_EQ(solver.GetState(), CNumLongFunction::Finished) << unconstrainedFirst;
    }
}

}  // namespace
