/*
 * Packs bytes by guessing each one from those before it and storing only the wrong guesses.
 * Encoder and decoder start from the same zeroed table and hash and update them by the same rules,
 * so the table is never sent; a change to the prediction on one side must be made on the other.
 */
#include "instrument/link/PredictorCode.h"

namespace datalink {

namespace {

// A byte has left the 8-bit hash after four more steps of two bits. From hash 0 the bytes 0x41,
// 0x42 give 0x41, then 0x46 (0x104 ^ 0x42, cut to eight bits).
std::uint8_t NextHash(std::uint8_t hash, std::uint8_t byte) { return static_cast<std::uint8_t>((hash << 2) ^ byte); }

} // namespace

std::size_t PredictorEncode(const std::uint8_t* input, std::size_t length, std::uint8_t* output, std::size_t limit) {
    std::uint8_t table[256] = {};
    std::uint8_t hash = 0;
    std::size_t written = 0;
    for (std::size_t group = 0; group < length; group += 8) {
        if (written >= limit) return kCodeOverflow;
        // Reserved now and filled once the group's guesses are known; eight zero bytes become the
        // single byte 0xFF.
        const std::size_t flagAt = written++;
        std::uint8_t flags = 0;
        for (std::size_t bit = 0; bit < 8 && group + bit < length; ++bit) {
            const std::uint8_t byte = input[group + bit];
            if (table[hash] == byte) {
                flags = static_cast<std::uint8_t>(flags | (1u << bit));
            } else {
                table[hash] = byte;
                if (written >= limit) return kCodeOverflow;
                output[written++] = byte;
            }
            hash = NextHash(hash, byte);
        }
        output[flagAt] = flags;
    }
    return written;
}

std::size_t PredictorDecode(const std::uint8_t* input, std::size_t length, std::uint8_t* output,
                            std::size_t capacity) {
    std::uint8_t table[256] = {};
    std::uint8_t hash = 0;
    std::size_t read = 0;
    std::size_t produced = 0;
    while (read < length) {
        const std::uint8_t flags = input[read++];
        for (unsigned bit = 0; bit < 8; ++bit) {
            std::uint8_t byte;
            if ((flags & (1u << bit)) != 0) {
                byte = table[hash];
            } else {
                // The input ends inside the last group: its remaining flag bits are clear.
                if (read >= length) return produced;
                byte = input[read++];
                table[hash] = byte;
            }
            // Guessed bytes need room too: one flag byte can yield eight of them.
            if (produced >= capacity) return kCodeOverflow;
            output[produced++] = byte;
            hash = NextHash(hash, byte);
        }
    }
    return produced;
}

} // namespace datalink
