// The BJH and Dollimore-Heal graph pages over sample S: the curves' points against the
// values worked out for the set, titles, axes and pore-range markers, and the plot
// options' variants (ranges, overlays, the second axis, imported distributions).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/text/Format.h"
#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphOverlayData.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/ReportTextData.h"
#include "tests/reports/poresize/BJHSampleFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using bjh_test::BJHRun;
using bjh_test::Curves;
using bjh_test::Numbers;
using bjh_test::ExpectRel;

// Walks the page's items in order and returns the first one that is a graph, skipping items of
// other types such as texts. A page without a graph gives null, so callers check the result before
// using it.
CReportGraphData* GraphOf(const CReportTypeData* page)
{
    for (const auto& node : page->GetItems()) {
        if (auto* graph = dynamic_cast<CReportGraphData*>(node.GetObject()))
            return graph;
    }
    return nullptr;
}

// Asks the base units at the time of the call, so an expected label follows a unit chosen earlier
// in the same test. The flag selects which of the type's two label forms is returned.
CStr Label(const CUnitsType& type, bool secondForm)
{
    return GetBaseUnits().GetLabel(CUnitsTypeList(type), secondForm);
}

// Expected titles are put together from text ids and not written out, so a comparison checks which
// format and which arguments a title uses and does not depend on the wording.
CStr Fill(unsigned int id, const CStr& a)
{
    return CStr(LoadFormat(id) % a.ToWide());
}

CStr Fill(unsigned int id, const CStr& a, const CStr& b)
{
    return CStr(LoadFormat(id) % a.ToWide() % b.ToWide());
}

// Each test goes through the same steps: AddIsotherm puts a sample in the list, OneGraph sets the
// options, then WriteOnly generates the pages and returns the graph. Options have to be changed
// between the last two steps, since the graph is written from the options as they stand at
// generation.
class BJHGraphs : public BJHRun {
protected:
    // The report with only graph page 1, plotting the graph kind.
    CBJHBaseReportType& OneGraph(std::uint16_t kind, std::uint16_t number = 107)
    {
        CBJHBaseReportType& report = Report(number);
        // The graph alone: without the table the defaults print.
        report.SetReportSelection(BJHTabularPage, 0);
        // Report selections count the table as 0, so graph page 1 is selection 1 but takes its
        // options from plot 0.
        report.SetReportSelection(1, 1);
        report.GetPlot(0).graphKind = kind;
        return report;
    }
    // Takes the graph from the last page generated. After OneGraph that is the graph page, as the
    // table is switched off. The number has to be the one given to OneGraph, otherwise a different
    // report is generated.
    CReportGraphData& WriteOnly(std::uint16_t number = 107)
    {
        const std::vector<CReportTypeData*> pages = Generate(number);
        EXPECT_FALSE(pages.empty());
        CReportGraphData* graph = pages.empty() ? nullptr : GraphOf(pages.back());
        EXPECT_NE(graph, nullptr);
        return *graph;
    }
};

}  // namespace

