// What is cancelled reaches no file. A saved sample of the Method Wizard's mesoporous method:
// on its Po and Temperature page another option is clicked and the page closed with Esc; it
// closes without a question and the sample keeps nothing of it (Ctrl+S finds nothing to
// save). Then Unit 1 > Standard Analysis..., the sample chosen on Port 1 and the analysis
// window cancelled: the file is byte for byte what was saved, all the way through.
#include <filesystem>
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/ProgramFiles.h"
#include "tests/acceptance/support/DemoSampleSteps.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

namespace {

// Places in the main window (1024 x 720 at the first start), document window maximized.
constexpr int kEnteredOptionX = 28, kEnteredOptionY = 153;  // p° page: "Entered p° and temperature"
constexpr int kCancelX = 979, kCancelY = 654;                // analysis window: "Cancel", above its band

}  // namespace

class CancelLeavesTheSampleFile : public AcceptanceTest {};

TEST_F(CancelLeavesTheSampleFile, ACancelledConditionsPageAndAChosenThenCancelledSample)
{
    ProgramSession& desktop = Session();
    const WindowId main = StartWithASampleOfTheWizardsMesoporousMethod(desktop, "Untouched");

    const auto sample = desktop.ProgramFolder() / "data" / "Untouched.SMP";
    desktop.WaitForDocumentWindow(".*/Untouched\\.SMP", "the sample's window after its save");
    const std::string saved = FileBytes(sample);
    ASSERT_FALSE(saved.empty());

    // Another option on the Po page, then Esc: no question, the sample in front again.
    OpenThePoAndTemperaturePage(desktop, main);
    desktop.ClickWhenEnabled(main, kEnteredOptionX, kEnteredOptionY, "\"Entered p° and temperature\" shown");
    desktop.Key("Escape");
    desktop.WaitForDocumentWindow(".*/Untouched\\.SMP", "the sample's window after Esc on the changed page");
    desktop.Key("ctrl+s");
    desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after Ctrl+S");
    EXPECT_EQ(FileBytes(sample), saved) << "after Esc on the page and Ctrl+S";

    // Chosen on Port 1, then the analysis window cancelled.
    ChooseOnPort1(desktop, main, "Untouched");
    EXPECT_EQ(FileBytes(sample), saved) << "after Choose";
    desktop.ClickWhenEnabled(main, kCancelX, kCancelY, "Cancel of the analysis window");
    desktop.WaitUntil([&] { return desktop.ActiveWindowTitle().find("Unit 1 - Analysis") == std::string::npos; },
                      "the analysis window gone after Cancel");
    EXPECT_EQ(FileBytes(sample), saved) << "after Cancel";
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
