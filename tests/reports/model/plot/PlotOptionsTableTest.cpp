// The plot options in the options listing (rows, ranges in the user's units, title
// and chaining) and their reflection description.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/data/TypeRegistry.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/plot/PlotData.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"

namespace VESTRA_TEST_FILE {

namespace {

using Rows = std::vector<std::pair<std::u16string, std::u16string>>;

// Gives the resource text as a plain string by value, since the CStr it comes from is gone once
// the function returns.
std::u16string Text(unsigned int id)
{
    return CStr(id).Text();
}

// Turns the first two columns into pairs of name and value, so a test can compare a whole table in
// one step. With fewer than two columns it returns no rows, which makes the comparison fail before
// a missing column is used.
Rows RowsOf(CReportTableData& table)
{
    Rows rows;
    if (table.GetColumnCount() < 2)
        return rows;
    STableColumnInfo* names = table.GetColumn(0);
    STableColumnInfo* values = table.GetColumn(1);
    // The row count comes from the name column, so the value column needs at least as many rows.
    for (std::size_t row = 0; row < names->GetRowCount(); ++row)
        rows.emplace_back(names->GetCellText(row).Text(), values->GetCellText(row).Text());
    return rows;
}

struct PlotOptionsTable : ::testing::Test {
    // The base units are shared by the whole program. Restoring them before and after each test
    // keeps the nanometre choice made below out of other tests, even if an expectation fails
    // halfway.
    void SetUp() override { GetBaseUnits().RestoreDefaults(); }
    void TearDown() override { GetBaseUnits().RestoreDefaults(); }

    // Hands over the address of last, so successive calls in one test chain their tables. The x
    // axis is shown as a small length and the y axis as a relative pressure.
    CReportTableData* Add(const CPlotData& plot, bool curveRows, bool interactiveRow, bool titled = true)
    {
        return plot.AddOptionsTable(page, model, &last, SmallLength_T::Instance(), GasRelativePressure_T::Instance(),
                                    u"Isotherm", curveRows, interactiveRow, titled);
    }

