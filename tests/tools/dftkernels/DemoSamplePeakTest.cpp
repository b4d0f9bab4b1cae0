// The demo sample's isotherm (tools/demosample: cylindrical pores of 55.1 Å that fill and
// empty where the Cohan and Kelvin menisci say) fitted with each kernel the build ships:
// the DFT distribution of the adsorption branch peaks where the BJH distribution of the
// desorption branch does and where the sample was made, within the kernel's resolution.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "calc/dft/DFTCalc.h"
#include "calc/dft/DFTModelSpecBase.h"
#include "calc/poresize/BJHCalc.h"
#include "calc/thickness/ThicknessFunction.h"
#include "tests/support/EnvironmentPath.h"
#include "tools/demosample/DemoIsotherm.h"
#include "tools/dftkernels/ClassicalKernel.h"

namespace VESTRA_TEST_FILE {

using namespace demosample;

// Neighbouring kernel widths differ by the factor (1000 / 3.6)^(1/99) = 1.0585.
const double kWidthStep = std::log(1000.0 / 3.6) / 99;

CNumVector<double> Vector(const std::vector<double>& values)
{
    CNumVector<double> vector(static_cast<unsigned>(values.size()));
    std::copy(values.begin(), values.end(), vector.begin());
    return vector;
}

double PeakOf(const CNumVector<double>& sizes, const CNumVector<double>& density)
{
    unsigned peak = 0;
    for (unsigned j = 0; j < density.GetCount() && j < sizes.GetCount(); ++j)
        if (density[j] > density[peak])
            peak = j;
    return sizes.GetCount() > 0 ? sizes[peak] : 0.0;
}

// The BJH report's defaults for N2: Harkins-Jura, A = 9.53 Å, standard correction,
// 17 to 3000 Å, liquid nitrogen's 0.0015468 cm³ liquid per cm³ STP.
double BJHDesorptionPeak()
{
    static const CThicknessFunction harkinsJura(CThicknessFunction::HarkinsJura);
    std::vector<double> p = DemoDesorptionPressures();
    std::vector<double> q;
    for (double x : p)
        q.push_back(DemoQuantity(x, false));
    CBJHCalc::SInput input;
    input.relativePressures = Vector(p);
    input.quantities = Vector(q);
    input.thickness = &harkinsJura;
    input.densityConversion = 0.0015468;
    input.propertyFactor = 9.53;
    input.minDiameter = 17.0;
    input.maxDiameter = 3000.0;
    const CBJHCalc bjh(input);
    EXPECT_EQ(bjh.GetStatus(), CBJHCalc::Computed);
    CNumVector<double> sizes, density;
    bjh.GetMeanDiameters(sizes);
    bjh.GetVolumeLogDensity(density, false);
    return PeakOf(sizes, density);
}

TEST(DemoSamplePeakTest, EachShippedKernelPeaksWhereTheBJHDesorptionPeakIs)
{
    const double bjh = BJHDesorptionPeak();
    EXPECT_NEAR(std::log(bjh / kPoreDiameter), 0.0, 2 * kWidthStep) << "BJH desorption peak " << bjh << " Å";

    const std::filesystem::path models = PathFromEnvironment("VESTRA_PROGRAM_DIR") / "models";
    for (EDFTGeometry geometry : {DFTGeometryCylinder, DFTGeometrySlit}) {
        const std::string file = dftkernels::MakeKernel(geometry).fileName;
        SCOPED_TRACE(file);
        SDFTCalcInput input;
        std::vector<double> q;
        for (double x : DemoAdsorptionPressures())
            q.push_back(DemoQuantity(x, true));
        input.pressures1 = Vector(DemoAdsorptionPressures());
        input.quantities1 = Vector(q);
        input.adsorptive1 = CStr(u"N2");
        input.temperature1 = 77.35;
        input.model1 = CDFTModelSpecBase(CStr::FromUtf8((models / file).string()));
        ASSERT_TRUE(input.model1.IsValidHeader());
        const CDFTCalc fit(input);
        ASSERT_EQ(fit.GetStatus(), CDFTCalc::Fitted);
        CNumVector<double> sizes, density;
        fit.GetPoreSizes(sizes);
        fit.GetLogVolumeDistribution(density);
        const double peak = PeakOf(sizes, density);
        EXPECT_NEAR(std::log(peak / kPoreDiameter), 0.0, 1.5 * kWidthStep) << "DFT peak " << peak << " Å";
        EXPECT_NEAR(std::log(peak / bjh), 0.0, 2 * kWidthStep) << "DFT " << peak << " Å, BJH " << bjh << " Å";
    }
}

}  // namespace VESTRA_TEST_FILE
