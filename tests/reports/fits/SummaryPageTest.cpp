// The summary page over a sample with a BET report (and fake pore-size and micropore
// report types): the single-point, average-width and nanoparticle numbers of sample S1,
// the tables written, the pass/fail judgements on the page and the edge cases.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/units/BaseUnits.h"
#include "reports/fits/BETReportType.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/fits/SummaryResultsSource.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "sample/info/SampleInformationBase.h"
#include "tests/reports/fits/AllZeroIsotherm.h"
#include "tests/reports/fits/BETSampleFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using bet_test::Points;

// A report type of another subsystem as the summary sees it: its results and how often
// it was initialised.
class CFakeSource : public CReportType, public ISummaryResults {
public:
    CFakeSource(std::uint16_t number, CCoordSubset* owner) : CReportType(owner, 0), m_number(number) {}
    unsigned int GetEditorTemplateId() const override { return 0; }
    std::uint16_t GetReportNumber() const override { return m_number; }
    CStr GetName() const override { return CStr(u"fake"); }
    // The copy shares the list of asked pressures with its original, so a pressure asked of a
    // temporary copy can still be read from the sample's own fake afterwards. The init count,
    // initOk and sampleResults are not carried over: a copy starts again at 0, true and true.
    CReportType* CreateInstance(CCoordSubset* owner) const override
    {
        auto* copy = new CFakeSource(m_number, owner);
        copy->poreSizeAt = poreSizeAt;
        copy->askedPressures = askedPressures;
        return copy;
    }
    bool ValidationFailed(GADList&) override { return false; }
    // Success here and results for the sample are answered separately: initOk says whether the run
    // worked, HasSampleResults whether the sample itself got values. The count lets a test see
    // that a report was run even when nothing of it is shown.
    bool DoInitReport(GADList&, unsigned int) override
    {
        ++inits;
        return initOk;
    }
    CStr GetTypeName() const override { return CStr(u"CFakeSource"); }
    CStr GetOptionsTitle() const override { return CStr(u"fake"); }
    bool CanEdit() const override { return false; }
    std::uint16_t GetBlockId() const override { return static_cast<std::uint16_t>(900 + m_number); }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 0; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }

    double GetCumulativeArea() const override { return 123.0; }
    double GetCumulativeVolume() const override { return 0.25; }
    double GetAverageWidth() const override { return 80.0; }
    CStr GetRangeLowerText() const override { return CStr(u"17.000 A"); }
    CStr GetRangeUpperText() const override { return CStr(u"3000.000 A"); }
    double ComputePoreSizeAtPressure(double pressure, const CStr&) override
    {
        askedPressures->push_back(pressure);
        return poreSizeAt;
    }
    bool HasSampleResults() const override { return sampleResults; }
    bool IsDubininAnalysisOn(EDubininAnalysis) const override { return true; }
    double GetDubininArea(EDubininAnalysis a) const override { return a == FirstFlagAnalysis ? 500.0 : 600.0; }

    std::uint16_t m_number;
    int inits = 0;
    bool initOk = true;
    bool sampleResults = true;
    double poreSizeAt = 0.0;
    std::shared_ptr<std::vector<double>> askedPressures = std::make_shared<std::vector<double>>();
};

// A sample whose report list holds BET and the fakes of the numbers given.
class CSampleWithReports : public sample_base_test::CTestSample {
public:
    CSampleWithReports(CFileManager& manager, const CFileSpec& spec, const std::vector<std::uint16_t>& fakes)
        : CTestSample(manager, spec, 4), options(this, Makers(fakes))
    {
        BET().SetDefaults();
    }
    CReportOptionsBase* GetReportOptions() const override { return &options; }
    CBETReportType& BET() const { return *dynamic_cast<CBETReportType*>(options.GetReportList().GetById(103)); }
    // Returns the object in the sample's own report list, so flags set through it before a page is
    // written take effect there and its counters can be read afterwards. Null if the report found
    // is not a CFakeSource.
    CFakeSource* Fake(std::uint16_t number) const
    {
        return dynamic_cast<CFakeSource*>(options.GetReportList().GetById(number));
    }

