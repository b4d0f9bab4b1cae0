/*
 * Compares a table's declared entry count with the bytes left, by reading its head and going back.
 */
#include "spc/data/TableCountPeek.h"

#include <istream>

#include "core/io/BinaryIO.h"
#include "core/io/StreamBytesLeft.h"

std::optional<std::uint16_t> PeekTableCount(std::istream& in)
{
    const std::streampos start = in.tellg();
    std::uint8_t version = 0;
    std::uint16_t count = 0;
    const bool read = ReadLE(in, version) && ReadLE(in, count);
    // A short read leaves the fail bit set, and seekg does not move a failed stream, so the
    // clearing must come first.
    in.clear();
    in.seekg(start);
    if (!read)
        return std::nullopt;
    return count;
}

bool TableCountFits(std::istream& in, std::uint64_t headBytes, std::uint64_t entryBytes)
{
    const std::optional<std::uint16_t> count = PeekTableCount(in);
    if (!count)
        return false;
    const std::optional<std::uint64_t> left = StreamBytesLeft(in);
    return !left || headBytes + entryBytes * *count <= *left;
}
