#include "tests/acceptance/support/ProgramSession.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>
#include <regex>
#include <thread>

#include "tests/acceptance/support/ProgramFiles.h"
#include "tests/acceptance/support/ScreenPixels.h"
#include "tests/support/EnvironmentPath.h"

namespace acceptance {
namespace fs = std::filesystem;
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPollInterval = std::chrono::milliseconds(200);
// Each look at the desktop starts X tools (xdotool, xprop, xwininfo), which costs far
// more than the program's own work while it waits: a wait that lasts (a demo run's points,
// a start-up) looks less often once its first seconds have passed, which takes half or more
// of a scenario's processor time off for at most this much later noticing.
constexpr auto kLongWaitPollInterval = std::chrono::milliseconds(600);
constexpr auto kShortWait = std::chrono::seconds(4);

std::chrono::milliseconds PollIntervalAfter(Clock::duration waited)
{
    return waited < kShortWait ? kPollInterval : kLongWaitPollInterval;
}
// The screen the README's pictures and the walks of the program use.
constexpr const char* kScreen = "1600x1000x24";

std::string SecondsText(acceptance::Seconds limit) { return std::to_string(limit.count()) + " s"; }

std::vector<WindowId> ParseWindowIds(const std::string& output)
{
    std::vector<WindowId> windows;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos)
            windows.push_back(std::stoul(line));
    return windows;
}

std::string Trimmed(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

// Reads what Xvfb writes to -displayfd: its display number and a newline.
std::string ReadDisplayNumber(int fd, std::chrono::milliseconds limit)
{
    std::string text;
    const auto deadline = Clock::now() + limit;
    while (text.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return {};
        pollfd readable{fd, POLLIN, 0};
        const int ready = ::poll(&readable, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return {};
        char buffer[32];
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count <= 0)
            return {};
        text.append(buffer, static_cast<std::size_t>(count));
    }
    return Trimmed(text.substr(0, text.find('\n')));
}

}  // namespace

ProgramSession::ProgramSession(fs::path outputFolder) : m_output(std::move(outputFolder))
{
    fs::remove_all(m_output);
    fs::create_directories(m_output);
    m_home = m_output / "home";
    fs::create_directories(m_home);
    char runtime[] = "/tmp/vestra-acceptance-XXXXXX";
    if (!::mkdtemp(runtime))
        throw StepFailed(std::string("no runtime folder: ") + std::strerror(errno));
    m_runtime = runtime;
    StartDisplay();
}

ProgramSession::~ProgramSession()
{
    m_program.reset();
    m_windowManager.reset();
    m_xserver.reset();
    std::error_code ignored;
    fs::remove_all(m_runtime, ignored);
}

EnvironmentChanges ProgramSession::DesktopEnvironment() const
{
    return {
        {"DISPLAY", m_display},
        {"QT_QPA_PLATFORM", "xcb"},
        {"HOME", m_home.string()},
        {"XDG_CONFIG_HOME", (m_home / ".config").string()},
        {"XDG_DATA_HOME", (m_home / ".local/share").string()},
        {"XDG_CACHE_HOME", (m_home / ".cache").string()},
        {"XDG_RUNTIME_DIR", m_runtime.string()},
        // Nothing of the developer's own desktop session reaches the program.
        {"XAUTHORITY", ""},
        {"WAYLAND_DISPLAY", ""},
        {"SESSION_MANAGER", ""},
        {"DBUS_SESSION_BUS_ADDRESS", ""},
        {"NO_AT_BRIDGE", "1"},
    };
}

void ProgramSession::StartDisplay()
{
    // Scenarios side by side start their X servers at the same moment, each taking the first
    // free display; now and then the window manager cannot open the display it was given
    // (seen as openbox's "Failed to open the display"), and that desktop never comes. Such a
    // desktop is started anew, as a user would restart a session that did not come up.
    constexpr int kTries = 3;
    for (int tries = 1;; ++tries) {
        StartXServer();
        if (StartWindowManager())
            return;
        m_windowManager.reset();
        m_xserver.reset();
        if (tries == kTries)
            Fail("the window manager (openbox) ended without opening its display, " + std::to_string(kTries) +
                 " times; see openbox.log and xvfb.log");
    }
}

