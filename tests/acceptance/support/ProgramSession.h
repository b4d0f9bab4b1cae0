#pragma once
// A user's desktop for one acceptance test: an X server of its own (Xvfb, on a display it
// picks itself, so parallel runs and other people's displays never clash) with the openbox
// window manager, the built program started on a fresh program folder as tools/run-demo sets
// one up, and the keyboard, mouse and window queries of xdotool, xwininfo and xprop.
//
// Every wait is for something a user sees (a window, a window in front, a file, the process
// gone), never a fixed time; a wait that runs out throws StepFailed naming the step, and the
// test fails with that message. Everything started is stopped by its process id.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tests/acceptance/support/Processes.h"

namespace acceptance {

using Seconds = std::chrono::seconds;
// The limit of one step: generous, since it only bounds a test that has gone wrong, and a
// loaded two-core machine may take long over a window.
inline constexpr Seconds kStepLimit{90};

// The title of the program's main window ("Vestra 4850", then " - [document]" when one is
// maximized).
inline constexpr const char* kMainWindowTitle = "^Vestra 4850";

// A step that did not come within its limit (or a tool that failed).
class StepFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using WindowId = unsigned long;

class ProgramSession {
public:
    // Starts the X server and the window manager; outputFolder (made empty) receives the
    // program folder, the logs and the screenshots.
    explicit ProgramSession(std::filesystem::path outputFolder);
    ~ProgramSession();
    ProgramSession(const ProgramSession&) = delete;
    ProgramSession& operator=(const ProgramSession&) = delete;

    // ---- The program ----
    // Starts the program; the first start makes the program folder (tools/demo-program-folder)
    // and every start goes through tools/run-demo, as a user's does.
    void StartProgram();
    // Makes the program folder as the first start does, without starting the program, so
    // that a scenario can put files into it that the program meets at its first start.
    void MakeProgramFolder();
    // The opening of most scenarios: the program started, and the unit's status window (it
    // opens once the analyser has answered) maximized and in front; returns the main window.
    WindowId StartWithTheStatusWindowMaximized();
    // The program started, and its main window in front (the step names the wait); returns it.
    WindowId StartToTheMainWindowInFront(const std::string& step = "the main window in front after the start");
    bool ProgramAlive();
    // Waits for the program to end by itself; returns its exit status.
    int WaitForProgramExit(const std::string& step, Seconds limit = kStepLimit);
    // Ends the program (SIGTERM, then SIGKILL), by its process id.
    void StopProgram();
    // The folder of the program and its settings, with data/, param/, ...
    std::filesystem::path ProgramFolder() const;
    // Ends the desktop under the program (the window manager, then the X server), as a
    // logout or a lost remote display does; the program is left to end by itself.
    void EndDisplay();

    // ---- Windows (visible top-level windows, titles matched as regular expressions) ----
    std::vector<WindowId> FindWindows(const std::string& titleRegex);
    WindowId WaitForWindow(const std::string& titleRegex, const std::string& step, Seconds limit = kStepLimit);
    // Waits until the window in front (_NET_ACTIVE_WINDOW) has a matching title.
    WindowId WaitForActiveWindow(const std::string& titleRegex, const std::string& step,
                                 Seconds limit = kStepLimit);
    // Waits until a box of the program (a question, a warning: a window titled with the
    // program's name) is in front of the main window; returns the box.
    WindowId WaitForBoxInFront(WindowId main, const std::string& step, Seconds limit = kStepLimit);
    // Waits until no visible window matches.
    void WaitForNoWindow(const std::string& titleRegex, const std::string& step, Seconds limit = kStepLimit);
    // The program's main window, once it is mapped.
    WindowId WaitForMainWindow(const std::string& step = "the main window", Seconds limit = kStepLimit);
    std::optional<WindowId> ActiveWindow();
    std::string ActiveWindowTitle();
    std::string WindowTitle(WindowId window);
    // Whether the window is mapped and viewable (xwininfo's "IsViewable").
    bool IsMapped(WindowId window);
    // What the X server holds of a window found earlier, asked now: a window may close between
    // being found and being asked (a box answered, a menu gone), and then there is nothing
    // (never a failure): the caller takes it as gone and waits on.
    // xwininfo's description of the window.
    std::optional<std::string> WindowInfo(WindowId window);
    // One property as xprop prints it ("_NET_WM_WINDOW_TYPE", "WM_TRANSIENT_FOR").
    std::optional<std::string> WindowProperty(WindowId window, const std::string& property);
    // Whether the window is a dialog (a box, a question); a window gone is none.
    bool IsDialog(WindowId window);
    // Brings the window in front and gives it the keyboard, as a click on it would.
    void Activate(WindowId window);

