// The XML export file against bytes worked out by hand: the byte-order mark, the
// declaration, one element a line, CR LF ends, and what XML 1.0 cannot carry.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"
#include "tests/reports/output/export/ExportTestColumns.h"
#include "reports/output/export/ReportXmlFile.h"

namespace VESTRA_TEST_FILE {

namespace {

using exporttest::Numbers;
using exporttest::Strings;


// Turns a hand-worked list of lines into the expected file: the three mark bytes once, then the
// lines in order, each closed by CR LF, the last one too. A braced list of string literals picks
// this overload, because it needs no conversion to std::string.
std::string Lines(std::initializer_list<const char*> lines)
{
    std::string bytes = "\xEF\xBB\xBF";
    for (const char* line : lines)
        bytes += std::string(line) + "\r\n";
    return bytes;
}

// The same framing for lines put together at run time, such as the table of 2001 rows in
// StreamedByteForByte. It must stay in step with the overload above, or the tests would disagree
// about the format.
std::string Lines(const std::vector<std::string>& lines)
{
    std::string bytes = "\xEF\xBB\xBF";
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// The file as the writer streams it.
std::string Streamed(const CReportModel& model)
{
    // EXPECT_TRUE doesn't end the function, so after a failed write the bytes that did arrive are
    // still returned, and the caller's comparison shows how far the writer came.
    std::ostringstream out(std::ios::out | std::ios::binary);
    EXPECT_TRUE(WriteReportXmlFile(model, out));
    return out.str();
}

// A table of `rows` string rows "r0", "r1", ... in one column: no titles at all.
void LongTable(CReportModel& model, CReportTypeData& report, int rows)
{
    // The column comes from the model the table will belong to. Rows are numbered from 0, so
    // `rows` = 2001 ends with "r2000".
    CDataSetColumn* column = model.NewDataSetColumn()->GetObject();
    for (int i = 0; i < rows; ++i)
        column->AppendString(CStr::FromUtf8("r" + std::to_string(i)));
    CReportTableData* table = report.AddTableItem();
    // With both kinds of title off, the first row follows directly on the tablecolumn line. The
    // offset worked out in TheLongTableAtThePiecesBoundary depends on this.
    table->ShowTitle(false);
    table->ShowColumnTitles(false);
    table->AddColumn(0, u"", column);
}

}  // namespace

// One report with a text and two tables that come out under different elements. The two string
// columns without column titles become an option_table, a parameter for each row; the table with
// column titles becomes a table, written column by column.
TEST(ReportXmlFile, TheWorkedFixtureByteForByte)
{
    CReportModel model;
    model.SetTitle(u"Run 1");
    CReportTypeData* report = model.AddReportType(u"bet");
    // The name attribute is the title once one is set, so "BET" is expected and not "bet". Reports
    // without SetTitle, as in StreamedByteForByte, show the string given to AddReportType.
    report->SetTitle(u"BET");
    report->AddTextItem()->SetText(u"Not generated.");
    CReportTableData* options = report->AddTableItem();
    options->ShowTitle(false);
    options->ShowColumnTitles(false);
    // The blanks around the name and its closing colon are dropped, giving name="Temperature". The
    // value in the next column loses its outer blanks and keeps the inner one: "77.35 K".
    options->AddColumn(0, u"", Strings(model, {u"  Temperature: "}));
    options->AddColumn(1, u"", Strings(model, {u" 77.35 K "}));
    CReportTableData* table = report->AddTableItem();
    table->ShowTitle(false);
    table->ShowColumnTitles(true);
    // The NaN stands for a cell without a value. It keeps its place in the column as an empty
    // string element, so later rows wouldn't move up.
    table->AddColumn(0, u"P/Po", Numbers(model, {0.05, std::nan("")}));
    // Clears the shown bit and leaves the other flags alone. The cast is there because ~ works on
    // an int. The hidden column still counts in the numbering: the next one is written as
    // column="2".
    table->AddColumn(1, u"Hidden", Numbers(model, {1.0}))->flags &= static_cast<std::uint8_t>(~kColumnShown);
    table->AddColumn(2, u"Mark", Strings(model, {u"a"}));

    EXPECT_EQ(MakeReportXmlFile(model), Lines({
                                            R"(<?xml version="1.0"?>)",
                                            "<reportmodel>",
                                            "<title>Run 1</title>",
                                            R"(<reporttype name="BET">)",
                                            "<text>Not generated.</text>",
                                            "<option_table>",
                                            R"(<parameter name="Temperature">77.35 K</parameter>)",
                                            "</option_table>",
                                            "<table>",
                                            R"(<tablecolumn column="0">)",
                                            "<title>P/Po</title>",
                                            "<number>0.05</number>",
                                            "<string />",
                                            "</tablecolumn>",
                                            R"(<tablecolumn column="2">)",
                                            "<title>Mark</title>",
                                            "<string>a</string>",
                                            "</tablecolumn>",
                                            "</table>",
                                            "</reporttype>",
                                            "</reportmodel>",
                                        }));
}

// Each case gives just the body of one report; the loop adds the lines around it. This keeps the
// cases short, but a change to the frame breaks them together.
TEST(ReportXmlFile, EdgeCases)
{
    struct Case {
        const char* name;
        // A plain function pointer is enough because these lambdas capture nothing. A case that
        // needs a capture has to use std::function, as SCase below does.
        void (*fill)(CReportModel&, CReportTypeData&);
        std::string expectedBody;  // the lines between <reporttype name="R"> and </reporttype>
    };
    const Case cases[] = {
        {"backspaces in column titles become blanks",
         [](CReportModel& m, CReportTypeData& r) {
             // Column titles are on and there are no rows, so the column still has a child, its
             // title, and is written with an opening and a closing tag. With titles off the same
             // column would collapse to the short form, as a later case shows.
             CReportTableData* t = r.AddTableItem();
             t->ShowTitle(false);
             t->ShowColumnTitles(true);
             t->AddColumn(0, u"Quantity\bAdsorbed", Numbers(m, {}));
         },
         "<table>\r\n<tablecolumn column=\"0\">\r\n<title>Quantity Adsorbed</title>\r\n</tablecolumn>\r\n</table>\r\n"},
        {"an empty report is an empty element", [](CReportModel&, CReportTypeData&) {}, ""},
        {"a vertical tab and a form feed become blanks",
         [](CReportModel&, CReportTypeData& r) { r.AddTextItem()->SetText(u"a\vb\fc&d<e"); },
         "<text>a b c&amp;d&lt;e</text>\r\n"},
        {"an edited text exports its plain text",
         [](CReportModel&, CReportTypeData& r) {
             // The font table and the bold marks leave no trace in the export. The first \par
             // becomes a line end inside the text element, and the last one adds nothing before
             // the closing tag.
             r.AddTextItem()->StoreRtf(u"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Plain \\b bold\\b0\\par Second\\par}");
         },
         "<text>Plain bold\r\nSecond</text>\r\n"},
    };
    for (const Case& c : cases) {
        CReportModel model;
        CReportTypeData* report = model.AddReportType(u"r");
        report->SetTitle(u"R");
        c.fill(model, *report);
        const std::string xml = MakeReportXmlFile(model);
        // A model whose title was not set still writes its title element, with both tags and not
        // as "<title />". Lines also puts the byte-order mark in front, so what follows is added
        // as plain strings.
        const std::string head = Lines({R"(<?xml version="1.0"?>)", "<reportmodel>", "<title></title>"});
        // An empty body stands for a report without items, which is one self-closed element. The
        // general form below would expect an opening and a closing tag and fail for it.
        if (c.expectedBody.empty()) {
            EXPECT_EQ(xml, head + "<reporttype name=\"R\" />\r\n</reportmodel>\r\n") << c.name;
            continue;
        }
        EXPECT_EQ(xml, head + "<reporttype name=\"R\">\r\n" + c.expectedBody + "</reporttype>\r\n</reportmodel>\r\n")
            << c.name;
    }
}

// Without reports nothing stands between the title and the end of the root element: no empty
// reporttype takes their place.
TEST(ReportXmlFile, AModelWithoutReportsWritesOnlyItsTitle)
{
    CReportModel model;
    model.SetTitle(u"T");
    EXPECT_EQ(MakeReportXmlFile(model), Lines({R"(<?xml version="1.0"?>)", "<reportmodel>", "<title>T</title>", "</reportmodel>"}));
}

// The file written as it goes, against the lines of the format worked out by hand: every
// element on its own line, an element without children as "<x />", a table's rows across
// the pieces the writer sends them in.
TEST(ReportXmlFile, StreamedByteForByte)
{
    // The lines are std::string because the long table's are computed. They include the whole
    // document, unlike the bodies in EdgeCases, but not the byte-order mark, which Lines adds.
    struct SCase {
        const char* name;
        std::function<void(CReportModel&)> fill;
        std::vector<std::string> lines;
    };
    const std::string head = R"(<?xml version="1.0"?>)";
    std::vector<std::string> longTable = {head, "<reportmodel>", "<title>Trail</title>", R"(<reporttype name="Rows">)",
                                          "<table>", R"(<tablecolumn column="0">)"};
    // The row count has to match the LongTable call in the case that uses these lines, and has to
    // stay above the size of one piece. With fewer rows the case would still pass but no longer
    // cross from one piece to the next.
    for (int i = 0; i < 2001; ++i)
        longTable.push_back("<string>r" + std::to_string(i) + "</string>");
    for (const char* line : {"</tablecolumn>", "</table>", "<text>after</text>", "</reporttype>", "</reportmodel>"})
        longTable.push_back(line);
    const std::vector<SCase> cases = {
        {"an empty model", [](CReportModel&) {}, {head, "<reportmodel>", "<title></title>", "</reportmodel>"}},
        {"a report without items is an empty element",
         [](CReportModel& m) { m.AddReportType(u"x"); },
         {head, "<reportmodel>", "<title></title>", R"(<reporttype name="x" />)", "</reportmodel>"}},
        {"a titled table: shown columns only, hidden ones left out",
         [](CReportModel& m) {
             CReportTableData* t = m.AddReportType(u"r")->AddTableItem();
             // In element text &, < and > are written as entities. The quote in the Mark column
             // below stays as it is, since it has no special meaning outside an attribute.
             t->SetTitle(u"Points & <marks>");
             t->ShowTitle(true);
             t->ShowColumnTitles(true);
             t->AddColumn(0, u"P/Po", Numbers(m, {0.1, 0.25}));
             t->AddColumn(1, u"Hidden", Numbers(m, {1.0}))->flags &= static_cast<std::uint8_t>(~kColumnShown);
             t->AddColumn(2, u"Mark", Strings(m, {u"a\"b"}));
         },
         {head, "<reportmodel>", "<title></title>", R"(<reporttype name="r">)", "<table>",
          "<title>Points &amp; &lt;marks&gt;</title>", R"(<tablecolumn column="0">)", "<title>P/Po</title>",
          "<number>0.1</number>", "<number>0.25</number>", "</tablecolumn>", R"(<tablecolumn column="2">)",
          "<title>Mark</title>", R"(<string>a"b</string>)", "</tablecolumn>", "</table>", "</reporttype>",
          "</reportmodel>"}},
        {"a column without a title or rows, and a table of hidden columns only",
         [](CReportModel& m) {
             CReportTypeData* r = m.AddReportType(u"r");
             CReportTableData* t = r->AddTableItem();
             t->ShowTitle(false);
             t->ShowColumnTitles(false);
             // The column has a title, but column titles are off and there are no rows, so the
             // element has no children and takes the short form. The second table shows the same
             // one level up: with its one column hidden it becomes "<table />".
             t->AddColumn(0, u"X", Numbers(m, {}));
             CReportTableData* hidden = r->AddTableItem();
             hidden->ShowTitle(false);
             hidden->AddColumn(0, u"Y", Numbers(m, {2.0}))->flags &= static_cast<std::uint8_t>(~kColumnShown);
         },
         {head, "<reportmodel>", "<title></title>", R"(<reporttype name="r">)", "<table>",
          R"(<tablecolumn column="0" />)", "</table>", "<table />", "</reporttype>", "</reportmodel>"}},
        {"more rows than one piece, then the next item",
         [](CReportModel& m) {
             m.SetTitle(u"Trail");
             CReportTypeData* r = m.AddReportType(u"rows");
             r->SetTitle(u"Rows");
             LongTable(m, *r, 2001);
             // An item after the long table shows that the writer closes the table after its last
             // piece and goes on with the report's next item.
             r->AddTextItem()->SetText(u"after");
         },
         longTable},
        {"a number cell without a value is an empty string",
         [](CReportModel& m) {
             CReportTableData* t = m.AddReportType(u"r")->AddTableItem();
             t->ShowTitle(false);
             t->ShowColumnTitles(false);
             // Numbers carry six significant digits: 123456789.0 is written as 1.23457e+08, and
             // 1e-7 with a two-digit exponent as 1e-07.
             t->AddColumn(0, u"", Numbers(m, {std::nan(""), 1e-7, 123456789.0}));
         },
         {head, "<reportmodel>", "<title></title>", R"(<reporttype name="r">)", "<table>",
          R"(<tablecolumn column="0">)", "<string />", "<number>1e-07</number>", "<number>1.23457e+08</number>",
          "</tablecolumn>", "</table>", "</reporttype>", "</reportmodel>"}},
        {"a titled parameter table",
         [](CReportModel& m) {
             CReportTableData* t = m.AddReportType(u"r")->AddTableItem();
             t->SetTitle(u"Options");
             t->ShowTitle(true);
             t->ShowColumnTitles(false);
             t->AddColumn(0, u"", Strings(m, {u" Gas: ", u"Bath:"}));
             // The empty value gives a parameter with both tags, not the short form that an empty
             // number cell or an empty report gets.
             t->AddColumn(1, u"", Strings(m, {u" N2 ", u""}));
         },
         {head, "<reportmodel>", "<title></title>", R"(<reporttype name="r">)", "<option_table>",
          "<title>Options</title>", R"(<parameter name="Gas">N2</parameter>)", R"(<parameter name="Bath"></parameter>)",
          "</option_table>", "</reporttype>", "</reportmodel>"}},
        {"control characters become blanks, in a name, a text and a row",
         [](CReportModel& m) {
             CReportTypeData* r = m.AddReportType(u"r");
             // The literal is split after \x01 because a hex escape takes in as many hex digits as
             // follow: "\x01b" would be one character, 0x1B. The same holds for "\x1f" and "d" in
             // the next line, whose tab is kept, as XML 1.0 allows it.
             r->SetTitle(u"a\x01" u"b");
             r->AddTextItem()->SetText(u"c\x1f" u"d\te");
             CReportTableData* t = r->AddTableItem();
             t->ShowTitle(false);
             t->ShowColumnTitles(false);
             t->AddColumn(0, u"", Strings(m, {u"f\bg"}));
         },
         {head, "<reportmodel>", "<title></title>", R"(<reporttype name="a b">)", "<text>c d\te</text>", "<table>",
          R"(<tablecolumn column="0">)", "<string>f g</string>", "</tablecolumn>", "</table>", "</reporttype>",
          "</reportmodel>"}},
        {"a graph is printed whole",
         [](CReportModel& m) {
             CReportGraphData* g = m.AddReportType(u"r")->AddGraphItem();
             g->SetTitle(u"Iso");
             g->AddAxis(kAxisBottomX, 1, u"P/Po");
             g->AddAxis(kAxisLeftY, 2, u"Q");
             // The numbers 1 and 2 tie the curve's two columns to the axes added above, whose
             // titles appear as axistitle. The X column has two values and the Y column one, so
             // one point is printed and 0.2 is left out.
             g->AddCurve(u"Ads", Numbers(m, {0.1, 0.2}), 1, Numbers(m, {2.5}), 2);
         },
         {head, "<reportmodel>", "<title></title>", R"(<reporttype name="r">)", "<graph>", "<title>Iso</title>",
          "<subtitle></subtitle>", "<curve>", "<title>Ads</title>", R"(<curvedata axistitle="P/Po">)",
          "<number>0.1</number>", "</curvedata>", R"(<curvedata axistitle="Q">)", "<number>2.5</number>",
          "</curvedata>", "</curve>", "</graph>", "</reporttype>", "</reportmodel>"}},
    };
    for (const SCase& c : cases) {
        CReportModel model;
        c.fill(model);
        const std::string expected = Lines(c.lines);
        // Both ways to the file are held to the same expected bytes, so a difference between the
        // streaming writer and the string version shows up under the case's name.
        const std::string streamed = Streamed(model);
        EXPECT_EQ(streamed, expected) << c.name;
        EXPECT_EQ(MakeReportXmlFile(model), expected) << c.name;
    }
}

// A page header's texts and tables, an image and a graph are printed whole, each where
// the whole document has it.
TEST(ReportXmlFile, StreamedAsTheWholeDocumentSavesIt)
{
    CReportModel model;
    // The control character sits in the title alone, so there is one place where the saved
    // document differs from the streamed one. The blank after \x02 ends the hex escape.
    model.SetTitle(u"Run\x02 2");
    CReportTypeData* report = model.AddReportType(u"r");
    CReportHeaderData* header = report->AddHeaderItem();
    header->SetTitle(u"Isotherm Report");
    header->AddParameter(u"Operator:", u"Kim");
    header->AddNote(u"a note");
    report->AddTextItem()->SetText(u"first");
    LongTable(model, *report, 2500);
    CReportGraphData* graph = report->AddGraphItem();
    graph->SetTitle(u"Iso");
    graph->AddCurve(u"Ads", Numbers(model, {0.1}), 1, Numbers(model, {2.5}), 2);
    model.AddReportType(u"empty");

    pugi::xml_document document;
    model.WriteXml(document);
    std::ostringstream saved;
    // With an empty indent string format_indent still puts the elements on their own lines but
    // adds no leading blanks, which is the layout of the export.
    document.save(saved, "", pugi::format_indent | pugi::format_write_bom, pugi::encoding_utf8);
    std::string whole;
    // pugixml ends its lines with LF. A CR goes in front of each, so the two results can be
    // compared byte for byte.
    for (char c : saved.str()) {
        if (c == '\n')
            whole += '\r';
        whole += c;
    }
    // pugixml writes the control character as a numeric reference, five characters long, where the
    // export has a blank. The assertion has to come first: replace with npos as its position would
    // throw.
    const std::size_t reference = whole.find("&#02;");
    ASSERT_NE(reference, std::string::npos);
    whole.replace(reference, 5, " ");
    // Makes sure that the reference really contains a header; otherwise the comparison below could
    // agree without covering one.
    EXPECT_NE(whole.find("<header>\r\n"), std::string::npos);
    EXPECT_EQ(Streamed(model), whole);
}

TEST(ReportXmlFile, TheLongTableAtThePiecesBoundary)
{
    CReportModel model;
    CReportTypeData* report = model.AddReportType(u"r");
    LongTable(model, *report, 2001);
    const std::string xml = Streamed(model);
    // 81 is the length of what comes before: 3 bytes of mark, then 23 for the declaration, 15 for
    // reportmodel, 17 for the empty title and 23 for the reporttype line, line ends included.
    EXPECT_EQ(xml.find("<table>\r\n<tablecolumn column=\"0\">\r\n<string>r0</string>\r\n"), 81u);
    EXPECT_NE(xml.find("<string>r1999</string>\r\n<string>r2000</string>\r\n</tablecolumn>\r\n"), std::string::npos);
    const std::string tail = "<string>r2000</string>\r\n</tablecolumn>\r\n</table>\r\n</reporttype>\r\n</reportmodel>\r\n";
    // Guards the subtraction below, which would wrap around for a file shorter than the tail.
    ASSERT_GE(xml.size(), tail.size());
    EXPECT_EQ(xml.substr(xml.size() - tail.size()), tail);
}

TEST(ReportXmlFile, AStreamThatFailsIsSaid)
{
    CReportModel model;
    model.AddReportType(u"r")->AddTextItem()->SetText(u"t");
    std::ostringstream out;
    // The stream is bad before the first byte is written. setstate throws nothing here because the
    // stream's exception mask is left at its default, so the failure must come back as the return
    // value.
    out.setstate(std::ios::badbit);
    EXPECT_FALSE(WriteReportXmlFile(model, out));
}

// Hands the file to a second XML parser, which would reject a raw control character. The text
// item's content isn't compared; it just has to parse.
TEST(ReportXmlFile, PythonsParserReadsADescriptionWithControlCharacters)
{
    CReportModel model;
    // Three control characters become three blanks, and with the blank already there the script
    // looks for four between the words.
    model.SetTitle(u"Sample\v\x01\x1f description");
    model.AddReportType(u"r")->AddTextItem()->SetText(u"tab\tand\x08 backspace");
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "vestra-xml-control.xml";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Python opens the file.
    std::ofstream(file, std::ios::binary) << MakeReportXmlFile(model);
    const std::string command =
        "/usr/bin/python3 -c \"import sys, xml.etree.ElementTree as E; r = E.parse(sys.argv[1]).getroot(); "
        "sys.exit(0 if r.find('title').text == 'Sample    description' else 3)\" " + file.string();
    // Zero needs both a document that parses and the right title: a wrong title exits with 3, and
    // a parse error ends Python with another nonzero status. The expectation doesn't return, so
    // the file is removed either way.
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::filesystem::remove(file);
}

}  // namespace VESTRA_TEST_FILE
