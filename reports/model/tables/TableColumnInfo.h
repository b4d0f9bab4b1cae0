#pragma once
// STableColumnInfo: one column of a report table. It shows the entries of one data-set
// column of the report model and says how they are titled, aligned, sized and, for
// numbers, formatted. The column holds no cells of its own: a cell is the row-th entry
// of the bound data-set column.

#include <cstdint>
#include <iosfwd>

#include "core/text/Str.h"

class CDataSetColumn;

// Flag bits of a table column.
enum ETableColumnFlag : std::uint8_t {
    kColumnShown = 0x01,
    kColumnAlignMask = 0x06,
    kColumnWidthAdjustable = 0x08,  // the user may change the width
};

// Alignments (bits 1-2 of the flags); centred numbers line up on their decimal point.
enum ETableColumnAlign : std::uint8_t {
    kColumnAlignLeft = 0x00,
    kColumnAlignCenter = 0x02,
    kColumnAlignRight = 0x04,
};

// Number format kinds; any other kind prints with "%f".
enum ETableNumberKind : std::int32_t {
    kNumberExponential = 0,
    kNumberFixed = 1,
    kNumberGeneral = 2,
    kNumberOldAutomatic = 3,  // older records only; read as kNumberAutomatic
    kNumberAutomatic = 4,     // fixed inside the thresholds, exponential outside
};

class STableColumnInfo {
public:
    static constexpr std::uint8_t kDefaultFlags = kColumnShown | kColumnWidthAdjustable;

    STableColumnInfo() = default;
    virtual ~STableColumnInfo() = default;

    // The column record of the table record.
    virtual void Write(std::ostream& out) const;
    // Reads a column record over this column; false (stream failed) on a short read.
    virtual bool Read(std::istream& in);

    // The number in the column's format, also kept in the cell-text buffer; NaN gives
    // the empty text. Cell texts go into exports and files, so the classic locale.
    const CStr& FormatValue(double value);
    // The text of the row-th cell; empty past the bound column's entries or unbound.
    CStr GetCellText(std::size_t row);
    std::size_t GetRowCount() const;
    // A number cell whose magnitude is non-zero and at or beyond a threshold.
    bool NeedsExponent(std::size_t row) const;
    void SetAutoFormat(std::int32_t decimals, double upper, double lower, std::int32_t exponentDecimals);
    // Replaces the row-th text of a bound strings column; anything else is left alone.
    void SetCellText(std::size_t row, const CStr& text);

    bool IsShown() const { return (flags & kColumnShown) != 0; }
    std::uint8_t GetAlignment() const { return flags & kColumnAlignMask; }
    void SetAlignment(std::uint8_t alignment)
    {
        flags = static_cast<std::uint8_t>((flags & ~kColumnAlignMask) | (alignment & kColumnAlignMask));
    }
    // Binds the column to a data-set column (pointer, id and name); null unbinds.
    void Bind(CDataSetColumn* column);
    // Whether the bound column holds strings, or numbers.
    bool IsStringColumn() const;
    bool IsNumberColumn() const;

    CStr title;  // a backspace (U+0008) separates title lines
    std::int32_t fieldWidth = 5;
    std::int32_t columnWidth = 100;  // 1/100 inch
    std::uint32_t key = 0;           // the position in the table
    std::uint8_t flags = kDefaultFlags;
    std::int32_t numberKind = kNumberFixed;
    std::int32_t decimals = 2;
    std::int32_t exponentDecimals = 0;
    double upperThreshold = 0.0;
    double lowerThreshold = 0.0;
    std::int32_t dataSetColumnId = -1;
    CStr dataSetColumnName;
    CDataSetColumn* dataSetColumn = nullptr;  // not owned
    CStr cellText;
};

// A title as one line: every backspace becomes a blank.
CStr TitleOnOneLine(const CStr& title);
