// The XML export file against bytes worked out by hand: the byte-order mark, the
// declaration, one element a line, CR LF ends, and what XML 1.0 cannot carry.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/ReportGraphData.h"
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


std::string Lines(std::initializer_list<const char*> lines)
{
    std::string bytes = "\xEF\xBB\xBF";
    for (const char* line : lines)
        bytes += std::string(line) + "\r\n";
    return bytes;
}

}  // namespace

TEST(ReportXmlFile, TheWorkedFixtureByteForByte)
{
    CReportModel model;
    model.SetTitle(u"Run 1");
    CReportTypeData* report = model.AddReportType(u"bet");
    report->SetTitle(u"BET");
    report->AddTextItem()->SetText(u"Not generated.");
    CReportTableData* options = report->AddTableItem();
    options->ShowTitle(false);
    options->ShowColumnTitles(false);
    options->AddColumn(0, u"", Strings(model, {u"  Temperature: "}));
    options->AddColumn(1, u"", Strings(model, {u" 77.35 K "}));
    CReportTableData* table = report->AddTableItem();
    table->ShowTitle(false);
    table->ShowColumnTitles(true);
    table->AddColumn(0, u"P/Po", Numbers(model, {0.05, std::nan("")}));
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

TEST(ReportXmlFile, EdgeCases)
{
    struct Case {
        const char* name;
        void (*fill)(CReportModel&, CReportTypeData&);
        std::string expectedBody;  // the lines between <reporttype name="R"> and </reporttype>
    };
    const Case cases[] = {
        {"backspaces in column titles become blanks",
         [](CReportModel& m, CReportTypeData& r) {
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
        const std::string head = Lines({R"(<?xml version="1.0"?>)", "<reportmodel>", "<title></title>"});
        if (c.expectedBody.empty()) {
            EXPECT_EQ(xml, head + "<reporttype name=\"R\" />\r\n</reportmodel>\r\n") << c.name;
            continue;
        }
        EXPECT_EQ(xml, head + "<reporttype name=\"R\">\r\n" + c.expectedBody + "</reporttype>\r\n</reportmodel>\r\n")
            << c.name;
    }
}

TEST(ReportXmlFile, AModelWithoutReportsWritesOnlyItsTitle)
{
    CReportModel model;
    model.SetTitle(u"T");
    EXPECT_EQ(MakeReportXmlFile(model), Lines({R"(<?xml version="1.0"?>)", "<reportmodel>", "<title>T</title>", "</reportmodel>"}));
}

TEST(ReportXmlFile, PythonsParserReadsADescriptionWithControlCharacters)
{
    CReportModel model;
    model.SetTitle(u"Sample\v\x01\x1f description");
    model.AddReportType(u"r")->AddTextItem()->SetText(u"tab\tand\x08 backspace");
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "vestra-xml-control.xml";
    std::ofstream(file, std::ios::binary) << MakeReportXmlFile(model);
    const std::string command =
        "/usr/bin/python3 -c \"import sys, xml.etree.ElementTree as E; r = E.parse(sys.argv[1]).getroot(); "
        "sys.exit(0 if r.find('title').text == 'Sample    description' else 3)\" " + file.string();
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::filesystem::remove(file);
}

}  // namespace VESTRA_TEST_FILE
