#pragma once
// CQuasiPalisadeTable: the quasi-equilibrium reference points of a run, in the
// order stored; each applies from its minute on. Only stored data fills it.
//
// Stored form (version 1, little-endian): u16 count, u16 0 (ignored on
// reading), the default element, then count elements, each an 18-byte
// CQuasiPalisadePoint: 23 + 18 x count bytes.

#include <cstdint>
#include <iosfwd>

#include "conditions/freespace/QuasiPalisadePoint.h"
#include "core/data/DynamicTable.h"

class CReportDataItemBase;
struct SReportTablePlace;

class CQuasiPalisadeTable : public TDynamicTableDC<CQuasiPalisadePoint, 0, 1> {
public:
    // A short or damaged body keeps the points read before it, the failing one
    // and those after it at their defaults (or the stored default element), and
    // fails the stream; the owner then decides what to keep.
    std::uint16_t Read(std::istream& in) override;

    // The pressure (mmHg), or the quantity (cm3 STP), of the first point whose
    // minutes are not below the given ones; past every point the last one's; 0.0
    // for an empty table. No interpolation: a pair holds until the next applies.
    double PressureAt(std::uint16_t minutes) const;
    double QuantityAt(std::uint16_t minutes) const;

    // Appends the table of the points (row number from 0, minutes, pressure in
    // the user's unit, quantity) at the place and returns it; an empty table
    // appends nothing and returns the item already in the place's slot.
    CReportDataItemBase* AppendReportTable(const SReportTablePlace& place) const;

private:
    const CQuasiPalisadePoint* PointAt(std::uint16_t minutes) const;
};
