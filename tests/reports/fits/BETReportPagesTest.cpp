// The BET report's pages over a run: page count and titles, the error page alone on page
// 0 with the other pages in order after it, the table of results and fitted points, the
// BET plot and the isotherm with its model curve.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/BETCalculation.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphOverlayData.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "tests/reports/fits/BETSampleFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using bet_test::BETRun;
using bet_test::Points;
using bet_test::S1;

// The fit in these tests takes points from 0.05 to 0.30. The lowest pressure here is 0.35, so
// nothing is left to fit and the isotherm ends in the error page.
const Points kAboveFitRange{{0.35, 80}, {0.45, 90}, {0.60, 110}};

// Lists the page's items in page order as borrowed pointers. They stay usable only as long as the
// model that holds the page.
std::vector<CReportDataItemBase*> Items(const CReportTypeData& page)
{
    std::vector<CReportDataItemBase*> items;
    for (const auto& node : page.GetItems())
        items.push_back(node.GetObject());
    return items;
}

// Takes the column before the row. The cast is not checked, so the item passed in must be a table.
CStr Cell(CReportDataItemBase* item, std::size_t column, std::size_t row)
{
    return dynamic_cast<CReportTableData*>(item)->GetColumn(column)->GetCellText(row);
}

// Slot 0 holds a curve's x values and slot 1 its y values. The result is a copy, so callers can
// index it directly.
std::vector<double> Numbers(const CRSGraphCurveData* curve, std::size_t slot)
{
    return curve->GetColumn(slot)->GetNumbers();
}

CStr Label(const CUnitsType& type)
{
    return GetBaseUnits().GetLabel(CUnitsTypeList(type), false);
}

class BETPages : public BETRun {
protected:
    // Runs the report as the generator does and writes each of its pages into a page of
    // its own.
    std::vector<CReportTypeData*> Generate()
    {
        // The calculation has to run before any page is written, as WritePage without it gives a
        // single line of text. The page count is also read only afterwards, because a failed
        // isotherm adds the error page.
        EXPECT_TRUE(Report().DoInitReport(list, static_cast<unsigned int>(Report().GetDataItemCount(list))));
        std::vector<CReportTypeData*> pages;
        for (int p = 0; p < Report().GetPageCount(); ++p) {
            pages.push_back(model.AddReportType(Report().GetPageTitle(p)));
            // The null pointer says that nothing precedes the page's first item. Each page gets
            // its own report type in the model, so pages[p] holds the items of page p and no
            // others.
            Report().WritePage(p, model, pages.back(), list, nullptr);
        }
        return pages;
    }

    // Holds the pages that Generate returns pointers to, so it lives as long as the fixture.
    CReportModel model;
};

}  // namespace

TEST_F(BETPages, CountAndTitlesFollowTheFlagsInOrder)
{
    // Title 3070 is the error page, 3071 the table, 8266 the BET plot and 8265 the isotherm. The
    // error page has no flag of its own: it comes first whenever an isotherm failed, and the
    // others keep their order with no gap for those switched off.
    struct SCase {
        bool failedOverlay;
        std::vector<int> flags;  // table, BET plot, isotherm
        std::vector<unsigned int> titles;
    };
    const SCase cases[] = {
        {false, {1, 1, 1}, {3071, 8266, 8265}},
        {true, {0, 1, 0}, {3070, 8266}},
        {true, {1, 0, 1}, {3070, 3071, 8265}},
        {false, {0, 0, 0}, {}},
    };
    for (const SCase& c : cases) {
        // Each case builds its run anew, so that the first sample, whose options steer the report,
        // and the overlay are the ones added below. The isotherms go before the samples they were
        // made from.
        list.Clear();
        samples.clear();
        tableLists.clear();
        AddIsotherm(S1());
        AddIsotherm(c.failedOverlay ? kAboveFitRange : S1());
        Report().SetGraphFlag(CBETReportType::Overlay, 1);
        Report().SetGraphFlag(CBETReportType::Overlay2, 1);
        Report().SetPageFlag(CBETReportType::Table, static_cast<std::uint16_t>(c.flags[0]));
        Report().SetPageFlag(CBETReportType::BETPlot, static_cast<std::uint16_t>(c.flags[1]));
        Report().SetPageFlag(CBETReportType::IsothermPlot, static_cast<std::uint16_t>(c.flags[2]));
        Report().DoInitReport(list, 2);
        ASSERT_EQ(Report().GetPageCount(), static_cast<int>(c.titles.size()));
        for (std::size_t p = 0; p < c.titles.size(); ++p)
            EXPECT_EQ(Report().GetPageTitle(static_cast<int>(p)), CStr(6065u) + CStr(c.titles[p]));
        // One past the last page there is no title. In the last case, with all flags off, this
        // already holds for page 0.
        EXPECT_EQ(Report().GetPageTitle(static_cast<int>(c.titles.size())), CStr());
    }
}

