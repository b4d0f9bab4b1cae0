// The DFT report of the realistic demo sample, as a user following the README's tour reads
// it: the sample written by tools/demosample into the data folder of the running program,
// File > Open, Reports with "DFT Pore Size Report" ticked, the report window's Save As... as
// a text file. The report computes with the kernel the program picks for nitrogen on an
// oxide (the shipped cylindrical one), prints its pore-size distribution and no error page,
// and the distribution peaks at the sample's pore width (55.1 Å, where its BJH desorption
// distribution peaks too). Then the sample's BJH desorption page, whose graphs stay as a
// screenshot for a person to look at.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/ProgramFiles.h"
#include "tests/support/EnvironmentPath.h"
#include "tools/demosample/DemoIsotherm.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

// Places in the main window (1024 x 720 at the first start) of the controls that have no key,
// with its document window maximized.
constexpr int kReportsX = 980, kReportsY = 688;         // a sample window's "Reports"
constexpr int kViewListX = 642, kViewListY = 687;       // a sample window's view list
constexpr int kReportSaveAsX = 951, kReportSaveAsY = 355;  // the report window's "Save As..."
constexpr int kReportCloseX = 951, kReportCloseY = 679;    // the report window's "Close"
// In the report window's save dialog (611 x 412): "Files of type".
constexpr int kFileTypeX = 300, kFileTypeY = 388;
// The graphs of a sample window's page: the upper left quarter of the document area.
constexpr const char* kGraphArea = "540x290+20+40";

// "Select Reports" lists the reports in this order; "DFT Pore Size Report" is the 16th.
constexpr int kDftPoreSizeRow = 15;
// The view list: Basic Editor, All Sections, Isotherm, BET, Langmuir, t-Plot, Alpha-S,
// BJH Adsorption, BJH Desorption.
constexpr int kBjhDesorptionView = 8;
// "Files of type" of the report window's save dialog: REP, XLS, XML, TXT, PDF.
constexpr int kTextFileType = 3;

// The model the program picks for the sample: nitrogen on silica, an oxide, in cylindrical
// pores; the shipped kernel models/N2-77-CLASSICAL-CYLINDER.DF2 carries this name.
constexpr const char* kPickedModel = "Model: N2 Oxide Cylinder, classical";

// Neighbouring kernel widths differ by the factor (1000 / 3.6)^(1/99) = 1.0585: the
// distribution's resolution.
const double kWidthStep = std::log(1000.0 / 3.6) / 99;

std::string Downs(int count)
{
    std::string keys = "Home";
    for (int i = 0; i < count; ++i)
        keys += " Down";
    return keys;
}

// Types a file name into the file dialog in front: its "File name" field (Alt+N), all of it.
void EnterFileName(ProgramSession& desktop, const std::string& name)
{
    desktop.Key("alt+n ctrl+a");
    desktop.Type(name);
    desktop.Key("Return");
}

// A text report is whole once its last page's header ("Page 13 of 13") is in it.
bool WholeReport(const std::string& text)
{
    std::smatch pages;
    if (!std::regex_search(text, pages, std::regex("Page 1 of ([0-9]+)")))
        return false;
    return text.find("Page " + pages[1].str() + " of " + pages[1].str()) != std::string::npos;
}

// The pixels of an area of the window, to see when what it draws has changed.
std::string Pixels(ProgramSession& desktop, WindowId window, const std::string& area)
{
    return desktop.Tool({"import", "-window", std::to_string(window), "-crop", area, "-depth", "8", "gray:-"});
}

class DftReportOfTheDemoSample : public AcceptanceTest {};

