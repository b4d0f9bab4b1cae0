// Windows as a user meets them: the main window restored at the screen's corner comes back
// with its title bar on the screen; after a kill it comes back where it stood, and one
// started maximized restores to its stored size at every start; a window restored at the
// start comes back whole inside the workspace; after a sample is saved under a name, the user
// stays in the sample (the unit's instrument window does not come to the front); after he
// closes it, he is back in the analysis window he came from. The workspace's windows are maximised here, so the
// main window's title names the window in front ("Vestra 4850 ... - [window]").
#include <chrono>
#include <cstdlib>
#include <functional>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

namespace {

std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The eleven integers stored under the key, empty when there is no such line.
std::vector<long> StoredPlacement(const std::filesystem::path& settings, const std::string& key)
{
    const std::string text = ReadText(settings);
    std::smatch found;
    if (!std::regex_search(text, found, std::regex("(^|\\n)" + key + "=([-0-9 ]+)")))
        return {};
    std::vector<long> numbers;
    std::istringstream in(found[2].str());
    for (long n = 0; in >> n;)
        numbers.push_back(n);
    return numbers;
}

void StorePlacement(const std::filesystem::path& settings, const std::string& key, const std::string& value)
{
    const std::string text = ReadText(settings);
    const std::string replaced = std::regex_replace(text, std::regex("(^|\\n)" + key + "=[-0-9 ]+"), "$1" + key + "=" + value);
    ASSERT_NE(replaced, text) << key << " is not in " << settings.string();
    std::ofstream(settings, std::ios::binary | std::ios::trunc) << replaced;
}

// A number xwininfo or xprop shows after the label, or nullopt.
std::optional<long> NumberAfter(const std::string& text, const std::string& label)
{
    const std::size_t at = text.find(label);
    if (at == std::string::npos)
        return std::nullopt;
    return std::strtol(text.c_str() + at + label.size(), nullptr, 10);
}

// The whole main window on the screen, openbox's frame included: left, top, width, height;
// empty while its frame is not known.
std::vector<long> MainWindowFrame(ProgramSession& desktop, WindowId window)
{
    const std::optional<std::string> described = desktop.WindowInfo(window);
    const std::optional<std::string> extentsProperty = desktop.WindowProperty(window, "_NET_FRAME_EXTENTS");
    if (!described || !extentsProperty)
        return {};
    const std::string& info = *described;
    const std::string& extents = *extentsProperty;
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
    std::vector<long> frame;
    std::istringstream in(extents.substr(std::min(extents.size(), extents.find('=') + 1)));
    for (long n = 0; in >> n;) {
        frame.push_back(n);
        in.ignore(1, ',');
    }
    const std::optional<long> x = NumberAfter(info, "Absolute upper-left X:");
    const std::optional<long> y = NumberAfter(info, "Absolute upper-left Y:");
    const std::optional<long> width = NumberAfter(info, "Width:");
    const std::optional<long> height = NumberAfter(info, "Height:");
    if (frame.size() != 4 || !x || !y || !width || !height)
        return {};
    return {*x - frame[0], *y - frame[2], *width + frame[0] + frame[1], *height + frame[2] + frame[3]};
}

// A first start, then a restart with the place stored under the key replaced by value (as
// a window left there stores it); returns the settings file.
std::filesystem::path RestartWithStoredPlace(ProgramSession& desktop, const std::string& key, const std::string& value)
{
    desktop.StartToTheMainWindowInFront("the main window in front after the first start");
    const std::filesystem::path settings = desktop.ProgramFolder() / "vestra.INI";
    desktop.WaitUntil([&] { return StoredPlacement(settings, key).size() == 11; }, "the place " + key + " stored");
    QuitByCtrlQ(desktop);
    StorePlacement(settings, key, value);
    desktop.StartProgram();
    return settings;
}

}  // namespace

class WindowsKeepTheirPlace : public AcceptanceTest {};

TEST_F(WindowsKeepTheirPlace, AWindowLeftAsAStripAtTheWorkspacesEdgeIsRestoredWhole)
{
    ProgramSession& desktop = Session();
    // The Status window's normal place a 40-pixel strip at the left edge of the workspace
    // (its right edge at 40), as a window dragged almost out of it leaves it.
    const std::filesystem::path settings =
        RestartWithStoredPlace(desktop, "StatusWindow", "1 0 1 -1 -1 -1 -1 -984 0 40 679");
    desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after the restart");
    // The window stores its place as soon as it is shown.
    desktop.WaitUntil(
        [&] {
            const std::vector<long> stored = StoredPlacement(settings, "StatusWindow");
            return stored.size() == 11 && stored[7] != -984;
        },
        "the Status window restored inside the workspace (its place as stored at its opening)");
    const std::vector<long> stored = StoredPlacement(settings, "StatusWindow");
    EXPECT_GE(stored[7], 0) << "left edge";
    EXPECT_GE(stored[8], 0) << "top edge";
    EXPECT_GE(stored[9] - stored[7], 400) << "the restored Status window's width";
    EXPECT_TRUE(desktop.ProgramAlive());
}

