// A new user's first analysis on the demo analyser, the whole path: the Method Wizard's
// mesoporous method saved, a new sample with that method saved, a standard analysis of it on
// port 1 run to its end, as the unit's log says, with its points stored in the sample file.
#include <filesystem>
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

// Places in the main window (1024 x 720 at the first start) of the controls that have no key,
// with its document window maximized.
constexpr int kMaterialListX = 100, kMaterialListY = 76;  // the Method Wizard's first material
constexpr int kFinishX = 401, kFinishY = 287;        // the Method Wizard's "Finish"
constexpr int kSaveAsX = 43, kSaveAsY = 687;          // a document window's "Save As..."
constexpr int kViewListX = 642, kViewListY = 687;     // a sample window's view list
constexpr int kSampleNameX = 232, kSampleNameY = 40;  // Basic Editor: "Sample:"
constexpr int kMassX = 164, kMassY = 163;             // Basic Editor: "Sample mass:"
constexpr int kMethodX = 232, kMethodY = 93;          // Basic Editor: "Method:"
constexpr int kChoosePort1X = 480, kChoosePort1Y = 90;  // analysis window: "Choose..." of Port 1
constexpr int kStartX = 120, kStartY = 687;           // analysis window: "Start"

// Types a file name into the file dialog in front: its "File name" field (Alt+N), all of it.
void EnterFileName(ProgramSession& desktop, const std::string& name)
{
    desktop.Key("alt+n ctrl+a");
    desktop.Type(name);
    desktop.Key("Return");
}

class DemoAnalysis : public AcceptanceTest {};

TEST_F(DemoAnalysis, AWizardMethodsSampleRunsToItsEndOnPort1)
{
    ProgramSession& desktop = Session();
    desktop.StartProgram();
    desktop.MaximizeDocumentWindows();
    const WindowId main = desktop.WaitForDocumentWindow("Unit 1 Status", "the unit's status window, maximized");

    // Options > Method Wizard...: Mesoporous material, Next >, Finish; Save As... "Meso N2".
    desktop.MenuCommand("alt+o", "m", "Options > Method Wizard...");
    desktop.WaitForDocumentWindow("Method Wizard", "the Method Wizard");
    desktop.ClickInWindow(main, kMaterialListX, kMaterialListY);
    desktop.Key("Home Down alt+n");
    desktop.ClickInWindow(main, kFinishX, kFinishY);
    desktop.WaitForDocumentWindow("Untitled 1", "the new method's window after Finish");
    desktop.ClickInWindow(main, kSaveAsX, kSaveAsY);
    desktop.WaitForActiveWindow("^Save Method File$", "the save dialog of the method");
    EnterFileName(desktop, "Meso N2.MTH");
    desktop.WaitForFile(desktop.ProgramFolder() / "param" / "Meso N2.MTH", "the method saved");

    // File > New Sample; Basic Editor: name, mass, the method; Save As... under its name.
    desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after the method's save");
    desktop.Key("ctrl+n");
    desktop.WaitForDocumentWindow("Untitled 2", "the new sample's window after Ctrl+N");
    desktop.ClickInWindow(main, kViewListX, kViewListY);
    desktop.Key("Home Return");
    desktop.ClickInWindow(main, kSampleNameX, kSampleNameY);
    desktop.Key("ctrl+a");
    desktop.Type("Accept silica");
    desktop.ClickInWindow(main, kMassX, kMassY);
    desktop.Key("ctrl+a");
    desktop.Type("0.1234");
    desktop.Key("Tab");
    desktop.ClickInWindow(main, kMethodX, kMethodY);
    desktop.Key("Down Return");
    desktop.ClickInWindow(main, kSaveAsX, kSaveAsY);
    desktop.WaitForActiveWindow("^Save Sample File$", "the save dialog of the sample");
    EnterFileName(desktop, "Accept silica.SMP");
    const auto sample = desktop.ProgramFolder() / "data" / "Accept silica.SMP";
    desktop.WaitForFile(sample, "the sample saved");
    const auto savedSize = std::filesystem::file_size(sample);

    // Unit 1 > Standard Analysis...: Choose... the sample on Port 1, Start, to the run's end.
    desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after the sample's save");
    desktop.MenuCommand("alt+1", "y", "Unit 1 > Standard Analysis...");
    desktop.WaitForDocumentWindow("Unit 1 - Analysis", "the analysis window");
    desktop.ClickInWindow(main, kChoosePort1X, kChoosePort1Y);
    desktop.WaitForActiveWindow("^Choose Sample Files$", "the sample choice of Port 1");
    EnterFileName(desktop, "Accept silica.SMP");
    desktop.WaitForDocumentWindow("Unit 1 - Analysis", "the analysis window with the sample on Port 1");
    desktop.ClickInWindow(main, kStartX, kStartY);
    desktop.WaitForDocumentWindow("Unit 1 - Analysis, port 1", "the run's live window after Start");
    desktop.WaitForUnitLog("Accept silica.SMP on port 1 finished.", "the end of the run", Seconds(600));

    // The run's points are stored in the sample file as they come.
    EXPECT_GT(std::filesystem::file_size(sample), savedSize) << "the sample file on disk after the run";
}

}  // namespace VESTRA_TEST_FILE
