// A krypton run (the Method Wizard's nonporous krypton method on the demo analyser, its p°
// calculated from the nitrogen of the p° tube): each stored point's p/p° is its pressure over
// the p° it was reduced with, and the isotherm table's saturation column prints that p°, the
// krypton's, not the nitrogen reading it was calculated from.
#include <vector>
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"
#include "tests/acceptance/support/KryptonSteps.h"
#include "tests/acceptance/support/ProgramFiles.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

class KryptonPointsCarryTheirPo : public AcceptanceTest {};

TEST_F(KryptonPointsCarryTheirPo, EachRowOfTheIsothermTableShowsThePoItsPointWasReducedWith)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartWithTheStatusWindowMaximized();

    PutKryptonOnInlet3(desktop);
    SaveTheWizardsKryptonMethod(desktop, main);
    SaveAKryptonSampleAs(desktop, main, {"Kr glass.SMP"});

    // The krypton analysis window: the sample on Port 1, Start.
    OpenTheKryptonAnalysisWindow(desktop);
    ChooseOnKryptonPort1(desktop, main, "Kr glass.SMP", "the sample");
    ClickStartWhenEnabled(desktop, main, "Start with the sample on Port 1");
    desktop.WaitForUnitLog("Kr glass.SMP started on port 1.", "the run's start");
    desktop.WaitForUnitLog("Kr glass.SMP on port 1 finished.", "the run's end", Seconds(180));
    desktop.Screenshot("finished");
    const std::string reports = SaveSampleReportsAsText(desktop, main, "Kr glass");

    // Each row: p/p°, pressure (mmHg), quantity, saturation pressure (mmHg); the pressure over
    // the row's p° is its p/p° to the digits printed (the pressure's sixth decimal), and that
    // p° is krypton's few mmHg, not the 755 mmHg of the nitrogen it is calculated from.
    // First the krypton p° of the nitrogen reading taken before the first point, alone on its
    // row, then the five points.
    std::vector<std::vector<double>> rows = NumberTableAfter(reports, "Isotherm Tabular Report");
    ASSERT_EQ(rows.size(), 6u) << reports;
    ASSERT_EQ(rows.front().size(), 1u) << reports;
    EXPECT_GT(rows.front()[0], 1.0) << reports;
    EXPECT_LT(rows.front()[0], 5.0) << reports;
    rows.erase(rows.begin());
    for (const std::vector<double>& row : rows) {
        ASSERT_EQ(row.size(), 4u) << reports;
        const double relative = row[0], pressure = row[1], saturation = row[3];
        EXPECT_GT(saturation, 1.0) << reports;
        EXPECT_LT(saturation, 5.0) << reports;
        EXPECT_NEAR(pressure / saturation, relative, 1e-6 / saturation + 2e-7 * relative) << reports;
    }
}

}  // namespace VESTRA_TEST_FILE