TEST_F(BETPages, TheErrorPageHoldsOnlyTheErrorsAndThePagesFollowInOrder)
{
    AddIsotherm(S1());
    AddIsotherm(kAboveFitRange);
    Report().SetGraphFlag(CBETReportType::Overlay2, 1);
    Report().SetPageFlag(CBETReportType::IsothermPlot, 1);
    const std::vector<CReportTypeData*> pages = Generate();
    // Error page, table, BET plot and isotherm. Only the isotherm page is switched on here; the
    // table and the BET plot are on from the start.
    ASSERT_EQ(pages.size(), 4u);

    const std::vector<CReportDataItemBase*> errors = Items(*pages[0]);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(Cell(errors[0], 0, 0), CStr(5422u));
    EXPECT_EQ(Cell(errors[0], 0, 4), CStr(5211u));

    const std::vector<CReportDataItemBase*> table = Items(*pages[1]);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(dynamic_cast<CReportTableData*>(table[0])->GetTitle(), CStr(5170u));

    const std::vector<CReportDataItemBase*> plot = Items(*pages[2]);
    ASSERT_EQ(plot.size(), 1u);
    EXPECT_EQ(dynamic_cast<CReportGraphData*>(plot[0])->GetTitleItem()->GetText(), CStr(5202u));

    const std::vector<CReportDataItemBase*> isotherm = Items(*pages[3]);
    ASSERT_EQ(isotherm.size(), 1u);
    EXPECT_EQ(dynamic_cast<CReportGraphData*>(isotherm[0])->GetTitleItem()->GetText(), CStr(5203u));
}

TEST_F(BETPages, TablePageOfTheHandCheckedIsotherm)
{
    AddIsotherm(S1());
    const std::vector<CReportTypeData*> pages = Generate();
    ASSERT_EQ(pages.size(), 2u);
    const std::vector<CReportDataItemBase*> items = Items(*pages[0]);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->GetRect().left, 75);
    EXPECT_EQ(items[0]->GetRect().right, 775);
    // Unit texts are fetched and not written out, so the expected cells follow the units in force.
    // The numbers are fixed text and also pin the rounding of each row.
    const CStr transformUnit = DBETTransform().GetUnitText();
    // The rows agree with the BET equation. One over slope plus intercept, 1 / (0.016539 +
    // 0.000138), is about 59.96, the monolayer capacity in the fifth row. 59.9626 x 0.162 nm² x
    // 6.022e23 / 22414 cm³ then gives about 260.99 m², the area in the first row. Values without a
    // unit still end in the space that would separate it.
    const CStr values[] = {
        CStr(u"260.9919 \u00B1 0.5721 ") + CStr(5173u),
        CStr(u"0.016539 \u00B1 0.000036 ") + transformUnit,
        CStr(u"0.000138 \u00B1 0.000007 ") + transformUnit,
        CStr(u"121.223299 "),
        CStr(u"59.9626 ") + DVolumeAds().GetUnitText(),
        CStr(u"0.9999858 "),
        CStr(u"0.1620 ") + CStr(5112u),
    };
    const unsigned int names[] = {5171, 5174, 5175, 5176, 5177, 5180, 5181};
    for (std::size_t row = 0; row < 7; ++row) {
        EXPECT_EQ(Cell(items[0], 0, row), CStr(names[row])) << row;
        EXPECT_EQ(Cell(items[0], 1, row), values[row]) << row;
    }
    // Row 7 lies past the seven results and gives an empty text.
    EXPECT_EQ(Cell(items[0], 0, 7), CStr());

    auto* points = dynamic_cast<CReportTableData*>(items[1]);
    ASSERT_EQ(points->GetColumnCount(), 3u);
    EXPECT_EQ(points->GetColumn(0)->title, CStr(LoadFormat(5183) % Label(GasRelativePressure_T::Instance()).ToWide()));
    EXPECT_EQ(points->GetColumn(2)->title.ToUtf8(), "1/[Q(p°/p - 1)] (g/cm³ STP)");
    const std::int32_t widths[] = {90, 80, 100};
    const std::int32_t decimals[] = {9, 4, 6};
    // The decimals show in the cells: nine for the pressure turn 0.05 into 0.050000000. Eight rows
    // are the fitted points from 0.05 to 0.30, not the whole isotherm.
    for (std::size_t c = 0; c < 3; ++c) {
        EXPECT_EQ(points->GetColumn(c)->columnWidth, widths[c]);
        EXPECT_EQ(points->GetColumn(c)->decimals, decimals[c]);
        EXPECT_EQ(points->GetColumn(c)->GetRowCount(), 8u);
    }
    EXPECT_EQ(Cell(items[1], 0, 0), CStr(u"0.050000000"));
    EXPECT_EQ(Cell(items[1], 0, 7), CStr(u"0.300000000"));
    // Items follow each other with the usual gap.
    EXPECT_EQ(items[1]->GetLinkId(0), static_cast<std::int32_t>(items[0]->GetId()));
    EXPECT_EQ(items[1]->GetLinkKind(0), 6u);
}

