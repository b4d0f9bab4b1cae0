#include "calc/numeric/NumNNLS.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace VESTRA_TEST_FILE {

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

namespace {

// Problems drawn at random (seed 4850, m 5 to 30, n 2 to 15, entries of A in -1 .. 1,
// of b in -1 .. 2) with the solutions scipy.optimize.nnls gives them; the default
// solver agrees on all 40 of the set to 2e-15, these three are kept.
struct SFixture {
    unsigned m, n;
    std::vector<double> a, b, x;
};

const SFixture kRandomFixtures[] = {
    {11, 2,
     {0.57116360464159444, -0.46699622327441492,
      0.54145906367428798, -0.040242505590906807,
      0.82692698299099709, 0.19601835884583863,
      -0.2812265664562914, 0.11611414900419503,
      0.90047620610020362, 0.12007139369357867,
      -0.56524198577291784, -0.1014441935203021,
      -0.80565811670910459, 0.58270133303428762,
      -0.89763926669250482, -0.61922693172984089,
      -0.63792586334329648, -0.86636599521991409,
      -0.084730760550489004, -0.21452405998071744,
      0.89022088046693604, -0.37801618693445027},
     {1.8181241544851061, -0.71787732722497299, 1.8095454600465137, -0.48568435105448393, 0.90741670126846397, 0.29723019530572015, 0.71919201034589153, 0.81260194855957035, -0.68566129527496034, 0.2341714206507155, 1.4710674265227079},
     {0.64746891644692695, 0}},
    {8, 5,
     {-0.96924967899549719, 0.97816571068499014, 0.48288576424935625, 0.16555110965177211, -0.038745170825555064,
      0.26530028588469312, -0.23346784568911572, 0.95393505463670669, -0.58423253564248867, -0.74122043934882531,
      -0.64987712784582774, -0.63721835398486082, 0.20679181032343896, -0.86448108551356762, 0.4597226723289336,
      0.87719263917214985, -0.55424625919475967, 0.78780125616208796, 0.26368352557972141, 0.044287697496319112,
      0.62793446001156372, 0.050028490562771477, 0.217872269900794, 0.27629223584462692, -0.054539080691244468,
      0.99904052897051066, -0.88626013301251105, 0.5416386941426925, 0.0033999967689117838, 0.01912430349720684,
      -0.46564349185746057, 0.58462345012190697, -0.88859176081405278, -0.91874125068945012, -0.27454322066376613,
      -0.17214229947165283, 0.65317482021305717, -0.98229629127779972, -0.49952958044531304, 0.071452147882362205},
     {-0.3798199798798586, 0.00070639174138786842, 1.2074919166999813, -0.3495441397141088, 0.83679801995528846, 1.9985299341640479, 0.083756555414296496, 1.647391956274884},
     {0.4615541873452696, 0, 0, 0, 0.92941424187426003}},
    {9, 7,
     {-0.16995087297470568, -0.36523328698630664, -0.75102041184106372, 0.95518443747885207, -0.16924962240210828, -0.23080496089861335, 0.29067097316434864,
      0.95404177143586866, -0.46126788458309997, -0.094860088971199907, -0.95179044010031433, -0.48346303895983822, 0.18954850257524036, 0.39655343991176739,
      0.25548503659941257, 0.21243807733433018, 0.27313759678134919, 0.13273359235895699, -0.14038223006892925, 0.38522009179063943, -0.054121581241671102,
      -0.40050158401385194, -0.69671581847474662, 0.75627545004875874, -0.7154690144246556, 0.20787282863764855, 0.79283503489222773, 0.17458246001568334,
      0.71614936291519893, 0.085396244027167612, -0.36123324288811132, 0.0028482710555026713, -0.79223424920434438, 0.43316797505622273, -0.38311390304980564,
      -0.95542924005136709, -0.97700433657122399, -0.68585734420661892, 0.34674020563603891, 0.27176567227907156, 0.84867712600301837, 0.50415872782847071,
      -0.65429925862988259, -0.23125796364882034, -0.71971348558149351, -0.99367162719742885, -0.58604437062835979, 0.76806786247901115, -0.74834872124234364,
      0.54537207161421142, 0.77830057021985999, 0.64998255169693375, -0.10972069627661818, -0.90647264156611862, 0.057951118994251205, -0.51807272741225963,
      0.045066344337093112, 0.78713293962470954, -0.11912887412402484, -0.5527723909739759, 0.13261108207225836, 0.04019752796003262, 0.46886414741587479},
     {1.5123340453437608, -0.14286426571111355, 0.14203322572152999, 1.9120862330890844, 1.1621509377676409, 0.5541915083460891, 1.41507911871112, -0.33530342089581322, -0.20974609983692261},
     {0, 0, 0, 0.37501595249455771, 0, 1.5860465272158135, 0}},
};

TEST(NumNNLSTest, RandomProblemsGiveTheLawsonHansonSolution)
{
    for (const SFixture& f : kRandomFixtures) {
        CNumMatrix<double> a(f.m, f.n);
        CNumVector<double> b(f.m);
        for (unsigned i = 0; i < f.m; ++i) {
            b[i] = f.b[i];
            for (unsigned j = 0; j < f.n; ++j)
                a[i][j] = f.a[i * f.n + j];
        }
        CNumNNLS solver(a, b);
        const auto x = Solve(solver);
        ASSERT_EQ(x.size(), f.n);
        for (unsigned j = 0; j < f.n; ++j)
            EXPECT_NEAR(x[j], f.x[j], 1e-12) << f.m << 'x' << f.n << " column " << j;
    }
}

TEST(NumNNLSTest, NegativeRightHandSideEntryAfterTwoEnteringSteps)
{
    const auto a = Matrix({{1, 0, 1}, {0, 1, 1}, {1, 1, 0}, {2, 1, 1}});
    const auto b = Vector({2, 1, -1, 3});
    CTraceLog log;
    CNumNNLS solver;
    solver.SetTrace(&log, 0, 1);
    solver.SetProblem(a, b);
    const auto x = Solve(solver);
    EXPECT_NEAR(x[0], 1.0 / 3, 1e-12);
    EXPECT_EQ(x[1], 0.0);
    EXPECT_NEAR(x[2], 5.0 / 3, 1e-12);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"1. Iteration for non-negative constraint",
                                                    "2. Iteration for non-negative constraint"}));
}

