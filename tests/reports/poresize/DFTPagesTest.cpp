// The pages of the DFT reports over samples built from the fit tests' kernel: the pore
// result table with its rows, summary and chosen columns, the isotherm table, the
// surface-energy table, the goodness-of-fit graphs and the result graph's extras, and
// the summary page's block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/dft/DFTCalc.h"
#include "calc/poresize/ImportedPoreDistribution.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/options/ImportedPoreDataSet.h"
#include "reports/model/options/ImportedPoreDataSetList.h"
#include "reports/model/reporttypes/ColumnNumberFormat.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/output/poredata/ImportedDataCurve.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/poresize/DFTResultGraph.h"
#include "reports/poresize/DFTSubReports.h"
#include "tests/reports/model/tables/TableReadBack.h"
#include "tests/reports/poresize/DFTRunFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using dft_run_fixture::CDFTRunFixture;
using table_read_back::SReportPage;
using table_read_back::Tables;

std::string Text(unsigned int id) { return CStr(id).ToUtf8(); }

// Goes through LoadFormat like a page text would, with the argument handed over as wide text. The
// overload with two arguments feeds them in the order given.
std::string Fill(unsigned int id, const std::string& a)
{
    return CStr(LoadFormat(id) % CStr::FromUtf8(a).ToWide()).ToUtf8();
}

std::string Fill(unsigned int id, const std::string& a, const std::string& b)
{
    return CStr(LoadFormat(id) % CStr::FromUtf8(a).ToWide() % CStr::FromUtf8(b).ToWide()).ToUtf8();
}

// Makes a quantity from its raw value, so that expected texts pass through the quantity's own
// formatting and unit choice. Value<DPoreWidth>(28).FormatWithUnits() is thus whatever the page
// should print for 28, with no literal to keep in step.
template <class Q>
Q Value(double v)
{
    Q q;
    q.SetRawValue(v);
    return q;
}

// A column without data gives an empty vector, so a comparison of sizes reports the problem
// instead of the test reading through a null pointer. The overload for a curve's slot does the
// same.
std::vector<double> Numbers(const STableColumnInfo& column)
{
    return column.dataSetColumn != nullptr ? column.dataSetColumn->GetNumbers() : std::vector<double>();
}

std::vector<double> Numbers(const CRSGraphCurveData& curve, std::size_t slot)
{
    return curve.GetColumn(slot) != nullptr ? curve.GetColumn(slot)->GetNumbers() : std::vector<double>();
}

// The tolerance is relative, 1e-9 of the expected value: 0.0063 may be off by 6.3e-12. An expected
// zero would leave no tolerance at all, so it gets 1e-12 instead. A difference in size ends this
// helper before any element is read.
void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected, const char* what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], expected[i] == 0 ? 1e-12 : 1e-9 * std::fabs(expected[i]))
            << what << " " << i;
}

// Picks the graphs out of the page's mixed items and keeps their order on the page, which the
// tests use to tell the first graph written from the second.
std::vector<CReportGraphData*> Graphs(const CReportTypeData& page)
{
    std::vector<CReportGraphData*> graphs;
    for (const auto& node : page.GetItems())
        if (auto* graph = dynamic_cast<CReportGraphData*>(node.GetObject()))
            graphs.push_back(graph);
    return graphs;
}

// Keeps the order in which the curves were added. The tests identify a curve by its index, for
// example measured before fitted.
std::vector<CRSGraphCurveData*> Curves(const CReportGraphData& graph)
{
    std::vector<CRSGraphCurveData*> curves;
    for (const auto& node : graph.GetCurves())
        curves.push_back(node.GetObject());
    return curves;
}

// Tests go through Report(number): 118 is the pore-size report, 119 surface energy and 125 the
// dual model. A report's sub-reports are reached by list position: 0 and 1 are tables, 2 to 9 the
// result graphs, 10 and 11 the goodness-of-fit graphs. Options have to be set before
// WritePosition, since that runs the fit and writes the page.
class DFTPages : public ::testing::Test, public CDFTRunFixture {
protected:
    // The expected widths, such as 5 to 28, are numbers in Angstrom. A fatal failure here keeps
    // the test body from running, so a missing length choice gives one clear message instead of
    // many wrong numbers.
    void SetUp() override { ASSERT_TRUE(lengths.found) << "no length choice in Angstrom"; }

    // Writes the list position's page (all pages enabled, no failure).
    CReportDataItemBase* WritePosition(SReportPage& page, int position, std::uint16_t number = 118,
                                       CReportDataItemBase* after = nullptr)
    {
        CDFTReportType& report = Report(number);
        // The fit has to be run before a page can show it. This is an EXPECT because the function
        // returns a value, and a fatal ASSERT can be used only in functions returning void.
        EXPECT_TRUE(report.DoInitReport(list, static_cast<unsigned>(report.GetDataItemCount(list))));
        // The returned item can be passed as "after" to a further WritePage, which places the next
        // page's items behind this one.
        return report.WritePage(position, page.model, page.page, list, after);
    }
    CDFTResultGraph& Graph(int position, std::uint16_t number = 118)
    {
        // The cast result is dereferenced at once, so the position has to be one that holds a
        // result graph, 2 to 9 in the pore-size list.
        return *dynamic_cast<CDFTResultGraph*>(Report(number).GetSubReports().GetAt(static_cast<std::uint16_t>(position)));
    }
    // Returns the report's own sub-report by reference, so a change to its columns takes effect on
    // the next page written.
    CDFTPoreResultTable& PoreTable() { return *dynamic_cast<CDFTPoreResultTable*>(Report().GetSubReports().GetAt(0)); }