// The plain case, one good sample with the options otherwise at their defaults. The variants
// further down each change one thing from here.
TEST_F(BJHGraphs, CumulativeVolumePage)
{
    AddIsotherm(false);
    OneGraph(BJHCumulativeVolume);
    CReportGraphData& graph = WriteOnly();
    // This is the size of a graph that stands first on its page; below another item the bottom is
    // 630 instead of 650.
    const SReportRect rect = graph.GetRect();
    EXPECT_EQ(rect.left, 75);
    EXPECT_EQ(rect.right, 775);
    EXPECT_EQ(rect.bottom, 650);
    EXPECT_EQ(graph.GetTitleItem()->GetText(), Report().PageKindTitle(1));
    // A BJH subtitle joins two texts with a colon; the Dollimore-Heal subtitle consists of the
    // first one alone.
    EXPECT_EQ(graph.GetSubtitleItem()->GetText(),
              CStr(boost::wformat(L"%s : %s") % CStr(5040).ToWide() % CStr(5482).ToWide()));
    EXPECT_EQ(graph.GetLegend().placement, 2);

    // Axes are looked up by id: 1 is x, 2 the left y axis and 3 the right one. The lookup gives
    // null for an axis the graph lacks, and axis 3 appears only once a second kind is overlaid.
    const CRSGraphAxisData* x = graph.FindAxis(1);
    const CRSGraphAxisData* y = graph.FindAxis(2);
    ASSERT_NE(x, nullptr);
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(graph.FindAxis(3), nullptr);
    EXPECT_EQ(x->kind, kAxisBottomX);
    EXPECT_EQ(y->kind, kAxisLeftY);
    EXPECT_EQ(x->title, Fill(5475, Label(BJHPoreDim_T::Instance(), false), Label(SmallLength_T::Instance(), true)));
    EXPECT_EQ(y->title, Fill(5476, CStr(1462)));
    EXPECT_EQ(CStr(1462).ToUtf8(), "cm³/g");  // the liquid pore volume, not the gas amount at STP
    // The default x axis is not linear, and both its ends stay automatic. A linear one gets a
    // fixed minimum of 0 instead, as a variant below checks.
    EXPECT_EQ(x->linear, 0);
    EXPECT_EQ(x->autoMinimum, 1);
    EXPECT_EQ(x->autoMaximum, 1);
    // The y axis is half automatic: it starts at a fixed 0 and only its upper end follows the
    // data.
    EXPECT_EQ(y->autoMinimum, 0);
    EXPECT_EQ(y->minimum, 0.0);
    EXPECT_EQ(y->autoMaximum, 1);

    // The pore range 17 to 3000 Å, marked in the sample colour's half shade.
    std::vector<double> markers;
    for (const auto& node : graph.GetOverlays()) {
        const CRSGraphOverlayData* line = node.GetObject();
        EXPECT_EQ(line->kind, kOverlayValueLine);
        EXPECT_EQ(line->xAxisId, 1u);
        EXPECT_EQ(line->color, ScaleColorSaturation(CurveColorFromIndex(0), 0.5));
        EXPECT_EQ(line->visible, 1);
        markers.push_back(line->value);
    }
    // Comparing the whole vector also fixes the number of markers and their order, lower bound
    // first.
    EXPECT_EQ(markers, (std::vector<double>{17.0, 3000.0}));

    const std::vector<CRSGraphCurveData*> curves = Curves(graph);
    ASSERT_EQ(curves.size(), 1u);
    // With a single kind on the page a curve is named after its sample. Once two kinds share the
    // page, the curves are named after the kinds instead.
    EXPECT_EQ(curves[0]->GetTitle(), list.GetAt(0)->GetSampleCaption());
    // Mode 3 is what the default curve switches give. Turning the second switch off gives mode 1,
    // and turning both off hides the curve.
    EXPECT_EQ(curves[0]->GetDrawMode(), 3);
    EXPECT_EQ(curves[0]->GetColor(), CurveColorFromIndex(0));
    const std::vector<double> xs = Numbers(curves[0], kSlotX);
    const std::vector<double> ys = Numbers(curves[0], kSlotY);
    ASSERT_EQ(xs.size(), 20u);
    ASSERT_EQ(ys.size(), 20u);
    // The points run from the largest pores down, so x falls from about 660 to 40 Å while the
    // summed volume rises from 0.0189 to 0.5197 cm³/g.
    ExpectRel(xs.front(), 659.5878883028893);
    ExpectRel(ys.front(), 0.01887556207344453);
    ExpectRel(xs.back(), 39.83256380594296);
    ExpectRel(ys.back(), 0.5197183262372714);
}

TEST_F(BJHGraphs, LogVolumePageStartsAtTheFirstAverage)
{
    AddIsotherm(false);
    OneGraph(BJHLogDifferentialVolume);
    CReportGraphData& graph = WriteOnly();
    EXPECT_EQ(graph.GetTitleItem()->GetText(), Report().PageKindTitle(3));
    EXPECT_EQ(graph.FindAxis(2)->title, Fill(5457, Label(BJHPoreDim_T::Instance(), true), CStr(1462)));
    const std::vector<CRSGraphCurveData*> curves = Curves(graph);
    ASSERT_EQ(curves.size(), 1u);
    ASSERT_EQ(Numbers(curves[0], kSlotX).size(), 20u);
    // The first interval is the same as on the cumulative page, but its point lies elsewhere: a
    // cumulative value is drawn at the interval's lower boundary, 659.59 Å, a differential one at
    // the interval's average size, 785.18 Å.
    ExpectRel(Numbers(curves[0], kSlotX)[0], 785.1809943962926);
    ExpectRel(Numbers(curves[0], kSlotY)[0], 0.04040175755088444);
}

