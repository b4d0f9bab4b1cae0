#pragma once
// The 18-byte header in front of every block of a subset file:
//   0  6  tag "SUBSET" for a live block, "FREE  " for a released one
//   6  6  the block id as decimal digits and a zero byte (zeros after it)
//  12  2  u16 block id (1 for a released block)
//  14  4  u32 length: the body length of an item block, 0 for a segment, the old
//         body length or the whole gap for a released block

#include <cstddef>
#include <cstdint>
#include <iosfwd>

struct SegmentHeader {
    static constexpr std::size_t kSize = 18;
    static constexpr std::uint16_t kReleasedId = 1;

    char tag[6] = {};
    char idText[6] = {};
    std::uint16_t id = 0;
    std::uint32_t length = 0;

    // Tag "SUBSET", or "FREE  " when id is 1; the id as text; the id; the length.
    void Set(std::uint16_t blockId, std::uint32_t blockLength);

    void ToBytes(unsigned char (&bytes)[kSize]) const;
    static SegmentHeader FromBytes(const unsigned char (&bytes)[kSize]);

    // The 18 bytes in the order 6, 6, 2, 4; both answer whether the stream is good.
    bool Read(std::istream& in);
    bool Write(std::ostream& out) const;
};
