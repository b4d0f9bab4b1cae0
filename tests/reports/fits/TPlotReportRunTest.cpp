// The t-plot run over a sample whose report options hold BET, t-plot and a stand-in for
// the Langmuir report: the line, the micropore volume, the external area and the
// micropore area by each area source, worked out by hand for the set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "calc/TPlotCalc.h"
#include "calc/thickness/ThicknessFunction.h"
#include "reports/fits/BETReportType.h"
#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/fits/SummaryPassFail.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/fits/TPlotReportType.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphOverlayData.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "tests/reports/fits/AllZeroIsotherm.h"
#include "tests/sample/base/SampleBaseTestSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

// The tolerance is a fraction of the expected value, and the absolute value keeps the bound
// positive for negative areas such as -195.7. An expected value of 0 would demand an exact match.
void ExpectRel(double actual, double expected, double tolerance = 1e-12)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tolerance) << "expected " << expected;
}

// Less the external area of 195.7376 this leaves the 454.6916 expected when Langmuir is the area
// source.
constexpr double kLangmuirArea = 650.429175449204;

// Answers a fixed area as the Langmuir report's, as a Langmuir report type would.
class CFakeLangmuir : public CReportType {
public:
    CFakeLangmuir() : CReportType(static_cast<CCoordSubset*>(nullptr), 0) { Open(); }
    std::uint16_t GetBlockId() const override { return 312; }
    unsigned int GetEditorTemplateId() const override { return 0; }
    std::uint16_t GetReportNumber() const override { return 104; }
    CStr GetName() const override { return CStr(u"Langmuir"); }
    CStr GetTypeName() const override { return CStr(u"FakeLangmuir"); }
    CStr GetOptionsTitle() const override { return GetName(); }
    bool CanEdit() const override { return false; }
    CReportType* CreateInstance(CCoordSubset*) const override { return new CFakeLangmuir; }
    bool ValidationFailed(GADList&) override { return false; }
    bool DoInitReport(GADList&, unsigned int) override { return true; }
    // Ignores the data set, so a micropore area based on this source varies with the external area
    // alone.
    double CalcSurfaceArea(const GAD&) override { return kLangmuirArea; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
};

// A test sample that carries its own report options, with real BET and t-plot reports and the fake
// Langmuir between them. The t-plot can thus take its total area from any of its sources without a
// Langmuir calculation.
class CSampleWithTPlot : public sample_base_test::CTestSample {
public:
    CSampleWithTPlot(CFileManager& manager, const CFileSpec& spec) : CTestSample(manager, spec, 4)
    {
        // The options member is already built when the constructor body runs, so both reports can
        // be looked up here.
        BET().SetDefaults();
        TPlot().SetDefaults();
    }
    CReportOptionsBase* GetReportOptions() const override { return &options; }
    // Dereferenced without a check: this relies on the factories below making a CBETReportType
    // under number 103. The t-plot getter relies on number 105 in the same way.
    CBETReportType& BET() const { return *dynamic_cast<CBETReportType*>(options.GetReportList().GetById(103)); }
    CTPlotReportType& TPlot() const
    {
        return *dynamic_cast<CTPlotReportType*>(options.GetReportList().GetById(105));
    }
    // Lists the sample's own BET and t-plot reports by pointer, so the list is of use for as long
    // as the sample lives. The fake Langmuir is not in it and is reached through the report
    // options.
    CTableReportList TableList() const
    {
        CTableReportList list;
        list.Add(&BET());
        list.Add(&TPlot());
        return list;
    }
    // Mutable because the const getters above hand out non-const pointers and references into it.
    mutable CGasAdsReportOpt options{
        this,
        {[](CCoordSubset*) -> CReportTypeBase* { return new CBETReportType(nullptr, 0); },
         [](CCoordSubset*) -> CReportTypeBase* { return new CFakeLangmuir; },
         [](CCoordSubset*) -> CReportTypeBase* { return new CTPlotReportType(nullptr, 0); }}};
};

// Builds data sets in memory and runs the first sample's t-plot over them. Each AddIsotherm call
// adds a sample, its table list and a GAD made from the two, so the three containers grow in step.
class TPlotRun : public ::testing::Test {
protected:
    // The ten points of Q = 15 + 12 t(x) (Harkins-Jura) with small errors.
    CSampleWithTPlot& AddIsotherm()
    {
        // The running count keeps file names apart when a test adds several samples to the one
        // folder.
        const std::string name = "t" + std::to_string(samples.size()) + ".SMP";
        samples.push_back(std::make_unique<CSampleWithTPlot>(manager, sample_base_test::SpecOf(folder / name)));
        CSampleWithTPlot& sample = *samples.back();
        // Held through a pointer so that the list's address stays the same when the vector grows;
        // the GAD is constructed from that list.
        tableLists.push_back(std::make_unique<CTableReportList>(sample.TableList()));
        auto gad = std::make_unique<GAD>(&sample, *tableLists.back());
        const CThicknessFunction harkins(CThicknessFunction::HarkinsJura);
        const double x[] = {0.05, 0.1, 0.15, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8};
        const double e[] = {0.3, -0.2, 0.1, 0.25, -0.15, 0.05, -0.1, 0.2, -0.3, 0};
        // Each quantity lies off the exact line by its entry in e. At x = 0.2 the error is 0.25, a
        // figure the graph test uses again.
        for (int i = 0; i < 10; ++i)
            gad->Points.InsertRow(CPressureData(760.0 * x[i], x[i], 15.0 + 12.0 * harkins.Evaluate(x[i]) + e[i]),
                                  gad->Points.GetCount());
        // Must agree with the number of rows inserted, as the count is kept apart from the points.
        gad->AdsorptionCount = 10;
        gad->CrossSectionalArea = 0.162;
        // Turns gas quantity into liquid volume: the intercept 12.41396 times 0.0015468 gives the
        // micropore volume 0.019202. The slope per Å times 0.0015468 and 10000 gives the external
        // area 195.7376 m2/g.
        gad->DensityFactor = 0.0015468;
        list.Insert(list.GetCount(), std::move(gad));
        return sample;
    }
    // An isotherm of these (p/p°, quantity) adsorption points.
    CSampleWithTPlot& AddIsotherm(const std::vector<std::pair<double, double>>& points)
    {
        CSampleWithTPlot& sample = AddIsotherm();
        GAD& gad = *list.GetAt(static_cast<std::uint16_t>(list.GetCount() - 1));
        // Drops the ten standard points but keeps the cross-section and density factor set with
        // them. The adsorption count has to be set again below to match the new points.
        gad.Points.SetSize(0);
        for (const auto& [x, q] : points)
            gad.Points.InsertRow(CPressureData(760.0 * x, x, q), gad.Points.GetCount());
        gad.AdsorptionCount = static_cast<std::uint16_t>(points.size());
        return sample;
    }
    // Needs at least one AddIsotherm call before it, since it takes the front of the vector. With
    // several samples, the first one's options govern the run.
    CTPlotReportType& Report() { return samples.front()->TPlot(); }

