// The isotherm graph of the interactive editors: the axes and curves of the plain graph,
// one value pair per point of a branch (negative quantities too), a desorption branch of
// one point left empty, the axes re-titled only when the pressure kind changes, and the
// cycle suffix of the set graph.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "conditions/points/PressureData.h"
#include "conditions/tables/TableReportList.h"
#include "core/quantities/QuantityTypes.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTextData.h"
#include "tests/reports/framework/NumberedReportType.h"

namespace VESTRA_TEST_FILE {

namespace {

const CTableReportList kNoReports;

// Rows of (relative pressure, quantity); the absolute pressure is 760 times the relative.
std::unique_ptr<GAD> Isotherm(const std::vector<std::pair<double, double>>& points, std::uint16_t adsorption,
                              std::uint16_t desorption)
{
    auto data = std::make_unique<GAD>(nullptr, kNoReports);
    for (const auto& [relative, quantity] : points)
        data->Points.InsertRow(CPressureData(760.0 * relative, relative, quantity), data->Points.GetCount());
    data->AdsorptionCount = adsorption;
    data->DesorptionCount = desorption;
    return data;
}

std::vector<CRSGraphCurveData*> Curves(CReportGraphData& graph)
{
    std::vector<CRSGraphCurveData*> curves;
    for (auto& node : graph.GetCurves())
        curves.push_back(node.GetObject());
    return curves;
}

std::vector<double> Values(const CRSGraphCurveData* curve, std::size_t slot)
{
    const CDataSetColumn* column = curve->GetColumn(slot);
    return column != nullptr ? column->GetNumbers() : std::vector<double>();
}

std::u16string Titled(const char16_t* format, const CStr& unit)
{
    return std::u16string(format) + unit.Text() + u")";
}

class IsothermGraph : public ::testing::Test {
protected:
    IsothermGraph()
    {
        // Four adsorption points (the first below zero), then one desorption point.
        isotherms.Insert(0, Isotherm({{0.05, -0.5}, {0.1, 2.0}, {0.2, 3.0}, {0.3, 4.0}, {0.25, 3.5}}, 4, 1));
    }
    CTestReportType report{102, false};
    CReportModel model;
    CReportGraphData graph;
    GADList isotherms;
};

TEST_F(IsothermGraph, PlainGraphTakesEveryPointOfTheBranch)
{
    report.AddIsothermGraph(model, graph, isotherms, true, true, false);
    EXPECT_EQ(graph.GetTitleItem() != nullptr ? graph.GetTitleItem()->GetText().Text() : u"",
              u"Isotherm");
    const CRSGraphAxisData* x = graph.FindAxis(1);
    const CRSGraphAxisData* y = graph.FindAxis(2);
    ASSERT_NE(x, nullptr);
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(x->kind, kAxisBottomX);
    EXPECT_EQ(y->kind, kAxisLeftY);
    EXPECT_EQ(x->title.Text(), Titled(u"Relative Pressure (", DPressureRel().GetUnitText()));
    EXPECT_EQ(y->title.Text(), Titled(u"Quantity Adsorbed (", DVolumeAds().GetUnitText()));
    EXPECT_EQ(x->linear, 1);
    EXPECT_EQ(x->presetMinimum, 0.0);
    EXPECT_EQ(x->presetMaximum, 1.0);
    EXPECT_EQ(x->presetAutoMinimum, 1);
    EXPECT_EQ(x->presetAutoMaximum, 1);
    EXPECT_EQ(y->presetMinimum, 0.0);
    EXPECT_EQ(y->presetAutoMinimum, 0);
    EXPECT_EQ(y->presetAutoMaximum, 1);

    const std::vector<CRSGraphCurveData*> curves = Curves(graph);
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[0]->GetTitle().Text(), u" : Adsorption");
    EXPECT_EQ(curves[1]->GetTitle().Text(), u" : Desorption");
    EXPECT_EQ(curves[0]->GetSymbol(), 1);
    EXPECT_EQ(curves[0]->GetDrawMode(), 3);
    EXPECT_EQ(curves[1]->GetDrawMode(), 1);
    EXPECT_EQ(curves[1]->GetColor(), ScaleColorSaturation(CurveColorFromIndex(0), 0.4));
    // One value pair per adsorption point, the negative one included.
    EXPECT_EQ(Values(curves[0], kSlotX), (std::vector<double>{0.05, 0.1, 0.2, 0.3}));
    EXPECT_EQ(Values(curves[0], kSlotY), (std::vector<double>{-0.5, 2.0, 3.0, 4.0}));
    // A desorption branch of a single point stays empty.
    EXPECT_TRUE(Values(curves[1], kSlotX).empty());
}

TEST_F(IsothermGraph, BranchesOfOnePointAndAbsolutePressure)
{
    struct SCase {
        bool adsorptionFirst;
        std::uint16_t adsorption, desorption;
        std::size_t firstCount, secondCount;
    };
    const SCase cases[] = {
        {true, 1, 4, 1, 4},   // an adsorption branch of one point gives one pair
        {false, 1, 4, 4, 1},  // desorption first: the curves swap
        {false, 4, 1, 0, 4},  // a desorption branch of one point stays empty
    };
    for (const SCase& c : cases) {
        GAD* data = isotherms.GetAt(0);
        data->AdsorptionCount = c.adsorption;
        data->DesorptionCount = c.desorption;
        CReportGraphData fresh;
        report.AddIsothermGraph(model, fresh, isotherms, c.adsorptionFirst, false, false);
        const std::vector<CRSGraphCurveData*> curves = Curves(fresh);
        ASSERT_EQ(curves.size(), 2u);
        EXPECT_EQ(Values(curves[0], kSlotX).size(), c.firstCount) << c.adsorption;
        EXPECT_EQ(Values(curves[1], kSlotX).size(), c.secondCount) << c.adsorption;
        const CRSGraphAxisData* x = fresh.FindAxis(1);
        EXPECT_EQ(x->title.Text(), Titled(u"Absolute Pressure (", DPressureAbs().GetUnitText()));
        EXPECT_EQ(x->presetAutoMinimum, 0);
        EXPECT_EQ(x->presetAutoMaximum, 1);
    }
    // Absolute pressures in the user's unit.
    CReportGraphData absolute;
    report.AddIsothermGraph(model, absolute, isotherms, true, false, false);
    const std::vector<CRSGraphCurveData*> curves = Curves(absolute);
    const std::vector<double> xs = Values(curves[0], kSlotX);
    ASSERT_EQ(xs.size(), 4u);
    EXPECT_DOUBLE_EQ(xs[3], DPressureAbs::StaticFormatter().ToDisplay(760.0 * 0.3));
}

TEST_F(IsothermGraph, OverlaysGiveEveryIsothermItsPair)
{
    isotherms.Insert(1, Isotherm({{0.1, 1.0}, {0.2, 2.0}, {0.15, 1.5}, {0.1, 1.2}}, 2, 2));
    report.AddIsothermGraph(model, graph, isotherms, true, true, true);
    const std::vector<CRSGraphCurveData*> curves = Curves(graph);
    ASSERT_EQ(curves.size(), 4u);
    EXPECT_EQ(Values(curves[3], kSlotY), (std::vector<double>{1.5, 1.2}));
    // Refreshing after a change of the points refills each curve by its position.
    isotherms.GetAt(1)->Points.GetRow(3).GetColumn(NPressureData::volumeAdsorbed)[0] = 9.0;
    report.RefreshIsothermCurves(graph, isotherms, 0, 2, true);
    EXPECT_EQ(Values(curves[3], kSlotY), (std::vector<double>{1.5, 9.0}));
    // Only as many isotherms as counted; a missing curve is skipped.
    isotherms.GetAt(1)->Points.GetRow(3).GetColumn(NPressureData::volumeAdsorbed)[0] = 7.0;
    report.RefreshIsothermCurves(graph, isotherms, 0, 1, true);
    EXPECT_EQ(Values(curves[3], kSlotY), (std::vector<double>{1.5, 9.0}));
    report.RefreshIsothermCurves(graph, isotherms, 0, 3, true);
}

TEST(IsothermAxes, RetitledOnlyWhenThePressureKindChanges)
{
    CRSGraphAxisData x(kAxisBottomX, 1);
    CRSGraphAxisData y(kAxisLeftY, 2);
    CReportType::UpdateIsothermAxes(&x, &y, 0, true);
    EXPECT_EQ(x.presetMaximum, 1.0);
    EXPECT_EQ(x.presetAutoMaximum, 1);
    // The user's own scaling.
    x.maximum = 0.5;
    x.autoMaximum = 0;
    CReportType::UpdateIsothermAxes(&x, &y, 0, true);
    EXPECT_EQ(x.maximum, 0.5);
    EXPECT_EQ(x.autoMaximum, 0);
    CReportType::UpdateIsothermAxes(&x, &y, 1, true);
    EXPECT_EQ(x.title.Text(), Titled(u"Absolute Pressure (", DPressureAbs().GetUnitText()));
    EXPECT_EQ(x.autoMaximum, 1);
    EXPECT_EQ(x.autoMinimum, 0);
    EXPECT_EQ(x.minimum, 0.0);
    // Logarithmic: both ends automatic.
    CReportType::UpdateIsothermAxes(&x, &y, 0, false);
    EXPECT_EQ(x.linear, 0);
    EXPECT_EQ(x.autoMinimum, 1);
    EXPECT_EQ(x.autoMaximum, 1);
    // Another kind gives an empty title; a missing axis leaves the titles alone.
    CReportType::UpdateIsothermAxes(&x, &y, 7, true);
    EXPECT_TRUE(x.title.IsEmpty());
    CReportType::SetIsothermAxisTitles(&x, nullptr, true);
    EXPECT_TRUE(x.title.IsEmpty());
    EXPECT_EQ(x.GetTitle().Text(), x.title.Text());
}

TEST_F(IsothermGraph, SetGraphNamesCyclesOnlyWhenThereAreSeveral)
{
    report.AddIsothermSetGraph(model, graph, isotherms, 0, true);
    std::vector<CRSGraphCurveData*> curves = Curves(graph);
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[0]->GetTitle().Text(), u" : Adsorption");
    EXPECT_EQ(curves[1]->GetTitle().Text(), u" : Desorption");
    EXPECT_TRUE(Values(curves[0], kSlotX).empty());
    report.UpdateIsothermSetGraph(graph, isotherms, 0, true);
    EXPECT_EQ(Values(curves[0], kSlotX).size(), 4u);

    GAD* data = isotherms.GetAt(0);
    data->HasCyclesFlag = 1;
    data->TurningPoints = {3, 6};
    data->CycleEnds = {4, 8};
    CReportGraphData cycles;
    report.AddIsothermSetGraph(model, cycles, isotherms, 1, true);
    curves = Curves(cycles);
    ASSERT_EQ(curves.size(), 4u);
    EXPECT_EQ(curves[0]->GetTitle().Text(), u" : Adsorption - 1");
    EXPECT_EQ(curves[3]->GetTitle().Text(), u" : Desorption - 2");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
