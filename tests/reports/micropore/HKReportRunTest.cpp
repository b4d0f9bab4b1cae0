// The Horvath-Kawazoe run over a sample of eleven nitrogen points on carbon at 77.35 K:
// the computed interaction and its terms, the totals and medians of the three
// geometries, the tabular page's rows and columns, the pages by status as a table of
// cases, the plot axes and overlays, the conditions check, the exported distribution
// and the wizard's settings.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/framework/ReportTypeTexts.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/micropore/HKReportType.h"
#include "reports/micropore/ReportsMicroporeLibrary.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/results/ReportResults.h"
#include "reports/model/tables/ReportParamTable.h"
#include "sample/method/MethodWizardAnswers.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "tests/reports/model/tables/TableReadBack.h"
#include "tests/sample/base/SampleBaseTestSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace table_read_back;

// Relative pressures, paired by index with the quantities below; both lists need the same length.
// Several tests depend on the last pair, 0.1 and 268, because it gives the total pore volume.
const std::vector<double> kPressures = {1e-7, 1e-6, 1e-5, 5e-5, 1e-4, 5e-4, 1e-3, 5e-3, 1e-2, 0.05, 0.1};
const std::vector<double> kQuantities = {2, 20, 80, 140, 170, 210, 225, 245, 252, 262, 268};

// Looks the text up by its id, so the expectations follow the program's texts and do not repeat
// their wording.
std::string Text(unsigned int id) { return CStr(id).ToUtf8(); }

// A sample whose options hold a single report type, made by the factory given to the options. The
// options are mutable because the const accessors hand out pointers and references through which
// the tests change the report. HK() dereferences its cast unchecked, so the list must hold the
// report under id 108.
class CSampleWithHK : public sample_base_test::CTestSample {
public:
    CSampleWithHK(CFileManager& manager, const CFileSpec& spec) : CTestSample(manager, spec, 4) {}
    CReportOptionsBase* GetReportOptions() const override { return &options; }
    CHKReportType& HK() const { return *dynamic_cast<CHKReportType*>(options.GetReportList().GetById(108)); }
    CTableReportList TableList() const
    {
        CTableReportList list;
        list.Add(&HK());
        return list;
    }
    mutable CGasAdsReportOpt options{
        this, {[](CCoordSubset*) -> CReportTypeBase* { return new CHKReportType(nullptr, 0); }}};
};

class HKRun : public ::testing::Test {
protected:
    // Widths in Å, as the expected values are.
    void SetUp() override
    {
        // The active unit is shared by the whole process, so it is saved here and put back in
        // TearDown. The loop tries the choices until a width of 1 is displayed as 1, and leaves
        // that choice active.
        length = GetBaseUnits().GetActiveChoice(SmallLength_T::Instance());
        for (std::uint16_t choice = 0; choice < 200; ++choice) {
            GetBaseUnits().SetActiveChoice(SmallLength_T::Instance(), choice);
            if (std::fabs(GetBaseUnits().ToDisplay(1.0, CUnitsTypeList(SmallLength_T::Instance())) - 1.0) < 1e-12)
                return;
        }
        // This failure is not fatal: the test body still runs, with the last choice tried, and
        // TearDown restores the old unit all the same.
        ADD_FAILURE() << "no length choice in Å";
    }
    void TearDown() override { GetBaseUnits().SetActiveChoice(SmallLength_T::Instance(), length); }
    // An isotherm of the first `count` of the eleven points, its own sample and file.
    CSampleWithHK& AddIsotherm(std::size_t count = 11, double temperature = 77.35)
    {
        // The number of samples so far makes the file name unique within the fixture's folder.
        const std::string name = "h" + std::to_string(samples.size()) + ".SMP";
        samples.push_back(std::make_unique<CSampleWithHK>(manager, sample_base_test::SpecOf(folder / name)));
        CSampleWithHK& sample = *samples.back();
        // Kept on the heap next to the samples, so that the address of each list stays the same
        // when the vector grows.
        tableLists.push_back(std::make_unique<CTableReportList>(sample.TableList()));
        auto gad = std::make_unique<GAD>(&sample, *tableLists.back());
        // Rows are appended in order of pressure, the absolute pressure being 760 times the
        // relative one. The count must not exceed eleven, since the source lists are indexed
        // directly.
        for (std::size_t i = 0; i < count; ++i)
            gad->Points.InsertRow(CPressureData(760.0 * kPressures[i], kPressures[i], kQuantities[i]),
                                  gad->Points.GetCount());
        gad->AdsorptionCount = static_cast<std::uint16_t>(count);
        gad->DesorptionCount = 0;
        gad->DensityFactor = 0.0015468;
        gad->AnalysisTemperature = temperature;
        gad->AdsorptiveName = CStr(u"N2");
        gad->PressureRange.Set(0.0, 1.0, 1);
        // Appending fixes the roles: the isotherm at index 0 is the sample and later ones can
        // serve as overlays.
        list.Insert(list.GetCount(), std::move(gad));
        return sample;
    }
    // The report under test is the one of the first sample; those of the overlay samples are not
    // run. At least one AddIsotherm must come before, because front() of an empty vector is
    // undefined.
    CHKReportType& Report() { return samples.front()->HK(); }
    bool Run() { return Report().DoInitReport(list, static_cast<unsigned int>(list.GetCount())); }
    CReportDataItemBase* Write(int page) { return Report().WritePage(page, report.model, report.page, list, nullptr); }

