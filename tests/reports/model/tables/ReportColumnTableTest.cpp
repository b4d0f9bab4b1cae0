// The column table builder: construction, titles narrowing columns, cells and clearing.
#include <gtest/gtest.h>

#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "tests/reports/model/tables/TableTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

// The model is declared before the page it creates. The pointer to the last item starts as null,
// and the builders move it on as they add tables.
struct ColumnPage : ::testing::Test {
    CReportModel model;
    CReportTypeData* page = model.AddReportType(u"Page");
    CReportDataItemBase* last = nullptr;
};

using ReportColumnTable = ColumnPage;

}  // namespace

// Data-set columns exist from construction, but the table's own columns appear only when they get
// a title. The table thus starts with 0 columns while the model already has 3.
TEST_F(ReportColumnTable, ConstructionMakesOneDataSetColumnPerColumn)
{
    CReportColumnTable builder(page, &last, u"Data", 3, 75, 775, model);
    const CReportTableData& table = *builder.GetTable();
    EXPECT_EQ(builder.GetPage(), page);
    // The caller's pointer now names the new table, ready to be the predecessor of the next one.
    EXPECT_EQ(last, builder.GetTable());
    EXPECT_EQ(table.GetRect(), (SReportRect{75, 0, 775, 50}));
    EXPECT_EQ(table.GetOptions(), kTableShowColumnTitles | kTableShowTitle);
    EXPECT_EQ(table.GetTitle(), CStr(u"Data"));
    EXPECT_EQ(table.GetTableWidth(), 700);
    EXPECT_EQ(table.GetColumnCount(), 0u);
    EXPECT_EQ(model.GetDataSetColumns().GetCount(), 3u);
    for (std::uint16_t i = 0; i < 3; ++i) {
        // The ids start at 0 because the fixture's model is new; they equal the column index only
        // for that reason.
        EXPECT_EQ(builder.GetDataSetColumn(i)->GetId(), i);
        EXPECT_EQ(builder.GetColumnInfo(i), nullptr);  // before its title
    }
    EXPECT_EQ(builder.GetDataSetColumn(3), nullptr);
}

TEST_F(ReportColumnTable, TitlesNarrowColumnsToTheirFairShare)
{
    struct Case {
        std::uint16_t count;
        std::int32_t left, right;
        std::int32_t expectedWidth;
    };
    // The widths fit (right - left + 1) / count, rounded down and capped at the default of 100:
    // 701 / 8 gives 87 and 500 / 10 gives 50. Without the + 1, the last case would give 49.
    const Case cases[] = {
        {3, 75, 775, 100},  // fair share 233: the default stays
        {8, 75, 775, 87},
        {7, 75, 775, 100},  // fair share exactly 100
        {10, 0, 499, 50},
    };
    for (const Case& c : cases) {
        // A model of its own per case lets the ids start at 0 again, and a title's position in the
        // table comes from that id.
        CReportModel model;
        CReportColumnTable builder(model.AddReportType(u"P"), nullptr, u"T", c.count, c.left, c.right, model);
        for (std::uint16_t i = 0; i < c.count; ++i)
            builder.SetColumnTitle(i, u"Title");
        const CReportTableData& table = *builder.GetTable();
        ASSERT_EQ(table.GetColumnCount(), c.count);
        for (std::uint16_t i = 0; i < c.count; ++i) {
            EXPECT_EQ(table.GetColumn(i)->columnWidth, c.expectedWidth) << c.count;
            EXPECT_EQ(table.GetColumn(i)->dataSetColumn, builder.GetDataSetColumn(i));
        }
    }
}

TEST_F(ReportColumnTable, TextAndNumberCells)
{
    CReportColumnTable builder(page, &last, u"Data", 3, 75, 775, model);
    builder.SetColumnTitle(0, u"Point");
    builder.SetColumnTitle(1, u"Relative\bPressure");
    builder.SetColumnTitle(2, u"Note");
    // The format can be set only after the title, because GetColumnInfo returns null before it.
    builder.GetColumnInfo(1)->decimals = 4;
    builder.GetColumnInfo(1)->fieldWidth = 8;
    builder.AddText(0, u"1");
    builder.AddText(0, u"2");
    builder.AddNumber(1, 0.05);
    builder.AddNumber(1, 0.123456);
    builder.AddText(2, u"first");
    // There is no column 7. The call does nothing, and the text is missing from the recorded cells
    // below.
    builder.AddText(7, u"ignored");

    STableColumnInfo& pressure = *builder.GetColumnInfo(1);
    // Width 8 with 4 decimals: 0.05 becomes "0.0500", 6 characters, so two spaces fill it up on
    // the left. 0.123456 is rounded to 0.1235.
    EXPECT_EQ(pressure.GetCellText(0).ToUtf8(), "  0.0500");
    EXPECT_EQ(pressure.GetCellText(1).ToUtf8(), "  0.1235");
    EXPECT_EQ(builder.GetColumnInfo(0)->GetCellText(1), CStr(u"2"));
    // Columns may differ in length. The third has one row, so its second cell reads as empty.
    EXPECT_EQ(builder.GetColumnInfo(2)->GetCellText(1), CStr());

    CellRecorder sheet;
    // The sheet gets the number itself, 0.123456, not the rounded display text. The \b in a title
    // becomes a space, and the missing cell at 4,2 is not written at all.
    const SSheetExtent used = builder.GetTable()->WriteCells(sheet, 0, 0);
    EXPECT_EQ(sheet.cells, (std::vector<std::string>{"0,0 T:Data", "2,0 T:Point", "2,1 T:Relative Pressure",
                                                     "2,2 T:Note", "3,0 T:1", "3,1 N:0.05", "3,2 T:first",
                                                     "4,0 T:2", "4,1 N:0.123456"}));
    // The last cell is in row 4, so five rows are filled and the extent reports two more.
    EXPECT_EQ(used.rows, 7);
    EXPECT_EQ(used.columns, 3);
}

