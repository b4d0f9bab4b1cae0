/*
 * Reads arbitrary bytes, after a leading system version byte, as the array of degas samples. An
 * accepted array is written, read into a second array and written again, and the two outputs must
 * match. The input itself is not compared, so an older layout may be rewritten in another form.
 */
#include "tests/fuzz/DegasSystemRecordFuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "operation/degas/DegasSampleArray.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

constexpr char kSystemVersion = 1;

std::string U16(std::uint16_t value) { return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)}; }

// A port holding a sample whose stored file is the path (ASCII).
std::string Port(const std::string& path, std::uint16_t endKind, bool withEndKind = true)
{
    std::string out = U16(1) + std::string("\x01\x10\x20\x30\x40", 5) + std::string("\xE0\x01\x00\xE0\x01\x00", 6);
    // Counts bytes, not characters, and includes the terminator: the 12 characters of /data/S1.SMP
    // give 2 * 13 = 26. An empty path gives 0 and gets no terminator.
    const std::uint32_t count = path.empty() ? 0 : static_cast<std::uint32_t>(2 * (path.size() + 1));
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>(count >> (8 * i)));
    for (char c : path)
        out += U16(static_cast<std::uint8_t>(c));
    if (!path.empty())
        out += U16(0);
    return withEndKind ? out + U16(endKind) : out;
}

std::string EmptyPorts(int count, bool withEndKind = true)
{
    std::string out;
    // An empty port takes four bytes with its end kind and two without, so twelve take 48 or 24.
    for (int i = 0; i < count; ++i)
        out += withEndKind ? U16(0) + U16(0) : U16(0);
    return out;
}

}  // namespace

int FuzzDegasSystemRecord(const std::uint8_t* data, std::size_t size)
{
    // Other system versions end here, before the array sees any bytes.
    if (size == 0 || data[0] != kSystemVersion)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    CDegasSampleArray samples(nullptr, nullptr);
    std::istringstream in(bytes);
    if (samples.Read(in) == 0)
        return 0;
    std::ostringstream out;
    Check(samples.Write(out) != 0, "a record read writes");
    Check(out.str().size() == samples.GetStoredSize(), "the record has its stored size");
    CDegasSampleArray again(nullptr, nullptr);
    std::istringstream second(out.str());
    Check(again.Read(second) != 0, "the written record reads");
    std::ostringstream rewritten;
    again.Write(rewritten);
    Check(rewritten.str() == out.str(), "the written record reads to the same bytes");
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeDegasSystemRecordSeeds()
{
    const std::string system(1, kSystemVersion);
    // The full layouts add up to 12 ports, as in 3 + 1 + 8. The cut one stops 12 bytes into its
    // port, before the path's byte count.
    return {
        {"seed-empty", system + "\x02" + EmptyPorts(12)},
        {"seed-one-port", system + "\x02" + Port("/data/S1.SMP", 1) + EmptyPorts(11)},
        {"seed-version-1", system + "\x01" + EmptyPorts(3, false) + Port("/data/S2.SMP", 0, false) + EmptyPorts(8, false)},
        {"seed-no-document", system + "\x02" + EmptyPorts(5) + Port("", 0) + EmptyPorts(6)},
        {"seed-cut", system + "\x02" + Port("/data/S1.SMP", 1).substr(0, 12)},
        {"seed-newer", system + "\x03" + EmptyPorts(12)},
    };
}
