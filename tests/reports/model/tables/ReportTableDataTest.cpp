// The table item: defaults, columns, binding, options and the hints its views receive.
#include <gtest/gtest.h>

#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"
#include "tests/reports/model/tables/TableTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

// Returns the titles in table order and checks on the way that each key equals its index, so a
// test that calls this also covers the renumbering.
std::vector<std::string> Titles(const CReportTableData& table)
{
    std::vector<std::string> titles;
    for (std::size_t i = 0; i < table.GetColumnCount(); ++i) {
        EXPECT_EQ(table.GetColumn(i)->key, i);
        titles.push_back(table.GetColumn(i)->title.ToUtf8());
    }
    return titles;
}

// 1000 lies past the end of these small tables, so each column is appended and the list order is
// kept.
void AddColumns(CReportTableData& table, std::initializer_list<const char16_t*> titles)
{
    for (const char16_t* title : titles)
        table.AddColumn(1000, title, nullptr);
}

}  // namespace

TEST(ReportTableData, NewTableDefaults)
{
    CReportTableData table;
    EXPECT_EQ(table.GetKind(), kItemTable);
    EXPECT_EQ(table.GetTag(), 0x1D04);
    EXPECT_EQ(table.GetVersion(), 18);
    // The item default 0x0B is binary 01011. Clearing bit 1 gives 0x09, and setting bit 4 (0x10)
    // gives 0x19.
    EXPECT_EQ(table.GetFlags(), 0x19);  // bit 1 off, bit 4 on over the item default 0x0B
    EXPECT_EQ(table.GetOptions(), 0x0B);
    EXPECT_EQ(table.GetTableWidth(), 700);
    EXPECT_EQ(table.GetMinimumRows(), 2u);
    EXPECT_FALSE(table.IsTitleSet());
    EXPECT_TRUE(table.GetTitle().IsEmpty());
    EXPECT_EQ(table.GetColumnCount(), 0u);
    EXPECT_EQ(table.GetCellFont().styleIndex, 4);
    EXPECT_EQ(table.GetColumnTitleFont().styleIndex, 3);
    EXPECT_EQ(table.GetTitleFont().styleIndex, 2);
    EXPECT_EQ(table.GetTitleFont().effects & kFontBold, kFontBold);
    EXPECT_EQ(table.GetCellFont().effects & kFontBold, 0);
    EXPECT_EQ(table.GetCellFont().useDefaultStyle, 1);
}

TEST(ReportTableData, CreateItemAndAddTableItemMakeTables)
{
    EXPECT_EQ(CReportTypeData::CreateItem(kItemTable)->GetKind(), kItemTable);
    CReportTypeData page(u"P");
    CReportTableData* table = page.AddTableItem();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(page.GetItems().GetCount(), 1u);
    // The page holds the very object that was returned, so changes made through the pointer show
    // up in the page.
    EXPECT_EQ(page.GetItems().begin()->GetObject(), table);
}

TEST(ReportTableData, AddColumnInsertsAtThePositionAndRenumbers)
{
    CReportTableData table;
    AddColumns(table, {u"A", u"C"});
    table.AddColumn(1, u"B", nullptr);
    // A and C become A, B, C with the insert at 1, and then First, A, B, C with the insert at 0.
    // Every later column moves up by one key.
    table.AddColumn(0, u"First", nullptr);
    EXPECT_EQ(Titles(table), (std::vector<std::string>{"First", "A", "B", "C"}));
    // Added columns are noted as pending even when no view is attached.
    EXPECT_EQ(table.GetPendingColumns(kTableColumnsAdded).size(), 4u);
}

TEST(ReportTableData, MoveColumnPlacesAfterWhenMovingDownAndBeforeWhenMovingUp)
{
    struct Case {
        std::uint32_t from, to;
        std::vector<std::string> expected;
    };
    // Moving 0 to 2 puts A behind C, and moving 3 to 1 puts D in front of B. In both cases the
    // moved column ends at the index that was asked for.
    const Case cases[] = {
        {0, 2, {"B", "C", "A", "D"}},
        {3, 1, {"A", "D", "B", "C"}},
        {1, 10, {"A", "C", "D", "B"}},  // past the end: after the last
        {2, 2, {"A", "B", "C", "D"}},
        {7, 0, {"A", "B", "C", "D"}},   // no such column
    };
    for (const Case& c : cases) {
        CReportTableData table;
        AddColumns(table, {u"A", u"B", u"C", u"D"});
        HintRecorder view;
        // Attached after the columns were added, so their hints are not recorded and the empty
        // list below speaks for the move alone.
        view.Attach(&table);
        table.MoveColumn(c.from, c.to);
        EXPECT_EQ(Titles(table), c.expected) << c.from << " to " << c.to;
        EXPECT_TRUE(view.hints.empty());
    }
}

