// A page whose buttons say Save and Close (All Sections > Analysis Conditions > Adsorptive...)
// asks at Close what to do with what was typed on it: Cancel returns to the page, No puts
// back what it opened with, Yes keeps the typing for the sample's Save. The saved sample file
// holds the cross-sectional area the user kept, and only that one.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"
#include "tests/acceptance/support/ProgramFiles.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

namespace {

// Places in the main window's content (1024 x 720, the document window maximised).
constexpr int kAdsorptiveX = 320, kAdsorptiveY = 107;   // Analysis Conditions: "Adsorptive..."
constexpr int kAreaX = 184, kAreaY = 158;               // the page's "Cross-sectional area"
const char* const kPage = "Analysis Adsorptive";

void OpenTheAdsorptivePage(ProgramSession& desktop, WindowId main, const std::string& step)
{
    int polls = 0;
    desktop.WaitUntil(
        [&] {
            if (desktop.ActiveWindowTitle().find(std::string("[") + kPage + "]") != std::string::npos)
                return true;
            if (polls++ % 20 == 0)
                desktop.ClickInWindow(main, kAdsorptiveX, kAdsorptiveY);
            return false;
        },
        step);
}

void TypeTheArea(ProgramSession& desktop, WindowId main, const std::string& area)
{
    desktop.ClickInWindow(main, kAreaX, kAreaY);
    desktop.Key("ctrl+a");
    desktop.Type(area);
    desktop.Key("Tab");
}

}  // namespace

class SaveClosePageAsksAtClose : public AcceptanceTest {};

TEST_F(SaveClosePageAsksAtClose, TheAdsorptivePagesCloseAsksAndEachAnswerDoesWhatItSays)
{
    ProgramSession& desktop = Session();
    const WindowId main = StartWithANewSampleMaximized(desktop);
    OpenAnAnalysisConditionsPage(desktop, main, kAdsorptiveX, kAdsorptiveY, kPage);

    // 0.170, Tab, Close: the question, with what each answer does. Cancel: back on the page.
    TypeTheArea(desktop, main, "0.170");
    desktop.Key("alt+c");
    WindowId box = desktop.WaitForBoxInFront(main, "the question after Close on the changed page");
    EXPECT_NE(ReadProgramText(desktop.ProgramFolder() / "vestra.LOG")
                  .find("Keep the changes made on Analysis Adsorptive? Yes keeps them, as Save does"),
              std::string::npos)
        << "the question says what each answer does";
    desktop.Screenshot("question");
    desktop.Key("Escape");
    desktop.WaitUntil([&] { return !desktop.IsMapped(box); }, "the question gone after Cancel");
    desktop.WaitForDocumentWindow(kPage, "the page in front again after Cancel");

    // Close again, No: the page closes with what it opened with.
    desktop.Key("alt+c");
    box = desktop.WaitForBoxInFront(main, "the question after Close again");
    desktop.Key("alt+n");
    desktop.WaitUntil([&] { return !desktop.IsMapped(box); }, "the question gone after No");
    desktop.WaitForDocumentWindow("Untitled 1", "the sample in front after No");
    SaveTheSampleAs(desktop, main, "Area");
    const std::filesystem::path file = desktop.ProgramFolder() / "data" / "Area.SMP";
    desktop.WaitForDocumentWindow(".*Area\\.SMP", "the saved sample in front");
    EXPECT_TRUE(FileHoldsDouble(file, 0.162)) << "the area the page opened with is saved";
    EXPECT_FALSE(FileHoldsDouble(file, 0.170)) << "the area answered No is not saved";

    // The page again: 0.170, Tab, Close, Yes (the default, Enter): kept for the sample's Save.
    OpenTheAdsorptivePage(desktop, main, "the page again after Adsorptive...");
    TypeTheArea(desktop, main, "0.170");
    desktop.Key("alt+c");
    box = desktop.WaitForBoxInFront(main, "the question after Close with the area typed again");
    desktop.Key("Return");
    desktop.WaitUntil([&] { return !desktop.IsMapped(box); }, "the question gone after Yes");
    desktop.WaitForDocumentWindow(".*Area\\.SMP", "the sample in front after Yes");
    desktop.Key("ctrl+s");
    desktop.WaitUntil([&] { return FileHoldsDouble(file, 0.170); },
                      "the area answered Yes saved with the sample by Ctrl+S");
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
