// The p° and temperature editor of an analysed sample's collected data, walked by keys only:
// the sample of the Method Wizard's mesoporous method, run to its end on port 1 and opened,
// shows its isotherm; Alt+P opens the editor on the run's pair (p° measured for each point,
// temperature from p°), which has no option of its own. Alt+N chooses "Entered p° and
// temperature" by its letter, Tab reaches the entered p°, where 712.345 is typed; Select keeps
// it, and the sample saved holds it (it held no such number before).
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"
#include "tests/acceptance/support/ProgramFiles.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

namespace {

const char* const kSample = "Keys po";
const char* const kEditor = "p° and Temperature Options";
constexpr double kTyped = 712.345;

}  // namespace

class CollectedPoEditorByKeys : public AcceptanceTest {};

TEST_F(CollectedPoEditorByKeys, ALetterChoosesAnOptionAndTabReachesItsField)
{
    ProgramSession& desktop = Session();
    const WindowId main = StartWithASampleOfTheWizardsMesoporousMethod(desktop, kSample);
    AnalyseOnPort1ToItsEnd(desktop, main, kSample);
    const auto file = desktop.ProgramFolder() / "data" / (std::string(kSample) + ".SMP");
    ASSERT_FALSE(FileHoldsDouble(file, kTyped));

    desktop.Key("ctrl+o");
    desktop.WaitForActiveWindow("^Open Sample File$", "the open dialog after Ctrl+O");
    EnterFileName(desktop, std::string(kSample) + ".SMP");
    const std::string window = ".*/Keys po\\.SMP";
    desktop.WaitForDocumentWindow(window, "the analysed sample's window");
    desktop.Key("alt+p");
    desktop.WaitForDocumentWindow(kEditor, "the collected data's p° editor after Alt+P");
    desktop.Screenshot("1-editor");
    desktop.Key("alt+n");
    desktop.Key("Tab ctrl+a");
    desktop.Type("712.345");
    desktop.Key("Tab");
    desktop.Screenshot("2-typed");
    SelectOnThePoAndTemperaturePage(desktop, main, window);
    desktop.Key("ctrl+s");
    desktop.WaitUntil([&] { return FileHoldsDouble(file, kTyped); }, "the sample saved with the p° typed");
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
