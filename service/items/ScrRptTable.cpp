/*
 * Prints selected rows of a recorded table as a report table of texts, and keeps the settings for
 * it in a versioned record. The parallel arrays kind and column describe eight slots, and
 * GetActiveColumns reduces them to what the run's column list can deliver. Generate goes on from
 * there through AddColumns, which builds the titled table, to FillRows, which writes its cells.
 * Those two work out the active columns separately, so they must be given the same column list or
 * the cells land under the wrong titles. Describe prints the settings themselves and needs no
 * rows.
 */
#include "service/items/ScrRptTable.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "core/text/Format.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "scripts/editing/ScrFindColumn.h"
#include "service/items/ScrGraphItems.h"
#include "service/reports/ScrRptTableLayout.h"
#include "service/reports/ScrRptTextIds.h"
#include "service/rows/ScrCollTableData.h"
#include "service/rows/ScrRow.h"
#include "service/stats/ScrColumns.h"
#include "service/stats/ScrStatSettings.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"

namespace {

constexpr unsigned int kTableDefaultTitle = 2150;
constexpr unsigned int kMessage = 3109;
constexpr unsigned int kTimeTitle = 2212;
constexpr unsigned int kElapsedTitle = 2213;
constexpr unsigned int kTimeUnit = 2214;
constexpr unsigned int kTableDescriptionTitle = 2099;
constexpr unsigned int kTableColumnRow = 2100;  // %1% the table column
constexpr unsigned int kNoneText = 2101;
constexpr unsigned int kTimeText = 2102;
constexpr std::uint8_t kTableShowIfVersion = 5;
// The parts of the record whose size never changes: 28 bytes of row window, 8 x 2 of kinds, 8 x 2
// of columns, and 3 for the version byte and timesFromFirstRow. A new fixed field must be added
// here as well as in ReadBody and WriteBody.
constexpr std::size_t kTableFixedBytes = 63;
// Cells: right-aligned, fixed numbers with one decimal.
constexpr std::int32_t kCellDecimals = 1;

}  // namespace

CScrRptTable::CScrRptTable(std::int32_t instrumentKind) : CScrShowIfBase(instrumentKind), m_kind(instrumentKind)
{
    column.fill(kNoColumn);
    SetDefaults();
}

CScrRptTable::~CScrRptTable() = default;

void CScrRptTable::SetDefaults()
{
    GetShowIf().SetDefaults();
    title = CStr(kTableDefaultTitle);
    rows = SScrRowWindow();
    kind.fill(kRecorded);
    kind[0] = kElapsedTime;
    column[0] = kNoColumn;
    // Slot 0 is the elapsed time and has no column id, so the ids lag the slots by one: slot 1
    // shows column 0, slot 7 column 6.
    for (std::size_t i = 1; i < kColumns; ++i)
        column[i] = static_cast<std::uint16_t>(i - 1);
}

std::size_t CScrRptTable::GetStoredSize() const
{
    return GetShowIf().GetStoredSize() + static_cast<std::size_t>(title.GetStreamSize()) + kTableFixedBytes;
}

// Reads the fields in the order WriteBody writes them and returns 0 at the first step that fails.
// The defaults are set first, so a field that is not reached still has a defined value.
std::uint16_t CScrRptTable::ReadBody(std::istream& in)
{
    const std::uint8_t v = GetVersionMember();
    SetDefaults();
    if (!ScrReadItemShowIf(in, GetShowIf(), v, kTableShowIfVersion) || !rows.Read(in) ||
        !ScrReadFlags(in, kind.data(), kColumns) || !ScrReadFlags(in, column.data(), kColumns))
        return 0;
    if (v <= 2 ? !ScrReadNarrow(in, title, kScrOldTitleBytes) : !ScrReadTexts(in, &title, 1))
        return 0;
    // Records of versions 0 and 1 end with the title and get 0 here. From version 2 on the value
    // follows the title, so a version 2 record has both the narrow title and this field.
    rows.timesFromFirstRow = 0;
    if (v >= 2 && !ReadLE(in, rows.timesFromFirstRow))
        return 0;
    return StreamOk(in);
}

