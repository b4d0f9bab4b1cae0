// The solver that updates one factorisation takes the steps of the solver that
// refactorised every subproblem from scratch: the same variables enter and leave in
// the same order, and the results agree to 1e-12.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "calc/numeric/NumNNLS.h"
#include "tests/calc/numeric/NNLSProblems.h"
#include "tests/calc/numeric/ReferenceNNLS.h"

namespace VESTRA_TEST_FILE {

namespace {

using nnls_problems::SProblem;

// The entering and leaving variables, in order.
class CStepLog : public CNumNNLS::ITraceSink {
public:
    void Trace(const char* text, std::uint16_t) override
    {
        const std::string line(text);
        if (line.rfind("add ", 0) == 0 || line.rfind("remove ", 0) == 0)
            steps.push_back(line);
    }
    std::vector<std::string> steps;
};

struct SSettings {
    bool dft;  // the DFT fit's settings, else the defaults
};

struct SRun {
    std::vector<std::string> steps;
    std::vector<double> x;
    unsigned iterations;
};

unsigned EnteringSteps(const CNumNNLS& solver) { return solver.GetIterationCount(); }
// The replaced solver counted the step that found the limit passed.
unsigned EnteringSteps(const CReferenceNNLS& solver) { return std::min(solver.GetIterationCount(), 500u); }

template <class TSolver>
SRun RunSolver(const SProblem& p, bool dftSettings)
{
    CStepLog log;
    TSolver solver;
    solver.SetTrace(&log, 0, 2);
    solver.SetProblem(p.a, p.b);
    if (dftSettings) {
        double largest = 0;
        for (double v : p.b)
            largest = std::max(largest, v);
        solver.SetTolerance(1e-7);
        solver.SetUnconstrainedFirst(true);
        solver.SetGradientTolerance(1e-5 * largest);
        solver.SetMaxIterations(100);
    }
    solver.Run();
    const CNumVector<double>& x = solver.GetSolution();
    return {log.steps, std::vector<double>(x.begin(), x.end()), EnteringSteps(solver)};
}

void ExpectSameRun(const SProblem& p, bool dftSettings, const std::string& name)
{
    const SRun reference = RunSolver<CReferenceNNLS>(p, dftSettings);
    const SRun updated = RunSolver<CNumNNLS>(p, dftSettings);
    EXPECT_EQ(updated.steps, reference.steps) << name;
    EXPECT_EQ(updated.iterations, reference.iterations) << name;
    ASSERT_EQ(updated.x.size(), reference.x.size()) << name;
    double scale = 0;
    for (double v : reference.x)
        scale = std::max(scale, std::fabs(v));
    for (std::size_t j = 0; j < reference.x.size(); ++j)
        EXPECT_NEAR(updated.x[j], reference.x[j], 1e-12 * std::max(1.0, scale)) << name << " x" << j;
}

TEST(NumNNLSUpdateTest, RandomProblemsTakeTheSameSteps)
{
    // 40 problems (m 5 to 30, n 2 to 15) under the default settings and 40 under the
    // DFT fit's, with more columns than rows among them.
    std::mt19937_64 random(4850);
    for (int settings = 0; settings < 2; ++settings) {
        for (int i = 0; i < 40; ++i) {
            const unsigned m = 5 + static_cast<unsigned>(random() % 26);
            const unsigned n = 2 + static_cast<unsigned>(random() % 14);
            const SProblem p = nnls_problems::UniformProblem(random, m, n);
            ExpectSameRun(p, settings == 1, std::to_string(settings) + "/" + std::to_string(i) + " " +
                                                std::to_string(m) + "x" + std::to_string(n));
        }
    }
}

TEST(NumNNLSUpdateTest, LargeProblemsTakeTheSameSteps)
{
    ExpectSameRun(nnls_problems::NormalProblem(4850, 177, 77), false, "normal 177x77");
    ExpectSameRun(nnls_problems::NormalProblem(4851, 60, 77), false, "normal 60x77");
    ExpectSameRun(nnls_problems::DftSystem(60, 77, 0.0316, 0.01), true, "DFT 60 noisy points, 0.0316");
    ExpectSameRun(nnls_problems::DftSystem(177, 77, 1.0, 0.0), true, "DFT 177 points, 1");
    ExpectSameRun(nnls_problems::DftSystem(177, 77, 0.0, 0.0), true, "DFT 177 points, no smoothing");
}

TEST(NumNNLSUpdateTest, ARunEndedByTheIterationLimitTakesTheSameSteps)
{
    // With the relative tolerance 0.5 the second variable enters and leaves again at
    // every step until the limit of 500 ends the run.
    SProblem p{CNumMatrix<double>(2, 2), CNumVector<double>(2)};
    p.a[0][0] = 1;
    p.a[0][1] = 0;
    p.a[1][0] = 0;
    p.a[1][1] = 1;
    p.b[0] = 10;
    p.b[1] = 1;
    CStepLog referenceLog, updatedLog;
    CReferenceNNLS reference;
    CNumNNLS updated;
    reference.SetTrace(&referenceLog, 0, 2);
    updated.SetTrace(&updatedLog, 0, 2);
    reference.SetTolerance(0.5);
    updated.SetTolerance(0.5);
    reference.SetProblem(p.a, p.b);
    updated.SetProblem(p.a, p.b);
    reference.Run();
    updated.Run();
    EXPECT_EQ(updated.GetIterationCount(), 500u);
    EXPECT_EQ(updatedLog.steps.size(), 1u + 2u * 499u);  // x1 enters, then x2 enters and leaves
    EXPECT_EQ(updatedLog.steps, referenceLog.steps);
    EXPECT_EQ(updated.GetSolution()[0], 10.0);
    EXPECT_EQ(updated.GetSolution()[1], 0.0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
