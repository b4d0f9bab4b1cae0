/*
 * Turns a report table into plain text, either as padded columns under a head or as bare cells
 * parted by tabs. The padded form takes two passes, because a column's width must be known before
 * the first line is written: WriteTableText measures the shown cells, calls Finish, then writes
 * the head and the rows. CTableTextColumns numbers its columns by their place among the shown
 * ones, so its callers must skip hidden columns just as its constructor does.
 */
#include "reports/output/tables/TableTextForm.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/TextCodec.h"
#include "reports/model/tables/ReportTableData.h"

namespace {

enum class EAlign { Left, Centre, Right };

// Right when the alignment bits are 4, centred when they are 2, else left.
EAlign AlignmentOf(std::uint8_t alignment)
{
    switch (alignment) {
    case kColumnAlignRight: return EAlign::Right;
    case kColumnAlignCenter: return EAlign::Centre;
    default: return EAlign::Left;
    }
}

// These characters are dropped when a title is broken into words: "Vol. STP" gives "Vol" and
// "STP".
bool IsWordBreak(char16_t c)
{
    return c == u' ' || c == u'.' || c == u',' || c == u'\n';
}

void AppendBlanks(std::u16string& line, int count)
{
    // A negative count comes from text wider than its column; the cast would make it huge.
    if (count > 0)
        line.append(static_cast<std::size_t>(count), u' ');
}

// The text placed in width characters: 2 blanks before it (left), 2 after it (right) or
// centred, and blanks to the width.
void AppendCell(std::u16string& line, std::u16string_view text, int width, EAlign align)
{
    const int length = static_cast<int>(text.size());
    int before = 2;
    if (align == EAlign::Right)
        before = width - 2 - length;
    else if (align == EAlign::Centre)
        before = (width - length) / 2;
    // Text too long for a right or centred cell starts at the column's edge and is written whole.
    // Otherwise 3 characters in a width of 9 get 2 blanks before them on the left, 4 on the right
    // and 3 when centred.
    before = std::max(0, before);
    AppendBlanks(line, before);
    line += text;
    AppendBlanks(line, width - before - length);
}

// The lines of a cell: split at line feeds, a carriage return before one dropped, a break
// at the end ending the cell (no empty line after it). An empty cell is one empty line.
std::vector<std::u16string_view> CellLines(const CStr& text)
{
    // The views refer to the cell's text without copying it, so that text must outlive them
    // unchanged.
    std::vector<std::u16string_view> lines;
    std::u16string_view rest(text.Text());
    for (;;) {
        const std::size_t feed = rest.find(u'\n');
        if (feed == std::u16string_view::npos) {
            // "a\r\n\r\nb\n" gives "a", an empty line and "b".
            if (!rest.empty() || lines.empty())
                lines.push_back(rest);
            return lines;
        }
        std::u16string_view line = rest.substr(0, feed);
        if (!line.empty() && line.back() == u'\r')
            line.remove_suffix(1);
        lines.push_back(line);
        rest.remove_prefix(feed + 1);
    }
}

// Writes the line and empties it, keeping its room for the next.
void EndLine(std::wostream& out, std::u16string& line, const wchar_t* end = L"\r\n")
{
    out << platform::Utf16ToWide(line) << end;
    line.clear();
}

}  // namespace

// Takes one line break off the end, no more: "a\n\n" keeps its first. The result is a view into
// text.
std::u16string_view CellTextShown(const CStr& text)
{
    std::u16string_view shown(text.Text());
    if (!shown.empty() && shown.back() == u'\n') {
        shown.remove_suffix(1);
        if (!shown.empty() && shown.back() == u'\r')
            shown.remove_suffix(1);
    }
    return shown;
}

