#pragma once
// Hand-built stored records of the degas system (block 1076) for the tests: version 1,
// the samples' record (version 2 or 1), per port a present word, the sample's record
// (version 1, u32 start time, the stored file specification) and the end kind.

#include <cstdint>
#include <map>
#include <string>

namespace degastest {

struct SPortRecord {
    std::string path;
    std::uint32_t startTime = 0;
    std::uint16_t endKind = 0;
};

inline void PutU16(std::string& out, std::uint16_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

inline void PutU32(std::string& out, std::uint32_t value)
{
    PutU16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    PutU16(out, static_cast<std::uint16_t>(value >> 16));
}

// The stored form of a file specification with an ASCII path.
inline std::string StoredPath(const std::string& path)
{
    std::string out = "\xE0\x01";
    out += '\0';
    out += '\xE0';
    PutU16(out, 1);
    PutU32(out, path.empty() ? 0 : static_cast<std::uint32_t>(2 * (path.size() + 1)));
    for (char c : path)
        PutU16(out, static_cast<std::uint8_t>(c));
    if (!path.empty())
        PutU16(out, 0);
    return out;
}

inline std::string SystemRecord(const std::map<int, SPortRecord>& ports, std::uint8_t arrayVersion = 2)
{
    std::string out;
    out += '\x01';
    out += static_cast<char>(arrayVersion);
    for (int port = 0; port < 12; ++port) {
        const auto found = ports.find(port);
        PutU16(out, found != ports.end() ? 1 : 0);
        if (found != ports.end()) {
            out += '\x01';
            PutU32(out, found->second.startTime);
            out += StoredPath(found->second.path);
        }
        if (arrayVersion >= 2)
            PutU16(out, found != ports.end() ? found->second.endKind : 0);
    }
    return out;
}

}  // namespace degastest
