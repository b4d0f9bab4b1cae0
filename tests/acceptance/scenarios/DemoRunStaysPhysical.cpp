// What a new user reads of a demo run is never impossible: the Method Wizard's mesoporous
// method (p° measured at each point, free space measured) run on the demo analyser to its
// end. The exported isotherm stays below p° at every point and its quantities adsorbed are
// positive and rise up the adsorption branch; the saved reports say the free space was
// measured, and their BET and t-plot areas are positive. The run keeps one clock: the
// elapsed times of its points and p° readings lie within its header's start and end, and
// every reading is the p° its points go by. The isotherm table starts with the reading taken
// before the first point, on a row of its own, and then holds every point.
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"
#include "tests/acceptance/support/ProgramFiles.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

namespace {

const char* const kSample = "Physical silica";

// The minutes of an "hh:mm:ss" time of the report header's line "label:".
int HeaderMinutes(const std::string& text, const std::string& label)
{
    std::smatch m;
    const std::regex line(label + ":\\s+\\S+\\s+(\\d+):(\\d+):(\\d+)");
    if (!std::regex_search(text, m, line))
        return -1;
    return std::stoi(m[1]) * 60 + std::stoi(m[2]);
}

}  // namespace

class DemoRunStaysPhysical : public AcceptanceTest {};

TEST_F(DemoRunStaysPhysical, TheWizardsMethodGivesARisingIsothermBelowPoWithItsFreeSpaceMeasured)
{
    ProgramSession& desktop = Session();
    const WindowId main = StartWithASampleOfTheWizardsMesoporousMethod(desktop, kSample);

    AnalyseOnPort1ToItsEnd(desktop, main, kSample);

    const std::string reports = SaveSampleReportsAsText(desktop, main, kSample);
    const std::string exported = ExportCollectedDataAsText(desktop, kSample);

    // The wizard's table: 26 adsorption points up to 0.998, then 20 down the desorption branch.
    const std::vector<std::vector<double>> rows = NumberTableAfter(exported, "Isotherm Data");
    ASSERT_EQ(rows.size(), 46u) << "the exported collected data:\n" << exported;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 2u) << i;
        EXPECT_LT(rows[i][0], 1.0) << "p/p° of point " << i;
        EXPECT_GT(rows[i][1], 0.0) << "quantity adsorbed of point " << i;
        if (i > 0 && i < 26)
            EXPECT_GT(rows[i][1], rows[i - 1][1]) << "the adsorption branch rises at point " << i;
    }
    EXPECT_NEAR(rows[25][0], 0.998, 0.0005) << "the top of the run";

    // One clock: the isotherm table's elapsed times (hh:mm, 00:00 in a run's first minute)
    // within the header's start and end (a run of half a minute); the p° beside every point
    // one and the same reading.
    const std::size_t table = reports.find("Isotherm Tabular Report");
    ASSERT_NE(table, std::string::npos) << reports;
    const std::string tabular = reports.substr(table, reports.find("S/N:", table) - table);
    const int started = HeaderMinutes(reports, "Started"), completed = HeaderMinutes(reports, "Completed");
    ASSERT_GE(started, 0) << reports;
    const int runMinutes = (completed - started + 24 * 60) % (24 * 60);
    const std::regex elapsed(" (\\d\\d):(\\d\\d) ");
    for (std::sregex_iterator it(tabular.begin(), tabular.end(), elapsed), end; it != end; ++it)
        EXPECT_LE(std::stoi((*it)[1]) * 60 + std::stoi((*it)[2]), runMinutes) << it->str() << "\n" << tabular;
    // The numbers of each row, its hh:mm time left out: first the p° reading taken before the
    // first point, alone on its row (as on every run, whatever minute its points fall in),
    // then the 46 points, none dropped and no other reading between them.
    const std::vector<std::vector<double>> tabled =
        NumberTableAfter(std::regex_replace(tabular, std::regex(" \\d\\d:\\d\\d "), "  "), "Isotherm Tabular Report");
    ASSERT_EQ(tabled.size(), 47u) << tabular;
    EXPECT_EQ(tabled.front().size(), 1u) << "the reading before the first point\n" << tabular;
    for (std::size_t i = 1; i < tabled.size(); ++i)
        EXPECT_EQ(tabled[i].size(), 4u) << "point " << i << ": p/p°, pressure, quantity, p°\n" << tabular;
    for (const std::vector<double>& row : tabled)
        EXPECT_EQ(row.back(), tabled.front().back()) << tabular;

    // The reports: the free space the analyser measured, and areas a material can have.
    EXPECT_EQ(PrintedValue(reports, "Free space method"), "measured") << reports;
    const std::string bet = PrintedValue(reports, "BET Surface Area");
    ASSERT_FALSE(bet.empty()) << reports;
    EXPECT_GT(std::stod(bet), 50.0);
    EXPECT_LT(std::stod(bet), 200.0);
    const std::string external = PrintedValue(reports, "t-Plot External Surface Area");
    ASSERT_FALSE(external.empty()) << reports;
    EXPECT_GT(std::stod(external), 0.0);
}

}  // namespace VESTRA_TEST_FILE