    std::uint16_t length = 0;
    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    // Order matters here. Members are destroyed in reverse, so the list with its isotherms goes
    // before the table lists and samples that they were built with, and the samples go before the
    // file manager.
    std::vector<std::unique_ptr<CSampleWithHK>> samples;
    std::vector<std::unique_ptr<CTableReportList>> tableLists;
    GADList list;
    SReportPage report;
};

bool HasError(const CHKReportType& type, unsigned int id)
{
    // Compares whole texts, so a message with inserted values is not found by its id alone.
    for (const CStr& error : type.GetErrors())
        if (error == CStr(id))
            return true;
    return false;
}

}  // namespace

TEST_F(HKRun, ElevenPointsAtTheDefaults)
{
    AddIsotherm();
    ASSERT_TRUE(Run());
    const CHKCalc& calc = Report().GetCalculation(0);
    EXPECT_EQ(calc.GetStatus(), 0);
    // The tolerances are scaled to the values: 1e-55 is less than a millionth of a millionth of
    // 2.8e-43. A usual tolerance such as 1e-9 would accept even zero here.
    EXPECT_NEAR(HKInteractionParameter(calc.GetAdsorbent(), calc.GetAdsorptive()), 2.8425807965739134e-43, 1e-55);
    EXPECT_NEAR(calc.GetAdsorbentTerm(), 6.035723874782609e-59, 1e-71);
    EXPECT_NEAR(calc.GetAdsorptiveTerm(), 7.7771232e-59, 1e-71);
    EXPECT_EQ(calc.GetDensityConversion(), 0.0015468);
    EXPECT_EQ(calc.GetRelativePressures().GetCount(), 11u);
    // The largest quantity times the density factor: 268 × 0.0015468 = 0.4145424. The pressure
    // that belongs to it is that of the last point, 0.1.
    EXPECT_NEAR(Report().GetTotalPoreVolume().GetValue(), 0.4145424, 1e-12);
    EXPECT_EQ(Report().GetPressureAtTotalVolume().GetValue(), 0.1);
    EXPECT_NEAR(Report().GetMedianPoreWidth().GetValue(), 4.500787930130951, 1e-9);
    // 1e-7 lies below the smallest computable pressure.
    EXPECT_EQ(calc.PoreWidths()[0], 0.0);
    EXPECT_FALSE(Report().HasErrorPage());
    // One tabular page and two plots; an error page would make it four and move the others back by
    // one.
    EXPECT_EQ(Report().GetPageCount(), 3);
    // What the summary report reads, through its results interface.
    const ISummaryResults& summary = Report();
    // The same results must come out through the base interface, which the summary uses without
    // knowing the report's type.
    EXPECT_NEAR(summary.GetHKPoreVolume(), 0.4145424, 1e-12);
    EXPECT_EQ(summary.GetHKPressure(), 0.1);
    EXPECT_NEAR(summary.GetHKMedianWidth(), 4.500787930130951, 1e-9);
}

TEST_F(HKRun, GeometriesOfTheOptions)
{
    AddIsotherm();
    const double medians[] = {4.500787930130951, 7.715699977145809, 11.56969026160077};
    for (int geometry = 0; geometry < 3; ++geometry) {
        SCOPED_TRACE(geometry);
        Report().SetPoreGeometry(geometry);
        // Each pass runs the same report again, so results of the geometry before must be
        // replaced. The indexes 0, 1 and 2 stand for slit, cylinder and sphere.
        ASSERT_TRUE(Run());
        EXPECT_NEAR(Report().GetMedianPoreWidth().GetValue(), medians[geometry], 1e-9);
    }
}

