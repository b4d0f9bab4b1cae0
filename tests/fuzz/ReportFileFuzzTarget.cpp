#include "tests/fuzz/ReportFileFuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/items/SheetWriter.h"

namespace {

class CNullSheet : public CSheetWriter {
public:
    void PutText(int, int, const CStr&) override {}
    void PutNumber(int, int, double) override {}
};

void Check(bool promise, const char* what)
{
    if (!promise) {
        std::fprintf(stderr, "broken promise: %s\n", what);
        std::abort();
    }
}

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
            Check(model.GetReportTypes().IsEmpty() && model.GetDataSetColumns().IsEmpty() &&
                      model.GetTitle().IsEmpty(),
                  "a refused file leaves the model as it was");
            return 0;
        }
    }

    pugi::xml_document xml;
    model.WriteXml(xml);
    CNullSheet sheet;
    for (CReportTypeNode& node : model.GetReportTypes())
        node.GetObject()->WriteCells(sheet);

    // What the program writes it reads back, and writing that again changes nothing.
    const std::string first = Written(model);
    CReportModel again;
    std::istringstream in(first, std::ios::binary);
    Check(static_cast<bool>(again.Read(in)), "a written report file reads back");
    Check(Written(again) == first, "a report file read back writes the same bytes");
    return 0;
}
