// Degenerate and non-finite input, one row each, through the engines the reports
// call: each answers its error status (or false), never success with a meaningless
// or non-finite result. A control row beside each kind shows the same input with
// sound numbers succeeding.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "calc/BETCalculation.h"
#include "calc/TPlotCalc.h"
#include "calc/dft/DFTCalc.h"
#include "calc/numeric/NumNNLS.h"
#include "calc/poresize/SmoothedDerivative.h"
#include "calc/thickness/ThicknessFunction.h"
#include "tests/calc/dft/DFTKernelBytes.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// A braced list gives the compiler nothing to deduce T from, which is why calls with a literal
// list spell out Vector<double> or Vector<short>.
template <class T>
CNumVector<T> Vector(const std::vector<T>& values)
{
    CNumVector<T> v(static_cast<unsigned>(values.size()));
    for (unsigned i = 0; i < v.GetCount(); ++i)
        v[i] = values[i];
    return v;
}

// One row of the BET table. x and q are parallel and must have the same length, since the flags
// are sized from x alone.
struct SBETCase {
    const char* name;
    std::vector<double> x, q;
    double crossSection;
    short status;
};

TEST(DegenerateInputTest, BET)
{
    // With equal pressures the slope's denominator n Σx² - (Σx)² is 0 on paper, for 0.3 it is 3 ×
    // 0.27 - 0.81. In floating point a tiny remainder can survive and yield a huge but finite
    // slope, so a test for exactly 0 may not catch such a row.
    const SBETCase cases[] = {
        {"one pressure 0.3", {0.3, 0.3, 0.3}, {60, 66, 90}, 0.162, CNumBETCalculation::TooFewPoints},
        {"one pressure 0.1", {0.1, 0.1, 0.1}, {80, 81, 79}, 0.162, CNumBETCalculation::TooFewPoints},
        {"NaN quantity", {0.1, 0.15, 0.2, 0.25, 0.3}, {60, 66, NaN, 78, 84}, 0.162, CNumBETCalculation::TooFewPoints},
        {"NaN pressure", {0.1, 0.15, NaN, 0.25, 0.3}, {60, 66, 72, 78, 84}, 0.162, CNumBETCalculation::TooFewPoints},
        {"NaN cross-section", {0.1, 0.15, 0.2, 0.25, 0.3}, {60, 66, 72, 78, 84}, NaN, CNumBETCalculation::TooFewPoints},
        {"control", {0.1, 0.15, 0.2, 0.25, 0.3}, {60, 66, 72, 78, 84}, 0.162, CNumBETCalculation::Computed},
    };
    for (const SBETCase& c : cases) {
        SBETCalcInput input;
        input.relativePressures = Vector(c.x);
        input.quantities = Vector(c.q);
        // Flag 6 puts all points of a row into the fit, so a bad number cannot escape into the
        // other set.
        input.flags = Vector(std::vector<short>(c.x.size(), 6));
        input.crossSection = c.crossSection;
        const CNumBETCalculation bet(input);
        EXPECT_EQ(bet.status, c.status) << c.name;
        EXPECT_EQ(bet.HasResults(), c.status == CNumBETCalculation::Computed) << c.name;
        EXPECT_TRUE(std::isfinite(bet.surfaceArea)) << c.name;
        // A failed calculation must hand out zeros, not values left from a half-finished fit,
        // because a caller could print them without looking at the status.
        if (c.status != CNumBETCalculation::Computed) {
            EXPECT_EQ(bet.surfaceArea, 0.0) << c.name;
            EXPECT_EQ(bet.constantC, 0.0) << c.name;
        }
    }
}

TEST(DegenerateInputTest, BETPointsOutsideTheFitAreNotLookedAt)
{
    // A NaN quantity flagged 2 only (other set) leaves the fit alone.
    SBETCalcInput input;
    input.relativePressures = Vector<double>({0.1, 0.15, 0.2, 0.25, 0.5});
    input.quantities = Vector<double>({60, 66, 72, 78, NaN});
    // The four points flagged 6 are the first four of the control row above. A NaN inside the fit
    // fails the calculation even when four sound points remain, so it is the flag alone that saves
    // this input.
    input.flags = Vector<short>({6, 6, 6, 6, 2});
    input.crossSection = 0.162;
    EXPECT_EQ(CNumBETCalculation(input).status, CNumBETCalculation::Computed);
}

struct STPlotCase {
    const char* name;
    std::vector<double> x, q;
    double densityFactor, areaCorrection;
    int status;
};

