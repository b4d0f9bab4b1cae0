#pragma once
// Byte-exact records of degas tables and their steps, built field by field in the
// stored little-endian layout, independent of the code that writes them.

#include <bit>
#include <cstdint>
#include <string>

class CRecordBytes {
public:
    CRecordBytes& U8(std::uint8_t value)
    {
        m_bytes.push_back(static_cast<char>(value));
        return *this;
    }
    CRecordBytes& U16(std::uint16_t value)
    {
        return U8(static_cast<std::uint8_t>(value)).U8(static_cast<std::uint8_t>(value >> 8));
    }
    CRecordBytes& F64(double value)
    {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        for (int i = 0; i < 8; ++i)
            U8(static_cast<std::uint8_t>(bits >> (8 * i)));
        return *this;
    }
    CRecordBytes& Append(const std::string& bytes)
    {
        m_bytes += bytes;
        return *this;
    }
    const std::string& Str() const { return m_bytes; }

private:
    std::string m_bytes;
};

// A step in the current layout (version 4).
inline std::string StepV4(double soakTemp, double prepRate, double vacuumRate, double mantleRate,
                          std::uint16_t soakTime)
{
    return CRecordBytes().U8(4).F64(soakTemp).F64(prepRate).F64(vacuumRate).F64(mantleRate).U16(soakTime).Str();
}
