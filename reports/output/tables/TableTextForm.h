#pragma once
// The two plain-text forms of a report table. The text form (text export, clipboard) lays
// the shown columns out in fixed-width character columns under an optional centred title
// and column titles with a rule; the ECD form writes every column's cells, shown or not,
// tab-separated, one row a line.
//
// A cell of several lines (line feeds, a carriage return before one dropped; a break at its
// end ends the cell) takes as many text lines, each standing in its column; the row is as
// many lines as its tallest cell, and a column is as wide as its longest line.

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/Str.h"

class CReportTableData;
struct STableColumnInfo;

// A long table calls this every this many rows so that the program stays responsive.
constexpr std::size_t kTableTextPumpRows = 5000;
// Answers whether to go on; false stops the writing at once, touching nothing more (the
// table and its window may be gone).
using TableTextPump = std::function<bool()>;

// Lines end in CR LF. False when the pump stopped it. The cells are read twice, once to
// measure the columns and once to write them, and never kept, so a long table's text
// costs no memory a row; writing is called between the two.
bool WriteTableText(CReportTableData& table, std::wostream& out, const TableTextPump& pump = {},
                    const std::function<void()>& writing = {});
// Lines end in LF; nothing for a table without columns.
void WriteTableEcd(CReportTableData& table, std::wostream& out);

// A cell's text as its lines show it: a line break at its end (line feed, or carriage return
// and line feed) ends its last line and adds no empty line below it.
std::u16string_view CellTextShown(const CStr& text);

// A column title too long for width characters, broken into lines of whole words at
// blanks, full stops, commas and line feeds (which are dropped); width grows to the
// longest line. A title that fits, or has one word, stays one line (line feeds as blanks).
std::vector<CStr> BreakColumnTitle(const CStr& title, int& width);

// The text form a row at a time, for a table whose rows come from elsewhere (a report
// written as it is read): the shown columns are taken from the table, each cell measured
// first (MeasureCell, every row), then the head and the rows written as they come. The
// bytes are those WriteTableText writes for a table holding the same cells.
class CTableTextColumns {
public:
    // The shown columns of the table (its rows are not read).
    explicit CTableTextColumns(const CReportTableData& table);

    std::size_t GetCount() const { return m_columns.size(); }
    // Widens shown column `shown` (0 for the first shown column) to the cell's longest line.
    void MeasureCell(std::size_t shown, const CStr& text);
    // Breaks the column titles; the widths are final. Once, after the measuring.
    void Finish();
    // Title and column titles with their rule, as the table shows them.
    void WriteHead(std::wostream& out) const;
    // One row: cells[i] for shown column i (null or missing: an empty cell).
    void WriteRow(std::wostream& out, const std::vector<const CStr*>& cells) const;

private:
    struct SColumn {
        std::uint8_t alignment = 0;
        CStr title;
        std::vector<CStr> titleLines;
        int width = 0;
    };
    CStr m_title;
    bool m_titleShown = false;
    bool m_columnTitlesShown = false;
    std::vector<SColumn> m_columns;
    mutable std::u16string m_line;
};
