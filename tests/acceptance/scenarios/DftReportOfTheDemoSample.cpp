// The reports of the realistic demo sample, as a user following the README's tour reads
// them: the sample written by tools/demosample into the data folder of the running program,
// File > Open, Reports with the summary, the isotherm, both desorption pore distributions
// (BJH and Dollimore-Heal), both DFT reports and the validation report ticked, the report
// window's pages by Ctrl+Tab and Ctrl+PageDown, its Save As... (Alt+A) as a text file and
// its Close (Alt+C).
// - Every report prints: the BJH and Dollimore-Heal reports their tables and graphs as the
//   sample sets them, and the isotherm passes its own checks, so no page carries the
//   validation failure line.
// - The DFT report computes with the kernel the program picks for nitrogen on an oxide (the
//   shipped cylindrical one), and its distribution peaks at the sample's pore width
//   (55.1 Å), where the BJH desorption distribution peaks too.
// - No surface-energy kernel ships: the DFT surface-energy report says so on the error page,
//   its only line; the summary shows no value of it.
// The report's BJH graph page and the sample's BJH desorption page stay as screenshots for
// a person to look at.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"
#include "tests/acceptance/support/ProgramFiles.h"
#include "tests/support/EnvironmentPath.h"
#include "tools/demosample/DemoIsotherm.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

// Places in the main window (1024 x 720 at the first start) of the controls that have no key,
// with its document window maximized.
constexpr int kReportsX = 980, kReportsY = 688;          // a sample window's "Reports"
constexpr int kViewListX = 642, kViewListY = 687;        // a sample window's view list
// In the report window's save dialog (611 x 412): "Files of type".
constexpr int kFileTypeX = 300, kFileTypeY = 388;
// The graphs of a sample window's page: the upper left quarter of the document area.
constexpr const char* kGraphArea = "540x290+20+40";
// The report window's page below its header, and a place in it for the mouse wheel.
constexpr const char* kReportPageArea = "860x340+0+350";
constexpr int kReportPageX = 400, kReportPageY = 550;
constexpr int kWheelDown = 5;

// Rows of the lists, from the top: the reports in "Select Reports", the sample window's
// views, the save dialog's file types.
constexpr int kBetReport = 2;
constexpr int kTPlotReport = 6;
constexpr int kBjhAdsorptionReport = 9;
constexpr int kDhDesorptionReport = 12;
constexpr int kDftPoreSizeReport = 15;
constexpr int kDftSurfaceEnergyReport = 16;
constexpr int kValidationReport = 22;
constexpr int kBjhDesorptionView = 8;
constexpr int kTextFileType = 3;  // REP, XLS, XML, TXT, PDF

// The model the program picks for the sample: nitrogen on silica, an oxide, in cylindrical
// pores; the shipped kernel models/N2-77-CLASSICAL-CYLINDER.DF2 carries this name.
constexpr const char* kPickedModel = "Model: N2 Oxide Cylinder, classical";

// Neighbouring kernel widths differ by the factor (1000 / 3.6)^(1/99) = 1.0585: the
// distribution's resolution.
const double kWidthStep = std::log(1000.0 / 3.6) / 99;

// "Home", then Down to the row.
std::string ToRow(int row)
{
    std::string keys = "Home";
    for (int i = 0; i < row; ++i)
        keys += " Down";
    return keys;
}

// A text report is whole once its last page's header ("Page 14 of 14") is in it.
bool WholeReport(const std::string& text)
{
    std::smatch pages;
    if (!std::regex_search(text, pages, std::regex("Page 1 of ([0-9]+)")))
        return false;
    return text.find("Page " + pages[1].str() + " of " + pages[1].str()) != std::string::npos;
}

// A graph page as text: the line of its column titles, then one "x<tab>y" line per point.
std::vector<std::pair<double, double>> GraphPoints(const std::string& text, const std::string& columnTitles)
{
    std::vector<std::pair<double, double>> points;
    const std::size_t titles = text.find(columnTitles);
    if (titles == std::string::npos)
        return points;
    std::istringstream lines(text.substr(titles));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        double x = 0.0, y = 0.0;
        if (!(words >> x >> y))
            break;
        points.emplace_back(x, y);
    }
    return points;
}

