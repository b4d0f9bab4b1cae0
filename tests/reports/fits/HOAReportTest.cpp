// The heat-of-adsorption report over a fake editor: isosteres from straight isotherms at
// three temperatures against the heats and lines worked out by hand, the cases of the
// calculation as a table, the failures of a sample, and the document handed to a fake
// report output.
#include <gtest/gtest.h>

#include <limits>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "conditions/points/PressureData.h"
#include "conditions/tables/PressureTable.h"
#include "core/files/FileSpec.h"
#include "core/quantities/QuantityTypes.h"
#include "core/units/BaseUnits.h"
#include "core/time/TimeStamp.h"
#include "core/units/UnitTypes.h"
#include "platform/ProgramFolder.h"
#include "reports/fits/HOAReport.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphOverlayData.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/header/ReportImageData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "sample/base/SampleShellHooks.h"
#include "sample/hoa/HOAReportEditorSource.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

// In kJ/(mol K), so a slope in K times this is a heat in kJ/mol: 240.546 x 0.00831441 = 2.
constexpr double kR = 0.00831441;

// The tests fill the public fields in place of a user's choices. A report has its isosteres as
// soon as it is constructed, so quantities and ticks must be set before the CHOAReport is made. A
// change to the ticks afterwards would not be what the tests mean to measure.
class CFakeEditor : public IHOAReportEditor {
public:
    struct SSample {
        CFileSpec file;
        double temperature;
        // One entry per quantity, in the order of the editor's quantities. IsTicked reads it with
        // at(), so a list shorter than the quantities throws instead of answering false.
        std::vector<bool> ticks;
    };
    std::vector<SSample> samples;
    std::vector<double> quantities;
    // In the order table page, isostere graph, heat graph; 0 turns a page off. All three are on
    // unless a test changes them.
    std::uint16_t pages[3] = {1, 1, 1};
    // Handed out by address through GetReportDest. The output tests compare that very address with
    // what reaches the output, so the editor has to live as long as the pointer is looked at.
    CReportDest destination;
    CStr logoFile{u"logo.png"};

    int GetSampleCount() const override { return static_cast<int>(samples.size()); }
    CFileSpec GetSampleFile(int i) const override { return samples.at(static_cast<std::size_t>(i)).file; }
    double GetSampleTemperature(int i) const override { return samples.at(static_cast<std::size_t>(i)).temperature; }
    int GetQuantityCount() const override { return static_cast<int>(quantities.size()); }
    double GetQuantity(int j) const override { return quantities.at(static_cast<std::size_t>(j)); }
    bool IsTicked(int i, int j) const override
    {
        return samples.at(static_cast<std::size_t>(i)).ticks.at(static_cast<std::size_t>(j));
    }
    // Counts the samples that tick the quantity, since a line of ln p against 1/T needs at least
    // two points. With ticks {1,1,1}, {1,0,1}, {1,0,1} the counts are 3, 1 and 3, so the middle
    // quantity is not used.
    bool IsQuantityUsed(int j) const override
    {
        int count = 0;
        for (int i = 0; i < GetSampleCount(); ++i)
            count += IsTicked(i, j) ? 1 : 0;
        return count >= 2;
    }
    std::uint16_t GetTablePageFlag() const override { return pages[0]; }
    std::uint16_t GetIsostereGraphFlag() const override { return pages[1]; }
    std::uint16_t GetHeatGraphFlag() const override { return pages[2]; }
    std::uint16_t GetHeaderFlag() const override { return 1; }
    CStr GetHeaderText() const override { return CStr(u"Isosteres of carbon"); }
    // Off although GetLogoFile names a file: the header test relies on this to see that the logo
    // is still loaded while it is not shown.
    std::uint16_t GetLogoFlag() const override { return 0; }
    CStr GetLogoFile() const override { return logoFile; }
    double GetLogoWidth() const override { return 1.0; }
    double GetLogoHeight() const override { return 0.5; }
    CReportDest* GetReportDest() override { return &destination; }
};

// N = c P with c = 0.01 exp(2 / (R T)): the heat is 2 kJ/mol exactly.
double Capacity(double temperature) { return 0.01 * std::exp(2.0 / (kR * temperature)); }

