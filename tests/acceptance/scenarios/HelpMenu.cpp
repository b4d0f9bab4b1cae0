// A user asks for help: Help > Help Topics opens the help PDF and Help > Manual and F1 the
// manual page, both shipped in the program folder, at once and without a warning; F1 does so
// in a dialog too (File > Open, Options > Units...), which stays open; Videos, which has no
// page, is greyed and its key does nothing. The desktop's opener (xdg-open, which the
// program's desktop asks) is one that writes down what it was given.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;
namespace fs = std::filesystem;

class HelpMenu : public AcceptanceTest {
protected:
    // A folder holding the recording opener, put first in the PATH the program inherits.
    fs::path InstallRecordingOpener(ProgramSession& desktop)
    {
        const fs::path folder = desktop.OutputFolder() / "opener";
        fs::create_directories(folder);
        m_opened = folder / "opened.txt";
        {
            std::ofstream script(folder / "xdg-open");
            script << "#!/bin/sh\necho \"$1\" >> '" << m_opened.string() << "'\n";
        }
        fs::permissions(folder / "xdg-open", fs::perms::owner_all);
        m_savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", (folder.string() + ":" + m_savedPath).c_str(), 1);
        return folder;
    }
    void TearDown() override
    {
        if (!m_savedPath.empty())
            ::setenv("PATH", m_savedPath.c_str(), 1);
        AcceptanceTest::TearDown();
    }
    std::string Opened() const
    {
        std::ifstream in(m_opened);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static std::string FileUrl(const fs::path& path) { return "file://" + path.string() + "\n"; }

    fs::path m_opened;
    std::string m_savedPath;
};

TEST_F(HelpMenu, HelpTopicsManualAndF1OpenTheShippedHelpAndVideosIsGreyed)
{
    ProgramSession& desktop = Session();
    InstallRecordingOpener(desktop);
    const WindowId main = desktop.StartToTheMainWindowInFront();
    const fs::path program = desktop.ProgramFolder();
    ASSERT_TRUE(fs::is_regular_file(program / "vestra-help.pdf"));
    ASSERT_TRUE(fs::is_regular_file(program / "manual" / "index.htm"));

    const std::string help = FileUrl(fs::canonical(program / "vestra-help.pdf"));
    const std::string manual = FileUrl(fs::canonical(program / "manual" / "index.htm"));
    desktop.OpenMenu("alt+h", "the Help menu open for Help Topics");
    desktop.Key("t");
    desktop.WaitUntil([&] { return Opened() == help; }, "the help PDF handed to the desktop");
    desktop.OpenMenu("alt+h", "the Help menu open for Manual");
    desktop.Key("m");
    desktop.WaitUntil([&] { return Opened() == help + manual; }, "the manual page handed to the desktop");
    desktop.Key("F1");
    desktop.WaitUntil([&] { return Opened() == help + manual + manual; }, "the manual page again after F1");

    // Videos is greyed: its key opens nothing.
    desktop.OpenMenu("alt+h", "the Help menu open for Videos");
    desktop.Key("v");
    desktop.Key("Escape Escape");
    desktop.WaitUntil([&] { return !desktop.MenuOpen(); }, "the Help menu closed after Esc");
    EXPECT_EQ(Opened(), help + manual + manual);
    // No warning came up: the main window kept the keyboard.
    EXPECT_EQ(desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front"), main);
    EXPECT_EQ(desktop.FindWindows(kMainWindowTitle).size(), 1u);

    desktop.Key("ctrl+q");
    EXPECT_EQ(desktop.WaitForProgramExit("the program ending after Ctrl+Q"), 0);
}

// A dialog is a window of its own, modal over the main window: F1 there opens the manual as
// in the main window, and the dialog stays as it was, with the keyboard.
TEST_F(HelpMenu, F1InADialogOpensTheManual)
{
    ProgramSession& desktop = Session();
    InstallRecordingOpener(desktop);
    desktop.StartToTheMainWindowInFront();
    const std::string manual = FileUrl(fs::canonical(desktop.ProgramFolder() / "manual" / "index.htm"));
    std::string opened;
    const struct {
        const char* title;
        std::function<void()> open;
    } dialogs[] = {{"^Open Sample File$", [&] { desktop.Key("ctrl+o"); }},
                   {"^Units$", [&] { desktop.MenuCommand("alt+o", "u", "Options > Units..."); }}};
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog.title);
        dialog.open();
        const WindowId window = desktop.WaitForActiveWindow(dialog.title, std::string("the dialog ") + dialog.title);
        desktop.Key("F1");
        opened += manual;
        desktop.WaitUntil([&] { return Opened() == opened; }, "the manual page handed to the desktop after F1 in the dialog");
        EXPECT_EQ(desktop.WaitForActiveWindow(dialog.title, "the dialog still in front after F1"), window);
        desktop.Key("Escape");
        desktop.WaitForNoWindow(dialog.title, "the dialog closed by Esc");
        desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after the dialog");
    }
    desktop.Key("ctrl+q");
    EXPECT_EQ(desktop.WaitForProgramExit("the program ending after Ctrl+Q"), 0);
}

}  // namespace VESTRA_TEST_FILE
