/*
 * Feeds arbitrary bytes to the report model's reader and, when they are accepted, drives the model
 * through its output forms before checking that its own file format is stable. Data flows from the
 * bytes into one CReportModel, from there to XML, cells, table text, ECD and a workbook stream,
 * all in memory, and finally through a second model. A refused input ends early, after a check
 * that nothing of it stayed behind.
 */
#include "tests/fuzz/ReportFileFuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/items/SheetWriter.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/output/export/ExportTextEncoding.h"
#include "reports/output/export/ReportSheetLayout.h"
#include "reports/output/export/ReportXmlFile.h"
#include "reports/output/export/XlsSheetWriter.h"
#include "reports/output/tables/TableTextForm.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

// Takes cells and drops them, so that WriteCells runs in full without a spreadsheet behind it.
class CNullSheet : public CSheetWriter {
public:
    void PutText(int, int, const CStr&) override {}
    void PutNumber(int, int, double) override {}
};

std::string Written(const CReportModel& model)
{
    std::ostringstream out(std::ios::binary);
    Check(model.Write(out), "a model that read well writes");
    return out.str();
}

}  // namespace

int FuzzReportFile(const std::uint8_t* data, std::size_t size)
{
    CReportModel model;
    {
        std::istringstream in(std::string(reinterpret_cast<const char*>(data), size), std::ios::binary);
        if (!model.Read(in)) {
            // Looks for leftovers of a partly read file: report types, data columns or a title.
            Check(model.GetReportTypes().IsEmpty() && model.GetDataSetColumns().IsEmpty() &&
                      model.GetTitle().IsEmpty(),
                  "a refused file leaves the model as it was");
            return 0;
        }
    }

    pugi::xml_document xml;
    model.WriteXml(xml);
    CNullSheet sheet;
    std::vector<CReportTypeData*> reports;
    for (CReportTypeNode& node : model.GetReportTypes()) {
        node.GetObject()->WriteCells(sheet);
        // These pointers are borrowed from the model's nodes, so the model must stay alive and
        // unchanged while the list is in use.
        reports.push_back(node.GetObject());
    }

    // The export files, in memory: XML, the tables' text and ECD forms, the workbook.
    Check(MakeReportXmlFile(model).compare(0, 3, "\xEF\xBB\xBF") == 0, "the XML file starts with its byte-order mark");
    std::wostringstream text;
    std::wostringstream ecd;
    for (CReportTypeData* report : reports)
        for (const CReportItemNode& item : report->GetItems())
            if (auto* table = dynamic_cast<CReportTableData*>(item.GetObject())) {
                // The tables of all reports share the same two streams, so the size checks below
                // apply to the combined text.
                WriteTableText(*table, text);
                WriteTableEcd(*table, ecd);
            }
    // Three characters, for example, must give at least 2 + 2 * 3 = 8 bytes.
    Check(EncodeExportText(text.str()).size() >= 2 + 2 * text.str().size(), "the text file holds every character");
    Check(EncodeExportEcd(ecd.str()).size() >= ecd.str().size(), "the ECD file holds every character");
    CXlsSheetWriter workbook(CStr(u"unused.xls"));
    WriteReportBlocks(workbook, reports);
    workbook.MakeOverflowNote();
    const std::string stream = workbook.MakeWorkbookStream();
    // The size test comes first so that the subtraction cannot wrap. The explicit length 4 keeps
    // the zero bytes in the expected string.
    Check(stream.size() >= 4 && stream.compare(stream.size() - 4, 4, std::string("\x0A\0\0\0", 4)) == 0,
          "the workbook stream ends with its EOF record");

    // What the program writes it reads back, and writing that again changes nothing.
    const std::string first = Written(model);
    CReportModel again;
    std::istringstream in(first, std::ios::binary);
    Check(static_cast<bool>(again.Read(in)), "a written report file reads back");
    // Compared with the first written image and not with the fuzz input, which may hold an
    // accepted but differently written form.
    Check(Written(again) == first, "a report file read back writes the same bytes");
    return 0;
}