// Fifty rows from 10 to 500 mmHg. The range has to enclose the targets 5, 10 and 20 at each
// temperature used: at 77 K the capacity is 0.2274, so the rows run from 2.27 to 113.7, and at 97
// K it is 0.1194, so they run from 1.19 to 59.7.
std::unique_ptr<CPressureTable> StraightIsotherm(double temperature)
{
    auto table = std::make_unique<CPressureTable>(CTableReportList());
    for (int p = 10; p <= 500; p += 10)
        table->Append(CPressureData(p, 0.0, Capacity(temperature) * p));
    return table;
}

// Rows from pairs of pressure and quantity adsorbed, appended in the order given; nothing is
// sorted here.
std::unique_ptr<CPressureTable> Isotherm(const std::vector<std::pair<double, double>>& points)
{
    auto table = std::make_unique<CPressureTable>(CTableReportList());
    for (const auto& [p, n] : points)
        table->Append(CPressureData(p, 0.0, n));
    return table;
}

// The common starting point: three quantities, each ticked by all three samples. Tests alter the
// returned copy before they construct the report. The path serves tests that hand in their tables
// through AddIsosterePoints; those that process files set their own.
CFakeEditor ThreeTemperatures()
{
    CFakeEditor editor;
    editor.quantities = {5, 10, 20};
    for (double t : {77.0, 87.0, 97.0})
        editor.samples.push_back({CFileSpec(CStr(u"/data/s.SMP")), t, {true, true, true}});
    return editor;
}

// Every sample's straight isotherm added, then the isosteres fitted.
void AddStraightIsotherms(CHOAReport& report, const CFakeEditor& editor)
{
    for (int i = 0; i < editor.GetSampleCount(); ++i) {
        auto table = StraightIsotherm(editor.GetSampleTemperature(i));
        // The answer is 0 when targets were handled and kNoQuantityOnIsotherm when none was.
        // ASSERT_EQ returns from the function it stands in, so a failure leaves this helper
        // without fitting while the calling test goes on.
        ASSERT_EQ(report.AddIsosterePoints(i, *table, table->GetCount()), 0);
    }
    // The fit is a step of its own and comes after the last sample, because each isostere's line
    // goes through one point from every sample that ticks its quantity.
    FitIsosteres(report.GetIsosteres());
}

// From q = c P follows ln P = ln(q / 0.01) - 2 / (R T). Against 1/T the slope is therefore -2 / R
// = -240.546 K for every quantity, while the intercept depends on the quantity: ln(5 / 0.01) = ln
// 500 = 6.2146. The pressures are located on a tabulated isotherm, hence the relative tolerance of
// 2e-6.
TEST(HOAReport, ThreeStraightIsothermsGiveTwoKilojoulesAndTheHandWorkedLines)
{
    CFakeEditor editor = ThreeTemperatures();
    CHOAReport report(&editor);
    AddStraightIsotherms(report, editor);
    const auto& isosteres = report.GetIsosteres();
    ASSERT_EQ(isosteres.GetCount(), 3);
    const double quantities[] = {5, 10, 20};
    for (std::uint16_t i = 0; i < 3; ++i) {
        const CHOAIsostere& isostere = isosteres[i];
        EXPECT_EQ(isostere.quantity, quantities[i]);
        ASSERT_EQ(isostere.points.GetCount(), 3);
        EXPECT_DOUBLE_EQ(isostere.points[0].X(), 1.0 / 77.0);
        EXPECT_TRUE(isostere.fit.valid);
        EXPECT_NEAR(isostere.fit.slope, -240.54623238449872, 240.54623238449872 * 2e-6);
        EXPECT_NEAR(isostere.fit.intercept, std::log(quantities[i] / 0.01), std::log(quantities[i] / 0.01) * 2e-6);
        EXPECT_NEAR(isostere.GetHeatOfAdsorption(), 2.0, 2.0 * 2e-6);
    }
    EXPECT_NEAR(isosteres[0].fit.intercept, 6.214608098422191, 6.214608098422191 * 2e-6);
}

