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

// How many rows and columns an item's cells took.
struct SSheetExtent {
    std::uint16_t rows = 0;
    std::uint16_t columns = 0;
};