    // Must be declared before page: members are initialised in this order, and page comes from a
    // call on the model.
    CReportModel model;
    CReportTypeData* page = model.AddReportType(u"Page");
    // Null means that there is no earlier item to go below; AddOptionsTable moves it on to the
    // table it has made.
    CReportDataItemBase* last = nullptr;
};

}  // namespace

// An automatic axis takes a single row with "Yes". Its range is left out, although the plot still
// holds one.
TEST_F(PlotOptionsTable, DefaultsListBothAxesAutomaticWithoutRanges)
{
    const CPlotData plot;
    CReportTableData* table = Add(plot, false, false);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(last, table);
    EXPECT_EQ(table->GetTitle(), CStr(u"Isotherm axis data"));
    EXPECT_TRUE(table->GetOptions() & kTableShowTitle);
    EXPECT_EQ(table->GetRect().left, 75);
    EXPECT_EQ(table->GetRect().right, 475);
    EXPECT_EQ(RowsOf(*table), (Rows{{Text(1907), u"Yes"}, {Text(1908), u"Yes"}}));
}

// The curve rows and the interactive row appear because the caller asks for them, not because of
// their flags: the second curves are off and still get a row with "No".
TEST_F(PlotOptionsTable, CurveAndInteractiveRowsComeFirstInOrder)
{
    CPlotData plot;
    plot.SetFlag(kPlotSecondCurves, false);
    plot.SetFlag(kPlotInteractive, true);
    CReportTableData* table = Add(plot, true, true);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(RowsOf(*table), (Rows{{Text(1905), u"Yes"},
                                    {Text(1906), u"No"},
                                    {Text(1909), u"Yes"},
                                    {Text(1907), u"Yes"},
                                    {Text(1908), u"Yes"}}));
}

TEST_F(PlotOptionsTable, FixedAxesShowTheirRangeInDisplayUnits)
{
    // The plot keeps its numbers in the base unit and the table converts them: 10 and 500
    // angstroms become 1.000 and 50.000 nm.
    GetBaseUnits().SetActiveChoice(SmallLength_T::Instance(), 0);  // nanometres; stored in angstroms
    CPlotData plot;
    plot.SetRanges(10.0f, 500.0f, 0.05f, 0.25f);
    CReportTableData* table = Add(plot, false, false);
    ASSERT_NE(table, nullptr);
    const Rows rows = RowsOf(*table);
    // A fixed axis adds its range row directly below its own row, so two fixed axes give 2 + 2 = 4
    // rows.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (std::pair<std::u16string, std::u16string>{Text(1907), u"No"}));
    EXPECT_EQ(rows[1], (std::pair<std::u16string, std::u16string>{Text(1910), u"1.000 to 50.000 nm"}));
    EXPECT_EQ(rows[2], (std::pair<std::u16string, std::u16string>{Text(1908), u"No"}));
    EXPECT_EQ(rows[3].first, Text(1911));
    // Compares the 15 characters up to and including the space after the second number, so the
    // check does not depend on the pressure unit's text.
    EXPECT_EQ(rows[3].second.substr(0, 15), u"0.050 to 0.250 ");
}

// The second call finds last pointing to the first table and must make a new one, not extend the
// old. Only the title option differs between the calls.
TEST_F(PlotOptionsTable, ChainsBelowThePreviousItemAndMayHideItsTitle)
{
    const CPlotData plot;
    CReportTableData* first = Add(plot, false, false);
    CReportTableData* second = Add(plot, false, false, false);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(last, second);
    EXPECT_NE(first, second);
    EXPECT_FALSE(second->GetOptions() & kTableShowTitle);
    EXPECT_EQ(page->GetItems().GetCount(), 2u);
}

// With a null page the function returns before it touches the chain or the model: last is still
// null and no data columns have been added that no table would use.
TEST_F(PlotOptionsTable, WithoutAPageNothingIsMade)
{
    const CPlotData plot;
    EXPECT_EQ(plot.AddOptionsTable(nullptr, model, &last, SmallLength_T::Instance(), SmallLength_T::Instance(),
                                   u"Isotherm", true, true, true),
              nullptr);
    EXPECT_EQ(last, nullptr);
    EXPECT_EQ(model.GetDataSetColumns().GetCount(), 0u);
}

// The tree has two groups, the five flags and the range. The range splits into minimum and
// maximum, and each of these into x and y.
TEST(PlotDataDescription, ListsTheFlagsAndTheRange)
{
    RegisterPlotDataDescription();
    RegisterPlotDataDescription();  // a second call changes nothing
    EXPECT_EQ(FindTypeDescription(std::type_index(typeid(CPlotData))).name(), CStr(3569u));

    CPlotData plot;
    plot.SetFlag(kPlotSecondCurves, false);
    plot.SetMinimum(CVXPoint(0.05, 2.5));
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(plot);
    ASSERT_EQ(tree.members.size(), 2u);

    const NMeta::STypeValue& flags = tree.members[0];
    EXPECT_EQ(flags.label, CStr(3561u));
    ASSERT_EQ(flags.members.size(), 5u);
    for (int flag = 0; flag < kPlotFlagCount; ++flag) {
        SCOPED_TRACE(flag);
        EXPECT_EQ(flags.members[flag].label, PlotFlagText(flag));
        // A flag is shown as a text, resource 1480 when set and 1481 when clear; the second curves
        // are switched off above so that both texts occur.
        EXPECT_EQ(flags.members[flag].display, CStr(plot.GetFlag(flag) ? 1480u : 1481u));
    }

    const NMeta::STypeValue& range = tree.members[1];
    EXPECT_EQ(range.label, CStr(3571u));
    ASSERT_EQ(range.members.size(), 2u);
    EXPECT_EQ(range.members[0].label, PlotScaleText(kPlotMinimum));
    EXPECT_EQ(range.members[1].label, PlotScaleText(kPlotMaximum));
    ASSERT_EQ(range.members[0].members.size(), 2u);
    // Numbers appear here as 0.05, 2.5 and 1000, without the three fixed decimals and the unit of
    // the options table.
    EXPECT_EQ(range.members[0].members[0].value, CStr(u"0.05"));
    EXPECT_EQ(range.members[0].members[1].value, CStr(u"2.5"));
    ASSERT_EQ(range.members[1].members.size(), 2u);
    EXPECT_EQ(range.members[1].members[1].value, CStr(u"1000"));
}

}  // namespace VESTRA_TEST_FILE
