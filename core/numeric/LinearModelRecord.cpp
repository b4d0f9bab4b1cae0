#include "core/numeric/LinearModelRecord.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <utility>

#include "core/io/BinaryIO.h"

namespace {

template <class T>
void WriteCounted(std::ostream& out, const std::vector<T>& values)
{
    WriteLE(out, static_cast<std::uint32_t>(values.size()));
    for (T value : values)
        WriteLE(out, value);
}

// The values are gathered as they arrive, so a corrupt count cannot claim memory
// that the stream does not back.
template <class T>
bool ReadCounted(std::istream& in, std::vector<T>& values)
{
    constexpr std::uint32_t kReserveAtMost = 4096;
    std::uint32_t count = 0;
    if (!ReadLE(in, count))
        return false;
    if (count > SLinearModelRecord::kMaxStoredCount) {
        in.setstate(std::ios::failbit);
        return false;
    }
    std::vector<T> read;
    read.reserve(std::min(count, kReserveAtMost));
    for (std::uint32_t i = 0; i < count; ++i) {
        T value{};
        if (!ReadLE(in, value))
            return false;
        read.push_back(value);
    }
    values = std::move(read);
    return true;
}

}  // namespace

SLinearModelRecord SLinearModelRecord::StraightLine(double intercept, double slope)
{
    return SLinearModelRecord{{0, 1}, {intercept, slope}};
}

void SLinearModelRecord::Write(std::ostream& out) const
{
    WriteLE(out, kVersion);
    WriteCounted(out, powers);
    WriteCounted(out, coefficients);
}

bool SLinearModelRecord::Read(std::istream& in)
{
    std::uint8_t version = 0;
    if (!ReadLE(in, version))
        return false;
    if (version != kVersion) {
        in.setstate(std::ios::failbit);
        return false;
    }
    return ReadBody(in);
}

bool SLinearModelRecord::ReadBody(std::istream& in)
{
    std::vector<std::uint16_t> readPowers;
    std::vector<double> readCoefficients;
    if (!ReadCounted(in, readPowers) || !ReadCounted(in, readCoefficients))
        return false;
    powers = std::move(readPowers);
    coefficients = std::move(readCoefficients);
    return true;
}
