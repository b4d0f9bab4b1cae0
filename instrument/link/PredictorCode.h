#pragma once
// The predictor code that compresses data-link payloads. One pass cuts its input into
// groups of eight bytes and writes each group as a flag byte followed by the bytes the
// predictor did not guess; the predictor is a 256-byte table indexed by a hash of the
// bytes before. Both directions are bounded by the caller's output capacity, so neither a
// poor input nor a hostile frame can write past a buffer.

#include <cstddef>
#include <cstdint>

namespace datalink {

inline constexpr std::size_t kCodeOverflow = static_cast<std::size_t>(-1);

// One encoding pass; the encoded length, or kCodeOverflow when it would exceed limit
// bytes (the caller passes one less than the input length to keep only passes that gain).
std::size_t PredictorEncode(const std::uint8_t* input, std::size_t length, std::uint8_t* output, std::size_t limit);

// One decoding pass; the decoded length, or kCodeOverflow when it would exceed capacity.
std::size_t PredictorDecode(const std::uint8_t* input, std::size_t length, std::uint8_t* output,
                            std::size_t capacity);

} // namespace datalink
