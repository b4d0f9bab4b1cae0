// A dose run over a p° above the 1000-Torr transducers' full scale with the adsorptive's
// maximum manifold pressure typed above it: the Method Wizard's mesoporous method, its p° and
// temperature entered (87.3 K, p° 2129.8 mmHg typed at Start, nitrogen's own there), its
// maximum manifold pressure 1050 mmHg, dosed by increments (one row, 100 cm³/g up to 0.99).
// Start names the row's end, 0.99 x 2129.8 = 2108.502 mmHg, as one at or above the full scale
// of 1000 mmHg; Yes runs it, and the demo analyser doses no further than 0.998 x 1000 = 998
// mmHg, p/p° 998 / 2129.8 = 0.468589, where the sample holds 2500 x 0.9x / ((1 - 0.9x)(1 +
// 89.1x)) = 42.6476 cm³/g. The sample's log names the row's end a target not reached at or
// above the full scale, and the report header counts it.
#include <string>
#include <vector>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"
#include "tests/acceptance/support/ProgramFiles.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

namespace {

const char* const kSample = "Dosed past 1000";

// Places in the main window's content (1024 x 720, the document window maximised).
constexpr int kEnteredPoX = 28, kEnteredPoY = 153;         // Po and Temperature: "Entered p° and temperature"
constexpr int kBathX = 453, kBathY = 197;                  // Po and Temperature: "Analysis temperature"
constexpr int kAdsorptiveX = 320, kAdsorptiveY = 107;      // Analysis Conditions: "Adsorptive..."
constexpr int kDosingX = 28, kDosingY = 202;               // Analysis Conditions: "Dosing"
constexpr int kDosingOptionsX = 269, kDosingOptionsY = 236;  // Analysis Conditions: "Dosing Options..."
constexpr int kFirstRowX = 58, kFirstRowY = 69;            // Dosing Options: the first row
constexpr int kSelectX = 43, kSelectY = 688;               // Dosing Options: "Select"
constexpr int kPoX = 88, kPoY = 301;                       // analysis window: the p° field

bool HasText(const std::vector<std::string>& texts, const std::string& part)
{
    for (const std::string& text : texts)
        if (text.find(part) != std::string::npos)
            return true;
    return false;
}

// The page in front: Close, and Yes (Enter) to keep what was typed for the sample's save.
void CloseKeeping(ProgramSession& desktop, WindowId main, const std::string& page)
{
    desktop.Key("alt+c");
    const WindowId keep = desktop.WaitForBoxInFront(main, "the question after Close on " + page);
    desktop.Key("Return");
    desktop.WaitUntil([&] { return !desktop.IsMapped(keep); }, "the question gone after Yes on " + page);
}

}  // namespace

class DosesStopBelowTheTransducersFullScale : public AcceptanceTest {};

