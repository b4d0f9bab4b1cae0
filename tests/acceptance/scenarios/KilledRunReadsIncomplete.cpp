// A run cut short by the program's end, as a user meets it: the demo analysis of a new sample
// (the Method Wizard's mesoporous method) on port 1 is under way, with points stored, when the
// program is killed. Started again, the program tells the user the run was interrupted and how
// many points the sample keeps. File > Export... with Collected data writes those points, one
// row each, under a heading that names the analysis incomplete; the sample's reports, saved as
// text, never call the run completed: each page's header names its end as incomplete, at the
// last the program knew of the run (said as such), and notes that the results are of the
// points measured.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"
#include "tests/acceptance/support/ProgramFiles.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

const char* const kSample = "Cut short";

class KilledRunReadsIncomplete : public AcceptanceTest {};

TEST_F(KilledRunReadsIncomplete, TheKeptPointsAreExportedAndTheReportsSayIncomplete)
{
    ProgramSession& desktop = Session();
    // The program is killed after the run's sample file has been written a few times.
    KillTheProgramDuringARunOnPort1(desktop, kSample);

    desktop.StartProgram();
    desktop.WaitUntil([&] { return PointsKeptAsTold(desktop) >= 0; },
                      "the message that the run was interrupted and what the sample keeps");
    const int kept = PointsKeptAsTold(desktop);
    ASSERT_GT(kept, 0) << "the run was killed before it stored a point";
    // The message is a window of the program's name beside the main window, in front: a
    // dialog has the keyboard before Enter.
    desktop.WaitUntil(
        [&] {
            const std::optional<WindowId> active = desktop.ActiveWindow();
            return desktop.FindWindows(kMainWindowTitle).size() >= 2 && active &&
                   desktop.WindowTitle(*active).rfind("Vestra 4850", 0) == 0 &&
                   desktop.IsDialog(*active);
        },
        "the message about the interrupted run beside the main window, in front");
    desktop.Screenshot("the-message-after-the-restart");
    desktop.Key("Return");
    desktop.WaitUntil([&] { return desktop.FindWindows(kMainWindowTitle).size() == 1; }, "the message answered");
    const WindowId main = desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after the message");
    if (desktop.WindowTitle(main).find(" - [") == std::string::npos)
        desktop.MaximizeDocumentWindows();

    // The export writes the points the sample keeps: one row of the isotherm data each.
    const std::string exported = ExportCollectedDataAsText(desktop, kSample);
    EXPECT_EQ(NumberTableAfter(exported, "Isotherm Data").size(), static_cast<std::size_t>(kept))
        << "the exported collected data:\n" << exported;
    EXPECT_NE(exported.find("Collected Data (Incomplete Analysis)"), std::string::npos) << exported;

    // The reports: no page calls the run completed; every page's header says it is incomplete.
    const std::string reports = SaveSampleReportsAsText(desktop, main, kSample);
    desktop.Screenshot("the-reports-of-the-interrupted-sample");
    EXPECT_EQ(reports.find("Completed:"), std::string::npos) << reports;
    const auto count = [&](const std::string& text) {
        std::size_t n = 0;
        for (std::size_t at = reports.find(text); at != std::string::npos; at = reports.find(text, at + 1))
            ++n;
        return n;
    };
    const std::size_t pages = count("Started:");
    ASSERT_GT(pages, 0u) << reports;
    EXPECT_EQ(count("Ended incomplete:"), pages) << reports;
    EXPECT_EQ(count("The analysis did not complete"), pages) << reports;
    // No program saw the run end: its end is the last the program knew of it, said so.
    EXPECT_EQ(count("(last seen running)"), pages) << reports;
}

}  // namespace VESTRA_TEST_FILE
