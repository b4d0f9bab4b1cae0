#pragma once
// A gas property table kept as a versioned record together with the switch that
// tells whether the collected data applies the free-space correction. The
// collected data and the adsorptive-property record each hold one inside their
// own record. Stored form: version byte 1, the table's stored form, u16 switch.

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "core/data/DataContainer.h"
#include "isotherm/gas/GasCompressibilityTable.h"

class CCompressibilityDataContainer : public CDataContainer {
public:
    static constexpr std::uint8_t CurrentVersion = 1;

    CCompressibilityDataContainer() = default;
    CCompressibilityDataContainer(const CCompressibilityDataContainer& other);
    // Copies the table (every member) and the switch; undo snapshots stay.
    CCompressibilityDataContainer& operator=(const CCompressibilityDataContainer& other);
    ~CCompressibilityDataContainer() override;

    void SetTable(const CGasCompressibilityTable& newTable) { table = newTable; }

    // A newly made table and the switch off.
    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    // The table, then (only when the table was read) the switch; the object is
    // taken over only when both were read.
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    std::uint8_t GetVersion() const override { return CurrentVersion; }

    CGasCompressibilityTable table;
    std::uint16_t useFSCorrection = 0;
};