    static std::vector<ReportTypeMaker> Makers(const std::vector<std::uint16_t>& fakes)
    {
        std::vector<ReportTypeMaker> makers{
            [](CCoordSubset*) -> CReportTypeBase* { return new CBETReportType(nullptr, 0); }};
        // The number is captured by value because the makers are returned and called after this
        // loop variable is gone.
        for (std::uint16_t number : fakes)
            makers.push_back([number](CCoordSubset*) -> CReportTypeBase* { return new CFakeSource(number, nullptr); });
        return makers;
    }

    mutable CGasAdsReportOpt options;
};

// Sample S1 with its desorption branch: 0.95 is the shared turning point.
const Points kDesorption{{0.80, 308.35758835758844}, {0.60, 156.62983425414367}, {0.40, 99.75308641975309}};
// Quantity adsorbed times this factor gives the pore volume: the desorption point at 0.80 gives
// 308.3576 × 0.0015468 = 0.476968, the value expected below.
constexpr double kDensityFactor = 0.0015468;

struct SItem {
    std::u16string title;  // a table's title or a text item's text
    std::vector<std::pair<std::u16string, std::u16string>> rows;
};

// Flattens the page in item order. A text item becomes a title without rows, a table its title
// with the first two columns as pairs, cut to the shorter column. Anything else becomes "?"
// instead of being skipped, so an unexpected item makes the comparisons of titles fail.
std::vector<SItem> PageItems(const CReportTypeData& page)
{
    std::vector<SItem> items;
    for (const auto& node : page.GetItems()) {
        CReportDataItemBase* item = node.GetObject();
        if (auto* text = dynamic_cast<CReportTextData*>(item)) {
            items.push_back({text->GetText().Text(), {}});
            continue;
        }
        auto* table = dynamic_cast<CReportTableData*>(item);
        if (table == nullptr) {
            items.push_back({u"?", {}});
            continue;
        }
        SItem entry{table->GetTitle().Text(), {}};
        if (table->GetColumnCount() >= 2) {
            const auto& names = table->GetColumn(0)->dataSetColumn->GetStrings();
            const auto& values = table->GetColumn(1)->dataSetColumn->GetStrings();
            for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
                entry.rows.emplace_back(names[i].Text(), values[i].Text());
        }
        items.push_back(entry);
    }
    return items;
}

std::vector<std::u16string> Titles(const std::vector<SItem>& items)
{
    std::vector<std::u16string> titles;
    for (const SItem& item : items)
        titles.push_back(item.title);
    return titles;
}

class SummaryPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The expected numbers and texts depend on the base units, so these are put back to their
        // defaults before each test and again after it.
        GetBaseUnits().RestoreDefaults();
        summary.SetDefaults();
        summary.reportFlag = 1;
    }
    void TearDown() override { GetBaseUnits().RestoreDefaults(); }

    // Each call adds a new sample file, s0.SMP, s1.SMP and so on, with its own BET report, and one
    // isotherm at the end of the list. The fakes are in the sample's report options only; the
    // isotherm's table list holds just the BET report.
    CSampleWithReports& AddS1(const std::vector<std::uint16_t>& fakes = {}, bool desorption = true)
    {
        samples.push_back(std::make_unique<CSampleWithReports>(
            manager, sample_base_test::SpecOf(folder / ("s" + std::to_string(samples.size()) + ".SMP")), fakes));
        CSampleWithReports& sample = *samples.back();
        sample.info.m_mass.m_density.SetRawValue(2.2);
        tableLists.push_back(std::make_unique<CTableReportList>());
        tableLists.back()->Add(&sample.BET());
        auto gad = std::make_unique<GAD>(&sample, *tableLists.back());
        Points points = bet_test::S1();
        if (desorption)
            points.insert(points.end(), kDesorption.begin(), kDesorption.end());
        for (const auto& [relative, quantity] : points)
            gad->Points.InsertRow(CPressureData(760.0 * relative, relative, quantity), gad->Points.GetCount());
        gad->AdsorptionCount = 13;
        // The turning point at 0.95 belongs to both branches: it is the last of the 13 adsorption
        // points and also the first desorption point. That is why the count is 4 although
        // kDesorption adds only three rows.
        gad->DesorptionCount = desorption ? 4 : 0;
        gad->CrossSectionalArea = 0.162;
        gad->DensityFactor = kDensityFactor;
        list.Insert(list.GetCount(), std::move(gad));
        return sample;
    }
    // Each call opens a further page in the same model, so the items returned are those of this
    // run alone, while last keeps what WritePage returned.
    std::vector<SItem> Write()
    {
        page = model.AddReportType(u"Summary");
        last = summary.WritePage(0, model, page, list, nullptr);
        return PageItems(*page);
    }

    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    // Held by pointer, so growing the vector leaves earlier samples where they are; the isotherms
    // and the references returned by AddS1 point at them.
    std::vector<std::unique_ptr<CSampleWithReports>> samples;
    std::vector<std::unique_ptr<CTableReportList>> tableLists;
    // Members are destroyed in reverse order, so the isotherms in this list go before the table
    // lists and samples they were built from.
    GADList list;
    CSummaryReportType summary{nullptr, 0};
    CReportModel model;
    CReportTypeData* page = nullptr;
    CReportDataItemBase* last = nullptr;
};

