#pragma once
// SIoStatus: a result word of a kind (bits 0-3) and a signed 12-bit code (bits
// 4-15). Segments use kind 5 (open; kind 4 counts as open too) and kind 1 (closed,
// the code telling why); other parts use the same word as a general result.

#include <cstdint>

struct SIoStatus {
    static constexpr int kClosed = 1;
    static constexpr int kOpenPartial = 4;
    static constexpr int kOpen = 5;

    std::uint32_t word = 0;

    SIoStatus() = default;
    SIoStatus(int kind, int code) { Set(kind, code); }

    void SetKind(int kind) { word = static_cast<std::uint32_t>(kind) & 0xF; }
    void Set(int kind, int code)
    {
        word = (static_cast<std::uint32_t>(kind) & 0xF) | ((static_cast<std::uint32_t>(code) & 0xFFF) << 4);
    }
    int GetKind() const { return static_cast<int>(word & 0xF); }
    // The code with its sign (bit 15 of the word is the sign of the 12 bits).
    int GetCode() const
    {
        const int code = static_cast<int>((word >> 4) & 0xFFF);
        return code >= 0x800 ? code - 0x1000 : code;
    }
    bool IsOpen() const { return GetKind() == kOpen || GetKind() == kOpenPartial; }
    bool operator==(const SIoStatus& other) const { return (word & 0xFFFF) == (other.word & 0xFFFF); }
};