TEST(HOAReport, AnotherPressureUnitMovesEveryInterceptByTheSameAmountAndKeepsTheSlopes)
{
    CFakeEditor editor = ThreeTemperatures();
    CHOAReport mmHg(&editor);
    AddStraightIsotherms(mmHg, editor);

    const CUnitsType& pressure = GasPressure_T::Instance();
    const std::uint16_t former = GetBaseUnits().GetActiveChoice(pressure);
    bool found = false;
    // Tries the unit choices one by one until 760 mmHg displays as 101.325, which is kPa. The loop
    // ends as soon as it is found, so that choice is still the active one when the second report
    // takes its points.
    for (std::uint16_t choice = 0; choice < 64 && !found; ++choice) {
        GetBaseUnits().SetActiveChoice(pressure, choice);
        found = std::fabs(DPressureAbs::StaticFormatter().ToDisplay(760.0) - 101.325) < 1e-3;
    }
    ASSERT_TRUE(found);
    CHOAReport kPa(&editor);
    AddStraightIsotherms(kPa, editor);
    // The active unit is shared by the whole program, and other tests count on mmHg, such as the
    // one that reads the axis title. Both reports have their fits by now, so the comparisons below
    // don't depend on the unit any more.
    GetBaseUnits().SetActiveChoice(pressure, former);

    for (std::uint16_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(kPa.GetIsosteres()[i].fit.slope, mmHg.GetIsosteres()[i].fit.slope, 1e-6);
        // ln(0.1333224 p) = ln p + ln 0.1333224, a shift of -2.0150 whatever the quantity. For 5
        // cm3/g the intercept goes from 6.2146 to 4.1996, and the slope, so the heat, stays.
        EXPECT_NEAR(kPa.GetIsosteres()[i].fit.intercept - mmHg.GetIsosteres()[i].fit.intercept, std::log(0.1333224),
                    1e-6);
    }
}

// A line through two points leaves no residual and no degree of freedom (n - 2 = 0) to estimate an
// error from. The errors must come out as plain zeros, not as the NaN of 0 / 0, and the heat is
// still given.
TEST(HOAReport, TwoSamplesGiveAnIsostereOfTwoPointsWithoutStandardErrors)
{
    CFakeEditor editor = ThreeTemperatures();
    editor.samples.pop_back();
    CHOAReport report(&editor);
    AddStraightIsotherms(report, editor);
    ASSERT_EQ(report.GetIsosteres().GetCount(), 3);
    const CHOAIsostere& isostere = report.GetIsosteres()[0];
    EXPECT_EQ(isostere.points.GetCount(), 2);
    EXPECT_EQ(isostere.fit.slopeError, 0.0);
    EXPECT_EQ(isostere.fit.interceptError, 0.0);
    EXPECT_EQ(isostere.GetHeatUncertainty(), 0.0);
    EXPECT_NEAR(isostere.GetHeatOfAdsorption(), 2.0, 2e-5);
}

// The heat is -slope x R and its uncertainty slopeError x R: 1500 x 0.00831441 = 12.471615 and 10
// x 0.00831441 = 0.0831441. An invalid fit gives zeros for the same numbers. A rising line keeps
// its sign: a slope of 200 gives -1.662882.
TEST(HOAReport, HeatAndUncertaintyFollowTheSlopeOnlyForAValidFit)
{
    struct SCase {
        double slope, slopeError;
        std::uint16_t valid;
        double heat, uncertainty;
    } cases[] = {
        {-1500.0, 10.0, 1, 12.471615, 0.0831441},
        {-1500.0, 10.0, 0, 0.0, 0.0},
        {200.0, 0.0, 1, -1.662882, 0.0},
    };
    for (const SCase& c : cases) {
        CHOAIsostere isostere;
        isostere.fit.slope = c.slope;
        isostere.fit.slopeError = c.slopeError;
        isostere.fit.valid = c.valid;
        EXPECT_NEAR(isostere.GetHeatOfAdsorption(), c.heat, 1e-9) << c.slope << " " << c.valid;
        EXPECT_NEAR(isostere.GetHeatUncertainty(), c.uncertainty, 1e-12);
    }
}

// Both points share x = 1 / 77, so there is no spread in x to divide by and no slope. FitIsosteres
// marks the fit as invalid but leaves the isostere in the list; taking isosteres out is left to
// other steps.
TEST(HOAReport, OneTemperatureTwiceGivesAnInvalidFitAndNoHeat)
{
    CFakeEditor editor = ThreeTemperatures();
    editor.samples.pop_back();
    editor.samples[1].temperature = 77.0;
    CHOAReport report(&editor);
    for (int i = 0; i < 2; ++i) {
        auto table = StraightIsotherm(77.0);
        report.AddIsosterePoints(i, *table, table->GetCount());
    }
    FitIsosteres(report.GetIsosteres());
    ASSERT_EQ(report.GetIsosteres().GetCount(), 3);
    EXPECT_FALSE(report.GetIsosteres()[0].fit.valid);
    EXPECT_EQ(report.GetIsosteres()[0].GetHeatOfAdsorption(), 0.0);
}

