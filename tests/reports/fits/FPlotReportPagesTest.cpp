// The F-plot's pages over a run: page count and titles, the error page, the table of the
// worked example, quantities that print as 0, the graph's scaling and its curves with
// overlays compared with their own references, and the options listing.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "reports/model/options/ExportOptions.h"
#include "tests/reports/fits/FPlotSampleFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using fplot_test::FPlotRun;
using fplot_test::Points;
using fplot_test::Reference;
using fplot_test::Sample;

// Copies the item pointers in page order, so a test can pick a table or graph by its position on
// the page.
std::vector<CReportDataItemBase*> Items(const CReportTypeData& page)
{
    std::vector<CReportDataItemBase*> items;
    for (const auto& node : page.GetItems())
        items.push_back(node.GetObject());
    return items;
}

// The item must be a table, because the cast is dereferenced unchecked. Rows count from 0 and
// leave out the column title, which is read from the column itself.
CStr Cell(CReportDataItemBase* item, std::size_t column, std::size_t row)
{
    return dynamic_cast<CReportTableData*>(item)->GetColumn(column)->GetCellText(row);
}

std::vector<const CRSGraphCurveData*> Curves(const CReportGraphData& graph)
{
    std::vector<const CRSGraphCurveData*> curves;
    for (const auto& node : graph.GetCurves())
        curves.push_back(node.GetObject());
    return curves;
}

// In the F-plot's curves slot 0 holds the relative pressures and slot 1 the ratios to the
// reference, index for index.
std::vector<double> Numbers(const CRSGraphCurveData* curve, std::size_t slot)
{
    return curve->GetColumn(slot)->GetNumbers();
}

// Builds the expected title from the sample caption, text 7348 and the reference file's bare name,
// so "/data/ref.SMP" shows up as "ref.SMP". The two blanks before the equals sign are part of the
// comparison.
CStr CurveTitle(const CStr& caption, const char* file)
{
    return CStr(boost::wformat(L"%s : %s  = %s") % caption.ToWide() % CStr(7348u).ToWide() % file);
}

// Adds a model to write pages into. As a member of the derived class it is destroyed before the
// samples and isotherms of FPlotRun that the pages were written from. Tests that loop over cases
// keep adding pages to the same model, so they look only at the pages they have just been given.
class FPlotPages : public FPlotRun {
protected:
    // Runs the report as the generator does and writes each of its pages into a page of
    // its own.
    std::vector<CReportTypeData*> Generate()
    {
        // The run is initialised before the page count is asked for, since an isotherm that fails
        // adds an error page. EXPECT is used because an ASSERT cannot return from a function that
        // has a value.
        EXPECT_TRUE(Report().DoInitReport(list, static_cast<unsigned int>(Report().GetDataItemCount(list))));
        std::vector<CReportTypeData*> pages;
        for (int p = 0; p < Report().GetPageCount(); ++p) {
            // Pages are added in ascending order, so the index in the returned vector is also the
            // report's page number.
            pages.push_back(model.AddReportType(Report().GetPageTitle(p)));
            Report().WritePage(p, model, pages.back(), list, nullptr);
        }
        return pages;
    }
    // Needs a page with at least one item; the result is null if the first item is not a graph.
    CReportGraphData* GraphOf(CReportTypeData* page) { return dynamic_cast<CReportGraphData*>(Items(*page)[0]); }

    CReportModel model;
};

}  // namespace