TEST_F(HKRun, SummaryRowsAndTheTabularPage)
{
    AddIsotherm();
    ASSERT_TRUE(Run());
    {
        SReportPage page;
        CReportParamTable table(page.page, &page.last, CStr(), 75, 775, page.model);
        Report().AddSummaryRows(table);
        const auto rows = Rows(*Tables(*page.page).back());
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0].first, Text(5871));
        EXPECT_EQ(rows[0].second, "0.414542 cm³/g");  // a liquid volume: no "STP"
        // A row is the number, a space and the unit. Relative pressure has no unit, so the text
        // ends in the space.
        EXPECT_EQ(rows[1].second, "0.100000000 ");
        EXPECT_EQ(rows[2].second.substr(0, 5), "4.501");
    }
    ASSERT_EQ(Report().GetPageKind(0), CHKReportType::kTabularKind);
    Write(0);
    const std::vector<CReportTableData*> tables = Tables(*report.page);
    ASSERT_EQ(tables.size(), 3u);
    const auto rows = Rows(*tables[1]);
    // Finds a row by its label and not by its position; a missing row gives a marker text, which
    // makes the failure readable and lets the test ask for absence.
    const auto value = [&rows](unsigned int id) {
        for (const auto& [name, text] : rows)
            if (name == Text(id))
                return text;
        return std::string("(missing)");
    };
    EXPECT_EQ(value(5892), "6.710e+14 " + Text(5843));
    // The two terms are those of the calculation rounded to four digits: 7.7771232e-59 for the
    // adsorptive, and below 6.0357e-59 for the adsorbent.
    EXPECT_EQ(value(5893), "7.777e-59");
    EXPECT_EQ(value(5894), "3.845e+15 " + Text(5843));
    EXPECT_EQ(value(5895), "6.036e-59");
    EXPECT_EQ(value(5901), "0.0015468 ");
    EXPECT_EQ(value(5900), "(missing)");
    const auto columns = Columns(*tables[2]);
    ASSERT_EQ(columns.size(), 6u);
    EXPECT_EQ(columns[0].size(), 11u);
    EXPECT_EQ(columns[1][10], "0.100000000");
    EXPECT_EQ(columns[2][10], "268.00000");
    // The first point, at 1e-7, has no computable width, yet it keeps its row and shows 0, so all
    // eleven points are listed.
    EXPECT_EQ(columns[3][0], "0.000");
    EXPECT_EQ(columns[4][10], "0.4145");
}