    // Members are destroyed in reverse order, so the GADs go before the table lists and samples
    // they were made from, then the manager, and the folder last. Reordering these declarations
    // would break that.
    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    std::vector<std::unique_ptr<CSampleWithTPlot>> samples;
    std::vector<std::unique_ptr<CTableReportList>> tableLists;
    GADList list;
};

TEST_F(TPlotRun, LineAndVolumeOfTheSet)
{
    AddIsotherm();
    // An entered area keeps the expected numbers free of the BET and Langmuir results.
    Report().SetAreaSource(CTPlotReportType::EnteredArea);
    Report().SetEnteredArea(300.0);
    ASSERT_TRUE(Report().DoInitReport(list, 1));
    const CTPlotCalc& result = Report().GetResult(0);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.relativePressures.size(), 9u);  // 0.05 to 0.7
    // Nine points pass the pressure range, but three, at 0.1, 0.15 and 0.2, have a thickness
    // within 3.5 to 5 Å and shape the line. Their errors of -0.2, 0.1 and 0.25 tilt it, so the
    // slope is 12.654 instead of 12 and the intercept 12.414 instead of 15.
    ExpectRel(result.slope, 12.654355713580253);
    ExpectRel(result.slopeError, 0.1094068771015543);
    ExpectRel(result.intercept, 12.413960100577148);
    ExpectRel(result.interceptError, 0.4418187173538605);
    ExpectRel(Report().GetMicroporeVolume().GetValue(), 0.019201913483572735);
    ExpectRel(Report().GetExternalSurfaceArea().GetValue(), 195.73757417765935);
    ExpectRel(result.externalAreaError, 1.692305575006842);
    // The entered total less the external area: 300 - 195.7376 = 104.2624.
    ExpectRel(Report().GetMicroporeArea().GetValue(), 104.26242582234065);
    EXPECT_FALSE(Report().HasErrorPage());
}

struct SSourceCase {
    std::uint16_t source;
    double entered;
    // Zero for a usable result, 1 where the micropore area comes out negative.
    int status;
    double microporeArea;
};