TEST_F(FPlotPages, CountAndTitlesFollowTheFlagsInOrder)
{
    // The titles are the text numbers expected after the common prefix, text 7321: 3070 for the
    // error page, 3071 for the table and 3072 for the graph.
    struct SCase {
        bool failedOverlay;
        std::uint16_t table, graph;
        std::vector<unsigned int> titles;
    };
    // The failing overlay has a single point at 0.95, past the first sample's last reference point
    // at 0.9. Its error page comes first and does not depend on the table flag, as the third case
    // shows.
    const SCase cases[] = {
        {false, 1, 1, {3071, 3072}},
        {true, 1, 1, {3070, 3071, 3072}},
        {true, 0, 1, {3070, 3072}},
        {false, 0, 0, {}},
    };
    for (const SCase& c : cases) {
        // The isotherms go first because they were built on pointers to the samples and on the
        // table lists. Emptying the samples also restarts the file names at s0.SMP and gives each
        // case a report with default options, so no flag carries over.
        list.Clear();
        samples.clear();
        tableLists.clear();
        AddIsotherm(Sample()).SetReference("/data/ref.SMP", Reference());
        AddIsotherm(c.failedOverlay ? Points{{0.95, 1}} : Sample());
        // Report() is the first sample's own report type, so the flags can be set only after an
        // isotherm has been added.
        Report().SetShowTablePage(c.table);
        Report().SetShowFPlot(c.graph);
        EXPECT_TRUE(Report().DoInitReport(list, 2));
        ASSERT_EQ(Report().GetPageCount(), static_cast<int>(c.titles.size()));
        for (std::size_t p = 0; p < c.titles.size(); ++p)
            EXPECT_EQ(Report().GetPageTitle(static_cast<int>(p)), CStr(7321u) + CStr(c.titles[p]));
        // One index past the last page gives an empty title; with both pages off and no error that
        // is already index 0.
        EXPECT_EQ(Report().GetPageTitle(static_cast<int>(c.titles.size())), CStr());
    }
}

TEST_F(FPlotPages, TheErrorPageHoldsTheErrorList)
{
    AddIsotherm(Sample()).SetReference("/data/ref.SMP", Reference());
    AddIsotherm({{0.95, 1}});
    // Asks for overlays on the graph, so the run takes in the second isotherm, whose only point
    // has no counterpart in the reference.
    Report().GetPlot().SetFlag(kPlotSecondCurves, true);
    const std::vector<CReportTypeData*> pages = Generate();
    ASSERT_EQ(pages.size(), 3u);
    const std::vector<CReportDataItemBase*> errors = Items(*pages[0]);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(Cell(errors[0], 0, 0), CStr(5422u));
    EXPECT_EQ(Cell(errors[0], 0, 4), CStr(7344u));
}

// Of the six sample points, 0.02 and 0.95 lie outside the reference span of 0.05 to 0.9 and get no
// row, which leaves four.
TEST_F(FPlotPages, TablePageOfTheWorkedExample)
{
    AddIsotherm(Sample()).SetReference("/data/ref.SMP", Reference());
    Report().SetShowFPlot(0);
    const std::vector<CReportTypeData*> pages = Generate();
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<CReportDataItemBase*> items = Items(*pages[0]);
    ASSERT_EQ(items.size(), 2u);
    auto* reference = dynamic_cast<CReportTableData*>(items[0]);
    EXPECT_EQ(reference->GetTitle(), CStr(7323u));
    EXPECT_EQ(items[0]->GetRect().left, 75);
    EXPECT_EQ(items[0]->GetRect().right, 775);
    EXPECT_EQ(Cell(items[0], 0, 0), CStr(7348u));
    EXPECT_EQ(Cell(items[0], 1, 0), CStr(u"/data/ref.SMP"));

    auto* points = dynamic_cast<CReportTableData*>(items[1]);
    ASSERT_EQ(points->GetColumnCount(), 4u);
    // The title is a single blank, not an empty text.
    EXPECT_EQ(points->GetTitle(), CStr(u" "));
    EXPECT_EQ(points->GetColumn(0)->title, CStr(LoadFormat(7330) % DPressureRel().GetUnitText().ToWide()));
    EXPECT_EQ(points->GetColumn(1)->title, CStr(LoadFormat(7331) % DVolumeAds().GetUnitText().ToWide()));
    EXPECT_EQ(points->GetColumn(2)->title, CStr(LoadFormat(7340) % DVolumeAds().GetUnitText().ToWide()));
    EXPECT_EQ(points->GetColumn(3)->title, CStr(7341u));
    // The last column is the sample quantity divided by the reference quantity: 55 / 50 = 1.1,
    // 71.4 / 68 = 1.05, 121 / 110 = 1.1 and 190 / 200 = 0.95. Relative pressures print with nine
    // decimals, everything else with four.
    const std::vector<std::vector<const char16_t*>> rows{
        {u"0.100000000", u"55.0000", u"50.0000", u"1.1000"},
        {u"0.300000000", u"71.4000", u"68.0000", u"1.0500"},
        {u"0.700000000", u"121.0000", u"110.0000", u"1.1000"},
        {u"0.900000000", u"190.0000", u"200.0000", u"0.9500"},
    };
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (std::size_t c = 0; c < 4; ++c)
            EXPECT_EQ(Cell(items[1], c, row), CStr(rows[row][c])) << row << "," << c;
    EXPECT_EQ(points->GetColumn(0)->GetRowCount(), 4u);
    // The points table refers to the reference table through that item's id, so the two must be
    // written in this order for the id to be known.
    EXPECT_EQ(items[1]->GetLinkId(0), static_cast<std::int32_t>(items[0]->GetId()));
    EXPECT_EQ(items[1]->GetLinkKind(0), 6u);
}

