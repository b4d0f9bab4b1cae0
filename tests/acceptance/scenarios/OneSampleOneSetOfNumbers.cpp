// One sample, one set of numbers: a new user's sample analysed with the Method Wizard's
// mesoporous method reads the same wherever a lab reads it. After the demo run to its end, the
// sample's reports saved as a text file, File > Export's collected data as a text file and the
// SPC control chart, recalculating the sample's values, written as a text file: the BET area
// of the report equals the one SPC recalculated, to the printed digits, the BET fit takes the
// points on its range's bounds, and the first point of the exported isotherm is the first point
// of the report's isotherm table.
#include <cstddef>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"
#include "tests/acceptance/support/ProgramFiles.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

const char* const kSample = "Accept silica";

// Places inside the dialogs (from their own top left; each opens centred, at its own size).
constexpr int kBETAreaBoxX = 18, kBETAreaBoxY = 175;  // SPC options: "BET surface area"
constexpr int kGraphVariableX = 218, kGraphVariableY = 21;  // a control graph's "Variable"
constexpr int kRecalculateX = 324, kRecalculateY = 132;     // control chart: "Recalculate ..."
constexpr int kChartTypeX = 466, kChartTypeY = 271;         // control chart: the file type
constexpr int kChartOKX = 491, kChartOKY = 300;             // control chart: "OK"
constexpr int kFirstSampleX = 55, kFirstSampleY = 62;       // SPC samples: the first file listed
constexpr int kSamplesOKX = 724, kSamplesOKY = 307;         // SPC samples: "OK"

std::vector<std::string> Words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The rows of a report table as printed: the lines after the dashed rule that follows the
// first line containing heading, split into words, up to the first empty line. The isotherm
// table holds a row of its own (time and p°) wherever p° was measured; the SPC data table
// names the file, so neither is all numbers.
std::vector<std::vector<std::string>> PrintedRowsAfter(const std::string& text, const std::string& heading)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line) && line.find(heading) == std::string::npos) {
    }
    while (std::getline(lines, line) && line.find("-----") == std::string::npos) {
    }
    while (std::getline(lines, line)) {
        std::vector<std::string> words = Words(line);
        if (words.empty())
            break;
        rows.push_back(std::move(words));
    }
    return rows;
}

// The word after "label:" on the first line containing it after the line containing heading.
std::string PrintedValueAfter(const std::string& text, const std::string& heading, const std::string& label)
{
    const std::size_t from = text.find(heading);
    if (from == std::string::npos)
        return {};
    const std::size_t at = text.find(label + ":", from);
    if (at == std::string::npos)
        return {};
    const std::size_t lineEnd = text.find('\n', at);
    const std::vector<std::string> words = Words(text.substr(at + label.size() + 1, lineEnd - at - label.size() - 1));
    return words.empty() ? std::string() : words.front();
}

class OneSampleOneSetOfNumbers : public AcceptanceTest {
protected:
    // The wizard's mesoporous method, a new sample "Accept silica" (0.1234 g) with it, and its
    // standard analysis on port 1 run to its end, as a new user makes them.
    void AnalyseANewSample(WindowId main)
    {
        ProgramSession& desktop = Session();
        MakeSampleOfTheWizardsMesoporousMethod(desktop, main, kSample);
        AnalyseOnPort1ToItsEnd(desktop, main, kSample);
    }