// Two samples 0.012 K apart: their temperatures, each known to 0.01 K, leave the heat
// uncertain by sqrt(2) x 0.01 x T2 / (T1 (T2 - T1)) = 0.0141421 x 77.312 / (77.3 x 0.012)
// = 1.178694 of itself, beyond the 10 % a heat may keep: no heat is computed, and the span
// needed is 0.012 x 1.178694 / 0.1 = 0.141443 K. 77 and 87 K leave 0.0141421 x 87 / 770 =
// 0.0015979; three at 77, 87 and 97 K 0.01 / 77^2 / sqrt(Sxx of 1/T) = 0.00088882.
TEST(HOAReport, TemperaturesTooCloseForTheirUncertaintyGiveNoHeat)
{
    // The share is the heat's uncertainty as a part of the heat itself. The pairs 77.45 and 77.44
    // lie on either side of the 10 % limit: 0.0141421 x 77.45 / (77.3 x 0.15) = 0.0945 is kept,
    // and 0.0141421 x 77.44 / (77.3 x 0.14) = 0.1012 is not.
    struct Case {
        std::vector<double> temperatures;
        double share;
        bool kept;
    } const cases[] = {
        {{77.3, 77.312}, 1.1786942532790308, false},
        {{77.0, 87.0}, 0.001597877661382587, true},
        {{77.0, 87.0, 97.0}, 0.000888815889514718, true},
        {{77.3, 77.45}, 0.09446385545993415, true},
        {{77.3, 77.44}, 0.10119820575695, false},
        {{77.0, 77.0}, std::numeric_limits<double>::infinity(), false},
    };
    for (const Case& c : cases) {
        CFakeEditor editor;
        editor.quantities = {5, 10, 20};
        for (double t : c.temperatures)
            editor.samples.push_back({CFileSpec(CStr(u"/data/s.SMP")), t, {true, true, true}});
        CHOAReport report(&editor);
        AddStraightIsotherms(report, editor);
        ASSERT_EQ(report.GetIsosteres().GetCount(), 3);
        for (const CHOAIsostere& isostere : report.GetIsosteres()) {
            // Two infinities have no finite difference to hold against a tolerance, so equal
            // temperatures are checked with isinf.
            if (std::isinf(c.share))
                EXPECT_TRUE(std::isinf(HeatUncertaintyFromTemperatures(isostere)));
            else
                EXPECT_NEAR(HeatUncertaintyFromTemperatures(isostere), c.share, 1e-9 * c.share);
        }
        // Works on the report's own list: the isosteres are erased from it in place, and the
        // result keeps what a message needs, namely their quantities, the span of the temperatures
        // and the span that would do.
        const SCloseTemperatures removed = RemoveIsosteresOfCloseTemperatures(report.GetIsosteres());
        EXPECT_EQ(report.GetIsosteres().GetCount(), c.kept ? 3 : 0) << c.temperatures[1];
        const std::vector<double> expected = c.kept ? std::vector<double>() : std::vector<double>({5, 10, 20});
        EXPECT_EQ(removed.quantities, expected);
        // Equal temperatures are left out, as a span of 0 times an infinite share is not a number.
        // For 77.3 and 77.44 K the needed span is 0.14 x 0.101198 / 0.1 = 0.1417 K.
        if (!c.kept && std::isfinite(c.share)) {
            const double span = c.temperatures[1] - c.temperatures[0];
            EXPECT_NEAR(removed.span, span, 1e-9);
            EXPECT_NEAR(removed.needed, span * c.share / 0.1, 1e-9);
        }
    }
}

// Only the first sample ticks 10, so no isostere is made for it, and the isostere at index 1 is
// that of 20, the editor's quantity 2. Indices of the editor, of a sample's own targets and of the
// isosteres therefore differ and must not be used for one another.
TEST(HOAReport, AQuantityOfOneSampleHasNoIsostereAndTheSamplesOtherQuantitiesStillGetTheirPressures)
{
    CFakeEditor editor = ThreeTemperatures();
    editor.samples[0].ticks = {true, true, true};
    editor.samples[1].ticks = {true, false, true};
    editor.samples[2].ticks = {true, false, true};
    CHOAReport report(&editor);
    ASSERT_EQ(report.GetIsosteres().GetCount(), 2);
    EXPECT_EQ(report.GetSamples()[1].quantities.GetCount(), 2);
    EXPECT_EQ(report.GetSamples()[1].GetQuantity(1), 20.0);
    // An index past the sample's two quantities answers 0 rather than reading beyond them.
    EXPECT_EQ(report.GetSamples()[1].GetQuantity(7), 0.0);
    AddStraightIsotherms(report, editor);
    ASSERT_EQ(report.GetIsosteres().GetCount(), 2);
    EXPECT_EQ(report.GetIsosteres()[1].quantity, 20.0);
    EXPECT_EQ(report.GetIsosteres()[1].points.GetCount(), 3);
    // Sample 0's third target (20) took the third located pressure, not its second.
    EXPECT_NEAR(report.GetIsosteres()[1].points[0].Y(), std::log(20.0 / Capacity(77.0)), 1e-6);
}

