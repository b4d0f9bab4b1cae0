/*
 * Lays the reports out from left to right on one sheet. Each report writes as if it began at
 * column 0; COffsetSheet shifts its cells to the block's place, and the extent it returns decides
 * where the next one starts.
 */
#include "reports/output/export/ReportSheetLayout.h"

#include <algorithm>

#include "core/text/Str.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/items/SheetWriter.h"

namespace {

// Moves every cell of a report's block to the block's first column.
class COffsetSheet : public CSheetWriter {
public:
    COffsetSheet(CSheetWriter& sheet, int column) : m_sheet(sheet), m_column(column) {}
    void PutText(int row, int column, const CStr& text) override { m_sheet.PutText(row, m_column + column, text); }
    void PutNumber(int row, int column, double value) override { m_sheet.PutNumber(row, m_column + column, value); }

private:
    CSheetWriter& m_sheet;
    int m_column;
};

}  // namespace

void WriteReportBlocks(CSheetWriter& sheet, const std::vector<CReportTypeData*>& reports)
{
    const CStr separator(u"|");
    int first = 0;
    int previousHeight = 0;
    bool any = false;
    for (CReportTypeData* report : reports) {
        if (report == nullptr)
            continue;
        COffsetSheet block(sheet, first);
        const SSheetExtent used = report->WriteCells(block);
        // Drawn after the block because its height is known only then. The line is as long as the
        // taller neighbour: heights 5 and 8 give 8 rows.
        if (any)
            for (int row = 0; row < std::max(used.rows, previousHeight); ++row)
                sheet.PutText(row, first - 1, separator);
        any = true;
        previousHeight = used.rows;
        // The extra column is for the separator: a block 3 wide from column 0 puts the next at 4
        // and the line in 3.
        first += used.columns + 1;
    }
}
