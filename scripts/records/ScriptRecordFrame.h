#pragma once
// The frame of every instrument-script record: a signed 32-bit opcode, a signed
// 32-bit payload length and the payload, little-endian, records back to back.
// Payload lengths are multiples of 8, so every record starts 8-aligned.

#include <cstddef>
#include <cstdint>

namespace ScrFrame {

inline constexpr std::size_t kHeaderSize = 8;

// Variable payload parts (channel numbers, condition bytes) are padded to this.
inline constexpr std::size_t kPayloadAlignment = 8;

constexpr std::size_t PaddedLength(std::size_t n)
{
    return (n + kPayloadAlignment - 1) / kPayloadAlignment * kPayloadAlignment;
}

// The control records shared by every script kind.
enum EControlRecord : std::int32_t {
    kScriptBegin = 0x7FF0,
    kRepeatStartCounted = 0x7FF2,
    kRepeatStop = 0x7FF3,
    kRepeatStartConditional = 0x7FF5,
    kIfStart = 0x7FF6,
    kIfStop = 0x7FF7,
    kRecordingsDeclared = 0x7FF8,
    kRecordingDeclared = 0x7FF9,
    kRecordStart = 0x7FFA,
    kRecordStop = 0x7FFB,
    kStoreRecording = 0x7FFC,
    kStepMarker = 0x7FFD,
};

// Conditional repeat kinds carried in 0x7FF5.
enum ERepeatConditionKind : std::uint16_t {
    kPressureRateCondition = 0,
    kOutgasRateCondition = 1,
};

}  // namespace ScrFrame