TEST_F(HKRun, PagesByStatus)
{
    struct SCase {
        const char* name;
        std::size_t samplePoints;
        double overlayTemperature;
        int pages;
        std::vector<std::string> titles;
        bool plotsHoldText;
    };
    const std::string error = Text(5791) + Text(3070);
    const std::vector<SCase> cases = {
        {"sample status 4, overlays fine", 1, 77.35, 4, {error, Text(5870), Text(5920), Text(5921)}, true},
        {"sample fine, an overlay status 5", 11, 0.0, 4, {error, Text(5870), Text(5920), Text(5921)}, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        samples.clear();
        tableLists.clear();
        list.Clear();
        AddIsotherm(c.samplePoints);
        AddIsotherm(11, c.overlayTemperature);
        AddIsotherm(11);
        // Each case builds new samples and with them a new report, so the overlay has to be chosen
        // again before the run.
        Report().GetPlot(0).overlaySelection = HKOverlaySamples;
        ASSERT_TRUE(Run());
        EXPECT_EQ(Report().GetPageCount(), c.pages);
        for (int page = 0; page < c.pages; ++page)
            EXPECT_EQ(Report().GetPageTitle(page).ToUtf8(), c.titles[static_cast<std::size_t>(page)]) << page;
        // With the error page first and the tabular page second, the plots are pages 2 and 3. If
        // the sample itself failed, both hold a text; a failed overlay leaves them as graphs.
        for (int page = 2; page < 4; ++page) {
            CReportDataItemBase* item = Write(page);
            auto* text = dynamic_cast<CReportTextData*>(item);
            EXPECT_EQ(text != nullptr, c.plotsHoldText) << page;
            if (text != nullptr) {
                EXPECT_EQ(text->GetText().ToUtf8(), Text(5930));
            }
        }
        if (c.overlayTemperature == 0.0) {
            EXPECT_TRUE(HasError(Report(), 5938));
            EXPECT_TRUE(Report().IsItemFailed(1));
            auto* graph = dynamic_cast<CReportGraphData*>(Write(2));
            ASSERT_NE(graph, nullptr);
            std::vector<std::size_t> counts;
            for (auto& node : graph->GetCurves())
                counts.push_back(node.GetObject()->GetColumn(kSlotX)->GetCount());
            // The failed overlay keeps its place as an empty curve between the sample and the good
            // overlay, so the order of the curves still matches that of the isotherms.
            EXPECT_EQ(counts, (std::vector<std::size_t>{11, 0, 11}));
        } else {
            EXPECT_TRUE(HasError(Report(), 5930));
        }
    }
}

TEST_F(HKRun, TwoCumulativePlotsAreNumbered)
{
    AddIsotherm();
    // The first plot is cumulative by default, so both now share a title. Only the second gets a
    // number.
    Report().GetPlot(1).graphKind = HKCumulativeVolume;
    ASSERT_TRUE(Run());
    EXPECT_EQ(Report().GetPageTitle(1).ToUtf8(), Text(5920));
    EXPECT_EQ(Report().GetPageTitle(2).ToUtf8(), Text(5920) + " 2");
}

TEST_F(HKRun, GeometryOverlaysComputeExactlyTheirVariants)
{
    AddIsotherm();
    Report().GetPlot(0).overlaySelection = HKOverlayCylinder;
    Report().GetPlot(1).overlaySelection = HKOverlaySphere;
    ASSERT_TRUE(Run());
    // The options already use the slit and no plot asks for it as an overlay, so no variant is
    // computed for index 0. The other two are there because each plot selects one.
    EXPECT_EQ(Report().GetGeometryVariant(0), nullptr);
    ASSERT_NE(Report().GetGeometryVariant(1), nullptr);
    ASSERT_NE(Report().GetGeometryVariant(2), nullptr);
    EXPECT_NEAR(Report().GetGeometryVariant(1)->GetMedianWidth(), 7.715699977145809, 1e-9);
    EXPECT_NEAR(Report().GetGeometryVariant(2)->GetMedianWidth(), 11.56969026160077, 1e-9);
    // A slit overlay chosen after the run draws a titled curve without values.
    Report().GetPlot(0).overlaySelection = HKOverlaySlit;
    auto* graph = dynamic_cast<CReportGraphData*>(Write(1));
    ASSERT_NE(graph, nullptr);
    std::vector<std::size_t> counts;
    for (auto& node : graph->GetCurves())
        counts.push_back(node.GetObject()->GetColumn(kSlotX)->GetCount());
    EXPECT_EQ(counts, (std::vector<std::size_t>{11, 0}));
}

TEST_F(HKRun, ManualRangesReverseOnlyTheXAxis)
{
    AddIsotherm();
    HKPlotData& plot = Report().GetPlot(0);
    plot.SetFlag(kPlotXAutomatic, false);
    plot.SetFlag(kPlotYAutomatic, false);
    // Both axes get a minimum above the maximum. X is drawn reversed with its limits swapped to 4
    // and 20; Y keeps 0.5 and 0.1 as entered and is not marked reversed.
    plot.SetMinimum(CVXPoint(20.0, 0.5));
    plot.SetMaximum(CVXPoint(4.0, 0.1));
    ASSERT_TRUE(Run());
    auto* graph = dynamic_cast<CReportGraphData*>(Write(1));
    ASSERT_NE(graph, nullptr);
    std::vector<CRSGraphAxisData*> axes;
    for (auto& node : graph->GetAxes())
        axes.push_back(node.GetObject());
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_EQ(axes[0]->reversed, 1);
    EXPECT_EQ(axes[0]->minimum, 4.0);
    EXPECT_EQ(axes[0]->maximum, 20.0);
    EXPECT_EQ(axes[1]->reversed, 0);
    EXPECT_EQ(axes[1]->minimum, 0.5);
    EXPECT_EQ(axes[1]->maximum, 0.1);
}

TEST_F(HKRun, ConditionsCheck)
{
    AddIsotherm();
    ASSERT_TRUE(Run());
    {
        SReportPage page;
        CReportParamTable table(page.page, &page.last, CStr(), 75, 775, page.model);
        // True means that the check found something to report; false goes with the text for a
        // passed check. The default range reaches to 0.18.
        EXPECT_TRUE(Report().CheckConditions(list, &table));
        const auto rows = Rows(*Tables(*page.page).back());
        ASSERT_GE(rows.size(), 2u);
        EXPECT_EQ(rows[0].second, Text(8042));
        EXPECT_EQ(rows[1].second, Text(8043));
    }
    // With this limit the points at 0.05 and 0.1 fall outside the range and the check passes.
    // There is no new run in between: the check follows the range as it is now.
    Report().GetPressureRange()->SetMax(0.01);
    SReportPage page;
    CReportParamTable table(page.page, &page.last, CStr(), 75, 775, page.model);
    EXPECT_FALSE(Report().CheckConditions(list, &table));
    EXPECT_EQ(Rows(*Tables(*page.page).back())[0].second, Text(NReportTypeTexts::kCheckPassed));
    EXPECT_FALSE(Report().ValidationFailed(list));

    // No point in the range: the row stands with its texts empty.
    Report().GetPressureRange()->Set(0.5, 0.6, 1);
    SReportPage none;
    CReportParamTable empty(none.page, &none.last, CStr(), 75, 775, none.model);
    EXPECT_FALSE(Report().CheckConditions(list, &empty));
    const auto rows = Rows(*Tables(*none.page).back());
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].first, "");
    EXPECT_EQ(rows[0].second, "");
}

