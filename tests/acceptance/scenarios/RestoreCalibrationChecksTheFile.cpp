// Unit 1 > Calibration > Restore Calibration... as a user meets it on the demo analyser: a
// calibration file of finite numbers that no analyser holds (its first calibration value
// 49.999996, the float just below the 50 to 150 an analyser holds) is refused, naming that
// value as stored, and nothing is asked or sent; a sound file is asked about, Enter answers
// No (the analyser's calibration stays), and only Yes restores it, which a message says.
// The demo analyser reported no calibration; the restored one is then saved back by Save
// Calibration..., byte for byte as the file restored.
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/ProgramFiles.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

namespace {

// The record of an uncalibrated analyser (zero but for the floats 100.0, 00 00 C8 42, at
// 56 + 32 i and at 584), with calibration value 1 (offset 56) as the four bytes given.
void WriteRecord(const std::filesystem::path& file, const std::string& firstValue)
{
    std::string bytes(640, '\0');
    const std::string hundred("\x00\x00\xC8\x42", 4);
    for (int i = 0; i < 15; ++i) bytes.replace(56 + 32 * i, 4, hundred);
    bytes.replace(584, 4, hundred);
    bytes.replace(56, 4, firstValue);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

class RestoreCalibrationChecksTheFile : public AcceptanceTest {
protected:
    // A window of the program in front other than the main window.
    WindowId WaitForWindowOverMain(WindowId main, const std::string& step)
    {
        WindowId found = 0;
        Session().WaitUntil(
            [&] {
                const std::optional<WindowId> active = Session().ActiveWindow();
                if (!active || *active == main || !Session().IsMapped(*active) || Session().MenuOpen())
                    return false;
                found = *active;
                return true;
            },
            step);
        return found;
    }

    // Restore Calibration... by the menu's letters, the file's name typed into its chooser.
    WindowId ChooseFile(WindowId main, const std::string& name)
    {
        ProgramSession& desktop = Session();
        desktop.MenuCommand("alt+1", "b r", "Unit 1 > Calibration > Restore Calibration...");
        desktop.WaitForActiveWindow("^Calibration File$", "the calibration file chooser");
        desktop.Type(name);
        desktop.Key("Return");
        desktop.WaitForNoWindow("^Calibration File$", "the chooser closed on " + name);
        return WaitForWindowOverMain(main, "what Restore Calibration... answers for " + name);
    }
};

TEST_F(RestoreCalibrationChecksTheFile, AValueNoAnalyserHoldsIsRefusedAndEnterKeepsTheCalibration)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartToTheMainWindowInFront();
    desktop.MaximizeDocumentWindows();
    const std::filesystem::path hardware = desktop.ProgramFolder() / "Hardware";
    WriteRecord(hardware / "low.CAL", std::string("\xFF\xFF\x47\x42", 4));     // 49.99999618...
    WriteRecord(hardware / "sound.CAL", std::string("\x00\x80\xCA\x42", 4));   // 101.25

    // Refused, with the value named; no question.
    const WindowId refusal = ChooseFile(main, "low.CAL");
    desktop.Screenshot("refused");
    desktop.Key("Return");
    desktop.WaitUntil([&] { return !desktop.IsMapped(refusal); }, "the refusal closed");
    desktop.WaitUntil(
        [&] {
            return desktop.UnitLogEntriesWith(
                       "low.CAL was not restored: its calibration value 1 is 49.999996, outside") == 1;
        },
        "the refusal, naming calibration value 1, in the unit's log");
    EXPECT_EQ(desktop.UnitLogEntriesWith("Calibration restored from"), 0);

    // A sound file: the question, Enter (No): nothing restored.
    const WindowId question = ChooseFile(main, "sound.CAL");
    desktop.Screenshot("asked");
    desktop.Key("Return");
    desktop.WaitUntil([&] { return !desktop.IsMapped(question); }, "the question answered by Enter");
    desktop.WaitUntil([&] { return desktop.ActiveWindow() == main; }, "the main window in front after Enter");
    EXPECT_EQ(desktop.UnitLogEntriesWith("Calibration restored from"), 0) << "Enter restored the calibration";

    // Yes restores it, and a message in front says so.
    const WindowId asked = ChooseFile(main, "sound.CAL");
    desktop.Key("y");
    desktop.WaitUntil([&] { return !desktop.IsMapped(asked); }, "the question answered by Yes");
    const WindowId told = WaitForWindowOverMain(main, "the message that the calibration was restored");
    desktop.Screenshot("restored");
    desktop.WaitForUnitLog("Calibration restored from", "the calibration restored by Yes");
    EXPECT_EQ(desktop.UnitLogEntriesWith("Calibration restored from"), 1);
    desktop.Key("Return");
    desktop.WaitUntil([&] { return !desktop.IsMapped(told); }, "the message closed by Enter");

    // Save Calibration... writes what was restored.
    desktop.WaitUntil([&] { return desktop.ActiveWindow() == main; }, "the main window in front after the message");
    desktop.MenuCommand("alt+1", "b s", "Unit 1 > Calibration > Save Calibration...");
    desktop.WaitForActiveWindow("^Calibration File$", "the calibration file chooser of the save");
    desktop.Key("ctrl+a");
    desktop.Type("saved back.CAL");
    desktop.Key("Return");
    const std::filesystem::path saved = hardware / "saved back.CAL";
    desktop.WaitForFile(saved, "the restored calibration saved");
    desktop.WaitUntil([&] { return FileBytes(saved).size() == 640; }, "the saved calibration whole");
    EXPECT_TRUE(FileBytes(saved) == FileBytes(hardware / "sound.CAL")) << "the saved bytes are the restored file's";
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