    dft_run_fixture::CAngstromLengths lengths;
};

}  // namespace

TEST_F(DFTPages, PoreResultTableAtTheDefaults)
{
    AddIsotherm();
    SReportPage page;
    WritePosition(page, 0);
    const auto tables = Tables(*page.page);
    // The tables come in a fixed order: the model rows, the pore summary and the distribution. The
    // other tests in this fixture index them the same way.
    ASSERT_EQ(tables.size(), 3u);

    const auto rows = table_read_back::Rows(*tables[0]);
    ASSERT_EQ(rows.size(), 4u);
    const CDFTReportType& report = Report();
    // Nothing fills the second placeholder of the model row here, hence the empty argument.
    EXPECT_EQ(rows[0].second, Fill(7404, Text(3340), ""));
    EXPECT_EQ(rows[1].second, Fill(7405, "N2 slit test"));
    // The default smoothing is zero, so the expected text comes from a regularization built with
    // 0.0.
    EXPECT_EQ(rows[2].second, Fill(7406, CDFTRegularization(0.0).GetText().ToUtf8()));
    const DVolumeAdsErr deviation = Value<DVolumeAdsErr>(report.GetCalculation(0)->GetFitDeviation());
    EXPECT_EQ(rows[3].second, Fill(7464, deviation.GetSecondText().ToUtf8(), deviation.GetUnitText().ToUtf8()));

    // The pore summary: volume up to the largest width, area down to the smallest.
    const auto summary = table_read_back::Columns(*tables[1]);
    // The summary is read by column, with one entry per row: label, relation, width, colon and
    // value. Index 0 of each column is the volume row and index 1 the area row.
    ASSERT_EQ(summary.size(), 5u);
    EXPECT_EQ(summary[0], (std::vector<std::string>{Text(7491), Text(7493)}));
    EXPECT_EQ(summary[1], (std::vector<std::string>{"<=", ">="}));
    EXPECT_EQ(summary[2], (std::vector<std::string>{Value<DPoreWidth>(28).FormatWithUnits().ToUtf8(),
                                                    Value<DPoreWidth>(5).FormatWithUnits().ToUtf8()}));
    // Both totals are the sums of the increments checked below: 0.0007 + 0.0025 + 0.0021 + 0.001
    // gives 0.0063, and 2 + 5 + 3 + 1 gives 11.
    EXPECT_EQ(summary[4][0], Fill(7495, Value<DDFTPoreVolume>(0.0063).FormatWithUnits().ToUtf8()));
    EXPECT_EQ(summary[4][1], Fill(7494, Value<DDFTSurfaceArea>(11).FormatWithUnits().ToUtf8()));
    EXPECT_EQ(tables[1]->GetColumn(0)->columnWidth, 225);
    EXPECT_EQ(tables[1]->GetColumn(0)->GetAlignment(), kColumnAlignCenter);

    // The default columns: width, cumulative and incremental volume, cumulative and
    // incremental area.
    const CReportTableData& distribution = *tables[2];
    ASSERT_EQ(distribution.GetColumnCount(), 5u);
    EXPECT_EQ(distribution.GetColumn(0)->title.ToUtf8(),
              Fill(7433, Text(1170)) + " (" + DPoreWidth().GetUnitText().ToUtf8() + ")");
    EXPECT_EQ(distribution.GetColumn(1)->title.ToUtf8(), Text(5293) + " (" + Text(1063) + ")");
    EXPECT_EQ(distribution.GetColumn(4)->title.ToUtf8(), Text(5296) + " (" + Text(1069) + ")");
    EXPECT_EQ(distribution.GetColumn(0)->GetAlignment(), kColumnAlignRight);
    // The six bins fit together by arithmetic. Cumulative columns are running sums of the
    // incremental ones, and an incremental volume is the incremental area times half the width: 5
    // m²/g at 10 Å gives 0.0025 cm³/g. The empty first and last bins show that zero rows are kept.
    ExpectNear(Numbers(*distribution.GetColumn(0)), {5, 7, 10, 14, 20, 28}, "widths");
    ExpectNear(Numbers(*distribution.GetColumn(1)), {0, 7e-4, 3.2e-3, 5.3e-3, 6.3e-3, 6.3e-3}, "cumulative volume");
    ExpectNear(Numbers(*distribution.GetColumn(2)), {0, 7e-4, 2.5e-3, 2.1e-3, 1e-3, 0}, "incremental volume");
    ExpectNear(Numbers(*distribution.GetColumn(3)), {0, 2, 7, 10, 11, 11}, "cumulative area");
    ExpectNear(Numbers(*distribution.GetColumn(4)), {0, 2, 5, 3, 1, 0}, "incremental area");
}