TEST_F(HKRun, ExportedDistribution)
{
    AddIsotherm();
    // A single point is too few to calculate, so position 1 exists in the list but has no
    // distribution to export.
    AddIsotherm(1);
    Report().GetPlot(0).overlaySelection = HKOverlaySamples;
    ASSERT_TRUE(Run());
    SReportResults results(CStr(u"x"));
    Report().ExportResults(results, 0);
    EXPECT_EQ(results.name.ToUtf8(), "incremental distribution");
    EXPECT_EQ(results.xValues.size(), 11u);
    EXPECT_EQ(results.yValues.size(), results.xValues.size());
    double sum = 0;
    for (double value : results.yValues)
        sum += value;
    // The export holds the volume added at each point, so the sum over all points must give back
    // the total pore volume.
    EXPECT_NEAR(sum, 0.4145424, 1e-12);
    // A failed overlay, a position past the list, the first one past the 26 marks and a negative
    // one: each must leave both vectors empty.
    for (int position : {1, 5, 26, -1}) {
        SCOPED_TRACE(position);
        SReportResults empty(CStr(u"x"));
        Report().ExportResults(empty, position);
        EXPECT_TRUE(empty.xValues.empty());
        EXPECT_TRUE(empty.yValues.empty());
    }
}

TEST(HKWizard, MaterialSetsGeometryAndAdsorbent)
{
    const WizardReportAdjuster adjust = HKWizardAdjuster();
    for (int material : {5, 1}) {
        SCOPED_TRACE(material);
        CHKReportType report(nullptr, 0);
        SMethodWizardAnswers answers;
        answers.material = material;
        adjust(report, answers);
        // Material 5 gives geometry 0 with parameter entry 2, and material 1 gives geometry 1 with
        // entry 1. The adjuster sets both together.
        EXPECT_EQ(report.GetPoreGeometry(), material == 5 ? 0 : 1);
        EXPECT_EQ(report.GetPhysicalParameters().GetCurrent(), material == 5 ? 2 : 1);
    }
}

// A count past the list or the 26 positions, or one the run refuses: nothing is read past
// the marks.
TEST_F(HKRun, CountsOutsideTheListAndTheMarks)
{
    AddIsotherm();
    // Forty is more than the list and the marks hold, yet the run succeeds for the one isotherm
    // present. The next position was not calculated and reports too few points.
    EXPECT_TRUE(Report().DoInitReport(list, 40));
    EXPECT_EQ(Report().GetCalculation(0).GetStatus(), 0);
    EXPECT_EQ(Report().GetCalculation(1).GetStatus(), CHKCalc::TooFewPoints);
    EXPECT_FALSE(Report().IsItemFailed(26));
    // 65536 is the first count that does not fit in 16 bits; cut to that size it would turn into
    // 0. Both counts are refused with one error, and clearing the list first makes the size check
    // exact.
    for (unsigned int count : {0u, 65536u}) {
        SCOPED_TRACE(count);
        Report().ClearErrors();
        EXPECT_FALSE(Report().DoInitReport(list, count));
        ASSERT_EQ(Report().GetErrors().size(), 1u);
        EXPECT_EQ(Report().GetErrors()[0].ToUtf8().substr(0, 5), "1001-");
    }
}

