/*
 * Checks the DFT fit by making isotherms from a known area distribution and asking the calculation
 * to find it again. The fixture writes a kernel file to a temporary folder, multiplies the same
 * kernel by the distribution to get the quantities, and passes both to the constructor, which
 * loads, maps and fits. Without smoothing the known areas must come back; with smoothing, stored
 * numbers are compared. Further tests cover short isotherms, mismatched gas, temperature or model,
 * two isotherms fitted together, and the steps that turn areas into distributions.
 */
#include "calc/dft/DFTCalc.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/calc/dft/DFTKernelBytes.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

CNumVector<double> Vector(const std::vector<double>& values)
{
    CNumVector<double> v(static_cast<unsigned>(values.size()));
    for (unsigned i = 0; i < v.GetCount(); ++i)
        v[i] = values[i];
    return v;
}

std::vector<double> Values(const CNumVector<double>& v)
{
    return {v.begin(), v.end()};
}

// The area distribution the isotherm is made from.
const std::vector<double> kAreas = {0, 2, 5, 3, 1, 0};

// Each test gets its own fixture and so its own folder, and kernel files of the same name in
// different tests do not meet.
class DFTCalcTest : public ::testing::Test {
protected:
    // Writes a kernel file and returns its header as the library would give it.
    CDFTModelSpecBase WriteKernel(const SKernelFile& kernel, const std::string& name)
    {
        const auto path = m_folder / name;
        // The temporary stream closes at the end of the statement. The model on the next line is
        // made from the path and needs the finished file.
        std::ofstream(path, std::ios::binary) << KernelFileBytes(kernel);
        return CDFTModelSpecBase(CStr::FromUtf8(path.string()));
    }

    // The isotherm of the test kernel's rows first .. last with the area distribution kAreas.
    static void Isotherm(unsigned first, unsigned last, CNumVector<double>& p, CNumVector<double>& q)
    {
        const SKernelFile kernel = TestKernel();
        std::vector<double> ps, qs;
        for (unsigned i = first; i <= last; ++i) {
            double sum = 0;
            // Each quantity is the kernel row weighted by the areas, Σ k[i][j] × kAreas[j]. It is
            // the sum the fit has to invert, so a fit with lambda 0 can reach the areas almost
            // exactly.
            for (unsigned j = 0; j < kAreas.size(); ++j)
                sum += kernel.k[i][j] * kAreas[j];
            ps.push_back(kernel.p[i]);
            qs.push_back(sum);
        }
        p = Vector(ps);
        q = Vector(qs);
    }

    // Rows 2 to 11 give ten points, the count the tests expect. A smaller lastRow cuts off the
    // high pressures, and with them the information about the wide pores.
    SDFTCalcInput Input(double lambda, bool weighted, unsigned lastRow = 11)
    {
        SDFTCalcInput input;
        Isotherm(2, lastRow, input.pressures1, input.quantities1);
        input.model1 = WriteKernel(TestKernel(), "slit.DF3");
        input.adsorptive1 = u"N2";
        input.temperature1 = 77.35;
        input.lambda = lambda;
        input.weighted = weighted;
        return input;
    }

    TempFolder m_folder;
};

TEST_F(DFTCalcTest, WithoutSmoothingTheDistributionIsFoundAgain)
{
    const CDFTCalc calc(Input(0, true));
    ASSERT_EQ(calc.GetStatus(), CDFTCalc::Fitted);
    CNumVector<double> sizes, areas;
    calc.GetPoreSizes(sizes);
    calc.GetIncrementalArea(areas);
    EXPECT_EQ(Values(sizes), (std::vector<double>{5, 7, 10, 14, 20, 28}));
    for (unsigned j = 0; j < kAreas.size(); ++j)
        EXPECT_NEAR(areas[j], kAreas[j], 1e-9) << j;
    // The areas 2 + 5 + 3 + 1 add up to 11. The zeros at both ends must come back as well, so the
    // fit may not spread area to the smallest and largest size.
    EXPECT_NEAR(calc.GetTotalArea(), 11, 1e-9);
    // Slits: a / 2 × W × 1e-4 = (7 + 25 + 21 + 10) × 1e-4.
    EXPECT_NEAR(calc.GetTotalVolume(), 0.0063, 1e-12);
    EXPECT_LT(calc.GetFitDeviation(), 1e-10);
    EXPECT_EQ(calc.GetFitPressures().GetCount(), 10u);
    EXPECT_EQ(calc.GetFittedPointCount1(), 10);
    EXPECT_FALSE(calc.HasAreaAbove());
    EXPECT_FALSE(calc.HasVolumeBelow());
}

