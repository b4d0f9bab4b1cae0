// A sample of the Method Wizard's mesoporous method turned to "Entered p° and temperature",
// run with 760 mmHg and 90 K typed on the analysis window (Start asks about that pair first;
// Yes): its saved reports name that p°
// on the header's "Saturation pressure" line and in the isotherm table's p° column, beside
// the 90 K bath.
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"
#include "tests/acceptance/support/ProgramFiles.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

namespace {

const char* const kSample = "Entered run";

// Places in the main window (1024 x 720 at the first start), its document window maximized.
constexpr int kEnteredPoX = 28, kEnteredPoY = 153;  // Po and Temperature: "Entered p° and temperature"
constexpr int kBathX = 330, kBathY = 301;           // analysis window: the bath temperature field

}  // namespace

class EnteredPoNamedInReports : public AcceptanceTest {};

TEST_F(EnteredPoNamedInReports, TheReportsNameTheEnteredPoAndBath)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartWithTheStatusWindowMaximized();

    FillANewSampleOfTheWizardsMesoporousMethod(desktop, main, kSample);
    OpenThePoAndTemperaturePage(desktop, main);
    desktop.ClickWhenEnabled(main, kEnteredPoX, kEnteredPoY, "\"Entered p° and temperature\" shown");
    SelectOnThePoAndTemperaturePage(desktop, main, "Untitled.*");
    SaveTheSampleAs(desktop, main, kSample);

    ChooseOnPort1(desktop, main, kSample);
    TypeThePoOfTheRun(desktop, main, "760");
    desktop.ClickWhenEnabled(main, kBathX, kBathY, "the analysis window's bath temperature enabled");
    desktop.Key("ctrl+a");
    desktop.Type("90");
    desktop.Screenshot("typed");
    ClickStartWhenEnabled(desktop, main, "Start with the sample on Port 1 and p° typed");
    // 760 mmHg is no saturation pressure of nitrogen at 90 K: Start asks first; Yes runs it.
    AnswerYesAndRunToItsEnd(desktop, main, kSample, "the question about p° 760 at 90 K after Start");

    const std::string reports = SaveSampleReportsAsText(desktop, main, kSample);
    EXPECT_NE(reports.find("Saturation pressure:    760.000 mmHg (Entered)"), std::string::npos) << reports;
    EXPECT_NE(reports.find("Analysis bath temperature:    90.000 K"), std::string::npos) << reports;
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