void ProgramSession::StartXServer()
{
    int channel[2];
    if (::pipe2(channel, O_CLOEXEC) != 0)
        throw StepFailed(std::string("no pipe: ") + std::strerror(errno));
    try {
        m_xserver = std::make_unique<StartedProcess>(
            std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(channel[1]), "-screen", "0", kScreen,
                                     "-nolisten", "tcp"},
            EnvironmentChanges{}, m_output / "xvfb.log", channel[1]);
    } catch (...) {
        ::close(channel[0]);
        ::close(channel[1]);
        throw;
    }
    ::close(channel[1]);
    const std::string number = ReadDisplayNumber(channel[0], std::chrono::seconds(60));
    ::close(channel[0]);
    if (number.empty())
        Fail("the X server (Xvfb) did not name its display within 60 s; see xvfb.log");
    m_display = ":" + number;
}

bool ProgramSession::StartWindowManager()
{
    m_windowManager = std::make_unique<StartedProcess>(std::vector<std::string>{"openbox", "--sm-disable"},
                                                       DesktopEnvironment(), m_output / "openbox.log");
    // The window manager is in charge once it has set its check window on the root.
    bool ended = false;
    WaitUntil(
        [this, &ended] {
            const ToolResult result = TryTool({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"});
            if (result.exitStatus == 0 && result.output.find("window id #") != std::string::npos)
                return true;
            ended = m_windowManager->ExitStatus().has_value();
            return ended;
        },
        "the window manager (openbox) taking charge of the display", Seconds(60));
    return !ended;
}

void ProgramSession::Fail(const std::string& what)
{
    throw StepFailed(what + " [screen, logs and program folder: " + m_output.string() + "]");
}

ToolResult ProgramSession::TryTool(const std::vector<std::string>& argv, acceptance::Seconds limit)
{
    return RunTool(argv, DesktopEnvironment(), m_output / "tools.log", limit);
}

std::string ProgramSession::Tool(const std::vector<std::string>& argv, acceptance::Seconds limit)
{
    const ToolResult result = TryTool(argv, limit);
    if (result.exitStatus != 0) {
        std::string line;
        for (const std::string& argument : argv)
            line += (line.empty() ? "" : " ") + argument;
        Fail("\"" + line + "\" " +
             (result.exitStatus < 0 ? "did not end within " + SecondsText(limit)
                                    : "failed (status " + std::to_string(result.exitStatus) + ", see tools.log)"));
    }
    return result.output;
}

// ---- The program ----

void ProgramSession::MakeProgramFolder()
{
    if (m_programFolderMade)
        return;
    const fs::path source = PathFromEnvironment("VESTRA_SOURCE_DIR");
    Tool({(source / "tools/demo-program-folder").string(), PathFromEnvironment("VESTRA_BUILD_DIR").string(),
          (m_output / "program").string()},
         acceptance::Seconds(120));
    m_programFolderMade = true;
}

void ProgramSession::StartProgram()
{
    if (m_program && m_program->Alive())
        Fail("StartProgram: the program is running already");
    const fs::path source = PathFromEnvironment("VESTRA_SOURCE_DIR");
    const fs::path program = m_output / "program";
    MakeProgramFolder();
    m_program = std::make_unique<StartedProcess>(
        std::vector<std::string>{(source / "tools/run-demo").string(), program.string()}, DesktopEnvironment(),
        ProgramLog());
}

WindowId ProgramSession::StartWithTheStatusWindowMaximized()
{
    StartProgram();
    MaximizeDocumentWindows();
    return WaitForDocumentWindow("Unit 1 Status", "the unit's status window, maximized");
}

WindowId ProgramSession::StartToTheMainWindowInFront(const std::string& step)
{
    StartProgram();
    return WaitForActiveWindow(kMainWindowTitle, step);
}

bool ProgramSession::ProgramAlive() { return m_program && m_program->Alive(); }

int ProgramSession::WaitForProgramExit(const std::string& step, acceptance::Seconds limit)
{
    if (!m_program)
        Fail("WaitForProgramExit: the program was never started");
    const std::optional<int> status = m_program->WaitForExit(limit);
    if (!status)
        Fail("The step \"" + step + "\" did not come within " + SecondsText(limit) + ": the program (process " +
             std::to_string(m_program->Pid()) + ") is still running");
    return *status;
}

void ProgramSession::StopProgram()
{
    if (m_program)
        m_program->Stop();
}

fs::path ProgramSession::ProgramFolder() const { return m_output / "program" / "bin"; }

void ProgramSession::EndDisplay()
{
    m_windowManager.reset();
    m_xserver.reset();
}

// ---- Windows ----

std::vector<WindowId> ProgramSession::FindWindows(const std::string& titleRegex)
{
    // Status 1 is "no window matched".
    return ParseWindowIds(TryTool({"xdotool", "search", "--onlyvisible", "--name", titleRegex}).output);
}

// ---- What a control inside a window shows ----

bool ProgramSession::AnyPixelInWindow(WindowId window, int x, int y, int width, int height,
                                      const std::function<bool(int red, int green, int blue)>& test)
{
    // Nothing read: the window went or changed between two looks; the caller looks again.
    const std::optional<ScreenPixels> pixels = ScreenPixels::Read(m_display, window, x, y, width, height);
    if (!pixels)
        return false;
    for (int row = 0; row < pixels->Height(); ++row)
        for (int column = 0; column < pixels->Width(); ++column) {
            const Rgb pixel = pixels->At(column, row);
            if (test(pixel.red, pixel.green, pixel.blue))
                return true;
        }
    return false;
}

bool ProgramSession::ShowsDarkText(WindowId window, int x, int y, int width, int height)
{
    // Antialiased black text has pixels near 0; a greyed text stays above 150 in the styles
    // the program draws with, an empty field's white and the frames' greys higher still.
    constexpr int kDarkest = 96;
    return AnyPixelInWindow(window, x, y, width, height,
                            [](int red, int green, int blue) { return std::max({red, green, blue}) < kDarkest; });
}

bool ProgramSession::ShowsColouredIcon(WindowId window, int x, int y)
{
    // A greyed icon has its channels within a few steps of each other; the coloured ones (the
    // run's blue, red and green commands) differ by far more.
    constexpr int kHalf = 10, kColoured = 77;
    return AnyPixelInWindow(window, x - kHalf, y - kHalf, 2 * kHalf, 2 * kHalf, [](int red, int green, int blue) {
        return std::max({red, green, blue}) - std::min({red, green, blue}) > kColoured;
    });
}

void ProgramSession::WaitForEnabledButton(WindowId window, int x, int y, const std::string& step,
                                          acceptance::Seconds limit)
{
    // The middle of the button: its text, inside its border and focus frame.
    constexpr int kHalfWidth = 20, kHalfHeight = 5;
    WaitUntil([&] { return ShowsDarkText(window, x - kHalfWidth, y - kHalfHeight, 2 * kHalfWidth, 2 * kHalfHeight); },
              step + " (the button at " + std::to_string(x) + "," + std::to_string(y) + " enabled)", limit);
}

void ProgramSession::WaitForFieldText(WindowId window, int x, int y, int width, const std::string& step,
                                      acceptance::Seconds limit)
{
    constexpr int kHalfHeight = 5;
    WaitUntil([&] { return ShowsDarkText(window, x, y - kHalfHeight, width, 2 * kHalfHeight); },
              step + " (text in the field at " + std::to_string(x) + "," + std::to_string(y) + ")", limit);
}

void ProgramSession::ClickWhenEnabled(WindowId window, int x, int y, const std::string& step,
                                      acceptance::Seconds limit)
{
    WaitForEnabledButton(window, x, y, step, limit);
    ClickInWindow(window, x, y);
}

void ProgramSession::ChooseInList(WindowId window, int x, int y, const std::string& keys, const std::string& step,
                                  acceptance::Seconds limit)
{
    // A combo box draws its choice from its left edge, which may lie well left of the place
    // clicked: its text is looked for there.
    constexpr int kChoiceLeft = 120, kChoiceRight = 20, kHalfHeight = 5;
    WaitUntil([&] { return ShowsDarkText(window, x - kChoiceLeft, y - kHalfHeight, kChoiceLeft + kChoiceRight, 2 * kHalfHeight); },
              step + " (the list's choice shown left of " + std::to_string(x) + "," + std::to_string(y) + ")", limit);
    ClickInWindow(window, x, y);
    // Keys before the list is open would go to the window under it.
    WaitUntil([&] { return MenuOpen(); }, step + " (the list open after the click)", limit);
    Key(keys);
    WaitUntil([&] { return !MenuOpen(); }, step + " (the list closed after " + keys + ")", limit);
}

void ProgramSession::WaitUntil(const std::function<bool()>& holds, const std::string& step,
                               acceptance::Seconds limit)
{
    const auto start = Clock::now();
    const auto deadline = start + limit;
    while (!holds()) {
        if (Clock::now() >= deadline)
            Fail("The step \"" + step + "\" did not come within " + SecondsText(limit));
        std::this_thread::sleep_for(PollIntervalAfter(Clock::now() - start));
    }
}

WindowId ProgramSession::WaitForWindow(const std::string& titleRegex, const std::string& step,
                                       acceptance::Seconds limit)
{
    WindowId found = 0;
    WaitUntil(
        [&] {
            const std::vector<WindowId> windows = FindWindows(titleRegex);
            if (windows.empty())
                return false;
            found = windows.front();
            return true;
        },
        step + " (a window titled /" + titleRegex + "/)", limit);
    return found;
}

WindowId ProgramSession::WaitForActiveWindow(const std::string& titleRegex, const std::string& step,
                                             acceptance::Seconds limit)
{
    const std::regex title(titleRegex, std::regex::ECMAScript | std::regex::icase);
    WindowId found = 0;
    std::string lastTitle;
    try {
        WaitUntil(
            [&] {
                const std::optional<WindowId> active = ActiveWindow();
                if (!active)
                    return false;
                lastTitle = WindowTitle(*active);
                found = *active;
                return std::regex_search(lastTitle, title) && IsMapped(*active);
            },
            step + " (the window in front titled /" + titleRegex + "/)", limit);
    } catch (const StepFailed& failed) {
        throw StepFailed(std::string(failed.what()) + "; in front: \"" + lastTitle + "\"");
    }
    return found;
}

WindowId ProgramSession::WaitForBoxInFront(WindowId main, const std::string& step, acceptance::Seconds limit)
{
    WindowId box = 0;
    WaitUntil(
        [&] {
            const std::optional<WindowId> active = ActiveWindow();
            if (!active || *active == main || WindowTitle(*active).rfind("Vestra 4850", 0) != 0)
                return false;
            box = *active;
            return true;
        },
        step, limit);
    return box;
}

void ProgramSession::WaitForNoWindow(const std::string& titleRegex, const std::string& step,
                                     acceptance::Seconds limit)
{
    WaitUntil([&] { return FindWindows(titleRegex).empty(); }, step + " (no window titled /" + titleRegex + "/)",
              limit);
}

WindowId ProgramSession::WaitForMainWindow(const std::string& step, acceptance::Seconds limit)
{
    return WaitForWindow(kMainWindowTitle, step, limit);
}

std::optional<WindowId> ProgramSession::ActiveWindow()
{
    const std::vector<WindowId> windows = ParseWindowIds(TryTool({"xdotool", "getactivewindow"}).output);
    if (windows.empty() || windows.front() == 0)
        return std::nullopt;
    return windows.front();
}

std::string ProgramSession::WindowTitle(WindowId window)
{
    return Trimmed(TryTool({"xdotool", "getwindowname", std::to_string(window)}).output);
}

std::string ProgramSession::ActiveWindowTitle()
{
    const std::optional<WindowId> active = ActiveWindow();
    return active ? WindowTitle(*active) : std::string();
}

bool ProgramSession::IsMapped(WindowId window)
{
    const std::optional<std::string> info = WindowInfo(window);
    return info && info->find("Map State: IsViewable") != std::string::npos;
}

std::optional<std::string> ProgramSession::WindowInfo(WindowId window)
{
    const ToolResult result = TryTool({"xwininfo", "-id", std::to_string(window)});
    if (result.exitStatus != 0)
        return std::nullopt;
    return result.output;
}

std::optional<std::string> ProgramSession::WindowProperty(WindowId window, const std::string& property)
{
    const ToolResult result = TryTool({"xprop", "-id", std::to_string(window), property});
    if (result.exitStatus != 0)
        return std::nullopt;
    return result.output;
}

bool ProgramSession::IsDialog(WindowId window)
{
    const std::optional<std::string> type = WindowProperty(window, "_NET_WM_WINDOW_TYPE");
    return type && type->find("_NET_WM_WINDOW_TYPE_DIALOG") != std::string::npos;
}

void ProgramSession::Activate(WindowId window)
{
    Tool({"xdotool", "windowactivate", std::to_string(window)});
    WaitUntil([&] { return ActiveWindow() == window; },
              "the window \"" + WindowTitle(window) + "\" coming in front", acceptance::Seconds(30));
}

// ---- Document windows and menus ----

void ProgramSession::MaximizeDocumentWindows(acceptance::Seconds limit)
{
    const WindowId main = WaitForActiveWindow(kMainWindowTitle, "the main window in front", limit);
    const std::regex maximized(" - \\[");
    int polls = 0;
    WaitUntil(
        [&] {
            if (std::regex_search(WindowTitle(main), maximized))
                return true;
            // The first document window (the unit's status) opens at the top left of the
            // document area: its title bar lies just under the menu bar. Clicked only now
            // and then, so that a slow double-click is not taken for two.
            if (polls++ % 10 == 0)
                Tool({"xdotool", "mousemove", "--window", std::to_string(main), "--sync", "500", "31", "click",
                      "--repeat", "2", "--delay", "80", "1"});
            return false;
        },
        "the unit's status window, maximized by a double-click on its title bar", limit);
}

WindowId ProgramSession::WaitForDocumentWindow(const std::string& nameRegex, const std::string& step,
                                               acceptance::Seconds limit)
{
    return WaitForActiveWindow(std::string(kMainWindowTitle) + ".* - \\[" + nameRegex + "\\]$", step, limit);
}

bool ProgramSession::MenuOpen()
{
    // A menu opened a second time is a new X window without the menu's window type, so a
    // popup is known by what every popup of Qt's is: a window that no window manager frames.
    for (const WindowId window :
         ParseWindowIds(TryTool({"xdotool", "search", "--onlyvisible", "--classname", "vestra"}).output)) {
        const std::optional<std::string> info = WindowInfo(window);
        if (!info || info->find("Override Redirect State: yes") == std::string::npos ||
            info->find("Map State: IsViewable") == std::string::npos)
            continue;
        // Gone since: no popup of the program's.
        const std::optional<std::string> type = WindowProperty(window, "_NET_WM_WINDOW_TYPE");
        if (type && type->find("_NET_WM_WINDOW_TYPE_TOOLTIP") == std::string::npos)
            return true;
    }
    return false;
}

std::string ProgramSession::UserTime(WindowId window)
{
    return TryTool({"xprop", "-id", std::to_string(window), "_NET_WM_USER_TIME"}).output;
}

void ProgramSession::OpenMenu(const std::string& altKey, const std::string& step, acceptance::Seconds limit)
{
    // A menu the menu bar has opens as soon as the program has taken its key.
    constexpr acceptance::Seconds kMenuAfterKey{10};
    const std::string what = step + " (a menu open after " + altKey + ")";
    const auto deadline = Clock::now() + limit;
    const auto left = [&] {
        return std::max(acceptance::Seconds(1),
                        std::chrono::duration_cast<acceptance::Seconds>(deadline - Clock::now()));
    };
    while (!MenuOpen()) {
        if (Clock::now() >= deadline)
            Fail("The step \"" + what + "\" did not come within " + SecondsText(limit));
        const std::optional<WindowId> front = ActiveWindow();
        if (!front) {
            std::this_thread::sleep_for(kPollInterval);
            continue;
        }
        const std::string before = UserTime(*front);
        Key(altKey);
        WaitUntil([&] { return UserTime(*front) != before || MenuOpen(); },
                  what + ": the program taking the key", left());
        try {
            WaitUntil([&] { return MenuOpen(); }, what, std::min(kMenuAfterKey, left()));
        } catch (const StepFailed&) {
            // Taken, and no menu: the menu bar does not have that menu yet. Asked for again.
        }
    }
}

void ProgramSession::MenuCommand(const std::string& altKey, const std::string& itemKeys, const std::string& step)
{
    OpenMenu(altKey, step);
    Key(itemKeys);
}

std::vector<std::string> ProgramSession::UnitLog(const std::string& serial)
{
    return Utf16Strings(ProgramFolder() / "Hardware" / (serial + ".log"));
}

int ProgramSession::UnitLogEntriesWith(const std::string& text)
{
    int count = 0;
    for (const std::string& entry : UnitLog())
        count += entry.find(text) != std::string::npos ? 1 : 0;
    return count;
}

void ProgramSession::WaitForUnitLog(const std::string& text, const std::string& step, acceptance::Seconds limit)
{
    WaitUntil(
        [&] {
            for (const std::string& entry : UnitLog())
                if (entry.find(text) != std::string::npos)
                    return true;
            return false;
        },
        step + " (\"" + text + "\" in the unit's log)", limit);
}

// ---- Keyboard and mouse ----

void ProgramSession::Key(const std::string& keys)
{
    std::vector<std::string> argv{"xdotool", "key", "--clearmodifiers", "--delay", "80"};
    std::istringstream names(keys);
    for (std::string name; names >> name;)
        argv.push_back(name);
    Tool(argv);
}

void ProgramSession::Type(const std::string& text)
{
    Tool({"xdotool", "type", "--clearmodifiers", "--delay", "40", "--", text}, acceptance::Seconds(60));
}

void ProgramSession::Click(int x, int y, int button)
{
    Tool({"xdotool", "mousemove", "--sync", std::to_string(x), std::to_string(y), "click", std::to_string(button)});
}

void ProgramSession::ClickInWindow(WindowId window, int x, int y, int button)
{
    const auto [left, top] = ClientCorner(window);
    Click(left + x, top + y, button);
}

void ProgramSession::DragInWindow(WindowId window, int x, int y, int toX, int toY)
{
    const auto [left, top] = ClientCorner(window);
    Tool({"xdotool", "mousemove", "--sync", std::to_string(left + x), std::to_string(top + y), "mousedown", "1"});
    // Half way first: the thumb follows a move of the held button, not a jump.
    Tool({"xdotool", "mousemove", "--sync", std::to_string(left + (x + toX) / 2), std::to_string(top + (y + toY) / 2)});
    Tool({"xdotool", "mousemove", "--sync", std::to_string(left + toX), std::to_string(top + toY), "mouseup", "1"});
}

std::pair<int, int> ProgramSession::ClientCorner(WindowId window)
{
    // From the client area's corner as the X server has it, whatever frame is around it.
    const std::optional<std::string> described = WindowInfo(window);
    if (!described)
        Fail("ClickInWindow: the window " + std::to_string(window) + " is gone");
    const std::string& info = *described;
    const auto corner = [&info, this](const std::string& label) {
        const std::size_t at = info.find(label);
        if (at == std::string::npos)
            Fail("ClickInWindow: xwininfo shows no \"" + label + "\"");
        return std::stoi(info.substr(at + label.size()));
    };
    return {corner("Absolute upper-left X:"), corner("Absolute upper-left Y:")};
}

// ---- Files ----

void ProgramSession::WaitForFile(const fs::path& file, const std::string& step, acceptance::Seconds limit)
{
    WaitUntil(
        [&] {
            std::error_code ec;
            return fs::is_regular_file(file, ec) && fs::file_size(file, ec) > 0;
        },
        step + " (the file " + file.string() + ")", limit);
}

fs::path ProgramSession::Screenshot(const std::string& name)
{
    const fs::path file = m_output / (name + ".png");
    TryTool({"import", "-display", m_display, "-window", "root", file.string()}, acceptance::Seconds(60));
    return file;
}

}  // namespace acceptance