TEST_F(DFTPages, ChosenColumns)
{
    AddIsotherm();
    CPoreColumns& columns = PoreTable().GetColumns();
    // Zeros stand for unused places. They lie between the two choices, so the test shows that the
    // written columns close up and leave no blank ones: six places, two columns.
    const std::uint16_t chosen[] = {0, 4, 0, 0, 0, 8};
    for (int j = 0; j < 6; ++j)
        columns.SetColumn(j, static_cast<NPoreCols::EPoreCols>(chosen[j]));
    EXPECT_EQ(PoreTable().CountColumns(), 2);
    SReportPage page;
    WritePosition(page, 0);
    const CReportTableData& distribution = *Tables(*page.page)[2];
    ASSERT_EQ(distribution.GetColumnCount(), 2u);
    // The unit labels are asked for with the same base units the page uses, so the titles stay
    // right whichever units are in force.
    const CStr perWidthVolume = GetBaseUnits().GetLabel(CUnitsTypeList(DifferentialVolume_T::Instance()), true);
    const CStr perWidthArea = GetBaseUnits().GetLabel(CUnitsTypeList(DifferentialArea_T::Instance()), true);
    EXPECT_EQ(distribution.GetColumn(0)->title.ToUtf8(), Fill(5294, Text(1169)) + " (" + perWidthVolume.ToUtf8() + ")");
    EXPECT_EQ(distribution.GetColumn(1)->title.ToUtf8(), Fill(5298, Text(1169)) + " (" + perWidthArea.ToUtf8() + ")");
    // Both derivative columns, the one for area included, are shown with the second number format
    // of the pore volume, so a single expected format serves the two.
    STableColumnInfo volumeFormat;
    SetColumnNumberFormat(volumeFormat, DDFTPoreVolume::StaticFormatter().GetSecondFormat());
    for (std::size_t c = 0; c < 2; ++c) {
        EXPECT_EQ(distribution.GetColumn(c)->numberKind, volumeFormat.numberKind) << c;
        EXPECT_EQ(distribution.GetColumn(c)->decimals, volumeFormat.decimals) << c;
    }
    // A derivative is the increment divided by half the distance between the neighbouring widths.
    // At 10 Å the neighbours are 7 and 14, so 0.0025 / 3.5 gives 7.14e-4; at 7 Å they are 5 and
    // 10, so 0.0007 / 2.5 gives 2.8e-4.
    ExpectNear(Numbers(*distribution.GetColumn(0)), {0, 2.8e-4, 7.142857142857e-4, 4.2e-4, 1.428571428571e-4, 0},
               "dV/dW");
    // The same divisors apply to the area: 2 / 2.5, 5 / 3.5, 3 / 5 and 1 / 7 for the four bins
    // that are not empty.
    ExpectNear(Numbers(*distribution.GetColumn(1)), {0, 0.8, 5.0 / 3.5, 0.6, 1.0 / 7.0, 0}, "dA/dW");
}

TEST_F(DFTPages, ColumnsOfAFitWithoutBinsAreTitledAndEmpty)
{
    AddIsotherm();
    CPoreColumns& columns = PoreTable().GetColumns();
    const std::uint16_t chosen[] = {1, 4, 5, 8, 9, 12};
    for (int j = 0; j < 6; ++j)
        columns.SetColumn(j, static_cast<NPoreCols::EPoreCols>(chosen[j]));
    // The value 12 is not a known column but it is not zero either, so it counts as chosen and
    // takes a place in the table.
    EXPECT_EQ(PoreTable().CountColumns(), 6);
    // The engine keeps two sizes at least; a failed fit has none, and its empty
    // derivatives must not be read for the widths' count.
    const CDFTCalc result{SDFTCalcInput()};
    // A calculation built from an empty input ends with status 1 and holds no sizes, which is the
    // state the columns have to cope with.
    ASSERT_EQ(result.GetStatus(), 1);

    SReportPage page;
    // The table is made by hand and WriteColumns is called directly, because the result to be
    // written is the failed one above and not one the report has calculated. The column count has
    // to match the six choices that WriteColumns fills.
    CReportColumnTable table(page.page, &page.last, CStr(), PoreTable().CountColumns(), 75, 775, page.model);
    PoreTable().WriteColumns(table, result);
    const CReportTableData& written = *Tables(*page.page)[0];
    ASSERT_EQ(written.GetColumnCount(), 6u);
    for (std::size_t c = 0; c < 6; ++c)
        EXPECT_EQ(written.GetColumn(c)->GetRowCount(), 0u) << c;
    EXPECT_FALSE(written.GetColumn(0)->title.IsEmpty());
    // A choice past the nine: untitled and empty.
    EXPECT_TRUE(written.GetColumn(5)->title.IsEmpty());
}

