// The tester's dose run: a sample of the Method Wizard's mesoporous method dosed by increments
// (All Sections > Analysis Conditions: Dosing, Dosing Options...: one row, 100 cm³/g up to
// 0.99) with its adsorptive's maximum manifold pressure at 400 mmHg. The dose that carries the
// manifold past 400 mmHg stores its point at 400 mmHg with what the sample holds there, as the
// status said: over the demo's p° (755.0802 mmHg, nitrogen's property file's relation at 77.3
// K: ln P linear in 1/T through 728.701878 mmHg at 77 K and 773.075401 at 77.5 K) 0.529745,
// where the sample holds 2500 x 0.9x / ((1 - 0.9x)(1 + 89.1x)) = 47.2615 cm³/g, never the
// whole dose counted as adsorbed. The row's end, 0.99 x 755.0802 = 747.529 mmHg, is a target
// not reached: the log names it.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"
#include "tests/acceptance/support/ProgramFiles.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

namespace {

const char* const kSample = "Dosed to 400";

}  // namespace

class LastDoseAtTheManifoldsMaximum : public AcceptanceTest {};

TEST_F(LastDoseAtTheManifoldsMaximum, TheLastPointIsWhatTheSampleHoldsThere)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartWithTheStatusWindowMaximized();

    FillANewSampleOfTheWizardsMesoporousMethod(desktop, main, kSample);
    TypeTheMaximumManifoldPressure(desktop, main, "400");
    // Dosing, then its options: the page's one row (0.1 by 1 cm³/g) edited to 0.99 by a fixed
    // 100 cm³/g.
    DoseInOneRow(desktop, main, "0.99", "100");
    SaveTheSampleAs(desktop, main, kSample);

    StartOnPort1AndAnswerYes(desktop, main, kSample,

                             "the question about the dose row's end above the manifold's maximum after Start");

    const std::string exported = ExportCollectedDataAsText(desktop, kSample);
    const std::vector<std::vector<double>> rows = NumberTableAfter(exported, "Isotherm Data");
    ASSERT_GE(rows.size(), 2u) << "the exported collected data:\n" << exported;
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        EXPECT_LT(rows[i][0], 0.529) << "a dose below the manifold's maximum, point " << i;
    EXPECT_NEAR(rows.back()[0], 0.529745, 1e-5) << exported;
    EXPECT_NEAR(rows.back()[1], 47.2615, 0.001 * 47.2615) << exported;

    const std::vector<std::string> log =
        Utf16Strings(desktop.ProgramFolder() / "data" / (std::string(kSample) + ".SMP"), 20);
    EXPECT_TRUE(AnyHolds(log, "Targets not reached (1), no point stored for them: 747.529 mmHg above 400.00 mmHg"))
        << "the sample's log names the row's end not reached";
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
