/*
 * Drives the program's windows by keys and clicks to save a method from the wizard, save a new
 * sample that uses it, and choose a sample file on Port 1. The steps build on each other through
 * the program's own state: the titles waited for, "Untitled 1" and then "Untitled 2", fit a
 * session where the method is the first new document and the sample the second. Each step waits
 * for the window or file its input should bring before the next input goes out.
 */
#include "tests/acceptance/support/DemoSteps.h"

namespace acceptance {

namespace {

// Places in the main window (1024 x 720 at the first start) of the controls that have no key,
// with its document window maximized.
constexpr int kMaterialListX = 100, kMaterialListY = 76;  // the Method Wizard's first material
constexpr int kFinishX = 401, kFinishY = 287;             // the Method Wizard's "Finish"
// Used for both the method's and the sample's window, so a change here moves both saves.
constexpr int kSaveAsX = 43, kSaveAsY = 687;              // a document window's "Save As..."
constexpr int kViewListX = 642, kViewListY = 687;         // a sample window's view list
constexpr int kSampleNameX = 232, kSampleNameY = 40;      // Basic Editor: "Sample:"
constexpr int kMassX = 164, kMassY = 163;                 // Basic Editor: "Sample mass:"
constexpr int kMethodX = 232, kMethodY = 93;              // Basic Editor: "Method:"
constexpr int kChoosePort1X = 480, kChoosePort1Y = 90;    // analysis window: "Choose..." of Port 1

}  // namespace

// Ctrl+A selects the name already in the field so that typing replaces it. Nothing is waited for
// after Return; the caller waits for the file or window that should follow.
void EnterFileName(ProgramSession& desktop, const std::string& name)
{
    desktop.Key("alt+n ctrl+a");
    desktop.Type(name);
    desktop.Key("Return");
}

void SaveWizardMethod(ProgramSession& desktop, WindowId main, const std::string& fileName)
{
    desktop.MenuCommand("alt+o", "m", "Options > Method Wizard...");
    desktop.WaitForDocumentWindow("Method Wizard", "the Method Wizard");
    desktop.ClickInWindow(main, kMaterialListX, kMaterialListY);
    // Home puts the selection at the top of the list, so Down starts from the same row wherever
    // the click landed.
    desktop.Key("Home Down alt+n");
    desktop.ClickInWindow(main, kFinishX, kFinishY);
    desktop.WaitForDocumentWindow("Untitled 1", "the new method's window after Finish");
    desktop.ClickInWindow(main, kSaveAsX, kSaveAsY);
    desktop.WaitForActiveWindow("^Save Method File$", "the save dialog of the method");
    EnterFileName(desktop, fileName);
    // The same fileName is typed and looked for on disk, so it must carry its extension.
    desktop.WaitForFile(desktop.ProgramFolder() / "param" / fileName, "the method saved");
}

std::filesystem::path SaveNewSampleWithMethod(ProgramSession& desktop, WindowId main, const std::string& name,
                                              const std::string& mass, const std::string& fileName)
{
    desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front before the new sample");
    desktop.Key("ctrl+n");
    desktop.WaitForDocumentWindow("Untitled 2", "the new sample's window after Ctrl+N");
    desktop.ClickInWindow(main, kViewListX, kViewListY);
    // Home picks the view list's first entry; the field positions clicked below hold for that view
    // only.
    desktop.Key("Home Return");
    desktop.ClickInWindow(main, kSampleNameX, kSampleNameY);
    desktop.Key("ctrl+a");
    desktop.Type(name);
    // An empty mass leaves the field as the new sample shows it.
    if (!mass.empty()) {
        desktop.ClickInWindow(main, kMassX, kMassY);
        desktop.Key("ctrl+a");
        desktop.Type(mass);
        desktop.Key("Tab");
    }
    desktop.ClickInWindow(main, kMethodX, kMethodY);
    desktop.Key("Down Return");
    desktop.ClickInWindow(main, kSaveAsX, kSaveAsY);
    desktop.WaitForActiveWindow("^Save Sample File$", "the save dialog of the sample");
    EnterFileName(desktop, fileName);
    const std::filesystem::path sample = desktop.ProgramFolder() / "data" / fileName;
    desktop.WaitForFile(sample, "the sample saved");
    return sample;
}

void ChooseOnPort1(ProgramSession& desktop, WindowId main, const std::string& fileName)
{
    desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front before the analysis window");
    desktop.MenuCommand("alt+1", "y", "Unit 1 > Standard Analysis...");
    desktop.WaitForDocumentWindow("Unit 1 - Analysis", "the analysis window");
    desktop.ClickInWindow(main, kChoosePort1X, kChoosePort1Y);
    desktop.WaitForActiveWindow("^Choose Sample Files$", "the sample choice of Port 1");
    EnterFileName(desktop, fileName);
    desktop.WaitForDocumentWindow("Unit 1 - Analysis", "the analysis window with the sample on Port 1");
}

}  // namespace acceptance
