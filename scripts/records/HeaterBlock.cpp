/*
 * Converts the heater block to and from its bytes: twelve entries of 24 bytes, then the wait flag
 * at byte 288 and four zero bytes.
 */
#include "scripts/records/HeaterBlock.h"

#include "scripts/records/LittleEndianBytes.h"

// For example, 373.15 K gives about 100.500006; the small excess comes from the single-precision
// constant.
double SScrHeaterBlock::WireTarget(double kelvin)
{
    return kelvin - static_cast<double>(273.15f) + 0.5;
}

bool SScrHeaterBlock::SetHeater(std::size_t index, bool used, bool on, double targetKelvin, double rate)
{
    if (index >= heaters.size())
        return false;
    // The values are stored even for a heater that is unused or off; Encode leaves them out later.
    heaters[index] = {WireTarget(targetKelvin), rate, used, on};
    return true;
}

void SScrHeaterBlock::Encode(std::uint8_t* payload) const
{
    for (std::size_t i = 0; i < heaters.size(); ++i) {
        const SScrHeaterEntry& heater = heaters[i];
        std::uint8_t* entry = payload + kEntrySize * i;
        // A heater that is used but off goes out with used 1 and zeros for on, target and rate.
        const bool running = heater.used && heater.on;
        StoreLE(entry, running ? heater.target : 0.0);
        StoreLE(entry + 8, running ? heater.rate : 0.0);
        StoreLE(entry + 16, std::uint32_t{heater.used ? 1u : 0u});
        StoreLE(entry + 20, std::uint32_t{running ? 1u : 0u});
    }
    StoreLE(payload + 288, waitUntilDone);
    StoreLE(payload + 292, std::uint32_t{0});
}

std::optional<SScrHeaterBlock> SScrHeaterBlock::Decode(const std::uint8_t* payload, std::size_t length)
{
    if (!payload || length < kSize)
        return std::nullopt;
    SScrHeaterBlock block;
    for (std::size_t i = 0; i < block.heaters.size(); ++i) {
        const std::uint8_t* entry = payload + kEntrySize * i;
        // The target stays in its sent form and is not turned back into kelvin.
        block.heaters[i] = {LoadLE<double>(entry), LoadLE<double>(entry + 8),
                            LoadLE<std::uint32_t>(entry + 16) != 0, LoadLE<std::uint32_t>(entry + 20) != 0};
    }
    block.waitUntilDone = LoadLE<std::uint32_t>(payload + 288);
    return block;
}
