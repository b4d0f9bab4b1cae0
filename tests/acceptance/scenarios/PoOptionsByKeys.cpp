// The p° and temperature page of a sample of the Method Wizard's mesoporous method, walked
// by keys only: the method's pair has no option of its own, so the first option has the
// focus; Down chooses the next option, Alt+U "p° calculated from temperature", and Tab goes
// on to the analysis temperature, where 60 is typed. The sample keeps that bath, and Start
// refuses it on Port 1 of the analysis window (the saturation table gives no p° at 60 K),
// whose greyed p° field shows no value (a screenshot each).
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"
#include "tests/acceptance/support/ProgramFiles.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

namespace {

const char* const kSample = "Cold bath";

}  // namespace

class PoOptionsByKeys : public AcceptanceTest {};

TEST_F(PoOptionsByKeys, LettersArrowsAndTabChooseAndFillThePage)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartWithTheStatusWindowMaximized();

    FillANewSampleOfTheWizardsMesoporousMethod(desktop, main, kSample);
    OpenThePoAndTemperaturePage(desktop, main);
    desktop.Screenshot("held-pair");
    desktop.Key("Down");
    desktop.Screenshot("down");
    desktop.Key("alt+u");
    desktop.Screenshot("alt-u");
    desktop.Key("Tab ctrl+a");
    desktop.Type("60");
    desktop.Screenshot("typed-60");
    SelectOnThePoAndTemperaturePage(desktop, main, "Untitled 2");
    SaveTheSampleAs(desktop, main, kSample);
    const auto file = desktop.ProgramFolder() / "data" / (std::string(kSample) + ".SMP");
    EXPECT_TRUE(FileHoldsDouble(file, 60.0)) << "the bath typed after Tab kept in the sample";

    ChooseOnPort1(desktop, main, kSample);
    desktop.Screenshot("on-port-1");
    ClickStartWhenEnabled(desktop, main, "Start with the sample on Port 1");
    desktop.WaitForBoxInFront(main, "Start's refusal of the bath outside the saturation table");
    desktop.Screenshot("refused");
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