TEST(NumNNLSTest, EqualRowsGivePseudorankOneAndTheMinimumLengthSplit)
{
    const auto a = Matrix({{1, 2}, {1, 2}, {1, 2}});
    const auto b = Vector({3, 3, 3});
    CTraceLog log;
    CNumNNLS solver;
    solver.SetTrace(&log, 0, 3);
    solver.SetUnconstrainedFirst(true);
    solver.SetProblem(a, b);
    const auto x = Solve(solver);
    EXPECT_NEAR(x[0], 0.6, 1e-12);
    EXPECT_NEAR(x[1], 1.2, 1e-12);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines[1], "hfti: rank = 1\n");
}

TEST(NumNNLSTest, IterationLimits)
{
    // With the relative tolerance 0.5 the second variable enters and leaves again at
    // every step, so only the limit ends the run: the step after the limit finishes it.
    const auto a = Matrix({{1, 0}, {0, 1}});
    const auto b = Vector({10, 1});
    struct SCase {
        unsigned limit;  // 0: the default
        unsigned steps;  // steps that asked for more, the first step included
    };
    for (const SCase& c : {SCase{0, 501}, SCase{100, 101}, SCase{1, 2}}) {
        CNumNNLS solver;
        solver.SetTolerance(0.5);
        if (c.limit > 0)
            solver.SetMaxIterations(c.limit);
        solver.SetProblem(a, b);
        solver.Start();
        unsigned steps = 0;
        while (solver.Solve())
            ++steps;
        EXPECT_EQ(steps, c.steps) << c.limit;
    }
}

TEST(NumNNLSTest, TheVariableThatLimitsTheStepLeavesWithTheValueZero)
{
    // On this problem the trial sum is not positive (s is floored at 1e-20), and the
    // step leaves the limiting variable at 4.4e-16 by rounding, above tolerance x s: it
    // must leave the positive set all the same, with the value exactly 0.
    const auto a = Matrix({{1.0 / 3, -2, -1.0 / 3}, {0, -1.0 / 3, 0}, {1.5, -1.5, 1}});
    const auto b = Vector({-2, 2, 3});
    CTraceLog log;
    CNumNNLS solver;
    solver.SetTrace(&log, 0, 2);
    solver.SetProblem(a, b);
    const auto x = Solve(solver);
    EXPECT_EQ(solver.GetState(), CNumLongFunction::Finished);
    // scipy.optimize.nnls
    EXPECT_EQ(x[0], 0.0);
    EXPECT_NEAR(x[1], 0.2760290556900727, 1e-12);
    EXPECT_NEAR(x[2], 3.507021791767554, 1e-12);
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "remove 0  "), log.lines.end());
}

TEST(NumNNLSTest, ClearEmptiesTheMatrix)
{
    CNumMatrix<double> a(3, 4);
    a.Clear();
    EXPECT_EQ(a.GetRows(), 0u);
    EXPECT_EQ(a.GetColumns(), 0u);
    EXPECT_EQ(a.GetRowCapacity(), 0u);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