TEST_F(DFTPages, IsothermTable)
{
    AddIsotherm();
    // Smoothing is set before the page is written, as the fit takes place inside WritePosition.
    // The fitted numbers below hold for type 8 and would differ with the default.
    Report().GetRegularization().SetType(8);
    SReportPage page;
    WritePosition(page, 1);
    const auto tables = Tables(*page.page);
    ASSERT_EQ(tables.size(), 2u);
    const CReportTableData& points = *tables[1];
    ASSERT_EQ(points.GetColumnCount(), 5u);
    EXPECT_EQ(points.GetColumn(0)->title.ToUtf8(), Fill(7421, DPressureRel().GetUnitText().ToUtf8()));
    EXPECT_EQ(points.GetColumn(4)->title.ToUtf8(), Text(7425));
    // The raw first row is pressure, measured quantity, fitted quantity, their difference and the
    // relative error. The difference is measured minus fitted, about 1.6246e-4 - 1.6670e-4 =
    // -4.245e-6, and dividing it by the measured quantity gives -0.0261.
    const double row0[] = {1e-05, 0.00016245769761259559, 0.00016670310234207734, -4.245404729481751e-06,
                           -0.02613237040700618};
    // One formatter for each column, in column order. ToDisplay turns the raw expectations into
    // the numbers shown, so they do not depend on the display units; the relative error has a
    // formatter of its own.
    const TFormatter<double>* formats[] = {&DPressureRel::StaticFormatter(), &DVolumeAds::StaticFormatter(),
                                           &DVolumeAds::StaticFormatter(), &DVolumeAds::StaticFormatter(),
                                           &DDFTVolRelError::StaticFormatter()};
    for (std::size_t c = 0; c < 5; ++c) {
        const std::vector<double> cells = Numbers(*points.GetColumn(c));
        ASSERT_EQ(cells.size(), 10u) << c;
        EXPECT_NEAR(cells[0], formats[c]->ToDisplay(row0[c]), 1e-9 * std::fabs(formats[c]->ToDisplay(row0[c]))) << c;
    }
}

TEST_F(DFTPages, SurfaceEnergyTable)
{
    SKernelFile energies = TestKernel();
    // Turning the pore kernel's category to 1 makes it a surface-energy kernel with the same
    // numbers. It has to be installed before the report runs its fit, or report 119 would find no
    // model of its category.
    energies.category = 1;
    InstallKernel(energies);
    AddIsotherm();
    SReportPage page;
    WritePosition(page, 0, 119);
    ASSERT_EQ(Report(119).GetCalculation(0)->GetStatus(), 0);
    const auto tables = Tables(*page.page);
    ASSERT_EQ(tables.size(), 3u);
    // This table has a single row, the total area, where the pore-size page has two summary rows.
    const auto area = table_read_back::Rows(*tables[1]);
    ASSERT_EQ(area.size(), 1u);
    EXPECT_EQ(area[0].second, Fill(7481, Value<DDFTSurfaceArea>(Report(119).GetTotalSurfaceArea()).FormatWithUnits().ToUtf8()));
    const CReportTableData& distribution = *tables[2];
    ASSERT_EQ(distribution.GetColumnCount(), 3u);
    EXPECT_EQ(table_read_back::ColumnTitles(distribution),
              (std::vector<std::string>{Text(7432), Text(7434), Text(7435)}));
    std::vector<double> expected;
    // The kernel's w values serve as energies here, and they are converted for display because the
    // table holds display numbers.
    for (double w : energies.w)
        expected.push_back(DSurfaceEnergy::StaticFormatter().ToDisplay(w));
    ExpectNear(Numbers(*distribution.GetColumn(0)), expected, "energies");
    EXPECT_EQ(Numbers(*distribution.GetColumn(2)).size(), 6u);
}

TEST_F(DFTPages, GoodnessOfFitGraphs)
{
    AddIsotherm();
    Report().GetRegularization().SetType(8);
    SReportPage page;
    // Position 10 is written first, and its last item is handed to position 11 so that both graphs
    // end up on one page in a known order.
    CReportDataItemBase* first = WritePosition(page, 10);
    Report().WritePage(11, page.model, page.page, list, first);
    const auto graphs = Graphs(*page.page);
    ASSERT_EQ(graphs.size(), 2u);
    // The graph that follows another item ends 20 units higher, at 630 instead of 650. The same
    // two heights apply to the result graphs.
    EXPECT_EQ(graphs[0]->GetRect().bottom, 650);
    EXPECT_EQ(graphs[1]->GetRect().bottom, 630);
    // The two positions show the same fit and differ in the pressure axis: position 10 is not
    // linear, position 11 is.
    EXPECT_EQ(graphs[0]->FindAxis(1)->linear, 0);
    EXPECT_EQ(graphs[1]->FindAxis(1)->linear, 1);
    EXPECT_EQ(graphs[0]->GetTitleItem()->GetText().ToUtf8(), Text(7460));
    const DVolumeAdsErr deviation = Value<DVolumeAdsErr>(0.12635184046021167);
    EXPECT_EQ(graphs[0]->GetSubtitleItem()->GetText().ToUtf8(),
              Fill(7464, deviation.GetSecondText().ToUtf8(), deviation.GetUnitText().ToUtf8()));
    const auto curves = Curves(*graphs[0]);
    ASSERT_EQ(curves.size(), 2u);
    const std::string caption = list.GetAt(0)->GetSampleCaption().ToUtf8() + " : ";
    // The measured curve comes first and the fitted one second, both under the caption of the
    // sample.
    EXPECT_EQ(curves[0]->GetTitle().ToUtf8(), caption + Text(5506));
    EXPECT_EQ(curves[1]->GetTitle().ToUtf8(), caption + Text(7407));
    EXPECT_EQ(Numbers(*curves[0], kSlotX).size(), 10u);
    EXPECT_EQ(Numbers(*curves[1], kSlotX).size(), 10u);
    // This is the fitted quantity of the first row in the isotherm table's test, so graph and
    // table have to show the same fit for type 8 smoothing.
    EXPECT_NEAR(Numbers(*curves[1], kSlotY)[0], DVolumeAds::StaticFormatter().ToDisplay(0.00016670310234207734),
                1e-15);
}