// A place stored at the screen's corner (as after a crash restart) is the whole window's: its
// title bar comes back on the screen, where the mouse can move and close it, and the place
// is stored again as it was.
TEST_F(WindowsKeepTheirPlace, TheMainWindowStoredAtTheScreensCornerKeepsItsTitleBarOnTheScreen)
{
    ProgramSession& desktop = Session();
    const std::filesystem::path settings =
        RestartWithStoredPlace(desktop, "MainWinPos", "1 0 1 -1 -1 -1 -1 0 0 1024 720");
    const WindowId main = desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after the restart");
    desktop.WaitUntil([&] { return MainWindowFrame(desktop, main) == std::vector<long>{0, 0, 1024, 720}; },
                      "the whole main window, title bar included, at the screen's corner in its stored size");
    QuitByCtrlQ(desktop);
    const std::vector<long> stored = StoredPlacement(settings, "MainWinPos");
    ASSERT_EQ(stored.size(), 11u);
    EXPECT_EQ(std::vector<long>(stored.begin() + 7, stored.end()), (std::vector<long>{0, 0, 1024, 720}))
        << "the place stored again as it was restored";
}

namespace {

// The whole main window once it is framed.
std::vector<long> FramedMainWindow(ProgramSession& desktop, WindowId window, const std::string& step)
{
    std::vector<long> frame;
    desktop.WaitUntil([&] { return !(frame = MainWindowFrame(desktop, window)).empty(); }, step);
    return frame;
}

// The normal place stored under MainWinPos as left, top, width and height.
std::vector<long> StoredMainWindow(const std::filesystem::path& settings)
{
    const std::vector<long> stored = StoredPlacement(settings, "MainWinPos");
    if (stored.size() != 11)
        return {};
    return {stored[7], stored[8], stored[9] - stored[7], stored[10] - stored[8]};
}

// A double-click on the title bar, which maximizes a window or restores a maximized one.
void DoubleClickTitleBar(ProgramSession& desktop, const std::vector<long>& frame)
{
    desktop.Tool({"xdotool", "mousemove", std::to_string(frame[0] + frame[2] / 2), std::to_string(frame[1] + 8), "click",
                  "--repeat", "2", "--delay", "80", "1"});
}

// A double-click on the main window's title bar (framed as `frame`), then the wait for its
// frame to be as `reached` says. On a busy machine the window manager may take the two
// clicks for two single ones: the double-click is made again while the frame stays as it
// was.
void ToggleByTitleBar(ProgramSession& desktop, WindowId main, const std::vector<long>& frame,
                      const std::function<bool(const std::vector<long>&)>& reached, const std::string& step)
{
    auto clicked = std::chrono::steady_clock::now() - std::chrono::hours(1);
    desktop.WaitUntil(
        [&] {
            const std::vector<long> now = MainWindowFrame(desktop, main);
            if (reached(now))
                return true;
            if (now == frame && std::chrono::steady_clock::now() - clicked > std::chrono::seconds(15)) {
                DoubleClickTitleBar(desktop, frame);
                clicked = std::chrono::steady_clock::now();
            }
            return false;
        },
        step);
}

// The title bar dragged by the mouse, as a user moves a window.
void DragTitleBar(ProgramSession& desktop, const std::vector<long>& frame, long dx, long dy)
{
    const long x = frame[0] + frame[2] / 2;
    const long y = frame[1] + 8;
    desktop.Tool({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "mousedown", "1", "sleep", "0.3",
                  "mousemove", std::to_string(x + dx / 2), std::to_string(y + dy / 2), "sleep", "0.3", "mousemove",
                  std::to_string(x + dx), std::to_string(y + dy), "sleep", "0.3", "mouseup", "1"});
}

}  // namespace

