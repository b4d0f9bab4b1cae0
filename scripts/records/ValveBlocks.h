#pragma once
// Valve switching blocks: three lists of valve numbers (to open, to close, and a
// third action), one byte per valve, each list ended by the first number that
// is not a valve. Record 10 carries the analyser's block, record 12 the degas side's.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// One list in a slot of `SlotSize` bytes; valves are 0..Terminator-1.
template <std::uint8_t Terminator, std::size_t SlotSize>
class TScrValveList {
public:
    static constexpr std::uint8_t kTerminator = Terminator;
    static constexpr std::size_t kMaxValves = SlotSize - 1;  // the terminator always fits

    // False (and nothing added) for a number that is not a valve or a full list.
    bool Add(std::uint8_t valve)
    {
        if (valve >= Terminator || m_count == kMaxValves)
            return false;
        m_valves[m_count++] = valve;
        return true;
    }
    std::size_t Count() const { return m_count; }
    std::uint8_t operator[](std::size_t i) const { return m_valves[i]; }

    // Valves, terminator, then zero bytes to the end of the slot.
    void Encode(std::uint8_t* slot) const
    {
        for (std::size_t i = 0; i < SlotSize; ++i)
            slot[i] = i < m_count ? m_valves[i] : (i == m_count ? Terminator : 0);
    }
    // False when the slot holds no terminator or a byte above it before the terminator.
    static bool Decode(const std::uint8_t* slot, TScrValveList& list)
    {
        list = {};
        for (std::size_t i = 0; i < SlotSize; ++i) {
            if (slot[i] == Terminator)
                return true;
            if (slot[i] > Terminator || i == kMaxValves)
                return false;
            list.m_valves[list.m_count++] = slot[i];
        }
        return false;
    }

private:
    std::array<std::uint8_t, kMaxValves> m_valves{};
    std::size_t m_count = 0;
};

// Payload of record 10 (104 bytes): the analyser's valves 0..24.
struct SScrValveBlock {
    static constexpr std::size_t kSize = 104;
    using List = TScrValveList<25, 32>;

    // The state of the set-valves step's additional item.
    enum EAdditionalState : std::uint32_t { kAdditionalOpen = 0, kAdditionalClose = 1, kAdditionalOther = 2 };

    List open;
    List close;
    List third;
    std::uint32_t additionalState = kAdditionalOpen;

    void Encode(std::uint8_t* payload) const;
    // Empty when the payload is shorter than the block or a list is malformed.
    static std::optional<SScrValveBlock> Decode(const std::uint8_t* payload, std::size_t length);
};

// Payload of record 12 (48 bytes): the degas side's valves 0..14.
struct SScrDegasValveBlock {
    static constexpr std::size_t kSize = 48;
    using List = TScrValveList<15, 16>;

    List open;
    List close;
    List third;

    void Encode(std::uint8_t* payload) const;
    static std::optional<SScrDegasValveBlock> Decode(const std::uint8_t* payload, std::size_t length);
};

// The block of one manual valve command: the valve alone in the list of the
// widget's action (0 open, 1 close, 2 third), the other lists empty.
// Empty for an action above 2 or a number that is not a valve.
std::optional<SScrValveBlock> MakeManualValveBlock(int action, std::uint8_t valve);
std::optional<SScrDegasValveBlock> MakeManualDegasValveBlock(int action, std::uint8_t valve);
