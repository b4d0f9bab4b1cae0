// A new user's first analysis on the demo analyser, the whole path: the Method Wizard's
// mesoporous method saved, a new sample with that method saved, a standard analysis of it on
// port 1 run to its end, as the unit's log says, with its points stored in the sample file.
#include <filesystem>
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

class DemoAnalysis : public AcceptanceTest {};

TEST_F(DemoAnalysis, AWizardMethodsSampleRunsToItsEndOnPort1)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartWithTheStatusWindowMaximized();

    // Options > Method Wizard...: Mesoporous material, saved as "Meso N2"; File > New Sample:
    // name, mass and the method in the Basic Editor, saved under its name.
    MakeSampleOfTheWizardsMesoporousMethod(desktop, main, "Accept silica");
    const auto sample = desktop.ProgramFolder() / "data" / "Accept silica.SMP";
    const auto savedSize = std::filesystem::file_size(sample);

    // Unit 1 > Standard Analysis...: Choose... the sample on Port 1, Start, to the run's end.
    StartAnalysisOnPort1(desktop, main, "Accept silica");
    desktop.WaitForUnitLog("Accept silica.SMP on port 1 finished.", "the end of the run", Seconds(600));

    // The run's points are stored in the sample file as they come.
    EXPECT_GT(std::filesystem::file_size(sample), savedSize) << "the sample file on disk after the run";
}

}  // namespace VESTRA_TEST_FILE