TEST_F(TPlotRun, MicroporeAreaByEachSource)
{
    AddIsotherm();
    // The micropore area is the total area of the source less the same external area each time. An
    // entered area of 0 therefore gives -195.7376, which is kept as the result and marked by
    // status 1, not cut off at 0.
    const SSourceCase cases[] = {
        {CTPlotReportType::EnteredArea, 300.0, 0, 104.26242582234065},
        {CTPlotReportType::BETArea, 0.0, 0, 230.29012339020983 - 195.73757417765935},
        {CTPlotReportType::LangmuirArea, 0.0, 0, 454.69160127154464},
        {CTPlotReportType::EnteredArea, 0.0, 1, -195.73757417765935},
    };
    for (const SSourceCase& c : cases) {
        SCOPED_TRACE(c.source);
        Report().SetAreaSource(c.source);
        Report().SetEnteredArea(c.entered);
        // The run returns true even in the case with status 1: a negative area adds an error page
        // but does not stop the report.
        ASSERT_TRUE(Report().DoInitReport(list, 1));
        EXPECT_EQ(Report().GetResult(0).status, c.status);
        // The expected values are differences of two areas that each carry rounding, so the bound
        // is wider than the default.
        ExpectRel(Report().GetMicroporeArea().GetValue(), c.microporeArea, 1e-10);
        EXPECT_EQ(Report().HasErrorPage(), c.status != 0);
    }
}

TEST_F(TPlotRun, CorrectionFactorDividesTheExternalArea)
{
    AddIsotherm();
    Report().SetCorrectionFactor(2.0);
    ASSERT_TRUE(Report().DoInitReport(list, 1));
    // Half of the 195.7376 found with a factor of 1.
    ExpectRel(Report().GetExternalSurfaceArea().GetValue(), 97.86878708882968);
}

TEST_F(TPlotRun, PagesAndTitlesWithAndWithoutTheErrorPage)
{
    AddIsotherm();
    Report().SetAreaSource(CTPlotReportType::EnteredArea);
    // A total area of 0 makes the micropore area negative, which brings in the error page.
    Report().SetEnteredArea(0.0);
    Report().SetShowTable(0);
    ASSERT_TRUE(Report().DoInitReport(list, 1));
    // The error page and the graph; the table is switched off. Error pages come first, and an
    // index past the last page gives an empty title.
    EXPECT_EQ(Report().GetPageCount(), 2);
    EXPECT_EQ(Report().GetPageTitle(0).ToWide(), (CStr(5607u) + CStr(3070u)).ToWide());
    EXPECT_EQ(Report().GetPageTitle(1).ToWide(), (CStr(5607u) + CStr(3072u)).ToWide());
    EXPECT_TRUE(Report().GetPageTitle(2).IsEmpty());

    Report().SetEnteredArea(300.0);
    Report().SetShowTable(1);
    ASSERT_TRUE(Report().DoInitReport(list, 1));
    // The count is again 2, but of other pages: the error page is gone and the table has taken its
    // place ahead of the graph. The title check tells the two situations apart.
    EXPECT_EQ(Report().GetPageCount(), 2);
    EXPECT_EQ(Report().GetPageTitle(0).ToWide(), (CStr(5607u) + CStr(3071u)).ToWide());
}

TEST_F(TPlotRun, OnePointInTheRangeEndsTheRun)
{
    AddIsotherm();
    // Of the ten pressures only 0.05 lies in this range, and one point cannot fix a line. The run
    // fails with status 3, unlike the negative-area case, which still reports.
    Report().GetPressureRange()->Set(0.05, 0.07, 1);
    EXPECT_FALSE(Report().DoInitReport(list, 1));
    EXPECT_EQ(Report().GetResult(0).status, 3);
}

TEST_F(TPlotRun, AnIsothermWithNothingAdsorbedSaysSoAndGivesNoResult)
{
    AddIsotherm(all_zero_test::ZeroIsotherm());
    Report().SetAreaSource(CTPlotReportType::EnteredArea);
    Report().SetEnteredArea(300.0);
    EXPECT_FALSE(Report().DoInitReport(list, 1));
    EXPECT_EQ(Report().GetResult(0).status, CTPlotCalc::NothingAdsorbed);
    // The areas and volumes stay at 0, so no figure from a meaningless line can be taken for a
    // result.
    EXPECT_EQ(Report().GetResult(0).externalArea, 0.0);
    EXPECT_EQ(Report().GetResult(0).microporeVolume, 0.0);
    const std::vector<CStr> errors = Report().GetErrors();
    // Looks for the message anywhere in the list, so other errors beside it do not matter.
    EXPECT_NE(std::find(errors.begin(), errors.end(), CStr(38461u)), errors.end());
}

TEST_F(TPlotRun, ChecksReadTheSampleResult)
{
    AddIsotherm();
    // Before any run the empty result flags nothing.
    EXPECT_FALSE(Report().ValidationFailed(list));
    Report().SetAreaSource(CTPlotReportType::EnteredArea);
    Report().SetEnteredArea(0.0);
    ASSERT_TRUE(Report().DoInitReport(list, 1));
    // The three checks are separate: with a total area of 0 the micropore area is negative and
    // flagged, while the external area and the volume stay positive and pass. One flagged item is
    // enough for ValidationFailed.
    EXPECT_FALSE(Report().CheckExternalArea());
    EXPECT_TRUE(Report().CheckMicroporeArea());
    EXPECT_FALSE(Report().CheckMicroporeVolume());
    EXPECT_TRUE(Report().ValidationFailed(list));
}