    // Reports > SPC Options...: BET surface area followed; Reports > SPC Control Chart...: a
    // graph of it over the sample, recalculated, with the data table, written to a text file
    // (not back into the sample); the text.
    std::string RecalculateTheSPCControlChart()
    {
        ProgramSession& desktop = Session();
        MenuCommandAfterDialogs(desktop, "alt+r", "o", "Reports > SPC Options...");
        const WindowId options = desktop.WaitForActiveWindow("^SPC Variables Options$", "the SPC options");
        desktop.ClickInWindow(options, kBETAreaBoxX, kBETAreaBoxY);
        desktop.Key("Return");
        desktop.WaitForNoWindow("^SPC Variables Options$", "the SPC options closed with OK");
        desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after the SPC options");

        MenuCommandAfterDialogs(desktop, "alt+r", "c", "Reports > SPC Control Chart...");
        const WindowId chart = desktop.WaitForActiveWindow("^SPC Variables Control Chart$", "the control chart's editor");
        desktop.Key("alt+1");
        const WindowId graph = desktop.WaitForActiveWindow("^SPC Variables Graph 1$", "the editor of graph 1");
        // (none), BET Surface Area
        desktop.ChooseInList(graph, kGraphVariableX, kGraphVariableY, "End Return", "the variables of graph 1");
        desktop.Key("Return");
        desktop.WaitForActiveWindow("^SPC Variables Control Chart$", "the control chart's editor after graph 1");
        desktop.Key("alt+s");
        const WindowId samples = desktop.WaitForActiveWindow("^Samples for the SPC Control Chart", "the SPC sample choice");
        desktop.ClickWhenEnabled(samples, kFirstSampleX, kFirstSampleY, "the first sample file listed");
        desktop.Key("alt+a");  // Add >>
        desktop.ClickWhenEnabled(samples, kSamplesOKX, kSamplesOKY, "OK of the SPC sample choice");
        desktop.WaitForActiveWindow("^SPC Variables Control Chart$", "the control chart's editor after the samples");
        desktop.Key("alt+b");  // Add the data table page
        desktop.ClickInWindow(chart, kRecalculateX, kRecalculateY);
        desktop.Key("alt+f");  // Destination: File
        // Text, the last file type: the list is enabled once File is chosen.
        desktop.ChooseInList(chart, kChartTypeX, kChartTypeY, "End Return", "the control chart's file types");
        desktop.Screenshot("control-chart-editor");
        desktop.ClickWhenEnabled(chart, kChartOKX, kChartOKY, "OK of the control chart's editor");
        desktop.WaitForActiveWindow("^SPC Recalculation$", "the question before the recalculation");
        desktop.Key("alt+d");  // Don't Write: the sample file stays as the run left it
        const auto file = Data() / "SPCReport.TXT";
        desktop.WaitForFile(file, "the SPC control chart written as text");
        desktop.WaitUntil([&] { return !PrintedRowsAfter(ReadProgramText(file), "Description").empty(); },
                          "the SPC report's data table in the file");
        return ReadProgramText(file);
    }

    std::filesystem::path Data() { return Session().ProgramFolder() / "data"; }
};

TEST_F(OneSampleOneSetOfNumbers, TheReportTheExportAndSPCsRecalculationAgree)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartWithTheStatusWindowMaximized();
    AnalyseANewSample(main);

    const std::string reports = SaveSampleReportsAsText(desktop, main, kSample);
    const std::string exported = ExportCollectedDataAsText(desktop, kSample);
    const std::string spc = RecalculateTheSPCControlChart();

    // The BET report's area and SPC's recalculated one, as printed.
    const std::string reportArea = PrintedValueAfter(reports, "BET Summary", "BET Surface Area");
    ASSERT_FALSE(reportArea.empty()) << "no BET surface area in the saved reports:\n" << reports;
    EXPECT_GT(std::stod(reportArea), 0.0);
    const std::vector<std::vector<std::string>> spcRows = PrintedRowsAfter(spc, "Description");
    ASSERT_EQ(spcRows.size(), 1u) << "the SPC data table:\n" << spc;
    ASSERT_GE(spcRows[0].size(), 2u);
    EXPECT_EQ(spcRows[0][1], "Accept") << "the SPC row names the sample's file";
    EXPECT_EQ(spcRows[0].back(), reportArea) << "SPC's recalculated BET surface area and the BET report's";

    // The BET report fits the points of its range, 0.05 to 0.30 p/p°: the six the wizard's
    // table targets there, the two a single-precision p° puts a hair beyond the bounds too.
    const std::vector<std::vector<std::string>> betRows = PrintedRowsAfter(reports, "1/[Q(p°/p");
    ASSERT_EQ(betRows.size(), 6u) << "the BET report's points:\n" << reports;
    EXPECT_NEAR(std::stod(betRows.front()[0]), 0.05, 1e-6) << "the point at the lower bound";
    EXPECT_NEAR(std::stod(betRows.back()[0]), 0.30, 1e-6) << "the point at the upper bound";

    // The isotherm's first point: the report's tabular report (relative pressure, absolute
    // pressure, quantity adsorbed, time, and the p° the point was reduced with) and the exported
    // collected data (relative pressure, quantity adsorbed).
    std::vector<std::string> reportFirst;
    for (const std::vector<std::string>& row : PrintedRowsAfter(reports, "Isotherm Tabular Report"))
        if (row.size() >= 4) {
            reportFirst = row;
            break;
        }
    ASSERT_GE(reportFirst.size(), 4u) << "no point in the isotherm table of the saved reports:\n" << reports;
    const std::vector<std::vector<double>> exportRows = NumberTableAfter(exported, "Isotherm Data");
    ASSERT_GE(exportRows.size(), 2u) << "the exported collected data:\n" << exported;
    ASSERT_EQ(exportRows[0].size(), 2u);
    EXPECT_EQ(exportRows[0][0], std::stod(reportFirst[0])) << "the first point's relative pressure";
    EXPECT_EQ(exportRows[0][1], std::stod(reportFirst[2])) << "the first point's quantity adsorbed";
    EXPECT_NEAR(exportRows[0][0], 0.01, 0.0005) << "the first point at its target, 0.01 of the p° of its moment";
}

}  // namespace VESTRA_TEST_FILE