TEST(HOAReport, TargetsBelowTheFirstPointGetNoPressureAndOneAboveTheLastEndsTheTargets)
{
    // Quantities 10 .. 50 at pressures 100 .. 500.
    const double pressures[] = {100, 200, 300, 400, 500};
    const double quantities[] = {10, 20, 30, 40, 50};
    // The number handled counts the targets up to the first one above the last point, including
    // those below the first point, whose result is 0. In {25, 60, 30} the 60 ends the work, so 30
    // is not reached although it lies on the isotherm; targets have to be in ascending order.
    struct SCase {
        std::vector<double> targets;
        int handled;
        std::vector<double> results;
    } cases[] = {
        {{5, 25, 45}, 3, {0, 250, 450}},
        {{25, 60, 30}, 1, {250}},
        {{10, 50}, 2, {100, 500}},  // at the first point: its own pressure
        {{70}, 0, {}},
    };
    for (const SCase& c : cases) {
        // Filled with -1, a value no case expects, so that a result of 0 for a target below the
        // first point is known to have been written.
        std::vector<double> results(c.targets.size(), -1.0);
        EXPECT_EQ(InterpolatePressuresAtQuantities(5, pressures, quantities, static_cast<int>(c.targets.size()),
                                                   c.targets.data(), results.data()),
                  c.handled);
        // Compares just the results of handled targets; the expected lists stop where the handling
        // does.
        for (std::size_t i = 0; i < c.results.size(); ++i)
            EXPECT_NEAR(results[i], c.results[i], 1e-4) << c.targets[i];
    }
}

TEST(HOAReport, ASampleWithoutAnyQuantityOnItsIsothermAnswersTheCodeAndAddsNothing)
{
    CFakeEditor editor = ThreeTemperatures();
    CHOAReport report(&editor);
    // The lowest quantity here is 100, above the targets 5, 10 and 20, so each is located with
    // pressure 0. Such a pressure has no logarithm to plot and must not become a point.
    auto high = Isotherm({{10, 100}, {20, 200}});
    EXPECT_EQ(report.AddIsosterePoints(0, *high, 2), 0);  // below the first point: handled, no point
    EXPECT_EQ(report.GetIsosteres()[0].points.GetCount(), 0);
    // The highest quantity is 2, so the first target, 5, already ends the work with none handled.
    // That is what gives the code, in contrast to the table above.
    auto low = Isotherm({{10, 1}, {20, 2}});
    EXPECT_EQ(report.AddIsosterePoints(1, *low, 2), CHOAReport::kNoQuantityOnIsotherm);
    // A count beyond the table's rows reads only the rows there are.
    EXPECT_EQ(report.AddIsosterePoints(2, *low, 400), CHOAReport::kNoQuantityOnIsotherm);
}

class HOAReportFiles : public ::testing::Test {
protected:
    CFileSpec Spec(const char* name) const { return CFileSpec(CStr::FromUtf8((folder.Path() / name).string())); }
    TempFolder folder;
};

TEST_F(HOAReportFiles, SamplesThatCannotBeReadGatherTheirTextsAndTheReportFails)
{
    {
        // The inner block closes the stream, which writes the text out before the report tries to
        // open the file.
        std::ofstream junk(folder.Path() / "junk.SMP");
        junk << "not a sample";
    }
    CFakeEditor editor = ThreeTemperatures();
    editor.samples[0].file = Spec("missing.SMP");
    editor.samples[1].file = Spec("junk.SMP");
    editor.samples[2].file = Spec("junk.SMP");
    // This sample also points to the junk file. The text expected for it is the one about the
    // temperature, so that check has to win over the failure to open the file.
    editor.samples[2].temperature = 0.0;
    CHOAReport report(&editor);
    struct SCase {
        int sample;
        std::u16string text;
    } cases[] = {
        {0, u"The sample file " + Spec("missing.SMP").GetFullPath().Text() + u" does not exist."},
        {1, Spec("junk.SMP").GetFullPath().Text() + u" could not be opened as a sample."},
        {2, Spec("junk.SMP").GetFullPath().Text() + u": the bath temperature must be above 0 K."},
    };
    for (const SCase& c : cases) {
        std::vector<CStr> texts;
        EXPECT_FALSE(report.ProcessSample(report.GetSamples()[static_cast<std::uint16_t>(c.sample)].file, c.sample,
                                          texts));
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].Text(), c.text);
    }
    // Every sample fails here, so no isostere gets a point. Calculate has to answer false and
    // leave the list empty, not hold isosteres without a line.
    EXPECT_FALSE(report.Calculate());
    EXPECT_EQ(report.GetIsosteres().GetCount(), 0);
}