TEST_F(TPlotRun, TablePageRowsOfTheSet)
{
    AddIsotherm();
    Report().SetAreaSource(CTPlotReportType::EnteredArea);
    Report().SetEnteredArea(300.0);
    ASSERT_TRUE(Report().DoInitReport(list, 1));
    CReportModel model;
    CReportTypeData* page = model.AddReportType(CStr(u"t"));
    CReportDataItemBase* last = nullptr;
    CReportParamTable table(page, &last, CStr(u"t"), 75, 775, model);
    Report().WriteResultsTable(table);
    std::vector<std::wstring> values;
    for (const CStr& value : table.GetValueColumn()->GetStrings()) {
        values.push_back(value.ToWide());
    }
    // Searches for part of a cell because units may follow the number, and for any row because
    // this test does not tie a number to its label.
    auto contains = [&](const std::wstring& text) {
        for (const auto& v : values)
            if (v.find(text) != std::wstring::npos)
                return true;
        return false;
    };
    // The default thickness unit is nm: the slope per Å times 10.
    EXPECT_TRUE(contains(L"126.543557 ± 1.094069"));
    EXPECT_TRUE(contains(L"12.413960 ± 0.441819"));
    // The correlation coefficient of the three-point line, shown to six places.
    EXPECT_TRUE(contains(L"0.999963"));
    EXPECT_TRUE(contains(L"104.2624"));
    EXPECT_TRUE(contains(L"195.7376"));
}

}  // namespace

namespace {

// The (name, value) rows of the page's tables titled with the id, and whether one is there.
bool SummaryTable(const CReportTypeData& page, unsigned int titleId, std::vector<std::pair<CStr, CStr>>& rows)
{
    // Set by the title alone, so a caller can tell a table without rows from no table at all.
    bool found = false;
    for (const auto& node : page.GetItems()) {
        auto* table = dynamic_cast<CReportTableData*>(node.GetObject());
        if (table == nullptr || !(table->GetTitle() == CStr(titleId)))
            continue;
        found = true;
        // A title may stand in a table with fewer than two columns. It counts as found, but there
        // is no value column to read, so it must be skipped before column 1 is fetched.
        if (table->GetColumnCount() < 2)
            continue;
        const auto& names = table->GetColumn(0)->dataSetColumn->GetStrings();
        const auto& values = table->GetColumn(1)->dataSetColumn->GetStrings();
        // Stops at the shorter column and drops names that are empty or all spaces. Rows are
        // appended to what the caller passed in, so several tables under one title add up.
        for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
            if (names[i].Text().find_first_not_of(u' ') != std::u16string::npos)
                rows.emplace_back(names[i], values[i]);
    }
    return found;
}

bool HasNothingShownText(const CReportTypeData& page)
{
    // Takes any text item as the message, which holds as long as the summary page puts its other
    // content into tables.
    for (const auto& node : page.GetItems())
        if (dynamic_cast<CReportTextData*>(node.GetObject()) != nullptr)
            return true;
    return false;
}

struct SSummaryCase {
    double entered;
    std::uint16_t microporeArea, externalArea, microporeVolume;
    std::vector<unsigned int> areaRows;    // 6188, absent when empty and not due
    bool areaTable;
    std::vector<unsigned int> volumeRows;  // 6189
};

}  // namespace

