#pragma once
// The analyser's answers to the per-port requests 2 and 4 of the operation channel: the
// recorded points of a port (reply 102) and its summary entries (reply 104), decoded.

#include <array>
#include <cstdint>

struct SOperationPoint {
    float value1 = 0;
    float value2 = 0;
    std::uint16_t word1 = 0;
    std::uint16_t word2 = 0;
    std::uint8_t valid = 0;
};

struct SOperationPoints {
    static constexpr std::uint32_t kMaxEntries = 2000;
    std::uint16_t first = 0;
    // At most kMaxEntries: a larger count from the analyser is cut to the entries the
    // record can hold.
    std::uint16_t count = 0;
    std::uint8_t port = 0;
    std::array<SOperationPoint, kMaxEntries> points{};
};

struct SOperationSummary {
    float value = 0;
    std::uint16_t word = 0;
};

struct SOperationSummaries {
    static constexpr std::uint32_t kMaxEntries = 2000;
    std::uint16_t count = 0;  // at most kMaxEntries, as above
    std::uint8_t port = 0;
    std::array<SOperationSummary, kMaxEntries> entries{};
};
