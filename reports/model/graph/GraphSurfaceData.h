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

    std::uint32_t words[4] = {0, 0, 0, 0};
    std::uint32_t fifthWord = 0;
    std::vector<std::uint32_t> entries;  // at most 65535

    // byte version 2, four u32, u32, u16 count, count u32.
    void Write(std::ostream& out) const;
    // Another version fails the stream; false on a failed read.
    bool Read(std::istream& in);

    // The block binds no columns and writes no cells yet.
    void ResolveColumns(CDataSetColumnList&) {}
    SSheetExtent WriteCells(CSheetWriter&, int, int) const { return {}; }
};
