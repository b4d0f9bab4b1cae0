// The graphs of the BET interactive editor: titles, axis titles and scales by the plot
// options, grid, legend, and the curves filled from the calculations of a run.
#include "reports/fits/BETReportType.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

#include "core/numeric/LinearModelRecord.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphGridDefaults.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphOverlayData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportTextData.h"
#include "storage/reflection/VXPoint.h"
#include "tests/reports/fits/BETSampleFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

// The expected state of one axis, filled by position in the case table, so the order of the
// members matters. The switches are 0 or 1, in the type they are compared with.
struct SAxisExpect {
    std::uint8_t linear;
    std::uint8_t autoMinimum;
    std::uint8_t autoMaximum;
    double minimum;
    double maximum;  // checked only with a fixed maximum
    std::uint8_t reversed;
};

// Checks one axis against its expected state. It has to return void, because ASSERT_NE leaves the
// function with a plain return. The text names the case in each message, as the calls come from a
// loop.
void ExpectAxis(const CRSGraphAxisData* axis, const SAxisExpect& e, const char* what)
{
    ASSERT_NE(axis, nullptr) << what;
    EXPECT_EQ(axis->linear, e.linear) << what;
    EXPECT_EQ(axis->autoMinimum, e.autoMinimum) << what;
    EXPECT_EQ(axis->autoMaximum, e.autoMaximum) << what;
    EXPECT_EQ(axis->minimum, e.minimum) << what;
    // With an automatic maximum the stored number has no say in the scale, so it is left
    // unchecked. The minimum is compared in each case, automatic or not.
    if (e.autoMaximum == 0) {
        EXPECT_EQ(axis->maximum, e.maximum) << what;
    }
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
    // The grid defaults are shared by the whole program, so they are saved before being replaced.
    // One x line and one y line are switched on, at different levels, so that a mix-up of axes or
    // of major and minor lines shows.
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
    // Runs also after a failed assertion in the test body, so the changed defaults do not reach
    // the tests that follow.
    void TearDown() override { SetGraphGridDefaults(saved); }

    SGraphGridDefaults saved;
    CBETReportType bet{nullptr, 0};
    CReportModel model;
    // Without isotherms a build returns 0 and adds no curves, which leaves the axes, the grid and
    // the legend to be checked on their own.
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
        // The points are set in the autoscaled cases too, where the expected minimum of 0 shows
        // that they are not used. Min is deliberately larger than Max: x becomes 0.1 to 0.3 and
        // reversed, while y keeps 50 as its minimum and 5 as its maximum.
        bet.SetScalePoint(CBETReportType::Min, CVXPoint(0.3, 50.0));
        bet.SetScalePoint(CBETReportType::Max, CVXPoint(0.1, 5.0));
        CReportGraphData graph;
        // Given a placement other than none beforehand, so that the check below shows the build
        // itself taking the legend away.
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

namespace {

// Gives an empty vector for a missing curve or column as well as for an unfilled one, so a test
// can compare the numbers without checking the pointers first.
std::vector<double> Numbers(const CRSGraphCurveData* curve, std::size_t slot)
{
    const CDataSetColumn* column = curve != nullptr ? curve->GetColumn(slot) : nullptr;
    return column != nullptr ? column->GetNumbers() : std::vector<double>{};
}

// Steps through the curves to the given one. The index must be below the number of curves, since
// nothing here checks it. The pointer is to the graph's own object, not to a copy.
CRSGraphCurveData* Curve(CReportGraphData& graph, std::size_t index)
{
    auto it = graph.GetCurves().begin();
    std::advance(it, index);
    return it->GetObject();
}

// The sizes are asserted first, because the loop indexes both vectors by the expected length. The
// tolerance is relative, 1e-12 of each expected value.
void ExpectValues(const std::vector<double>& actual, const std::vector<double>& expected, const char* what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], std::fabs(expected[i]) * 1e-12) << what << " " << i;
}

const bet_test::Points kAboveFitRange{{0.35, 80}, {0.45, 90}, {0.60, 110}};
// The points of S1 from 0.05 to 0.30, both bounds included. They are the x values of the sample's
// curve in both plots.
const std::vector<double> kFitted{0.05, 0.08, 0.11, 0.14, 0.17, 0.20, 0.25, 0.30};

