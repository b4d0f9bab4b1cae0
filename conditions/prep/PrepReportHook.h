#pragma once
// The name-and-value tables of the preparation block's report section. The report
// builders live in a higher layer, so the block fills its tables through this small
// interface and the report side installs the maker at start-up
// (core/hooks/HookSlot.h). Without an installed maker the block adds no table.

#include <functional>
#include <memory>

#include "core/quantities/FormattedNumeric.h"

class CStr;
struct SReportTablePlace;

// One parameter table (column widths 75 and 775), filled row by row; each row's
// name is the text of a string id.
class IPrepReportTable {
public:
    virtual ~IPrepReportTable() = default;
    // The yes/no texts (1480, 1481).
    virtual void AddYesNoRow(unsigned int nameId, bool on) = 0;
    virtual void AddTextRow(unsigned int nameId, const CStr& value) = 0;
    // The quantity in its report format with its unit (AddValueLine).
    virtual void AddValueRow(unsigned int nameId, const TFormattedNumeric<double>& value) = 0;
    // The number with that many decimals and the text of the unit id.
    virtual void AddNumberRow(unsigned int nameId, double value, int decimals, unsigned int unitTextId) = 0;
};

// Makes a table (its title; empty for none) chained after the place's item; null when
// it cannot.
using PrepReportTableMaker =
    std::function<std::unique_ptr<IPrepReportTable>(const SReportTablePlace& place, const CStr& title)>;

PrepReportTableMaker& PrepReportTableHook();