TEST_F(BJHGraphs, YAxisTitles)
{
    AddIsotherm(false);
    const CStr pore = Label(BJHPoreDim_T::Instance(), true);
    // Entries 0 to 2 are the volume kinds and 3 to 5 the area kinds, each as cumulative,
    // differential and log differential. The log forms keep the plain volume or area unit, because
    // a logarithm of the size adds no unit; the differential forms need a unit type of their own.
    // Index 6, just past the kinds, gives an empty title.
    const CStr expected[] = {Fill(5476, CStr(1462)),
                             Fill(5455, pore, Label(DifferentialVolume_T::Instance(), true)),
                             Fill(5457, pore, CStr(1462)),
                             Fill(5477, CStr(1861)),
                             Fill(5463, pore, Label(DifferentialArea_T::Instance(), true)),
                             Fill(5465, pore, CStr(1861)),
                             CStr()};
    for (int variant = 0; variant < 7; ++variant)
        EXPECT_EQ(Report().YAxisTitle(variant), expected[variant]) << variant;
    // An index below the range gives an empty title too, just as the one past its end does.
    EXPECT_EQ(Report().YAxisTitle(-1), CStr());
}

// The plot options' variants, one page each.
TEST_F(BJHGraphs, PageVariants)
{
    // setUp runs when the list holds exactly one good isotherm and before anything is generated;
    // check sees the finished graph. The number has to name the same report that setUp configures,
    // so a case using 121 must set it in both places.
    struct SCase {
        const char* name;
        std::function<void()> setUp;
        std::function<void(const CReportGraphData&)> check;
        std::uint16_t number = 107;
    };
    const CStr imported(u"imported A");
    const SCase cases[] = {
        {"a fixed x range given reversed runs reversed over the same span",
         [&] {
             // Only the x parts of the two points count here, since just the x range is made
             // fixed.
             CBJHPlotData& plot = OneGraph(BJHCumulativeVolume).GetPlot(0);
             plot.SetFlag(kPlotXAutomatic, false);
             plot.SetMinimum(CVXPoint(500.0, 0.0));
             plot.SetMaximum(CVXPoint(20.0, 1.0));
         },
         [](const CReportGraphData& graph) {
             const CRSGraphAxisData* x = graph.FindAxis(1);
             // The ends 500 and 20 are stored in rising order, and the direction survives only in
             // the reversed flag.
             EXPECT_EQ(x->minimum, 20.0);
             EXPECT_EQ(x->maximum, 500.0);
             EXPECT_EQ(x->reversed, 1);
             EXPECT_EQ(x->autoMinimum, 0);
             EXPECT_EQ(x->autoMaximum, 0);
             EXPECT_EQ(x->linear, 0);
         }},
        {"a linear automatic x axis starts at 0",
         [&] { OneGraph(BJHCumulativeVolume).GetPlot(0).xAxis = kPlotXRadius; },
         [](const CReportGraphData& graph) {
             const CRSGraphAxisData* x = graph.FindAxis(1);
             EXPECT_EQ(x->linear, 1);
             EXPECT_EQ(x->autoMinimum, 0);
             EXPECT_EQ(x->minimum, 0.0);
             EXPECT_EQ(x->autoMaximum, 1);
         }},
        {"a fixed dV/dD range in nm is converted per pore size, never reversed",
         [&] {
             // One Å is 0.1 nm, so every length is multiplied by 0.1 and every amount per length
             // is divided by it.
             ChooseLength(0.1);
             CBJHPlotData& plot = OneGraph(BJHDifferentialVolume).GetPlot(0);
             plot.SetFlag(kPlotYAutomatic, false);
             plot.SetMinimum(CVXPoint(0.0, 2e-4));
             plot.SetMaximum(CVXPoint(1.0, 1e-4));
         },
         [](const CReportGraphData& graph) {
             const CRSGraphAxisData* y = graph.FindAxis(2);
             // 2e-4 per Å / 0.1 = 2e-3 per nm, and 1e-4 becomes 1e-3. The minimum stays above the
             // maximum: unlike the x axis, the y range is neither put in order nor flagged as
             // reversed.
             ExpectRel(y->minimum, 2e-3);
             ExpectRel(y->maximum, 1e-3);
             EXPECT_EQ(y->reversed, 0);
             // The markers in nm.
             std::vector<double> markers;
             for (const auto& node : graph.GetOverlays())
                 markers.push_back(node.GetObject()->value);
             ASSERT_EQ(markers.size(), 2u);
             // 17 Å x 0.1 = 1.7 nm and 3000 Å x 0.1 = 300 nm.
             ExpectRel(markers[0], 1.7);
             ExpectRel(markers[1], 300.0);
         }},
        {"overlay 1 draws every data item, a failed overlay empty",
         [&] {
             AddIsotherm(false);
             // The second argument of 0.1 makes this sample fail. It comes last, after two good
             // ones.
             AddIsotherm(false, 0.1);
             OneGraph(BJHCumulativeVolume).GetPlot(0).overlaySelection = BJHPlotOverlays;
         },
         [&](const CReportGraphData& graph) {
             const std::vector<CRSGraphCurveData*> curves = Curves(graph);
             ASSERT_EQ(curves.size(), 3u);
             for (std::size_t i = 0; i < 3; ++i) {
                 // Title, colour and symbol all follow the position in the list. The failed sample
                 // still takes its own place and curve, only without points.
                 EXPECT_EQ(curves[i]->GetTitle(), list.GetAt(static_cast<std::uint16_t>(i))->GetSampleCaption());
                 EXPECT_EQ(curves[i]->GetColor(), CurveColorFromIndex(static_cast<std::uint32_t>(i)));
                 EXPECT_EQ(curves[i]->GetSymbol(), CurveSymbolFromIndex(static_cast<std::uint16_t>(i)));
             }
             EXPECT_EQ(Numbers(curves[1], kSlotY).size(), 20u);
             ExpectRel(Numbers(curves[1], kSlotY).back(), 0.5197183262372714);
             EXPECT_TRUE(Numbers(curves[2], kSlotX).empty());
             EXPECT_TRUE(Numbers(curves[2], kSlotY).empty());
         }},
        {"a second kind goes on the right axis, each curve named by its kind",
         [&] { OneGraph(BJHCumulativeVolume).GetPlot(0).overlaySelection = BJHLogDifferentialVolume; },
         [&](const CReportGraphData& graph) {
             const CRSGraphAxisData* right = graph.FindAxis(3);
             ASSERT_NE(right, nullptr);
             EXPECT_EQ(right->kind, kAxisRightY);
             // Y-axis titles count the kinds from 0 and page titles from 1, so the log
             // differential volume is 2 here and 3 in the curve's title below.
             EXPECT_EQ(right->title, Report().YAxisTitle(2));
             const std::vector<CRSGraphCurveData*> curves = Curves(graph);
             ASSERT_EQ(curves.size(), 2u);
             EXPECT_EQ(curves[0]->GetTitle(), Report().PageKindTitle(1));
             EXPECT_EQ(curves[1]->GetTitle(), Report().PageKindTitle(3));
             EXPECT_EQ(curves[1]->GetAxisId(kSlotY), 3u);
             EXPECT_EQ(curves[1]->GetColor(), CurveColorFromIndex(1));
             // The overlaid curve has its own x values, the interval averages, and does not borrow
             // the first curve's boundaries.
             ExpectRel(Numbers(curves[1], kSlotX)[0], 785.1809943962926);
             ExpectRel(Numbers(curves[1], kSlotY)[0], 0.04040175755088444);
         }},
        {"imported distributions on a dV/dD graph are drawn per pore size",
         [&] {
             ImportDistribution("imported A");
             OneGraph(BJHDifferentialVolume).GetPlot(0).overlaySelection = BJHImportedData;
         },
         [&](const CReportGraphData& graph) {
             const std::vector<CRSGraphCurveData*> curves = Curves(graph);
             ASSERT_EQ(curves.size(), 2u);
             EXPECT_EQ(curves[0]->GetTitle(), Report().PageKindTitle(2));
             EXPECT_EQ(curves[1]->GetTitle(), imported);
             EXPECT_EQ(curves[1]->GetColor(), CurveColorFromIndex(1));
             // The set has boundaries 100, 50 and 20 Å, and each increment is drawn at the middle
             // of its interval: (100 + 50) / 2 = 75 and (50 + 20) / 2 = 35.
             EXPECT_EQ(Numbers(curves[1], kSlotX), (std::vector<double>{75.0, 35.0}));
             const std::vector<double> ys = Numbers(curves[1], kSlotY);
             ASSERT_EQ(ys.size(), 2u);
             // Each increment is divided by the width of its interval: 0.1 over 100 - 50 and 0.09
             // over 50 - 20.
             ExpectRel(ys[0], 0.1 / 50.0);
             ExpectRel(ys[1], 0.09 / 30.0);
         }},
        {"imported distributions are not drawn on area graphs",
         [&] {
             // An imported set is given as sizes and pore volumes, so an area graph is left with
             // the report's own curve alone.
             ImportDistribution("imported A");
             OneGraph(BJHCumulativeArea).GetPlot(0).overlaySelection = BJHImportedData;
         },
         [](const CReportGraphData& graph) { EXPECT_EQ(Curves(graph).size(), 1u); }},
        {"an unknown graph kind plots the cumulative pore volume",
         [&] { OneGraph(BJHImportedData); },
         [&](const CReportGraphData& graph) {
             // The value used as the graph kind is meant for the overlay selection. Both the title
             // and the points have to fall back together, so both are checked.
             EXPECT_EQ(graph.GetTitleItem()->GetText(), Report().PageKindTitle(1));
             ExpectRel(Numbers(Curves(graph)[0], kSlotY).back(), 0.5197183262372714);
         }},
        {"without either curve switch the curve is hidden",
         [&] {
             // The curve stays in the graph and is only marked as not visible, so code that
             // indexes the curves still finds it.
             CBJHPlotData& plot = OneGraph(BJHCumulativeVolume).GetPlot(0);
             plot.SetFlag(kPlotFirstCurves, false);
             plot.SetFlag(kPlotSecondCurves, false);
         },
         [](const CReportGraphData& graph) { EXPECT_FALSE(Curves(graph)[0]->IsVisible()); }},
        {"the first curve switch alone draws mode 1",
         [&] { OneGraph(BJHCumulativeVolume).GetPlot(0).SetFlag(kPlotSecondCurves, false); },
         [](const CReportGraphData& graph) {
             EXPECT_EQ(Curves(graph)[0]->GetDrawMode(), 1);
             EXPECT_TRUE(Curves(graph)[0]->IsVisible());
         }},
        {"a Dollimore-Heal graph's subtitle names the thickness curve alone",
         [&] { OneGraph(BJHCumulativeArea, 121); },
         [&](const CReportGraphData& graph) {
             EXPECT_EQ(graph.GetSubtitleItem()->GetText(), CStr(5040));
             EXPECT_EQ(graph.GetTitleItem()->GetText(), Report(121).PageKindTitle(4));
             EXPECT_EQ(graph.FindAxis(2)->title, Fill(5477, CStr(1861)));
             // No worked values here: the check is only that the curve has points and that x and y
             // pair up.
             const std::vector<double> ys = Numbers(Curves(graph)[0], kSlotY);
             EXPECT_EQ(ys.size(), Numbers(Curves(graph)[0], kSlotX).size());
             EXPECT_FALSE(ys.empty());
         },
         121},
    };
    // All cases run inside one test, so the fixture is reset by hand. The framework has already
    // called SetUp before the body and calls TearDown after it, which is why each round tears down
    // first and sets up second. Emptying the containers afterwards leaves the new isotherm as item
    // 0, which the checks on curve counts and captions rely on.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        list.Clear();
        tableLists.clear();
        samples.clear();
        AddIsotherm(false);
        c.setUp();
        CReportGraphData& graph = WriteOnly(c.number);
        c.check(graph);
    }
}

