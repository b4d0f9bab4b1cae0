#pragma once
// AdsData: one entry of an adsorptive-parameter table: an adsorptive name and two
// values. An entry is free when it equals the null entry (empty name, both values 0).
//
// Stored body (no version byte): 0xE0, the name's CStr form, value 0 and value 1 as
// f64. A body whose first byte is not 0xE0 is the older layout with the name as
// exactly 8 single-byte characters.

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "core/data/DataContainer.h"
#include "core/text/Str.h"

class AdsData : public CBaseDataContainer {
public:
    static constexpr std::uint8_t kMarker = 0xE0;
    static constexpr int kOldNameLength = 8;

    AdsData() = default;
    AdsData(const CStr& name, double value0, double value1);
    AdsData(const AdsData& other) = default;
    ~AdsData() override;

    void SetDefaults() override { Reset(); }
    // Empty name, both values 0.
    void Reset();

    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    AdsData& operator=(const AdsData& other);
    // Names equal ignoring case and both values exactly equal.
    bool operator==(const AdsData& other) const;

    // Value index % 2, by reference so that fields can bind to it.
    double& GetValue(int index);
    const double& GetValue(int index) const;

    const CStr& GetName() const { return m_name; }
    void SetName(const CStr& name) { m_name = name; }

    // Equal to the null entry.
    bool IsFree() const;

    // The one shared null entry; read-only, so that no caller can make every free
    // entry look used by writing into it.
    static const AdsData& Null();

private:
    friend void RegisterReferenceDescriptions();

    CStr m_name;
    double m_values[2] = {0.0, 0.0};
};