// Catches what the report hands to the output.
class HOAReportOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The output is a program-wide hook, and the lambda writes into this fixture through its
        // this pointer. The model is kept in a shared pointer, so the tests can look through its
        // pages after Generate has returned.
        SetSampleReportOutput([this](std::shared_ptr<CReportModel> model, CReportDest* destination, const CFileSpec& file) {
            ++calls;
            shown = std::move(model);
            given = destination;
            target = file;
            return true;
        });
    }
    // An empty function takes the hook out again. Without it a later report would call a lambda
    // whose fixture has been destroyed.
    void TearDown() override { SetSampleReportOutput({}); }

    int calls = 0;
    std::shared_ptr<CReportModel> shown;
    CReportDest* given = nullptr;
    CFileSpec target;
};

// With no page on, the output is still called once, with a document of no pages. The target takes
// its folder from the first sample's file and a fixed name: /data/carbon/c77.SMP gives HOAReport
// in /data/carbon/.
TEST_F(HOAReportOutput, AllPagesOffStillHandTheEmptyDocumentToTheOutputBesideTheFirstSample)
{
    CFakeEditor editor = ThreeTemperatures();
    editor.samples[0].file = CFileSpec(CStr(u"/data/carbon/c77.SMP"));
    editor.pages[0] = editor.pages[1] = editor.pages[2] = 0;
    CHOAReport report(&editor);
    AddStraightIsotherms(report, editor);
    report.Generate();
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(shown->GetReportTypes().GetCount(), 0u);
    EXPECT_EQ(shown->GetTitle(), CStr(7159));
    EXPECT_EQ(given, &editor.destination);
    EXPECT_EQ(target.GetDirectory(), CStr(u"/data/carbon/"));
    EXPECT_EQ(target.GetName(), CStr(u"HOAReport"));
}

TEST_F(HOAReportOutput, APrinterDestinationLeavesTheTitleUnset)
{
    CFakeEditor editor = ThreeTemperatures();
    // Only the title depends on this setting; the three pages are built as for the default
    // destination, under which the previous test finds a title.
    editor.destination.SetDestination(1);
    CHOAReport report(&editor);
    AddStraightIsotherms(report, editor);
    report.Generate();
    ASSERT_EQ(calls, 1);
    EXPECT_TRUE(shown->GetTitle().IsEmpty());
    EXPECT_EQ(shown->GetReportTypes().GetCount(), 3u);
}

TEST_F(HOAReportOutput, TheHeatPageAloneHoldsOneCurveWithAPointPerIsostere)
{
    CFakeEditor editor = ThreeTemperatures();
    editor.pages[0] = editor.pages[1] = 0;
    CHOAReport report(&editor);
    AddStraightIsotherms(report, editor);
    report.Generate();
    ASSERT_EQ(shown->GetReportTypes().GetCount(), 1u);
    CReportTypeData* page = shown->GetReportTypes().begin()->GetObject();
    EXPECT_EQ(shown->GetReportTypes().begin()->GetKey(), CStr(7183));
    // A page holds its items through a common base, the header among them, so the graph is found
    // by its dynamic type. The null check after the loop guards the uses below.
    CReportGraphData* graph = nullptr;
    for (auto& item : page->GetItems())
        if (auto* g = dynamic_cast<CReportGraphData*>(item.GetObject()))
            graph = g;
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->GetLegend().placement, 2);
    ASSERT_EQ(graph->GetCurves().GetCount(), 1u);
    CRSGraphCurveData* curve = graph->GetCurves().begin()->GetObject();
    EXPECT_EQ(curve->GetTitle(), CStr(7191));
    ASSERT_EQ(curve->GetColumn(kSlotX)->GetCount(), 3u);
    // Entry 1 belongs to the second isostere, the quantity 10. Straight isotherms have the same
    // heat at every quantity, so the value is the same 2 kJ/mol as elsewhere.
    EXPECT_NEAR(curve->GetColumn(kSlotY)->GetNumbers().at(1), 2.0, 1e-5);
}

