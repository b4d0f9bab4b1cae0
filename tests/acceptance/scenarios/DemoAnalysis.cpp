// A new user's first analysis on the demo analyser, the whole path: the Method Wizard's
// mesoporous method saved, a new sample with that method saved, a standard analysis of it on
// port 1 run to its end, as the unit's log says, with its points stored in the sample file.
#include <filesystem>
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSteps.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

// Places in the main window (1024 x 720 at the first start) of the controls that have no key,
// with its document window maximized.
constexpr int kStartX = 120, kStartY = 687;  // analysis window: "Start"

class DemoAnalysis : public AcceptanceTest {};

TEST_F(DemoAnalysis, AWizardMethodsSampleRunsToItsEndOnPort1)
{
    ProgramSession& desktop = Session();
    desktop.StartProgram();
    desktop.MaximizeDocumentWindows();
    const WindowId main = desktop.WaitForDocumentWindow("Unit 1 Status", "the unit's status window, maximized");

    // Options > Method Wizard...: Mesoporous material, Finish; Save As... "Meso N2". File > New
    // Sample; Basic Editor: name, mass, the method; Save As... under its name.
    SaveWizardMethod(desktop, main, "Meso N2.MTH");
    const auto sample = SaveNewSampleWithMethod(desktop, main, "Accept silica", "0.1234", "Accept silica.SMP");
    const auto savedSize = std::filesystem::file_size(sample);

    // Unit 1 > Standard Analysis...: Choose... the sample on Port 1, Start, to the run's end.
    ChooseOnPort1(desktop, main, "Accept silica.SMP");
    desktop.ClickInWindow(main, kStartX, kStartY);
    desktop.WaitForDocumentWindow("Unit 1 - Analysis, port 1", "the run's live window after Start");
    desktop.WaitForUnitLog("Accept silica.SMP on port 1 finished.", "the end of the run", Seconds(600));

    // The run's points are stored in the sample file as they come.
    EXPECT_GT(std::filesystem::file_size(sample), savedSize) << "the sample file on disk after the run";
}

}  // namespace VESTRA_TEST_FILE
