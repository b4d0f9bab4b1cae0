// A p° entered above what the gas can have in its bath: the Method Wizard's mesoporous
// method, its p° and temperature entered, a bath of 75 K and p° 760 mmHg. Nitrogen's property
// file, whose relation the run is reduced with, has 570.366757 mmHg at 75 K (an entry of it),
// and 470.137559 and 686.302111 mmHg a kelvin and a half either side: Start questions the p°
// and names the targets at or above 570.367 mmHg, where the gas condenses. Yes runs it, and
// the demo analyser stores no pressure above 0.998 of 570.367 mmHg (569.226 mmHg, p/p°
// 0.749 over the entered 760): the targets above it are not reached, named in the sample's log
// and counted in the report header.
#include <string>
#include <vector>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"
#include "tests/acceptance/support/ProgramFiles.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

namespace {

// Places in the main window (1024 x 720 at the first start) of the controls that have no key,
// with its document window maximized.
constexpr int kEnteredPoX = 28, kEnteredPoY = 153;  // Po and Temperature: "Entered p° and temperature"

const char* const kSample = "Bath 75";

}  // namespace

class EnteredPoAboveTheBathIsNotReached : public AcceptanceTest {};

TEST_F(EnteredPoAboveTheBathIsNotReached, StartQuestionsItAndTheRunStoresNoPressureTheBathCannotHold)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartWithTheStatusWindowMaximized();

    FillANewSampleOfTheWizardsMesoporousMethod(desktop, main, kSample);
    ChoosePoOptionAtBath(desktop, main, kEnteredPoX, kEnteredPoY, "Entered p° and temperature", "75");
    SaveTheSampleAs(desktop, main, kSample);

    // Unit 1 > Standard Analysis...: the sample on Port 1, p° 760 typed, Start: the question.
    ChooseOnPort1(desktop, main, kSample);
    TypeThePoOfTheRun(desktop, main, "760");
    ClickStartWhenEnabled(desktop, main, "Start after p° 760 typed");
    AnswerYesAndRunToItsEnd(desktop, main, kSample, "the question about p° 760 at 75 K after Start");

    // The sample's log keeps what Start said, and names the targets the run did not reach.
    const auto file = desktop.ProgramFolder() / "data" / (std::string(kSample) + ".SMP");
    const std::vector<std::string> log = Utf16Strings(file, 20);
    EXPECT_TRUE(AnyHolds(log, "The entered p° 760.000 mmHg is not a saturation pressure of N2 near the bath "
                              "temperature 75.000 K: N2 has 570.367 mmHg there."));
    EXPECT_TRUE(AnyHolds(log, "taken at the entered p° 760.000 mmHg, lie at or above 570.367 mmHg, the saturation "
                              "pressure of N2 at the bath temperature 75.000 K"));
    EXPECT_TRUE(AnyHolds(log, "Targets not reached ("));

    // No point above 569.226 mmHg: p/p° below 569.2261 / 760 over the entered p°.
    const std::string exported = ExportCollectedDataAsText(desktop, kSample);
    const std::vector<std::vector<double>> rows = NumberTableAfter(exported, "Isotherm Data");
    ASSERT_FALSE(rows.empty()) << exported;
    for (const std::vector<double>& row : rows) {
        ASSERT_EQ(row.size(), 2u) << exported;
        EXPECT_LE(row[0], 569.2261 / 760.0) << exported;
    }
    const std::string reports = SaveSampleReportsAsText(desktop, main, kSample);
    EXPECT_NE(reports.find("Targets not reached:"), std::string::npos) << reports;
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
