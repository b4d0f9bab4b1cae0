// The graph of the BJH interactive editor over sample S and an overlay: the curve pairs
// it builds (with the imported distributions for pore volume), how the update fills
// them, and an update over a graph that lacks curves or its right axis.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/text/Format.h"
#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/ReportGraphData.h"
#include "tests/reports/poresize/BJHSampleFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using bjh_test::BJHRun;
using bjh_test::Curves;
using bjh_test::Numbers;
using bjh_test::ExpectRel;

// Fills a two-item list, has the report lay out axes and empty curves in a graph, then has it
// write the numbers and compares them with known values. Interactive() must come first in a test,
// since it fills the list and initialises the report. Imports matter to the layout only if made
// before InitInteractiveGraph. Some tests take the curve pointers before UpdateInteractiveGraph
// and read them after it, so the update has to fill the curves in place rather than replace them.
class BJHInteractive : public BJHRun {
protected:
    // Sample S and an overlay of the same points, in interactive mode.
    CBJHBaseReportType& Interactive()
    {
        // Both items must be in the list before DoInitReport, which is handed the list and its
        // count. Item 0 later owns curves 0 and 1, item 1 curves 2 and 3.
        AddIsotherm(false);
        AddIsotherm(false);
        CBJHBaseReportType& report = Report();
        report.SetInteractive(true);
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so can't
        // be used in a function that returns a reference.
        EXPECT_TRUE(report.DoInitReport(list, static_cast<unsigned int>(report.GetDataItemCount(list))));
        return report;
    }
    CStr Cumulative(const CStr& name) const { return name + CStr(u" : ") + CStr(5271); }
    // The format text 5272 takes the pore unit's label in its second form, so the expected name
    // follows the units in force.
    CStr Density(const CStr& name) const
    {
        const CStr pore = GetBaseUnits().GetLabel(CUnitsTypeList(BJHPoreDim_T::Instance()), true);
        return name + CStr(u" : ") + CStr(LoadFormat(5272) % pore.ToWide());
    }
    // The size checks guard the fixed indexes 0 and 19 below them. A failed ASSERT leaves only
    // this helper, and the calling test goes on.
    void ExpectSampleVolumes(const CRSGraphCurveData* cumulative, const CRSGraphCurveData* density)
    {
        ASSERT_EQ(Numbers(cumulative, kSlotX).size(), 20u);
        ExpectRel(Numbers(cumulative, kSlotX)[0], 659.5878883028893);
        ExpectRel(Numbers(cumulative, kSlotY)[0], 0.01887556207344453);
        ExpectRel(Numbers(cumulative, kSlotY)[19], 0.5197183262372714);
        ASSERT_EQ(Numbers(density, kSlotX).size(), 20u);
        ExpectRel(Numbers(density, kSlotX)[0], 785.1809943962926);
        ExpectRel(Numbers(density, kSlotY)[0], 0.04040175755088444);
    }

    // gtest builds a new fixture object for each test, so no axes or curves carry over from one
    // test to the next.
    CReportGraphData graph;
};

}  // namespace

TEST_F(BJHInteractive, VolumePairsOfTheItemsAndTheImportedDistribution)
{
    CBJHBaseReportType& report = Interactive();
    // Imported before the graph is laid out, because InitInteractiveGraph decides how many curves
    // there are.
    ImportDistribution("imported A");
    // True asks for the volume pair, with y titles 0 and 2; false asks for the area pair, with
    // titles 3 and 5.
    report.InitInteractiveGraph(true, model, graph, list);

    EXPECT_EQ(graph.GetTitleItem()->GetText(), CStr(3101));
    EXPECT_EQ(graph.GetRect().bottom, 650);
    const CRSGraphAxisData* x = graph.FindAxis(1);
    const CRSGraphAxisData* y = graph.FindAxis(2);
    const CRSGraphAxisData* y2 = graph.FindAxis(3);
    ASSERT_TRUE(x != nullptr && y != nullptr && y2 != nullptr);
    EXPECT_EQ(x->title, report.XAxisTitle());
    EXPECT_EQ(y->title, report.YAxisTitle(0));
    EXPECT_EQ(y2->title, report.YAxisTitle(2));
    EXPECT_EQ(y2->kind, kAxisRightY);
    EXPECT_EQ(x->linear, 0);
    EXPECT_EQ(x->autoMinimum, 1);
    EXPECT_EQ(y->autoMinimum, 0);
    EXPECT_EQ(y2->minimum, 0.0);
    EXPECT_EQ(y->color, CurveColorFromIndex(0));
    EXPECT_EQ(y2->color, CurveColorFromIndex(1));

    const CStr imported(u"imported A");
    const std::vector<CRSGraphCurveData*> curves = Curves(graph);
    ASSERT_EQ(curves.size(), 6u);
    const CStr names[] = {Cumulative(list.GetAt(0)->GetSampleCaption()), Density(list.GetAt(0)->GetSampleCaption()),
                          Cumulative(list.GetAt(1)->GetSampleCaption()), Density(list.GetAt(1)->GetSampleCaption()),
                          Cumulative(imported),                           Density(imported)};
    // Even curves are cumulative and hang on the left axis, id 2; odd ones are densities on the
    // right axis, id 3. The layout step leaves them without points.
    for (std::size_t i = 0; i < curves.size(); ++i) {
        EXPECT_EQ(curves[i]->GetTitle(), names[i]) << i;
        EXPECT_EQ(curves[i]->GetAxisId(kSlotY), i % 2 == 0 ? 2u : 3u) << i;
        EXPECT_TRUE(Numbers(curves[i], kSlotX).empty()) << i;
    }
    // The sample's pair in the first two colours, the others lighter for the right axis.
    EXPECT_EQ(curves[0]->GetColor(), CurveColorFromIndex(0));
    EXPECT_EQ(curves[1]->GetColor(), CurveColorFromIndex(1));
    // The overlay's pair shares colour index 3, with the density curve at 0.4 of its saturation,
    // so the two still read as belonging together.
    EXPECT_EQ(curves[2]->GetColor(), CurveColorFromIndex(3));
    EXPECT_EQ(curves[3]->GetColor(), ScaleColorSaturation(CurveColorFromIndex(3), 0.4));

    report.UpdateInteractiveGraph(true, graph, list);
    ExpectSampleVolumes(curves[0], curves[1]);
    ExpectSampleVolumes(curves[2], curves[3]);
    EXPECT_EQ(Numbers(curves[4], kSlotX), (std::vector<double>{100.0, 50.0, 20.0}));
    const std::vector<double> cumulative = Numbers(curves[4], kSlotY);
    ASSERT_EQ(cumulative.size(), 3u);
    ExpectRel(cumulative[2], 0.19);
    // Densities sit at the midpoints of neighbouring diameters: (100 + 50) / 2 = 75 and (50 + 20)
    // / 2 = 35. Three points therefore give two values.
    EXPECT_EQ(Numbers(curves[5], kSlotX), (std::vector<double>{75.0, 35.0}));
    const std::vector<double> density = Numbers(curves[5], kSlotY);
    ASSERT_EQ(density.size(), 2u);
    // Each density is the volume step over the log10 of the diameter ratio: 0.1 over log10(100 /
    // 50), then 0.09 over log10(50 / 20). The two steps add up to the last cumulative value, 0.19.
    ExpectRel(density[0], 0.1 / std::log10(2.0));
    ExpectRel(density[1], 0.09 / std::log10(2.5));
}

