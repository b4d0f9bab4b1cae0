// A dose run over a p° above the 1000-Torr transducers' full scale with the adsorptive's
// maximum manifold pressure typed above it: the Method Wizard's mesoporous method, its p° and
// temperature entered (87.3 K, p° 2129.8 mmHg typed at Start, nitrogen's own there), its
// maximum manifold pressure 1050 mmHg, dosed by increments (one row, 100 cm³/g up to 0.99).
// Start names the row's end, 0.99 x 2129.8 = 2108.502 mmHg, as one at or above the full scale
// of 1000 mmHg; Yes runs it, and the demo analyser doses no further than 0.998 x 1000 = 998
// mmHg, p/p° 998 / 2129.8 = 0.468589, where the sample holds 2500 x 0.9x / ((1 - 0.9x)(1 +
// 89.1x)) = 42.6476 cm³/g. The sample's log names the row's end a target not reached at or
// above the full scale, and the report header counts it.
#include <string>
#include <vector>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"
#include "tests/acceptance/support/ProgramFiles.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

namespace {

const char* const kSample = "Dosed past 1000";

// Places in the main window's content (1024 x 720, the document window maximised).
constexpr int kEnteredPoX = 28, kEnteredPoY = 153;         // Po and Temperature: "Entered p° and temperature"

}  // namespace

class DosesStopBelowTheTransducersFullScale : public AcceptanceTest {};

TEST_F(DosesStopBelowTheTransducersFullScale, StartNamesTheRowsEndAndTheLastPointLiesJustBelowIt)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartWithTheStatusWindowMaximized();

    FillANewSampleOfTheWizardsMesoporousMethod(desktop, main, kSample);
    ChoosePoOptionAtBath(desktop, main, kEnteredPoX, kEnteredPoY, "Entered p° and temperature", "87.3");
    TypeTheMaximumManifoldPressure(desktop, main, "1050");
    // Dosing, then its options: one row, 0.99 by a fixed 100 cm³/g.
    DoseInOneRow(desktop, main, "0.99", "100");
    SaveTheSampleAs(desktop, main, kSample);

    // Unit 1 > Standard Analysis...: the sample on Port 1, p° 2129.8 typed, Start: the question.
    ChooseOnPort1(desktop, main, kSample);
    TypeThePoOfTheRun(desktop, main, "2129.8");
    ClickStartWhenEnabled(desktop, main, "Start after p° 2129.8 typed");
    AnswerYesAndRunToItsEnd(desktop, main, kSample,
                            "the question about the dose row's end past the full scale after Start");

    const std::vector<std::string> log =
        Utf16Strings(desktop.ProgramFolder() / "data" / (std::string(kSample) + ".SMP"), 20);
    EXPECT_TRUE(AnyHolds(log, "The run's dose row ends at or above 1000.000 mmHg, the full scale of the 1000-Torr "
                             "transducers that read the sample's pressure: the run doses up to just below 1000.000 "
                             "mmHg, stores its last point there"))
        << "the sample's log keeps what Start said";
    EXPECT_FALSE(AnyHolds(log, "above the maximum manifold pressure of N2, 1050.00 mmHg"))
        << "the maximum above the full scale is not where the run stops";
    EXPECT_TRUE(AnyHolds(log, "Targets not reached (1), no point stored for them: 2108.502 mmHg at or above "
                             "1000.000 mmHg, the full scale of the 1000-Torr transducers that read the sample's "
                             "pressure."))
        << "the sample's log names the row's end not reached";

    const std::string exported = ExportCollectedDataAsText(desktop, kSample);
    const std::vector<std::vector<double>> rows = NumberTableAfter(exported, "Isotherm Data");
    ASSERT_GE(rows.size(), 2u) << "the exported collected data:\n" << exported;
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        EXPECT_LT(rows[i][0], 0.468589) << "a dose below the full scale, point " << i;
    EXPECT_NEAR(rows.back()[0], 0.468589, 1e-5) << exported;
    EXPECT_NEAR(rows.back()[1], 42.6476, 0.001 * 42.6476) << exported;
    const std::string reports = SaveSampleReportsAsText(desktop, main, kSample);
    EXPECT_NE(reports.find("Targets not reached:"), std::string::npos) << reports;
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