TEST_F(FPlotPages, AReferenceQuantityThatPrintsAsZero)
{
    // At 0.3 the reference prints as 0.0000 but is not 0; at 0.5 it is exactly 0.
    AddIsotherm({{0.1, 55}, {0.3, 1}, {0.5, 2}, {0.7, 121}})
        .SetReference("/data/ref.SMP", {{0.1, 50}, {0.3, 0.00001}, {0.5, 0}, {0.7, 110}});
    const std::vector<CReportTypeData*> pages = Generate();
    ASSERT_EQ(pages.size(), 2u);
    auto* table = dynamic_cast<CReportTableData*>(Items(*pages[0])[1]);
    // The numbers behind the cells are read as well, because a missing ratio is stored as NaN and
    // prints as an empty cell. The table leaves out the ratio at 0.3 too, although 0.00001 could
    // be divided by, since the reference beside it reads 0.0000.
    const std::vector<double> ratios = table->GetColumn(3)->dataSetColumn->GetNumbers();
    ASSERT_EQ(ratios.size(), 4u);
    EXPECT_NEAR(ratios[0], 1.1, 1e-12);
    EXPECT_TRUE(std::isnan(ratios[1]));
    EXPECT_TRUE(std::isnan(ratios[2]));
    EXPECT_EQ(Cell(table, 3, 1), CStr());
    EXPECT_NEAR(ratios[3], 1.1, 1e-12);

    const std::vector<const CRSGraphCurveData*> curves = Curves(*GraphOf(pages[1]));
    ASSERT_EQ(curves.size(), 1u);
    // The curve goes by the stored value and not the printed one: 0.3 stays, with 1 / 0.00001 =
    // 100000, and only 0.5 is dropped, where the division would be by 0. The tolerance below is
    // wider because neighbouring doubles near 100000 are already more than 1e-12 apart.
    EXPECT_EQ(Numbers(curves[0], 0), (std::vector<double>{0.1, 0.3, 0.7}));
    EXPECT_NEAR(Numbers(curves[0], 1)[1], 1e5, 1e-6);
}

