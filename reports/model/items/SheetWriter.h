#pragma once
// The worksheet writer of the spreadsheet export as the report items see it: each item
// writes its cells at a row and column relative to the writer's own offset.

#include <cstdint>

class CStr;

class CSheetWriter {
public:
    virtual ~CSheetWriter() = default;
    virtual void PutText(int row, int column, const CStr& text) = 0;
    virtual void PutNumber(int row, int column, double value) = 0;
};

// How many rows and columns an item's cells took. Wider than a sheet's limits, so that a
// table too long for the sheet still reports its true size and the writer can tell.
struct SSheetExtent {
    std::int32_t rows = 0;
    std::int32_t columns = 0;
};
