#pragma once
// The stored bytes of a preparation block of any version, built field by field from
// the layout (little-endian), for the stored-form tests.

#include <bit>
#include <cstdint>
#include <string>

namespace prep_test {

// The fields of a record; a version writes only those it has.
struct SPrepFields {
    std::int16_t evacRateOff = 1;
    double evacRate = 7.5;
    double evacPress = 12.25;
    double evacTime = 2.5;
    std::int16_t timedStepOn = 1;
    std::uint16_t timedStepTime = 45;
    std::int16_t extraSwitch = 1;          // from version 3
    double vacuumSetpoint = 123.0;         // from version 2
    double vacuumLevel = 0.002;            // from version 6
    double evacRateMin = 17.0;             // from version 4
    std::int16_t prepBackfill = 0;         // from version 5 ...
    std::int16_t heatingMantleOn = 1;
    double tempTarget = 250.0;
    double heatingRampRate = 4.5;
    double holdPress = 300.0;
    std::uint16_t tableKind = 3;           // an empty heating table of this kind
    std::int32_t elevator = 2;
};

class CBytes {
public:
    CBytes& U8(std::uint8_t value) { return Little(value, 1); }
    CBytes& U16(std::uint16_t value) { return Little(value, 2); }
    CBytes& I16(std::int16_t value) { return Little(static_cast<std::uint16_t>(value), 2); }
    CBytes& I32(std::int32_t value) { return Little(static_cast<std::uint32_t>(value), 4); }
    CBytes& F64(double value) { return Little(std::bit_cast<std::uint64_t>(value), 8); }
    const std::string& Str() const { return m_bytes; }

private:
    CBytes& Little(std::uint64_t value, int width)
    {
        for (int index = 0; index < width; ++index)
            m_bytes.push_back(static_cast<char>(value >> (8 * index)));
        return *this;
    }
    std::string m_bytes;
};

inline std::string PrepBytes(std::uint8_t version, const SPrepFields& f = {})
{
    CBytes b;
    b.U8(version).I16(f.evacRateOff).F64(f.evacRate).F64(f.evacPress).F64(f.evacTime);
    b.I16(f.timedStepOn).U16(f.timedStepTime);
    if (version >= 3)
        b.I16(f.extraSwitch);
    if (version >= 2)
        b.F64(f.vacuumSetpoint);
    if (version >= 6)
        b.F64(f.vacuumLevel);
    if (version >= 4)
        b.F64(f.evacRateMin);
    if (version >= 5) {
        b.I16(f.prepBackfill).I16(f.heatingMantleOn).F64(f.tempTarget).F64(f.heatingRampRate).F64(f.holdPress);
        b.U8(2).U16(0).U16(f.tableKind);  // heating table, version 2, no steps
        b.I32(f.elevator);
    }
    return b.Str();
}

}  // namespace prep_test