    // ---- The program's document windows and menus ----
    // Document windows (samples, methods, the wizard, the unit's windows) live inside the main
    // window, where X sees none of them. Once one is maximized every later one opens
    // maximized, and the main window's title names the one in front ("... - [Untitled 1]").
    // This waits for the unit's status window (it opens once the analyser has answered) and
    // maximizes it with a double-click on its title bar, as a user does.
    void MaximizeDocumentWindows(Seconds limit = kStepLimit);
    // Waits until the main window is in front with a maximized document window whose title
    // matches nameRegex ("Untitled 1", "Unit 1 - Analysis, port 1"); returns the main window.
    WindowId WaitForDocumentWindow(const std::string& nameRegex, const std::string& step,
                                   Seconds limit = kStepLimit);
    // Whether a popup of the program is open: a menu of the menu bar (however often it was
    // opened before) or a context menu, any window of the program that openbox does not frame
    // (override-redirect), tooltips aside.
    bool MenuOpen();
    // Opens a menu of the menu bar by its key ("alt+1" for "Unit 1", "alt+o" for Options) and
    // waits until it is open. The key is pressed with no menu open, and again only once the
    // program has taken it (the user time of the window in front moved on) and no menu came:
    // that menu is not in the menu bar yet ("Unit 1" until the analyser has answered). A key
    // is never pressed into an open menu, where it would choose an entry.
    void OpenMenu(const std::string& altKey, const std::string& step, Seconds limit = kStepLimit);
    // A menu command: the menu's key, then the item's ("alt+o", "m": Options > Method Wizard...).
    void MenuCommand(const std::string& altKey, const std::string& itemKeys, const std::string& step);

    // ---- What the analyser unit logged (Unit 1 > Log): Hardware/<serial>.log ----
    std::vector<std::string> UnitLog(const std::string& serial = "DEMO4850");
    // Waits for an entry containing text ("on port 1 finished.").
    void WaitForUnitLog(const std::string& text, const std::string& step, Seconds limit = kStepLimit);
    // How many entries hold text.
    int UnitLogEntriesWith(const std::string& text);

    // ---- Keyboard and mouse (to the window that has the focus) ----
    // Key sequences as xdotool names them, separated by spaces: "ctrl+q", "alt+f Down Return".
    void Key(const std::string& keys);
    void Type(const std::string& text);
    // At x, y of the screen (the root window: 1600 x 1000).
    void Click(int x, int y, int button = 1);
    // At x, y of the window's own content: from the top left of its client area, the part the
    // program draws, below the title bar and inside the border that openbox frames a top-level
    // window with (xwininfo's "Absolute upper-left" is its 0, 0). A place taken from a
    // screenshot is its screen place minus that corner (the main window's at a first start:
    // 288, 147).
    void ClickInWindow(WindowId window, int x, int y, int button = 1);
    // Presses the left button at x, y of the window's content (as ClickInWindow counts),
    // moves to toX, toY with it held, as a user drags a scroll bar's thumb, and lets go.
    void DragInWindow(WindowId window, int x, int y, int toX, int toY);