TEST_F(TPlotRun, SummaryRowsOfTheSample)
{
    AddIsotherm();
    Report().SetAreaSource(CTPlotReportType::EnteredArea);
    // The row lists follow the switches, and the area table goes away when neither area is asked
    // for. In the last case 100 - 195.7376 is negative, so the micropore row is left out although
    // its switch is on.
    const SSummaryCase cases[] = {
        {300.0, 1, 1, 1, {6043, 6044}, true, {6056}},
        {300.0, 1, 0, 0, {6043}, true, {}},
        {300.0, 0, 1, 0, {6044}, true, {}},
        {300.0, 0, 0, 1, {}, false, {6056}},
        // Total area 100 below the external area: the micropore area is negative.
        {100.0, 1, 1, 0, {6044}, true, {}},
    };
    for (const SSummaryCase& c : cases) {
        SCOPED_TRACE(c.areaRows.size());
        Report().SetEnteredArea(c.entered);
        // A new summary for each case, so no switch carries over from the case before.
        CSummaryReportType summary{nullptr, 0};
        summary.SetDefaults();
        summary.reportFlag = 1;
        // These items are turned off so that the two tables hold t-plot rows alone.
        summary.showBETArea = 0;
        summary.showSinglePointArea = 0;
        summary.showSinglePointAdsorptionVolume = 0;
        summary.showSinglePointDesorptionVolume = 0;
        summary.showAveragePoreWidth = 0;
        summary.showTPlotMicroporeArea = c.microporeArea;
        summary.showTPlotExternalArea = c.externalArea;
        summary.showTPlotMicroporeVolume = c.microporeVolume;
        CReportModel model;
        CReportTypeData* page = model.AddReportType(CStr(u"Summary"));
        // The test does not run the t-plot itself: writing the page has to produce results from
        // the list, with the area entered for this case.
        summary.WritePage(0, model, page, list, nullptr);
        std::vector<std::pair<CStr, CStr>> area, volume;
        EXPECT_EQ(SummaryTable(*page, 6188, area), c.areaTable);
        SummaryTable(*page, 6189, volume);
        // Asserted before the loop, which indexes the expected rows by the position of the actual
        // ones.
        ASSERT_EQ(area.size(), c.areaRows.size());
        for (std::size_t i = 0; i < area.size(); ++i)
            EXPECT_EQ(area[i].first, CStr(c.areaRows[i]));
        ASSERT_EQ(volume.size(), c.volumeRows.size());
        for (std::size_t i = 0; i < volume.size(); ++i)
            EXPECT_EQ(volume[i].first, CStr(c.volumeRows[i]));
        for (const auto& row : area) {
            DSurfaceArea value;
            // The micropore figure assumes a total of 300. The case with 100 has no micropore row,
            // so the formula is not used there.
            value.SetRawValue(row.first == CStr(6043u) ? 300.0 - 195.73757417765935 : 195.73757417765935);
            EXPECT_EQ(row.second, value.FormatWithUnits());
        }
        if (!volume.empty()) {
            DPoreVolume value;
            value.SetRawValue(0.019201913483572735);
            EXPECT_EQ(volume[0].second, value.FormatWithUnits());
        }
        EXPECT_FALSE(HasNothingShownText(*page));
    }
}

TEST_F(TPlotRun, SummaryNegativeMicroporeAreaAloneLeavesTheAreaTitle)
{
    AddIsotherm();
    Report().SetAreaSource(CTPlotReportType::EnteredArea);
    Report().SetEnteredArea(100.0);
    CSummaryReportType summary{nullptr, 0};
    summary.SetDefaults();
    summary.reportFlag = 1;
    summary.showBETArea = 0;
    summary.showSinglePointArea = 0;
    summary.showSinglePointAdsorptionVolume = 0;
    summary.showSinglePointDesorptionVolume = 0;
    summary.showAveragePoreWidth = 0;
    summary.showTPlotMicroporeArea = 1;
    // With the external area off too, the negative micropore area is the one item asked for, and
    // no row can be shown for it.
    summary.showTPlotExternalArea = 0;
    summary.showTPlotMicroporeVolume = 0;
    summary.showNanoparticleSize = 0;
    CReportModel model;
    CReportTypeData* page = model.AddReportType(CStr(u"Summary"));
    summary.WritePage(0, model, page, list, nullptr);
    std::vector<std::pair<CStr, CStr>> area;
    std::vector<CStr> titles;
    for (const auto& node : page->GetItems())
        if (auto* table = dynamic_cast<CReportTableData*>(node.GetObject()))
            titles.push_back(table->GetTitle());
    // The title table and the area table's title alone.
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[1], CStr(6188u));
    EXPECT_TRUE(SummaryTable(*page, 6188, area));
    // The item was due, so the title stays with nothing beneath it, and the page does not fall
    // back on the nothing-shown text.
    EXPECT_TRUE(area.empty());
    EXPECT_FALSE(HasNothingShownText(*page));
}

namespace {

CReportGraphData* GraphOn(CReportTypeData& page)
{
    for (auto& node : page.GetItems())
        if (auto* graph = dynamic_cast<CReportGraphData*>(node.GetObject()))
            return graph;
    return nullptr;
}

// Gives the curves in the graph's order, which the tests match against the data sets. The pointers
// lead into the graph and must not be used after it is gone.
std::vector<CRSGraphCurveData*> CurvesOf(const CReportGraphData& graph)
{
    std::vector<CRSGraphCurveData*> curves;
    for (const auto& node : graph.GetCurves())
        curves.push_back(node.GetObject());
    return curves;
}

// The active choice of the unit type for the scope.
class CUnitChoice {
public:
    // The former choice is read in the initializer list, before the body changes it.
    CUnitChoice(const CUnitsType& type, std::uint16_t choice) : m_type(type), m_former(GetBaseUnits().GetActiveChoice(type))
    {
        GetBaseUnits().SetActiveChoice(type, choice);
    }
    // The choice lies outside the test, so it has to be put back. A destructor does this even when
    // an ASSERT leaves the test early.
    ~CUnitChoice() { GetBaseUnits().SetActiveChoice(m_type, m_former); }

private:
    const CUnitsType& m_type;
    std::uint16_t m_former;
};

// Positions within a unit type's list of choices: the first two belong to SmallLength_T and the
// third to GasAmountAdsorbed_T, so they cannot be exchanged.
constexpr std::uint16_t kAngstrom = 1, kNanometre = 0, kMmolPerGram = 26;

}  // namespace

