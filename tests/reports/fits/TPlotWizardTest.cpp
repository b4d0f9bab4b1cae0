/*
 * Runs the wizard's t-plot adjustment on a new report for each of two material answers, then reads
 * back the curve type and thickness range it leaves.
 */
#include <gtest/gtest.h>

#include "reports/fits/ReportsFitsLibrary.h"
#include "reports/fits/TPlotReportType.h"
#include "sample/method/MethodWizardAnswers.h"

namespace VESTRA_TEST_FILE {

TEST(TPlotWizard, CarbonMaterialTakesTheCarbonCurveAndRange)
{
    struct SCase {
        int material;
        int curve;
        double low, high;
    };
    // Material 3 expects the Harkins-Jura curve and 3.5 to 5, the same values TPlotXmlTest.cpp
    // finds after SetDefaults.
    const SCase cases[] = {{4, CThicknessFunction::CarbonBlack, 4.5, 6.5}, {3, CThicknessFunction::HarkinsJura, 3.5, 5.0}};
    for (const SCase& c : cases) {
        CTPlotReportType tplot(nullptr, 0);
        SMethodWizardAnswers answers;
        answers.material = c.material;
        TPlotWizardAdjuster()(tplot, answers);
        EXPECT_EQ(tplot.GetCurveType(), c.curve);
        EXPECT_EQ(tplot.GetThicknessMin(), c.low);
        EXPECT_EQ(tplot.GetThicknessMax(), c.high);
    }
}

}  // namespace VESTRA_TEST_FILE