// Relative comparison to 1e-12.
void ExpectNear(double actual, double expected)
{
    // The tolerance scales with the expected value: 255.66 allows about 2.6e-10, while an expected
    // 0 allows no difference at all.
    EXPECT_NEAR(actual, expected, std::abs(expected) * 1e-12) << "expected " << expected;
}

TEST_F(SummaryPage, SampleS1AtTheDefaults)
{
    AddS1();
    summary.SetSinglePointPressure(CSummaryReportType::DesorptionVolume, 0.80);
    summary.SelectItemsOfReport(103);
    summary.showSinglePointAdsorptionVolume = 1;
    summary.showSinglePointDesorptionVolume = 1;
    summary.showAveragePoreWidth = 1;
    summary.showNanoparticleSize = 1;
    const std::vector<SItem> items = Write();

    EXPECT_TRUE(summary.IsSinglePointAreaValid());
    ExpectNear(summary.GetSinglePointArea(), 255.6611957002845);
    EXPECT_EQ(summary.GetSinglePointPressure(CSummaryReportType::SurfaceArea), 0.3);
    ExpectNear(summary.GetSinglePointVolume(CSummaryReportType::Adsorption).GetValue(), 1.8553462516440142);
    ExpectNear(summary.GetSinglePointVolume(CSummaryReportType::Desorption).GetValue(), 0.47696751767151785);
    // The sample has no pore-size report, so no pore size can be given for the pressure: the value
    // stays 0 and the page prints "less than N/A".
    EXPECT_EQ(summary.GetSinglePointPoreSize(CSummaryReportType::Adsorption).GetValue(), 0.0);
    EXPECT_EQ(summary.GetSinglePointPoreSize(CSummaryReportType::Desorption).GetValue(), 0.0);
    ExpectNear(summary.GetAverageWidth(CSummaryReportType::Adsorption).GetValue(), 284.35311599157376);
    ExpectNear(summary.GetAverageWidth(CSummaryReportType::Desorption).GetValue(), 73.10074858344282);
    // 6065 names the BET area as the source. It is chosen although a single-point area is valid
    // too, and the row titles below say the same in words.
    EXPECT_EQ(summary.GetAverageWidthSource(), CStr(6065));
    ExpectNear(CSummaryReportType::ComputeNanoparticleSize(samples[0]->BET().GetSurfaceArea(), 2.2).GetValue(),
               104.49646494174101);

    ASSERT_EQ(Titles(items), (std::vector<std::u16string>{u"Summary", u"Surface Area", u"Pore Volume", u"Pore Size",
                                                           u"Nanoparticle size"}));
    EXPECT_TRUE(items[0].rows.empty());
    ASSERT_EQ(items[1].rows.size(), 4u);
    EXPECT_EQ(items[1].rows[0].first, u"Single point surface area at p/p\u00B0 = 0.300000000:");
    // Nine characters cover the number and the blank after it, so the check does not depend on the
    // unit text.
    EXPECT_EQ(items[1].rows[0].second.substr(0, 9), u"255.6612 ");
    EXPECT_EQ(items[1].rows[2].first, u"BET Surface Area:");
    EXPECT_EQ(items[1].rows[2].second.substr(0, 9), u"260.9919 ");
    // Three rows per volume: a heading, the "less than" row that carries the value, and one more.
    // That puts the adsorption value in row 1 and the desorption value in row 4.
    ASSERT_EQ(items[2].rows.size(), 6u);
    EXPECT_EQ(items[2].rows[0].first, u"Single point adsorption total pore volume of pores");
    EXPECT_EQ(items[2].rows[1].first.substr(0, 14), u"less than N/A ");
    EXPECT_EQ(items[2].rows[1].second.substr(0, 9), u"1.855346 ");
    EXPECT_EQ(items[2].rows[4].second.substr(0, 9), u"0.476968 ");
    ASSERT_EQ(items[3].rows.size(), 4u);
    EXPECT_EQ(items[3].rows[0].first, u"Adsorption average pore width (4V/A by BET Surface Area):");
    EXPECT_EQ(items[3].rows[2].first, u"Desorption average pore width (4V/A by BET Surface Area):");
    ASSERT_EQ(items[4].rows.size(), 2u);
    EXPECT_EQ(items[4].rows[0].first, u"Average particle size:");
    CReportDataItemBase* lastItem = nullptr;
    for (const auto& node : page->GetItems())
        lastItem = node.GetObject();
    // WritePage returns the last item it put on the page.
    EXPECT_EQ(last, lastItem);
}

