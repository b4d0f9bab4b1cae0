#include "reports/output/tables/TableTextForm.h"

#include <algorithm>
#include <ostream>
#include <string>

#include "platform/TextCodec.h"
#include "reports/model/tables/ReportTableData.h"

namespace {

enum class EAlign { Left, Centre, Right };

// Right when the alignment bits are 4, centred when they are 2, else left.
EAlign AlignmentOf(const STableColumnInfo& info)
{
    switch (info.GetAlignment()) {
    case kColumnAlignRight: return EAlign::Right;
    case kColumnAlignCenter: return EAlign::Centre;
    default: return EAlign::Left;
    }
}

const CStr kNoCell;

bool IsWordBreak(char16_t c)
{
    return c == u' ' || c == u'.' || c == u',' || c == u'\n';
}

struct SColumnText {
    EAlign align = EAlign::Left;
    std::vector<CStr> titleLines;
    std::vector<CStr> cells;
    int width = 0;
};

void AppendBlanks(std::u16string& line, int count)
{
    if (count > 0)
        line.append(static_cast<std::size_t>(count), u' ');
}

// The text placed in width characters: 2 blanks before it (left), 2 after it (right) or
// centred, and blanks to the width.
void AppendCell(std::u16string& line, const CStr& text, int width, EAlign align)
{
    const int length = text.GetLength();
    int before = 2;
    if (align == EAlign::Right)
        before = width - 2 - length;
    else if (align == EAlign::Centre)
        before = (width - length) / 2;
    before = std::max(0, before);
    AppendBlanks(line, before);
    line += text.Text();
    AppendBlanks(line, width - before - length);
}

// Writes the line and empties it, keeping its room for the next.
void EndLine(std::wostream& out, std::u16string& line, const wchar_t* end = L"\r\n")
{
    out << platform::Utf16ToWide(line) << end;
    line.clear();
}

}  // namespace

std::vector<CStr> BreakColumnTitle(const CStr& title, int& width)
{
    std::vector<CStr> words;
    CStr word;
    for (const char16_t c : title.Text()) {
        if (IsWordBreak(c)) {
            if (!word.IsEmpty())
                words.push_back(std::move(word));
            word = CStr();
        } else {
            word += c;
        }
    }
    if (!word.IsEmpty())
        words.push_back(std::move(word));

    if (title.GetLength() <= width || words.size() < 2) {
        CStr line = title;
        line.ReplaceAll(u'\n', u' ');
        width = std::max(width, line.GetLength());
        return {line};
    }
    // Lines filled in word order up to the width, each with one word at least.
    for (const CStr& w : words)
        width = std::max(width, w.GetLength());
    std::vector<CStr> lines;
    for (const CStr& w : words) {
        if (!lines.empty() && lines.back().GetLength() + 1 + w.GetLength() <= width) {
            lines.back() += u' ';
            lines.back() += w;
        } else {
            lines.push_back(w);
        }
    }
    return lines;
}

bool WriteTableText(CReportTableData& table, std::wostream& out, const TableTextPump& pump)
{
    std::size_t counted = 0;
    // True to go on.
    const auto tick = [&] { return ++counted % kTableTextPumpRows != 0 || !pump || pump(); };

    std::vector<SColumnText> columns;
    std::size_t rows = 0;
    for (std::size_t p = 0; p < table.GetColumnCount(); ++p) {
        STableColumnInfo& info = *table.GetColumn(p);
        if (!info.IsShown())
            continue;
        SColumnText column;
        column.align = AlignmentOf(info);
        const std::size_t count = info.GetRowCount();
        column.cells.reserve(count);
        for (std::size_t r = 0; r < count; ++r) {
            column.cells.push_back(info.GetCellText(r));
            column.width = std::max(column.width, column.cells.back().GetLength());
            if (!tick())
                return false;
        }
        rows = std::max(rows, count);
        CStr title = info.title;
        title.ReplaceAll(u'\b', u'\n');
        column.titleLines = BreakColumnTitle(title, column.width);
        column.width += 4;
        columns.push_back(std::move(column));
    }

    std::u16string line;
    if (table.IsTitleShown()) {
        int total = 0;
        for (const SColumnText& c : columns)
            total += c.width;
        const CStr& title = table.GetTitle();
        AppendBlanks(line, std::max(1, (total - title.GetLength()) / 2));
        line += title.Text();
        EndLine(out, line);
        EndLine(out, line);
    }
    if (table.AreColumnTitlesShown()) {
        std::size_t titleLines = 0;
        for (const SColumnText& c : columns)
            titleLines = std::max(titleLines, c.titleLines.size());
        for (std::size_t l = 0; l < titleLines; ++l) {
            for (const SColumnText& c : columns) {
                // Titles sit at the bottom of the title lines.
                const std::size_t blankLines = titleLines - c.titleLines.size();
                const CStr text = l < blankLines ? CStr() : c.titleLines[l - blankLines];
                const int left = std::max(0, (c.width - text.GetLength()) / 2);
                AppendBlanks(line, left);
                line += text.Text();
                AppendBlanks(line, c.width - left - text.GetLength());
            }
            EndLine(out, line);
        }
        for (const SColumnText& c : columns)
            for (int i = 0; i < c.width; ++i)
                line += (i >= 2 && i <= c.width - 3) ? u'-' : u' ';
        EndLine(out, line);
    }
    for (std::size_t r = 0; r < rows; ++r) {
        for (const SColumnText& c : columns)
            AppendCell(line, r < c.cells.size() ? c.cells[r] : kNoCell, c.width, c.align);
        EndLine(out, line);
        if (!tick())
            return false;
    }
    return true;
}

void WriteTableEcd(CReportTableData& table, std::wostream& out)
{
    if (table.GetColumnCount() == 0)
        return;
    const std::size_t rows = table.GetColumn(0)->GetRowCount();
    std::u16string line;
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t p = 0; p < table.GetColumnCount(); ++p) {
            if (p > 0)
                line += u'\t';
            STableColumnInfo& info = *table.GetColumn(p);
            if (r < info.GetRowCount())
                line += info.GetCellText(r).Text();
        }
        EndLine(out, line, L"\n");
    }
}