TEST_F(FPlotPages, GraphScalingFollowsThePlotOptions)
{
    struct SCase {
        const char* name;
        bool autoX, autoY;
        double x0, x1;  // stored x minimum and maximum
        double low, high;
        std::uint8_t reversed;
    };
    // Manual bounds reach the axis in ascending order, with the reversed flag recording that they
    // were swapped: 0.6 to 0.2 becomes 0.2 to 0.6, reversed. Equal bounds count as reversed too.
    // In the automatic case low and high are not compared.
    const SCase cases[] = {
        {"automatic", true, true, 0.2, 0.6, 0.0, 0.0, 0},
        {"manual", false, false, 0.2, 0.6, 0.2, 0.6, 0},
        {"maximum below minimum", false, false, 0.6, 0.2, 0.2, 0.6, 1},
        {"equal bounds", false, false, 0.4, 0.4, 0.4, 0.4, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        list.Clear();
        samples.clear();
        tableLists.clear();
        AddIsotherm(Sample()).SetReference("/data/ref.SMP", Reference());
        Report().SetShowTablePage(0);
        CPlotData& plot = Report().GetPlot();
        plot.SetFlag(kPlotXAutomatic, c.autoX);
        plot.SetFlag(kPlotYAutomatic, c.autoY);
        // Each point carries one bound of both axes, so y runs from 0.5 to 1.5 in every case and
        // is never reversed.
        plot.SetMinimum(CVXPoint(c.x0, 0.5));
        plot.SetMaximum(CVXPoint(c.x1, 1.5));
        const std::vector<CReportTypeData*> pages = Generate();
        ASSERT_EQ(pages.size(), 1u);
        CReportGraphData* graph = GraphOf(pages[0]);
        ASSERT_NE(graph, nullptr);
        EXPECT_EQ(graph->GetTitleItem()->GetText(), CStr(7324u));
        EXPECT_EQ(graph->GetLegend().placement, 2);
        const CRSGraphAxisData* x = graph->FindAxis(1);
        const CRSGraphAxisData* y = graph->FindAxis(2);
        ASSERT_NE(x, nullptr);
        ASSERT_NE(y, nullptr);
        EXPECT_EQ(x->kind, kAxisBottomX);
        EXPECT_EQ(y->kind, kAxisLeftY);
        EXPECT_EQ(x->GetTitle(), CStr(LoadFormat(7325) % DPressureRel().GetUnitText().ToWide()));
        EXPECT_EQ(y->GetTitle(), CStr(7326u));
        EXPECT_EQ(x->reversed, c.reversed);
        EXPECT_EQ(y->reversed, 0);
        // An automatic axis still starts at a fixed 0 and leaves only its maximum open; the stored
        // 0.2 and 0.6 must not show through. Both axes share this branch because autoX and autoY
        // are equal in each case.
        if (c.autoX) {
            EXPECT_EQ(x->minimum, 0.0);
            EXPECT_EQ(x->autoMinimum, 0);
            EXPECT_EQ(x->autoMaximum, 1);
            EXPECT_EQ(y->minimum, 0.0);
            EXPECT_EQ(y->autoMaximum, 1);
        } else {
            EXPECT_EQ(x->minimum, c.low);
            EXPECT_EQ(x->maximum, c.high);
            EXPECT_EQ(x->autoMaximum, 0);
            EXPECT_EQ(y->minimum, 0.5);
            EXPECT_EQ(y->maximum, 1.5);
        }
    }
}

TEST_F(FPlotPages, OverlaysAreComparedWithTheReferenceOfTheirOwnFile)
{
    AddIsotherm(Sample()).SetReference("/data/ref.SMP", Reference());
    // Twice the reference quantity halves the ratio, so the second curve tells its own reference
    // apart from the first sample's: at 0.1 it gives 55 / 100 = 0.55 and not 1.1.
    Points doubled = Reference();
    for (auto& point : doubled)
        point.second *= 2;
    AddIsotherm(Sample()).SetReference("/data/twice.SMP", doubled);
    // This overlay's own reference has no points: its curve stays empty.
    AddIsotherm(Sample()).SetReference("/data/none.SMP", {});
    Report().SetShowTablePage(0);
    Report().GetPlot().SetFlag(kPlotSecondCurves, true);
    const std::vector<CReportTypeData*> pages = Generate();
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<const CRSGraphCurveData*> curves = Curves(*GraphOf(pages[0]));
    ASSERT_EQ(curves.size(), 3u);
    EXPECT_EQ(curves[0]->GetTitle(), CurveTitle(Isotherm(0).GetSampleCaption(), "ref.SMP"));
    EXPECT_EQ(curves[1]->GetTitle(), CurveTitle(Isotherm(1).GetSampleCaption(), "twice.SMP"));
    EXPECT_EQ(curves[2]->GetTitle(), CurveTitle(Isotherm(2).GetSampleCaption(), "none.SMP"));
    const std::vector<double> ratios{1.1, 1.05, 1.1, 0.95};
    // Dividing by i + 1 leaves the first curve's ratios as they are and halves the second's. The
    // third curve has no points and is checked on its own.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Numbers(curves[i], 0), (std::vector<double>{0.1, 0.3, 0.7, 0.9}));
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_NEAR(Numbers(curves[i], 1)[k], ratios[k] / (i + 1), 1e-12);
    }
    EXPECT_TRUE(Numbers(curves[2], 0).empty());
    // Colour and symbol follow the curve's position, and the empty curve keeps its place in that
    // count.
    for (int i = 0; i < 3; ++i) {
        const auto index = static_cast<std::uint16_t>(i);
        EXPECT_EQ(curves[i]->GetColor(), CurveColorFromIndex(index));
        EXPECT_EQ(curves[i]->GetSymbol(), CurveSymbolFromIndex(index));
        EXPECT_EQ(curves[i]->GetDrawMode(), 3);
        EXPECT_EQ(curves[i]->GetLineStyle(), 0u);
        EXPECT_TRUE(curves[i]->IsVisible());
    }
}