// The automatic single-point area takes the point nearest 0.3 inside the BET range, read as
// the pressure kind the range is stored in (S1's points lie at 760 mmHg times p/p°), and
// inside the BET fit bounds 0.05 to 0.30. At 0.30, Va = 7200 · 0.3 / (0.7 · 36.7) · 0.998
// and the area (1 − 0.3) · Va · 0.162 · 6.02214129e23 / 2.2414e22 = 255.6612 m²/g; at 0.25
// (the range 38 to 190 mmHg), Va = 1800 / (0.75 · 30.75) · 1.002, area 255.2946 m²/g.
TEST_F(SummaryPage, TheAutomaticSinglePointAreaReadsTheBETRangeAsItIsStored)
{
    // 0.05 and 0.30 of 760 mmHg are 38 and 228, so the first two cases name the same range in two
    // kinds. 190 is 0.25 × 760 and shuts out the point at 0.3. The last case repeats the first
    // one's numbers as mmHg: read as relative by mistake, it would find 0.3.
    const struct {
        const char* what;
        double low;
        double high;
        std::uint16_t relative;
        bool found;
        double pressure;
        double area;
    } cases[] = {
        {"relative 0.05 to 0.30", 0.05, 0.30, 1, true, 0.3, 255.66119570028448},
        {"absolute 38 to 228 mmHg", 38.0, 228.0, 0, true, 0.3, 255.66119570028448},
        {"absolute 38 to 190 mmHg", 38.0, 190.0, 0, true, 0.25, 255.29463843581036},
        {"absolute 0.05 to 0.30 mmHg, below every point", 0.05, 0.30, 0, false, 0.0, 0.0},
    };
    CSampleWithReports& sample = AddS1();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sample.BET().GetPressureRange()->Set(c.low, c.high, c.relative);
        // A new summary for each case, so an area found in one round cannot pass for a result in
        // the next; the last case must come out invalid and 0.
        CSummaryReportType fresh(nullptr, 0);
        fresh.SetDefaults();
        EXPECT_EQ(fresh.ComputeSinglePointArea(*list.GetAt(0)), c.found);
        EXPECT_EQ(fresh.IsSinglePointAreaValid(), c.found);
        if (!c.found) {
            EXPECT_EQ(fresh.GetSinglePointArea(), 0.0);
            continue;
        }
        ExpectNear(fresh.GetSinglePointArea(), c.area);
        EXPECT_EQ(fresh.GetSinglePointPressure(CSummaryReportType::SurfaceArea), c.pressure);
    }
}

// A pressure that was set replaces the automatic choice near 0.3: the area is taken at 0.21, the
// getter returns that pressure unchanged and the row title prints it with nine decimals.
TEST_F(SummaryPage, SinglePointAreaAtAChosenPressure)
{
    AddS1();
    summary.SetSinglePointPressure(CSummaryReportType::SurfaceArea, 0.21);
    summary.showSinglePointArea = 1;
    const std::vector<SItem> items = Write();
    ExpectNear(summary.GetSinglePointArea(), 252.98308035648273);
    EXPECT_EQ(summary.GetSinglePointPressure(CSummaryReportType::SurfaceArea), 0.21);
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items[1].rows[0].first, u"Single point surface area at p/p\u00B0 = 0.210000000:");
}