std::uint16_t CScrRptTable::WriteBody(std::ostream& out) const
{
    GetShowIf().Write(out);
    rows.Write(out);
    ScrWriteFlags(out, kind.data(), kColumns);
    ScrWriteFlags(out, column.data(), kColumns);
    title.Write(out);
    WriteLE(out, rows.timesFromFirstRow);
    // A failed stream stays failed, so this one test at the end covers the writes above it.
    return StreamOk(out);
}

// Walks the slots in order and packs the usable ones together, so an index into the result is a
// table column and not a slot number. With slots elapsed, none, recorded, the recorded column
// becomes table column 1. Without a column list only the time columns remain, and a slot of any
// other kind is left out.
std::vector<CScrRptTable::SActiveColumn> CScrRptTable::GetActiveColumns(const ScrColumnList* columns) const
{
    std::vector<SActiveColumn> active;
    for (std::size_t i = 0; i < kColumns; ++i) {
        if (kind[i] == kRecordedTime || kind[i] == kElapsedTime) {
            active.push_back({kind[i], kNoColumn, 0});
        } else if (kind[i] == kRecorded && columns) {
            const std::size_t p = ScrFindColumn(*columns, column[i]);
            // A position outside the list means that the run did not record this column.
            if (p < columns->size())
                active.push_back({kRecorded, column[i], static_cast<std::uint32_t>(p)});
        }
    }
    return active;
}

// Each unit is cut off, not rounded: 3725678 ms gives 1 hour, 62 % 60 = 2 minutes, 3725 % 60 = 5
// seconds and 372567 % 100 = 67 hundredths, printed as "1:02:05.67".
CStr CScrRptTable::FormatTime(std::uint32_t ms)
{
    return CStr(MakeFormat(CStr(u"%d:%02d:%02d.%02d")) % (ms / 3600000) % (ms / 60000 % 60) % (ms / 1000 % 60) %
                (ms / 10 % 100));
}

// ---- Output -----------------------------------------------------------------------------

std::unique_ptr<CReportColumnTable> CScrRptTable::AddColumns(CReportTypeData& page, CReportDataItemBase** previous,
                                                             CReportModel& model, const ScrColumnList* columns) const
{
    const std::vector<SActiveColumn> active = GetActiveColumns(columns);
    // With no active column the table still gets one, which then stays untitled because the loop
    // below does not run.
    const auto count = static_cast<std::uint16_t>(std::max<std::size_t>(active.size(), 1));
    auto table =
        std::make_unique<CReportColumnTable>(&page, previous, title, count, kScrTableLeft, kScrTableRight, model);
    for (std::size_t c = 0; c < active.size(); ++c) {
        CStr name;
        CStr unit;
        if (active[c].kind == kRecorded) {
            name = ScrColumnName(active[c].column, m_kind);
            unit = ScrTextOf(ScrColumnNativeUnitId(active[c].column, m_kind));
        } else {
            name = CStr(active[c].kind == kRecordedTime ? kTimeTitle : kElapsedTitle);
            unit = CStr(kTimeUnit);
        }
        const auto index = static_cast<std::uint16_t>(c);
        // The backspace breaks the title into the name and the unit line.
        table->SetColumnTitle(index, name + CStr(u"\b (") + unit + CStr(u")"));
        if (STableColumnInfo* info = table->GetColumnInfo(index)) {
            info->SetAlignment(kColumnAlignRight);
            info->numberKind = kNumberFixed;
            info->decimals = kCellDecimals;
        }
    }
    return table;
}

