// The MP run over samples: the inputs taken from each data set's isotherm, the messages
// and failed flags of data sets that give no result, and the results the summary reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/text/Format.h"
#include "reports/fits/FitPageParts.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "tests/reports/micropore/MPSampleFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using mp_test::Example;
using mp_test::MPRun;
using mp_test::Points;

// A line must match as a whole; a message inside a longer line does not count.
bool Contains(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Makes a rising isotherm of any length with the pressures strictly between 0 and 1: for 1000
// points they run from 1/1001 to 1000/1001. The 1.0 forces a floating-point division, as whole
// numbers would give 0 each time.
Points Many(int count)
{
    Points points;
    for (int i = 1; i <= count; ++i)
        points.emplace_back(i / (count + 1.0), i);
    return points;
}

}  // namespace

TEST_F(MPRun, TheSampleGivesTheSummaryItsResults)
{
    AddIsotherm(Example());
    ASSERT_TRUE(Init());
    CMPMethodReportType& mp = Report();
    EXPECT_FALSE(mp.HasErrorFlag());
    EXPECT_NEAR(mp.GetMPArea(), 658.1379387408555, 1e-9);
    EXPECT_NEAR(mp.GetMPVolume(), 0.22580361715767766, 1e-12);
    // The length follows from the other two results: 0.225804 / 658.138 * 10000 = 3.43095. A
    // change to the area or the volume must therefore show here too.
    EXPECT_NEAR(mp.GetMPLength(), 3.43094667342356, 1e-11);
    EXPECT_NEAR(mp.GetMPFirstWidth(), 2.6226080078861416, 1e-12);
    EXPECT_NEAR(mp.GetMPLastWidth(), 6.462000858614995, 1e-12);
    ASSERT_NE(mp.GetInput(0), nullptr);
    EXPECT_EQ(mp.GetInput(0)->points.GetCount(), 13);
    EXPECT_EQ(mp.GetInput(0)->densityConversion, 0.0015468);
    // The error list also carries plain announcements: these two lines are there although the
    // error flag is not set.
    EXPECT_EQ(Errors(), (std::vector<std::string>{CStr(5422u).ToUtf8(), CStr(5420u).ToUtf8()}));
}

TEST_F(MPRun, DataSetsThatGiveNoResult)
{
    struct Case {
        const char* name;
        Points sample;
        Points overlay;
        bool generated;
        bool overlayFailed;
        bool limitMessage;
    };
    // The first data set decides whether a report is generated at all, while a failed overlay only
    // loses its own curve. The last two cases mark the limit: 1000 points are taken, 1001 are
    // refused with a message of their own.
    const Case cases[] = {
        {"a sample of one point is not generated", {{0.1, 10}}, Example(), false, false, false},
        {"an overlay of one point fails alone", Example(), {{0.1, 10}}, true, true, false},
        {"an overlay of 1001 points fails with the point limit", Example(), Many(1001), true, true, true},
        {"an overlay of 1000 points is taken", Example(), Many(1000), true, false, false},
    };
    for (const Case& c : cases) {
        // The fixture is emptied so that each case has just its own two data sets, with the sample
        // at index 0 and the overlay at 1.
        samples.clear();
        list.Clear();
        tableLists.clear();
        AddIsotherm(c.sample);
        AddIsotherm(c.overlay);
        // Both settings are needed for the second data set to count: an overlay of samples on a
        // graph that is switched off would not ask for it.
        Report().GetPlot(0).overlaySelection = MPOverlaySamples;
        Report().SetReportItem(1, 1);
        ASSERT_EQ(Report().GetDataItemCount(list), 2) << c.name;
        EXPECT_EQ(Init(), c.generated) << c.name;
        if (!c.generated) {
            EXPECT_TRUE(Report().IsDataSetFailed(0)) << c.name;
            // Without a report the expectations for the overlay do not apply.
            continue;
        }
        EXPECT_FALSE(Report().IsDataSetFailed(0)) << c.name;
        EXPECT_EQ(Report().IsDataSetFailed(1), c.overlayFailed) << c.name;
        EXPECT_EQ(Report().HasErrorFlag(), c.overlayFailed) << c.name;
        EXPECT_EQ(Contains(Errors(), CStr(5966u).ToUtf8()), c.overlayFailed) << c.name;
        EXPECT_EQ(Contains(Errors(), CStr(LoadFormat(33150) % 1000).ToUtf8()), c.limitMessage) << c.name;
    }
}

TEST_F(MPRun, AnOverlayIsAnnouncedOncePerReportObject)
{
    AddIsotherm(Example());
    AddIsotherm(Example());
    Report().GetPlot(0).overlaySelection = MPOverlaySamples;
    Report().SetReportItem(1, 1);
    ASSERT_TRUE(Init());
    // The count is taken after the first run. An overlay announced again by the second run would
    // raise it.
    const std::size_t first = Report().GetErrorCount();
    // The overlay's line comes third, after the two that a run with a single sample gives as well.
    EXPECT_EQ(Errors()[2], CStr(5417u).ToUtf8());
    ASSERT_TRUE(Init());
    EXPECT_EQ(Report().GetErrorCount(), first);
}

TEST_F(MPRun, NoDataSetsIsAnInternalError)
{
    AddIsotherm(Example());
    GADList empty;
    EXPECT_FALSE(Report().DoInitReport(empty, 0));
    EXPECT_EQ(Errors().back(), "1001-  INTERNAL ERROR: No sample data items passed to class MPMethodReportType");
    // A count past the list takes the list's length.
    EXPECT_TRUE(Report().DoInitReport(list, 40));
}

// Init is not called here: the summary has to get the MP results itself while it writes its page.
// The expected numbers are those of the run test with the same example.
TEST_F(MPRun, TheSummaryPageShowsTheMPResults)
{
    AddIsotherm(Example());
    CSummaryReportType& summary = samples.front()->Summary();
    summary.SetDefaults();
    summary.showMPArea = 1;
    summary.showMPLength = 1;
    CReportModel model;
    CReportTypeData* page = model.AddReportType(CStr(u"summary"));
    summary.WritePage(0, model, page, list, nullptr);
    std::vector<std::string> rows;
    for (const auto& node : page->GetItems()) {
        auto* table = dynamic_cast<CReportTableData*>(node.GetObject());
        // Picks the MP table by its title, as the page holds other items too. The cast gives null
        // for items that are not tables.
        if (table == nullptr || !(table->GetTitle() == CStr(6199u)))
            continue;
        for (std::size_t r = 0; r < table->GetColumn(0)->GetRowCount(); ++r)
            rows.push_back(table->GetColumn(0)->GetCellText(r).ToUtf8() + "|" +
                           table->GetColumn(1)->GetCellText(r).ToUtf8());
    }
    // The row's label holds the first and the last width. Label and area are formatted with their
    // units by the same classes as the page, so no unit is written out here.
    const std::string range = CStr(LoadFormat(6081) % NFitPages::Quantity<DLength>(2.6226080078861416).FormatWithUnits().ToWide() %
                                   NFitPages::Quantity<DLength>(6.462000858614995).FormatWithUnits().ToWide())
                                  .ToUtf8();
    EXPECT_TRUE(Contains(rows, range + "|" + NFitPages::Quantity<DSurfaceArea>(658.1379387408555).FormatWithUnits().ToUtf8()))
        << (rows.empty() ? "no MP table" : rows[0]);
}

}  // namespace VESTRA_TEST_FILE
