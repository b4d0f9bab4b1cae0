// The histogram item's bins: the defaults, swapped and logarithmic ranges, counts of a
// column, the 65,535-row limit, the curves of the shown series and the description.
#include <gtest/gtest.h>

#include <numeric>

#include "calc/numeric/HistogramBins.h"
#include "reports/model/graph/CurveDefaults.h"
#include "service/items/ScrGraphItems.h"
#include "service/items/ScrRptHistogram.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "tests/service/items/ScrItemFixture.h"

namespace VESTRA_TEST_FILE {

using namespace scr_items;

namespace {

// The tests record rows into a table, let a histogram item generate a graph from it, and read the
// bin centres and the counts back from the X and Y columns of the graph's curves. Curves() takes
// this path for rows of one value; tests with several columns or very many rows build their own
// table and page. Fields that a test leaves alone keep the item's defaults, which the first test
// pins down: one shown series on column 0 with 128 linear bins from 0 to 1.
const ScrColumnList kOne{0};

class ScrRptHistogramOutput : public ::testing::Test {
protected:
    void SetUp() override { scr_stats::RegisterLibraries(); }

    // The graph written for the item over rows of the values (a minute apart).
    std::vector<CRSGraphCurveData*> Curves(const CScrRptHistogram& histogram, const std::vector<float>& values,
                                          const ScrColumnList& columns = kOne)
    {
        std::vector<scr_stats::SRow> rows;
        for (std::size_t r = 0; r < values.size(); ++r)
            rows.push_back({static_cast<double>(r), {values[r]}});
        // The fixture keeps the table alive after the call. A second call replaces it, so nothing
        // may still refer to the earlier table by then.
        m_data = scr_stats::TableOf(rows);
        return ScrCurvesOf(
            *static_cast<CReportGraphData*>(histogram.Generate(m_page.Output(&columns, &m_data->GetTable(0)))));
    }

