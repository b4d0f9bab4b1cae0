// A file of another kind under a sample's name (the wizard's method copied to data/x.SMP) is
// refused wherever a sample is taken: Choose... of the analysis window and File > Open each
// say what the file is, in a box in front, and not one byte of it changes.
#include <filesystem>
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"
#include "tests/acceptance/support/ProgramFiles.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

namespace {


// The box the refusal shows, in front of the main window; closed with Enter. The program's
// log keeps its text.
void ReadTheRefusalAndCloseIt(ProgramSession& desktop, WindowId main, const std::string& step)
{
    const WindowId box = desktop.WaitForBoxInFront(main, step);
    desktop.Screenshot("refusal");
    desktop.Key("Return");
    desktop.WaitUntil([&] { return !desktop.IsMapped(box); }, step + ", closed by Enter");
}

}  // namespace

class OtherKindOfFileIsNoSample : public AcceptanceTest {};

TEST_F(OtherKindOfFileIsNoSample, AMethodNamedAsASampleIsRefusedAtChooseAndAtOpen)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartWithTheStatusWindowMaximized();
    SaveTheWizardsMesoporousMethod(desktop, main);
    const std::filesystem::path file = desktop.ProgramFolder() / "data" / "x.SMP";
    std::filesystem::copy_file(desktop.ProgramFolder() / "param" / "Meso N2.MTH", file);
    const std::string before = FileBytes(file);
    ASSERT_FALSE(before.empty());
    const std::string refusal = "x.SMP is a method file, not a sample file";

    // Unit 1 > Standard Analysis..., Choose... on Port 1: x.SMP.
    TypeTheChoiceOfPort1(desktop, main, "x.SMP");
    ReadTheRefusalAndCloseIt(desktop, main, "the refusal of x.SMP after Choose...");
    EXPECT_NE(ReadProgramText(desktop.ProgramFolder() / "vestra.LOG").find(refusal + ": it cannot be chosen"),
              std::string::npos)
        << "the refusal at Choose... says what the file is";
    EXPECT_EQ(FileBytes(file), before) << "x.SMP after Choose...";

    // File > Open: x.SMP.
    desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after the refusal");
    OpenTheFileDialogByCtrlO(desktop, "Open Sample File", "the open dialog after Ctrl+O");
    EnterFileName(desktop, "x.SMP");
    ReadTheRefusalAndCloseIt(desktop, main, "the refusal of x.SMP after File > Open");
    EXPECT_NE(ReadProgramText(desktop.ProgramFolder() / "vestra.LOG").find(refusal + " as its name says"),
              std::string::npos)
        << "the refusal at File > Open says what the file is";
    EXPECT_TRUE(desktop.FindWindows(".*x\\.SMP.*").empty()) << "no window shows x.SMP";
    EXPECT_EQ(FileBytes(file), before) << "x.SMP after File > Open";
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
