#pragma once
// Byte images of high-pressure data files, laid out field by field at the file's
// offsets: the header at 0, the four entries from 366, the parameter record at 1196,
// the group count at 1958 and the groups of four 108-byte records from 1962.

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

namespace kelvra_image {

inline constexpr std::size_t kEntries = 366;
inline constexpr std::size_t kEntrySize = 132;
inline constexpr std::size_t kParameters = 1196;
inline constexpr std::size_t kGroupCount = 1958;
inline constexpr std::size_t kGroups = 1962;
inline constexpr std::size_t kRecordSize = 108;
inline constexpr std::size_t kGroupSize = 4 * kRecordSize;

class CImage {
public:
    // A file of `groups` zeroed groups with that group count.
    explicit CImage(std::uint32_t groups = 0) : m_bytes(kGroups + groups * kGroupSize, '\0')
    {
        U32(kGroupCount, groups);
    }

    CImage& Text(std::size_t at, const char* text)
    {
        std::memcpy(&m_bytes[at], text, std::strlen(text));
        return *this;
    }
    template <class T> CImage& Put(std::size_t at, T value)
    {
        std::memcpy(&m_bytes[at], &value, sizeof(T));  // the test hosts are little-endian
        return *this;
    }
    CImage& U32(std::size_t at, std::uint32_t v) { return Put(at, v); }
    CImage& I16(std::size_t at, std::int16_t v) { return Put(at, v); }
    CImage& F32(std::size_t at, float v) { return Put(at, v); }
    CImage& F64(std::size_t at, double v) { return Put(at, v); }

    // Value i (0..12) of record r of group g.
    CImage& Value(std::size_t g, std::size_t r, std::size_t i, double v)
    {
        return F64(kGroups + g * kGroupSize + r * kRecordSize + 4 + 8 * i, v);
    }
    // Record 0 of group g with the values that matter to the importer; value 3 = 300
    // marks the record as kelvin.
    CImage& Dose(std::size_t g, double v1, double v4, double v10, double v9, double v7 = 300.0,
                 double v11 = 77.0)
    {
        Value(g, 0, 3, 300.0).Value(g, 0, 1, v1).Value(g, 0, 4, v4).Value(g, 0, 10, v10);
        return Value(g, 0, 9, v9).Value(g, 0, 7, v7).Value(g, 0, 11, v11);
    }

    // Parameter record fields.
    CImage& Adsorptive(const char* name) { return Text(kParameters + 440, name); }
    CImage& DefaultFreeSpaces(float a, float b) { return F32(kParameters + 702, a).F32(kParameters + 718, b); }
    // Volume A at 734 (second volume), volume B at 738 (first volume).
    CImage& Volumes(float a, float b) { return F32(kParameters + 734, a).F32(kParameters + 738, b); }
    CImage& Version(const char* text) { return Text(66, text); }

    std::string& Bytes() { return m_bytes; }
    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

}  // namespace kelvra_image
