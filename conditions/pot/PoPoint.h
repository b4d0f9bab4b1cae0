#pragma once
// PoPoint: one Po the analyser measured during an analysis, with the whole minutes
// from the start of the analysis at which it was taken.
//
// Stored form (no version byte of its own), 10 bytes little-endian: f64 Po in the
// base unit of DPoPress (mmHg), u16 minutes.

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "core/data/DataContainer.h"

class PoPoint : public CBaseDataContainer {
public:
    static constexpr std::size_t kStoredSize = 10;

    PoPoint() = default;
    PoPoint(double po, std::uint16_t minutes) : Po(po), minutes(minutes) {}
    PoPoint(const PoPoint&) = default;
    PoPoint& operator=(const PoPoint&) = default;
    ~PoPoint() override;

    void SetDefaults() override;
    std::size_t GetStoredSize() const override { return kStoredSize; }
    // A short image changes nothing here; Read then gives the defaults.
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    friend bool operator==(const PoPoint& left, const PoPoint& right)
    {
        return left.Po == right.Po && left.minutes == right.minutes;
    }

    double Po = 0.0;
    std::uint16_t minutes = 0;
};
