#pragma once
// CXlsSheetWriter: the spreadsheet export's writer: one BIFF8 workbook with one worksheet,
// number and text cells, saved as an OLE2 compound file. Cells are collected first and
// the workbook is made in one step by Finish, so a failed export leaves no half file.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/text/Str.h"
#include "reports/model/items/SheetWriter.h"

class CXlsSheetWriter : public CSheetWriter {
public:
    static constexpr std::int32_t kMaxRow = 65535;
    static constexpr std::int32_t kMaxColumn = 255;

    explicit CXlsSheetWriter(const CStr& path);
    ~CXlsSheetWriter() override;

    // A cell beyond row 65535 or column 255 (or before the first) is dropped and counted;
    // the largest indices asked for are kept all the same. A second write to a cell
    // replaces the first. A text longer than a cell holds (32,767 units) is cut to it.
    void PutText(int row, int column, const CStr& text) override;
    void PutNumber(int row, int column, double value) override;

    // Tells of an overflow (warning 3329 with the largest indices, and the note in the
    // sheet when only the columns overflowed) and of cut texts (warning 36400 with their
    // count), then writes the file whole or not at all.
    // False when the file could not be written: the user has been told (warning 1398).
    bool Finish();

    // The overflow note (empty when every cell fitted), and the note's cell put in place.
    CStr MakeOverflowNote();
    // The compound file's bytes as Finish writes them; empty when it cannot be made.
    std::string MakeFileBytes() const;
    // The workbook stream alone.
    std::string MakeWorkbookStream() const;

    std::int32_t GetLargestRow() const { return m_largestRow; }
    std::int32_t GetLargestColumn() const { return m_largestColumn; }
    std::size_t GetDroppedCells() const { return m_dropped; }
    // The cells the sheet will show whose text was cut (a cell written over counts once,
    // as its last write).
    std::size_t GetCutCells() const;
    // The warning on cut cells (empty when no text was cut).
    CStr MakeCutNote() const;

private:
    struct SCell {
        std::uint32_t position;  // row << 8 | column
        std::uint32_t order;     // of writing: the later of two writes wins
        bool text;
        std::uint32_t sst;
        double number;
    };

    bool Place(int row, int column, std::uint32_t& position);
    // The cells in row and column order, the last write of each kept.
    std::vector<SCell> LastWrites() const;

    CStr m_path;
    std::vector<SCell> m_cells;
    std::vector<std::u16string> m_strings;
    std::unordered_map<std::u16string, std::uint32_t> m_stringIndex;
    std::int32_t m_largestRow = 0;
    std::int32_t m_largestColumn = 0;
    std::size_t m_dropped = 0;
};
