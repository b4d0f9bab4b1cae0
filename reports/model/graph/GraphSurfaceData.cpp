#include "reports/model/graph/GraphSurfaceData.h"

#include <istream>
#include <ostream>
#include <utility>

#include "core/io/BinaryIO.h"

namespace {

constexpr std::uint8_t kFirstVersionWithExtraColumn = 2;

}  // namespace

void CRSGraphSurfaceData::Write(std::ostream& out) const
{
    WriteLE<std::uint8_t>(out, kRecordVersion);
    for (std::uint32_t word : words)
        WriteLE<std::uint32_t>(out, word);
    WriteLE<std::uint32_t>(out, fifthWord);
    const std::size_t count = entries.size() > 0xFFFF ? 0xFFFF : entries.size();
    WriteLE<std::uint16_t>(out, static_cast<std::uint16_t>(count));
    for (std::size_t i = 0; i < count; ++i)
        WriteLE<std::uint32_t>(out, entries[i]);
}

bool CRSGraphSurfaceData::Read(std::istream& in)
{
    std::uint8_t version = 0;
    if (!ReadLE(in, version))
        return false;
    if (version < 1 || version > kRecordVersion) {
        in.setstate(std::ios::failbit);
        return false;
    }
    CRSGraphSurfaceData read;
    for (std::uint32_t& word : read.words)
        ReadLE(in, word);
    if (version >= kFirstVersionWithExtraColumn)
        ReadLE(in, read.fifthWord);
    std::uint16_t count = 0;
    ReadLE(in, count);
    // Read one by one: a count the record does not back stops at the end of the data.
    for (std::uint16_t i = 0; i < count && in.good(); ++i) {
        std::uint32_t entry = 0;
        if (ReadLE(in, entry))
            read.entries.push_back(entry);
    }
    if (in.fail())
        return false;
    *this = std::move(read);
    return true;
}

void CRSGraphSurfaceData::ResolveColumns(CDataSetColumnList& list)
{
    const auto find = [&list](std::uint32_t id) -> CDataSetColumn* {
        for (CDataSetColumnNode& node : list) {
            if (node.GetObject()->GetId() == id)
                return node.GetObject();
        }
        return nullptr;
    };
    xColumn = find(words[3]);
    columns.clear();
    columns.reserve(entries.size());
    for (std::uint32_t id : entries)
        columns.push_back(find(id));
    extraColumn = fifthWord != 0 ? find(fifthWord) : nullptr;
}