TEST_F(BJHGraphs, AGraphBelowAnItemIsShorterAndLinked)
{
    AddIsotherm(false);
    CBJHBaseReportType& report = OneGraph(BJHCumulativeVolume);
    // WritePage is called directly here so that an item can be put above the graph. The report
    // therefore has to be initialised by hand first, a step the other tests leave to Generate.
    ASSERT_TRUE(report.DoInitReport(list, 1));
    CReportTypeData* page = model.AddReportType(report.GetPageTitle(0));
    CReportTextData* before = page->AddTextItem();
    auto* graph = dynamic_cast<CReportGraphData*>(report.WritePage(0, model, page, list, before));
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->GetRect().bottom, 630);
    // The graph's first link refers to the item above by its id, so the text item must exist
    // before the page is written.
    EXPECT_EQ(graph->GetLinkId(0), static_cast<std::int32_t>(before->GetId()));
    EXPECT_EQ(graph->GetLinkKind(0), 6u);
}

// A failed sample leaves every curve of the page empty.
TEST_F(BJHGraphs, FailedSampleDrawsNothing)
{
    // The failing sample comes first. In the overlay variant above it comes last, and there the
    // good samples before it are still drawn.
    AddIsotherm(false, 0.1);
    AddIsotherm(false);
    CBJHBaseReportType& report = OneGraph(BJHCumulativeVolume);
    report.GetPlot(0).overlaySelection = BJHPlotOverlays;
    // Initialisation reports the failure, and the page is written all the same to see what it then
    // shows.
    EXPECT_FALSE(report.DoInitReport(list, 2));
    CReportTypeData* page = model.AddReportType(u"page");
    report.WritePage(1, model, page, list, nullptr);
    CReportGraphData* graph = GraphOf(page);
    ASSERT_NE(graph, nullptr);
    const std::vector<CRSGraphCurveData*> curves = Curves(*graph);
    // Both curves are still created; only their points are missing, including those of the good
    // sample.
    ASSERT_EQ(curves.size(), 2u);
    for (const CRSGraphCurveData* curve : curves)
        EXPECT_TRUE(Numbers(curve, kSlotX).empty());
}