TEST_F(DFTPages, FitCurveStyles)
{
    struct SStyle {
        std::uint8_t mode;
        std::uint32_t color;
        std::uint8_t symbol;
    };
    // The kinds run in pairs, measured then fitted: 0 and 1 for the sample, 2 and 3 for the dual
    // sample. Measured curves have mode 2 and a colour of their own, red or green. Fitted ones
    // have mode 1 and are black. The symbol number separates the sample from the dual sample.
    const SStyle styles[] = {{2, ColorWord(255, 0, 0), 0},
                             {1, ColorWord(0, 0, 0), 0},
                             {2, ColorWord(0, 255, 0), 1},
                             {1, ColorWord(0, 0, 0), 1}};
    CReportModel model;
    CReportGraphData graph;
    for (int kind = 0; kind < 4; ++kind) {
        CRSGraphCurveData* curve = CDFTGoodnessOfFitGraph::AddFitCurve(model, graph, CStr(u"t"), kind);
        EXPECT_EQ(curve->GetDrawMode(), styles[kind].mode) << kind;
        EXPECT_EQ(curve->GetColor(), styles[kind].color) << kind;
        EXPECT_EQ(curve->GetSymbol(), styles[kind].symbol) << kind;
        EXPECT_EQ(curve->GetLineStyle(), 0u) << kind;
        EXPECT_TRUE(curve->IsVisible()) << kind;
    }
}

TEST_F(DFTPages, DualFitSplitsItsCurves)
{
    AddIsotherm();
    // Rows 2 to 11 for the sample, 3 to 6 for the dual sample, both with the kernel.
    SDFTCalcInput input;
    input.model1 = *CDFTModelList::Instance().front();
    // Both halves use one kernel and one gas, so the fit can succeed with the single kernel
    // installed. What is tested is how the joint result is split, not the difference between two
    // models.
    input.model2 = input.model1;
    input.adsorptive1 = input.adsorptive2 = u"N2";
    input.temperature1 = input.temperature2 = 77.35;
    // Copies the kernel's isotherm for an inclusive range of rows into the calculation's own
    // vector type: rows 2 to 11 give ten points, rows 3 to 6 give four.
    const auto fill = [](unsigned first, unsigned last, CNumVector<double>& pv, CNumVector<double>& qv) {
        std::vector<double> p;
        std::vector<double> q;
        dft_run_fixture::KernelIsotherm(TestKernel(), first, last, p, q);
        pv = CNumVector<double>(static_cast<unsigned>(p.size()));
        qv = CNumVector<double>(static_cast<unsigned>(q.size()));
        for (unsigned i = 0; i < p.size(); ++i) {
            pv[i] = p[i];
            qv[i] = q[i];
        }
    };
    fill(2, 11, input.pressures1, input.quantities1);
    fill(3, 6, input.pressures2, input.quantities2);
    const CDFTCalc result(input);
    ASSERT_EQ(result.GetStatus(), 0);
    ASSERT_TRUE(result.IsDual());
    // The result holds both isotherms one after the other in joint vectors. The total counts cover
    // both, and the two counts read next mark where the sample ends and the dual sample starts: 14
    // measured points here, of which the last four are the dual sample's.
    const std::size_t measured = result.GetMeasuredPressures().GetCount();
    const std::size_t fitted = result.GetFitPressures().GetCount();
    const auto first = static_cast<std::size_t>(result.GetPointCount1());
    const auto firstFitted = static_cast<std::size_t>(result.GetFittedPointCount1());
    ASSERT_EQ(measured, 14u);

    CReportModel model;
    CReportGraphData graph;
    // One curve is filled four times in turn. The sizes checked show that each fill replaces the
    // earlier points and does not add to them.
    CRSGraphCurveData& curve = *CDFTGoodnessOfFitGraph::AddFitCurve(model, graph, CStr(u"t"), 0);
    const CDFTReportType& report = Report();
    report.FillFirstFitCurve(curve, result);
    EXPECT_EQ(Numbers(curve, kSlotX).size(), firstFitted);
    report.FillSecondFitCurve(curve, result);
    EXPECT_EQ(Numbers(curve, kSlotX).size(), fitted - firstFitted);
    report.FillFirstMeasuredCurve(curve, result);
    EXPECT_EQ(Numbers(curve, kSlotX).size(), first);
    // The dual isotherm's measured points: the first count to the measured total.
    report.FillSecondMeasuredCurve(curve, result);
    ASSERT_EQ(Numbers(curve, kSlotX).size(), measured - first);
    // The dual part starts with row 3 of the kernel. Reading from the start of the joint vector
    // would give row 2 instead, which is what this check tells apart.
    EXPECT_NEAR(Numbers(curve, kSlotX)[0], DPressureRel::StaticFormatter().ToDisplay(TestKernel().p[3]), 1e-15);

    // As the report's result: four curves on the fit page, two more model rows.
    CDFTReportType& dualReport = Report(125);
    // The earlier results are cleared and a finished calculation is appended by hand, so the page
    // and the rows below describe this dual fit without a dual sample file being read.
    dualReport.ClearResults();
    dualReport.GetDualModelSpec().SetIdentifier(CStr(u"Kernel B"));
    dualReport.AppendResult(std::make_shared<CDFTCalc>(input));
    SReportPage page;
    auto* fitPage = dynamic_cast<CDFTGoodnessOfFitGraph*>(dualReport.GetSubReports().GetAt(10));
    ASSERT_NE(fitPage, nullptr);
    // The page is generated straight from the results just appended. Going through WritePosition
    // would call DoInitReport first.
    fitPage->Generate(dualReport, list, dualReport.GetResults(), page.page, page.model, nullptr);
    const auto curves = Curves(*Graphs(*page.page).front());
    ASSERT_EQ(curves.size(), 4u);
    const std::uint32_t colors[] = {ColorWord(255, 0, 0), ColorWord(0, 0, 0), ColorWord(0, 255, 0),
                                    ColorWord(0, 0, 0)};
    // The curves follow the order of the kinds: measured and fitted points of the sample, then
    // measured and fitted points of the dual sample.
    const std::size_t points[] = {first, firstFitted, measured - first, fitted - firstFitted};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(curves[k]->GetColor(), colors[k]) << k;
        EXPECT_EQ(Numbers(*curves[k], kSlotX).size(), points[k]) << k;
    }
    // No dual sample was opened, so there is no description in front of the separator and the
    // title begins with it.
    EXPECT_EQ(curves[2]->GetTitle().ToUtf8(), " : " + Text(5506));
    SReportPage rows;
    CReportParamTable table(rows.page, &rows.last, CStr(), 75, 775, rows.model);
    dualReport.AddModelRows(table, *dualReport.GetCalculation(0));
    const auto written = table_read_back::Rows(*Tables(*rows.page).front());
    // A dual fit has two rows more than the four of a single one. They stand at index 2 and 3,
    // after the report's own model and before the smoothing and deviation.
    ASSERT_EQ(written.size(), 6u);
    EXPECT_EQ(written[2].second, Text(7414));
    EXPECT_EQ(written[3].second, Text(7413) + "Kernel B");
}

