// A new sample of the default method, whose pressure table is empty, gets its targets typed
// under All Sections > Analysis Conditions > Pressure Table...: 0.05 into the first row's
// target, then Append and the next target, three times (an Insert and a Delete between). With
// nitrogen chosen as its adsorptive and saved, it runs to its end on port 1, and the stored
// points are the four typed targets, in their order.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"
#include "tests/acceptance/support/ProgramFiles.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

namespace {

const char* const kSample = "Typed targets";

// Places in the main window's content (1024 x 720, the document window maximised).
constexpr int kPressureTableX = 269, kPressureTableY = 182;  // Analysis Conditions: "Pressure Table..."
constexpr int kAdsorptiveX = 179, kAdsorptiveY = 107;        // Analysis Conditions: the adsorptive list
constexpr int kSelectX = 43, kSelectY = 689;                 // the page's "Select"

}  // namespace

class TypedPressureTargetsRun : public AcceptanceTest {};

TEST_F(TypedPressureTargetsRun, TheDefaultMethodsSampleRunsTheTargetsTypedIntoItsTable)
{
    ProgramSession& desktop = Session();
    const WindowId main = StartWithANewSampleMaximized(desktop);
    OpenAnAnalysisConditionsPage(desktop, main, kPressureTableX, kPressureTableY, "Pressure Table");

    // The page opens on the seed row's target; each Append puts the focus on the new row's.
    desktop.Type("0.05");
    desktop.Key("Return alt+a");
    desktop.Type("0.1");
    desktop.Key("Return alt+a");
    desktop.Type("0.2");
    desktop.Key("Return alt+a");
    desktop.Type("0.3");
    desktop.Key("Return");
    // Insert before row 4 (0.25, the focus on it), Delete it again.
    desktop.Key("alt+i alt+d");
    desktop.Screenshot("typed-targets");
    desktop.ClickWhenEnabled(main, kSelectX, kSelectY, "Select of the Pressure Table page");
    desktop.WaitForDocumentWindow("Untitled 1", "the sample in front after the page's Select");

    // The default method names no adsorptive: nitrogen, the demo unit's inlet 1.
    // The list shows no choice yet: its open list is waited for before the keys.
    desktop.ClickInWindow(main, kAdsorptiveX, kAdsorptiveY);
    desktop.WaitUntil([&] { return desktop.MenuOpen(); }, "the adsorptive list open after its click");
    desktop.Key("n Return");
    desktop.WaitUntil([&] { return !desktop.MenuOpen(); }, "the adsorptive list closed after n, Enter");
    SaveTheSampleAs(desktop, main, kSample);
    desktop.WaitForDocumentWindow(std::string(".*") + kSample + "\\.SMP", "the saved sample in front");

    AnalyseOnPort1ToItsEnd(desktop, main, kSample);
    const std::string exported = ExportCollectedDataAsText(desktop, kSample);
    const std::vector<std::vector<double>> rows = NumberTableAfter(exported, "Isotherm Data");
    const double typed[] = {0.05, 0.1, 0.2, 0.3};
    ASSERT_EQ(rows.size(), 4u) << "the exported collected data:\n" << exported;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_FALSE(rows[i].empty()) << i;
        EXPECT_NEAR(rows[i][0], typed[i], 0.0005) << "p/p° of point " << i + 1 << "\n" << exported;
    }
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
