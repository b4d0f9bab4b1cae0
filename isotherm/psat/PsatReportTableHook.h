#pragma once
// The column table that a saturation-pressure table adds to a report. The report
// builders live in a higher layer, so the report side installs the maker at start-up
// (core/hooks/HookSlot.h); without one no table is added. The writer and the place
// are those the sample sections use.

#include <cstdint>
#include <functional>
#include <memory>

#include "sample/degas/ReportColumnTableHook.h"

// Makes a table (title shown or blanked, column count, left and right layout values)
// at the place; null when it cannot.
using PsatColumnTableMaker = std::function<std::unique_ptr<IReportColumnTableWriter>(
    const SReportTablePlace& place, bool showTitles, const CStr& title, std::uint16_t columnCount,
    std::int32_t left, std::int32_t right)>;

// The installed maker (empty until the report side installs one).
PsatColumnTableMaker& PsatColumnTableHook();