// A kill ends the program as a crash or a power cut does: the window comes back where it
// stood, in its size, at the first start's centre as after a move, since the place is stored
// whenever the window moves.
TEST_F(WindowsKeepTheirPlace, AfterAKillTheMainWindowComesBackWhereItStood)
{
    ProgramSession& desktop = Session();
    const std::filesystem::path settings = desktop.ProgramFolder() / "vestra.INI";
    WindowId main = desktop.StartToTheMainWindowInFront("the main window in front after the first start");
    for (const char* step : {"at the first start's place", "after a move"}) {
        SCOPED_TRACE(step);
        const std::vector<long> stood = FramedMainWindow(desktop, main, std::string("the main window framed ") + step);
        desktop.WaitUntil([&] { return StoredMainWindow(settings) == stood; },
                          std::string("the place where the window stands stored ") + step);
        desktop.StopProgram();
        desktop.StartProgram();
        main = desktop.WaitForActiveWindow(kMainWindowTitle, std::string("the main window after a kill ") + step);
        desktop.WaitUntil([&] { return MainWindowFrame(desktop, main) == stood; },
                          std::string("the main window back where it stood, in its size, ") + step);
        DragTitleBar(desktop, MainWindowFrame(desktop, main), -130, -40);
        desktop.WaitUntil([&] { return MainWindowFrame(desktop, main) != stood; }, "the main window dragged aside");
    }
    EXPECT_TRUE(desktop.ProgramAlive());
}

// A window started maximized and restored takes its stored normal place, whole, and keeps it
// from start to start: it neither grows nor moves.
TEST_F(WindowsKeepTheirPlace, AWindowStartedMaximizedRestoresToItsStoredSizeAtEveryStart)
{
    ProgramSession& desktop = Session();
    const std::vector<long> normal{200, 100, 1024, 745};
    const std::filesystem::path settings =
        RestartWithStoredPlace(desktop, "MainWinPos", "1 0 3 -1 -1 -1 -1 200 100 1224 845");
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        const WindowId main = desktop.WaitForActiveWindow(kMainWindowTitle, "the main window, maximized, after the start");
        const std::vector<long> maximized = FramedMainWindow(desktop, main, "the maximized main window framed");
        desktop.WaitUntil([&] { return MainWindowFrame(desktop, main) != normal; }, "the main window maximized");
        ToggleByTitleBar(desktop, main, maximized, [&](const std::vector<long>& now) { return now == normal; },
                         "the restored main window at its stored place, in its stored size");
        ToggleByTitleBar(desktop, main, normal, [&](const std::vector<long>& now) { return now != normal; },
                         "the main window maximized again");
        QuitByCtrlQ(desktop);
        const std::vector<long> stored = StoredPlacement(settings, "MainWinPos");
        ASSERT_EQ(stored.size(), 11u);
        EXPECT_EQ(stored[2], 3) << "stored maximized";
        EXPECT_EQ(StoredMainWindow(settings), normal) << "the normal place stored as it was";
        if (start == 1)
            desktop.StartProgram();
    }
}

TEST_F(WindowsKeepTheirPlace, SavingOrClosingASampleLeavesTheUserWhereHeWas)
{
    ProgramSession& desktop = Session();
    // The workspace's windows maximised: the main window's title names the one in front.
    RestartWithStoredPlace(desktop, "StatusWindow", "1 0 3 -1 -1 -1 -1 0 0 600 400");
    desktop.WaitForActiveWindow(kMainWindowTitle + std::string(".*\\[Unit 1"), "a unit window in front after the restart");

    // Unit 1 > Standard Analysis...: the analysis window in front.
    desktop.MenuCommand("alt+1", "y", "Unit 1 > Standard Analysis...");
    desktop.WaitForActiveWindow(kMainWindowTitle + std::string(".*\\[Unit 1 - Analysis\\]"),
                                "the analysis window in front after Unit 1 > Standard Analysis...");
    // File > New Sample, then Ctrl+S: the untitled sample is saved under a name.
    desktop.Key("ctrl+n");
    desktop.WaitForActiveWindow(kMainWindowTitle + std::string(".*\\[Untitled"), "the new sample in front after Ctrl+N");
    desktop.Key("ctrl+s");
    const WindowId dialog = desktop.WaitForActiveWindow("^Save Sample File", "the Save dialog after Ctrl+S");
    desktop.ClickInWindow(dialog, 300, 358);  // its File name field
    desktop.Key("End shift+Home");  // the whole proposed name selected
    desktop.Type("Kept.SMP");
    desktop.Key("Return");
    desktop.WaitForFile(desktop.ProgramFolder() / "data" / "Kept.SMP", "the sample saved as Kept.SMP");
    desktop.WaitForNoWindow("^Save Sample File", "the Save dialog gone");
    desktop.WaitForActiveWindow(kMainWindowTitle + std::string(".*\\[.*Kept\\.SMP\\]"),
                                "the saved sample in front after its save, not the instrument window");

    // Closing the sample returns to the analysis window (a key, so it comes after all the
    // save did).
    desktop.Key("ctrl+w");
    desktop.WaitForActiveWindow(kMainWindowTitle + std::string(".*\\[Unit 1 - Analysis\\]"),
                                "the analysis window back in front after the sample closed");
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