TEST_F(SummaryPage, AverageWidthsFromTheSinglePointArea)
{
    AddS1();
    summary.SetSinglePointPressure(CSummaryReportType::DesorptionVolume, 0.80);
    // The order matters: the widths are worked out from the single-point area and volumes already
    // stored in the summary. With null pointers and no Langmuir area passed in, the single-point
    // area is the one left: 4 × 1.855346 / 255.6612 × 1e4 = 290.282, with 6067 as the source.
    ASSERT_TRUE(summary.ComputeSinglePointArea(*list.GetAt(0)));
    ASSERT_TRUE(summary.ComputeSinglePointPoreVolumes(list, nullptr));
    ASSERT_TRUE(summary.ComputeAveragePoreWidths(list, nullptr, nullptr, std::nullopt));
    ExpectNear(summary.GetAverageWidth(CSummaryReportType::Adsorption).GetValue(), 290.2820268147482);
    ExpectNear(summary.GetAverageWidth(CSummaryReportType::Desorption).GetValue(), 74.62493733005522);
    EXPECT_EQ(summary.GetAverageWidthSource(), CStr(6067));
}

TEST_F(SummaryPage, AverageWidthsAsATableOfCases)
{
    AddS1();
    struct SCase {
        const char* what;
        std::optional<double> langmuir;
        bool volumes;
        bool expected;
        double width;
        unsigned int source;
    };
    const SCase cases[] = {
        {"Langmuir 150, volume 0.3", 150.0, true, true, 80.0, 6066},
        {"no area at all", std::nullopt, true, false, 0.0, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The single-point area is not computed on this new summary, so the Langmuir area is the
        // only possible divisor; without it there is no width.
        CSummaryReportType fresh(nullptr, 0);
        fresh.SetDefaults();
        fresh.SetSinglePointPressure(CSummaryReportType::AdsorptionVolume, 0.95);
        ASSERT_TRUE(fresh.ComputeSinglePointPoreVolumes(list, nullptr));
        // Scale the found volume to 0.3 cm3/g through the width: 4 x 0.3 / 150 x 1e4 = 80.
        const double volume = fresh.GetSinglePointVolume(CSummaryReportType::Adsorption).GetValue();
        // The volume found is 1.855346, not 0.3, so the area is scaled by the same ratio: 150 ×
        // 1.855346 / 0.3 = 927.673, and 4 × 1.855346 / 927.673 × 1e4 gives 80 again.
        const std::optional<double> area =
            c.langmuir.has_value() ? std::optional<double>(*c.langmuir * volume / 0.3) : std::nullopt;
        EXPECT_EQ(fresh.ComputeAveragePoreWidths(list, nullptr, nullptr, area), c.expected);
        if (c.expected) {
            ExpectNear(fresh.GetAverageWidth(CSummaryReportType::Adsorption).GetValue(), c.width);
            EXPECT_EQ(fresh.GetAverageWidthSource(), CStr(c.source));
        } else {
            EXPECT_FALSE(fresh.IsAverageWidthValid(CSummaryReportType::Adsorption));
        }
    }
}

TEST_F(SummaryPage, NanoparticleSizeAsATableOfCases)
{
    struct SCase {
        double area, density, expected;
    };
    // The size is 6 / (area × density) × 1e4, so 600 and 1.0 give 100. A density or an area of 0
    // gives 0 rather than a division by zero, and ExpectNear then accepts nothing but 0.
    const SCase cases[] = {{260.99187, 2.2, 6.0 / (260.99187 * 2.2) * 1e4}, {100.0, 0.0, 0.0}, {0.0, 2.2, 0.0},
                           {600.0, 1.0, 100.0}};
    for (const SCase& c : cases)
        ExpectNear(CSummaryReportType::ComputeNanoparticleSize(c.area, c.density).GetValue(), c.expected);
}

TEST_F(SummaryPage, PassFailOnThePageAsATableOfCases)
{
    struct SCase {
        const char* what;
        CSummaryPassFail::EPassFailType item;
        bool lowerOn;
        double lower;
        bool upperOn;
        double upper;
        std::u16string value;
    };
    // The margins come from the BET area 260.9919: 260.9919 − 250 = 10.9919 above and 270 −
    // 260.9919 = 9.0081 below. A limit counts only when its switch is on, so 270 and 250 are
    // ignored in the third case. A value the sample lacks is judged as 0, which misses the limit 1
    // by 1.
    const SCase cases[] = {
        {"BET above 250", CSummaryPassFail::BETSurfaceArea, false, 0, true, 250,
         u"Failed: above the upper limit 250.0000 by 10.9919"},
        {"BET below 270", CSummaryPassFail::BETSurfaceArea, true, 270, false, 0,
         u"Failed: below the lower limit 270.0000 by 9.0081"},
        {"no limit on", CSummaryPassFail::BETSurfaceArea, false, 270, false, 250, u"No limits set"},
        {"inside", CSummaryPassFail::BETSurfaceArea, true, 250, true, 270, u"Passed"},
        {"absent Langmuir judged as 0", CSummaryPassFail::LangmuirSurfaceArea, true, 1, false, 0,
         u"Failed: below the lower limit 1.0000 by 1.0000"},
    };
    AddS1();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The same summary serves all cases, so the defaults clear the previous judgement;
        // SelectAll(0) then removes the ordinary rows and leaves the pass/fail table as the only
        // one.
        summary.SetDefaults();
        summary.SelectAll(0);
        summary.reportFlag = 1;
        CSummaryPassFail& test = summary.passFail[0];
        test.testOn = 1;
        test.item = c.item;
        test.SetLimitFormatters();
        test.lowerOn = c.lowerOn ? 1 : 0;
        test.upperOn = c.upperOn ? 1 : 0;
        test.lowerLimit.SetRawValue(c.lower);
        test.upperLimit.SetRawValue(c.upper);
        const std::vector<SItem> items = Write();
        ASSERT_EQ(Titles(items), (std::vector<std::u16string>{u"Summary", u"Pass/Fail Test"}));
        ASSERT_FALSE(items[1].rows.empty());
        EXPECT_EQ(items[1].rows[0].second, c.value);
    }
}

