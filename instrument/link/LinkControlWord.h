#pragma once
// The 16-bit control word at offset 2 of every data-link frame:
//   bits 0-4   N(R): the last data frame received in order (30 while 0 is expected next)
//   bits 5-9   N(S): the frame's sequence number 0..30, or 31 in a control frame
//   bits 10-14 the channel the payload belongs to (0 in control and acknowledgement frames)
//   bit 15     the payload is compressed

#include <cstdint>

namespace datalink {

// Sequence numbers run modulo 31; at most 30 frames are outstanding, so the window never
// covers the whole sequence space and an acknowledgement is never ambiguous.
inline constexpr std::uint16_t kSequenceCount = 31;
inline constexpr std::int32_t kWindow = 30;
inline constexpr std::uint32_t kChannelCount = 32;
inline constexpr std::uint16_t kControlSequence = 31;

inline constexpr std::uint16_t kResetRequest = 0x03E0;
inline constexpr std::uint16_t kResetAcknowledge = 0x03FF;
inline constexpr std::uint16_t kKeepAlive = 0x03FE;
inline constexpr std::uint16_t kCompressedBit = 0x8000;
// The low ten bits that identify the reset acknowledge, whatever the channel bits say.
inline constexpr std::uint16_t kControlMask = 0x03FF;

// The check word and the control word: the frame's first four bytes.
inline constexpr std::uint32_t kFrameHeaderSize = 4;

inline std::uint16_t ReceivedNumber(std::uint16_t control) { return control & 0x1F; }
inline std::uint16_t SequenceNumber(std::uint16_t control) { return (control >> 5) & 0x1F; }
inline std::uint32_t ChannelNumber(std::uint16_t control) { return (control >> 10) & 0x1F; }
inline bool IsCompressed(std::uint16_t control) { return (control & kCompressedBit) != 0; }

inline std::uint16_t NextSequence(std::uint16_t sequence) {
    return static_cast<std::uint16_t>((sequence + 1) % kSequenceCount);
}

// N(R) as sent: the sequence number before the one expected next.
inline std::uint16_t LastInOrder(std::uint16_t receiveNext) {
    return receiveNext == 0 ? kSequenceCount - 1 : static_cast<std::uint16_t>(receiveNext - 1);
}

inline std::uint16_t MakeControlWord(std::uint32_t channel, std::uint16_t sequence, std::uint16_t receiveNext) {
    return static_cast<std::uint16_t>((channel & 0x1F) * 1024 + (sequence & 0x1F) * 32 + LastInOrder(receiveNext));
}

// Writes and reads the frame header: check word, then control word, both little-endian.
inline void WriteFrameHeader(std::uint8_t* header, std::uint16_t check, std::uint16_t control) {
    header[0] = static_cast<std::uint8_t>(check);
    header[1] = static_cast<std::uint8_t>(check >> 8);
    header[2] = static_cast<std::uint8_t>(control);
    header[3] = static_cast<std::uint8_t>(control >> 8);
}
inline std::uint16_t ReadWord(const std::uint8_t* bytes) {
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

} // namespace datalink
