// The unit's status window follows what runs on a port, as a user watching it sees: Unit 1 >
// Evacuate Port..., Start: port 1's bar is the evacuation's one segment, green far beyond the
// analysis bar's first quarter as the pressure falls (no analysis phase lit); then a demo
// analysis of the Method Wizard's mesoporous method on port 1: its bar fills the adsorption
// segment and then the desorption segment while the run goes on. Only the program with its
// analyser shows this: the status records come from the simulated analyser, the bar from
// the window that reads them.
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"
#include "tests/acceptance/support/StatusWindowBar.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

namespace {

// The phase bar's colours: the first segment's (and an evacuation's) green, adsorption's
// navy, desorption's grey. The bar's segments are told apart by their place, away from their
// labels (whose smoothed letters may hold a pixel of any grey).
constexpr Rgb kGreen{0, 128, 0};
constexpr Rgb kNavy{0, 0, 128};
constexpr Rgb kGrey{90, 90, 90};

// Where the analysis bar's segments begin (the bar runs from 10 character widths in to 2
// before the right edge, in four quarters with no Po segment): a stretch at the start of the
// adsorption segment and one at its end, one at the start of the desorption segment, away
// from their labels;
// and the evacuation's single segment past its centred label.
constexpr double kAdsorptionFrom = 0.30, kAdsorptionTo = 0.40;
constexpr double kAdsorptionEndFrom = 0.70, kAdsorptionEndTo = 0.75;
constexpr double kDesorptionFrom = 0.765, kDesorptionTo = 0.82;
constexpr double kEvacuationFrom = 0.62;

// Unit 1 > Status: the unit's status window in front, as its title in the main window's says.
void ShowTheStatusWindow(ProgramSession& desktop, WindowId main, const std::string& step)
{
    MenuCommandAfterDialogs(desktop, "alt+1", "t", step);
    desktop.WaitUntil([&] { return desktop.WindowTitle(main).find("[Unit 1 Status]") != std::string::npos; }, step);
}

// The Evacuate Port window's Start, in the main window.

}  // namespace

class StatusWindowFollowsTheRun : public AcceptanceTest {};

TEST_F(StatusWindowFollowsTheRun, TheBarFollowsAnEvacuationThenAnAnalysisThroughItsPhases)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartWithTheStatusWindowMaximized();
    EXPECT_EQ(ShareOfPort1Bar(desktop, main, kGreen, 0.0, 1.0), 0.0) << "an idle port's bar is lit";

    // Unit 1 > Evacuate Port..., Start; the status window in front: the evacuation's one
    // segment fills towards the bar's right end, no analysis phase with it.
    desktop.MenuCommand("alt+1", "e", "Unit 1 > Evacuate Port...");
    desktop.WaitForDocumentWindow("Evacuate port - Unit 1.*", "the Evacuate Port window");
    ClickStartWhenEnabled(desktop, main, "Start of the Evacuate Port window");
    desktop.WaitForUnitLog("Evacuation of port 1 started.", "the evacuation started after Start");
    ShowTheStatusWindow(desktop, main, "Unit 1 > Status during the evacuation");
    desktop.WaitUntil([&] { return ShareOfPort1Bar(desktop, main, kGreen, kEvacuationFrom, 1.0) > 0.0; },
                      "the evacuation's bar green beyond the analysis bar's first segment");
    EXPECT_EQ(ShareOfPort1Bar(desktop, main, kNavy, kAdsorptionFrom, kAdsorptionTo), 0.0)
        << "an evacuation reads as an adsorption";
    desktop.WaitForUnitLog("Port evacuation finished.", "the evacuation's end");
    desktop.WaitUntil([&] { return ShareOfPort1Bar(desktop, main, kGreen, 0.0, 1.0) == 0.0; },
                      "the port idle again after its evacuation");

    // A demo analysis of the wizard's mesoporous method on port 1; the status window in
    // front: adsorption's segment fills, and desorption's while the run still goes on.
    MakeSampleOfTheWizardsMesoporousMethod(desktop, main, "Watched silica");
    StartAnalysisOnPort1(desktop, main, "Watched silica");
    ShowTheStatusWindow(desktop, main, "Unit 1 > Status during the run");
    desktop.WaitUntil(
        [&] { return ShareOfPort1Bar(desktop, main, kNavy, kAdsorptionFrom, kAdsorptionTo) > 0.0; },
        "the adsorption segment filling");
    // Desorption is lit only once the adsorption segment is full (its far end navy too).
    const double desorbing = ShareOfPort1Bar(desktop, main, kGrey, kDesorptionFrom, kDesorptionTo);
    const double adsorptionDone =
        ShareOfPort1Bar(desktop, main, kNavy, kAdsorptionEndFrom, kAdsorptionEndTo);
    EXPECT_TRUE(desorbing == 0.0 || adsorptionDone > 0.0) << "desorption lit during the adsorption";
    desktop.WaitUntil(
        [&] { return ShareOfPort1Bar(desktop, main, kGrey, kDesorptionFrom, kDesorptionTo) > 0.0; },
        "the desorption segment filling", Seconds(300));
    for (const std::string& entry : desktop.UnitLog())
        EXPECT_EQ(entry.find("Watched silica.SMP on port 1 finished."), std::string::npos)
            << "the desorption segment lit only once the run had ended";
    desktop.WaitForUnitLog("Watched silica.SMP on port 1 finished.", "the end of the run", Seconds(600));

    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
