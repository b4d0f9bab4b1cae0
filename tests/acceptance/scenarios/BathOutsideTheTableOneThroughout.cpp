// A nitrogen sample whose p° is measured for each point in a bath of 60 K, below the shipped
// saturation table (75.4 to 78.85 K): Start says which p° nitrogen has there, and the run
// measures and reduces with that same p°. Nitrogen's property file, whose relation the run is
// reduced with, gives it: ln P linear in 1/T through its first entries, 289.109535 mmHg at
// 70 K and 310.910979 at 70.5 K (b = ln(310.910979 / 289.109535) / (1/70.5 - 1/70) =
// -717.55887 K), so 289.109535 x exp(b (1/60 - 1/70)) = 52.370 mmHg. The question, the
// sample's log, the stored readings and the isotherm table's saturation column all name it.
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
constexpr int kMeasuredEachX = 28, kMeasuredEachY = 211;  // Po and Temperature: "p° measured for each point"

const char* const kSample = "Bath 60";
const char* const kPoText = "N2 has 52.370 mmHg there";

}  // namespace

class BathOutsideTheTableOneThroughout : public AcceptanceTest {};

TEST_F(BathOutsideTheTableOneThroughout, StartTheLogThePointsAndTheReportNameOnePo)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartWithTheStatusWindowMaximized();

    // The wizard's mesoporous method; a sample of it, p° measured for each point at 60 K.
    FillANewSampleOfTheWizardsMesoporousMethod(desktop, main, kSample);
    ChoosePoOptionAtBath(desktop, main, kMeasuredEachX, kMeasuredEachY, "p° measured for each point", "60");
    SaveTheSampleAs(desktop, main, kSample);

    // Start: the question names the bath outside the table and nitrogen's p° there; Yes runs.
    StartOnPort1AndAnswerYes(desktop, main, kSample,
                             "the question about the bath outside the saturation table after Start");

    // The sample's log keeps what Start said.
    const auto file = desktop.ProgramFolder() / "data" / (std::string(kSample) + ".SMP");
    EXPECT_TRUE(AnyHolds(Utf16Strings(file), kPoText)) << "the sample's log names " << kPoText;

    // Each point row of the isotherm table: p/p°, pressure, quantity, p° (the reading the point
    // was reduced with), the p° Start named to its printed digit, the pressure over it p/p°.
    const std::string reports = SaveSampleReportsAsText(desktop, main, kSample);
    // The table starts with the reading taken before the first point, alone on its row.
    std::vector<std::vector<double>> rows = NumberTableAfter(reports, "Isotherm Tabular Report");
    ASSERT_GE(rows.size(), 2u) << reports;
    ASSERT_EQ(rows.front().size(), 1u) << reports;
    EXPECT_NEAR(rows.front()[0], 52.370, 5e-4) << reports;
    rows.erase(rows.begin());
    for (const std::vector<double>& row : rows) {
        ASSERT_EQ(row.size(), 4u) << reports;
        EXPECT_NEAR(row[3], 52.370, 5e-4) << reports;
        // The analyser hands its pressures in single precision: seven digits; the table prints
        // them to the sixth decimal (half a unit of it over p°: 1e-8 at 0.52 mmHg).
        EXPECT_NEAR(row[1] / row[3], row[0], 2e-7 * row[0] + 5e-7 / row[3]) << reports;
    }
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