TEST(DegenerateInputTest, TPlot)
{
    const CThicknessFunction harkinsJura(CThicknessFunction::HarkinsJura);
    // Four equal pressures give four equal thicknesses, through which no line can be drawn. The
    // rows with a zero area correction or a NaN density factor have sound points, yet they answer
    // with the same status as a lack of points.
    const STPlotCase cases[] = {
        {"one thickness", {0.2, 0.2, 0.2, 0.2}, {70, 72, 74, 76}, 0.0015468, 1, CTPlotCalc::TooFewPointsInRange},
        {"infinite quantity", {0.2, 0.3, 0.4, 0.5}, {70, Inf, 74, 76}, 0.0015468, 1, CTPlotCalc::TooFewPointsInRange},
        {"NaN quantity", {0.2, 0.3, 0.4, 0.5}, {70, NaN, 74, 76}, 0.0015468, 1, CTPlotCalc::TooFewPointsInRange},
        {"NaN pressure", {0.2, NaN, 0.4, 0.5}, {70, 72, 74, 76}, 0.0015468, 1, CTPlotCalc::TooFewPointsInRange},
        {"area correction 0", {0.2, 0.3, 0.4, 0.5}, {70, 72, 74, 76}, 0.0015468, 0, CTPlotCalc::TooFewPointsInRange},
        {"NaN density factor", {0.2, 0.3, 0.4, 0.5}, {70, 72, 74, 76}, NaN, 1, CTPlotCalc::TooFewPointsInRange},
        {"control", {0.2, 0.3, 0.4, 0.5}, {70, 72, 74, 76}, 0.0015468, 1, CTPlotCalc::Computed},
    };
    for (const STPlotCase& c : cases) {
        STPlotCalcInput input;
        input.relativePressures = c.x;
        input.quantities = c.q;
        input.densityFactor = c.densityFactor;
        input.thickness = &harkinsJura;
        // The limits are the same for the control row, which computes, so the other rows fail
        // through their own bad number and not because the range shuts their points out.
        input.thicknessLow = 1;
        input.thicknessHigh = 20;
        input.referenceArea = 300;
        input.areaCorrection = c.areaCorrection;
        const CTPlotCalc tplot(input);
        EXPECT_EQ(tplot.status, c.status) << c.name;
        EXPECT_TRUE(std::isfinite(tplot.slope) && std::isfinite(tplot.externalArea)) << c.name;
        // The slope is cleared together with the area derived from it, so a failed row leaves no
        // partial line behind.
        if (c.status != CTPlotCalc::Computed) {
            EXPECT_EQ(tplot.slope, 0.0) << c.name;
            EXPECT_EQ(tplot.externalArea, 0.0) << c.name;
        }
    }
}

TEST(DegenerateInputTest, DFT)
{
    const TempFolder folder;
    const auto path = folder / "slit.DF3";
    // The stream is a temporary that closes at the end of this statement, so the kernel is
    // completely on disk before a model is made from its path. Binary mode keeps the bytes free of
    // newline translation.
    std::ofstream(path, std::ios::binary) << KernelFileBytes(TestKernel());
    struct SCase {
        const char* name;
        std::vector<double> q;
        double lambda;
        std::int32_t status;
    };
    // A bad number in the isotherm and a bad smoothing parameter share one status, NotMapped. The
    // control differs from the first two rows in a single quantity and from the third in lambda
    // alone.
    const SCase cases[] = {
        {"NaN quantity", {60, 66, NaN, 78, 84}, 0, CDFTCalc::NotMapped},
        {"infinite quantity", {60, 66, Inf, 78, 84}, 0, CDFTCalc::NotMapped},
        {"NaN smoothing", {60, 66, 72, 78, 84}, NaN, CDFTCalc::NotMapped},
        {"control", {60, 66, 72, 78, 84}, 0, CDFTCalc::Fitted},
    };
    for (const SCase& c : cases) {
        SDFTCalcInput input;
        input.pressures1 = Vector<double>({1e-5, 3e-5, 7e-5, 1.5e-4, 2.7e-4});
        input.quantities1 = Vector(c.q);
        input.model1 = CDFTModelSpecBase(CStr::FromUtf8(path.string()));
        input.adsorptive1 = u"N2";
        input.temperature1 = 77.35;
        input.lambda = c.lambda;
        const CDFTCalc calc(input);
        EXPECT_EQ(calc.GetStatus(), c.status) << c.name;
        EXPECT_TRUE(std::isfinite(calc.GetTotalArea())) << c.name;
        if (c.status != CDFTCalc::Fitted) {
            EXPECT_EQ(calc.GetTotalArea(), 0.0) << c.name;
            // Callers that loop over the fit points find nothing to draw after a failure, since
            // the array is empty and not filled with zeros.
            EXPECT_EQ(calc.GetFitPressures().GetCount(), 0u) << c.name;
        }
    }
}