TEST_F(DFTCalcTest, SmoothedFits)
{
    struct SCase {
        bool weighted;
        double totalArea, deviation, roughness;
    };
    // Smoothing trades closeness for an even distribution: the deviation rises from below 1e-10 to
    // about 0.126. In the weighted case the peak of 5 sinks to 4.85 while its neighbours 2 and 3
    // rise to 2.06 and 3.14.
    const SCase cases[] = {
        {true, 11.003948121457196, 0.12635184046021167, 2.3368917318316704},
        {false, 11.004276417366079, 0.12502564845796657, 2.3783275261088686},
    };
    for (const SCase& c : cases) {
        const CDFTCalc calc(Input(0.0316, c.weighted));
        ASSERT_EQ(calc.GetStatus(), CDFTCalc::Fitted);
        EXPECT_NEAR(calc.GetTotalArea(), c.totalArea, 1e-9 * c.totalArea) << c.weighted;
        EXPECT_NEAR(calc.GetFitDeviation(), c.deviation, 1e-9 * c.deviation) << c.weighted;
        EXPECT_NEAR(calc.GetRoughness(), c.roughness, 1e-9 * c.roughness) << c.weighted;
        if (c.weighted) {
            CNumVector<double> areas;
            calc.GetIncrementalArea(areas);
            const std::vector<double> expected = {0, 2.0648309373117097, 4.853737561948513, 3.13905428902192,
                                                  0.946325333175054, 0};
            // Adding 1 to the expected value gives the two empty sizes an absolute tolerance of
            // 1e-9, where a purely relative one would be 0.
            for (unsigned j = 0; j < expected.size(); ++j)
                EXPECT_NEAR(areas[j], expected[j], 1e-9 * (1 + expected[j])) << j;
            EXPECT_NEAR(calc.GetTotalVolume(), 0.006293222944523753, 1e-9 * 0.0063);
        }
    }
}

TEST_F(DFTCalcTest, AShortIsothermReportsTheSmallestSizesAndCountsTheAreaAbove)
{
    // Rows 2 to 6 are five points, too few pressures to tell the wider pores apart. Their area is
    // not dropped but gathered in one figure, which the total includes.
    const CDFTCalc calc(Input(0, true, 6));
    ASSERT_EQ(calc.GetStatus(), CDFTCalc::Fitted);
    CNumVector<double> sizes;
    calc.GetPoreSizes(sizes);
    EXPECT_EQ(Values(sizes), (std::vector<double>{5, 7}));
    EXPECT_TRUE(calc.HasAreaAbove());
    CNumVector<double> areas;
    calc.GetIncrementalArea(areas);
    EXPECT_NEAR(calc.GetTotalArea(), areas[0] + areas[1] + calc.GetAreaAbove(), 1e-12);
    // Two reported sizes: the distributions have their two bins, the roughness is 0.
    CNumVector<double> distribution;
    calc.GetAreaDistribution(distribution);
    EXPECT_EQ(distribution.GetCount(), 2u);
    EXPECT_EQ(calc.GetRoughness(), 0.0);
}

