// The Method Wizard's mesoporous method measures p° at each point and calculates the bath
// temperature from it. A new user looks at it on the sample's Po and Temperature page, which
// shows that choice as it is (no "Entered" button checked) and, looked at and closed,
// changes nothing; the analysis window's p° field takes no entry for it, so a p° typed there
// is not questioned and reaches no file; the run starts, and the sample file still holds
// the measured p° with the temperature from p°, not "Entered 760 / 77.3 K".
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/ProgramFiles.h"
#include "tests/acceptance/support/DemoSampleSteps.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

namespace {

// Places in the main window (1024 x 720 at the first start) of the controls that have no key,
// with its document window maximized.
constexpr int kPoX = 88, kPoY = 301;                        // analysis window: the p° field

std::string DoubleBytes(double value)
{
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    return std::string(bytes, sizeof bytes);
}

// The start of the stored Po and temperature options: the Po option and the temperature
// option (16 bits each), then the measurement interval, 120 minutes.
std::string PoAndTemperatureHead(std::uint16_t poType, std::uint16_t temperatureType)
{
    const char types[] = {static_cast<char>(poType), 0, static_cast<char>(temperatureType), 0};
    return std::string(types, sizeof types) + DoubleBytes(120.0);
}

}  // namespace

class MeasuredPoStaysMeasured : public AcceptanceTest {};

TEST_F(MeasuredPoStaysMeasured, ThePoPageShowsItAndTheAnalysisWindowTakesNoPoForIt)
{
    ProgramSession& desktop = Session();
    const WindowId main = StartWithASampleOfTheWizardsMesoporousMethod(desktop, "Measured po");

    const auto sample = desktop.ProgramFolder() / "data" / "Measured po.SMP";
    const std::string measured = PoAndTemperatureHead(5, 1);
    const std::string entered = PoAndTemperatureHead(0, 0);
    ASSERT_NE(FileBytes(sample).find(measured), std::string::npos) << "the wizard's p° measured for each point";
    ASSERT_EQ(FileBytes(sample).find(entered), std::string::npos);

    // All Sections > Analysis Conditions > Po and Temperature (p°)...: looked at and closed
    // with Select, which keeps what the page shows.
    OpenThePoAndTemperaturePage(desktop, main);
    desktop.Screenshot("po-page");
    SelectOnThePoAndTemperaturePage(desktop, main, ".*/Measured po\\.SMP");

    // Unit 1 > Standard Analysis...: the sample on Port 1; the p° field takes no entry: what
    // is typed goes nowhere, Start asks nothing and the run starts.
    ChooseOnPort1(desktop, main, "Measured po");
    desktop.Screenshot("analysis-window");
    desktop.ClickInWindow(main, kPoX, kPoY);
    desktop.Key("ctrl+a");
    desktop.Type("5000");
    ClickStartWhenEnabled(desktop, main, "Start after 5000 typed into the p° field");
    desktop.WaitForDocumentWindow("Unit 1 - Analysis, port 1", "the run's live window after Start, no question");

    // The file the run writes keeps the method's choice and never the typed p°.
    desktop.WaitUntil([&] { return FileBytes(sample).find(measured) != std::string::npos; },
                      "the sample file with p° measured for each point after Start");
    EXPECT_EQ(FileBytes(sample).find(entered), std::string::npos) << "no entered p° and temperature";
    EXPECT_EQ(FileBytes(sample).find(DoubleBytes(5000.0)), std::string::npos) << "no typed p°";
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
