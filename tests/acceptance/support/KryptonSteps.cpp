/*
 * Drives the program's windows with keys, clicks at fixed places and typed file names, and waits
 * for windows and files between the steps, since keys sent too early would go to whatever is in
 * front. No state is kept here: what one step leaves for the next is the program's own windows and
 * the files it saved. The method therefore has to be saved before the samples made with it, and a
 * sample before its name is typed on Port 1.
 */
#include "tests/acceptance/support/KryptonSteps.h"

#include "tests/acceptance/support/DemoSampleSteps.h"

namespace acceptance {
namespace {

// Places in the main window (1024 x 720 at the first start) of the controls that have no key,
// with its document window maximized.
constexpr int kMaterialListX = 100, kMaterialListY = 76;  // the Method Wizard's first material
// ChooseInList looks for dark text from 120 pixels left of this point to 20 right of it, here x
// 133 to 273, before it clicks.
constexpr int kAdsorptiveX = 253, kAdsorptiveY = 127;     // the Method Wizard's "Adsorptive:"
constexpr int kSaveAsX = 43, kSaveAsY = 687;              // a document window's "Save As..."
constexpr int kChoosePort1X = 462, kChoosePort1Y = 72;    // krypton window: "Choose..." of Port 1

}  // namespace

void PutKryptonOnInlet3(ProgramSession& desktop)
{
    UnitMenuCommand(desktop, "c", [&](Seconds limit) {
        desktop.WaitForActiveWindow("^Configuration of Unit 1", "the unit's configuration after Configure...", limit);
    });
    // Ctrl+A selects what the field already holds, so that Kr replaces it.
    desktop.Key("alt+3 ctrl+a");
    desktop.Type("Kr");
    desktop.Key("Return");
    desktop.WaitForNoWindow("^Configuration of Unit 1", "the configuration closed with Kr on inlet 3");
}

void SaveTheWizardsKryptonMethod(ProgramSession& desktop, WindowId main)
{
    desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after the configuration");
    desktop.MenuCommand("alt+o", "m", "Options > Method Wizard...");
    desktop.WaitForDocumentWindow("Method Wizard", "the Method Wizard");
    WaitForTheWizardsMaterials(desktop, main);
    desktop.ClickInWindow(main, kMaterialListX, kMaterialListY);
    // Home brings the choice to the first row, whichever row the click hit.
    desktop.Key("Home alt+n");
    // Krypton, the first of the list
    desktop.ChooseInList(main, kAdsorptiveX, kAdsorptiveY, "Home Return", "the Method Wizard's adsorptives");
    FinishAndSaveTheWizardsMethod(desktop, main, "Kr BET.MTH");
}

void SaveAKryptonSampleAs(ProgramSession& desktop, WindowId main, std::initializer_list<const char*> fileNames)
{
    FillANewSampleInTheBasicEditor(desktop, main, "Kr glass", "0.5000");
    bool first = true;
    // An empty list leaves the sample filled in but unsaved.
    for (const char* name : fileNames) {
        if (first)
            desktop.ClickWhenEnabled(main, kSaveAsX, kSaveAsY, "Save As... of the document window");
        else
            desktop.MenuCommand("alt+f", "a", "File > Save As...");
        first = false;
        desktop.WaitForActiveWindow("^Save Sample File$", "the save dialog of the sample");
        EnterFileName(desktop, name);
        desktop.WaitForFile(desktop.ProgramFolder() / "data" / name, "the sample saved");
        // The next round's menu keys must reach the main window, not a dialog that is still
        // closing.
        desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after the sample's save");
    }
}

void OpenTheKryptonAnalysisWindow(ProgramSession& desktop)
{
    UnitMenuCommand(desktop, "1", [&](Seconds limit) {
        desktop.WaitForDocumentWindow(kKryptonWindow, "the krypton analysis window", limit);
    });
}

void ChooseOnKryptonPort1(ProgramSession& desktop, WindowId main, const std::string& fileName,
                          const std::string& which)
{
    desktop.ClickWhenEnabled(main, kChoosePort1X, kChoosePort1Y, "Choose... of Port 1 shown");
    desktop.WaitForActiveWindow("^Choose Sample Files$", "the sample choice of Port 1 for " + which);
    EnterFileName(desktop, fileName);
    desktop.WaitForDocumentWindow(kKryptonWindow, "the krypton window with " + which + " on Port 1");
}

}  // namespace acceptance
