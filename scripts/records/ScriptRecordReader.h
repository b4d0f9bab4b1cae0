#pragma once
// Walks the records of a received script, one frame at a time, without ever
// reading past the end of the bytes. A frame that is cut short, has a negative
// length or a length that is not a multiple of 8 stops the walk: the rest of
// the script cannot be framed and is refused, not guessed at.

#include <cstddef>
#include <cstdint>

struct SScrRecord {
    std::int32_t opcode = 0;
    const std::uint8_t* payload = nullptr;  // points into the script; valid while the bytes are
    std::uint32_t length = 0;
};

class CScrRecordReader {
public:
    enum EResult { kRecord, kEnd, kMalformed };

    CScrRecordReader(const std::uint8_t* bytes, std::size_t size);

    // The next record; kEnd after the last one; kMalformed (for good) at a bad frame.
    EResult Next(SScrRecord& record);

    // Where the next record starts (for a malformed script: where the bad frame starts).
    std::size_t GetOffset() const { return m_offset; }

    // True when the whole script is a sequence of well-formed frames.
    static bool IsWellFormed(const std::uint8_t* bytes, std::size_t size);

private:
    const std::uint8_t* m_bytes;
    std::size_t m_size;
    std::size_t m_offset = 0;
    bool m_malformed = false;
};
