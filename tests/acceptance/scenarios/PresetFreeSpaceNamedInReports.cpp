// A sample of the Method Wizard's mesoporous method whose Free Space... page is set to
// "Measured with preset values" (16 and 45 cm³): after a whole demo run, its saved reports
// (the sample opened again from its file) name the free space the run used as the preset
// pair, never as entered, and opening it changes no byte of its file.
#include <filesystem>
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"
#include "tests/acceptance/support/ProgramFiles.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

namespace {

const char* const kSample = "Preset run";

// Places in the main window (1024 x 720 at the first start), its document window maximized.
constexpr int kFreeSpaceX = 91, kFreeSpaceY = 270;  // Analysis Conditions: "Free Space..."
constexpr int kPresetX = 27, kPresetY = 153;        // Free Space: "Measured with preset values"
constexpr int kSelectX = 43, kSelectY = 688;        // the page's "Select"

}  // namespace

class PresetFreeSpaceNamedInReports : public AcceptanceTest {};

TEST_F(PresetFreeSpaceNamedInReports, TheReportsOfAPresetRunSayPresetValues)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartWithTheStatusWindowMaximized();

    FillANewSampleOfTheWizardsMesoporousMethod(desktop, main, kSample);
    OpenAnAnalysisConditionsPage(desktop, main, kFreeSpaceX, kFreeSpaceY, "Free Space");
    desktop.Screenshot("free-space-page");
    desktop.ClickWhenEnabled(main, kPresetX, kPresetY, "\"Measured with preset values\" shown");
    desktop.Screenshot("preset-chosen");
    desktop.ClickWhenEnabled(main, kSelectX, kSelectY, "Select of the Free Space page");
    desktop.WaitForDocumentWindow("Untitled.*", "the new sample's window after the page's Select");
    SaveTheSampleAs(desktop, main, kSample);
    AnalyseOnPort1ToItsEnd(desktop, main, kSample);
    const auto file = desktop.ProgramFolder() / "data" / (std::string(kSample) + ".SMP");
    const std::string afterTheRun = FileBytes(file);

    // Opened again from its file (its window's pages built anew), its reports saved.
    const std::string reports = SaveSampleReportsAsText(desktop, main, kSample);
    EXPECT_EQ(FileBytes(file), afterTheRun) << "opening the sample and its reports changed its file";
    // The method's row reads "preset values" (the reader gives its first word).
    EXPECT_EQ(PrintedValue(reports, "Free space method"), "preset") << reports;
    EXPECT_NE(reports.find("preset values"), std::string::npos) << reports;
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
