#pragma once
// Payload of the analyser's wait records 2 to 5 (16 bytes): wait until a
// pressure, a pressure rate, a heater temperature or its rate passes a limit.

#include <cstddef>
#include <cstdint>
#include <optional>

struct SScrWaitBlock {
    static constexpr std::size_t kSize = 16;

    double limit = 0;                // pressure, pressure rate per minute, kelvin, or temperature rate
    std::uint32_t timeoutMs = 0;     // 0 when the wait has no time-out
    std::uint8_t timeoutOn = 0;      // 1: the wait ends at the time-out
    std::uint8_t selector = 0;       // record 2: comparison direction; 4, 5: heater 0..11; 3: 0
    std::uint16_t sensor = 0;        // records 2, 3: pressure sensor; 4, 5: 0

    void Encode(std::uint8_t* payload) const;
    // Empty when the payload is shorter than the block.
    static std::optional<SScrWaitBlock> Decode(const std::uint8_t* payload, std::size_t length);
};