    // ---- What a control inside a window shows (X sees no widget of the main window) ----
    // Whether the rectangle of the window's content (from its top left, as ClickInWindow
    // counts) holds a dark pixel: the text of an enabled button or of a filled field, which a
    // greyed text, an empty field, a border and the focus frame never are.
    bool ShowsDarkText(WindowId window, int x, int y, int width, int height);
    // Whether the 20 x 20 square centred at x, y of the window's content holds a coloured pixel:
    // an icon button of a command on offer, whose icon a command not allowed shows grey.
    bool ShowsColouredIcon(WindowId window, int x, int y);
    // Waits until the button centred at x, y of the window's content shows its text in the
    // enabled colour: a click before that is lost (a disabled button takes none), and a
    // button enabled by what a step just chose is enabled only once the program has taken it.
    void WaitForEnabledButton(WindowId window, int x, int y, const std::string& step,
                              Seconds limit = kStepLimit);
    // Waits until the field whose text starts at x (left edge inside the field) and is centred
    // at y shows text within width pixels: a chosen sample's name, a value filled in.
    void WaitForFieldText(WindowId window, int x, int y, int width, const std::string& step,
                          Seconds limit = kStepLimit);
    // WaitForEnabledButton, then a click there: a button, a list, a combo box or a field the
    // click acts on, shown and enabled first.
    void ClickWhenEnabled(WindowId window, int x, int y, const std::string& step, Seconds limit = kStepLimit);
    // A combo box's list (X sees it as a popup, as a menu) opened by the click at x, y, and keys
    // to it ("Home Return") once it is open; returns once the list has closed again. The
    // combo box's choice (its text, from its left edge up to 120 pixels left of x) is waited
    // for in the enabled colour before the click.
    void ChooseInList(WindowId window, int x, int y, const std::string& keys, const std::string& step,
                      Seconds limit = kStepLimit);

    // ---- Files and other waits ----
    void WaitForFile(const std::filesystem::path& file, const std::string& step, Seconds limit = kStepLimit);
    // Polls holds() until it is true; throws StepFailed naming the step otherwise.
    void WaitUntil(const std::function<bool()>& holds, const std::string& step, Seconds limit = kStepLimit);

    // ---- What the test leaves for a person to look at ----
    // The whole screen as <name>.png in the output folder; returns the file.
    std::filesystem::path Screenshot(const std::string& name);
    const std::filesystem::path& OutputFolder() const { return m_output; }
    std::filesystem::path ProgramLog() const { return m_output / "program.log"; }
    const std::string& Display() const { return m_display; }

    // Runs an X tool on this display; its output. Throws StepFailed when it fails.
    std::string Tool(const std::vector<std::string>& argv, Seconds limit = Seconds(30));

private:
    // The top left of the window's client area on the screen.
    std::pair<int, int> ClientCorner(WindowId window);
    // Whether a pixel of the rectangle of the window's content, as the screen shows it, passes
    // the test of its red, green and blue (0 to 255).
    bool AnyPixelInWindow(WindowId window, int x, int y, int width, int height,
                          const std::function<bool(int red, int green, int blue)>& test);
    ToolResult TryTool(const std::vector<std::string>& argv, Seconds limit = Seconds(30));
    // The window's _NET_WM_USER_TIME as xprop shows it: the program moves it on when it takes a
    // key or a click in that window.
    std::string UserTime(WindowId window);
    EnvironmentChanges DesktopEnvironment() const;
    void StartDisplay();
    void StartXServer();
    // False when the window manager ended before it took charge of the display.
    bool StartWindowManager();
    [[noreturn]] void Fail(const std::string& what);

    std::filesystem::path m_output;
    std::filesystem::path m_home;
    std::filesystem::path m_runtime;  // XDG_RUNTIME_DIR: private, short, holds the one-copy lock
    std::string m_display;
    std::unique_ptr<StartedProcess> m_xserver;
    std::unique_ptr<StartedProcess> m_windowManager;
    std::unique_ptr<StartedProcess> m_program;
    bool m_programFolderMade = false;
};

}  // namespace acceptance