TEST_F(HOAReportOutput, AnIsostereOfTwoPointsGivesACurveOfTwoPointsWithABlueFitLine)
{
    CFakeEditor editor = ThreeTemperatures();
    editor.samples.pop_back();
    editor.quantities = {5, 10, 20};
    editor.pages[0] = editor.pages[2] = 0;
    CHOAReport report(&editor);
    AddStraightIsotherms(report, editor);
    report.Generate();
    ASSERT_EQ(shown->GetReportTypes().GetCount(), 1u);
    CReportTypeData* page = shown->GetReportTypes().begin()->GetObject();
    EXPECT_EQ(shown->GetReportTypes().begin()->GetKey(), CStr(7180));
    CReportGraphData* graph = nullptr;
    for (auto& item : page->GetItems())
        if (auto* g = dynamic_cast<CReportGraphData*>(item.GetObject()))
            graph = g;
    ASSERT_NE(graph, nullptr);
    // One curve per quantity, each with one point per sample: three curves of two points, the
    // reverse of the heat page, where a single curve runs over the quantities.
    ASSERT_EQ(graph->GetCurves().GetCount(), 3u);
    CRSGraphCurveData* curve = graph->GetCurves().begin()->GetObject();
    EXPECT_EQ(curve->GetColumn(kSlotX)->GetCount(), 2u);
    ASSERT_NE(curve->GetFitLine(), nullptr);
    // The number is blue only with the blue part in the highest of the three bytes; read as red,
    // green, blue it would be red.
    EXPECT_EQ(curve->GetFitLine()->color, 0xFF0000u);
    // ln of the pressure in the user's unit, which the axis names (p in the page's notation).
    ASSERT_NE(graph->FindAxis(2), nullptr);
    EXPECT_EQ(graph->FindAxis(2)->title.ToUtf8(), "ln(p/mmHg)");
}

}  // namespace

namespace {

// The texts of one header column from the top down. A column that isn't there gives an empty list,
// the same as one without rows.
std::vector<std::u16string> HeaderColumn(const CReportHeaderData& header, std::uint32_t id)
{
    std::vector<std::u16string> texts;
    if (const CDataSetColumn* column = header.FindColumn(id))
        for (const CStr& text : column->GetStrings())
            texts.push_back(text.Text());
    return texts;
}

// The first item of the wanted type, or null when the page has none, so callers check it before
// use. The pointer is borrowed from the page and lasts only as long as the fixture's model does.
template <class Item>
Item* FirstItem(CReportTypeData& page)
{
    for (auto& node : page.GetItems())
        if (auto* item = dynamic_cast<Item*>(node.GetObject()))
            return item;
    return nullptr;
}

}  // namespace

