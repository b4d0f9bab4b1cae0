/*
 * Builds the 18-byte header of a block and moves it between struct, bytes and streams. Bytes are
 * placed singly because compilers usually pad the struct to 20. The id is stored both as text and
 * as a number; reading copies both without comparing them or checking the tag.
 */
#include "storage/subset/SegmentHeader.h"

#include <cstdio>
#include <cstring>
#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"

void SegmentHeader::Set(std::uint16_t blockId, std::uint32_t blockLength)
{
    // Both tags are exactly six characters, copied without a terminating zero, so tag is not a C
    // string.
    std::memcpy(tag, blockId == kReleasedId ? "FREE  " : "SUBSET", 6);
    std::memset(idText, 0, sizeof idText);
    char digits[8] = {};
    std::snprintf(digits, sizeof digits, "%u", static_cast<unsigned>(blockId));
    // Id 101 gives the digits 101 and three zero bytes; 65535 leaves just one.
    std::memcpy(idText, digits, 5);  // at most five digits; the sixth byte stays zero
    id = blockId;
    length = blockLength;
}

void SegmentHeader::ToBytes(unsigned char (&bytes)[kSize]) const
{
    std::memcpy(bytes, tag, 6);
    std::memcpy(bytes + 6, idText, 6);
    bytes[12] = static_cast<unsigned char>(id);
    bytes[13] = static_cast<unsigned char>(id >> 8);
    for (int i = 0; i < 4; ++i)
        bytes[14 + i] = static_cast<unsigned char>(length >> (8 * i));
}

SegmentHeader SegmentHeader::FromBytes(const unsigned char (&bytes)[kSize])
{
    SegmentHeader header;
    std::memcpy(header.tag, bytes, 6);
    std::memcpy(header.idText, bytes + 6, 6);
    header.id = static_cast<std::uint16_t>(bytes[12] | (bytes[13] << 8));
    header.length = 0;
    for (int i = 0; i < 4; ++i)
        header.length |= static_cast<std::uint32_t>(bytes[14 + i]) << (8 * i);
    return header;
}

bool SegmentHeader::Read(std::istream& in)
{
    unsigned char bytes[kSize];
    // After a short read the struct keeps its former values.
    if (!ReadBytes(in, bytes, kSize))
        return false;
    *this = FromBytes(bytes);
    return in.good();
}

bool SegmentHeader::Write(std::ostream& out) const
{
    unsigned char bytes[kSize];
    ToBytes(bytes);
    WriteBytes(out, bytes, kSize);
    return out.good();
}