    SPage m_page;
    std::unique_ptr<CScrCollectedData> m_data;
};

}  // namespace

TEST_F(ScrRptHistogramOutput, Defaults128LinearBinsOver0To1)
{
    CScrRptHistogram histogram(kAnalyserKind);
    const auto curves = Curves(histogram, {0.5f, 1.0f, -0.1f});
    ASSERT_EQ(curves.size(), 1u);
    const std::vector<double> x = Numbers(curves[0]->GetColumn(kSlotX));
    const std::vector<double> y = Numbers(curves[0]->GetColumn(kSlotY));
    ASSERT_EQ(x.size(), 128u);
    ASSERT_EQ(y.size(), 128u);
    // The points are bin centres, not edges. A bin is 1/128 = 0.0078125 wide, so the first centre
    // is half of that and the last is 1 - 0.00390625.
    EXPECT_DOUBLE_EQ(x.front(), 0.00390625);
    EXPECT_DOUBLE_EQ(x.back(), 0.99609375);
    // 0.5 * 128 is exactly 64, so the value sits on an edge and counts in the bin that starts
    // there. Lower edges belong to their bin, and by the same rule 1.0 would start a bin 128 that
    // does not exist.
    EXPECT_EQ(y[64], 1.0);
    // 1.0 above and -0.1 below the range are not drawn.
    EXPECT_EQ(std::accumulate(y.begin(), y.end(), 0.0), 1.0);
}

TEST_F(ScrRptHistogramOutput, RangesOfTheCentres)
{
    struct SCase {
        const char* name;
        std::uint16_t linear;
        double minimum;
        double maximum;
        std::uint16_t bins;
        // Linear centres are arithmetic: 10 to 1 is turned into 1 to 10, three bins of width 3,
        // the first centred at 1 + 1.5 = 2.5. Logarithmic centres are the middle of the exponents:
        // 1 to 1000 gives one decade per bin, the first centred at 10^0.5 = 3.162278.
        std::vector<double> centres;
    } const cases[] = {
        {"swapped", 1, 10.0, 1.0, 3, {2.5, 5.5, 8.5}},
        {"logarithmic", 0, 1.0, 1000.0, 3, {3.162278, 31.622777, 316.227766}},
        // A logarithmic end at 0 becomes 1e-30: thirty decades in three bins.
        {"logarithmic from 0", 0, 0.0, 1.0, 3, {1e-25, 1e-15, 1e-5}},
        {"empty range", 1, 2.0, 2.0, 10, {}},
    };
    for (const SCase& c : cases) {
        CScrRptHistogram histogram(kAnalyserKind);
        histogram.linear = c.linear;
        histogram.minimum = c.minimum;
        histogram.maximum = c.maximum;
        histogram.binCount = c.bins;
        SPage page;
        const auto curves = Curves(histogram, {1.0f});
        const std::vector<double> x = Numbers(curves[0]->GetColumn(kSlotX));
        // The empty range still yields a curve, but one without points although ten bins were
        // asked for. The check has to stop the test on a mismatch because the loop below indexes
        // the expected centres by k.
        ASSERT_EQ(x.size(), c.centres.size()) << c.name;
        // The ratio is compared, not the difference: with centres as small as 1e-25 an absolute
        // tolerance of 1e-6 would accept nearly anything.
        for (std::size_t k = 0; k < x.size(); ++k)
            EXPECT_NEAR(x[k] / c.centres[k], 1.0, 1e-6) << c.name << k;
    }
}

TEST_F(ScrRptHistogramOutput, TenBinsCountTheRecordedValues)
{
    // The bins of the numbers themselves.
    CHistogramBins bins;
    bins.Setup(10, 0.0, 1.0, CHistogramBins::Linear);
    // Find returns a counter that can be raised even for a value outside the range, so the caller
    // needs no range check. Those counts do not turn up in bins 0 to 9.
    for (const double v : {0.1, 0.2, 0.2, 0.7, 0.99, 1.0, -0.1, 0.5})
        bins.Find(v) += 1;
    std::vector<double> counts;
    for (unsigned k = 0; k < 10; ++k)
        counts.push_back(bins.GetBin(k));
    // Six of the eight values are counted: 0.1 in bin 1, 0.2 twice in bin 2, 0.5 in bin 5, 0.7 in
    // bin 7 and 0.99 in bin 9. 1.0 and -0.1 are missing.
    EXPECT_EQ(counts, (std::vector<double>{0, 1, 2, 0, 0, 1, 0, 1, 0, 1}));
    // Recorded as 32-bit floats, 0.7 lies just below 0.7 and counts in bin 6.
    CScrRptHistogram histogram(kAnalyserKind);
    // Only the bin count changes; the default range 0 to 1 gives the same ten bins as above, so a
    // different result can only come from the values being floats.
    histogram.binCount = 10;
    const auto curves = Curves(histogram, {0.1f, 0.2f, 0.2f, 0.7f, 0.99f, 1.0f, -0.1f, 0.5f});
    // 0.1f and 0.2f are slightly above their decimal values and stay in bins 1 and 2; only 0.7f
    // changes its bin.
    EXPECT_EQ(Numbers(curves[0]->GetColumn(kSlotY)), (std::vector<double>{0, 1, 2, 0, 0, 1, 1, 0, 0, 1}));
}

TEST_F(ScrRptHistogramOutput, SeriesOneNoneAndTwoChosenFillTheSecondCurve)
{
    std::vector<scr_stats::SRow> rows{{0, {0.15f, 0.85f, 0.55f}}, {1, {0.25f, 0.85f, 0.55f}}};
    const auto data = scr_stats::TableOf(rows);
    const ScrColumnList columns{0, 1, 2};
    CScrRptHistogram histogram(kAnalyserKind);
    histogram.binCount = 10;
    // Entry n is the table column that series n counts. Series 1 has a column too, but it is not
    // shown, so the 0.85 values must not appear in either curve.
    histogram.column = {0, 1, 2, 1, 1, 1};
    histogram.shown[2] = 1;
    SPage page;
    const auto curves =
        ScrCurvesOf(*static_cast<CReportGraphData*>(histogram.Generate(page.Output(&columns, &data->GetTable(0)))));
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[1]->GetTitle(), ScrColumnName(2, kAnalyserKind));
    // The colour index is 2 although this is the second curve, at index 1: hidden series leave a
    // gap in the colours instead of shifting them.
    EXPECT_EQ(curves[1]->GetColor(), CurveColorFromIndex(2));
    EXPECT_EQ(curves[1]->GetAxisId(kSlotY), 2u);
    // Both rows hold 0.55 in column 2, hence 2 in bin 5. The first curve below has 0.15 and 0.25
    // from column 0 in bins 1 and 2.
    EXPECT_EQ(Numbers(curves[1]->GetColumn(kSlotY)), (std::vector<double>{0, 0, 0, 0, 0, 2, 0, 0, 0, 0}));
    EXPECT_EQ(Numbers(curves[0]->GetColumn(kSlotY)), (std::vector<double>{0, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(ScrRptHistogramOutput, AnEmptyColumnListOrAMissingColumnLeavesTheCurvesEmpty)
{
    CScrRptHistogram histogram(kAnalyserKind);
    // Series 0 counts column 0, which neither list contains: the first is empty and the second
    // names only column 7.
    for (const ScrColumnList& columns : {ScrColumnList{}, ScrColumnList{7}}) {
        const auto curves = Curves(histogram, {0.5f}, columns);
        // The centres are left out as well, so a missing column differs from a column without
        // countable rows, whose bins are drawn with zero counts.
        EXPECT_TRUE(Numbers(curves[0]->GetColumn(kSlotX)).empty());
        EXPECT_TRUE(Numbers(curves[0]->GetColumn(kSlotY)).empty());
    }
}

TEST_F(ScrRptHistogramOutput, AxesAndPlace)
{
    CScrRptHistogram histogram(kAnalyserKind);
    const auto data = SecondRows(1);
    CReportDataItemBase* item = histogram.Generate(m_page.Output(&kOne, &data->GetTable(0)));
    auto& graph = static_cast<CReportGraphData&>(*item);
    EXPECT_EQ(item->GetRect(), (SReportRect{75, 0, 775, 650}));
    ASSERT_EQ(graph.GetAxes().GetCount(), 2u);
    const CRSGraphAxisData* y = graph.FindAxis(2);
    EXPECT_EQ(y->GetTitle(), CStr(u"Counts"));
    EXPECT_EQ(y->minimum, 0.0);
    // The count axis starts at a fixed 0 and only its upper end adapts to the counts. The value
    // axis below has both ends fixed to the bin range.
    EXPECT_EQ(y->autoMinimum, 0);
    EXPECT_EQ(y->autoMaximum, 1);
    const CRSGraphAxisData* x = graph.FindAxis(1);
    EXPECT_EQ(x->autoMinimum, 0);
    EXPECT_EQ(x->autoMaximum, 0);
    EXPECT_EQ(x->maximum, 1.0);
    EXPECT_EQ(graph.GetLegend().placement, 2);
}

TEST_F(ScrRptHistogramOutput, SeventyThousandRowsCountOnlyTheFirst65535)
{
    scr_rows::SFileFixture files;
    auto writer = files.Open("run.svt", 10);
    // Seventy records of 1000 rows each; the value of a row equals its row number, so the bins
    // show exactly which rows were counted.
    for (std::uint32_t first = 0; first < 70000; first += 1000)
        scr_rows::Add(*writer, scr_rows::Item(0, 1, 1, writer->GetLastSegment(0), 1000, first));
    ASSERT_EQ(writer->GetTable(0).GetTotalRows(), 70000u);
    CScrRptHistogram histogram(kAnalyserKind);
    histogram.minimum = 0.0;
    histogram.maximum = 100000.0;
    histogram.binCount = 10;
    SPage page;
    const auto curves =
        ScrCurvesOf(*static_cast<CReportGraphData*>(histogram.Generate(page.Output(&kOne, &writer->GetTable(0)))));
    const std::vector<double> y = Numbers(curves[0]->GetColumn(kSlotY));
    EXPECT_EQ(std::accumulate(y.begin(), y.end(), 0.0), 65535.0);
    // Bins are 10000 wide. Rows 0 to 59999 fill bins 0 to 5, and bin 6 gets rows 60000 to 65534,
    // which is 5535 rows.
    EXPECT_EQ(y[6], 5535.0);
}

// Past the limit the graph's subtitle says how many rows were counted and how many not;
// counted again over a table within the limit (as the live window does) it says nothing.
TEST_F(ScrRptHistogramOutput, TheSubtitleSaysHowManyRowsAreNotCounted)
{
    scr_rows::SFileFixture files;
    auto writer = files.Open("run.svt", 10);
    for (std::uint32_t first = 0; first < 70000; first += 1000)
        scr_rows::Add(*writer, scr_rows::Item(0, 1, 1, writer->GetLastSegment(0), 1000, first));
    CScrRptHistogram histogram(kAnalyserKind);
    SPage page;
    auto& graph =
        *static_cast<CReportGraphData*>(histogram.Generate(page.Output(&kOne, &writer->GetTable(0))));
    EXPECT_EQ(graph.GetSubtitleItem()->GetText().ToUtf8(),
              "Counts of the first 65535 rows: the 4465 later rows of the 70000 recorded are not counted.");

    const auto few = SecondRows(3);
    // The same graph is filled again, so FillBins has to clear the subtitle of the previous,
    // longer table and not merely refrain from setting one.
    histogram.FillBins(graph, &kOne, &few->GetTable(0));
    EXPECT_EQ(graph.GetSubtitleItem()->GetText(), CStr());
    // Exactly at the limit every row is counted.
    auto atLimit = files.Open("limit.svt", 10);
    // 15 records of 4369 rows make exactly 65535; steps of 1000 would pass the limit.
    for (std::uint32_t first = 0; first < 65535; first += 4369)
        scr_rows::Add(*atLimit, scr_rows::Item(0, 1, 1, atLimit->GetLastSegment(0), 4369, first));
    ASSERT_EQ(atLimit->GetTable(0).GetTotalRows(), 65535u);
    histogram.FillBins(graph, &kOne, &atLimit->GetTable(0));
    EXPECT_EQ(graph.GetSubtitleItem()->GetText(), CStr());
}

TEST_F(ScrRptHistogramOutput, DescriptionNumbersTheSeriesFrom0)
{
    CScrRptHistogram histogram(kAnalyserKind);
    histogram.shown[3] = 1;
    histogram.column[3] = 2;
    ASSERT_TRUE(histogram.Describe(m_page.model, *m_page.page, nullptr));
    const std::vector<CStr>& names = m_page.model.FindDataSetColumn(0)->GetStrings();
    const std::vector<CStr>& values = m_page.model.FindDataSetColumn(1)->GetStrings();
    // Two general rows come before the six series, so series n is described in row n + 2. A hidden
    // series keeps its row and reads "(none)".
    ASSERT_EQ(names.size(), 8u);
    EXPECT_EQ(values[0], CStr(u"Histogram"));
    EXPECT_EQ(names[2], CStr(u"Series 0"));
    EXPECT_EQ(values[2], ScrColumnName(0, kAnalyserKind));
    EXPECT_EQ(values[3], CStr(u"(none)"));
    EXPECT_EQ(names[5], CStr(u"Series 3"));
    EXPECT_EQ(values[5], ScrColumnName(2, kAnalyserKind));
}

}  // namespace VESTRA_TEST_FILE
