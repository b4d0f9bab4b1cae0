// The texts the report types share keep ids of their own; the ids first named for them
// keep their earlier meaning.
#include "reports/framework/ReportTypeTexts.h"

#include <gtest/gtest.h>

#include "core/text/Str.h"

namespace VESTRA_TEST_FILE {

namespace {

TEST(ReportTypeTexts, SharedTextsAndTheIdsTheyLeftAlone)
{
    using namespace NReportTypeTexts;
    const struct {
        unsigned int id;
        const char* text;
    } cases[] = {
        {kCheckPassed, "Passed"},     {1061, "Cumulative retained"},
        {kReportPages, "Report pages"}, {3564, "Excluded from report"},
        {kIsothermPlot, "Isotherm"},  {3523, "Spectra"},
        {kSurfaceArea, "Surface area"}, {3627, "Surface energy"},
        {kPassFailTests, "Pass/fail tests"}, {8783, "Parameter"},
        {kDesorption, "Desorption"},  {8784, "Adsorptive"},
        {kBET, "BET"},                {8785, "Adsorptive parameters"},
        {32302, "Passed"},            {32308, "BET"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CStr(c.id).ToUtf8(), c.text) << c.id;
}

TEST(ReportTypeTexts, FitReportTypesCaptionedByTheirReportNumbers)
{
    // Report n is named by string 3400 + n - 100.
    const struct {
        unsigned int id;
        const char* text;
    } cases[] = {
        {3400, "Summary"}, {3403, "BET Surface Area"}, {3404, "Langmuir Surface Area"}, {3405, "t-Plot"},
        {3413, "Freundlich"}, {3414, "Temkin"}, {3416, "Alpha-s"}, {3417, "F-Plot"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CStr(c.id).ToUtf8(), c.text) << c.id;
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
