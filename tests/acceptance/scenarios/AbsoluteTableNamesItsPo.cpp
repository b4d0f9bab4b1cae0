// A sample of the Method Wizard's mesoporous method with "Absolute pressures" ticked under
// All Sections > Analysis Conditions (its targets, 10 to 998 mmHg, now absolute pressures):
// Start asks first, as its targets above p° and above the manifold's maximum cannot be
// reached; Yes starts the run. The saved reports name the p° the run was reduced with and
// why (the analyser runs an absolute table without a p°), and the sample's log says so.
#include <filesystem>
#include <optional>
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"
#include "tests/acceptance/support/ProgramFiles.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

namespace {

const char* const kSample = "Absolute run";

// Places in the main window (1024 x 720 at the first start), its document window maximized.
constexpr int kViewListX = 642, kViewListY = 687;           // a sample window's view list
constexpr int kConditionsTabX = 639, kConditionsTabY = 35;  // All Sections: "Analysis Conditions"
constexpr int kAbsoluteX = 18, kAbsoluteY = 137;            // Analysis Conditions: "Absolute pressures"

}  // namespace

class AbsoluteTableNamesItsPo : public AcceptanceTest {};

TEST_F(AbsoluteTableNamesItsPo, StartAsksFirstAndTheReportsNameTheEnteredPo)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartWithTheStatusWindowMaximized();

    FillANewSampleOfTheWizardsMesoporousMethod(desktop, main, kSample);
    desktop.ChooseInList(main, kViewListX, kViewListY, "Home Down Return", "All Sections in the sample window's view list");
    // The sections are built once the list has closed; the tab's page is in front once the
    // tab has taken its click, before the next click is taken.
    desktop.ClickWhenEnabled(main, kConditionsTabX, kConditionsTabY, "the Analysis Conditions tab shown");
    desktop.ClickInWindow(main, kAbsoluteX, kAbsoluteY);
    SaveTheSampleAs(desktop, main, kSample);

    // Start: the question comes first (a window of the program's name over the main window).
    StartOnPort1AndAnswerYes(desktop, main, kSample,
                             "the question about the targets the analyser cannot reach after Start");

    const std::string reports = SaveSampleReportsAsText(desktop, main, kSample);
    EXPECT_NE(reports.find("760.000 mmHg entered (absolute pressure table)"), std::string::npos) << reports;
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