TEST_F(BJHInteractive, AreaPairsLeaveTheImportedDistributionsOut)
{
    CBJHBaseReportType& report = Interactive();
    ImportDistribution("imported A");
    report.InitInteractiveGraph(false, model, graph, list);
    EXPECT_EQ(graph.GetTitleItem()->GetText(), CStr(32900));
    EXPECT_EQ(graph.FindAxis(2)->title, report.YAxisTitle(3));
    EXPECT_EQ(graph.FindAxis(3)->title, report.YAxisTitle(5));
    const std::vector<CRSGraphCurveData*> curves = Curves(graph);
    // Two items with two curves each, although a distribution was imported before the layout.
    ASSERT_EQ(curves.size(), 4u);
    report.UpdateInteractiveGraph(false, graph, list);
    ASSERT_EQ(Numbers(curves[2], kSlotY).size(), 20u);
    ExpectRel(Numbers(curves[2], kSlotY)[0], 0.9615903700245579);
    ExpectRel(Numbers(curves[2], kSlotY)[19], 330.12531283719005);
    EXPECT_EQ(Numbers(curves[3], kSlotY).size(), 20u);
}

// The imported list grew after the graph was built: the update fills what the graph
// has and never reaches for the curves it lacks.
TEST_F(BJHInteractive, CurvesTheGraphLacksAreSkipped)
{
    CBJHBaseReportType& report = Interactive();
    ImportDistribution("imported A");
    report.InitInteractiveGraph(true, model, graph, list);
    // The graph was laid out for 2 + 2 + 2 curves. This second distribution would need curves 6
    // and 7, which don't exist.
    ImportDistribution("imported B");
    report.UpdateInteractiveGraph(true, graph, list);
    const std::vector<CRSGraphCurveData*> curves = Curves(graph);
    ASSERT_EQ(curves.size(), 6u);
    ExpectSampleVolumes(curves[0], curves[1]);
    // Curve 5 is still the density of the first import, with its two midpoints.
    EXPECT_EQ(Numbers(curves[5], kSlotX).size(), 2u);

    // A graph with no curves at all.
    CReportGraphData empty;
    report.UpdateInteractiveGraph(true, empty, list);
    EXPECT_EQ(empty.GetCurves().GetCount(), 0u);
}

TEST_F(BJHInteractive, WithoutTheRightAxisNothingIsRetitled)
{
    CBJHBaseReportType& report = Interactive();
    graph.AddAxis(kAxisBottomX, 1, CStr(u"x kept"));
    graph.AddAxis(kAxisLeftY, 2, CStr(u"y kept"));
    // Both curves use axes 1 and 2, the only ones added, so the missing axis 3 can matter only to
    // the titles.
    report.AddGraphCurve(graph, model, CStr(u"c"), 1, 2, 0, 0, false, 0);
    report.AddGraphCurve(graph, model, CStr(u"d"), 1, 2, 0, 0, false, 1);
    report.UpdateInteractiveGraph(true, graph, list);
    EXPECT_EQ(graph.FindAxis(1)->title, CStr(u"x kept"));
    EXPECT_EQ(graph.FindAxis(2)->title, CStr(u"y kept"));
    const std::vector<CRSGraphCurveData*> curves = Curves(graph);
    // The list has two items but the graph one pair: the first item's numbers still arrive, and
    // the second item finds no curves.
    ExpectSampleVolumes(curves[0], curves[1]);
}

// Outside interactive mode, or with the imported switch off, the graph holds the data
// items' pairs only.
TEST_F(BJHInteractive, ImportedPairsNeedInteractiveModeAndTheSwitch)
{
    CBJHBaseReportType& report = Interactive();
    ImportDistribution("imported A");
    // Interactive mode stays on, so the switch alone keeps the imported pair out: 2 items times 2
    // curves makes 4.
    report.SetShowImportedData(false);
    report.InitInteractiveGraph(true, model, graph, list);
    EXPECT_EQ(graph.GetCurves().GetCount(), 4u);
}

}  // namespace VESTRA_TEST_FILE