// Two isosteres set by hand: the cells of the table page in their formats, the column
// titles and bits.
TEST_F(HOAReportOutput, TheTablePageCellsTitlesAndColumnBits)
{
    CFakeEditor editor = ThreeTemperatures();
    editor.pages[1] = editor.pages[2] = 0;
    CHOAReport report(&editor);
    auto& isosteres = report.GetIsosteres();
    // Leaves two isosteres. No points are added and no fit is run in this test, so Generate has to
    // print the numbers set below as they stand.
    isosteres.Erase(2);
    isosteres[0].quantity = 12.5;
    isosteres[0].fit.slope = -1500.04;
    isosteres[0].fit.slopeError = 10.0;
    isosteres[0].fit.intercept = 14.56789;
    isosteres[0].fit.valid = 1;
    // Not valid: heat and uncertainty 0 whatever the slope.
    isosteres[1].quantity = 0.25;
    isosteres[1].fit.slope = -240.55;
    // With a valid fit these would show: 240.55 x 0.00831441 = 2.000 and 3 x 0.00831441 = 0.025.
    // The cells expect 0.000 for both, so the flag is what decides.
    isosteres[1].fit.slopeError = 3.0;
    // Rounds to zero at three decimals, and the cell keeps the minus sign: -0.000.
    isosteres[1].fit.intercept = -0.0004;
    isosteres[1].fit.valid = 0;
    report.Generate();
    ASSERT_EQ(shown->GetReportTypes().GetCount(), 1u);
    EXPECT_EQ(shown->GetReportTypes().begin()->GetKey(), CStr(7160));
    CReportTableData* table = FirstItem<CReportTableData>(*shown->GetReportTypes().begin()->GetObject());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetTitle(), CStr(7160));
    ASSERT_EQ(table->GetColumnCount(), 5u);
    // -1500.04 x -0.00831441 = 12.47194758..., 10 x 0.00831441 = 0.0831441.
    const std::u16string cells[2][5] = {{u"12.5000", u"-1500.0", u"14.568", u"12.472", u"0.083"},
                                        {u"0.2500", u"-240.6", u"-0.000", u"0.000", u"0.000"}};
    const std::u16string titles[5] = {u"Quantity Adsorbed (cm³/g STP)", u"Slope (K)", u"Intercept",
                                      u"Heat of Adsorption (kJ/mol)", u"Uncertainty (kJ/mol)"};
    for (std::size_t c = 0; c < 5; ++c) {
        STableColumnInfo* column = table->GetColumn(c);
        EXPECT_EQ(column->title.Text(), titles[c]) << c;
        // Each check masks a single bit, so the column's other flags are free to change.
        EXPECT_EQ(column->flags & 2, 0) << c;
        EXPECT_EQ(column->flags & 4, 4) << c;
        for (std::size_t row = 0; row < 2; ++row)
            EXPECT_EQ(column->GetCellText(row).Text(), cells[row][c]) << row << " " << c;
    }
}

// The header of every page: the editor's title and its flag, the logo from the program
// folder when the given file is not there, the program name, page 1 and the report time.
TEST_F(HOAReportOutput, EveryPageHeaderFromTheEditor)
{
    TempFolder program;
    // The program folder is a global setting, saved here and put back at the end of the test so
    // that later tests find their own files.
    const std::filesystem::path savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(program.Path(), "vestra");
    // The temporary stream is closed at the end of the statement, so the file is complete before a
    // report looks for it.
    std::ofstream(program.Path() / "logo.png", std::ios::binary) << "BM logo";
    struct SCase {
        std::u16string logo;
        std::string loaded;
    } const cases[] = {
        {u"/nowhere/at/all/logo.png", (program.Path() / "logo.png").string()},
        {CStr::FromUtf8((program.Path() / "logo.png").string()).Text(), (program.Path() / "logo.png").string()},
    };
    for (const SCase& c : cases) {
        CFakeEditor editor = ThreeTemperatures();
        editor.logoFile = CStr(c.logo);
        CHOAReport report(&editor);
        AddStraightIsotherms(report, editor);
        // Generate takes its own time, which can't be known beforehand. Taking the text before and
        // after allows the clock to move on once in between: the header has to show one or the
        // other.
        const std::u16string before = CTimeStamp().GetDateTimeText().Text();
        report.Generate();
        const std::u16string after = CTimeStamp().GetDateTimeText().Text();
        ASSERT_EQ(shown->GetReportTypes().GetCount(), 3u);
        for (auto& node : shown->GetReportTypes()) {
            CReportHeaderData* header = FirstItem<CReportHeaderData>(*node.GetObject());
            ASSERT_NE(header, nullptr);
            EXPECT_EQ(header->GetTitleItem()->GetText(), CStr(u"Isosteres of carbon"));
            EXPECT_TRUE(header->IsTitleShown());
            // The first case names a folder that isn't there and must end at the file of the same
            // name in the program folder; the second names that file directly. The path is set
            // even though the logo flag is off.
            EXPECT_EQ(header->GetLogo()->GetPath().ToUtf8(), c.loaded);
            EXPECT_FALSE(header->IsLogoShown());
            EXPECT_EQ(HeaderColumn(*header, kHeaderProgramColumn).front(), u"Vestra 4850");
            // Each page of the document carries its own header, and the number starts at 1 in each
            // of the three.
            EXPECT_EQ(HeaderColumn(*header, kHeaderPageColumn), std::vector<std::u16string>{u"Page 1"});
            EXPECT_EQ(HeaderColumn(*header, kHeaderParamLabel1Column).front(), u"Report time:");
            const std::u16string time = HeaderColumn(*header, kHeaderParamValue1Column).front();
            EXPECT_TRUE(time == before || time == after) << CStr(time).ToUtf8();
        }
    }
    platform::SetProgramFolder(savedFolder, "vestra");
}

}  // namespace VESTRA_TEST_FILE