TEST(DegenerateInputTest, SmoothedDerivative)
{
    const CNumVector<double> x = Vector<double>({10, 20, 40, 80});
    // Both positions lie inside the control's x range of 10 to 80, so the control does not depend
    // on extrapolation.
    const CNumVector<double> positions = Vector<double>({15, 30});
    struct SCase {
        const char* name;
        std::vector<double> x, y;
        bool result;
    };
    const SCase cases[] = {
        {"NaN in y", {10, 20, 40, 80}, {1, NaN, 3, 4}, false},
        {"infinite y", {10, 20, 40, 80}, {1, 2, Inf, 4}, false},
        {"NaN in x", {10, NaN, 40, 80}, {1, 2, 3, 4}, false},
        {"control", {10, 20, 40, 80}, {1, 2, 3, 4}, true},
    };
    for (const SCase& c : cases) {
        CNumVector<double> out;
        EXPECT_EQ(SmoothedDerivative(Vector(c.x), Vector(c.y), positions, out, true, true), c.result) << c.name;
        // The output must have one value for each position even when the function answers false.
        // The assertion ends the test here, before the loop could pass unnoticed over an empty
        // result.
        ASSERT_EQ(out.GetCount(), 2u) << c.name;
        for (double v : out)
            EXPECT_TRUE(std::isfinite(v)) << c.name;
    }
}

TEST(DegenerateInputTest, NNLS)
{
    CNumMatrix<double> a(3, 2);
    // With b = (1, 2, 3) the system has the exact solution (1, 2), because the third row asks for
    // 1 + 2 = 3. Both values are positive, so the constraint does not bind and the two groups of
    // settings must agree.
    const double values[3][2] = {{1, 0}, {0, 1}, {1, 1}};
    for (unsigned i = 0; i < 3; ++i)
        for (unsigned j = 0; j < 2; ++j)
            a[i][j] = values[i][j];
    struct SCase {
        const char* name;
        std::vector<double> b;
        double entry;  // A(0, 0)
        bool solved;
    };
    const SCase cases[] = {
        {"NaN in b", {1, NaN, 3}, 1, false},
        {"infinite b", {Inf, 2, 3}, 1, false},
        {"NaN in A", {1, 2, 3}, NaN, false},
        {"control", {1, 2, 3}, 1, true},
    };
    for (const SCase& c : cases) {
        // The matrix is shared by all rows, so the entry is written each time. Without this the
        // NaN of the third row would still be there for the control.
        a[0][0] = c.entry;
        const CNumVector<double> b = Vector(c.b);
        // The DFT fit's settings, and the defaults.
        for (bool dftSettings : {true, false}) {
            // A new solver for each pass keeps the DFT settings from carrying over into the pass
            // with the defaults.
            CNumNNLS solver;
            solver.SetProblem(a, b);
            if (dftSettings) {
                solver.SetTolerance(1e-7);
                solver.SetUnconstrainedFirst(true);
                solver.SetGradientTolerance(1e-5 * 3);
                solver.SetMaxIterations(100);
            }
            solver.Run();
            EXPECT_EQ(solver.IsSolved(), c.solved) << c.name << ' ' << dftSettings;
            ASSERT_EQ(solver.GetSolution().GetCount(), 2u) << c.name;
            if (c.solved) {
                EXPECT_NEAR(solver.GetSolution()[0], 1.0, 1e-14) << c.name;
                EXPECT_NEAR(solver.GetSolution()[1], 2.0, 1e-14) << c.name;
            } else {
                // An unsolved problem still has a solution of full length, here two exact zeros,
                // so code that indexes it stays within bounds.
                EXPECT_EQ(solver.GetSolution()[0], 0.0) << c.name;
                EXPECT_EQ(solver.GetSolution()[1], 0.0) << c.name;
            }
        }
    }
}

TEST(DegenerateInputTest, NNLSCountsTheStepsOfItsRun)
{
    // Two variables enter one after the other.
    CNumMatrix<double> a(2, 2);
    a[0][0] = 1;
    a[0][1] = 0;
    a[1][0] = 0;
    a[1][1] = 1;
    // With the identity matrix the gradient at zero is b itself, 1 and 2. Both variables therefore
    // have reason to leave 0, and each one's entry counts as a step, which makes 2.
    const CNumVector<double> b = Vector<double>({1, 2});
    CNumNNLS solver(a, b);
    solver.Run();
    EXPECT_EQ(solver.GetIterationCount(), 2u);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
