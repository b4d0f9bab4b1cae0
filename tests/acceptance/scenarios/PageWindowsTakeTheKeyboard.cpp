// The option pages of a document window, opened while the user works maximised, as a user
// meets them: each opens whole, in front and maximised like the others, and takes the
// keyboard at once, whether it was opened by a click or by its key. Its Esc is its Cancel;
// no key goes to the document page hidden behind it (there Alt+K would open Backfill...).
// The first page of a session opens as every later one does: the workspace stays
// maximised, the page's options are where they belong.
#include <string>
#include <vector>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

class PageWindowsTakeTheKeyboard : public AcceptanceTest {
protected:
    // The darkest grey in a part of the main window's content (0 black, 1 white), from a
    // screenshot: text is dark, an empty background light.
    double DarkestIn(WindowId main, int x, int y, int width, int height, const std::string& name)
    {
        const std::string info = Session().Tool({"xwininfo", "-id", std::to_string(main)});
        const auto number = [&](const std::string& label) {
            const std::size_t at = info.find(label);
            return at == std::string::npos ? 0 : std::stoi(info.substr(at + label.size()));
        };
        const int left = number("Absolute upper-left X:");
        const int top = number("Absolute upper-left Y:");
        const std::string shot = Session().Screenshot(name).string();
        const std::string crop = std::to_string(width) + "x" + std::to_string(height) + "+" +
                                 std::to_string(left + x) + "+" + std::to_string(top + y);
        return std::stod(Session().Tool({"convert", shot, "-crop", crop, "+repage", "-colorspace", "Gray", "-format",
                                         "%[fx:minima]", "info:-"}));
    }
};

TEST_F(PageWindowsTakeTheKeyboard, EveryConditionsPageOpensWithTheKeyboardAndEscClosesIt)
{
    ProgramSession& desktop = Session();
    const WindowId main = StartWithANewSampleMaximized(desktop);
    OpenAnAnalysisConditionsPage(desktop, main, 91, 270, "Free Space");

    // The page has the keyboard: Alt+K (no letter of this page; Backfill... of the page behind)
    // reaches nothing, and Esc closes the page.
    desktop.Key("alt+k");
    desktop.Key("Escape");
    desktop.WaitForDocumentWindow("Untitled 1", "the sample in front again after Esc on the Free Space page");

    struct SPage {
        const char* title;
        int x, y;           // its button on the analysis conditions page; 0, 0: by its key
        const char* key;
    };
    const std::vector<SPage> pages = {
        {"Pressure Table", 269, 182, ""},          {"Pressure Options", 269, 206, ""},
        {"Preparation", 91, 240, ""},              {"Free Space", 91, 270, ""},
        {"p° and Temperature", 269, 270, ""},      {"Equilibration", 91, 299, ""},
        {"Backfill", 269, 299, ""},                {"Backfill", 0, 0, "alt+k"},
        {"Equilibration", 0, 0, "alt+e"},
    };
    for (const SPage& page : pages) {
        const std::string how = *page.key ? std::string(" by ") + page.key : std::string(" by a click");
        if (*page.key)
            desktop.Key(page.key);
        else
            desktop.ClickWhenEnabled(main, page.x, page.y, std::string("the button of the page ") + page.title);
        desktop.WaitForDocumentWindow(std::string(page.title) + ".*", std::string("the page ") + page.title +
                                                                           " in front, maximised, opened" + how);
        desktop.Key("Escape");
        desktop.WaitForDocumentWindow("Untitled 1",
                                      std::string("the sample in front after Esc on the page ") + page.title + how);
    }
    EXPECT_TRUE(desktop.ProgramAlive());
}

TEST_F(PageWindowsTakeTheKeyboard, TheFirstPageOfASessionOpensWholeInTheMaximisedWorkspace)
{
    ProgramSession& desktop = Session();
    desktop.StartWithTheStatusWindowMaximized();
    // File > Open, a new method by its typed name, created on OK.
    OpenTheFileDialogByCtrlO(desktop, "Open", "the open dialog after Ctrl+O");
    desktop.Type("Meso.MTH");
    desktop.Key("Return");
    desktop.WaitUntil([&] { return desktop.ActiveWindowTitle().rfind("Open", 0) != 0; },
                      "the question whether to create the method");
    desktop.Key("Return");
    const WindowId main = desktop.WaitForDocumentWindow(".*Meso.MTH", "the new method in front, maximised");

    // Po and Temperature (p°)... of the method's first page.
    int polls = 0;
    desktop.WaitUntil(
        [&] {
            if (desktop.ActiveWindowTitle().find("[p° and Temperature") != std::string::npos)
                return true;
            if (polls++ % 20 == 0)
                desktop.ClickInWindow(main, 890, 356);
            return false;
        },
        "the p° page after Po and Temperature (p°)...");
    desktop.WaitForDocumentWindow("p° and Temperature.*", "the p° page maximised in the workspace");
    // Whole: the caption of its options at the page's top left, its Select button at the
    // bottom left, no scroll bar under the workspace.
    // The method has no run: its options are greyed (the run takes the conditions'), in sight.
    EXPECT_LT(DarkestIn(main, 11, 29, 96, 12, "p-page-options"), 0.85) << "the page's options are not in sight";
    EXPECT_LT(DarkestIn(main, 20, 682, 46, 14, "p-page-select"), 0.5) << "the page's Select button is not in sight";
    desktop.Key("Escape");
    desktop.WaitForDocumentWindow(".*Meso.MTH", "the method in front again after Esc on the p° page");
}

}  // namespace VESTRA_TEST_FILE
