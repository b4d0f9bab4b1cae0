// The isotherm report's run, page list and pages over samples made in the test.
#include <gtest/gtest.h>

#include <vector>

#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"
#include "tests/reports/micropore/IsothermSampleFixture.h"

namespace {

using namespace isotherm_test;

std::vector<CReportDataItemBase*> Items(const CReportTypeData& page)
{
    std::vector<CReportDataItemBase*> items;
    for (const auto& node : page.GetItems())
        items.push_back(node.GetObject());
    return items;
}

std::vector<CRSGraphCurveData*> Curves(CReportGraphData& graph)
{
    std::vector<CRSGraphCurveData*> curves;
    for (auto& node : graph.GetCurves())
        curves.push_back(node.GetObject());
    return curves;
}

CRSGraphAxisData* Axis(CReportGraphData& graph, std::uint32_t id)
{
    for (auto& node : graph.GetAxes())
        if (node.GetObject()->id == id)
            return node.GetObject();
    return nullptr;
}

class IsothermPages : public IsothermRun {
protected:
    void SetUp() override {}
    void Select(std::initializer_list<int> items)
    {
        for (int i = 0; i < 6; ++i)
            Report().SetReportItem(static_cast<EIsothermReportEnum>(i), 0);
        for (int item : items)
            Report().SetReportItem(static_cast<EIsothermReportEnum>(item), 1);
    }
    void Prepare() { Report().GetPressureRange()->Set(0.0, 1.0, 1); }
    CReportGraphData* Plot(int item)
    {
        CReportTypeData* page = model.AddReportType(CStr(u"p"));
        return Report().WritePlotPage(model, page, list, nullptr, item);
    }
};

}  // namespace

TEST_F(IsothermPages, PageListAndTitles)
{
    AddIsotherm(TwoBranches(), 4);
    Prepare();
    Select({Tabular, LogPlot});
    ASSERT_TRUE(Run());
    // Without collected data the compressibility is 0: a problem line, so a message page.
    ASSERT_TRUE(Report().HasMessages());
    ASSERT_TRUE(Report().CanPlot());
    ASSERT_EQ(Report().GetPageCount(), 3);
    EXPECT_EQ(Report().GetPageTitle(0), CStr(5488u) + CStr(3070u));
    EXPECT_EQ(Report().GetPageTitle(1), CStr(5489u));
    EXPECT_EQ(Report().GetPageTitle(2), CStr(7616u));
    EXPECT_EQ(Report().GetPageTitle(3), CStr(5488u) + L" Unknown");

    const char16_t* titles[] = {u"m", u"t", u"g", u"x"};
    std::vector<CReportTypeData*> pages;
    for (int p = 0; p < 4; ++p) {
        pages.push_back(model.AddReportType(CStr(titles[p])));
        Report().WritePage(p, model, pages.back(), list, nullptr);
    }
    ASSERT_EQ(Items(*pages[0]).size(), 1u);
    EXPECT_NE(dynamic_cast<CReportTableData*>(Items(*pages[0])[0]), nullptr);
    ASSERT_FALSE(Items(*pages[1]).empty());
    EXPECT_EQ(dynamic_cast<CReportTableData*>(Items(*pages[1]).back())->GetTitle(), CStr(5489u));
    ASSERT_EQ(Items(*pages[2]).size(), 1u);
    EXPECT_NE(dynamic_cast<CReportGraphData*>(Items(*pages[2])[0]), nullptr);
    EXPECT_TRUE(Items(*pages[3]).empty());
}

TEST_F(IsothermPages, NoDataSetsAndAnUnusableSample)
{
    AddIsotherm(TwoBranches(), 4);
    Prepare();
    EXPECT_FALSE(Report().DoInitReport(list, 0));
    EXPECT_TRUE(Report().HasMessages());
    ASSERT_GE(Report().GetErrorCount(), 2u);
    EXPECT_EQ(Report().GetErrors()[0].ToUtf8(), "1056-  INTERNAL: no GADs in CIsothermReportType::DoPlotReport.");

    // No adsorption points in the report's range: the report is not generated.
    Report().ClearErrors();
    Report().GetPressureRange()->Set(0.9, 1.0, 1);
    EXPECT_FALSE(Run());
    const std::vector<CStr>& errors = Report().GetErrors();
    EXPECT_EQ(errors[errors.size() - 2], CStr(8147u));
    EXPECT_EQ(errors.back(), CStr(5071u));
}

