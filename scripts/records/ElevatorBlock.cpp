/*
 * Converts the elevator block to and from its bytes: a used flag and an action per elevator from
 * byte 0, and the wait flag at byte 16.
 */
#include "scripts/records/ElevatorBlock.h"

#include <cstring>

#include "scripts/records/LittleEndianBytes.h"

void SScrElevatorBlock::Encode(std::uint8_t* payload) const
{
    // Bytes 12 to 15 and 20 to 23 are not written below and go out as zero.
    std::memset(payload, 0, kSize);
    for (std::size_t i = 0; i < elevators.size(); ++i) {
        payload[2 * i] = elevators[i].used ? 1 : 0;
        payload[2 * i + 1] = elevators[i].action;
    }
    StoreLE(payload + 16, waitUntilDone);
}

std::optional<SScrElevatorBlock> SScrElevatorBlock::Decode(const std::uint8_t* payload, std::size_t length)
{
    if (!payload || length < kSize)
        return std::nullopt;
    SScrElevatorBlock block;
    for (std::size_t i = 0; i < block.elevators.size(); ++i) {
        const std::uint8_t action = payload[2 * i + 1];
        // An unknown action rejects the whole block, even when its elevator is marked unused.
        if (action > SScrElevatorEntry::kStop)
            return std::nullopt;
        block.elevators[i] = {payload[2 * i] != 0, action};
    }
    block.waitUntilDone = LoadLE<std::uint32_t>(payload + 16);
    return block;
}
