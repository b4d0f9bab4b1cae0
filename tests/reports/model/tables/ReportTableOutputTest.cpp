// The table's spreadsheet cells and XML, checked cell by cell and element by element.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include <pugixml.hpp>

#include "reports/model/items/ReportModel.h"
#include "reports/model/tables/ReportTableData.h"
#include "tests/reports/model/tables/TableTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

// The raw format without a declaration puts the whole document on one line, so it can be compared
// as one string.
std::string XmlOf(const CReportTableData& table)
{
    pugi::xml_document doc;
    table.WriteXml(doc);
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

// Names, a hidden middle column, and numbers with a gap, over a model's columns.
struct ThreeColumnTable {
    // Declared before the table so that it is destroyed after it: the table's columns point into
    // this model.
    CReportModel model;
    CReportTableData table;
    ThreeColumnTable()
    {
        CDataSetColumn* names = model.NewDataSetColumn()->GetObject();
        names->AppendString(u"first");
        names->AppendString(u"second");
        CDataSetColumn* hidden = model.NewDataSetColumn()->GetObject();
        hidden->AppendString(u"never");
        CDataSetColumn* numbers = model.NewDataSetColumn()->GetObject();
        // The NaN stands for a gap in the middle of the numbers. With three numbers and two names,
        // the columns also differ in length.
        const double values[] = {1234567.0, std::nan(""), 0.1};
        numbers->SetValues(values, 3);
        table.SetTitle(u"Isotherm");
        // The \b stays in the stored title; both the sheet and the XML write a space in its place.
        table.AddColumn(0, u"Sample\bName", names);
        // AddColumn returns the new column, so the shown flag can be cleared at once.
        table.AddColumn(1, u"Hidden", hidden)->flags &= static_cast<std::uint8_t>(~kColumnShown);
        table.AddColumn(2, u"Quantity\bAdsorbed", numbers);
    }
};

}  // namespace

TEST(ReportTableOutput, CellsWithTitleAndColumnTitles)
{
    ThreeColumnTable t;
    CellRecorder sheet;
    // Starting at row 10, the title takes row 10, row 11 stays blank, the column titles take row
    // 12 and the data starts at 13. The hidden column uses no sheet column, so the numbers go to
    // column 3 directly beside the names.
    const SSheetExtent used = t.table.WriteCells(sheet, 10, 2);
    EXPECT_EQ(sheet.cells, (std::vector<std::string>{
                               "10,2 T:Isotherm",
                               "12,2 T:Sample Name",
                               "12,3 T:Quantity Adsorbed",
                               "13,2 T:first",
                               "13,3 N:1.23457e+06",
                               "14,2 T:second",  // the NaN cell stays empty but the row counts
                               "15,3 N:0.1",
                           }));
    EXPECT_EQ(used.rows, 8);  // title, blank, column titles, three rows, plus two
    EXPECT_EQ(used.columns, 2);
}

// Values kept as single floats on their way are exported as the numbers they stood for,
// not with the float's binary tail (12.600000381469727).
TEST(ReportTableOutput, WidenedFloatsGoToTheSheetWithoutTheirTail)
{
    CReportModel model;
    CReportTableData table;
    CDataSetColumn* numbers = model.NewDataSetColumn()->GetObject();
    // The first two have gone through a float. The third is not a widened float, so its digits
    // must all come through unchanged.
    const double values[] = {static_cast<double>(12.6f), static_cast<double>(498.99997f), 260.99186501603083};
    numbers->SetValues(values, 3);
    table.ShowTitle(false);
    table.ShowColumnTitles(false);
    table.AddColumn(0, u"P", numbers);
    // Keeps the doubles themselves. Text with six significant digits would print
    // 12.600000381469727 as 12.6 and hide the tail that this test looks for.
    struct CExactRecorder : CSheetWriter {
        void PutText(int, int, const CStr&) override {}
        void PutNumber(int, int, double value) override { written.push_back(value); }
        std::vector<double> written;
    } sheet;
    table.WriteCells(sheet, 0, 0);
    EXPECT_EQ(sheet.written, (std::vector<double>{12.6, 498.99997, 260.99186501603083}));
}

TEST(ReportTableOutput, CellsWithoutTitles)
{
    ThreeColumnTable t;
    t.table.ShowTitle(false);
    t.table.ShowColumnTitles(false);
    CellRecorder sheet;
    // With both kinds of title off, no rows are kept for them: the data starts at row 0, and three
    // data rows plus two make 5.
    const SSheetExtent used = t.table.WriteCells(sheet, 0, 0);
    EXPECT_EQ(sheet.cells, (std::vector<std::string>{"0,0 T:first", "0,1 N:1.23457e+06", "1,0 T:second", "2,1 N:0.1"}));
    EXPECT_EQ(used.rows, 5);
    EXPECT_EQ(used.columns, 2);
}

