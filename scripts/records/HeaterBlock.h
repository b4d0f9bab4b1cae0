#pragma once
// Payload of record 13 (296 bytes): the twelve degas heaters set at once.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

struct SScrHeaterEntry {
    double target = 0;  // as sent: degrees Celsius plus one half (see SScrHeaterBlock::WireTarget)
    double rate = 0;
    bool used = false;
    bool on = false;
};

struct SScrHeaterBlock {
    static constexpr std::size_t kSize = 296;
    static constexpr std::size_t kEntrySize = 24;

    std::array<SScrHeaterEntry, 12> heaters{};
    std::uint32_t waitUntilDone = 0;

    // The analyser takes a heater's target in degrees Celsius plus one half,
    // converted with 273.15 in single precision as it always has been.
    static double WireTarget(double kelvin);

    // Sets one heater from a step's values (target in kelvin). False for an index above 11.
    bool SetHeater(std::size_t index, bool used, bool on, double targetKelvin, double rate);

    // Target and rate go out only for a heater that is used and on, and the on
    // field only for a heater that is used; everything else is sent as zero.
    void Encode(std::uint8_t* payload) const;
    // Empty when the payload is shorter than the block.
    static std::optional<SScrHeaterBlock> Decode(const std::uint8_t* payload, std::size_t length);
};
