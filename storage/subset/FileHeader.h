#pragma once
// The 32 bytes at the start of every subset file:
//   0  12  signature "^vORX##&&FS" and a zero byte ("C++ IS GOOD" and a zero byte
//          is the legacy signature, accepted when read)
//  12   2  format version "02" ("01" accepted when read)
//  14   2  "00"
//  16   4  creation time     } seconds since 1970 UTC, the low 32 bits
//  20   4  modification time }
//  24   4  u32 offset of the directory block (of its block header)
//  28   4  u32 body length of the directory block

#include <cstddef>
#include <cstdint>
#include <functional>

struct SFileHeader {
    static constexpr std::size_t kSize = 32;
    static constexpr std::uint32_t kNoDirectory = 0xFFFFFFFF;

    char signature[12] = {};
    char version[2] = {};
    char reserved[2] = {};
    std::int32_t created = 0;
    std::int32_t modified = 0;
    std::uint32_t directoryOffset = kNoDirectory;
    std::uint32_t directoryLength = kNoDirectory;

    void ToBytes(unsigned char (&bytes)[kSize]) const;
    static SFileHeader FromBytes(const unsigned char (&bytes)[kSize]);

    // The format version is "01": its directory's free list is not read.
    bool IsVersion01() const { return version[0] == '0' && version[1] == '1'; }
};

// Signature, "02", "00", the current time twice, 0xFFFFFFFF in both directory fields.
void InitFileHeader(SFileHeader& header);
// One of the two signatures (with its zero byte), "02" or "01", then "00".
bool CheckFileHeader(const SFileHeader& header);

namespace NSubsetFile {

// Seconds since 1970 UTC as the subset files keep them: the low 32 bits.
std::int32_t HeaderTime(std::int64_t seconds);

// The clock of the subset files (the system clock unless a test sets another);
// an empty function restores the system clock.
using Clock = std::function<std::int64_t()>;
void SetClock(Clock clock);
std::int64_t Now();

}  // namespace NSubsetFile