TEST(ReportTableOutput, EmptyTableCells)
{
    CReportTableData table;
    CellRecorder sheet;
    // The title is written even when it is empty. The rows are title, blank, column titles and no
    // data, plus two, which makes 5.
    SSheetExtent used = table.WriteCells(sheet, 0, 0);
    EXPECT_EQ(used.rows, 5);
    EXPECT_EQ(used.columns, 0);
    EXPECT_EQ(sheet.cells, (std::vector<std::string>{"0,0 T:"}));
    table.ShowTitle(false);
    table.ShowColumnTitles(false);
    used = table.WriteCells(sheet, 0, 0);
    // Only the two extra rows are left once the titles are off. The cells are not compared again,
    // because the recorder still holds the one from the first call.
    EXPECT_EQ(used.rows, 2);
    EXPECT_EQ(used.columns, 0);
}

TEST(ReportTableOutput, TableXmlKeepsPositionsOfHiddenColumns)
{
    ThreeColumnTable t;
    // The column attribute is the index in the table, so hiding column 1 leaves 0 and 2 and the
    // numbering does not close up. The gap becomes an empty string element, which keeps 0.1 in the
    // third row.
    EXPECT_EQ(XmlOf(t.table),
              "<table><title>Isotherm</title>"
              "<tablecolumn column=\"0\"><title>Sample Name</title><string>first</string><string>second</string></tablecolumn>"
              "<tablecolumn column=\"2\"><title>Quantity Adsorbed</title><number>1.23457e+06</number><string/>"
              "<number>0.1</number></tablecolumn></table>");
    t.table.ShowTitle(false);
    t.table.ShowColumnTitles(false);
    EXPECT_EQ(XmlOf(t.table),
              "<table><tablecolumn column=\"0\"><string>first</string><string>second</string></tablecolumn>"
              "<tablecolumn column=\"2\"><number>1.23457e+06</number><string/><number>0.1</number></tablecolumn></table>");
}

TEST(ReportTableOutput, EmptyTableXml)
{
    CReportTableData table;
    table.SetTitle(u"Nothing");
    // A table without columns does not count as a parameter table, so the root element is table.
    EXPECT_EQ(XmlOf(table), "<table><title>Nothing</title></table>");
}

TEST(ReportTableOutput, UnboundColumnHasNoRows)
{
    CReportTableData table;
    table.ShowTitle(false);
    table.AddColumn(0, u"Loose", nullptr);
    EXPECT_EQ(XmlOf(table), "<table><tablecolumn column=\"0\"><title>Loose</title></tablecolumn></table>");
    CellRecorder sheet;
    // One row of column titles, no data, plus two. A column without a data-set column counts as
    // having zero rows.
    EXPECT_EQ(table.WriteCells(sheet, 0, 0).rows, 3);
    EXPECT_EQ(sheet.cells, (std::vector<std::string>{"0,0 T:Loose"}));
}

TEST(ReportTableOutput, ParameterXmlTrimsNamesAndOneColon)
{
    CReportModel model;
    CDataSetColumn* names = model.NewDataSetColumn()->GetObject();
    CDataSetColumn* values = model.NewDataSetColumn()->GetObject();
    // The outer spaces go first and then a single colon, so "  Method:  " becomes "Method" but
    // "Ratio::" keeps one colon. The ampersand is escaped by the XML writer.
    const std::pair<const char16_t*, const char16_t*> rows[] = {
        {u"  Method:  ", u"  MP  "},
        {u"Ratio::", u"1 & 2"},
        {u"Plain", u""},
        {u"  ", u"  "},
    };
    for (const auto& [name, value] : rows) {
        names->AppendString(name);
        values->AppendString(value);
    }
    // The fifth name has no value beside it and gives no parameter; four are written.
    names->AppendString(u"extra name without a value");
    CReportTableData table;
    table.SetTitle(u"Options");
    // With column titles on, the same two columns would be written as an ordinary table and not as
    // an option_table.
    table.ShowColumnTitles(false);
    table.AddColumn(0, u"", names);
    table.AddColumn(1, u"", values);
    // An empty value is still written as a text node, so pugixml prints an opening and a closing
    // tag and not the short form.
    EXPECT_EQ(XmlOf(table),
              "<option_table><title>Options</title>"
              "<parameter name=\"Method\">MP</parameter>"
              "<parameter name=\"Ratio:\">1 &amp; 2</parameter>"
              "<parameter name=\"Plain\"></parameter>"
              "<parameter name=\"\"></parameter>"
              "</option_table>");
}

}  // namespace VESTRA_TEST_FILE