// The sample (S1 with the report range 0.02 to 0.40) and a failed overlay, with the
// overlays shown in the editor.
class BETEditorGraphs : public bet_test::BETRun {
protected:
    // The report range is wider than the fit bounds, so 0.02 and 0.40 form the other set that the
    // linked curves show. The options are set before the run, and the run returns true although
    // the overlay fails, because the sample itself can be fitted.
    void SetUp() override
    {
        AddIsotherm(bet_test::S1()).BET().GetPressureRange()->Set(0.02, 0.40, 1);
        AddIsotherm(kAboveFitRange);
        Report().SetInteractive(true);
        Report().SetShowOverlays(true);
        ASSERT_TRUE(Report().DoInitReport(list, 2));
    }
    CReportModel model;
};

}  // namespace

// Building makes the curves, their titles, the linked curve and the fit line, but no numbers;
// those come with the refresh. The linked curve is reached through the sample's curve and is not
// counted, so two isotherms give two curves.
TEST_F(BETEditorGraphs, BETGraphCurvesPerIsothermFilledOnRefresh)
{
    CReportGraphData graph;
    ASSERT_EQ(Report().BuildBETGraph(model, graph, list), 2);
    EXPECT_EQ(graph.GetTitleItem()->GetText().ToUtf8(), "BET Surface Area Plot");
    ASSERT_EQ(graph.GetCurves().GetCount(), 2u);
    CRSGraphCurveData* sample = Curve(graph, 0);
    CRSGraphCurveData* overlay = Curve(graph, 1);
    EXPECT_EQ(sample->GetTitle(), Isotherm(0).GetSampleCaption());
    EXPECT_EQ(overlay->GetTitle(), Isotherm(1).GetSampleCaption());
    ASSERT_NE(sample->GetLinkedCurve(), nullptr);
    EXPECT_EQ(sample->GetLinkedCurve()->GetTitle().ToUtf8(), "Points not used");
    ASSERT_NE(sample->GetFitLine(), nullptr);
    EXPECT_TRUE(Numbers(sample, kSlotX).empty());

    // The pointers taken before the refresh are still used after it: the curves are filled in
    // place, not replaced. The result counts both isotherms, including the failed one whose curve
    // stays empty.
    EXPECT_EQ(Report().RefreshBETGraph(graph, list), 2);
    EXPECT_EQ(sample->GetSymbol(), 1);
    EXPECT_EQ(Numbers(sample, kSlotX), kFitted);
    // x / ((1 - x) Q) of the first and last fitted point.
    const auto s1 = bet_test::S1();
    const std::vector<double> y = Numbers(sample, kSlotY);
    ASSERT_EQ(y.size(), 8u);
    EXPECT_NEAR(y[0], 0.05 / (0.95 * s1[1].second), 1e-15);
    EXPECT_NEAR(y[7], 0.30 / (0.70 * s1[8].second), 1e-15);
    EXPECT_EQ(Numbers(sample->GetLinkedCurve(), kSlotX), (std::vector<double>{0.02, 0.40}));
    ExpectValues(Numbers(sample->GetLinkedCurve(), kSlotY), {0.00046757414785303234, 0.006750000000000001},
                 "other set");
    const SLinearModelRecord& line = sample->GetFitLine()->model;
    // Powers 0 and 1 make the line intercept + slope x. The coefficients give the calculation's
    // results back: 1 / (0.0165394917 + 0.0001375731) = 59.9626 for the monolayer, and 1 +
    // 0.0165394917 / 0.0001375731 = 121.223 for C.
    EXPECT_EQ(line.powers, (std::vector<std::uint16_t>{0, 1}));
    ASSERT_EQ(line.coefficients.size(), 2u);
    EXPECT_NEAR(line.coefficients[0], 0.00013757309836038724, 0.00013757309836038724 * 1e-10);
    EXPECT_NEAR(line.coefficients[1], 0.01653949172066832, 0.01653949172066832 * 1e-10);
    // The failed overlay is skipped: its curve stays empty.
    EXPECT_TRUE(overlay->IsEmpty(true));
}