// Empties the active columns before the row checks, so a table filled earlier shows no old cells
// when there are now no rows. Rows are then added one after the other, one text per active column.
void CScrRptTable::FillRows(CReportColumnTable& table, const ScrColumnList* columns, CScrCollTableData* rowTable) const
{
    const std::vector<SActiveColumn> active = GetActiveColumns(columns);
    for (std::size_t c = 0; c < active.size(); ++c)
        table.ClearColumn(static_cast<std::uint16_t>(c));
    if (!rowTable || rowTable->GetTotalRows() == 0 || active.empty())
        return;
    const SScrRowRange range = ScrSelectRows(rows, *rowTable);
    // Elapsed times count from the first row of the whole table, not from the first row the window
    // selects.
    const std::uint32_t t0 = ScrFirstRowTime(*rowTable);
    const std::uint16_t values = rowTable->GetValuesPerRecord();
    // The counter is 64 bits wide so that adding the step near the end of the 32-bit range cannot
    // wrap round and start again; the record number itself fits 32 bits.
    for (std::uint64_t n = range.start; n < range.end; n += range.step) {
        const std::uint8_t* row = rowTable->GetRecord(static_cast<std::uint32_t>(n));
        if (!row)
            continue;  // a damaged block's rows are skipped
        for (std::size_t c = 0; c < active.size(); ++c) {
            // Stays empty when the row has no value at this position. It is added all the same,
            // since skipping it would move the later cells of this column up by one row.
            CStr text;
            if (active[c].kind == kRecorded) {
                if (const std::optional<float> value = ScrRowValue(row, values, active[c].position))
                    text = FormatLibraryValue(active[c].column, m_kind, *value);
            } else {
                const std::uint32_t time = ScrRowTime(row);
                text = FormatTime(active[c].kind == kElapsedTime ? time - t0 : time);
            }
            table.AddText(static_cast<std::uint16_t>(c), text);
        }
    }
}

CReportDataItemBase* CScrRptTable::Generate(const SScrItemOutput& output) const
{
    // Without any usable column a line of text takes the table's place, and that text becomes the
    // item the next one is placed below.
    if (GetActiveColumns(output.columns).empty()) {
        CReportTextData* text = output.page.AddTextItem();
        text->SetText(CStr(MakeFormat(CStr(u"%s : %s")) % CStr(kMessage).ToWide() %
                           CStr(NScrRptTextIds::kColumnNotRecorded).ToWide()));
        ScrPlaceBelow(*text, output.previous);
        return text;
    }
    // A local copy, because AddColumns replaces the pointer it is given and the output's own
    // previous item must stay as it is.
    CReportDataItemBase* last = output.previous;
    const std::unique_ptr<CReportColumnTable> table = AddColumns(output.page, &last, output.model, output.columns);
    FillRows(*table, output.columns, output.table);
    return table->GetTable();
}

// Lists all eight slots in slot order, also the unused ones and recorded columns that a run may
// lack, since no column list is consulted here.
CReportDataItemBase* CScrRptTable::Describe(CReportModel& model, CReportTypeData& page,
                                            CReportDataItemBase* previous) const
{
    return ScrDescribeItem(model, page, previous, kTableDescriptionTitle, title, *this, [this](CReportParamTable& table) {
        for (std::size_t i = 0; i < kColumns; ++i) {
            const CStr name(LoadFormat(kTableColumnRow) % i);
            switch (kind[i]) {
            case kNone:
                table.AddRow(name, CStr(kNoneText));
                break;
            case kRecordedTime:
                table.AddRow(name, CStr(kTimeText));
                break;
            case kRecorded:
                table.AddRow(name, ScrColumnName(column[i], m_kind));
                break;
            case kElapsedTime:
                table.AddRow(name, CStr(NScrRptTextIds::kElapsedTime));
                break;
            // A kind outside the enumeration takes up a blank row, so the table keeps one row per
            // slot.
            default:
                table.AddBlankRow();
                break;
            }
        }
    });
}
