// An impossible p° typed on the analysis page (5000 mmHg for the nitrogen of the Method
// Wizard's method, its Po and Temperature turned to "Entered p° and temperature", so that
// the run takes the typed p°) is questioned at Start, and Enter, pressed at once, answers
// No: the run does not start and the page is there to type again. The sample's file never
// holds the refused p°, neither while the question is open nor after it.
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

// Places in the main window (1024 x 720 at the first start) of the controls that have no key,
// with its document window maximized.
constexpr int kEnteredPoX = 28, kEnteredPoY = 153;          // Po and Temperature: "Entered p° and temperature"

// p° 5000 typed on the page, Start: the question in front (a window of the program's name
// over the main window), returned.
WindowId StartWithAnImpossiblePo(ProgramSession& desktop, WindowId main, const std::string& step)
{
    TypeThePoOfTheRun(desktop, main, "5000");
    ClickStartWhenEnabled(desktop, main, "Start after p° 5000 typed");
    return desktop.WaitForBoxInFront(main, step);
}

// The sample window's All Sections > Analysis Conditions > Po and Temperature (p°)...:
// "Entered p° and temperature", Select.
void TurnToEnteredPo(ProgramSession& desktop, WindowId main)
{
    OpenThePoAndTemperaturePage(desktop, main);
    desktop.ClickWhenEnabled(main, kEnteredPoX, kEnteredPoY, "\"Entered p° and temperature\" shown");
    SelectOnThePoAndTemperaturePage(desktop, main, "Untitled 2");
}

}  // namespace

class ImpossiblePoRefused : public AcceptanceTest {};

TEST_F(ImpossiblePoRefused, EnterAnswersNoAndTheSampleFileNeverHoldsTheRefusedPo)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartWithTheStatusWindowMaximized();

    // The Method Wizard's mesoporous method; a new sample made with it, its p° and
    // temperature entered, saved.
    FillANewSampleOfTheWizardsMesoporousMethod(desktop, main, "Po check");
    TurnToEnteredPo(desktop, main);
    SaveTheSampleAs(desktop, main, "Po check");
    const auto sample = desktop.ProgramFolder() / "data" / "Po check.SMP";
    ASSERT_FALSE(FileHoldsDouble(sample, 5000.0)) << "the new sample holds no 5000 anywhere";

    // Unit 1 > Standard Analysis...: Choose... the sample on Port 1; p° 5000, Start.
    ChooseOnPort1(desktop, main, "Po check");
    const WindowId question = StartWithAnImpossiblePo(desktop, main, "the question about p° 5000 after Start");
    EXPECT_FALSE(FileHoldsDouble(sample, 5000.0)) << "the sample file while the question is open";

    // Enter at once: No. The run did not start: the page is there, and the same p° asks again.
    desktop.Key("Return");
    desktop.WaitUntil([&] { return !desktop.IsMapped(question); }, "the question gone after Enter");
    EXPECT_FALSE(FileHoldsDouble(sample, 5000.0)) << "the sample file after No";
    const WindowId again = StartWithAnImpossiblePo(desktop, main, "the question again: the page was still there");
    desktop.Key("Return");
    desktop.WaitUntil([&] { return !desktop.IsMapped(again); }, "the second question gone after Enter");
    EXPECT_FALSE(FileHoldsDouble(sample, 5000.0)) << "the sample file after the second No";
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
