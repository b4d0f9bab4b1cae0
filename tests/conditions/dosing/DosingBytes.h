/*
 * Values are appended to one growing string by chained calls on CBytes. RowBytes puts a single row
 * together that way, and DoseOptBytes places version and count before the rows and the
 * low-pressure part after them. Nothing here uses the classes under test, so the result can serve
 * as an independent expectation.
 */
#pragma once
// Stored bytes of dosing rows, dosing blocks and backfill blocks, built field by field
// from the layout (little-endian), for the stored-form tests.

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace dosing_test {

class CBytes {
public:
    CBytes& U8(std::uint8_t value) { return Little(value, 1); }
    CBytes& U16(std::uint16_t value) { return Little(value, 2); }
    CBytes& I16(std::int16_t value) { return Little(static_cast<std::uint16_t>(value), 2); }
    CBytes& U32(std::uint32_t value) { return Little(value, 4); }
    // Takes the double's exact bit pattern, so comparisons are byte for byte without rounding.
    CBytes& F64(double value) { return Little(std::bit_cast<std::uint64_t>(value), 8); }
    CBytes& Raw(const std::string& bytes)
    {
        m_bytes += bytes;
        return *this;
    }
    // The text stream form: marker 0xE0, form 1, byte count, UTF-16LE with a zero.
    CBytes& Text(const std::u16string& text)
    {
        U8(0xE0).U16(1);
        if (text.empty())
            return U32(0);
        // The count is in bytes and includes the closing zero: two characters give 2 * 2 + 2 = 6.
        U32(static_cast<std::uint32_t>(2 * text.size() + 2));
        for (char16_t u : text)
            U16(u);
        return U16(0);
    }
    const std::string& Str() const { return m_bytes; }

private:
    CBytes& Little(std::uint64_t value, int width)
    {
        // Lowest byte first: 0x0102 with width 2 gives 02 01.
        for (int index = 0; index < width; ++index)
            m_bytes.push_back(static_cast<char>(value >> (8 * index)));
        return *this;
    }
    std::string m_bytes;
};

struct SRow {
    double pressure = 0.1;
    std::uint16_t type = 0;
    double amount = 0.5;
    double percent = 10.0;
    std::uint8_t version = 2;
};

inline std::string RowBytes(const SRow& row)
{
    return CBytes().U8(row.version).F64(row.pressure).U16(row.type).F64(row.amount).F64(row.percent).Str();
}

struct SLowPressure {
    // These values differ from the block's defaults 0, 0.01, 0 and 999, so a read that skips them
    // is noticed.
    std::int16_t on = 1;
    double amount = 0.25;
    double lower = 3.0;
    double upper = 600.0;
};

inline std::string DoseOptBytes(std::uint8_t version, const std::vector<SRow>& rows, const SLowPressure& low = {})
{
    CBytes b;
    // Neither the count nor the versions are checked, so tests can also build records that must be
    // refused.
    b.U8(version).U16(static_cast<std::uint16_t>(rows.size()));
    for (const SRow& row : rows)
        b.Raw(RowBytes(row));
    if (version >= 2)
        b.I16(low.on).F64(low.amount).F64(low.lower).F64(low.upper);
    return b.Str();
}

}  // namespace dosing_test
