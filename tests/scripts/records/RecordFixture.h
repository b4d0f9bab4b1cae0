#pragma once
// Byte-exact fixtures of script records, spelled out in the test itself: every
// value is laid down little-endian by hand, independent of the code under test.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

class CFixtureBytes {
public:
    CFixtureBytes& U8(std::uint8_t v) { return Put(v, 1); }
    CFixtureBytes& U16(std::uint16_t v) { return Put(v, 2); }
    CFixtureBytes& I16(std::int16_t v) { return Put(static_cast<std::uint16_t>(v), 2); }
    CFixtureBytes& U32(std::uint32_t v) { return Put(v, 4); }
    CFixtureBytes& I32(std::int32_t v) { return Put(static_cast<std::uint32_t>(v), 4); }
    CFixtureBytes& F64(double v)
    {
        std::uint64_t bits;
        std::memcpy(&bits, &v, 8);
        return Put(bits, 8);
    }
    CFixtureBytes& Zeros(std::size_t n)
    {
        m_bytes.insert(m_bytes.end(), n, 0);
        return *this;
    }
    CFixtureBytes& Raw(std::initializer_list<std::uint8_t> bytes)
    {
        m_bytes.insert(m_bytes.end(), bytes);
        return *this;
    }
    CFixtureBytes& Raw(const std::vector<std::uint8_t>& bytes)
    {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    // A whole record: opcode, payload length, payload.
    CFixtureBytes& Record(std::int32_t opcode, const CFixtureBytes& payload)
    {
        I32(opcode).I32(static_cast<std::int32_t>(payload.Size()));
        return Raw(payload.m_bytes);
    }
    CFixtureBytes& Record(std::int32_t opcode) { return Record(opcode, CFixtureBytes{}); }

    std::size_t Size() const { return m_bytes.size(); }
    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

private:
    CFixtureBytes& Put(std::uint64_t v, int n)
    {
        for (int i = 0; i < n; ++i)
            m_bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }

    std::vector<std::uint8_t> m_bytes;
};

// The bytes a script has written so far, as a vector for comparison.
template <class Script>
std::vector<std::uint8_t> WrittenBytes(const Script& script)
{
    return {script.GetBytes(), script.GetBytes() + script.GetUsedLength()};
}