// Turning every row off does not stop the reports from being run: the Dubinin fake is initialised
// once although nothing of it is shown. The page then holds its heading and one text, and the item
// returned has link kind 12.
TEST_F(SummaryPage, AllFlagsOffWithADubininShowsTheNothingText)
{
    CSampleWithReports& sample = AddS1({109});
    summary.SelectAll(0);
    const std::vector<SItem> items = Write();
    EXPECT_EQ(Titles(items), (std::vector<std::u16string>{u"Summary", u"No summary items are selected or available."}));
    EXPECT_EQ(sample.Fake(109)->inits, 1);
    EXPECT_EQ(last->GetLinkKind(0), 12u);
}

TEST_F(SummaryPage, AnIsothermWithNothingAdsorbedSaysSoAndShowsNoNumber)
{
    AddS1();
    GAD& gad = *list.GetAt(0);
    // The points are replaced in place, so both counts have to be replaced too: left at 13 and 4
    // they would describe branches that the new table does not have.
    gad.Points.SetSize(0);
    for (const auto& [relative, quantity] : all_zero_test::ZeroIsotherm())
        gad.Points.InsertRow(CPressureData(760.0 * relative, relative, quantity), gad.Points.GetCount());
    gad.AdsorptionCount = all_zero_test::kZeroPointCount;
    gad.DesorptionCount = 0;
    summary.SelectItemsOfReport(103);
    summary.showSinglePointAdsorptionVolume = 1;
    summary.showNanoparticleSize = 1;
    const std::vector<SItem> items = Write();
    EXPECT_EQ(Titles(items), (std::vector<std::u16string>{u"Summary", CStr(38464u).Text()}));
    EXPECT_EQ(last->GetLinkKind(0), 12u);
}

