/*
 * Converts the subset file header between its struct and its 32 stored bytes, fills in a new one
 * and judges one that was read. Fields are placed at fixed positions, low byte first, so the
 * stored form depends neither on struct padding nor on the machine's byte order. FromBytes judges
 * nothing; CheckFileHeader is the separate step that does. The times of a new header come from a
 * replaceable clock shared by the whole program.
 */
#include "storage/subset/FileHeader.h"

#include <cstring>
#include <ctime>

namespace {

// Eleven characters and the terminating zero fill the 12 bytes exactly, so copies and comparisons
// over 12 bytes include the zero.
constexpr char kSignature[12] = "^vORX##&&FS";
constexpr char kLegacySignature[12] = "C++ IS GOOD";

// Low byte first: 0x11223344 is stored as 44 33 22 11.
void PutU32(unsigned char* at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * i));
}

std::uint32_t GetU32(const unsigned char* at)
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(at[i]) << (8 * i);
    return value;
}

NSubsetFile::Clock& ClockFunction()
{
    // Built on first use, so it is ready whichever of SetClock and Now is called first.
    static NSubsetFile::Clock clock;
    return clock;
}

}  // namespace

void SFileHeader::ToBytes(unsigned char (&bytes)[kSize]) const
{
    std::memcpy(bytes, signature, 12);
    std::memcpy(bytes + 12, version, 2);
    std::memcpy(bytes + 14, reserved, 2);
    PutU32(bytes + 16, static_cast<std::uint32_t>(created));
    PutU32(bytes + 20, static_cast<std::uint32_t>(modified));
    PutU32(bytes + 24, directoryOffset);
    PutU32(bytes + 28, directoryLength);
}

SFileHeader SFileHeader::FromBytes(const unsigned char (&bytes)[kSize])
{
    SFileHeader header;
    std::memcpy(header.signature, bytes, 12);
    std::memcpy(header.version, bytes + 12, 2);
    std::memcpy(header.reserved, bytes + 14, 2);
    header.created = static_cast<std::int32_t>(GetU32(bytes + 16));
    header.modified = static_cast<std::int32_t>(GetU32(bytes + 20));
    header.directoryOffset = GetU32(bytes + 24);
    header.directoryLength = GetU32(bytes + 28);
    return header;
}

void InitFileHeader(SFileHeader& header)
{
    std::memcpy(header.signature, kSignature, 12);
    std::memcpy(header.version, "02", 2);
    std::memcpy(header.reserved, "00", 2);
    // The clock is read once, so both times of a new header are equal.
    header.created = header.modified = NSubsetFile::HeaderTime(NSubsetFile::Now());
    header.directoryOffset = SFileHeader::kNoDirectory;
    header.directoryLength = SFileHeader::kNoDirectory;
}

bool CheckFileHeader(const SFileHeader& header)
{
    const bool signature = std::memcmp(header.signature, kSignature, 12) == 0 ||
                           std::memcmp(header.signature, kLegacySignature, 12) == 0;
    const bool version = header.version[0] == '0' && (header.version[1] == '2' || header.version[1] == '1');
    return signature && version && header.reserved[0] == '0' && header.reserved[1] == '0';
}

namespace NSubsetFile {

std::int32_t HeaderTime(std::int64_t seconds)
{
    // Going through unsigned types drops the high bits: 2147483648 becomes -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(seconds)));
}

void SetClock(Clock clock)
{
    ClockFunction() = std::move(clock);
}

std::int64_t Now()
{
    const Clock& clock = ClockFunction();
    return clock ? clock() : static_cast<std::int64_t>(std::time(nullptr));
}

}  // namespace NSubsetFile
