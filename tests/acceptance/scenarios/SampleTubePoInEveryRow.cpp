// The tester's sample-tube run: a nitrogen sample of the wizard's mesoporous method whose p°
// is measured once, in the sample tube, in a bath of 60 K. The analyser reads nitrogen's p°
// there through its property file's relation (ln P linear in 1/T through 289.109535 mmHg at
// 70 K and 310.910979 at 70.5 K: 52.370 mmHg at 60 K) once, before the first point, and
// every point is reduced with that one reading. The isotherm table shows it in every point's
// row, not in the first row alone, and each row's pressure over it is the row's p/p°.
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
constexpr int kSampleTubeX = 28, kSampleTubeY = 172;  // Po and Temperature: "p° measured in sample tube"

const char* const kSample = "Tube 60";

}  // namespace

class SampleTubePoInEveryRow : public AcceptanceTest {};

TEST_F(SampleTubePoInEveryRow, EveryPointsRowShowsTheOneReading)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartWithTheStatusWindowMaximized();

    // The wizard's mesoporous method; a sample of it, p° measured in the sample tube at 60 K.
    FillANewSampleOfTheWizardsMesoporousMethod(desktop, main, kSample);
    ChoosePoOptionAtBath(desktop, main, kSampleTubeX, kSampleTubeY, "p° measured in sample tube", "60");
    SaveTheSampleAs(desktop, main, kSample);

    // Start: the question names the bath outside the table and nitrogen's p° there; Yes runs.
    StartOnPort1AndAnswerYes(desktop, main, kSample,
                             "the question about the bath outside the saturation table after Start");

    // Each point row of the isotherm table: p/p°, pressure, quantity, p° (the one reading every
    // point was reduced with, to its printed digit), the pressure over it p/p°.
    const std::string reports = SaveSampleReportsAsText(desktop, main, kSample);
    const std::vector<std::vector<double>> rows = NumberTableAfter(reports, "Isotherm Tabular Report");
    ASSERT_FALSE(rows.empty()) << reports;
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
