#include "scripts/records/ValveBlocks.h"

#include "scripts/records/LittleEndianBytes.h"

namespace {

template <class Block>
std::optional<Block> MakeManualBlock(int action, std::uint8_t valve)
{
    Block block;
    typename Block::List* lists[] = {&block.open, &block.close, &block.third};
    if (action < 0 || action > 2 || !lists[action]->Add(valve))
        return std::nullopt;
    return block;
}

}  // namespace

void SScrValveBlock::Encode(std::uint8_t* payload) const
{
    open.Encode(payload);
    close.Encode(payload + 32);
    third.Encode(payload + 64);
    StoreLE(payload + 96, additionalState);
    StoreLE(payload + 100, std::uint32_t{0});
}

std::optional<SScrValveBlock> SScrValveBlock::Decode(const std::uint8_t* payload, std::size_t length)
{
    SScrValveBlock block;
    if (!payload || length < kSize || !List::Decode(payload, block.open) ||
        !List::Decode(payload + 32, block.close) || !List::Decode(payload + 64, block.third))
        return std::nullopt;
    block.additionalState = LoadLE<std::uint32_t>(payload + 96);
    return block;
}

void SScrDegasValveBlock::Encode(std::uint8_t* payload) const
{
    open.Encode(payload);
    close.Encode(payload + 16);
    third.Encode(payload + 32);
}

std::optional<SScrDegasValveBlock> SScrDegasValveBlock::Decode(const std::uint8_t* payload, std::size_t length)
{
    SScrDegasValveBlock block;
    if (!payload || length < kSize || !List::Decode(payload, block.open) ||
        !List::Decode(payload + 16, block.close) || !List::Decode(payload + 32, block.third))
        return std::nullopt;
    return block;
}

std::optional<SScrValveBlock> MakeManualValveBlock(int action, std::uint8_t valve)
{
    return MakeManualBlock<SScrValveBlock>(action, valve);
}

std::optional<SScrDegasValveBlock> MakeManualDegasValveBlock(int action, std::uint8_t valve)
{
    return MakeManualBlock<SScrDegasValveBlock>(action, valve);
}
