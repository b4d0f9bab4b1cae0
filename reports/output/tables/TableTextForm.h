#pragma once
// The two plain-text forms of a report table. The text form (text export, clipboard) lays
// the shown columns out in fixed-width character columns under an optional centred title
// and column titles with a rule; the ECD form writes every column's cells, shown or not,
// tab-separated, one row a line.

#include <functional>
#include <iosfwd>
#include <vector>

#include "core/text/Str.h"

class CReportTableData;

// A long table calls this every this many rows so that the program stays responsive.
constexpr std::size_t kTableTextPumpRows = 5000;
// Answers whether to go on; false stops the writing at once, touching nothing more (the
// table and its window may be gone).
using TableTextPump = std::function<bool()>;

// Lines end in CR LF. False when the pump stopped it.
bool WriteTableText(CReportTableData& table, std::wostream& out, const TableTextPump& pump = {});
// Lines end in LF; nothing for a table without columns.
void WriteTableEcd(CReportTableData& table, std::wostream& out);

// A column title too long for width characters, broken into lines of whole words at
// blanks, full stops, commas and line feeds (which are dropped); width grows to the
// longest line. A title that fits, or has one word, stays one line (line feeds as blanks).
std::vector<CStr> BreakColumnTitle(const CStr& title, int& width);
