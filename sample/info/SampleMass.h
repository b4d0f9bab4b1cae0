#pragma once
// CSampleMass: how the sample was weighed. The sample mass is either entered
// directly or the difference gross - tare; the editor keeps the three in step.
//
// Stored form (version 1, 37 bytes with the version byte): u32 mass type, f64 sample
// mass, f64 tare, f64 gross, f64 density. A record cut short leaves the object as it
// was; a version it does not read (newer, or 0) gives the defaults. Either way the
// stream is failed and the undo snapshots stay.

#include <cstdint>

#include "core/data/DataContainer.h"
#include "core/quantities/QuantityTypes.h"

class CSampleMass : public CDataContainer {
public:
    enum EMassType : std::uint32_t { eEntered = 0, eGrossMinusTare = 1 };

    static constexpr std::uint8_t kVersion = 1;
    static constexpr std::size_t kStoredSize = 37;

    CSampleMass();

    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override { return kStoredSize; }
    std::uint16_t Read(std::istream& in) override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // The editor's rules: gross follows an edited sample mass, the sample mass
    // follows an edited tare or gross mass.
    void OnSampleMassEdited();
    void OnTareOrGrossEdited();

    static void RegisterType();

    EMassType m_massType = eEntered;
    DSampleMass m_sampleMass;
    DSampleMass m_tareMass;
    DSampleMass m_grossMass;
    DSampleDensity m_density;
};
