// The SPC data-table page over sample results given here: column layout, a row per
// sample in chart order, string 2293 for a sample without time, no value for a flag clear.
#include <gtest/gtest.h>

#include <cmath>

#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "spc/report/SPCControl.h"
#include "spc/report/SPCRegression.h"
#include "tests/spc/report/SPCChartFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace spc_chart_test;

// Builds control and regression reports from a handful of samples and checks the table that the
// sample list writes into a report page. Each test registers samples with a fake factory, assigns
// variables to graphs or axes, and calls Build before WriteDataTable, so that the table has
// results to show. Widths gathers the column widths into one vector, which lets a single
// expectation cover both the number of columns and their sizes.
std::vector<std::int32_t> Widths(const CReportTableData& table)
{
    std::vector<std::int32_t> widths;
    for (std::size_t c = 0; c < table.GetColumnCount(); ++c)
        widths.push_back(table.GetColumn(c)->columnWidth);
    return widths;
}

TEST(SPCDataTable, ARowPerSampleInChartOrder)
{
    CSPCControl control(nullptr, ListOf({kC, kR, kB}));
    CFakeMakeSPCData factory;
    // The later sample is added first, so a table that merely kept the order of adding would fail
    // the row checks below.
    AddSample(control, factory, u"/d/late.SMP", {1'700'000'600, {{kC, 4.0}, {kR, 0.5}}});
    AddSample(control, factory, u"/d/early.SMP", {1'700'000'000, {{kC, 3.0}}});
    AddSample(control, factory, u"/d/broken.SMP", {});
    // The path stays in the report's sample list while the factory loses its entry, which is how
    // the test gets a sample without results.
    factory.samples.erase(u"/d/broken.SMP");
    control.graphs[0].SetVariable(Var(kC));
    control.graphs[1].SetVariable(Var(kR));
    Build(control, factory);

    CReportModel model;
    CReportTypeData page(CStr(u"table"));
    auto* table = dynamic_cast<CReportTableData*>(control.samples.WriteDataTable(page, model, nullptr, CStr(u"T")));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetRect().left, 30);
    EXPECT_EQ(table->GetRect().right, 775);
    EXPECT_LT(table->GetLinkId(0), 0);
    // Four fixed columns take 400, and the variable columns share 344: two variables get 172 each.
    // The list offers three variables, but only the two set on graphs get a column.
    EXPECT_EQ(Widths(*table), (std::vector<std::int32_t>{35, 100, 185, 80, 172, 172}));
    EXPECT_EQ(table->GetColumn(0)->GetAlignment(), kColumnAlignRight);
    EXPECT_EQ(table->GetColumn(1)->GetAlignment(), kColumnAlignLeft);
    EXPECT_EQ(table->GetColumn(3)->GetAlignment(), kColumnAlignRight);
    EXPECT_EQ(table->GetColumn(4)->title, [] { CStr t; return Var(kC).GetTableTitle(t); }());

    // The unreadable sample has time 0 and sorts first.
    EXPECT_EQ(table->GetColumn(0)->dataSetColumn->GetStrings(),
              (std::vector<CStr>{CStr(u"1"), CStr(u"2"), CStr(u"3")}));
    EXPECT_EQ(table->GetColumn(1)->dataSetColumn->GetStrings(),
              (std::vector<CStr>{CStr(u"broken.SMP"), CStr(u"early.SMP"), CStr(u"late.SMP")}));
    EXPECT_EQ(table->GetColumn(3)->dataSetColumn->GetStrings()[0], CStr(2293u));
    EXPECT_NE(table->GetColumn(3)->dataSetColumn->GetStrings()[1], CStr(2293u));
    const std::vector<double>& c = table->GetColumn(4)->dataSetColumn->GetNumbers();
    ASSERT_EQ(c.size(), 3u);
    // A missing value is stored as NaN, so the number column keeps one entry per row and stays
    // aligned with the text columns. NaN equals nothing, itself included, hence isnan.
    EXPECT_TRUE(std::isnan(c[0]));
    EXPECT_EQ(c[1], 3.0);
    EXPECT_EQ(c[2], 4.0);
    const std::vector<double>& r = table->GetColumn(5)->dataSetColumn->GetNumbers();
    // The early sample was read but has no kR, so a single gap does not cost the sample its row.
    EXPECT_TRUE(std::isnan(r[1]));
    EXPECT_EQ(r[2], 0.5);
}

TEST(SPCDataTable, FourVariablesShareTheValueWidth)
{
    CSPCRegression regression(nullptr, ListOf({kC, kR, kB, 124}));
    CFakeMakeSPCData factory;
    AddSample(regression, factory, u"/d/a.SMP", {1'700'000'000, {{kC, 1.0}}});
    // All four axes carry a variable although the sample has a value for kC alone: the columns
    // follow the chosen variables, not the values found.
    regression.axes[0].variable = Var(kC).Clone();
    regression.axes[1].variable = Var(kR).Clone();
    regression.axes[2].variable = Var(kB).Clone();
    regression.axes[3].variable = Var(124).Clone();
    Build(regression, factory);
    CReportModel model;
    CReportTypeData page(CStr(u"table"));
    CReportTextData* previous = page.AddTextItem();
    auto* table = dynamic_cast<CReportTableData*>(regression.samples.WriteDataTable(page, model, previous, CStr()));
    ASSERT_NE(table, nullptr);
    // The same 344 split by four gives 86 each, so the table is as wide as with two variables.
    EXPECT_EQ(Widths(*table), (std::vector<std::int32_t>{35, 100, 185, 80, 86, 86, 86, 86}));
    // Passing an earlier item ties the table to that item's id, whereas the null passed in the
    // test above leaves a negative link id.
    EXPECT_EQ(table->GetLinkId(0), static_cast<std::int32_t>(previous->GetId()));
    EXPECT_EQ(table->GetLinkKind(0), 6u);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
