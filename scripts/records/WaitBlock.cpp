#include "scripts/records/WaitBlock.h"

#include "scripts/records/LittleEndianBytes.h"

void SScrWaitBlock::Encode(std::uint8_t* payload) const
{
    StoreLE(payload, limit);
    StoreLE(payload + 8, timeoutMs);
    payload[12] = timeoutOn;
    payload[13] = selector;
    StoreLE(payload + 14, sensor);
}

std::optional<SScrWaitBlock> SScrWaitBlock::Decode(const std::uint8_t* payload, std::size_t length)
{
    if (!payload || length < kSize)
        return std::nullopt;
    SScrWaitBlock block;
    block.limit = LoadLE<double>(payload);
    block.timeoutMs = LoadLE<std::uint32_t>(payload + 8);
    block.timeoutOn = payload[12];
    block.selector = payload[13];
    block.sensor = LoadLE<std::uint16_t>(payload + 14);
    return block;
}
