#pragma once
// PoTable: the Po values measured during one analysis in the order taken, each with
// its elapsed minutes; the collected Po-and-temperature block keeps one per Po
// source and makes its Po model's readings from it.
//
// Stored form (version 1, little-endian): u16 count, u16 0 (ignored on reading), the
// default element, then count elements; every element is a 10-byte PoPoint. So a
// table is 5 + 10 x (count + 1) bytes.

#include <cstdint>
#include <iosfwd>

#include "conditions/pot/PoPoint.h"
#include "core/data/DynamicTable.h"

class CReportDataItemBase;
struct SReportTablePlace;

class PoTable : public TDynamicTableDC<PoPoint, 0, 1> {
public:
    // A reset empties the table: a run without readings has no Po values, not
    // zero-valued ones. The default element stays.
    void SetDefaults() override;

    // A short or damaged body keeps the elements read before it, the failing one
    // back to (0.0, 0), and fails the stream; only a refused version byte empties
    // the table.
    std::uint16_t Read(std::istream& in) override;

    // The element at index takes the values, the table first growing to index + 1
    // elements (copies of the default element) when it is shorter. False only for
    // the index 65535, which a table of at most 65535 elements cannot reach.
    bool SetPoint(std::uint16_t index, double po, std::uint16_t minutes);

    // The table of the readings (row number, minutes, Po in the user's pressure
    // unit) placed at the place; without showTitle its title is one hidden blank.
    // Returns the new table's item.
    CReportDataItemBase* AddReportTable(const SReportTablePlace& place, bool showTitle) const;
};

// Registers the member description of the table's points; a repeated call changes nothing.
void RegisterPoTableDescriptions();
