#include "scripts/steps/AnalyserChannels.h"

#include <array>

#include "storage/instrumentkinds/InstrumentFileNames.h"

namespace {

// The channel names take the ids from this one on, in channel order.
constexpr std::int32_t kFirstChannelName = 34050;

// Pressures and rates with four decimals, temperatures and volumes with two.
constexpr std::uint16_t kPrecision[kAnalyserChannelCount] = {
    4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,  // manifold, sample and Po pressures
    2, 4, 2, 2, 4, 4,                             // temperature, vacuum, volumes, degas pressures
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,           // degas heaters
    2, 2, 4, 2, 0, 2, 0, 0, 0, 0, 0, 0};          // volumes, leak rate, servos, elevators

// The string id of each channel's native unit (0: none), kept in the high half of the
// entry's value id.
constexpr std::int32_t kMmHg = 34450;
constexpr std::int32_t kCelsius = 34451;
constexpr std::int32_t kCubicCm = 34452;
constexpr std::int32_t kMmHgPerMinute = 34453;
constexpr std::int32_t kMillimetre = 34454;
constexpr std::int32_t kUnit[kAnalyserChannelCount] = {
    kMmHg, kMmHg, kMmHg, kMmHg, kMmHg, kMmHg, kMmHg, kMmHg, kMmHg, kMmHg, kMmHg, kMmHg, kMmHg, kMmHg, kMmHg,
    kCelsius, kMmHg, kCubicCm, kCubicCm, kMmHg, kMmHg,
    kCelsius, kCelsius, kCelsius, kCelsius, kCelsius, kCelsius, kCelsius, kCelsius, kCelsius, kCelsius, kCelsius, kCelsius,
    kCubicCm, kCubicCm, kMmHgPerMinute, kMmHg, 0, kMmHg,
    kMillimetre, kMillimetre, kMillimetre, kMillimetre, kMillimetre, kMillimetre};

}  // namespace

const std::int16_t* AnalyserChannelNumbers()
{
    static const auto numbers = [] {
        std::array<std::int16_t, kAnalyserChannelCount> values{};
        for (std::int16_t i = 0; i < kAnalyserChannelCount; ++i)
            values[static_cast<std::size_t>(i)] = i;
        return values;
    }();
    return numbers.data();
}

const SValueFormatEntry* AnalyserChannelTable()
{
    static const auto table = [] {
        std::array<SValueFormatEntry, kAnalyserChannelCount> entries{};
        for (std::int32_t i = 0; i < kAnalyserChannelCount; ++i)
            entries[static_cast<std::size_t>(i)] = {(kFirstChannelName + i) | (kUnit[i] << 16), 10, kPrecision[i], 0};
        return entries;
    }();
    return table.data();
}
