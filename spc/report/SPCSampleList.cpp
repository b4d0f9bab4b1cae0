#include "spc/report/SPCSampleList.h"

#include <istream>

#include "core/io/BinaryIO.h"
#include "core/io/StreamBytesLeft.h"
#include "core/text/Str.h"

namespace {

constexpr std::uint8_t kOldVersion = 1;
// Version, count and the ignored field of the file table, and the least bytes of a
// stored specification.
constexpr std::uint64_t kTableHead = 5;
constexpr std::uint64_t kLeastSpecBytes = 4;

// Whether the file table at the read position could hold its count of specifications.
bool FileTableFits(std::istream& in)
{
    const std::streampos start = in.tellg();
    std::uint8_t version = 0;
    std::uint16_t count = 0;
    const bool read = ReadLE(in, version) && ReadLE(in, count);
    in.clear();
    in.seekg(start);
    if (!read)
        return false;
    const std::optional<std::uint64_t> left = StreamBytesLeft(in);
    return !left || kTableHead + kLeastSpecBytes * (std::uint64_t{count} + 1) <= *left;
}

}  // namespace

CSPCSampleList::CSPCSampleList() = default;

CSPCSampleList::~CSPCSampleList() = default;

void CSPCSampleList::SetDefaults()
{
    m_files.SetDefaults();
    m_files.Clear();
    m_allSamples = 0;
}

std::size_t CSPCSampleList::GetStoredSize() const
{
    return m_files.GetStoredSize() + 3;
}

std::uint16_t CSPCSampleList::ReadBody(std::istream& in)
{
    if (!ReadLE(in, m_allSamples))
        return 0;
    if (GetVersionMember() == kOldVersion) {
        CStr dropped;
        dropped.Read(in);
        if (!in)
            return 0;
    }
    if (!FileTableFits(in)) {
        in.setstate(std::ios::failbit);
        return 0;
    }
    return m_files.Read(in);
}

std::uint16_t CSPCSampleList::WriteBody(std::ostream& out) const
{
    WriteLE(out, m_allSamples);
    return m_files.Write(out);
}
