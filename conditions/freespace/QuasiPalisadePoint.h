#pragma once
// CQuasiPalisadePoint: one reference pair of a quasi-equilibrium run, a gas
// quantity (cm3 STP) and a pressure (mmHg), valid from the run's given whole
// minute on.
//
// Stored form (no version byte of its own), 18 bytes little-endian: f64
// quantity, f64 pressure, u16 minutes.

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "core/data/DataContainer.h"

class CQuasiPalisadePoint : public CBaseDataContainer {
public:
    static constexpr std::size_t kStoredSize = 18;

    CQuasiPalisadePoint() = default;
    CQuasiPalisadePoint(double quantity, double pressure, std::uint16_t minutes)
        : quantity(quantity), pressure(pressure), minutes(minutes)
    {
    }
    CQuasiPalisadePoint(const CQuasiPalisadePoint&) = default;
    CQuasiPalisadePoint& operator=(const CQuasiPalisadePoint&) = default;
    ~CQuasiPalisadePoint() override;

    // Quantity 0.0, pressure 760.0, minute 0.
    void SetDefaults() override;
    std::size_t GetStoredSize() const override { return kStoredSize; }
    // A short image changes nothing here; Read then gives the defaults.
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    friend bool operator==(const CQuasiPalisadePoint& left, const CQuasiPalisadePoint& right)
    {
        return left.quantity == right.quantity && left.pressure == right.pressure && left.minutes == right.minutes;
    }

    double quantity = 0.0;
    double pressure = 760.0;
    std::uint16_t minutes = 0;
};
