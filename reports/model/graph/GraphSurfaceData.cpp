#include "reports/model/graph/GraphSurfaceData.h"

#include <istream>
#include <ostream>
#include <utility>

#include "core/io/BinaryIO.h"
#include "core/numeric/FloatTail.h"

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

namespace {

const std::vector<double>* Numbers(const CDataSetColumn* column)
{
    return column != nullptr && column->GetKind() == kColumnNumbers ? &column->GetNumbers() : nullptr;
}

}  // namespace

SSheetExtent CRSGraphSurfaceData::WriteCells(CSheetWriter& sheet, int row, int column) const
{
    const std::vector<double>* x = Numbers(xColumn);
    if (x == nullptr)
        return {};
    for (std::size_t i = 0; i < x->size(); ++i) {
        const int r = row + static_cast<int>(i);
        sheet.PutNumber(r, column, WithoutFloatTail((*x)[i]));
        for (std::size_t k = 0; k < columns.size(); ++k) {
            const std::vector<double>* values = Numbers(columns[k]);
            if (values != nullptr && i < values->size())
                sheet.PutNumber(r, column + 1 + static_cast<int>(k), WithoutFloatTail((*values)[i]));
        }
    }
    return {static_cast<std::int32_t>(x->size()), static_cast<std::int32_t>(columns.size() + 1)};
}
