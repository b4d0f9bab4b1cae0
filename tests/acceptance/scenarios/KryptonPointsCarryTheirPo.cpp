// A krypton run (the Method Wizard's nonporous krypton method on the demo analyser, its p°
// calculated from the nitrogen of the p° tube): each stored point's p/p° is its pressure over
// the p° it was reduced with, and the isotherm table's saturation column prints that p°, the
// krypton's, not the nitrogen reading it was calculated from.
#include <functional>
#include <vector>
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"
#include "tests/acceptance/support/ProgramFiles.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

namespace {

// Places in the main window (1024 x 720 at the first start) of the controls that have no key,
// with its document window maximized.
constexpr int kMaterialListX = 100, kMaterialListY = 76;    // the Method Wizard's first material
constexpr int kAdsorptiveX = 253, kAdsorptiveY = 127;      // the Method Wizard's "Adsorptive:"
constexpr int kFinishX = 401, kFinishY = 287;               // the Method Wizard's "Finish"
constexpr int kSaveAsX = 43, kSaveAsY = 687;                // a document window's "Save As..."
constexpr int kChoosePort1X = 462, kChoosePort1Y = 72;      // krypton window: "Choose..." of Port 1

const char* const kKryptonWindow = "Unit 1 - Krypton analysis";

// A command of the Unit 1 menu by its keys, and the window it opens. The menu's popup is made
// again at each opening and, after the first, X sees it as a normal window, not a menu, so it
// cannot be waited for; a key typed before the menu is up is lost: a user whose window did
// not come closes the menu and tries again.
void UnitMenuCommand(ProgramSession& desktop, const std::string& itemKeys,
                     const std::function<void(Seconds)>& waitForWindow)
{
    for (int attempt = 0;; ++attempt) {
        desktop.Key("alt+1");
        desktop.Key(itemKeys);
        try {
            waitForWindow(attempt < 2 ? Seconds(20) : kStepLimit);
            return;
        } catch (const StepFailed&) {
            if (attempt >= 2)
                throw;
        }
        desktop.Key("Escape");
    }
}

}  // namespace

class KryptonPointsCarryTheirPo : public AcceptanceTest {};

TEST_F(KryptonPointsCarryTheirPo, EachRowOfTheIsothermTableShowsThePoItsPointWasReducedWith)
{
    ProgramSession& desktop = Session();
    desktop.StartProgram();
    desktop.MaximizeDocumentWindows();
    const WindowId main = desktop.WaitForDocumentWindow("Unit 1 Status", "the unit's status window, maximized");

    // Unit 1 > Configure... (its key "c").
    UnitMenuCommand(desktop, "c", [&](Seconds limit) {
        desktop.WaitForActiveWindow("^Configuration of Unit 1", "the unit's configuration after Configure...", limit);
    });
    desktop.Key("alt+3 ctrl+a");
    desktop.Type("Kr");
    desktop.Key("Return");
    desktop.WaitForNoWindow("^Configuration of Unit 1", "the configuration closed with Kr on inlet 3");

    // Options > Method Wizard...: Nonporous, Next >, Krypton, Finish; Save As... "Kr BET".
    desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after the configuration");
    desktop.MenuCommand("alt+o", "m", "Options > Method Wizard...");
    desktop.WaitForDocumentWindow("Method Wizard", "the Method Wizard");
    WaitForTheWizardsMaterials(desktop, main);
    desktop.ClickInWindow(main, kMaterialListX, kMaterialListY);
    desktop.Key("Home alt+n");
    // Krypton, the first of the list
    desktop.ChooseInList(main, kAdsorptiveX, kAdsorptiveY, "Home Return", "the Method Wizard's adsorptives");
    desktop.ClickWhenEnabled(main, kFinishX, kFinishY, "the Method Wizard's Finish enabled");
    desktop.WaitForDocumentWindow("Untitled 1", "the new method's window after Finish");
    desktop.ClickWhenEnabled(main, kSaveAsX, kSaveAsY, "Save As... of the document window");
    desktop.WaitForActiveWindow("^Save Method File$", "the save dialog of the method");
    EnterFileName(desktop, "Kr BET.MTH");
    desktop.WaitForFile(desktop.ProgramFolder() / "param" / "Kr BET.MTH", "the method saved");

    // File > New Sample; Basic Editor: name, mass, the method; saved twice, for two runs.
    FillANewSampleInTheBasicEditor(desktop, main, "Kr glass", "0.5000");
    for (const char* name : {"Kr glass.SMP"}) {
        // The window's own button says "Save" once the sample has its file: File > Save As...
        if (std::string(name) == "Kr glass.SMP")
            desktop.ClickWhenEnabled(main, kSaveAsX, kSaveAsY, "Save As... of the document window");
        else
            desktop.MenuCommand("alt+f", "a", "File > Save As...");
        desktop.WaitForActiveWindow("^Save Sample File$", "the save dialog of the sample");
        EnterFileName(desktop, name);
        desktop.WaitForFile(desktop.ProgramFolder() / "data" / name, "the sample saved");
        desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after the sample's save");
    }

    // Unit 1 > Analysis with the 10-Torr Transducer... (its key "1"): the sample on Port 1, Start.
    UnitMenuCommand(desktop, "1", [&](Seconds limit) {
        desktop.WaitForDocumentWindow(kKryptonWindow, "the krypton analysis window", limit);
    });
    desktop.ClickWhenEnabled(main, kChoosePort1X, kChoosePort1Y, "Choose... of Port 1 shown");
    desktop.WaitForActiveWindow("^Choose Sample Files$", "the sample choice of Port 1");
    EnterFileName(desktop, "Kr glass.SMP");
    desktop.WaitForDocumentWindow(kKryptonWindow, "the krypton window with the sample on Port 1");
    ClickStartWhenEnabled(desktop, main, "Start with the sample on Port 1");
    desktop.WaitForUnitLog("Kr glass.SMP started on port 1.", "the run's start");
    desktop.WaitForUnitLog("Kr glass.SMP on port 1 finished.", "the run's end", Seconds(180));
    desktop.Screenshot("finished");
    const std::string reports = SaveSampleReportsAsText(desktop, main, "Kr glass");

    // Each row: p/p°, pressure (mmHg), quantity, saturation pressure (mmHg); the pressure over
    // the row's p° is its p/p° to the digits printed (the pressure's sixth decimal), and that
    // p° is krypton's few mmHg, not the 755 mmHg of the nitrogen it is calculated from.
    // First the krypton p° of the nitrogen reading taken before the first point, alone on its
    // row, then the five points.
    std::vector<std::vector<double>> rows = NumberTableAfter(reports, "Isotherm Tabular Report");
    ASSERT_EQ(rows.size(), 6u) << reports;
    ASSERT_EQ(rows.front().size(), 1u) << reports;
    EXPECT_GT(rows.front()[0], 1.0) << reports;
    EXPECT_LT(rows.front()[0], 5.0) << reports;
    rows.erase(rows.begin());
    for (const std::vector<double>& row : rows) {
        ASSERT_EQ(row.size(), 4u) << reports;
        const double relative = row[0], pressure = row[1], saturation = row[3];
        EXPECT_GT(saturation, 1.0) << reports;
        EXPECT_LT(saturation, 5.0) << reports;
        EXPECT_NEAR(pressure / saturation, relative, 1e-6 / saturation + 2e-7 * relative) << reports;
    }
}

}  // namespace VESTRA_TEST_FILE
