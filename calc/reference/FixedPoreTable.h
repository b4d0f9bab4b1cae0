#pragma once
// The fixed pore-size table of the BJH reports' tabular report: pore sizes in base
// units (Å), entered by the user in falling order; n sizes give n - 1 report rows.
//
// Stored record: version byte 1, u16 count, u16 0, the default element, then count
// elements, each one f64. A table cut short keeps what was read and fails the stream.

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "core/data/DataContainer.h"
#include "core/data/DynamicTable.h"

class CReportParamTable;

class CFixedPoreData : public CBaseDataContainer {
public:
    CFixedPoreData() = default;
    explicit CFixedPoreData(double size) : value(size) {}
    ~CFixedPoreData() override;

    void SetDefaults() override { Reset(); }
    void Reset() { value = 0.0; }

    std::size_t GetStoredSize() const override { return 8; }
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    double value = 0.0;
};

class CFixedPoreTable : public TDynamicTableDC<CFixedPoreData, 0, 1> {
public:
    static constexpr double kDefaultLargest = 10.0;
    static constexpr double kDefaultSmallest = 5.0;

    // Empty; the owning report's reset gives it its defaults.
    CFixedPoreTable() = default;
    ~CFixedPoreTable() override;

    void SetDefaults() override { Reset(); }
    // Two sizes, 10.0 and 5.0; the default element stays.
    void Reset();

    // A refused version resets the table; a cut body keeps what was read.
    std::uint16_t Read(std::istream& in) override { return ReadKeepingWholeElements(in); }

    double GetSize(int index) const { return GetAt(static_cast<std::uint16_t>(index)).value; }

    // The table's rows in a report's options table: a title row, a row naming the
    // units, one row per size named by its index (2 decimals, display units), a blank row.
    void AddOptionsRows(CReportParamTable& table) const;
};