TEST_F(BJHGraphs, AnImportedCumulativeCurveSumsTheWayTheSamplesOwnDoes)
{
    AddIsotherm(false);
    ImportDistribution("imported A");  // 100, 50 and 20 Å, 0.1 and 0.09 cm³/g
    // Which end of the pore-size axis a curve's total lies at.
    const auto totalAtLargest = [](const CRSGraphCurveData* curve) {
        const std::vector<double> xs = Numbers(curve, kSlotX);
        const std::vector<double> ys = Numbers(curve, kSlotY);
        const auto largest = std::max_element(xs.begin(), xs.end()) - xs.begin();
        const auto smallest = std::min_element(xs.begin(), xs.end()) - xs.begin();
        return ys[largest] > ys[smallest];
    };
    for (const std::uint16_t from : {CumulativeFromLargest, CumulativeFromSmallest}) {
        SCOPED_TRACE(from);
        CBJHBaseReportType& report = OneGraph(BJHCumulativeVolume);
        report.GetPlot(0).overlaySelection = BJHImportedData;
        report.SetCumulativeFromSmall(from);
        CReportGraphData& graph = WriteOnly();
        const std::vector<CRSGraphCurveData*> curves = Curves(graph);
        ASSERT_EQ(curves.size(), 2u);
        const bool ownAtLargest = totalAtLargest(curves[0]);
        // Summing from the smallest pores reaches the total at the largest size, and the other way
        // round.
        EXPECT_EQ(ownAtLargest, from == CumulativeFromSmallest);
        EXPECT_EQ(totalAtLargest(curves[1]), ownAtLargest);
        // From the smallest: 0 at 20 Å, 0.09 at 50 Å, 0.09 + 0.1 at 100 Å.
        const std::vector<double> expected = from == CumulativeFromSmallest ? std::vector<double>{0.19, 0.09, 0.0}
                                                                            : std::vector<double>{0.0, 0.1, 0.19};
        // Two increments give three points, one for each boundary. From the largest: 0 at 100 Å,
        // 0.1 at 50 Å, 0.1 + 0.09 = 0.19 at 20 Å. The tolerance only allows for rounding in the
        // sums.
        const std::vector<double> ys = Numbers(curves[1], kSlotY);
        ASSERT_EQ(ys.size(), expected.size());
        for (std::size_t i = 0; i < ys.size(); ++i)
            EXPECT_NEAR(ys[i], expected[i], 1e-15) << i;
    }
}