// A stored geometry outside 0 to 2 names no geometry and reaches the engine as stored.
TEST_F(HKRun, UnknownGeometryIndexesNoTable)
{
    AddIsotherm();
    Report().SetPoreGeometry(9);
    CHKCalcInput input;
    Report().FillCalcInput(input, *list.GetAt(0));
    // The value is passed on unchanged, neither clamped nor replaced by the default geometry.
    EXPECT_EQ(static_cast<int>(input.poreModel), 9);
    ASSERT_TRUE(Run());
    EXPECT_EQ(Report().GetSubtitle(Report().GetCalculation(0)).ToUtf8(), Text(3433));
}

TEST_F(HKRun, InteractiveGraphOverTheSampleAndAnOverlay)
{
    AddIsotherm();
    AddIsotherm(11, 0.0);
    Report().GetPlot(0).overlaySelection = HKOverlaySamples;
    ASSERT_TRUE(Run());
    CReportGraphData graph;
    Report().InitInteractiveGraph(report.model, graph, list);
    std::vector<CRSGraphAxisData*> axes;
    for (auto& node : graph.GetAxes())
        axes.push_back(node.GetObject());
    // Every isotherm brings two curves, so two isotherms give four: indexes 0 and 1 for the
    // sample, 2 and 3 for the overlay. Its two curves use different Y axes, 2 and 3.
    ASSERT_EQ(axes.size(), 3u);
    EXPECT_EQ(axes[1]->title.ToUtf8(), Text(5922));
    std::vector<CRSGraphCurveData*> curves;
    for (auto& node : graph.GetCurves())
        curves.push_back(node.GetObject());
    ASSERT_EQ(curves.size(), 4u);
    EXPECT_EQ(curves[2]->GetAxisId(kSlotY), 2u);
    EXPECT_EQ(curves[3]->GetAxisId(kSlotY), 3u);
    // The curve pointers were collected before this call and are read after it, so the update has
    // to fill the existing curves and must not replace them.
    Report().UpdateInteractiveGraph(graph, list);
    // The overlay's calculation failed (temperature 0): its curves stay empty.
    std::vector<std::size_t> counts;
    for (CRSGraphCurveData* curve : curves)
        counts.push_back(curve->GetColumn(kSlotX)->GetCount());
    EXPECT_EQ(counts, (std::vector<std::size_t>{11, 11, 0, 0}));
    EXPECT_EQ(curves[1]->GetColumn(kSlotY)->GetCount(), 11u);
}

TEST_F(HKRun, AnAdsorptiveMissingFromTheTableUsesTheDefaultEntryAndSaysSo)
{
    AddIsotherm();
    list.GetAt(0)->AdsorptiveName = CStr(u"Kr");  // the factory table holds N2, Ar and CO2
    // A missing gas does not stop the run: it goes on with default values and leaves a notice,
    // which must appear exactly once.
    ASSERT_TRUE(Run());
    const CPhysParameterBase& used = Report().GetCalculation(0).GetAdsorptive();
    // The plain default entry (2.0, 1.0, 1e14, 1e-24, 1e-29), not nitrogen's 3.0 Å.
    EXPECT_EQ(used.diameter, 2.0);
    EXPECT_EQ(used.polarizability, 1e-24);
    const CStr notice(LoadFormat(36600) % L"Kr");
    const std::vector<CStr>& errors = Report().GetErrors();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), notice), 1);
    // A gas that the table holds gives no notice.
    list.GetAt(0)->AdsorptiveName = CStr(u"ar");
    // Clears the notice of the first run, so the count of 0 below speaks for the second run alone.
    // "ar" also shows that the search ignores case.
    Report().ClearErrors();
    ASSERT_TRUE(Run());
    EXPECT_EQ(Report().GetCalculation(0).GetAdsorptive().diameter, 2.95);
    EXPECT_EQ(std::count(Report().GetErrors().begin(), Report().GetErrors().end(), notice), 0);
}

}  // namespace VESTRA_TEST_FILE
