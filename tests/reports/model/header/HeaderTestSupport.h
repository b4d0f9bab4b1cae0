#pragma once
// Stored header records built field by field: the item base, the header's own fields and
// its column records by hand; the text and table sub-item records from those items,
// whose own records are checked in their tests.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/header/ReportImageData.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/tables/ReportTableData.h"
#include "tests/reports/model/items/ReportBytes.h"

// The common item record of an item without links.
inline ReportBytes ItemBaseRecord(const CReportDataItemBase& item, std::uint8_t flags)
{
    ReportBytes out;
    const SReportRect& r = item.GetRect();
    out.U16(0x0001).U16(0x1D01).Str(item.GetName().Text()).I32(r.left).I32(r.top).I32(r.right).I32(r.bottom);
    out.U8(flags).U32(item.GetId()).U32(4);
    for (int slot = 0; slot < 4; ++slot)
        out.I32(-1).U32(0).Str(u"");
    return out;
}

// A strings column record (kind 1), or an empty column (kind 0) when no strings.
inline ReportBytes ColumnRecord(std::uint32_t id, const std::vector<std::u16string>& strings)
{
    ReportBytes out;
    out.U16(0x1D07).U16(16).U32(id).Str(u"");
    if (strings.empty())
        return out.U32(0).U32(0);
    out.U32(1).U32(strings.size());
    for (const std::u16string& s : strings)
        out.Str(s);
    return out;
}

// A logo that refers to no picture.
inline ReportBytes EmptyLogoRecord(const CReportImageData& logo)
{
    return ItemBaseRecord(logo, 0x13).U16(0x1D05).U16(18).U8(0);
}

inline std::string RecordOf(const CReportDataItemBase& item)
{
    std::ostringstream out;
    item.Write(out);
    return out.str();
}

// The first count column records of a new header: the four identification columns
// with their one empty row, the others empty.
inline ReportBytes NewHeaderColumns(std::size_t count)
{
    ReportBytes out;
    for (std::uint32_t id = 0xFF0001; id < 0xFF0001 + count; ++id)
        out.Raw(ColumnRecord(id, id <= 0xFF0004 ? std::vector<std::u16string>{u""} : std::vector<std::u16string>{}).str());
    return out;
}

// A header record of version 16 to 19 over the given header's sub-items and the given
// column records; the parts a version lacks are left out.
inline ReportBytes HeaderRecord(const CReportHeaderData& h, std::uint16_t version, std::uint32_t columnCount,
                                const ReportBytes& columns, const ReportBytes& logo, std::uint16_t titleShown = 1,
                                std::uint16_t logoShown = 1)
{
    ReportBytes out = ItemBaseRecord(h, 0x0B);
    out.U16(0x1D0B).U16(version).U16(titleShown).U16(logoShown);
    if (version >= 19)
        out.U16(h.GetPrepColumnCount());
    out.U32(columnCount).Raw(columns.str()).Raw(logo.str());
    out.Raw(RecordOf(*h.GetTitleItem()));
    out.Raw(RecordOf(*h.GetIdentificationTable()));
    out.Raw(RecordOf(*h.GetInfoTable()));
    out.Raw(RecordOf(*h.GetParameterTable()));
    if (version >= 17)
        out.Raw(RecordOf(*h.GetNotesTable()));
    if (version >= 18)
        out.Raw(RecordOf(*h.GetRemark()));
    if (version >= 19)
        out.Raw(RecordOf(*h.GetPrepTable()));
    return out;
}

// The texts of a header column.
inline std::vector<std::u16string> ColumnTexts(const CReportHeaderData& h, std::uint32_t id)
{
    std::vector<std::u16string> texts;
    if (const CDataSetColumn* column = h.FindColumn(id))
        for (const CStr& s : column->GetStrings())
            texts.push_back(s.Text());
    return texts;
}
