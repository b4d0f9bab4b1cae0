// A report page as a lab hands it out: a full header (title, identification, information,
// parameters, remark, notes, preparation), a results table with units, a table of points
// and a graph, exported to PDF and printed to a PDF printer. Poppler reads each word's box
// back: no word prints over another and every word lies inside the page's margins.
#include <QString>
#include <cmath>
#include <string>
#include <vector>

#include "core/files/FileSpec.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/output/gui/view/ReportPrinter.h"
#include "tests/reports/output/export/ExportTestColumns.h"
#include "tests/reports/output/gui/frame/ReportFrameTestSupport.h"
#include "tests/reports/output/gui/view/PdfTextBoxes.h"

namespace report_frame_test {
namespace VESTRA_TEST_FILE {

namespace {

namespace fs = std::filesystem;
using ReportPdfLayout = ReportWindowTest;

// A quarter inch: the least margin a printed page keeps (points).
constexpr double kMargin = 18.0;

// Fills each part of the header, for both the BET report and the plot page, so the layout is tried
// with the header at its fullest.
void FillHeader(CReportHeaderData& header)
{
    header.SetTitle(CStr(u"BET Surface Area Report"));
    header.ShowLogo(false);
    header.SetProgramName(CStr(u"Vestra 4850 Version 0.1.0"));
    header.SetSampleInfo(CStr(u"Alumina reference 12-B, lot 2231"), CStr(u"Serial # 1042"), 1, 2);
    header.SetPageNumber(1);
    header.AddInfoRow(CStr(u"Sample:"), CStr(u"Alumina reference 12-B"));
    header.AddInfoRow(CStr(u"Operator:"), CStr(u"J. Wexford"));
    header.AddInfoRow(CStr(u"Submitter:"), CStr(u"Quality laboratory, building 4"));
    // A long path without a single space: it can't be wrapped between words, which makes it the
    // hardest value to keep inside the margin.
    header.AddInfoRow(CStr(u"File:"), CStr(u"/home/lab/data/2026/december/alumina-reference-12-B-lot-2231.SMP"));
    // Label and value pairs of uneven length, some with raised digits, so neighbouring columns
    // have a real chance to run into each other.
    const char16_t* parameters[][2] = {
        {u"Analysis Adsorptive:", u"N2"},        {u"Analysis Bath Temp.:", u"77.350 K"},
        {u"Thermal Correction:", u"No"},         {u"Sample Mass:", u"0.5123 g"},
        {u"Warm Free Space:", u"28.4561 cm³"},  {u"Cold Free Space:", u"86.1190 cm³"},
        {u"Equilibration Interval:", u"10 s"},  {u"Low Pressure Dose:", u"None"},
        {u"Automatic Degas:", u"Yes"},          {u"Analysis Started:", u"15/12/2026 09:14"},
    };
    for (const auto& [label, value] : parameters)
        header.AddParameter(CStr(label), CStr(value));
    header.SetComment(CStr(u"Reference material, generated for the quarterly check; quantities in m²/g."));
    header.AddNote(CStr(u"Note: data entered by hand."));
    // Sets up the four columns before any cell is added; the count must agree with the `i % 4`
    // below.
    header.PreparePrepTable(4);
    const char16_t* prep[] = {u"Step", u"Soak Temp. (°C)", u"Ramp Rate (°C/min)", u"Soak Time (min)",
                              u"1",    u"90",              u"10.0",               u"60",
                              u"2",    u"350",             u"10.0",               u"240"};
    // The cells are listed row by row, headings first, and each goes to the column i % 4: cell 5,
    // "90", lands in column 1 under "Soak Temp. (°C)". The limit 12 is the length of the list,
    // three rows of four.
    for (int i = 0; i < 12; ++i)
        header.AddPrepCell(static_cast<std::uint16_t>(i % 4), CStr(prep[i]));
}

// The header and, below it, the results, the points and the BET plot, as the BET report
// lays out its page.
std::shared_ptr<CReportModel> BETLikeReport(int points)
{
    auto model = std::make_shared<CReportModel>();
    CReportTypeData* report = model->AddReportType(u"BET Surface Area Report");
    FillHeader(*report->AddHeaderItem());
    // Handed to both table builders, so that it names the item the next one is to be placed under.
    CReportDataItemBase* last = nullptr;
    {
        CReportParamTable results(report, &last, CStr(u"Summary Report"), 75, 775, *model);
        results.AddRow(CStr(u"BET Surface Area:"), CStr(u"152.3418 ± 0.4412 m²/g"));
        results.AddRow(CStr(u"Slope:"), CStr(u"0.028561 g/cm³ STP"));
        results.AddRow(CStr(u"Y-Intercept:"), CStr(u"0.000112 g/cm³ STP"));
        results.AddRow(CStr(u"C:"), CStr(u"255.935"));
        results.AddRow(CStr(u"Qm:"), CStr(u"34.9914 cm³/g STP"));
        results.AddRow(CStr(u"Correlation Coefficient:"), CStr(u"0.9999626"));
        results.AddRow(CStr(u"Molecular Cross-Sectional Area:"), CStr(u"0.1620 nm²"));
    }
    // Keeps hold of the summary table, because `last` is handed to the second builder too and
    // can't be relied on inside its block.
    CReportDataItemBase* previous = last;
    {
        CReportColumnTable table(report, &last, CStr(u"Fitted points"), 3, 75, 775, *model);
        // Hangs the points under the summary with a gap of 6, so the table moves down with
        // whatever height the summary takes.
        table.GetTable()->LinkTo(previous, 6);
        table.SetColumnTitle(0, CStr(u"Relative Pressure (p/p°)"));
        table.SetColumnTitle(1, CStr(u"Quantity Adsorbed (cm³/g STP)"));
        table.SetColumnTitle(2, CStr(u"1/[Q(p°/p - 1)]"));
        for (int i = 0; i < points; ++i) {
            // Spreads the points evenly from 0.05 to 0.25: with 6 points the step is 0.04. The
            // max() keeps a single point from dividing by zero.
            const double p = 0.05 + 0.2 * i / std::max(points - 1, 1);
            table.AddNumber(0, p);
            table.AddNumber(1, 30.0 + 20.0 * p);
            // The same value as the column title's 1/[Q(p°/p - 1)], rearranged to p / (Q(1 - p)).
            // At p = 0.05, Q is 31 and the result about 0.0017. As p stays at or below 0.25, the
            // divisor can't reach zero.
            table.AddNumber(2, p / ((30.0 + 20.0 * p) * (1.0 - p)));
        }
    }
    CReportGraphData* graph = report->AddGraphItem();
    // The same left and right edges as the tables, 75 and 775, so the plot lines up with them.
    graph->SetRect({75, 0, 775, 650}, true);
    graph->LinkTo(last, 6);
    graph->InitTitles();
    graph->SetTitle(CStr(u"BET Surface Area Plot"));
    // The numbers 1 and 2 given to the axes are repeated in AddCurve, where they tie the x values
    // to the bottom axis and the y values to the left one.
    graph->AddAxis(kAxisBottomX, 1, CStr(u"Relative Pressure (p/p°)"));
    graph->AddAxis(kAxisLeftY, 2, CStr(u"1/[Q(p°/p - 1)]"));
    std::vector<double> x;
    std::vector<double> y;
    // Repeats the table's formula, so the plot shows the same points as the table above it.
    for (int i = 0; i < points; ++i) {
        x.push_back(0.05 + 0.2 * i / std::max(points - 1, 1));
        y.push_back(x.back() / ((30.0 + 20.0 * x.back()) * (1.0 - x.back())));
    }
    graph->AddCurve(CStr(u"Alumina reference 12-B"), exporttest::Numbers(*model, x), 1, exporttest::Numbers(*model, y),
                    2);
    // A plot page of its own: the header and the graph alone, fitted to the page's room.
    CReportTypeData* plot = model->AddReportType(u"Linear isotherm plot");
    FillHeader(*plot->AddHeaderItem());
    CReportGraphData* isotherm = plot->AddGraphItem();
    isotherm->SetRect({75, 0, 775, 650}, true);
    isotherm->InitTitles();
    isotherm->SetTitle(CStr(u"Linear Isotherm Plot"));
    isotherm->AddAxis(kAxisBottomX, 1, CStr(u"Relative Pressure (p/p°)"));
    isotherm->AddAxis(kAxisLeftY, 2, CStr(u"Quantity Adsorbed (cm³/g STP)"));
    isotherm->AddCurve(CStr(u"Alumina reference 12-B"), exporttest::Numbers(*model, x), 1,
                       exporttest::Numbers(*model, y), 2);
    return model;
}

// Joins the faults into one text, so that comparing it with "" both makes the check and prints
// what went wrong. At most 20 are listed: 23 faults give 20 lines and "... and 3 more".
std::string Lines(const std::vector<std::string>& faults)
{
    std::string text;
    for (std::size_t i = 0; i < faults.size() && i < 20; ++i)
        text += faults[i] + "\n";
    if (faults.size() > 20)
        text += "... and " + std::to_string(faults.size() - 20) + " more\n";
    return text;
}

// A few points fit on the first page; many run the table on over a page break.
class ReportPdfPages : public ReportPdfLayout, public ::testing::WithParamInterface<int> {};

TEST_P(ReportPdfPages, ExportedWordsNeitherOverlapNorLeaveThePage)
{
    // The word boxes can only be read back with Poppler, so without it the test is skipped rather
    // than failed.
    if (!printtest::HavePoppler())
        GTEST_SKIP() << "poppler-utils is not installed";
    CReportFrame* frame = Frame(BETLikeReport(GetParam()));
    ASSERT_NE(frame, nullptr);
    const fs::path pdf = folder / "layout.pdf";
    // Export gets nothing but the file name, so the ending ".pdf" is what asks for a PDF here.
    ASSERT_TRUE(frame->GetView()->Export(CFileSpec(CStr::FromUtf8(pdf.string()))));
    const std::vector<printtest::SPdfPage> pages = printtest::PdfWordBoxes(QString::fromStdString(pdf.string()));
    ASSERT_FALSE(pages.empty());
    std::size_t words = 0;
    for (const printtest::SPdfPage& page : pages)
        words += page.words.size();
    // Guards the check below: a PDF whose text can't be read as words would have no faults to
    // report and would pass unnoticed.
    EXPECT_GT(words, 100u);
    EXPECT_EQ(Lines(printtest::LayoutFaults(pages, kMargin)), "");
    // Every part of the header and the body is there, the descenders' words whole.
    const QString first = printtest::PdfPageText(QString::fromStdString(pdf.string()), 1);
    // These parts must stand on the first page with 6 points and with 60. The page total is left
    // out of "Page 1 of", since it depends on the number of points.
    for (const char* expected : {"BET Surface Area Report", "Page 1 of", "Alumina reference 12-B", "Submitter:",
                                 "Cold Free Space:", "m²/g", "generated", "Soak Time (min)", "Summary Report"})
        EXPECT_TRUE(first.contains(QString::fromUtf8(expected))) << expected << " in: " << first.toStdString();
}

TEST_P(ReportPdfPages, PrintedWordsNeitherOverlapNorLeaveThePage)
{
    if (!printtest::HavePoppler())
        GTEST_SKIP() << "poppler-utils is not installed";
    const fs::path pdf = folder / "printed.pdf";
    // Must be set before Print(), which then writes to this file instead of asking for a printer.
    // It is shared state, so it is cleared after printing to keep later tests from printing here.
    PrinterSetUpSeam() = PrintToPdfFile(QString::fromStdString(pdf.string()));
    CReportFrame* frame = Frame(BETLikeReport(GetParam()));
    ASSERT_NE(frame, nullptr);
    frame->GetView()->Print();
    PrinterSetUpSeam() = {};
    const std::vector<printtest::SPdfPage> pages = printtest::PdfWordBoxes(QString::fromStdString(pdf.string()));
    // Print() returns nothing, so the pages read back from the file are the only sign that it
    // worked.
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(Lines(printtest::LayoutFaults(pages, kMargin)), "");
}

// Both tests run with each count: 6 keeps the table short, 60 makes it cross a page break.
INSTANTIATE_TEST_SUITE_P(Points, ReportPdfPages, ::testing::Values(6, 60));

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace report_frame_test
