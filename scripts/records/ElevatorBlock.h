#pragma once
// Payload of record 15 (24 bytes): the six dewar elevators moved at once.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

struct SScrElevatorEntry {
    enum EAction : std::uint8_t { kLower = 0, kRaise = 1, kStop = 2 };

    bool used = false;
    std::uint8_t action = kLower;
};

struct SScrElevatorBlock {
    static constexpr std::size_t kSize = 24;

    std::array<SScrElevatorEntry, 6> elevators{};
    std::uint32_t waitUntilDone = 0;

    void Encode(std::uint8_t* payload) const;
    // Empty when the payload is shorter than the block or an action is not lower, raise or stop.
    static std::optional<SScrElevatorBlock> Decode(const std::uint8_t* payload, std::size_t length);
};