// The sample's own distribution (its interval boundaries and incremental pore volumes),
// imported as a copy stored from the smallest pore up with no start or end volume: summed
// from the large-pore end as the report's own curve is, the copy passes through every
// point of that curve.
TEST_F(BJHGraphs, ACopyOfTheOwnDistributionStoredSmallestFirstSitsOnTheOwnCurve)
{
    AddIsotherm(false);
    CBJHBaseReportType& report = OneGraph(BJHCumulativeVolume);
    // The columns read below are computed from the initialised report, so this has to come first.
    ASSERT_TRUE(report.DoInitReport(list, static_cast<unsigned int>(report.GetDataItemCount(list))));
    CNumVector<double> boundaries;
    CNumVector<double> increments;
    ASSERT_TRUE(report.ComputeColumn(boundaries, BJHDiameterRange, 0));
    ASSERT_TRUE(report.ComputeColumn(increments, BJHIncrementalVolume, 0));
    // n intervals have n + 1 boundaries; the index arithmetic below depends on it.
    ASSERT_EQ(boundaries.GetCount(), increments.GetCount() + 1);
    ASSERT_GE(increments.GetCount(), 3u);
    CImportedPoreDataSet copy;
    copy.name = CStr(u"copy");
    // The test and decrement in one step let an unsigned index count down through 0 without
    // wrapping: for three boundaries it takes 2, 1 and 0. The columns run from the largest pore
    // down, so the copy starts at the smallest.
    for (unsigned i = boundaries.GetCount(); i-- > 0;)
        copy.sizes.push_back(boundaries[i]);
    for (unsigned i = increments.GetCount(); i-- > 0;)
        copy.increments.push_back(increments[i]);
    // Imported sets belong to the sample's options, so the copy has to be added before WriteOnly
    // generates the page.
    samples.front()->options.GetImportedPoreDataSets().Append(copy);

    report.GetPlot(0).overlaySelection = BJHImportedData;
    report.SetCumulativeFromSmall(CumulativeFromLargest);
    CReportGraphData& graph = WriteOnly();
    const std::vector<CRSGraphCurveData*> curves = Curves(graph);
    ASSERT_EQ(curves.size(), 2u);
    const std::vector<double> ownX = Numbers(curves[0], kSlotX);
    const std::vector<double> ownY = Numbers(curves[0], kSlotY);
    const std::vector<double> copyX = Numbers(curves[1], kSlotX);
    const std::vector<double> copyY = Numbers(curves[1], kSlotY);
    // The own curve has one point for each interval, the copy one for each boundary: the extra one
    // is the largest size, where nothing has been summed yet.
    ASSERT_EQ(ownX.size(), increments.GetCount());
    ASSERT_EQ(copyX.size(), boundaries.GetCount());
    double total = 0;
    for (unsigned i = 0; i < increments.GetCount(); ++i)
        total += increments[i];
    // With the sample's 20 intervals the copy has 21 points: i = 0 pairs with j = 21 - 2 - 0 = 19,
    // the second largest boundary, and i = 19 with j = 0, the smallest. Point 20 has no partner
    // and is checked after the loop.
    for (std::size_t i = 0; i < ownX.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "own point " << i << " at " << ownX[i]);
        // The copy runs the other way: the own point i is the copy's point n - 1 - i.
        const std::size_t j = copyX.size() - 2 - i;
        // The sizes are copied values and must agree to within a few last digits. The volumes are
        // sums, so they get a tolerance scaled by the total.
        EXPECT_DOUBLE_EQ(copyX[j], ownX[i]);
        EXPECT_NEAR(copyY[j], ownY[i], 1e-12 * total);
    }
    // The copy's largest size holds no pore volume beyond it; its smallest the total.
    EXPECT_EQ(copyY.back(), 0.0);
    EXPECT_NEAR(copyY.front(), total, 1e-12 * total);
}

}  // namespace VESTRA_TEST_FILE