TEST_F(DFTPages, ResultGraphExtras)
{
    // The second isotherm is there for the overlay case, which needs another sample to draw. The
    // imported distribution goes to the first sample alone.
    AddIsotherm();
    AddIsotherm();
    CImportedPoreDataSet set;
    set.name = CStr(u"Imported");
    set.sizes = {10, 20, 40};
    set.increments = {0.01, 0.02};
    samples.front()->options.GetImportedPoreDataSets().Append(set);

    struct SCase {
        const char* what;
        int position;           // in the pore-size list: 2 cumulative area .. 9 dV/dlog(W)
        std::uint16_t second;   // the extra
        std::int16_t plotType;
        std::size_t curves;
        int selector;           // the imported series drawn, -1 for none
    };
    // The second value picks the extra: 0 for none, 1 for overlays, 3 for a second quantity and 8
    // for the imported data. An imported distribution is drawn on the four volume positions, 6 to
    // 9, with selectors 0 to 3, and adds no curve to the area graph at position 2.
    const SCase cases[] = {
        {"overlays", 6, 1, 0, 2, -1},
        {"none", 6, 0, 0, 1, -1},
        {"imported on cumulative volume", 6, 8, 0, 2, 0},
        {"imported on incremental volume", 7, 8, 0, 2, 1},
        {"imported on dV/dW", 8, 8, 0, 2, 2},
        {"imported on dV/dlog(W)", 9, 8, 0, 2, 3},
        {"no imported on an area", 2, 8, 0, 1, -1},
        {"second quantity", 6, 3, 1, 2, -1},
    };
    for (const SCase& c : cases) {
        // The same graph object serves several cases, so its extra and plot type are set before
        // the page is written and reset at the end of the loop. Without the reset a case could
        // pass on its settings to the tests of the same position that follow.
        CDFTResultGraph& graph = Graph(c.position);
        graph.SetSecondPlot(c.second);
        graph.SetPlotType(c.plotType);
        SReportPage page;
        WritePosition(page, c.position);
        const auto graphs = Graphs(*page.page);
        ASSERT_EQ(graphs.size(), 1u) << c.what;
        const auto curves = Curves(*graphs[0]);
        ASSERT_EQ(curves.size(), c.curves) << c.what;
        // Plot type 1 changes the main curve to mode 0. The extra curve stays at mode 3 whatever
        // the plot type.
        EXPECT_EQ(curves[0]->GetDrawMode(), c.plotType == 1 ? 0 : 3) << c.what;
        if (c.curves > 1) {
            EXPECT_EQ(curves[1]->GetDrawMode(), 3) << c.what;
        }
        EXPECT_EQ(Numbers(*curves[0], kSlotX).size(), 6u) << c.what;
        if (c.second == 1) {
            EXPECT_EQ(curves[0]->GetTitle(), list.GetAt(0)->GetSampleCaption()) << c.what;
            EXPECT_EQ(curves[1]->GetTitle(), list.GetAt(1)->GetSampleCaption()) << c.what;
        }
        if (c.selector >= 0) {
            EXPECT_EQ(curves[1]->GetTitle().ToUtf8(), "Imported") << c.what;
            CReportModel model;
            CReportGraphData other;
            // The expected points come from the distribution itself, filled into a spare curve
            // with the same selector, so the check is that the page picks the right series and the
            // small-length unit.
            CRSGraphCurveData& expected = *CDFTGoodnessOfFitGraph::AddFitCurve(model, other, CStr(), 0);
            MakeImportedDistribution(set).FillColumns(expected, c.selector,
                                                      CUnitsTypeList(SmallLength_T::Instance()), false);
            EXPECT_EQ(Numbers(*curves[1], kSlotY), Numbers(expected, kSlotY)) << c.what;
        }
        if (c.second == 3) {
            // The second quantity has an axis of its own, number 3, with that quantity's title.
            // Extra value 3 is IncrementalArea here. In the other cases axis 3 must be absent.
            ASSERT_NE(graphs[0]->FindAxis(3), nullptr) << c.what;
            EXPECT_EQ(graphs[0]->FindAxis(3)->GetTitle(),
                      CDFTResultGraph::GetAxisTitle(DFTCategoryPorosity, CDFTResultGraph::IncrementalArea));
            EXPECT_EQ(curves[1]->GetColumnId(kSlotY), curves[1]->GetColumn(kSlotY)->GetId());
            EXPECT_EQ(curves[1]->GetTitle(),
                      CDFTResultGraph::GetShortLabel(DFTCategoryPorosity, CDFTResultGraph::IncrementalArea));
        } else {
            EXPECT_EQ(graphs[0]->FindAxis(3), nullptr) << c.what;
        }
        graph.SetDefaults();
    }
}