// The x values and the other set are selected as in the BET plot, but y is (1 - x) Q and there is
// no fit line. For the other set at 0.40, 0.60 x 98.7654 = 59.2593.
TEST_F(BETEditorGraphs, RouquerolGraphHoldsOneMinusXTimesQ)
{
    CReportGraphData graph;
    ASSERT_EQ(Report().BuildRouquerolGraph(model, graph, list), 2);
    EXPECT_EQ(graph.GetTitleItem()->GetText().ToUtf8(), "Rouquerol Plot");
    CRSGraphCurveData* sample = Curve(graph, 0);
    EXPECT_EQ(sample->GetFitLine(), nullptr);
    EXPECT_EQ(Report().RefreshRouquerolGraph(graph, list), 2);
    EXPECT_EQ(sample->GetSymbol(), 1);
    EXPECT_EQ(Numbers(sample, kSlotX), kFitted);
    const std::vector<double> y = Numbers(sample, kSlotY);
    ASSERT_EQ(y.size(), 8u);
    EXPECT_NEAR(y[0], 51.6431654676259, 51.6431654676259 * 1e-12);
    EXPECT_NEAR(y[7], 58.73787465940055, 58.73787465940055 * 1e-12);
    ExpectValues(Numbers(sample->GetLinkedCurve(), kSlotY), {42.77396449704142, 59.25925925925925}, "other set");
}

TEST_F(BETEditorGraphs, AxisTitlesFollowTheUnits)
{
    CRSGraphAxisData x;
    CRSGraphAxisData y;
    CBaseUnits& units = GetBaseUnits();
    // The unit choices belong to the whole program. The three that the loop changes are read first
    // and put back after it, as the other tests expect the usual units.
    const std::uint16_t relative = units.GetActiveChoice(GasRelativePressure_T::Instance());
    const std::uint16_t inverse = units.GetActiveChoice(GasInvRelativePressure_T::Instance());
    const std::uint16_t amount = units.GetActiveChoice(GasAmountAdsorbed_T::Instance());
    // The transform's unit is that of 1/Q; the pressure symbols follow the notation.
    const struct {
        const char* what;
        int kind;  // 0 BET, 1 BET with the isotherm flag, 2 Rouquerol
        std::uint16_t choice;  // of both relative-pressure unit types
        std::uint16_t amount;  // 27 cm³/g STP, 26 mmol/g
        const char* x;
        const char* y;
    } cases[] = {
        {"BET", 0, 39, 27, "Relative Pressure (p/p°)", "1/[Q(p°/p - 1)] (g/cm³ STP)"},
        {"BET in mmol/g", 0, 39, 26, "Relative Pressure (p/p°)", "1/[Q(p°/p - 1)] (g/mmol)"},
        {"isotherm", 1, 39, 27, "Relative Pressure (p/p°)", "cm³/g STP"},
        {"Rouquerol", 2, 39, 27, "Relative Pressure (p/p°)", "(1 - p/p°) Q (cm³/g STP)"},
        {"BET in P/Po", 0, 38, 27, "Relative Pressure (P/Po)", "1/[Q(Po/P - 1)] (g/cm³ STP)"},
        {"Rouquerol in P/Po", 2, 38, 27, "Relative Pressure (P/Po)", "(1 - P/Po) Q (cm³/g STP)"},
    };
    for (const auto& c : cases) {
        units.SetActiveChoice(GasRelativePressure_T::Instance(), c.choice);
        units.SetActiveChoice(GasInvRelativePressure_T::Instance(), c.choice);
        units.SetActiveChoice(GasAmountAdsorbed_T::Instance(), c.amount);
        // Each case runs on the same two axes, so each call has to replace both titles left by the
        // case before. With the isotherm flag, y has just the unit of the amount instead of the
        // transform.
        if (c.kind == 2)
            CBETReportType::SetRouquerolAxisTitles(&x, &y);
        else
            CBETReportType::SetBETAxisTitles(&x, &y, c.kind == 1);
        EXPECT_EQ(x.title.ToUtf8(), c.x) << c.what;
        EXPECT_EQ(y.title.ToUtf8(), c.y) << c.what;
    }
    units.SetActiveChoice(GasRelativePressure_T::Instance(), relative);
    units.SetActiveChoice(GasInvRelativePressure_T::Instance(), inverse);
    units.SetActiveChoice(GasAmountAdsorbed_T::Instance(), amount);
    // Either axis missing: nothing changes.
    y.title = CStr(u"kept");
    // The y axis is given and only x is missing, so a title set before both pointers are checked
    // would show up as a changed text.
    CBETReportType::SetBETAxisTitles(nullptr, &y, false);
    CBETReportType::SetRouquerolAxisTitles(nullptr, &y);
    EXPECT_EQ(y.title.ToUtf8(), "kept");
}