// The graph page (page 1 after the table page): its place, titles, scaling, and one curve
// pair per data set with the fitted points, the fit line in the curve's colour and the
// points left out on the linked curve.
TEST_F(TPlotRun, GraphPageCurvesAndScaling)
{
    AddIsotherm();
    AddIsotherm();
    Report().SetAreaSource(CTPlotReportType::EnteredArea);
    Report().SetEnteredArea(300.0);
    // With Å shown, thicknesses on the graph equal the stored base values and can be compared
    // without conversion.
    const CUnitChoice angstrom(SmallLength_T::Instance(), kAngstrom);
    struct SCase {
        bool overlays;
        bool fixed;
        bool after;
    } const cases[] = {{false, false, false}, {true, true, true}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.overlays);
        // Both samples are in the list in either case; this flag decides whether the second gets a
        // curve or the first stands alone.
        Report().GetPlotData().SetFlag(kPlotInteractive, c.overlays);
        // The stored range is in base units (Å, cm3/g STP).
        Report().GetPlotData().SetFlag(kPlotXAutomatic, !c.fixed);
        Report().GetPlotData().SetFlag(kPlotYAutomatic, !c.fixed);
        // The minimum is above the maximum on purpose, to show that x is put in order and marked
        // reversed while y keeps its limits as given.
        Report().GetPlotData().SetMinimum(CVXPoint(6.0, 6.0));
        Report().GetPlotData().SetMaximum(CVXPoint(3.0, 3.0));
        ASSERT_TRUE(Report().DoInitReport(list, 2));
        CReportModel model;
        CReportTypeData* page = model.AddReportType(Report().GetPageTitle(1));
        CReportTextData* before = page->AddTextItem();
        Report().WritePage(1, model, page, list, c.after ? before : nullptr);
        CReportGraphData* graph = GraphOn(*page);
        ASSERT_NE(graph, nullptr);
        // A text item passed as the last argument costs the graph 20 units at the bottom, 630
        // instead of 650.
        EXPECT_EQ(graph->GetRect().bottom, c.after ? 630 : 650);
        EXPECT_EQ(graph->GetRect().left, 75);
        EXPECT_EQ(graph->GetRect().right, 775);
        EXPECT_EQ(graph->GetTitleItem()->GetText(), CStr(5612u));
        EXPECT_EQ(graph->GetSubtitleItem()->GetText(), Report().GetCurveName());
        CRSGraphAxisData* x = graph->FindAxis(1);
        CRSGraphAxisData* y = graph->FindAxis(2);
        ASSERT_NE(x, nullptr);
        ASSERT_NE(y, nullptr);
        EXPECT_EQ(x->GetTitle(), CStr(LoadFormat(5615) % L"\u00C5"));
        EXPECT_EQ(y->GetTitle(), CStr(LoadFormat(5614) % DVolumeAds().GetUnitText().ToWide()));
        if (c.fixed) {
            // x from 3 to 6 Å reversed; y as stored, 6 to 3, never swapped.
            EXPECT_EQ((std::vector<double>{x->minimum, x->maximum}), (std::vector<double>{3.0, 6.0}));
            EXPECT_EQ(x->reversed, 1);
            EXPECT_EQ((std::vector<double>{y->minimum, y->maximum}), (std::vector<double>{6.0, 3.0}));
            EXPECT_EQ(y->reversed, 0);
            EXPECT_EQ((std::vector<int>{x->autoMinimum, x->autoMaximum, y->autoMinimum, y->autoMaximum}),
                      (std::vector<int>{0, 0, 0, 0}));
        } else {
            // An automatic axis frees its upper end alone; the lower end is held at 0.
            EXPECT_EQ((std::vector<int>{x->autoMinimum, x->autoMaximum, y->autoMinimum, y->autoMaximum}),
                      (std::vector<int>{0, 1, 0, 1}));
            EXPECT_EQ(x->minimum, 0.0);
            EXPECT_EQ(y->minimum, 0.0);
        }

        const std::vector<CRSGraphCurveData*> curves = CurvesOf(*graph);
        ASSERT_EQ(curves.size(), c.overlays ? 2u : 1u);
        const CThicknessFunction harkins(CThicknessFunction::HarkinsJura);
        for (std::size_t n = 0; n < curves.size(); ++n) {
            const CRSGraphCurveData* curve = curves[n];
            EXPECT_EQ(curve->GetColor(), CurveColorFromIndex(static_cast<std::uint32_t>(n)));
            EXPECT_EQ(curve->GetSymbol(), 1);
            // The points at 0.1, 0.15 and 0.2 lie inside 3.5 to 5 Å; in Å as shown.
            const std::vector<double> inX = curve->GetColumn(kSlotX)->GetNumbers();
            ASSERT_EQ(inX.size(), 3u);
            EXPECT_DOUBLE_EQ(inX[0], harkins.Evaluate(0.1));
            // Index 2 is the point at p/p° 0.2, whose built-in error is 0.25. The curve must show
            // the measured quantity and not the fitted one.
            EXPECT_DOUBLE_EQ(curve->GetColumn(kSlotY)->GetNumbers()[2], 15.0 + 12.0 * harkins.Evaluate(0.2) + 0.25);
            const CRSGraphOverlayData* line = curve->GetFitLine();
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->color, curve->GetColor());
            EXPECT_EQ(line->visible, 1);
            ASSERT_EQ(line->model.coefficients.size(), 2u);
            // The sum is the line's value at a thickness of 1, intercept plus slope, about 25.068,
            // and does not depend on which coefficient is stored first.
            ExpectRel(line->model.coefficients[0] + line->model.coefficients[1], 12.413960100577148 + 12.654355713580253);
            const CRSGraphCurveData* outside = curve->GetLinkedCurve();
            ASSERT_NE(outside, nullptr);
            EXPECT_EQ(outside->GetTitle(), CStr(5062u));
            // The first data set's outside points take symbol index 0 and the second's index 2;
            // index 1 is passed over.
            EXPECT_EQ(outside->GetSymbol(), CurveSymbolFromIndex(static_cast<std::uint16_t>(n == 0 ? 0 : n + 1)));
            EXPECT_EQ(outside->GetColor(), ScaleColorSaturation(curve->GetColor(), 0.4));
            // 0.05 and 0.3 to 0.7: six points.
            EXPECT_EQ(outside->GetColumn(kSlotX)->GetNumbers().size(), 6u);
        }
    }
}