// A second title does not rename the column. It inserts another at the same position, and both
// show the same data.
TEST_F(ReportColumnTable, SecondTitleForOneIndexAddsASecondColumnBoundToTheSameData)
{
    CReportColumnTable builder(page, &last, u"Data", 2, 75, 775, model);
    builder.SetColumnTitle(0, u"First");
    builder.SetColumnTitle(0, u"Again");
    const CReportTableData& table = *builder.GetTable();
    // The position is the data-set column's id, so the second lands before the first.
    ASSERT_EQ(table.GetColumnCount(), 2u);
    EXPECT_EQ(table.GetColumn(0)->dataSetColumn, builder.GetDataSetColumn(0));
    EXPECT_EQ(table.GetColumn(1)->dataSetColumn, builder.GetDataSetColumn(0));
    EXPECT_EQ(table.GetColumn(1)->title, CStr(u"First"));
    // The lookup gives the first column bound to the data, which is now "Again". Format changes
    // made after the second title therefore go to that one, not to "First".
    EXPECT_EQ(builder.GetColumnInfo(0), table.GetColumn(0));
    EXPECT_EQ(builder.GetColumnInfo(0)->title, CStr(u"Again"));
}

// With false, both the table title and the column titles are replaced by a single space, whatever
// text was passed in.
TEST_F(ReportColumnTable, HiddenTitlesVariant)
{
    CReportColumnTable builder(false, page, &last, u"Data", 2, 75, 775, model);
    builder.SetColumnTitle(0, u"Point");
    const CReportTableData& table = *builder.GetTable();
    EXPECT_EQ(table.GetTitle(), CStr(u" "));
    EXPECT_FALSE(table.AreColumnTitlesShown());
    EXPECT_EQ(table.GetColumn(0)->title, CStr(u" "));

    // The pointer to the last item was moved on by the first builder, so this table is linked
    // after it, with kind 12.
    CReportColumnTable shown(true, page, &last, u"Shown", 2, 75, 775, model);
    shown.SetColumnTitle(0, u"Point");
    EXPECT_EQ(shown.GetTable()->GetTitle(), CStr(u"Shown"));
    EXPECT_TRUE(shown.GetTable()->AreColumnTitlesShown());
    EXPECT_EQ(shown.GetColumnInfo(0)->title, CStr(u"Point"));
    EXPECT_EQ(shown.GetTable()->GetLinkKind(0), 12u);
}

// Cells can be added before any title is set, since they go straight to the data-set columns made
// at construction.
TEST_F(ReportColumnTable, ClearingAndHidingColumnTitles)
{
    CReportColumnTable builder(page, &last, u"Data", 2, 75, 775, model);
    builder.AddText(0, u"a");
    builder.AddNumber(1, 1.0);
    // Only column 0 is emptied; the number in column 1 has to stay until ClearAll.
    builder.ClearColumn(0);
    EXPECT_EQ(builder.GetDataSetColumn(0)->GetCount(), 0u);
    EXPECT_EQ(builder.GetDataSetColumn(1)->GetCount(), 1u);
    builder.AddText(0, u"b");
    builder.ClearAll();
    EXPECT_EQ(builder.GetDataSetColumn(0)->GetCount(), 0u);
    EXPECT_EQ(builder.GetDataSetColumn(1)->GetCount(), 0u);
    builder.HideColumnTitles();
    EXPECT_FALSE(builder.GetTable()->AreColumnTitlesShown());
    builder.SetInteractive(true);
    // The mask leaves the other flag bits out of the comparison.
    EXPECT_EQ(builder.GetTable()->GetFlags() & kItemInteractive, kItemInteractive);
}

// Without a page the table is free: it is not added anywhere, and the fixture's page stays empty.
TEST_F(ReportColumnTable, FreeColumnTable)
{
    CReportColumnTable builder(nullptr, nullptr, u"Free", 1, 75, 775, model);
    builder.SetColumnTitle(0, u"A");
    // Hands the table over to the caller, whose unique_ptr deletes it from here on.
    std::unique_ptr<CReportTableData> item = builder.ReleaseFreeItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetColumnCount(), 1u);
    EXPECT_EQ(page->GetItems().GetCount(), 0u);
}

}  // namespace VESTRA_TEST_FILE
