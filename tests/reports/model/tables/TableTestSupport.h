#pragma once
// Helpers shared by the table tests: a view that records hints, a sheet that records
// cells, and the stored fields of a table record built field by field.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "reports/model/items/ReportDataItemBase.h"
#include "reports/model/items/SheetWriter.h"
#include "tests/reports/model/items/ReportBytes.h"

class HintRecorder : public CLinkView<CReportDataItemBase> {
public:
    void OnUpdate(std::uint32_t hint) override { hints.push_back(hint); }
    std::vector<std::uint32_t> hints;
};

class CellRecorder : public CSheetWriter {
public:
    void PutText(int row, int column, const CStr& text) override
    {
        cells.push_back(std::to_string(row) + "," + std::to_string(column) + " T:" + text.ToUtf8());
    }
    void PutNumber(int row, int column, double value) override
    {
        std::ostringstream number;
        number << value;
        cells.push_back(std::to_string(row) + "," + std::to_string(column) + " N:" + number.str());
    }
    std::vector<std::string> cells;
};

// The common item record of a new item named name with id (no links, flags as given).
inline ReportBytes CommonItemRecord(const std::u16string& name, std::uint32_t id, std::uint8_t flags = 0x19)
{
    ReportBytes out;
    out.U16(0x0001).U16(0x1D01).Str(name).I32(0).I32(0).I32(0).I32(0).U8(flags).U32(id).U32(4);
    for (int slot = 0; slot < 4; ++slot)
        out.I32(-1).U32(0).Str(u"");
    return out;
}

// The three fonts of a new table: cells (style 4), column titles (3), title (2, bold).
inline ReportBytes& DefaultTableFonts(ReportBytes& out)
{
    const std::string face = "Microsoft Sans Serif";
    out.Font(face, 13, 0, 0, 0, 0, 0, 0x20, 1, 4);
    out.Font(face, 13, 0, 0, 0, 0, 0, 0x20, 1, 3);
    return out.Font(face, 13, 0, 0, 0, 0, 0, 0x21, 1, 2);
}