// The interactive graph: one curve per data set, refilled from the run.
TEST_F(TPlotRun, InteractiveGraphHasACurvePerDataSet)
{
    AddIsotherm();
    AddIsotherm();
    Report().SetAreaSource(CTPlotReportType::EnteredArea);
    Report().SetEnteredArea(300.0);
    Report().GetPlotData().SetFlag(kPlotInteractive, true);
    ASSERT_TRUE(Report().DoInitReport(list, 2));
    CReportModel model;
    CReportTypeData* page = model.AddReportType(CStr(u"t"));
    CReportGraphData* graph = page->AddGraphItem();
    EXPECT_EQ(Report().BuildInteractiveGraph(model, *graph, list), 2);
    EXPECT_EQ(graph->GetRect().bottom, 650);
    EXPECT_EQ(graph->GetTitleItem()->GetText(), CStr(5612u));
    // Refreshing gives the same count, and the curves are collected afterwards, so a refresh that
    // added curves instead of refilling them would fail below.
    EXPECT_EQ(Report().RefreshInteractiveGraph(*graph, list), 2);
    const std::vector<CRSGraphCurveData*> curves = CurvesOf(*graph);
    ASSERT_EQ(curves.size(), 2u);
    for (const CRSGraphCurveData* curve : curves)
        EXPECT_EQ(curve->GetColumn(kSlotX)->GetNumbers().size(), 3u);
}

