#pragma once
// The input form of the message fuzz targets: a channel byte, a message id, a 16-bit
// length and that many bytes (fewer at the end), messages back to back.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Calls tell(channel byte, id, message) for each message; the message is a copy of
// exactly its bytes, so that a read past it is seen.
template <class Tell>
void ForEachFuzzMessage(const std::uint8_t* data, std::size_t size, Tell tell)
{
    std::size_t at = 0;
    while (at + 4 <= size) {
        const std::uint8_t channel = data[at];
        const std::uint8_t id = data[at + 1];
        const std::size_t length = data[at + 2] | (data[at + 3] << 8);
        at += 4;
        const std::size_t taken = std::min(length, size - at);
        std::vector<std::uint8_t> message(data + at, data + at + taken);
        at += taken;
        tell(channel, id, message);
    }
}

// One message in that form (a seed's building block).
inline std::string FuzzMessage(std::uint8_t channel, std::uint8_t id, const std::string& payload)
{
    std::string m;
    m += static_cast<char>(channel);
    m += static_cast<char>(id);
    m += static_cast<char>(payload.size() & 0xFF);
    m += static_cast<char>(payload.size() >> 8);
    return m + payload;
}