TEST_F(IsothermPages, OverlaysOnlyNotedOnceAndCountsCapped)
{
    AddIsotherm(TwoBranches(), 4);
    AddIsotherm(TwoBranches(), 4);
    AddIsotherm({{100, 10}}, 0);  // no adsorption points: skipped
    Prepare();
    ASSERT_TRUE(Run());
    EXPECT_FALSE(Report().IsSkipped(1));
    EXPECT_TRUE(Report().IsSkipped(2));
    const auto headers = [this] {
        int count = 0;
        for (const CStr& line : Report().GetErrors())
            count += line.ToUtf8().rfind(CStr(5416u).ToUtf8(), 0) == 0 ? 1 : 0;
        return count;
    };
    EXPECT_EQ(headers(), 2);
    Report().ClearErrors();
    // A count above the list's length never reaches past it.
    ASSERT_TRUE(Run(200));
    EXPECT_EQ(headers(), 0) << "the second run adds no overlay header again";
    EXPECT_EQ(Report().GetPointSet(3), nullptr);
}

TEST_F(IsothermPages, OnlyDesorptionWithOnePointGivesNoPlot)
{
    AddIsotherm({{100, 10}, {200, 20}, {150, 16}}, 2);
    Prepare();
    Report().SetBranch(Adsorption, 0);
    Select({LinearPlot});
    ASSERT_TRUE(Run());
    EXPECT_FALSE(Report().CanPlot());
    ASSERT_FALSE(Report().GetErrors().empty());
    EXPECT_EQ(Report().GetErrors().back().ToUtf8(),
              "1055-  INTERNAL: Neither the adsorption nor desorption isotherm is selected for plotting.");
    EXPECT_EQ(Report().GetPageCount(), 1);  // the message page only
}

TEST_F(IsothermPages, QuantityFactor)
{
    AddIsotherm(TwoBranches(), 4);
    AddIsotherm(TwoBranches(), 4, false);
    Prepare();
    double factor = -1;
    EXPECT_TRUE(Report().GetQuantityFactor(list, 0, factor));
    EXPECT_EQ(factor, 1.0);
    Report().SetVolAdsBasis(PerEnteredArea);
    Report().GetSurfaceArea().SetRawValue(250.0);
    EXPECT_TRUE(Report().GetQuantityFactor(list, 0, factor));
    EXPECT_DOUBLE_EQ(factor, 0.004);
    Report().GetSurfaceArea().SetRawValue(0.0);
    EXPECT_TRUE(Report().GetQuantityFactor(list, 0, factor));
    EXPECT_EQ(factor, 0.0);
    // The overlay's sample has no isotherm report: no factor, and it is left out of the plot.
    EXPECT_FALSE(Report().GetQuantityFactor(list, 1, factor));
    Report().GetSurfaceArea().SetRawValue(250.0);
    Report().GetPlotOptions(0).SetFlag(kPlotInteractive, true);  // the run takes the overlays
    ASSERT_TRUE(Run());
    CReportGraphData* graph = Plot(LinearPlot);
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(Curves(*graph).size(), 1u) << "only the sample's adsorption curve, desorption linked to it";
    ASSERT_NE(Curves(*graph)[0]->GetLinkedCurve(), nullptr);
    EXPECT_NEAR(Curves(*graph)[0]->GetColumn(kSlotY)->GetNumbers()[0], 10 * 0.004, 1e-12);
    EXPECT_EQ(Report().GetMolWeight(list, 0), 28.01);
}