TEST_F(DFTPages, ResultGraphAxesAndPlacement)
{
    AddIsotherm();
    CDFTResultGraph& graph = Graph(6);
    // Turning automatic scaling off makes the graph use the two limits below. They are set as raw
    // values, so the axis has to convert them to the display unit, as the checks further down
    // expect.
    graph.GetYAxis().autoScale = 0;
    graph.GetYAxis().minimum.SetRawValue(0.001);
    graph.GetYAxis().maximum.SetRawValue(0.004);
    SReportPage page;
    CReportDataItemBase* first = WritePosition(page, 6);
    // The same position is written twice, first alone and then behind the first graph, to compare
    // the two rectangles. Only the bottom edge changes, from 650 to 630.
    Report().WritePage(6, page.model, page.page, list, first);
    const auto graphs = Graphs(*page.page);
    ASSERT_EQ(graphs.size(), 2u);
    EXPECT_EQ(graphs[0]->GetRect(), (SReportRect{75, 0, 775, 650}));
    EXPECT_EQ(graphs[1]->GetRect(), (SReportRect{75, 0, 775, 630}));
    const CRSGraphAxisData& y = *graphs[0]->FindAxis(2);
    EXPECT_EQ(y.autoMinimum, 0);
    EXPECT_EQ(y.autoMaximum, 0);
    EXPECT_NEAR(y.minimum, DDFTPoreVolume::StaticFormatter().ToDisplay(0.001), 1e-15);
    EXPECT_NEAR(y.maximum, DDFTPoreVolume::StaticFormatter().ToDisplay(0.004), 1e-15);
    // The fixed limits were given for the Y axis alone, so the X axis keeps its automatic minimum
    // and its non-linear scale.
    EXPECT_EQ(graphs[0]->FindAxis(1)->linear, 0);
    EXPECT_EQ(graphs[0]->FindAxis(1)->autoMinimum, 1);
    EXPECT_EQ(graphs[0]->GetTitleItem()->GetText().ToUtf8(),
              Fill(7470, Text(7569), Text(7471)));
}

TEST_F(DFTPages, SummaryBlocks)
{
    AddIsotherm();
    SReportPage pore;
    // WriteSummaryBlock takes the results the report already holds, so the fit is run first. Item
    // 0 is the isotherm added above.
    ASSERT_TRUE(Report().DoInitReport(list, 1));
    Report().WriteSummaryBlock(pore.page, pore.model, 0, list, nullptr);
    auto tables = Tables(*pore.page);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0]->GetColumnCount(), 5u);
    EXPECT_EQ(table_read_back::Columns(*tables[0])[1], (std::vector<std::string>{"<=", ">="}));
    EXPECT_TRUE(Report().IsSummaryBlockOn());

    SReportPage energy;
    ASSERT_TRUE(Report(119).DoInitReport(list, 1));
    Report(119).WriteSummaryBlock(energy.page, energy.model, 0, list, nullptr);
    tables = Tables(*energy.page);
    ASSERT_EQ(tables.size(), 1u);
    // The surface-energy block is the single row with the total area, in contrast to the
    // five-column table of the pore-size block.
    EXPECT_EQ(table_read_back::Rows(*tables[0]).size(), 1u);
}