TEST_F(DFTCalcTest, Statuses)
{
    struct SCase {
        const char16_t* gas;
        double temperature;
        unsigned lastRow;
        bool missingFile;
        std::int32_t status;
    };
    // The three temperatures mark the limit around 77.35: 2 degrees above or below is refused,
    // 1.99 is accepted. The lowercase n2 shows that the gas name is compared without regard to
    // case.
    const SCase cases[] = {
        {u"n2", 77.35, 11, false, CDFTCalc::Fitted},
        {u"N2", 79.35, 11, false, CDFTCalc::WrongTemperature1},
        {u"N2", 79.34, 11, false, CDFTCalc::Fitted},
        {u"N2", 75.35, 11, false, CDFTCalc::WrongTemperature1},
        {u"Ar", 77.35, 11, false, CDFTCalc::WrongGas1},
        // An isotherm below the kernel's pressures cannot be mapped: 4 replaces 5.
        {u"Ar", 77.35, 1, false, CDFTCalc::NotMapped},
        {u"N2", 77.35, 11, true, CDFTCalc::ModelMissing},
    };
    for (const SCase& c : cases) {
        SDFTCalcInput input = Input(0, true);
        input.adsorptive1 = c.gas;
        input.temperature1 = c.temperature;
        // The row with lastRow 1 gets two pressures of its own, far below the rows used elsewhere.
        // Its gas is wrong as well, which is how the test sees which of the two statuses wins.
        if (c.lastRow < 2) {
            input.pressures1 = Vector({1e-9, 1e-8});
            input.quantities1 = Vector({1, 2});
        }
        if (c.missingFile)
            input.model1.SetPath(CStr::FromUtf8((m_folder / "none.DF3").string()));
        const CDFTCalc calc(input);
        EXPECT_EQ(calc.GetStatus(), c.status) << CStr(c.gas).ToUtf8() << ' ' << c.temperature;
        if (c.status != CDFTCalc::Fitted) {
            EXPECT_EQ(calc.GetFitValues().GetCount(), 0u);
            EXPECT_EQ(calc.GetTotalArea(), 0.0);
        }
    }
    SDFTCalcInput noModel = Input(0, true);
    noModel.model1 = CDFTModelSpecBase();
    EXPECT_EQ(CDFTCalc(noModel).GetStatus(), CDFTCalc::ModelMissing);
}

TEST_F(DFTCalcTest, DualFits)
{
    SDFTCalcInput input = Input(0, true);
    // The second isotherm takes rows 4 to 11, 8 points, which with the first one's 10 makes the 18
    // expected below.
    Isotherm(4, 11, input.pressures2, input.quantities2);
    input.adsorptive2 = u"N2";
    input.temperature2 = 77.35;
    input.model2 = WriteKernel(TestKernel(), "second.DF3");
    {
        const CDFTCalc calc(input);
        ASSERT_EQ(calc.GetStatus(), CDFTCalc::Fitted);
        EXPECT_TRUE(calc.IsDual());
        EXPECT_EQ(calc.GetFittedPointCount1(), 10);
        EXPECT_EQ(calc.GetFitPressures().GetCount(), 18u);
        EXPECT_EQ(calc.GetMeasuredPressures().GetCount(), 18u);
        EXPECT_NEAR(calc.GetTotalArea(), 11, 1e-9);
    }
    // Pore sizes 0.7 Å apart cannot be fitted together: the kernel cannot be prepared.
    SKernelFile shifted = TestKernel();
    for (double& w : shifted.w)
        w += 0.7;
    input.model2 = WriteKernel(shifted, "shifted.DF3");
    {
        const CDFTCalc calc(input);
        EXPECT_EQ(calc.GetStatus(), CDFTCalc::NotMapped);
        // The measured points of both isotherms are kept although nothing was fitted, so a caller
        // can still show the data after this failure.
        EXPECT_EQ(calc.GetMeasuredPressures().GetCount(), 18u);
        EXPECT_EQ(calc.GetFitValues().GetCount(), 0u);
        EXPECT_EQ(calc.GetPointCount1(), 10);
    }
    struct SCase {
        const char16_t* gas;
        double temperature;
        bool missing;
        std::int32_t status;
    };
    // A second model that is gone ends as NotMapped, whereas a first one gives ModelMissing. The
    // temperature of 80 is 2.65 above the one that fits and so beyond the limit.
    for (const SCase& c : {SCase{u"Ar", 77.35, false, CDFTCalc::WrongGas2},
                           SCase{u"N2", 80, false, CDFTCalc::WrongTemperature2},
                           SCase{u"N2", 77.35, true, CDFTCalc::NotMapped}}) {
        SDFTCalcInput other = input;
        // At this point input.model2 still names the shifted kernel, which would fail by itself
        // and hide the status under test.
        other.model2 = WriteKernel(TestKernel(), "second.DF3");
        other.adsorptive2 = c.gas;
        other.temperature2 = c.temperature;
        if (c.missing)
            other.model2.SetPath(CStr::FromUtf8((m_folder / "none.DF3").string()));
        EXPECT_EQ(CDFTCalc(other).GetStatus(), c.status) << c.temperature;
    }
}