TEST_F(BETPages, BETPlotWithTheFitLineAndTheOtherSet)
{
    // Only the first sample's range is widened, to 0.02 to 0.40. Its points outside the fitted
    // 0.05 to 0.30 become the linked curve, drawn apart from the eight fitted ones. The overlay's
    // sample keeps its own range, and its linked curve stays empty.
    AddIsotherm(S1()).BET().GetPressureRange()->Set(0.02, 0.40, 1);
    AddIsotherm(S1());
    Report().SetPageFlag(CBETReportType::Table, 0);
    Report().SetGraphFlag(CBETReportType::Overlay, 1);
    Report().SetGraphFlag(CBETReportType::AutoX, 0);
    // The x bounds are given in falling order on purpose. The axis must sort them to 0.1 and 0.4
    // and mark itself reversed. They count only because AutoX is off.
    Report().SetScalePoint(CBETReportType::Min, CVXPoint(0.4, 0));
    Report().SetScalePoint(CBETReportType::Max, CVXPoint(0.1, 0));
    const std::vector<CReportTypeData*> pages = Generate();
    ASSERT_EQ(pages.size(), 1u);
    auto* graph = dynamic_cast<CReportGraphData*>(Items(*pages[0])[0]);
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->GetLegend().placement, 2);
    const CRSGraphAxisData* x = graph->FindAxis(1);
    const CRSGraphAxisData* y = graph->FindAxis(2);
    EXPECT_EQ(x->minimum, 0.1);
    EXPECT_EQ(x->maximum, 0.4);
    EXPECT_EQ(x->reversed, 1);
    EXPECT_EQ(x->autoMinimum, 0);
    EXPECT_EQ(y->minimum, 0.0);
    EXPECT_EQ(y->autoMinimum, 0);
    EXPECT_EQ(y->autoMaximum, 1);

    std::vector<const CRSGraphCurveData*> curves;
    for (const auto& node : graph->GetCurves())
        curves.push_back(node.GetObject());
    ASSERT_EQ(curves.size(), 2u);
    const CRSGraphCurveData* sample = curves[0];
    EXPECT_EQ(sample->GetColor(), CurveColorFromIndex(0));
    EXPECT_EQ(sample->GetSymbol(), 1);
    EXPECT_EQ(sample->GetDrawMode(), 2);
    EXPECT_EQ(Numbers(sample, 0).size(), 8u);
    const CRSGraphCurveData* other = sample->GetLinkedCurve();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(Numbers(other, 0), (std::vector<double>{0.02, 0.40}));
    // The transform at 0.40, where p°/p - 1 is 1.5. It lies close to the fitted line, 0.016539 x
    // 0.40 + 0.000138 = 0.00675, though the point took no part in the fit.
    EXPECT_NEAR(Numbers(other, 1)[1], 0.006750000000000001, 1e-15);
    EXPECT_EQ(other->GetTitle(), CStr(5062u));
    // The linked curve and the fit line take the colour of their isotherm with less saturation,
    // 0.4 and 0.5, so they can be told apart and still belong together.
    EXPECT_EQ(other->GetColor(), ScaleColorSaturation(CurveColorFromIndex(0), 0.4));
    EXPECT_EQ(other->GetSymbol(), CurveSymbolFromIndex(0));
    ASSERT_NE(sample->GetFitLine(), nullptr);
    EXPECT_EQ(sample->GetFitLine()->color, ScaleColorSaturation(CurveColorFromIndex(0), 0.5));

    const CRSGraphCurveData* overlay = curves[1];
    EXPECT_EQ(overlay->GetColor(), CurveColorFromIndex(1));
    EXPECT_EQ(overlay->GetSymbol(), CurveSymbolFromIndex(1));
    // Colours count per isotherm, 0 and 1, while the symbol index runs on over the curves: 0 for
    // the first linked curve, 1 for the overlay, 2 for the overlay's linked curve.
    EXPECT_EQ(overlay->GetLinkedCurve()->GetSymbol(), CurveSymbolFromIndex(2));
    EXPECT_EQ(Numbers(overlay->GetLinkedCurve(), 0).size(), 0u);
}

