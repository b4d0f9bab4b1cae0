#pragma once
// CDegasTableEntry: one heating step of a degas: the soak temperature, the rate of the
// ramp towards it and the minutes it is held. A step keeps one ramp rate per kind of
// degassing device side by side, so a programme moved to another device keeps the
// rate that was set for each; the table's kind picks the one in use.
//
// Stored form (version 4): version byte, f64 soak temperature, f64 prep-station,
// vacuum-station and heating-mantle ramp rates, u16 soak time; 35 bytes. Versions 1
// to 3 are read (see ReadBody).

#include <cstdint>

#include "core/data/DataContainer.h"
#include "core/quantities/QuantityTypes.h"
#include "sample/degas/DegasType.h"

class CDegasTableEntry : public CDataContainer {
public:
    static constexpr std::uint8_t kVersion = 4;
    static constexpr std::size_t kStoredSize = 35;

    CDegasTableEntry() = default;

    // Every member back to its type's default.
    void Reset();
    void SetDefaults() override { Reset(); }

    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override { return kStoredSize; }
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    DSoakTemp GetSoakTemp() const { return m_soakTemp; }
    DOBRampRate GetOBRampRate() const { return m_prepStationRampRate; }
    DKTRampRate GetKTRampRate() const { return m_vacuumStationRampRate; }
    DHeatingMantleRampRate GetHeatingMantleRampRate() const { return m_heatingMantleRampRate; }
    UISoakTime GetSoakTime() const { return m_soakTime; }

    // Setters store the value as a field does (TFormattedNumeric::SetValue).
    void SetSoakTemp(double celsius) { m_soakTemp = celsius; }
    void SetOBRampRate(double rate) { m_prepStationRampRate = rate; }
    void SetKTRampRate(double rate) { m_vacuumStationRampRate = rate; }
    void SetHeatingMantleRampRate(double rate) { m_heatingMantleRampRate = rate; }
    void SetSoakTime(std::uint16_t minutes) { m_soakTime = minutes; }

    // The ramp rate that a device of that kind uses (0 prep station, 1 and 2 vacuum
    // station, 3 heating mantle); null for any other kind.
    const TFormattedNumeric<double>* FindRampRate(EDegasType kind) const;
    TFormattedNumeric<double>* FindRampRate(EDegasType kind);

    // Registers the member description (an empty class name); see DegasTableTypes.h.
    static void RegisterType();

private:
    // A stored soak temperature outside the range, as the field shows both, becomes
    // the nearer limit; a value that is not a number becomes the default.
    void TakeStoredSoakTemp(double celsius);

    DSoakTemp m_soakTemp;
    DOBRampRate m_prepStationRampRate;
    DKTRampRate m_vacuumStationRampRate;
    DHeatingMantleRampRate m_heatingMantleRampRate;
    UISoakTime m_soakTime;
};