TEST_F(DFTPages, TheSummaryPageShowsTheBlock)
{
    AddIsotherm();
    CSummaryReportType summary(nullptr, 0);
    summary.SetDefaults();
    summary.reportFlag = 1;
    summary.showDFTPoreSize = 1;
    SReportPage page;
    // The test makes no DoInitReport call before this, yet the block must show the fit's widths:
    // writing the summary page is what brings the results in.
    summary.WritePage(0, page.model, page.page, list, nullptr);
    const auto tables = Tables(*page.page);
    // The block is found by its title, since the page may hold other tables and its place among
    // them is not fixed here.
    const auto block = std::find_if(tables.begin(), tables.end(), [](const CReportTableData* table) {
        return table->GetTitle().ToUtf8() == Text(7392);
    });
    ASSERT_NE(block, tables.end());
    ASSERT_EQ((*block)->GetColumnCount(), 5u);
    EXPECT_EQ(table_read_back::Columns(**block)[2][0], Value<DPoreWidth>(28).FormatWithUnits().ToUtf8());

    summary.showDFTPoreSize = 0;
    SReportPage without;
    summary.WritePage(0, without.model, without.page, list, nullptr);
    // With the flag off, the same list must give a page without a table of that title. The page is
    // a new one, so nothing from the first run can be found on it.
    for (const CReportTableData* table : Tables(*without.page))
        EXPECT_NE(table->GetTitle().ToUtf8(), Text(7392));
}

TEST_F(DFTPages, AFitThatFailedGivesTheSummaryNothing)
{
    // Both DFT blocks asked for; the surface-energy model turned to a type of which no
    // kernel is installed, so its fit fails and only its error page speaks of it.
    AddIsotherm();
    Report(119).GetModelSpec().SetDFTType(DFTTypeClassical);
    CSummaryReportType summary(nullptr, 0);
    summary.SetDefaults();
    summary.reportFlag = 1;
    // Everything is switched off first and the two DFT blocks are switched on afterwards. In the
    // other order SelectAll(0) would clear them again.
    summary.SelectAll(0);
    summary.showDFTPoreSize = 1;
    summary.showDFTSurfaceEnergy = 1;
    // Each item of the page: a table as its title in brackets and its cells column by
    // column, a text as itself.
    const auto written = [&] {
        // A new page for each call keeps the two runs of the test apart, and writing it again
        // picks up the model type changed in between.
        SReportPage page;
        summary.WritePage(0, page.model, page.page, list, nullptr);
        std::vector<std::string> shown;
        for (const auto& node : page.page->GetItems()) {
            if (const auto* text = dynamic_cast<const CReportTextData*>(node.GetObject()))
                shown.push_back(text->GetText().ToUtf8());
            const auto* table = dynamic_cast<const CReportTableData*>(node.GetObject());
            // Text items were added above and end here, as do items that are neither text nor
            // table. What remains is a table.
            if (table == nullptr)
                continue;
            shown.push_back("[" + table->GetTitle().ToUtf8() + "]");
            for (const std::vector<std::string>& column : table_read_back::Columns(*table))
                shown.insert(shown.end(), column.begin(), column.end());
        }
        return shown;
    };
    // The pore-size block with the fit's volume and area (0.0063 cm³/g up to 28 Å,
    // 11 m²/g down to 5 Å), and no untitled "Total surface area: 0.000 m²/g" after it.
    const std::vector<std::string> poreBlock{
        "[" + Text(7392) + "]",
        Text(7491),
        Text(7493),
        "<=",
        ">=",
        Value<DPoreWidth>(28).FormatWithUnits().ToUtf8(),
        Value<DPoreWidth>(5).FormatWithUnits().ToUtf8(),
        ":",
        ":",
        Fill(7495, Value<DDFTPoreVolume>(0.0063).FormatWithUnits().ToUtf8()),
        Fill(7494, Value<DDFTSurfaceArea>(11).FormatWithUnits().ToUtf8())};
    // The page begins with its "[Summary]" title, and the pore block has to follow as the last
    // thing on it. Comparing the whole list is what proves that the failed fit adds no item.
    std::vector<std::string> expected{"[Summary]"};
    expected.insert(expected.end(), poreBlock.begin(), poreBlock.end());
    EXPECT_EQ(written(), expected);
    // Status 1 confirms that the surface-energy fit was attempted and failed, so its absence from
    // the page is not due to the block being skipped. It is read after the page was written, when
    // the result exists.
    EXPECT_EQ(Report(119).GetCalculation(0)->GetStatus(), 1);

    // With the pore-size fit failing too the page says it has nothing.
    Report(118).GetModelSpec().SetDFTType(DFTTypeClassical);
    // With neither fit giving a block, the title stays and a single message takes the place of the
    // tables.
    EXPECT_EQ(written(), (std::vector<std::string>{"[Summary]", "No summary items are selected or available."}));
}

}  // namespace VESTRA_TEST_FILE