// The pixels of an area of the window, to see when what it draws has changed.
std::string Pixels(ProgramSession& desktop, WindowId window, const std::string& area)
{
    return desktop.Tool({"import", "-window", std::to_string(window), "-crop", area, "-depth", "8", "gray:-"});
}

// Does what changes the area and waits until it shows something else, drawn whole (the same
// twice in a row).
void RedrawnAfter(ProgramSession& desktop, WindowId window, const std::string& area,
                  const std::function<void()>& change, const std::string& step)
{
    const std::string before = Pixels(desktop, window, area);
    change();
    std::string last;
    desktop.WaitUntil(
        [&] {
            const std::string now = Pixels(desktop, window, area);
            const bool settled = now != before && now == last;
            last = now;
            return settled;
        },
        step);
}

class DftReportOfTheDemoSample : public AcceptanceTest {};

TEST_F(DftReportOfTheDemoSample, TheDistributionPeaksAtTheSamplesPoreWidthAsBJHDoes)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartWithTheStatusWindowMaximized();

    // The README's realistic sample, written into the data folder beside the running program.
    const std::filesystem::path sample = WriteTheDemoSample(desktop);
    ASSERT_TRUE(std::filesystem::exists(sample));

    // File > Open (Ctrl+O) the sample.
    desktop.Key("ctrl+o");
    desktop.WaitForActiveWindow("^Open Sample File$", "the open dialog after Ctrl+O");
    EnterFileName(desktop, "Silica demo.SMP");
    const std::string sampleWindow = "/.*/Silica demo\\.SMP";
    desktop.WaitForDocumentWindow(sampleWindow, "the sample's window");

    // Reports: the summary, the isotherm, BJH and Dollimore-Heal desorption, both DFT
    // reports and the validation report ticked, OK. The sample comes with the reports of a
    // mesoporous nitrogen method ticked (summary, isotherm, BET, t-plot, both BJH): BET,
    // t-plot and BJH adsorption are unticked.
    desktop.ClickWhenEnabled(main, kReportsX, kReportsY, "Reports of the sample's window");
    desktop.WaitForActiveWindow("^Select Reports$", "the report choice after Reports");
    std::string ticks;
    for (const int row : {kBetReport, kTPlotReport, kBjhAdsorptionReport, kDhDesorptionReport, kDftPoreSizeReport,
                          kDftSurfaceEnergyReport, kValidationReport})
        ticks += ToRow(row) + " space ";
    desktop.Screenshot("select-reports");
    desktop.Key(ticks + "Return");
    const std::string reportWindow = "Report of /.*/Silica demo\\.SMP";
    desktop.WaitForDocumentWindow(reportWindow, "the report window");
    // Ctrl+Tab stays in the report window (the workspace's own would leave for the sample),
    // and Ctrl+PageDown goes on: the third page, then back to the second by Ctrl+PageUp.
    RedrawnAfter(desktop, main, kReportPageArea, [&] { desktop.Key("ctrl+Tab"); },
                 "the report's second page in front after Ctrl+Tab");
    desktop.WaitForDocumentWindow(reportWindow, "the report window still in front after Ctrl+Tab");
    RedrawnAfter(desktop, main, kReportPageArea, [&] { desktop.Key("ctrl+Next"); },
                 "the report's third page in front after Ctrl+PageDown");
    RedrawnAfter(desktop, main, kReportPageArea, [&] { desktop.Key("ctrl+Prior"); },
                 "the report's second page (BJH dV/dlog(D)) in front again after Ctrl+PageUp");
    RedrawnAfter(
        desktop, main, kReportPageArea,
        [&] {
            // A new place for each turn: a pointer moved to where it is already takes the
            // harness's --sync wait to its end.
            for (int i = 0; i < 5; ++i)
                desktop.ClickInWindow(main, kReportPageX, kReportPageY + 10 * i, kWheelDown);
        },
        "the BJH graph page scrolled down to its axis");
    desktop.Screenshot("bjh-report-graph-page");

    // Save As... a text file, by its letter.
    desktop.Key("alt+a");
    const WindowId dialog = desktop.WaitForActiveWindow("^Save Reports As$", "the report's save dialog");
    desktop.ChooseInList(dialog, kFileTypeX, kFileTypeY, ToRow(kTextFileType) + " Return", "the report file types");
    EnterFileName(desktop, "Silica demo.TXT");
    desktop.WaitForDocumentWindow(reportWindow, "the report window in front after the save");
    const std::filesystem::path saved = desktop.ProgramFolder() / "data" / "Silica demo.TXT";
    desktop.WaitUntil([&] { return WholeReport(ReadProgramText(saved)); }, "the report saved as text, every page");
    const std::string text = ReadProgramText(saved);

    // Every report prints, and the realistic isotherm passes its own checks.
    EXPECT_EQ(text.find("not generated"), std::string::npos) << "a report that printed nothing";
    EXPECT_EQ(text.find("failed its validation checks"), std::string::npos) << "the isotherm failed its checks";
    EXPECT_NE(text.find("Dollimore-Heal Desorption"), std::string::npos) << "the Dollimore-Heal report's pages";

    // The DFT surface-energy report failed for want of a kernel, and says so; the summary
    // shows nothing of it (no "Total surface area: 0.000 m²/g").
    EXPECT_NE(text.find("No surface-energy model of type \"DFT\" is installed."), std::string::npos);
    EXPECT_EQ(text.find("is not installed, or its kernel"), std::string::npos);
    EXPECT_EQ(text.find("Total surface area: "), std::string::npos) << "a value of the failed report";

    // What a lab reads of the DFT pore-size report: the model and the distribution.
    EXPECT_NE(text.find(kPickedModel), std::string::npos) << "the kernel the program picked for N2 on silica";
    const std::vector<std::vector<double>> table = NumberTableAfter(text, "Pore Size Distribution");
    ASSERT_GE(table.size(), 20u) << "the DFT pore-size distribution table";
    // Columns: pore width (nm), cumulative pore volume, incremental pore volume (cm³/g),
    // cumulative and incremental pore area (m²/g). The widths lie evenly on a logarithmic
    // scale, so the largest increment is the peak of dV/dlog(W).
    const auto dftPeak = std::max_element(table.begin(), table.end(), [](const auto& a, const auto& b) {
        return a.at(2) < b.at(2);
    });
    const double dftPeakWidth = dftPeak->at(0) * 10.0;  // Å
    EXPECT_GT(dftPeak->at(2), 0.0);
    EXPECT_NEAR(std::log(dftPeakWidth / demosample::kPoreDiameter), 0.0, 1.5 * kWidthStep)
        << "the DFT distribution's peak at " << dftPeakWidth << " Å; the sample's pores are "
        << demosample::kPoreDiameter << " Å wide";
    // The pores hold what the isotherm's plateau says: 0.75 cm³/g liquid below 50 nm.
    EXPECT_NEAR(table.back().at(1), 0.75, 0.04) << "the DFT cumulative pore volume";

    // The BJH desorption distribution of the same report peaks at the same width.
    const std::vector<std::pair<double, double>> bjh =
        GraphPoints(text, "Pore Width (nm)\tdV/dlog(D) Pore Volume");
    ASSERT_GE(bjh.size(), 5u) << "the BJH desorption dV/dlog(D) graph page";
    const auto bjhPeak = std::max_element(bjh.begin(), bjh.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
    });
    const double bjhPeakWidth = bjhPeak->first * 10.0;  // Å
    EXPECT_NEAR(std::log(dftPeakWidth / bjhPeakWidth), 0.0, 2 * kWidthStep)
        << "DFT peak " << dftPeakWidth << " Å, BJH desorption peak " << bjhPeakWidth << " Å";

    // Back in the sample by Close's letter: its BJH desorption page, whose graphs a person
    // looks at.
    desktop.Key("alt+c");
    desktop.WaitForDocumentWindow(sampleWindow, "the sample's window after the report window's Close");
    RedrawnAfter(
        desktop, main, kGraphArea,
        [&] {
            desktop.ChooseInList(main, kViewListX, kViewListY, ToRow(kBjhDesorptionView) + " Return",
                                 "the sample window's view list");
        },
        "the sample's BJH desorption page drawn in place of its report options");
    desktop.Screenshot("bjh-desorption-page");
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
