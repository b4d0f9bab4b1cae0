#pragma once
// CPressureRange: the interval of pressures over which a report type or an
// isotherm data item selects points. The bounds are relative pressures (P/Po)
// or absolute pressures in the base pressure unit, as the relative flag says.
//
// Stored form: version byte, then
//   version 2: f64 minimum, f64 maximum, u16 relative;
//   version 1: f64 minimum, f64 maximum, two u16 values no longer used;
//   version 0: f64 minimum, f64 maximum.
// Versions 0 and 1 had no flag: a maximum above 1.5 can only be absolute.

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "core/data/DataContainer.h"

class CPressureRange : public CDataContainer {
public:
    static constexpr std::uint8_t CurrentVersion = 2;
    static constexpr std::size_t StoredSize = 19;

    // Minimum 0, maximum 1, relative.
    CPressureRange();
    CPressureRange(double minimum, double maximum, std::uint16_t relative);
    CPressureRange(const CPressureRange&) = default;
    CPressureRange& operator=(const CPressureRange&) = default;
    ~CPressureRange() override;

    double GetMin() const { return m_min; }
    double GetMax() const { return m_max; }
    void SetMin(double minimum) { m_min = minimum; }
    void SetMax(double maximum) { m_max = maximum; }
    std::uint16_t IsRelative() const { return m_relative; }
    bool IsAbsolute() const { return m_relative == 0; }

    virtual void SetRelative(std::uint16_t relative);
    virtual void Set(double minimum, double maximum, std::uint16_t relative);

    // Both bounds included, whichever of them is the larger.
    bool Contains(double x) const;
    // Whether an isotherm point's pressure is inside, at the precision points are stored
    // in (IsWithinAtStoredPrecision), whichever bound is the larger.
    bool ContainsPoint(double x) const;

    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return CurrentVersion; }
    std::size_t GetStoredSize() const override { return StoredSize; }
    // Also takes version 0, which the general rule refuses. A record cut short
    // leaves the range as it was and answers 0; a newer version gives defaults.
    // Either way the stream is failed.
    std::uint16_t Read(std::istream& in) override;
    // Reads the layout of the version byte last read; on a short stream the
    // range is unchanged and the answer is 0.
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // The bounds themselves, for editor fields bound to them.
    double* GetMinMember() { return &m_min; }
    double* GetMaxMember() { return &m_max; }

    // Where the reflected members live (the reflection description reads them).
    static std::uint32_t MinOffset();
    static std::uint32_t MaxOffset();
    static std::uint32_t RelativeOffset();

private:
    double m_min = 0.0;
    double m_max = 1.0;
    std::uint16_t m_relative = 1;
};

// The reflection description of CPressureRange; registering again changes nothing.
void RegisterPressureRangeDescription();
