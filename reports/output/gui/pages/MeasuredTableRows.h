#pragma once
// The rows of a report table as a window measured them for one device, kept with all the
// measuring depended on: the device's resolution, the cell font, the blocks, and each
// shown column's entries (by their revision) and format. A table of many rows is laid out
// over and again (attached, fitted, updated, then twice for every printed page); while
// nothing of this changed, the rows measured before serve.

#include <QFont>
#include <cstdint>
#include <vector>

class CDataSetColumn;

struct SMeasuredColumnKey {
    const CDataSetColumn* column = nullptr;
    std::uint64_t revision = 0;
    std::int32_t columnWidth = 0;
    std::uint8_t flags = 0;
    std::int32_t numberKind = 0;
    std::int32_t fieldWidth = 0;
    std::int32_t decimals = 0;
    std::int32_t exponentDecimals = 0;
    double upperThreshold = 0.0;
    double lowerThreshold = 0.0;
    bool operator==(const SMeasuredColumnKey&) const = default;
};

struct SMeasuredRowsKey {
    std::int32_t ppiX = 0;
    std::int32_t ppiY = 0;
    std::int32_t blockCount = 0;
    QFont cellFont;
    std::vector<SMeasuredColumnKey> columns;
    bool operator==(const SMeasuredRowsKey& other) const
    {
        return ppiX == other.ppiX && ppiY == other.ppiY && blockCount == other.blockCount &&
               cellFont == other.cellFont && columns == other.columns;
    }
};

struct SMeasuredRows {
    bool measured = false;
    SMeasuredRowsKey key;
    // Rows of their own heights (one block, no automatic number format): the top of each
    // row and one past the last, and each row's raise for exponents (none where no row is
    // raised: largestRaise, 0, serves); empty otherwise.
    std::vector<std::int32_t> rowTops;
    std::vector<std::int32_t> rowRaises;
    std::uint32_t variableRowCount = 0;
    // Rows of one height otherwise.
    std::int32_t rowHeight = 0;
    std::int32_t largestRaise = 0;
};
