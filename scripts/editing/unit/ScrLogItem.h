#pragma once
// CScrLogItem: one item of a running script's log as the analyser delivers it (a data
// item of the script channel), read in place. Little-endian: offset 0 the item's length,
// 2 its number, 4 the milliseconds since the script started; the handlers of the owning
// instrument read the rest (message id at 8, destination flags at 10, kind at 12,
// arguments from 16). Nothing is read past the delivered bytes: a field beyond them
// reads 0, so an item shorter than 8 bytes has elapsed 0 (it is timed now).

#include <cstddef>
#include <cstdint>

class CScrLogItem {
public:
    static constexpr std::size_t kLengthAt = 0;
    static constexpr std::size_t kNumberAt = 2;
    static constexpr std::size_t kElapsedAt = 4;
    static constexpr std::size_t kMessageIdAt = 8;
    static constexpr std::size_t kFlagsAt = 10;
    static constexpr std::size_t kKindAt = 12;
    static constexpr std::size_t kArgumentsAt = 16;

    // The bytes stay the caller's and must outlive the item.
    CScrLogItem(const std::uint8_t* bytes, std::uint16_t size) : m_bytes(bytes), m_size(bytes ? size : 0) {}

    std::uint16_t GetLength() const { return Word(kLengthAt); }
    std::uint16_t GetNumber() const { return Word(kNumberAt); }
    std::uint32_t GetElapsed() const { return Long(kElapsedAt); }

    // A 16- or 32-bit field at the offset; 0 when it does not lie wholly inside the item.
    std::uint16_t Word(std::size_t offset) const;
    std::uint32_t Long(std::size_t offset) const;

    const std::uint8_t* GetBytes() const { return m_bytes; }
    std::uint16_t GetSize() const { return m_size; }

private:
    const std::uint8_t* m_bytes;
    std::uint16_t m_size;
};
