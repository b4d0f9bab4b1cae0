#pragma once
// The column tables that sample sections add to reports. The report builders live in
// a higher layer, so a section fills a table through this small interface and the
// report side installs the maker at start-up (core/hooks/HookSlot.h). Without an
// installed maker a section adds no table.

#include <cstdint>
#include <functional>
#include <memory>

class CReportDataItemBase;
class CReportModel;
class CReportTypeData;
class CStr;

// Where a table goes: the report model, the page and the slot of the item the table
// is chained below (the new table takes its place in the slot).
struct SReportTablePlace {
    CReportModel* model = nullptr;
    CReportTypeData* page = nullptr;
    CReportDataItemBase** linkSlot = nullptr;
};

// One table of a fixed number of columns, filled column by column.
class IReportColumnTableWriter {
public:
    virtual ~IReportColumnTableWriter() = default;
    virtual void SetColumnTitle(std::uint16_t column, const CStr& title) = 0;
    // Right-aligns a titled column.
    virtual void AlignRight(std::uint16_t column) = 0;
    virtual void AddText(std::uint16_t column, const CStr& text) = 0;
};

// Makes a table (title, number of columns, left and right edge in 1/100 inch) at the
// place; null when it cannot.
using ReportColumnTableMaker = std::function<std::unique_ptr<IReportColumnTableWriter>(
    const SReportTablePlace& place, const CStr& title, std::uint16_t columnCount, std::int32_t left,
    std::int32_t right)>;

// The installed maker (empty until the report side installs one).
ReportColumnTableMaker& ReportColumnTableHook();
