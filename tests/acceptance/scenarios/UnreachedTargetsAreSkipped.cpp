// The tester's run: a sample of the Method Wizard's mesoporous method whose adsorptive's
// maximum manifold pressure is set to 400 mmHg on its Adsorptive page (All Sections >
// Analysis Conditions > Adsorptive...). Start asks first, as targets lie above it; Yes runs
// it. Over the demo's p° (755.0802 mmHg: nitrogen's property file's relation at 77.3 K) 400
// mmHg is 0.5297: the 14 targets up to 0.5 and the 9 down from 0.5 are measured, the 23
// between are not reached and have no point, never 23 rows at 400 mmHg. The exported isotherm holds the 23 points measured, each at a target of
// its own; the sample's log names the targets not reached and why, and the saved reports'
// header counts them.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"
#include "tests/acceptance/support/ProgramFiles.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

namespace {

const char* const kSample = "Manifold 400";
}  // namespace

class UnreachedTargetsAreSkipped : public AcceptanceTest {};

TEST_F(UnreachedTargetsAreSkipped, TargetsAboveTheManifoldsMaximumHaveNoPointAndAreNamed)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartWithTheStatusWindowMaximized();

    FillANewSampleOfTheWizardsMesoporousMethod(desktop, main, kSample);
    // Maximum manifold &pressure: 400, then the page's Close, Yes: kept for the sample's save.
    TypeTheMaximumManifoldPressure(desktop, main, "400");
    SaveTheSampleAs(desktop, main, kSample);
    EXPECT_TRUE(FileHoldsDouble(desktop.ProgramFolder() / "data" / (std::string(kSample) + ".SMP"), 400.0))
        << "the maximum manifold pressure typed is saved with the sample";

    StartOnPort1AndAnswerYes(desktop, main, kSample,

                             "the question about the targets above the manifold's maximum after Start");

    const std::string exported = ExportCollectedDataAsText(desktop, kSample);
    const std::vector<std::vector<double>> rows = NumberTableAfter(exported, "Isotherm Data");
    ASSERT_EQ(rows.size(), 23u) << "the exported collected data:\n" << exported;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 2u) << i;
        EXPECT_LT(rows[i][0], 400.0 / 755.0802) << "p/p° of point " << i;
        // Up to 0.5 (point 14), then down from 0.5: never one target's pressure twice in a row.
        if (i > 0 && i < 14)
            EXPECT_GT(rows[i][0], rows[i - 1][0]) << "the adsorption branch rises at point " << i;
        if (i > 14)
            EXPECT_LT(rows[i][0], rows[i - 1][0]) << "the desorption branch falls at point " << i;
    }
    EXPECT_NEAR(rows[13][0], 0.5, 0.0005) << exported;

    const std::vector<std::string> log =
        Utf16Strings(desktop.ProgramFolder() / "data" / (std::string(kSample) + ".SMP"), 20);
    EXPECT_TRUE(AnyHolds(log, "Targets not reached (23), no point stored for them: 415.294, "))
        << "the sample's log names the targets not reached";
    EXPECT_TRUE(AnyHolds(log, "the maximum manifold pressure of N2. Points measured and stored: 23."))
        << "and why";

    const std::string reports = SaveSampleReportsAsText(desktop, main, kSample);
    EXPECT_NE(reports.find("Targets not reached:"), std::string::npos) << reports;
    EXPECT_NE(reports.find("23 of 46, no point stored for them"), std::string::npos) << reports;
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
