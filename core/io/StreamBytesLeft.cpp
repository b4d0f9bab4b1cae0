/*
 * Measures by seeking to the end and back: a 100-byte stream read up to 40 answers 60.
 */
#include "core/io/StreamBytesLeft.h"

#include <istream>

std::optional<std::uint64_t> StreamBytesLeft(std::istream& in)
{
    const std::istream::pos_type here = in.tellg();
    if (here == std::istream::pos_type(-1))
        return std::nullopt;
    in.seekg(0, std::ios::end);
    const std::istream::pos_type end = in.tellg();
    in.seekg(here);
    // Testing the stream as well catches a failed seek back.
    if (end == std::istream::pos_type(-1) || end < here || !in)
        return std::nullopt;
    return static_cast<std::uint64_t>(end - here);
}