// The graph has axes but was never built, so there are no curves to fill. The refresh must set the
// titles all the same, add no curves, and still return the number of isotherms, not of curves
// filled.
TEST_F(BETEditorGraphs, RefreshRetitlesAndLeavesAGraphWithoutCurves)
{
    CReportGraphData graph;
    CRSGraphAxisData* x = graph.AddAxis(kAxisBottomX, 1, CStr(u"X-Axis"));
    CRSGraphAxisData* y = graph.AddAxis(kAxisLeftY, 2, CStr(u"Y-Axis"));
    EXPECT_EQ(Report().RefreshRouquerolGraph(graph, list), 2);
    EXPECT_EQ(x->title.ToUtf8(), "Relative Pressure (p/p°)");
    EXPECT_EQ(y->title.ToUtf8(), "(1 - p/p°) Q (cm³/g STP)");
    EXPECT_TRUE(graph.GetCurves().IsEmpty());
}

TEST_F(BETEditorGraphs, RefreshWritesDisplayUnits)
{
    CReportGraphData bet;
    CReportGraphData rouquerol;
    // The graphs are built before the units change, so the converted numbers below can come from
    // the refresh alone.
    Report().BuildBETGraph(model, bet, list);
    Report().BuildRouquerolGraph(model, rouquerol, list);
    CBaseUnits& units = GetBaseUnits();
    const std::uint16_t quantity = units.GetActiveChoice(GasAmountAdsorbed_T::Instance());
    const std::uint16_t inverse = units.GetActiveChoice(GasAmountAdsorbedInv_T::Instance());
    units.SetActiveChoice(GasAmountAdsorbed_T::Instance(), 26);     // mmol/g
    units.SetActiveChoice(GasAmountAdsorbedInv_T::Instance(), 26);  // g/mmol
    Report().RefreshBETGraph(bet, list);
    Report().RefreshRouquerolGraph(rouquerol, list);
    // The units are put back before the first check. The numbers already written to the curves do
    // not change with them, so a failing check cannot leave the program in the wrong units.
    units.SetActiveChoice(GasAmountAdsorbed_T::Instance(), quantity);
    units.SetActiveChoice(GasAmountAdsorbedInv_T::Instance(), inverse);

    // One mmol is 22.4141 cm3 STP, and the second factor is its inverse. The BET transform goes
    // with 1/Q and grows, 0.00675 x 22.4141 = 0.1513; the Rouquerol value goes with Q and shrinks,
    // 59.2593 x 0.0446148 = 2.6438.
    const double perMmol = 22.4141;
    const double mmol = 0.04461477373617499;
    ExpectValues(Numbers(Curve(bet, 0)->GetLinkedCurve(), kSlotY),
                 {0.00046757414785303234 * perMmol, 0.006750000000000001 * perMmol}, "BET other set");
    const SLinearModelRecord& line = Curve(bet, 0)->GetFitLine()->model;
    // Intercept and slope take the same factor, because x is a ratio of pressures without a unit
    // of the amount. For the same reason the x values below stay as they were.
    EXPECT_NEAR(line.coefficients[0], 0.00013757309836038724 * perMmol, 0.00013757309836038724 * perMmol * 1e-10);
    EXPECT_NEAR(line.coefficients[1], 0.01653949172066832 * perMmol, 0.01653949172066832 * perMmol * 1e-10);
    ExpectValues(Numbers(Curve(rouquerol, 0)->GetLinkedCurve(), kSlotY),
                 {42.77396449704142 * mmol, 59.25925925925925 * mmol}, "Rouquerol other set");
    EXPECT_EQ(Numbers(Curve(rouquerol, 0), kSlotX), kFitted);
}

}  // namespace VESTRA_TEST_FILE