// The slope and intercept rows in each quantity and thickness unit: per Å and per nm, in
// cm3/g STP and in mmol/g (1 cm3 STP is 1/22.4141 mmol; the slope unit is then the
// quantity and thickness labels).
TEST_F(TPlotRun, SlopeAndInterceptRowsInEachUnit)
{
    AddIsotherm();
    Report().SetAreaSource(CTPlotReportType::EnteredArea);
    Report().SetEnteredArea(300.0);
    ASSERT_TRUE(Report().DoInitReport(list, 1));
    struct SCase {
        std::uint16_t quantity, thickness;
        std::wstring slope, intercept;
        bool molar;
    } const cases[] = {
        {0, kAngstrom, L"12.654356 ± 0.109407", L"12.413960 ± 0.441819", false},
        {0, kNanometre, L"126.543557 ± 1.094069", L"12.413960 ± 0.441819", false},
        {kMmolPerGram, kAngstrom, L"0.564571 ± 0.004881", L"0.553846 ± 0.019712", true},
        {kMmolPerGram, kNanometre, L"5.645712 ± 0.048812", L"0.553846 ± 0.019712", true},
    };
    // Read before any case changes it. Cases that are not molar use this choice, and the 0 in
    // their quantity column goes unused.
    const std::uint16_t cm3 = GetBaseUnits().GetActiveChoice(GasAmountAdsorbed_T::Instance());
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.slope);
        // Both choices last for one pass of the loop and are undone at its end, so the next case
        // starts from the former units.
        const CUnitChoice quantity(GasAmountAdsorbed_T::Instance(), c.molar ? c.quantity : cm3);
        const CUnitChoice thickness(SmallLength_T::Instance(), c.thickness);
        CReportModel model;
        CReportTypeData* page = model.AddReportType(CStr(u"t"));
        CReportDataItemBase* last = nullptr;
        CReportParamTable table(page, &last, CStr(u"t"), 75, 775, model);
        Report().WriteResultsTable(table);
        const auto& names = table.GetNameColumn()->GetStrings();
        const auto& values = table.GetValueColumn()->GetStrings();
        // Finds a value by the label next to it. A missing label gives an empty string, which then
        // fails the comparison instead of reading past the columns.
        const auto row = [&](unsigned int id) {
            for (std::size_t i = 0; i < names.size(); ++i)
                if (names[i] == CStr(id))
                    return values[i].ToWide();
            return std::wstring();
        };
        const std::wstring quantityLabel = GetBaseUnits().GetLabel(CUnitsTypeList(GasAmountAdsorbed_T::Instance()), false).ToWide();
        const std::wstring thicknessLabel = GetBaseUnits().GetLabel(CUnitsTypeList(SmallLength_T::Instance()), false).ToWide();
        // In molar units the label is the quantity and thickness units joined by a dot. Otherwise
        // the text is put together from two string resources with the thickness unit between them.
        const std::wstring slopeUnit = c.molar ? quantityLabel + L"\u00B7" + thicknessLabel
                                               : CStr(1860u).ToWide() + L"\u00B7" + thicknessLabel + L" " +
                                                     CStr(1209u).ToWide();
        EXPECT_EQ(row(5550), c.slope + L" " + slopeUnit);
        // The intercept is a quantity at zero thickness, so it follows the quantity unit and stays
        // the same for Å and nm: 12.413960 / 22.4141 = 0.553846.
        EXPECT_EQ(row(5551), c.intercept + L" " + quantityLabel);
    }
}

// The summary's pass/fail tests of the three t-plot items judge the sample's values.
TEST_F(TPlotRun, SummaryPassFailOfTheTPlotItems)
{
    AddIsotherm();
    Report().SetAreaSource(CTPlotReportType::EnteredArea);
    Report().SetEnteredArea(300.0);
    struct SCase {
        CSummaryPassFail::EPassFailType item;
        bool lowerOn;
        double lower;
        bool upperOn;
        double upper;
        std::u16string verdict;
    } const cases[] = {
        // Micropore area 104.2624, external area 195.7376, micropore volume 0.019202.
        {CSummaryPassFail::TPlotMicroporeArea, true, 100.0, true, 110.0, u"Passed"},
        {CSummaryPassFail::TPlotMicroporeArea, false, 0.0, true, 100.0, u"Failed: above the upper limit 100.0000 by 4.2624"},
        {CSummaryPassFail::TPlotExternalArea, true, 200.0, false, 0.0, u"Failed: below the lower limit 200.0000 by 4.2624"},
        {CSummaryPassFail::TPlotMicroporeVolume, true, 0.02, false, 0.0,
         u"Failed: below the lower limit 0.020000 by 0.000798"},
        {CSummaryPassFail::TPlotMicroporeVolume, true, 0.019202, true, 0.019202, u"Passed"},
    };
    // The last case passes although the raw volume, 0.0192019135, is slightly below its lower
    // limit of 0.019202: the two agree at the six places shown. The failure texts give the
    // distance to the limit, such as 200 - 195.7376 = 4.2624.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.item);
        CSummaryReportType summary{nullptr, 0};
        summary.SetDefaults();
        // Clears the summary's items so that the page is about the test. The report flag is set
        // after this call so that clearing cannot undo it.
        summary.SelectAll(0);
        summary.reportFlag = 1;
        CSummaryPassFail& test = summary.passFail[0];
        test.testOn = 1;
        test.item = c.item;
        // Called once the item is set and before the limits get values, because the item decides
        // how limits are shown: four decimals for areas, as in 100.0000, and six for volumes, as
        // in 0.020000.
        test.SetLimitFormatters();
        test.lowerOn = c.lowerOn ? 1 : 0;
        test.upperOn = c.upperOn ? 1 : 0;
        test.lowerLimit.SetRawValue(c.lower);
        test.upperLimit.SetRawValue(c.upper);
        CReportModel model;
        CReportTypeData* page = model.AddReportType(CStr(u"Summary"));
        summary.WritePage(0, model, page, list, nullptr);
        std::vector<std::pair<CStr, CStr>> rows;
        ASSERT_TRUE(SummaryTable(*page, 6163, rows));
        // Stops here when there are no rows, since the checks below read the first one.
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows[0].first, test.GetItemLabel());
        EXPECT_EQ(rows[0].second.Text(), c.verdict);
    }
}

}  // namespace VESTRA_TEST_FILE