TEST_F(SummaryPage, FakeReportsGiveTheirRows)
{
    CSampleWithReports& sample = AddS1({106, 109});
    // Set on the sample's fake and carried into the copy by CreateInstance, so 40 comes back as
    // the adsorption pore size.
    sample.Fake(106)->poreSizeAt = 40.0;
    summary.SelectAll(0);
    summary.showBJHAdsorptionArea = 1;
    summary.showSinglePointAdsorptionVolume = 1;
    // This switch shows the fake's FirstFlagAnalysis answer: the row holds 500, not 600, under the
    // title Dubinin-Astakhov.
    summary.showDubininArea2 = 1;
    const std::vector<SItem> items = Write();
    ASSERT_EQ(Titles(items), (std::vector<std::u16string>{u"Summary", u"Surface Area", u"Pore Volume",
                                                           u"Dubinin-Astakhov"}));
    EXPECT_EQ(items[1].rows[0].first, u"BJH Adsorption cumulative surface area of pores");
    EXPECT_EQ(items[1].rows[1].first, u"between 17.000 A and 3000.000 A width:");
    EXPECT_EQ(items[1].rows[1].second.substr(0, 9), u"123.0000 ");
    // The pore size came from a fresh copy asked at the adsorption pressure 0.95.
    EXPECT_EQ(*sample.Fake(106)->askedPressures, (std::vector<double>{0.95, 0.95}));
    ExpectNear(summary.GetSinglePointPoreSize(CSummaryReportType::Adsorption).GetValue(), 40.0);
    EXPECT_EQ(items[3].rows[0].first, u"Micropore surface area:");
    EXPECT_EQ(items[3].rows[0].second.substr(0, 9), u"500.0000 ");
}

TEST_F(SummaryPage, AReportThatFailedForTheSampleGivesNoValue)
{
    // BJH adsorption, HK and MP, each initialised but failed for the sample: its lines on
    // the error page are all it gives, no zero on the summary and no judged value.
    CSampleWithReports& sample = AddS1({106, 108, 110});
    summary.SelectAll(0);
    summary.showBJHAdsorptionArea = 1;
    summary.showHKPoreVolume = 1;
    summary.showMPArea = 1;
    // Only the sample's results are withdrawn; DoInitReport still returns true, so this differs
    // from a report that failed to run.
    for (std::uint16_t number : {106, 108, 110})
        sample.Fake(number)->sampleResults = false;
    std::vector<SItem> items = Write();
    EXPECT_EQ(Titles(items), (std::vector<std::u16string>{u"Summary", u"No summary items are selected or available."}));

    // The same reports with their results.
    for (std::uint16_t number : {106, 108, 110})
        sample.Fake(number)->sampleResults = true;
    items = Write();
    EXPECT_EQ(Titles(items), (std::vector<std::u16string>{u"Summary", u"Surface Area", u"HK", u"MP-Method"}));
}

TEST_F(SummaryPage, AnEmptyDataListReportsNoSampleData)
{
    page = model.AddReportType(u"Summary");
    // A non-null marker, so the check below can tell the previous item being handed back from a
    // null result.
    CReportDataItemBase* previous = reinterpret_cast<CReportDataItemBase*>(page);  // only compared
    EXPECT_EQ(summary.WritePage(0, model, page, list, previous), previous);
    ASSERT_EQ(summary.GetErrorCount(), 1u);
    EXPECT_EQ(summary.GetErrors()[0].Left(5), CStr(u"1001-"));
    EXPECT_EQ(page->GetItems().GetCount(), 0u);
}

TEST_F(SummaryPage, ASecondRunUsesOnlyWhatItFound)
{
    AddS1();
    summary.SetSinglePointPressure(CSummaryReportType::DesorptionVolume, 0.80);
    summary.SelectAll(0);
    summary.showSinglePointDesorptionVolume = 1;
    summary.showAveragePoreWidth = 1;
    CSummaryPassFail& test = summary.passFail[0];
    test.testOn = 1;
    test.item = CSummaryPassFail::SinglePointDesorptionVolume;
    test.SetLimitFormatters();
    test.lowerOn = 1;
    test.lowerLimit.SetRawValue(0.1);
    std::vector<SItem> items = Write();
    ASSERT_EQ(Titles(items),
              (std::vector<std::u16string>{u"Summary", u"Pore Volume", u"Pore Size", u"Pass/Fail Test"}));
    EXPECT_EQ(items[3].rows[0].second, u"Passed");

    // The same summary over the sample without its desorption branch.
    list.Clear();
    AddS1({}, false);
    items = Write();
    ASSERT_EQ(Titles(items), (std::vector<std::u16string>{u"Summary", u"Pass/Fail Test"}));
    EXPECT_EQ(items[1].rows[0].second, u"Failed: below the lower limit 0.100000 by 0.100000");
}