TEST(ReportTableData, ViewsHearEachKindOfChange)
{
    CReportTableData table;
    HintRecorder view;
    view.Attach(&table);

    table.AddColumn(0, u"A", nullptr);
    table.ShowColumnTitles(true);  // already on: no hint
    table.ShowColumnTitles(false);
    table.SetOptionBit2(true);
    table.ShowTitle(false);
    table.SetTableWidth(500);
    table.SetCellFont(SReportFont());
    table.SetCellFontFace(u"Arial", 10, 0);
    table.Clear();
    // Nine calls give eight hints, because switching on what is already on sends nothing. Adding a
    // column sends 8, the width 11, clearing 6, and the remaining option and font changes 10.
    EXPECT_EQ(view.hints, (std::vector<std::uint32_t>{8, 10, 10, 10, 11, 10, 10, 6}));
    // From the default 0x0B, dropping bit 0 for the column titles and bit 3 for the title leaves
    // 0x02; option bit 2 adds 0x04.
    EXPECT_EQ(table.GetOptions(), 0x06);  // column titles and title off, bit 2 on
    EXPECT_EQ(table.GetTableWidth(), 500);
    EXPECT_EQ(table.GetCellFont().face, CStr(u"Arial"));
    EXPECT_EQ(table.GetCellFont().height, 10);
    EXPECT_EQ(table.GetCellFont().effects & kFontAutoColor, kFontAutoColor);
    EXPECT_EQ(table.GetColumnCount(), 0u);
    // The pending lists hold pointers to columns, so Clear has to drop the entries together with
    // the columns they point to.
    EXPECT_TRUE(table.GetPendingColumns(kTableColumnsAdded).empty());
}

TEST(ReportTableData, SetFontCopiesTheWholeRecord)
{
    CReportTableData table;
    SReportFont font;
    // Sets face, height and width in one call; the fields below are set by hand so that each
    // differs from what the test expects of a plain cell font.
    font.SetFace(u"Courier New", 11, 3);
    font.red = 200;
    font.effects = kFontItalic;
    font.useDefaultStyle = 0;
    font.styleIndex = 7;
    table.SetColumnTitleFont(font);
    table.SetTitleFont(font);
    // Both setters get the same record, and each field set above is compared, so a setter that
    // copied only the face would fail on the colour or the style index.
    for (const SReportFont* f : {&table.GetColumnTitleFont(), &table.GetTitleFont()}) {
        EXPECT_EQ(f->face, CStr(u"Courier New"));
        EXPECT_EQ(f->height, 11);
        EXPECT_EQ(f->width, 3);
        EXPECT_EQ(f->red, 200);
        EXPECT_EQ(f->effects, kFontItalic);
        EXPECT_EQ(f->useDefaultStyle, 0);
        EXPECT_EQ(f->styleIndex, 7);
    }
}

TEST(ReportTableData, ColumnWidthChangesOnlyWhereTheUserMayChangeIt)
{
    CReportTableData table;
    AddColumns(table, {u"A", u"B"});
    // The complement is computed as an int, so it is cast back to the width of the flags before it
    // is applied.
    table.GetColumn(1)->flags &= static_cast<std::uint8_t>(~kColumnWidthAdjustable);
    HintRecorder view;
    view.Attach(&table);
    table.SetColumnWidth(0, 250);
    table.SetColumnWidth(1, 250);
    // There is no column 5; the call is ignored and sends no hint.
    table.SetColumnWidth(5, 250);
    EXPECT_EQ(table.GetColumn(0)->columnWidth, 250);
    EXPECT_EQ(table.GetColumn(1)->columnWidth, 100);
    // One hint for three calls: the locked column keeps its width of 100, and neither refused call
    // reaches the view.
    EXPECT_EQ(view.hints, (std::vector<std::uint32_t>{9}));
    table.SetColumnWidth(0, 260);  // entered once per kind
    // The entry is a pointer to the column and not a copy of the width, so one entry is enough for
    // a view to read the latest value, 260.
    EXPECT_EQ(table.GetPendingColumns(kTableColumnWidth),
              (std::vector<const STableColumnInfo*>{table.GetColumn(0)}));
}

TEST(ReportTableData, TitleAndFindColumn)
{
    // Declared before the table, so the data-set columns outlive the table columns that point to
    // them.
    CReportModel model;
    CDataSetColumn* a = model.NewDataSetColumn()->GetObject();
    CDataSetColumn* b = model.NewDataSetColumn()->GetObject();
    CReportTableData table;
    table.SetTitle(u"Summary");
    EXPECT_TRUE(table.IsTitleSet());
    EXPECT_EQ(table.GetTitle(), CStr(u"Summary"));
    STableColumnInfo* first = table.AddColumn(0, u"a", a);
    table.AddColumn(1, u"b", b);
    table.AddColumn(2, u"a again", a);
    // Searches by data-set column id and not by table position. Two columns show the same data
    // here, and the first of them is returned.
    EXPECT_EQ(table.FindColumn(static_cast<std::int32_t>(a->GetId())), first);
    EXPECT_EQ(table.FindColumn(static_cast<std::int32_t>(b->GetId()))->title, CStr(u"b"));
    EXPECT_EQ(table.FindColumn(99), nullptr);
}