TEST_F(DosesStopBelowTheTransducersFullScale, StartNamesTheRowsEndAndTheLastPointLiesJustBelowIt)
{
    ProgramSession& desktop = Session();
    desktop.StartProgram();
    desktop.MaximizeDocumentWindows();
    const WindowId main = desktop.WaitForDocumentWindow("Unit 1 Status", "the unit's status window, maximized");

    SaveTheWizardsMesoporousMethod(desktop, main);
    FillANewSampleInTheBasicEditor(desktop, main, kSample);
    OpenThePoAndTemperaturePage(desktop, main);
    desktop.ClickWhenEnabled(main, kEnteredPoX, kEnteredPoY, "\"Entered p° and temperature\" shown");
    desktop.ClickWhenEnabled(main, kBathX, kBathY, "the analysis temperature enabled for the entered p°");
    desktop.Key("ctrl+a");
    desktop.Type("87.3");
    SelectOnThePoAndTemperaturePage(desktop, main, "Untitled 2");

    OpenAnAnalysisConditionsPage(desktop, main, kAdsorptiveX, kAdsorptiveY, "Analysis Adsorptive");
    desktop.Key("alt+p ctrl+a");
    desktop.Type("1050");
    desktop.Key("Tab");
    CloseKeeping(desktop, main, "the Adsorptive page");

    // Dosing, then its options: one row, 0.99 by a fixed 100 cm³/g.
    int polls = 0;
    desktop.WaitUntil(
        [&] {
            if (desktop.ActiveWindowTitle().find("[Dosing Options]") != std::string::npos)
                return true;
            if (polls++ % 20 == 0) {
                desktop.ClickInWindow(main, kDosingX, kDosingY);
                desktop.ClickInWindow(main, kDosingOptionsX, kDosingOptionsY);
            }
            return false;
        },
        "the Dosing Options page after Dosing and Dosing Options...");
    desktop.ClickInWindow(main, kFirstRowX, kFirstRowY);
    desktop.Key("alt+e");
    desktop.WaitForActiveWindow("^Edit Dosing Row$", "the row's dialog after Edit...");
    desktop.Key("alt+p ctrl+a");
    desktop.Type("0.99");
    desktop.Key("alt+a Tab ctrl+a");
    desktop.Type("100");
    desktop.Key("Return");
    desktop.WaitUntil([&] { return desktop.ActiveWindowTitle().find("[Dosing Options]") != std::string::npos; },
                      "the Dosing Options page again after OK");
    desktop.ClickWhenEnabled(main, kSelectX, kSelectY, "Select of the Dosing Options page");
    desktop.WaitForDocumentWindow("Untitled 2", "the sample's window after the page's Select");
    SaveTheSampleAs(desktop, main, kSample);

    // Unit 1 > Standard Analysis...: the sample on Port 1, p° 2129.8 typed, Start: the question.
    ChooseOnPort1(desktop, main, kSample);
    desktop.ClickWhenEnabled(main, kPoX, kPoY, "the analysis window's p° enabled for the entered p°");
    desktop.Key("ctrl+a");
    desktop.Type("2129.8");
    ClickStartWhenEnabled(desktop, main, "Start after p° 2129.8 typed");
    desktop.WaitForBoxInFront(main, "the question about the dose row's end past the full scale after Start");
    desktop.Screenshot("start-question");
    desktop.Key("alt+y");
    desktop.WaitForDocumentWindow("Unit 1 - Analysis, port 1", "the run's live window after Yes");
    desktop.WaitForUnitLog(std::string(kSample) + ".SMP on port 1 finished.", "the end of the run", Seconds(600));
    desktop.Screenshot("run-ended");

    const std::vector<std::string> log =
        Utf16Strings(desktop.ProgramFolder() / "data" / (std::string(kSample) + ".SMP"), 20);
    EXPECT_TRUE(HasText(log, "The run's dose row ends at or above 1000.000 mmHg, the full scale of the 1000-Torr "
                             "transducers that read the sample's pressure: the run doses up to just below 1000.000 "
                             "mmHg, stores its last point there"))
        << "the sample's log keeps what Start said";
    EXPECT_FALSE(HasText(log, "above the maximum manifold pressure of N2, 1050.00 mmHg"))
        << "the maximum above the full scale is not where the run stops";
    EXPECT_TRUE(HasText(log, "Targets not reached (1), no point stored for them: 2108.502 mmHg at or above "
                             "1000.000 mmHg, the full scale of the 1000-Torr transducers that read the sample's "
                             "pressure."))
        << "the sample's log names the row's end not reached";

    const std::string exported = ExportCollectedDataAsText(desktop, kSample);
    const std::vector<std::vector<double>> rows = NumberTableAfter(exported, "Isotherm Data");
    ASSERT_GE(rows.size(), 2u) << "the exported collected data:\n" << exported;
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        EXPECT_LT(rows[i][0], 0.468589) << "a dose below the full scale, point " << i;
    EXPECT_NEAR(rows.back()[0], 0.468589, 1e-5) << exported;
    EXPECT_NEAR(rows.back()[1], 42.6476, 0.001 * 42.6476) << exported;
    const std::string reports = SaveSampleReportsAsText(desktop, main, kSample);
    EXPECT_NE(reports.find("Targets not reached:"), std::string::npos) << reports;
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
