#pragma once
// CRSGraphSurfaceData: the optional surface block of a graph: series of values over a
// shared x column (one value per x value in each series column), with an optional column
// of one depth position per series. Columns are stored by id and bound after reading.

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/SheetWriter.h"

class CRSGraphSurfaceData {
public:
    static constexpr std::uint8_t kRecordVersion = 2;

    std::uint32_t words[4] = {0, 0, 0, 0};  // the fourth: the id of the x column
    std::uint32_t fifthWord = 0;           // the id of an extra column, 0 for none
    std::vector<std::uint32_t> entries;    // the ids of the value columns, at most 65535

    // byte version 2, four u32, u32, u16 count, count u32.
    void Write(std::ostream& out) const;
    // Reads versions 1 and 2 (version 1 has no extra column: 0). Another version, or a
    // short record, fails the stream and leaves the block as it was.
    bool Read(std::istream& in);

    // Binds the x column, each series column and (id not 0) the extra column by id; an id
    // that names no column leaves that column null.
    void ResolveColumns(CDataSetColumnList& columns);

    CDataSetColumn* xColumn = nullptr;
    std::vector<CDataSetColumn*> columns;  // one per entry, null when unresolved
    CDataSetColumn* extraColumn = nullptr;

    // One row per x value: the x value, then each series' value at that index (number
    // cells; a series shorter than x leaves its cell empty). Height: the x value count;
    // width: the series count + 1. Nothing without an x column.
    SSheetExtent WriteCells(CSheetWriter& sheet, int row, int column) const;
};
