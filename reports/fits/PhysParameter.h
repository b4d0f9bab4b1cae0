#pragma once
// CPhysParameter: one named entry of the HK physical-parameter tables (an adsorbent
// or an adsorptive): the substance's mnemonic and the five constants the HK engine
// reads. An empty name marks a free entry.
//
// Stored form (version 2): name text, then the five doubles (diameter, diameter at
// zero energy, density, polarizability, magnetic susceptibility). Version 1 held the
// name in a fixed 41-byte 8-bit field.
//
// CPhysParameterTable: eight entries and a default entry. A stored table whose count
// is not 8 still leaves eight entries and reads eight entry records; an entry that
// cannot be read resets the whole table.

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "calc/poresize/PhysParameterBase.h"
#include "core/data/DataContainer.h"
#include "core/data/DynamicTable.h"
#include "core/text/Str.h"

class CPhysParameter : public CDataContainer, public CPhysParameterBase {
public:
    static constexpr std::uint8_t kVersion = 2;
    static constexpr int kOldNameField = 41;

    CPhysParameter() = default;
    CPhysParameter(const CStr& entryName, double diameterValue, double zeroEnergyDiameter, double densityValue,
                   double polarizabilityValue, double susceptibility);
    // The name, the version byte and the five values.
    CPhysParameter(const CPhysParameter& other);
    CPhysParameter& operator=(const CPhysParameter& other);
    ~CPhysParameter() override;

    // Empty name, the values of a fresh entry.
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    bool AcceptsNewerVersion(std::uint8_t) const override { return false; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // Same name (as written) and values.
    bool operator==(const CPhysParameter& other) const;

    CStr name;
};

// Reading a stored table reads as many entries as the table holds whatever count
// the record names (the fixed size takes only 8).
template <>
std::uint16_t TDynamicTableDC<CPhysParameter, 8, 0>::ReadBody(std::istream& in);

using CPhysParameterTable = TDynamicTableDC<CPhysParameter, 8, 0>;
