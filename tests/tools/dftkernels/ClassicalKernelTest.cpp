// The classical N2 kernels a fresh installation ships: the film and filling pressures they
// are computed from, against values worked out by hand, and the kernels as the build wrote
// them into the program's "models" folder, loaded by the model library and fitted.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "calc/dft/DFTCalc.h"
#include "calc/dft/DFTModel.h"
#include "calc/dft/DFTModelList.h"
#include "calc/dft/DFTModelSpec.h"
#include "core/files/FileSpec.h"
#include "tests/support/EnvironmentPath.h"
#include "tools/dftkernels/ClassicalKernel.h"

namespace VESTRA_TEST_FILE {

using namespace dftkernels;

TEST(ClassicalKernelTest, FilmAndFillingPressuresFollowTheirEquations)
{
    // Harkins-Jura: t = (13.99 / (0.034 - log10 p))^0.5; at p = 0.5, (13.99 / 0.335030)^0.5 = 6.46200.
    EXPECT_NEAR(FilmThickness(0.5), 6.46200, 1e-5);
    EXPECT_NEAR(FilmThickness(0.1), 3.67831, 1e-5);

    // Mesopores: the core inside the film holds the meniscus, W/2 - t(p) = 4.771 / ln(1/p).
    for (double width : {40.0, 100.0, 300.0}) {
        SCOPED_TRACE(width);
        for (EDFTGeometry geometry : {DFTGeometrySlit, DFTGeometryCylinder}) {
            const double p = FillingPressure(geometry, width);
            EXPECT_NEAR(width / 2 - FilmThickness(p), kKelvinLength / std::log(1 / p), 1e-6);
        }
    }
    // 100 Å: p = 0.88048 solves 50 - t(p) = 4.771 / ln(1/p) (t = 12.52 Å).
    EXPECT_NEAR(FillingPressure(DFTGeometrySlit, 100.0), 0.88048, 5e-5);

    // Micropores fill at the pore potential's pressures, far below any Kelvin value, and
    // narrower pores first; cylinders before slits of the same width.
    double previous = 0;
    for (double width : {4.0, 5.0, 7.0, 10.0, 15.0}) {
        SCOPED_TRACE(width);
        const double slit = FillingPressure(DFTGeometrySlit, width);
        EXPECT_GT(slit, previous);
        EXPECT_LT(slit, 0.05);
        previous = slit;
    }
    EXPECT_LT(FillingPressure(DFTGeometrySlit, 5.0), 1e-4);

    // Below its filling pressure a pore holds the film: a slit 2t/W, a cylinder 1 - (1 - 2t/D)^2.
    const double t = FilmThickness(0.5);
    EXPECT_NEAR(FilledFraction(DFTGeometrySlit, 100.0, 0.9, 0.5), 2 * t / 100, 1e-12);
    EXPECT_NEAR(FilledFraction(DFTGeometryCylinder, 100.0, 0.9, 0.5), 1 - std::pow(1 - 2 * t / 100, 2), 1e-12);
    EXPECT_EQ(FilledFraction(DFTGeometryCylinder, 100.0, 0.9, 0.9), 1.0);
}

TEST(ClassicalKernelTest, EachPoreFillsNoEarlierThanANarrowerOne)
{
    for (EDFTGeometry geometry : {DFTGeometrySlit, DFTGeometryCylinder}) {
        SCOPED_TRACE(geometry);
        const SKernel kernel = MakeKernel(geometry);
        ASSERT_EQ(kernel.amounts.size(), kernel.pressures.size());
        // Per pore the amount grows with the pressure; a filled pore holds liquid nitrogen:
        // W 1e-4 / g cm³ per m² at 1 / 34.67 mol/cm³, times 22414 cm³ STP/mol.
        const double g = geometry == DFTGeometryCylinder ? 4 : 2;
        for (std::size_t j = 0; j < kernel.widths.size(); ++j) {
            for (std::size_t i = 1; i < kernel.pressures.size(); ++i)
                ASSERT_GE(kernel.amounts[i][j], kernel.amounts[i - 1][j]) << i << ' ' << j;
        }
        const double smallest = kernel.widths.front();
        EXPECT_NEAR(kernel.amounts.back().front(), smallest * 1e-4 / g / 34.67 * 22414, 1e-9);
        // The widest pore is still a film at the highest pressure, so the range can close.
        EXPECT_LT(kernel.amounts.back().back(), kernel.widths.back() * 1e-4 / g / 34.67 * 22414 * 0.9);
    }
}

class ShippedKernelsTest : public ::testing::Test {
protected:
    static std::filesystem::path Models() { return PathFromEnvironment("VESTRA_PROGRAM_DIR") / "models"; }
};

TEST_F(ShippedKernelsTest, AFreshBuildHasBothKernelsInTheModelLibrary)
{
    CDFTModelList list;
    ASSERT_TRUE(list.Load(CStr::FromUtf8(Models().string() + "/")));
    int found = 0;
    for (const CDFTModelSpec* spec : list) {
        if (spec->GetDFTType() != DFTTypeClassical)
            continue;
        ++found;
        EXPECT_TRUE(spec->IsGas(CStr(u"N2")));
        EXPECT_TRUE(spec->IsNearTemperature(77.3));
        EXPECT_EQ(spec->GetCategory(), DFTCategoryPorosity);
        const CDFTModel kernel(spec->GetPath());
        EXPECT_TRUE(kernel.IsValid());
        EXPECT_EQ(kernel.GetRowCount(), MakeKernel(static_cast<EDFTGeometry>(spec->GetGeometry())).pressures.size());
    }
    EXPECT_EQ(found, 2);
}

// A mesoporous isotherm (a BET film and a condensation step at p/p° 0.75) fitted with the
// shipped cylinder kernel: the distribution peaks at the Kelvin width of the step.
TEST_F(ShippedKernelsTest, AMesoporousIsothermGivesAPoreSizePeakWhereItCondenses)
{
    SDFTCalcInput input;
    std::vector<double> p, q;
    for (double x = 0.02; x < 0.96; x += 0.02) {
        const double c = 100;
        const double film = 100 * c * x / ((1 - x) * (1 - x + c * x));
        const double step = 250 / (1 + std::exp(-(x - 0.75) / 0.015));
        p.push_back(x);
        q.push_back(std::min(film, 350.0) + step);
    }
    input.pressures1 = CNumVector<double>(static_cast<unsigned>(p.size()));
    input.quantities1 = CNumVector<double>(static_cast<unsigned>(q.size()));
    std::copy(p.begin(), p.end(), input.pressures1.begin());
    std::copy(q.begin(), q.end(), input.quantities1.begin());
    input.adsorptive1 = CStr(u"N2");
    input.temperature1 = 77.35;
    input.lambda = 0.01;
    input.model1 = CDFTModelSpecBase(CStr::FromUtf8((Models() / "N2-77-CLASSICAL-CYLINDER.DF2").string()));
    ASSERT_TRUE(input.model1.IsValidHeader());
    const CDFTCalc fit(input);
    ASSERT_EQ(fit.GetStatus(), CDFTCalc::Fitted);
    CNumVector<double> sizes, volumes;
    fit.GetPoreSizes(sizes);
    fit.GetLogVolumeDistribution(volumes);
    ASSERT_GT(volumes.GetCount(), 2u);
    unsigned peak = 0;
    for (unsigned j = 0; j < volumes.GetCount(); ++j)
        if (volumes[j] > volumes[peak])
            peak = j;
    // At 0.75 the film is 9.38 Å and the meniscus 16.58 Å: a cylinder of about 52 Å fills.
    EXPECT_GT(sizes[peak], 40.0);
    EXPECT_LT(sizes[peak], 70.0);
    EXPECT_GT(fit.GetTotalVolume(), 0.0);
}

}  // namespace VESTRA_TEST_FILE