TEST_F(FPlotPages, OptionsListingRows)
{
    struct SCase {
        const char* name;
        std::uint16_t graph;
        bool autoX, autoY;
        std::vector<unsigned int> rows;
    };
    // With the graph off the listing ends after the first three rows. A manual axis adds its range
    // row straight after the axis row: 6381 after 6376, 6382 after 6377.
    const SCase cases[] = {
        {"graph off", 0, true, true, {7348, 7323, 7324}},
        {"automatic axes", 1, true, true, {7348, 7323, 7324, 6380, 6376, 6377}},
        {"manual axes", 1, false, false, {7348, 7323, 7324, 6380, 6376, 6381, 6377, 6382}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        list.Clear();
        samples.clear();
        tableLists.clear();
        AddIsotherm(Sample()).SetReference("/data/ref.SMP", Reference());
        Report().SetShowFPlot(c.graph);
        Report().GetPlot().SetFlag(kPlotXAutomatic, c.autoX);
        Report().GetPlot().SetFlag(kPlotYAutomatic, c.autoY);
        Report().GetPlot().SetMinimum(CVXPoint(0.1, 0.5));
        Report().GetPlot().SetMaximum(CVXPoint(0.8, 1.5));
        // The listing is written from the options alone, without initialising a run; the isotherm
        // is added only because Report() needs a first sample.
        CReportTypeData* page = model.AddReportType(CStr(u"options"));
        CExportOptions options;
        options.flags[0] = 1;
        Report().AddOptionsSummary(page, model, options, nullptr);
        const std::vector<CReportDataItemBase*> items = Items(*page);
        ASSERT_EQ(items.size(), 1u);
        auto* table = dynamic_cast<CReportTableData*>(items[0]);
        EXPECT_EQ(table->GetTitle(), CStr(7322u));
        ASSERT_EQ(table->GetColumn(0)->GetRowCount(), c.rows.size());
        for (std::size_t r = 0; r < c.rows.size(); ++r)
            EXPECT_EQ(Cell(items[0], 0, r), CStr(c.rows[r])) << r;
        EXPECT_EQ(Cell(items[0], 1, 0), CStr(u"/data/ref.SMP"));
        // With both axes manual the x range lands in row 5 and the y range in row 7, counted from
        // 0. Pressures print with nine decimals and ratios with four.
        if (!c.autoX) {
            EXPECT_EQ(Cell(items[0], 1, 5), CStr(u"0.100000000 to 0.800000000 ") + DPressureRel().GetUnitText());
            EXPECT_EQ(Cell(items[0], 1, 7), CStr(u"0.5000 to 1.5000 ") + DGeneric4().GetUnitText());
        }
    }
}

}  // namespace VESTRA_TEST_FILE