TEST_F(DFTCalcTest, ResidualsAndSteps)
{
    const CDFTCalc calc(Input(0.0316, true));
    ASSERT_EQ(calc.GetStatus(), CDFTCalc::Fitted);
    for (unsigned i = 0; i < calc.GetFitValues().GetCount(); ++i) {
        // The residual is measured minus fitted, so a positive value means that the fit lies too
        // low.
        EXPECT_DOUBLE_EQ(calc.GetResidual(i), calc.GetFitMeasured()[i] - calc.GetFitValues()[i]);
        // Relative residuals are bounded at 9.9999 in size, so a measured value near 0 cannot
        // produce a huge one.
        EXPECT_LE(std::abs(calc.GetRelativeResidual(i)), 9.9999);
    }
    CNumVector<double> areas, perWidth, perLog;
    calc.GetIncrementalArea(areas);
    calc.GetAreaDistribution(perWidth);
    calc.GetLogAreaDistribution(perLog);
    // Steps of 5, 7, 10, ...: 7 - 5 first, (10 - 5) / 2 inside, 28 - 20 last.
    EXPECT_DOUBLE_EQ(perWidth[0], areas[0] / 2);
    EXPECT_DOUBLE_EQ(perWidth[1], areas[1] / 2.5);
    EXPECT_DOUBLE_EQ(perWidth[5], areas[5] / 8);
    // Inside the list the logarithmic step is half the distance between the two neighbours,
    // log10(10 / 5) / 2 = 0.15 for size 7. The last size has one neighbour and takes the whole
    // step, log10(28 / 20) = 0.146.
    EXPECT_DOUBLE_EQ(perLog[1], areas[1] / (std::log10(10.0 / 5) * 0.5));
    EXPECT_DOUBLE_EQ(perLog[5], areas[5] / std::log10(28.0 / 20));
}

TEST(DFTLogStepTest, Steps)
{
    const CNumVector<double> v = Vector({1, 10, 1000});
    EXPECT_DOUBLE_EQ(DFTLogStep(v, 0), 1);
    // The middle step is log10(1000 / 1) / 2 = 1.5, while the ends use their one neighbour:
    // log10(10 / 1) = 1 and log10(1000 / 10) = 2.
    EXPECT_DOUBLE_EQ(DFTLogStep(v, 1), 1.5);
    EXPECT_DOUBLE_EQ(DFTLogStep(v, 2), 2);
    // An index past the end and an empty list both give 1, which leaves an area unchanged when it
    // is divided by the step.
    EXPECT_EQ(DFTLogStep(v, 3), 1);
    EXPECT_EQ(DFTLogStep(CNumVector<double>(), 0), 1);
    // A ratio without a logarithm gives the tiny step 1e-9 in place of NaN or 0, so a division by
    // it stays defined. Inside the list the halving still applies, hence 5e-10 on the next line.
    EXPECT_EQ(DFTLogStep(Vector({-1, 1}), 0), 1e-9);
    EXPECT_EQ(DFTLogStep(Vector({1, 2, -1}), 1), 5e-10);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
