#pragma once
// The two blocks with which the analyser's degas ports are started on the operation
// channel (little-endian; bytes not named are sent as 0):
//
// Degas set-up block, message 15, 984 bytes: u8 count n at 0; the port index of entry k
// at 8 + k; entry k (80 bytes) at 24 + 80k: f32 ramp rate, f32 evacuation rate, i16
// target temperature, i16 unrestricted evacuation, i16 vacuum level standard x 1000,
// i16 evacuation time, u16 steps s, i16 hold pressure, u8 backfill on, u8 backfill type
// 1, then per step i < s: f32 ramp rate at 24 + 4i, i16 soak temperature at 48 + 2i,
// u16 soak time at 64 + 2i ("i16" values are truncated toward zero).
//
// Evacuation block, message 16, 28 bytes: u8 count n at 7; the port index of port k at
// 8 + k; f32 evacuation rate at 20, i16 unrestricted evacuation at 24, i16 vacuum set
// point at 26.

#include <array>
#include <cstddef>
#include <cstdint>

class CDegasCond;

class CDegasSetupBlock {
public:
    static constexpr std::size_t kSize = 984;
    static constexpr std::size_t kEntrySize = 80;
    static constexpr std::uint8_t kMaxEntries = 12;
    static constexpr unsigned kRampRateNoticeId = 8621;

    // Appends an entry for the port filled from the conditions. A step's ramp rate is
    // sent held to the ramp-rate range; the first rate per block that shows otherwise
    // than it was entered gives notice 8621 (entered rate, sent rate). False when full.
    bool AddPort(std::uint8_t port, const CDegasCond& conditions);

    std::uint8_t GetCount() const { return m_bytes[0]; }
    const std::uint8_t* GetBytes() const { return m_bytes.data(); }

private:
    std::array<std::uint8_t, kSize> m_bytes{};
    bool m_noticeGiven = false;
};

class CDegasEvacBlock {
public:
    static constexpr std::size_t kSize = 28;
    static constexpr std::uint8_t kMaxPorts = 12;

    // The dialog's evacuation rate, unrestricted evacuation and vacuum set point.
    CDegasEvacBlock(double evacRate, double unrestrictedEvac, double vacuumSetPoint);
    // False when full.
    bool AddPort(std::uint8_t port);

    std::uint8_t GetCount() const { return m_bytes[7]; }
    const std::uint8_t* GetBytes() const { return m_bytes.data(); }

private:
    std::array<std::uint8_t, kSize> m_bytes{};
};