TEST_F(IsothermPages, PlotAxesAndCurves)
{
    AddIsotherm(TwoBranches(), 4);
    Prepare();
    ASSERT_TRUE(Run());
    struct SCase {
        const char* what;
        int item;
        bool xAutomatic;
        double xFrom, xTo;
        std::uint8_t xLinear, yLinear;
        bool xAutoMinimum;  // expected
        double xMinimum, xMaximum;
        std::uint8_t reversed;
        std::uint8_t pointFlag;
    };
    const SCase cases[] = {
        {"linear, reversed range", LinearPlot, false, 0.9, 0.1, 1, 1, false, 0.1, 0.9, 1, 1},
        {"linear automatic from 0", LinearPlot, true, 0, 1, 1, 1, false, 0.0, 0.0, 0, 1},
        {"log automatic", LogPlot, true, 0, 1, 0, 1, true, 0.0, 0.0, 0, 1},
        {"linear absolute automatic from 0", LinearAbsolutePlot, true, 0, 1, 1, 1, false, 0.0, 0.0, 0, 1},
        {"weight percent", WeightPercentPlot, true, 0, 1, 1, 0, true, 0.0, 0.0, 0, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CPlotData& options = Report().GetPlotOptions(c.item - 1);
        options.SetFlag(kPlotXAutomatic, c.xAutomatic);
        options.SetMinimum(CVXPoint(c.xFrom, 0));
        options.SetMaximum(CVXPoint(c.xTo, 1000));
        CReportGraphData* graph = Plot(c.item);
        ASSERT_NE(graph, nullptr);
        CRSGraphAxisData* x = Axis(*graph, 1);
        CRSGraphAxisData* y = Axis(*graph, 2);
        ASSERT_NE(x, nullptr);
        ASSERT_NE(y, nullptr);
        EXPECT_EQ(x->linear, c.xLinear);
        EXPECT_EQ(y->linear, c.yLinear);
        EXPECT_EQ(x->autoMinimum != 0, c.xAutoMinimum);
        if (!c.xAutomatic) {
            EXPECT_EQ(x->minimum, c.xMinimum);
            EXPECT_EQ(x->maximum, c.xMaximum);
        } else if (!c.xAutoMinimum) {
            EXPECT_EQ(x->minimum, 0.0);
        }
        EXPECT_EQ(x->reversed, c.reversed);
        const std::vector<CRSGraphCurveData*> curves = Curves(*graph);
        ASSERT_EQ(curves.size(), 2u);
        EXPECT_EQ(curves[0]->GetPointFlag(), c.pointFlag);
    }
    // One sample, both branches: symbols 0 and 1, the desorption colour half saturated.
    CReportGraphData* graph = Plot(LinearPlot);
    const std::vector<CRSGraphCurveData*> curves = Curves(*graph);
    EXPECT_EQ(curves[0]->GetSymbol(), CurveSymbolFromIndex(0));
    EXPECT_EQ(curves[1]->GetSymbol(), CurveSymbolFromIndex(1));
    EXPECT_EQ(curves[0]->GetColor(), CurveColorFromIndex(0));
    EXPECT_EQ(curves[1]->GetColor(), ScaleColorSaturation(CurveColorFromIndex(0), 0.5));
    EXPECT_EQ(curves[0]->GetColumn(kSlotX)->GetNumbers().size(), 4u);
    EXPECT_EQ(curves[1]->GetColumn(kSlotX)->GetNumbers().size(), 2u);
    // Weight percent: x = q / 22414 * M * 100, y the absolute pressure.
    CReportGraphData* weight = Plot(WeightPercentPlot);
    const std::vector<double>& xs = Curves(*weight)[0]->GetColumn(kSlotX)->GetNumbers();
    EXPECT_NEAR(xs[0], 10.0 / 22414.0 * 28.01 * 100.0, 1e-12);
}

TEST_F(IsothermPages, SeveralSetsAreTitledAndLinked)
{
    AddIsotherm(TwoBranches(), 4);
    AddIsotherm(TwoBranches(), 4);
    Prepare();
    Report().GetPlotOptions(0).SetFlag(kPlotInteractive, true);
    ASSERT_TRUE(Run());
    CReportGraphData* graph = Plot(LinearPlot);
    const std::vector<CRSGraphCurveData*> curves = Curves(*graph);
    ASSERT_EQ(curves.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const GAD& isotherm = *list.GetAt(static_cast<std::uint16_t>(i));
        EXPECT_EQ(curves[i]->GetTitle(), isotherm.GetSampleCaption() + L"   ");
        ASSERT_NE(curves[i]->GetLinkedCurve(), nullptr);
        EXPECT_EQ(curves[i]->GetLinkedCurve()->GetTitle(), CStr(5507u));
        EXPECT_EQ(curves[i]->GetSymbol(), CurveSymbolFromIndex(static_cast<std::uint16_t>(i)));
    }
}

TEST_F(IsothermPages, ConditionsTable)
{
    AddIsotherm(TwoBranches(), 4);
    Prepare();
    // No data sets: the report cannot be initialised and says so instead of a table.
    GADList empty;
    CReportTypeData* page = model.AddReportType(CStr(u"c"));
    CReportDataItemBase* notice = Report().WriteValidationTable(model, page, empty, nullptr);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(dynamic_cast<CReportTableData*>(notice), nullptr);

    // Without collected data the free space is 0 to 0 and passes; no readings pass; the
    // shape passes; the desorption rows lie below the adsorption branch by 1 or more:
    // without a reference material that warns.
    CReportTypeData* second = model.AddReportType(CStr(u"d"));
    CReportDataItemBase* last = Report().WriteValidationTable(model, second, list, nullptr);
    auto* table = dynamic_cast<CReportTableData*>(last);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetTitle(), CStr(5517u));
    EXPECT_TRUE(Report().ValidationFailed(list));
}
