#include "reports/model/options/ImportedPoreDataSet.h"

#include <istream>
#include <ostream>

#include "core/data/ReadWholeOrNothing.h"
#include "core/io/BinaryIO.h"
#include "core/io/StreamBytesLeft.h"

namespace {

// A count the bytes left cannot hold fails before anything is allocated; otherwise the
// array still grows with the bytes actually read.
bool ReadArray(std::istream& in, std::vector<double>& values)
{
    std::uint32_t count = 0;
    if (!ReadLE(in, count) || count > CImportedPoreDataSet::kMaxArrayCount ||
        // A stream that cannot tell its size is given the benefit of the doubt.
        StreamBytesLeft(in).value_or(UINT64_MAX) < std::uint64_t{count} * sizeof(double))
        return false;
    values.clear();
    for (std::uint32_t i = 0; i < count; ++i) {
        double value = 0.0;
        if (!ReadLE(in, value))
            return false;
        values.push_back(value);
    }
    return true;
}

void WriteArray(std::ostream& out, const std::vector<double>& values)
{
    WriteLE(out, static_cast<std::uint32_t>(values.size()));
    for (double value : values)
        WriteLE(out, value);
}

}  // namespace

std::uint16_t CImportedPoreDataSet::Read(std::istream& in)
{
    const bool read = ReadWholeOrNothing<EFailedRead::ResetToDefaults>(
        *this, in, [](CImportedPoreDataSet& copy, std::istream& s) { return copy.CDataContainer::Read(s); });
    if (!read) {
        sizes.clear();
        increments.clear();
        startVolume = endVolume = 0.0;
    }
    return read ? StreamOk(in) : 0;
}

std::size_t CImportedPoreDataSet::GetStoredSize() const
{
    return 1 + static_cast<std::size_t>(name.GetStreamSize()) + 4 + 8 * sizes.size() + 4 + 8 * increments.size() + 16;
}

std::uint16_t CImportedPoreDataSet::ReadBody(std::istream& in)
{
    name.Read(in);
    if (in.fail() || !ReadArray(in, sizes) || !ReadArray(in, increments))
        return 0;
    if (GetVersionMember() >= 2)
        return ReadLE(in, startVolume) && ReadLE(in, endVolume) ? StreamOk(in) : 0;
    // Version 1: one value per size, the first being the volume at the first size.
    startVolume = endVolume = 0.0;
    if (increments.empty() || increments.size() != sizes.size()) {
        sizes.clear();
        increments.clear();
    } else {
        startVolume = increments.front();
        increments.erase(increments.begin());
    }
    return StreamOk(in);
}

std::uint16_t CImportedPoreDataSet::WriteBody(std::ostream& out) const
{
    name.Write(out);
    WriteArray(out, sizes);
    WriteArray(out, increments);
    WriteLE(out, startVolume);
    WriteLE(out, endVolume);
    return StreamOk(out);
}
