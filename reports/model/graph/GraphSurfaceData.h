#pragma once
// CRSGraphSurfaceData: the optional surface block of a graph. No report type here draws
// surfaces; the block is kept so that a graph that carries one reads and writes whole.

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

    // The block binds no columns and writes no cells yet.
    void ResolveColumns(CDataSetColumnList&) {}
    SSheetExtent WriteCells(CSheetWriter&, int, int) const { return {}; }
};
