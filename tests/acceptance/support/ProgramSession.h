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
    bool ProgramAlive();
    // Waits for the program to end by itself; returns its exit status.
    int WaitForProgramExit(const std::string& step, Seconds limit = kStepLimit);
    // Ends the program (SIGTERM, then SIGKILL), by its process id.
    void StopProgram();
    // The folder of the program and its settings, with data/, param/, ...
    std::filesystem::path ProgramFolder() const;

    // ---- Windows (visible top-level windows, titles matched as regular expressions) ----
    std::vector<WindowId> FindWindows(const std::string& titleRegex);
    WindowId WaitForWindow(const std::string& titleRegex, const std::string& step, Seconds limit = kStepLimit);
    // Waits until the window in front (_NET_ACTIVE_WINDOW) has a matching title.
    WindowId WaitForActiveWindow(const std::string& titleRegex, const std::string& step,
                                 Seconds limit = kStepLimit);
    // Waits until no visible window matches.
    void WaitForNoWindow(const std::string& titleRegex, const std::string& step, Seconds limit = kStepLimit);
    // The program's main window, once it is mapped.
    WindowId WaitForMainWindow(const std::string& step = "the main window", Seconds limit = kStepLimit);
    std::optional<WindowId> ActiveWindow();
    std::string ActiveWindowTitle();
    std::string WindowTitle(WindowId window);
    // Whether the window is mapped and viewable (xwininfo's "IsViewable").
    bool IsMapped(WindowId window);
    // Brings the window in front and gives it the keyboard, as a click on it would.
    void Activate(WindowId window);

    // ---- Keyboard and mouse (to the window that has the focus) ----
    // Key sequences as xdotool names them, separated by spaces: "ctrl+q", "alt+f Down Return".
    void Key(const std::string& keys);
    void Type(const std::string& text);
    void Click(int x, int y, int button = 1);                      // on the screen
    void ClickInWindow(WindowId window, int x, int y, int button = 1);  // from its top left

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
    ToolResult TryTool(const std::vector<std::string>& argv, Seconds limit = Seconds(30));
    EnvironmentChanges DesktopEnvironment() const;
    void StartDisplay();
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