// Breaks a title to suit the width its cells need, and widens width where the title demands it;
// width never shrinks. A title that fits, or has fewer than two words, stays on one line with its
// line feeds turned into blanks. With width 11, "Pore Volume (mL/g)" becomes "Pore Volume" (4 + 1
// + 6 = 11) and "(mL/g)".
std::vector<CStr> BreakColumnTitle(const CStr& title, int& width)
{
    std::vector<CStr> words;
    CStr word;
    for (const char16_t c : title.Text()) {
        if (IsWordBreak(c)) {
            if (!word.IsEmpty())
                words.push_back(std::move(word));
            // A moved-from string has no promised content, so the next word starts from a fresh
            // one.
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

CTableTextColumns::CTableTextColumns(const CReportTableData& table)
    : m_title(table.GetTitle()), m_titleShown(table.IsTitleShown()), m_columnTitlesShown(table.AreColumnTitlesShown())
{
    for (std::size_t p = 0; p < table.GetColumnCount(); ++p) {
        const STableColumnInfo& info = *table.GetColumn(p);
        if (!info.IsShown())
            continue;
        SColumn column;
        column.alignment = info.GetAlignment();
        column.title = info.title;
        // A backspace in a stored title acts as a line break; as a line feed it is seen by
        // IsWordBreak.
        column.title.ReplaceAll(u'\b', u'\n');
        m_columns.push_back(std::move(column));
    }
}

// The longest single line of the cell counts, not its whole length.
void CTableTextColumns::MeasureCell(std::size_t shown, const CStr& text)
{
    if (shown >= m_columns.size())
        return;
    int& width = m_columns[shown].width;
    for (const std::u16string_view line : CellLines(text))
        width = std::max(width, static_cast<int>(line.size()));
}

// Call once, after the last MeasureCell and before any writing, as a second call would widen the
// columns again. Titles are broken against the bare cell width first; the 4 added then are two
// blanks on each side.
void CTableTextColumns::Finish()
{
    for (SColumn& column : m_columns) {
        column.titleLines = BreakColumnTitle(column.title, column.width);
        column.width += 4;
    }
}

void CTableTextColumns::WriteHead(std::wostream& out) const
{
    // WriteRow uses the same buffer to save allocations, so one object cannot write from two
    // threads at once.
    std::u16string& line = m_line;
    line.clear();
    if (m_titleShown) {
        int total = 0;
        for (const SColumn& c : m_columns)
            total += c.width;
        // Centred over all columns: a title of 10 over a total of 30 gets 10 blanks. A wider title
        // still gets one.
        AppendBlanks(line, std::max(1, (total - m_title.GetLength()) / 2));
        line += m_title.Text();
        EndLine(out, line);
        // The line is empty by now, so this leaves a blank line under the title.
        EndLine(out, line);
    }
    if (!m_columnTitlesShown)
        return;
    std::size_t titleLines = 0;
    for (const SColumn& c : m_columns)
        titleLines = std::max(titleLines, c.titleLines.size());
    for (std::size_t l = 0; l < titleLines; ++l) {
        for (const SColumn& c : m_columns) {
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
    // The dashes cover the width without its margins: in a column of 9 they stand at 2 to 6.
    for (const SColumn& c : m_columns)
        for (int i = 0; i < c.width; ++i)
            line += (i >= 2 && i <= c.width - 3) ? u'-' : u' ';
    EndLine(out, line);
}

void CTableTextColumns::WriteRow(std::wostream& out, const std::vector<const CStr*>& cells) const
{
    std::vector<std::vector<std::u16string_view>> lines(m_columns.size());
    // Starts at 1 so that a row without any cell still takes a line.
    std::size_t count = 1;
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        if (c < cells.size() && cells[c] != nullptr)
            lines[c] = CellLines(*cells[c]);
        count = std::max(count, lines[c].size());
    }
    std::u16string& line = m_line;
    line.clear();
    // Cells start at the top of the row; one with fewer lines is filled with blanks below, which
    // keeps the later columns in place.
    for (std::size_t l = 0; l < count; ++l) {
        for (std::size_t c = 0; c < m_columns.size(); ++c)
            AppendCell(line, l < lines[c].size() ? lines[c][l] : std::u16string_view(), m_columns[c].width,
                       AlignmentOf(m_columns[c].alignment));
        EndLine(out, line);
    }
}

// Returns false as soon as pump asks to stop. While measuring, nothing has been written yet;
// during the second pass, out already holds the head and some rows. The writing callback runs
// once, between the passes.
bool WriteTableText(CReportTableData& table, std::wostream& out, const TableTextPump& pump,
                    const std::function<void()>& writing)
{
    // Counts measured cells and written rows together, and pump is asked only at multiples of
    // kTableTextPumpRows.
    std::size_t counted = 0;
    // True to go on.
    const auto tick = [&] { return ++counted % kTableTextPumpRows != 0 || !pump || pump(); };

    CTableTextColumns form(table);
    std::vector<STableColumnInfo*> shown;
    std::size_t rows = 0;
    for (std::size_t p = 0; p < table.GetColumnCount(); ++p) {
        STableColumnInfo& info = *table.GetColumn(p);
        if (!info.IsShown())
            continue;
        const std::size_t count = info.GetRowCount();
        for (std::size_t r = 0; r < count; ++r) {
            form.MeasureCell(shown.size(), info.GetCellText(r));
            if (!tick())
                return false;
        }
        rows = std::max(rows, count);
        shown.push_back(&info);
    }
    form.Finish();
    if (writing)
        writing();
    form.WriteHead(out);
    // Holds the texts that row points to while WriteRow takes views of them; it is not resized in
    // the loop, so the pointers stay good.
    std::vector<CStr> cells(shown.size());
    std::vector<const CStr*> row(shown.size());
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < shown.size(); ++c) {
            // Without this a column shorter than the table would repeat its last cell.
            row[c] = nullptr;
            if (r < shown[c]->GetRowCount()) {
                cells[c] = shown[c]->GetCellText(r);
                row[c] = &cells[c];
            }
        }
        form.WriteRow(out, row);
        if (!tick())
            return false;
    }
    return true;
}

// Writes hidden columns too, and no titles. The first column sets the number of rows; a column
// that ends sooner leaves an empty field, its tab still written so that later columns keep their
// place.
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