TEST_F(DftReportOfTheDemoSample, TheDistributionPeaksAtTheSamplesPoreWidth)
{
    ProgramSession& desktop = Session();
    desktop.StartProgram();
    desktop.MaximizeDocumentWindows();
    const WindowId main = desktop.WaitForDocumentWindow("Unit 1 Status", "the unit's status window, maximized");

    // The README's realistic sample, written into the data folder beside the running program.
    const std::filesystem::path sample = desktop.ProgramFolder() / "data" / "Silica demo.SMP";
    desktop.Tool({(PathFromEnvironment("VESTRA_BUILD_DIR") / "tools" / "demosample" / "demosample").string(),
                  sample.string()});
    ASSERT_TRUE(std::filesystem::exists(sample));

    // File > Open (Ctrl+O) the sample; Reports: "DFT Pore Size Report" ticked, OK.
    desktop.Key("ctrl+o");
    desktop.WaitForActiveWindow("^Open Sample File$", "the open dialog after Ctrl+O");
    EnterFileName(desktop, "Silica demo.SMP");
    const std::string sampleWindow = "/.*/Silica demo\\.SMP";
    desktop.WaitForDocumentWindow(sampleWindow, "the sample's window");
    desktop.ClickInWindow(main, kReportsX, kReportsY);
    desktop.WaitForActiveWindow("^Select Reports$", "the report choice after Reports");
    desktop.Key(Downs(kDftPoreSizeRow) + " space Return");
    const std::string reportWindow = "Report of /.*/Silica demo\\.SMP";
    desktop.WaitForDocumentWindow(reportWindow, "the report window");
    desktop.Screenshot("dft-report");

    // Save As... a text file.
    desktop.ClickInWindow(main, kReportSaveAsX, kReportSaveAsY);
    const WindowId dialog = desktop.WaitForActiveWindow("^Save Reports As$", "the report's save dialog");
    desktop.ClickInWindow(dialog, kFileTypeX, kFileTypeY);
    desktop.Key(Downs(kTextFileType) + " Return");
    EnterFileName(desktop, "Silica demo DFT.TXT");
    desktop.WaitForDocumentWindow(reportWindow, "the report window in front after the save");
    const std::filesystem::path saved = desktop.ProgramFolder() / "data" / "Silica demo DFT.TXT";
    desktop.WaitUntil([&] { return WholeReport(ReadProgramText(saved)); }, "the report saved as text, every page");
    const std::string text = ReadProgramText(saved);

    // What a lab reads: the model, the distribution, no error page.
    EXPECT_NE(text.find(kPickedModel), std::string::npos) << "the kernel the program picked for N2 on silica";
    EXPECT_EQ(text.find("Errors"), std::string::npos) << "an error page in the report";
    EXPECT_EQ(text.find("not generated"), std::string::npos);
    EXPECT_EQ(text.find("is not installed"), std::string::npos);
    const std::vector<std::vector<double>> table = NumberTableAfter(text, "Pore Size Distribution");
    ASSERT_GE(table.size(), 20u) << "the pore-size distribution table";
    // Columns: pore width (nm), cumulative pore volume, incremental pore volume (cm³/g),
    // cumulative and incremental pore area (m²/g). The widths lie evenly on a logarithmic
    // scale, so the largest increment is the peak of dV/dlog(W).
    const auto peak = std::max_element(table.begin(), table.end(), [](const auto& a, const auto& b) {
        return a.at(2) < b.at(2);
    });
    const double peakWidth = peak->at(0) * 10.0;  // Å
    EXPECT_NEAR(std::log(peakWidth / demosample::kPoreDiameter), 0.0, 1.5 * kWidthStep)
        << "the distribution's peak at " << peakWidth << " Å; the sample's pores are " << demosample::kPoreDiameter
        << " Å wide";
    EXPECT_GT(peak->at(2), 0.0);
    // The pores hold what the isotherm's plateau says: 0.75 cm³/g liquid below 50 nm.
    EXPECT_NEAR(table.back().at(1), 0.75, 0.04) << "the cumulative pore volume";

    // Back in the sample: its BJH desorption page, whose graphs a person looks at.
    desktop.ClickInWindow(main, kReportCloseX, kReportCloseY);
    desktop.WaitForDocumentWindow(sampleWindow, "the sample's window after the report window's Close");
    const std::string isothermPage = Pixels(desktop, main, kGraphArea);
    desktop.ClickInWindow(main, kViewListX, kViewListY);
    desktop.Key(Downs(kBjhDesorptionView) + " Return");
    std::string last;
    desktop.WaitUntil(
        [&] {
            const std::string now = Pixels(desktop, main, kGraphArea);
            const bool settled = now != isothermPage && now == last;
            last = now;
            return settled;
        },
        "the BJH desorption page drawn in place of the isotherm");
    desktop.Screenshot("bjh-desorption-page");
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
