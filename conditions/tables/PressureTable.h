#pragma once
// CPressureTable: the pressure table of the program. The analysis conditions keep
// their target list in one (target relative pressures with their increments, dose
// amounts and equilibration intervals); the collected points of a sample and the
// reports' isotherm data are tables of this class too. Over CPressureTableBase it
// adds the absolute-only flag (the rows carry no relative pressures, as with
// imported high-pressure points), the record's version with readers of every older
// one, and the conversion of old files' per-point report selections into exclusion
// bits.
//
// Stored body (version 7, after the version byte): the base's body (u16 count,
// u16 0, default row, rows, u16 pressure mode: 0 relative, else absolute), then
// the u16 absolute-only flag. Older versions carry obsolete blocks that are read
// and dropped (see PressureTable.cpp).

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "conditions/tables/PressureTableBase.h"

class CPressureTable : public CPressureTableBase {
public:
    static constexpr std::uint8_t kVersion = 7;

    explicit CPressureTable(const CTableReportList& reports);

    // Every row becomes the seed row (column 1 = 1e-9, column 3 = 1e-5, the rest
    // fresh; the count stays), pressure mode 1, not relative-calculated, not
    // absolute-only.
    void Reset() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // Takes another table as the base does and clears the absolute-only flag:
    // what a copy is told about its rows' kind comes from its own use.
    void AssignFrom(const CPressureTableBase& other) override;
    using CPressureTableBase::Assign;
    void Assign(const CPressureTableBase& other) { AssignFrom(other); }
    // The same, keeping the other table's absolute-only flag.
    void AssignAll(const CPressureTable& other);

    bool IsAbsoluteOnly() const { return m_absoluteOnly != 0; }
    void SetAbsoluteOnly(bool on) { m_absoluteOnly = on ? 1 : 0; }
    bool AnswersOwnQuery() const override { return IsAbsoluteOnly(); }

    // Tables read from records of version 0 or 1 held relative targets: their
    // pressure mode becomes 0 and the answer is true; any other table is left
    // alone (false).
    bool MarkOldAsAbsolute();

    // Old files kept, per point, a byte of bits naming the reports that use the
    // point. These put those selections into the rows' exclusion masks (bit k for
    // the report at index k of the table's list; a report not in the list is
    // skipped), after clearing every mask; flags[i] belongs to row i, rows
    // without a byte select nothing. The collected points turn the selections into
    // report pressure ranges afterwards.
    // Bit 0: 103 and 104 (only when both are listed); 1: 105; 2: 106; 3: 107; 4: 100.
    void SetSelectionsFromOldFlags(const std::vector<std::uint8_t>& flags);
    // Micropore files: bit 0: 103 and 104 (both listed); 1: 105; 2: 108; 3: 109; 4: 110.
    void SetSelectionsFromOldFlagsMicropore(const std::vector<std::uint8_t>& flags);
    // Files that kept only bits 0 and 1 (as SetSelectionsFromOldFlags): the rest
    // follows from the rows' measured pressures (column 0) over the saturation
    // pressure. Rows below it go to 106 until the pressure first falls, to 107 from
    // then on; the mode (1 or 2) marks one row for 100 (see PressureTable.cpp). A
    // saturation pressure that is not a positive number marks nothing from the
    // pressures.
    void SetSelectionsFromOldPoints(const std::vector<std::uint8_t>& flags, double saturationPressure,
                                    std::uint8_t mode);

private:
    friend void RegisterAnalysisPressureTableDescription();

    std::uint16_t m_absoluteOnly = 0;
};

// Registers the member description of CPressureTable (with the base's and the
// points'). Called once at start-up; later calls change nothing.
void RegisterAnalysisPressureTableDescription();