TEST_F(BETPages, IsothermPageStopsAtTheFirstTurnAndDrawsTheModel)
{
    // The change is made in a copy and lies above the fitted pressures, so the fit and its model
    // curve stay those of the unchanged isotherm.
    Points points = S1();
    std::swap(points[10], points[11]);  // 0.80 before 0.60: the curve ends after 0.40
    AddIsotherm(points);
    AddIsotherm(kAboveFitRange);
    Report().SetPageFlag(CBETReportType::Table, 0);
    Report().SetPageFlag(CBETReportType::BETPlot, 0);
    Report().SetPageFlag(CBETReportType::IsothermPlot, 1);
    Report().SetGraphFlag(CBETReportType::Overlay2, 1);
    const std::vector<CReportTypeData*> pages = Generate();
    ASSERT_EQ(pages.size(), 2u);  // the overlay failed: error page first
    auto* graph = dynamic_cast<CReportGraphData*>(Items(*pages[1])[0]);
    ASSERT_NE(graph, nullptr);
    std::vector<const CRSGraphCurveData*> curves;
    for (const auto& node : graph->GetCurves())
        curves.push_back(node.GetObject());
    ASSERT_EQ(curves.size(), 2u);
    // The swapped 0.80 stands at index 10 and is still drawn, which makes 11 points. The 0.60
    // after it is the first lower pressure and ends the curve.
    EXPECT_EQ(Numbers(curves[0], 0).size(), 11u);  // up to 0.80, which turns back next
    const CRSGraphCurveData* modelCurve = curves[0]->GetLinkedCurve();
    EXPECT_EQ(modelCurve->GetTitle(), CStr(5207u));
    EXPECT_EQ(modelCurve->GetDrawMode(), 1);
    EXPECT_EQ(modelCurve->GetFlagA(), 1);
    // At a relative pressure of 0.20 the fitted values, 59.9626 for the capacity and 121.2233 for
    // C, give 59.9626 x 121.2233 x 0.20 / (0.80 x (1 + 120.2233 x 0.20)), about 72.559. The
    // tolerance is relative, 1e-12 of the value.
    EXPECT_NEAR(Numbers(modelCurve, 1)[6], 72.5590109140577, 1e-12 * 72.56);
    // The highest quantity plus a twentieth of the span of all the sample's points.
    const CNumBETCalculation& bet = Report().GetCalculation(0);
    // The loop runs over all quantities of the calculation, including those after the turn that
    // the curve leaves out. The start value 1e300 is above any of them, so the first one replaces
    // it.
    double highest = 0, lowest = 1e300;
    for (unsigned i = 0; i < bet.quantities.GetCount(); ++i) {
        highest = std::max(highest, bet.quantities[i]);
        lowest = std::min(lowest, bet.quantities[i]);
    }
    const CRSGraphAxisData* y = graph->FindAxis(2);
    EXPECT_DOUBLE_EQ(y->maximum, highest + (lowest + highest) * 0.05);
    EXPECT_EQ(y->autoMaximum, 0);
    EXPECT_EQ(y->autoMinimum, 1);
    // The failed overlay: no points, its caption marked.
    EXPECT_EQ(Numbers(curves[1], 0).size(), 0u);
    // The failed isotherm keeps its place in the graph as an empty curve, so its marked caption
    // still names the sample.
    EXPECT_EQ(curves[1]->GetTitle(), CStr(5421u) + Isotherm(1).GetSampleCaption());
}

TEST_F(BETPages, WithoutFittedPointsEachPageIsOneLine)
{
    // DoInitReport is left out on purpose, so there are no fitted points when the page is written.
    AddIsotherm(S1());
    CReportTypeData* page = model.AddReportType(CStr(u"BET"));
    CReportDataItemBase* last = Report().WritePage(0, model, page, list, nullptr);
    auto* line = dynamic_cast<CReportTextData*>(last);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetText(), CStr(5151u));
    EXPECT_EQ(line->GetRect().left, 30);
    EXPECT_EQ(line->GetRect().bottom, 25);
    // The call passed no item before this one, so there is nothing for the line to be linked to.
    EXPECT_TRUE(line->HasNoLinks());

    GADList none;
    // Cleared so that the one error counted below must come from the next call. With no isotherm
    // in the list, WritePage adds no item: it records an error and returns the previous item it
    // was given.
    Report().ClearErrors();
    EXPECT_EQ(Report().WritePage(0, model, page, none, last), last);
    ASSERT_EQ(Report().GetErrorCount(), 1u);
}

}  // namespace VESTRA_TEST_FILE
