// The graphs of the BET interactive editor: titles, axis titles and scales by the plot
// options, grid, legend, and the curves filled from the calculations of a run.
#include "reports/fits/BETReportType.h"

#include <gtest/gtest.h>

#include "reports/framework/isodata/GADList.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphGridDefaults.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/ReportModel.h"
#include "storage/reflection/VXPoint.h"

namespace {

struct SAxisExpect {
    std::uint8_t linear;
    std::uint8_t autoMinimum;
    std::uint8_t autoMaximum;
    double minimum;
    double maximum;  // checked only with a fixed maximum
    std::uint8_t reversed;
};

void ExpectAxis(const CRSGraphAxisData* axis, const SAxisExpect& e, const char* what)
{
    ASSERT_NE(axis, nullptr) << what;
    EXPECT_EQ(axis->linear, e.linear) << what;
    EXPECT_EQ(axis->autoMinimum, e.autoMinimum) << what;
    EXPECT_EQ(axis->autoMaximum, e.autoMaximum) << what;
    EXPECT_EQ(axis->minimum, e.minimum) << what;
    if (e.autoMaximum == 0)
        EXPECT_EQ(axis->maximum, e.maximum) << what;
    EXPECT_EQ(axis->reversed, e.reversed) << what;
    // The preset range is the same, so that resetting the axes keeps it.
    EXPECT_EQ(axis->presetSet, 1) << what;
    EXPECT_EQ(axis->presetMinimum, axis->minimum) << what;
    EXPECT_EQ(axis->presetAutoMinimum, axis->autoMinimum) << what;
    EXPECT_EQ(axis->presetAutoMaximum, axis->autoMaximum) << what;
}

// The program's grid defaults: only the linear x axis' major and the linear y axis'
// minor lines, put back after each test.
class BETGraphs : public testing::Test {
protected:
    void SetUp() override
    {
        saved = GetGraphGridDefaults();
        SGraphGridDefaults grid;
        grid.grid[2] = true;  // x linear major
        grid.grid[7] = true;  // y linear minor
        grid.minorDotted = true;
        SetGraphGridDefaults(grid);
        bet.SetDefaults();
    }
    void TearDown() override { SetGraphGridDefaults(saved); }

    SGraphGridDefaults saved;
    CBETReportType bet{nullptr, 0};
    CReportModel model;
    GADList empty;
};

}  // namespace

TEST_F(BETGraphs, ScalesFollowThePlotOptions)
{
    const struct {
        const char* what;
        bool rouquerol;
        bool autoX;
        bool autoY;
        SAxisExpect x;
        SAxisExpect y;
    } cases[] = {
        // Autoscaled BET plot: both axes start at 0, the maximum automatic.
        {"BET auto", false, true, true, {1, 0, 1, 0.0, 0.0, 0}, {1, 0, 1, 0.0, 0.0, 0}},
        // Fixed: x from the Min and Max points swapped and reversed (0.3 > 0.1); y never swapped.
        {"BET fixed", false, false, false, {1, 0, 0, 0.1, 0.3, 1}, {1, 0, 0, 50.0, 5.0, 0}},
        // Autoscaled Rouquerol plot: x logarithmic and automatic at both ends, y automatic.
        {"Rouquerol auto", true, true, true, {0, 1, 1, 0.0, 0.0, 0}, {1, 1, 1, 0.0, 0.0, 0}},
        {"Rouquerol fixed", true, false, false, {1, 0, 0, 0.1, 0.3, 1}, {1, 0, 0, 50.0, 5.0, 0}},
    };
    for (const auto& c : cases) {
        bet.SetGraphFlag(CBETReportType::AutoX, c.autoX ? 1 : 0);
        bet.SetGraphFlag(CBETReportType::AutoY, c.autoY ? 1 : 0);
        bet.SetScalePoint(CBETReportType::Min, CVXPoint(0.3, 50.0));
        bet.SetScalePoint(CBETReportType::Max, CVXPoint(0.1, 5.0));
        CReportGraphData graph;
        graph.GetLegend().placement = kLegendPlacement2;
        const int built = c.rouquerol ? bet.BuildRouquerolGraph(model, graph, empty)
                                      : bet.BuildBETGraph(model, graph, empty);
        EXPECT_EQ(built, 0) << c.what;
        EXPECT_TRUE(graph.GetCurves().IsEmpty()) << c.what;
        EXPECT_EQ(graph.GetLegend().placement, kLegendNone) << c.what;
        const CRSGraphAxisData* x = graph.FindAxis(1);
        const CRSGraphAxisData* y = graph.FindAxis(2);
        ExpectAxis(x, c.x, c.what);
        ExpectAxis(y, c.y, c.what);
        EXPECT_EQ(x->kind, kAxisBottomX) << c.what;
        EXPECT_EQ(y->kind, kAxisLeftY) << c.what;
        // The x grid is chosen for a linear axis, also where autoscaling makes it logarithmic.
        EXPECT_EQ(x->majorGridStyle, kGridSolid) << c.what;
        EXPECT_EQ(x->minorGridStyle, kGridNone) << c.what;
        EXPECT_EQ(y->majorGridStyle, kGridNone) << c.what;
        EXPECT_EQ(y->minorGridStyle, kGridDotted) << c.what;
    }
}