TEST_F(SummaryPage, WriteSinglePointDetails)
{
    AddS1();
    summary.SetSinglePointPressure(CSummaryReportType::DesorptionVolume, 0.80);
    summary.SelectAll(0);
    summary.showSinglePointAdsorptionVolume = 1;
    summary.showSinglePointArea = 1;
    page = model.AddReportType(u"Summary");
    CReportDataItemBase* slot = nullptr;
    CReportParamTable table(page, &slot, CStr(u"Single point"), 75, 775, model);
    summary.WriteSinglePointDetails(table, list);
    const std::vector<SItem> items = PageItems(*page);
    ASSERT_EQ(items.size(), 1u);
    // Built after WriteSinglePointDetails, because the adsorption volume it expects is read from
    // the summary and is computed by that call. Each volume fills five rows: heading, volume,
    // pressure, pore width and a blank one. The desorption block is present although it is not
    // selected, with N/A and Automatic.
    const std::vector<std::pair<std::u16string, std::u16string>> expected{
        {u"Single point adsorption total pore volume", u" "},
        {u"Volume:", summary.GetSinglePointVolume(CSummaryReportType::Adsorption).FormatWithUnits().Text()},
        {u"Relative pressure:", u"0.950000000"},
        {u"Pore width less than:", u"N/A"},
        {u"  ", u"  "},
        {u"Single point desorption total pore volume", u" "},
        {u"Volume:", u"N/A"},
        {u"Relative pressure:", u"Automatic"},
        {u"Pore width less than:", u"N/A"},
        {u"  ", u"  "},
        {u"Single point surface area:", u""},  // checked below
        {u"Relative pressure:", u"0.300000000"},
    };
    ASSERT_EQ(items[0].rows.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Row 10, the area after two blocks of five, is compared by its number alone, without the
        // unit text.
        if (i == 10) {
            EXPECT_EQ(items[0].rows[i].second.substr(0, 9), u"255.6612 ");
            continue;
        }
        EXPECT_EQ(items[0].rows[i], expected[i]) << i;
    }
}

}  // namespace

// An adsorptive whose liquid molar volume is unknown at the analysis temperature gives a
// density conversion factor of 0: the quantity adsorbed is found, but there is no pore
// volume to show, neither in the single-point details nor on the page.
TEST_F(SummaryPage, NoDensityFactorGivesNoSinglePointVolume)
{
    AddS1();
    // With a factor of 0 the product of quantity and factor is 0 at every pressure, and that
    // counts as no volume, not as a volume of 0.
    list.GetAt(0)->DensityFactor = 0.0;
    summary.SetSinglePointPressure(CSummaryReportType::DesorptionVolume, 0.80);
    summary.SelectAll(0);
    summary.showSinglePointAdsorptionVolume = 1;
    summary.showSinglePointDesorptionVolume = 1;
    summary.showSinglePointArea = 1;
    page = model.AddReportType(u"Summary");
    CReportDataItemBase* slot = nullptr;
    CReportParamTable table(page, &slot, CStr(u"Single point"), 75, 775, model);
    summary.WriteSinglePointDetails(table, list);
    std::vector<SItem> items = PageItems(*page);
    ASSERT_EQ(items.size(), 1u);
    ASSERT_GE(items[0].rows.size(), 7u);
    // The volume comes second in each block of five rows, hence rows 1 and 6.
    EXPECT_EQ(items[0].rows[1], (std::pair<std::u16string, std::u16string>{u"Volume:", u"N/A"}));
    EXPECT_EQ(items[0].rows[6], (std::pair<std::u16string, std::u16string>{u"Volume:", u"N/A"}));
    EXPECT_FALSE(summary.ComputeSinglePointPoreVolumes(list, nullptr));

    // The volumes are selected again for the page, so a missing Pore Volume table cannot be due to
    // the switches.
    summary.SelectItemsOfReport(103);
    summary.showSinglePointAdsorptionVolume = 1;
    summary.showSinglePointDesorptionVolume = 1;
    items = Write();
    for (const SItem& item : items)
        EXPECT_NE(item.title, u"Pore Volume");
}

}  // namespace VESTRA_TEST_FILE