TEST(ReportTableData, BindToDataSetColumnsMakesOneShownColumnPerModelColumn)
{
    CReportModel model;
    for (const char16_t* name : {u"P", u"V", u"T"})
        model.NewDataSetColumn()->GetObject()->SetName(name);
    CReportTableData table;
    // This column must be gone afterwards: binding replaces the columns and does not add to them.
    AddColumns(table, {u"old"});
    HintRecorder view;
    view.Attach(&table);
    table.BindToDataSetColumns(model.GetDataSetColumns());
    // Each new column takes its title from the name of its data-set column, in the order of the
    // model.
    EXPECT_EQ(Titles(table), (std::vector<std::string>{"P", "V", "T"}));
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(table.GetColumn(i)->dataSetColumn, model.FindDataSetColumn(static_cast<std::uint32_t>(i)));
        EXPECT_EQ(table.GetColumn(i)->dataSetColumnId, static_cast<std::int32_t>(i));
        EXPECT_TRUE(table.GetColumn(i)->IsShown());
    }
    // The table keeps the address of the list, so the model has to stay alive while the table uses
    // it.
    EXPECT_EQ(table.GetDataSetColumnList(), &model.GetDataSetColumns());
    EXPECT_EQ(view.hints.back(), 8u);
}

TEST(ReportTableData, RebindColumnsMatchesByIdAndByNameWhenOneWasStored)
{
    CReportModel model;
    CDataSetColumn* p = model.NewDataSetColumn()->GetObject();
    p->SetName(u"P");
    CDataSetColumn* v = model.NewDataSetColumn()->GetObject();
    v->SetName(u"V");
    CReportTableData table;
    // Id 1 and the name V both agree with the second data-set column, so this one is bound.
    STableColumnInfo* byName = table.AddColumn(0, u"1", nullptr);
    byName->dataSetColumnId = 1;
    byName->dataSetColumnName = u"V";
    STableColumnInfo* byId = table.AddColumn(1, u"2", nullptr);
    // With no name stored, the id alone decides, and binding then fills in the name P from the
    // data-set column.
    byId->dataSetColumnId = 0;
    STableColumnInfo* otherName = table.AddColumn(2, u"3", nullptr);
    // Id 0 does exist, but the stored name differs from P. A name that was stored must agree too,
    // so the column stays unbound.
    otherName->dataSetColumnId = 0;
    otherName->dataSetColumnName = u"p";  // names compare case-sensitively
    STableColumnInfo* missing = table.AddColumn(3, u"4", nullptr);
    // No data-set column has this id; the pointer stays null and the call goes on.
    missing->dataSetColumnId = 7;

    HintRecorder view;
    view.Attach(&table);
    table.RebindColumns(model.GetDataSetColumns());
    EXPECT_EQ(byName->dataSetColumn, v);
    EXPECT_EQ(byId->dataSetColumn, p);
    EXPECT_EQ(byId->dataSetColumnName, CStr(u"P"));
    EXPECT_EQ(otherName->dataSetColumn, nullptr);
    EXPECT_EQ(missing->dataSetColumn, nullptr);
    // Only the two columns that found their data are listed, and the view gets one hint for the
    // whole call, not one per column.
    EXPECT_EQ(table.GetPendingColumns(kTableColumnsRebound).size(), 2u);
    EXPECT_EQ(view.hints, (std::vector<std::uint32_t>{7}));
    // Rebinding must leave no hold on the table behind.
    EXPECT_EQ(table.GetHoldCount(), 0);
}

TEST(ReportTableData, ParameterTableNeedsTwoShownStringColumnsWithoutColumnTitles)
{
    CReportModel model;
    CDataSetColumn* names = model.NewDataSetColumn()->GetObject();
    CDataSetColumn* values = model.NewDataSetColumn()->GetObject();
    // One string in each makes them string columns, which is one of the conditions. The others are
    // broken one at a time below.
    names->AppendString(u"n");
    values->AppendString(u"v");
    CReportTableData table;
    table.AddColumn(0, u"", names);
    table.AddColumn(1, u"", values);
    EXPECT_FALSE(table.IsParameterTable());  // column titles on
    table.ShowColumnTitles(false);
    EXPECT_TRUE(table.IsParameterTable());
    table.GetColumn(1)->flags &= static_cast<std::uint8_t>(~kColumnShown);
    EXPECT_FALSE(table.IsParameterTable());
    // Shown again before the next step, so that the numbers alone make the next check fail.
    table.GetColumn(1)->flags |= kColumnShown;
    const double one = 1.0;
    // Storing numbers turns the value column from text into a number column.
    values->SetValues(&one, 1);
    EXPECT_FALSE(table.IsParameterTable());
    // Back to text, so that the third column is what breaks the rule in the last check.
    values->Clear();
    values->AppendString(u"v");
    table.AddColumn(2, u"", values);
    EXPECT_FALSE(table.IsParameterTable());
}

}  // namespace VESTRA_TEST_FILE
