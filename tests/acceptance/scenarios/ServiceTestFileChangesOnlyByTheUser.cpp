// The Service Test window in service mode (StartServiceMode=1 in [private] of vestra.INI), as a
// user meets it:
// - open and idle, nothing chosen or started, Ctrl+Q quits at once: no operation is under way,
//   so "An instrument operation is still in progress. Close the program anyway?" is not asked;
// - New, a test name typed, Save As... (Alt+A) under the proposed name, Close (Alt+C): the file
//   is written once, the window closes without "... is open for editing elsewhere" or "The
//   document ... could not be created.", and the test is the window's (Show opens it);
// - New, Copy Set-up... from the demo template, Save As... "H6 a", one click on a row of the
//   script and one on a report, Close: no question, and the file keeps every byte Save As wrote.
#include <fstream>
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/ProgramFiles.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

namespace {

// Places in the main window (1024 x 720 at a first start) with its document windows
// maximized: the Service Test window's New and Show, and the text of a row of the
// service-test window's script list and of its report list.
constexpr int kNewX = 494;
constexpr int kNewY = 90;
constexpr int kShowX = 631;
constexpr int kShowY = 90;
constexpr int kScriptRowX = 104;
constexpr int kScriptRowY = 188;
constexpr int kReportRowX = 70;
constexpr int kReportRowY = 345;

const std::string kServiceTestWindow = "Service Test";

}  // namespace

class ServiceTestFileChangesOnlyByTheUser : public AcceptanceTest {
protected:
    // A first start makes the program folder; the second starts in service mode.
    WindowId StartInServiceMode()
    {
        ProgramSession& desktop = Session();
        desktop.StartToTheMainWindowInFront("the main window in front after the first start");
        desktop.Key("ctrl+q");
        EXPECT_EQ(desktop.WaitForProgramExit("the program ending after Ctrl+Q at the first start"), 0);
        const std::filesystem::path settings = desktop.ProgramFolder() / "vestra.INI";
        std::string text = FileBytes(settings);
        const std::size_t section = text.find("[private]\n");
        EXPECT_NE(section, std::string::npos) << "no [private] section in " << settings.string();
        text.insert(section + 10, "StartServiceMode=1\n");
        std::ofstream(settings, std::ios::binary | std::ios::trunc) << text;
        desktop.StartProgram();
        desktop.MaximizeDocumentWindows();
        return desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front in service mode");
    }

    void OpenServiceTest()
    {
        Session().MenuCommand("alt+1", "s t", "Unit 1 > Service > Service Test...");
        Session().WaitForDocumentWindow(kServiceTestWindow, "the Service Test window");
    }

    // Save As... by its key, the proposed or a typed name, Enter; returns the file written.
    std::filesystem::path SaveAs(const std::string& typed, const std::string& name)
    {
        ProgramSession& desktop = Session();
        desktop.Key("alt+a");
        desktop.WaitForActiveWindow("Save Service Test File", "the Save dialog after Save As... (Alt+A)");
        if (!typed.empty()) {
            desktop.Key("ctrl+a");
            desktop.Type(typed);
        }
        desktop.Key("Return");
        const std::filesystem::path file = desktop.ProgramFolder() / "service" / name;
        desktop.WaitForFile(file, "the service-test file " + name + " written by Save As");
        desktop.WaitForDocumentWindow(".*" + name, "the window titled with " + name + " after the save");
        return file;
    }
};

TEST_F(ServiceTestFileChangesOnlyByTheUser, IdleWindowQuitsAtOnceAndNewFilesKeepWhatTheUserSaved)
{
    ProgramSession& desktop = Session();
    StartInServiceMode();

    // Open and idle: Ctrl+Q ends the program without a question.
    OpenServiceTest();
    desktop.Key("ctrl+q");
    EXPECT_EQ(desktop.WaitForProgramExit("the program ending at once after Ctrl+Q with the window idle"), 0);

    // New, a test name, Save As... under the proposed name, Close.
    desktop.StartProgram();
    desktop.MaximizeDocumentWindows();
    const WindowId main = desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after the restart");
    OpenServiceTest();
    desktop.ClickWhenEnabled(main, kNewX, kNewY, "New of the Service Test window");
    desktop.WaitForDocumentWindow("Untitled 1", "the new service-test window after New");
    desktop.Type("A test");
    const std::filesystem::path first = SaveAs("", "000-000.SVT");
    const std::string saved = FileBytes(first);
    desktop.Key("alt+c");
    desktop.WaitForDocumentWindow(kServiceTestWindow, "the Service Test window in front after Close (Alt+C), no message");
    desktop.ClickWhenEnabled(main, kShowX, kShowY, "Show of the Service Test window");
    desktop.WaitForDocumentWindow(".*000-000.SVT", "the test's own file opened by Show: the window took it");
    EXPECT_EQ(FileBytes(first), saved) << "the file changed after its save";
    desktop.Key("alt+c");
    desktop.WaitForDocumentWindow(kServiceTestWindow, "the Service Test window after closing the shown file");

    // New, Copy Set-up... from the demo template, Save As... "H6 a", a click on a row, Close.
    desktop.ClickWhenEnabled(main, kNewX, kNewY, "New of the Service Test window again");
    desktop.WaitForDocumentWindow("Untitled 2", "the second new service-test window after New");
    desktop.Key("alt+p");
    desktop.WaitForActiveWindow("Open Service Test Files", "the file dialog of Copy Set-up... (Alt+P)");
    desktop.Type("template/Demo store.SVT");
    desktop.Key("Return");
    desktop.WaitForDocumentWindow("Untitled 2", "the new window in front after the set-up was copied");
    const std::filesystem::path copy = SaveAs("H6 a", "H6 a.SVT");
    const std::string copied = FileBytes(copy);
    desktop.ClickInWindow(main, kScriptRowX, kScriptRowY);
    desktop.ClickInWindow(main, kReportRowX, kReportRowY);
    desktop.Screenshot("rows-chosen");
    desktop.Key("alt+c");
    desktop.WaitForDocumentWindow(kServiceTestWindow, "the Service Test window after Close, no question to save");
    EXPECT_EQ(FileBytes(copy), copied) << "a click on a row changed the file";
}

}  // namespace VESTRA_TEST_FILE
