// The start page by keys where the user looks: Unit 1 > Standard Analysis... opens on the
// last free port, Port 6 on a fresh unit, with the keyboard on it; Up ×3 chooses Port 3, and
// Tab goes on to Port 3's own row: its file, New, Choose..., so Tab ×3 and Space open the
// sample choice of Port 3 (not a new sample of Port 1's row). The file chosen shows on
// Port 3's row.
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

namespace {

const char* const kSample = "Third port";
// The analysis window, maximized: Port 3's "Sample file" field, two rows (18 dialog units
// each) below Port 1's.
constexpr int kSampleFileX = 80, kSampleFileWidth = 180, kSampleFile3Y = 149;

}  // namespace

class StartPageTabsToThePortsRow : public AcceptanceTest {};

TEST_F(StartPageTabsToThePortsRow, TabFromTheChosenPortReachesItsOwnChoose)
{
    ProgramSession& desktop = Session();
    const WindowId main = StartWithASampleOfTheWizardsMesoporousMethod(desktop, kSample);

    // The page's rows shown (Port 1's Choose...).
    OpenTheStandardAnalysisWindow(desktop, main);
    desktop.Screenshot("1-opened");
    desktop.Key("Up");
    desktop.Key("Up");
    desktop.Key("Up");
    desktop.Key("Tab");
    desktop.Key("Tab");
    desktop.Key("Tab");
    desktop.Screenshot("2-tab-three-times");
    desktop.Key("space");
    desktop.WaitForActiveWindow("^Choose Sample Files$", "Port 3's sample choice after Tab ×3 and Space");
    EnterFileName(desktop, std::string(kSample) + ".SMP");
    desktop.WaitForDocumentWindow("Unit 1 - Analysis", "the analysis window after the choice");
    desktop.WaitForFieldText(main, kSampleFileX, kSampleFile3Y, kSampleFileWidth, "the sample shown on Port 3's row");
    desktop.Screenshot("3-on-port-3");
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
