/*
 * Keeps equal-sized rows back to back in one growing byte buffer and moves them to and from the
 * run's file. The constructor reads a stored block or starts an empty one; AppendRecord then adds
 * rows at m_used, and GetRow finds them by their fixed size. Writing first asks the file's other
 * holders through the block's section code and falls back to the shared write when one refuses.
 * m_used, m_rowCount and m_values must agree, because the stored row count and value count are
 * what ReadBody derives the byte count from.
 */
#include "service/rows/ScrCollDataBlock.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "service/rows/ScrCollectedData.h"
#include "storage/hub/BaseRequest.h"
#include "storage/sections/RunFileSharing.h"

CScrCollDataBlock::CScrCollDataBlock(std::uint16_t blockId, std::uint16_t rowCount, CScrCollectedData* owner)
    : CCoordSubset(owner), m_blockId(blockId)
{
    if (rowCount != 0) {
        Open();
        // The stored row count must equal the one in the table's list. On a mismatch the block is
        // emptied and marked unreadable, so the table refuses it instead of counting rows wrongly.
        m_readable = IsOpen() && GetFile() && m_rowCount == rowCount;
        if (!m_readable)
            SetDefaults();
    } else {
        OpenNoRead();
    }
}

CScrCollDataBlock::~CScrCollDataBlock() = default;

int CScrCollDataBlock::WriteToFile(CSubsetFile* file)
{
    if (!IsOpen() || !file)
        return 0;
    const CSectionWriteCode code(*this, *file);
    if (code.IsNull())
        return 0;
    CBaseRequest request(kRunFileWriteKind, 0, 0);
    return code.IsRefused(request) ? WriteSectionShared(*this, *file) : CCoordSubset::WriteToFile(file);
}

int CScrCollDataBlock::AnswerRequest(const SHubCode& code, CBaseRequest& request)
{
    return AnswerRunFileWrite(*this, code, request, CCoordSubset::AnswerRequest(code, request));
}

void CScrCollDataBlock::OnItemChanged(const SHubCode& code, CBaseRequest* argument)
{
    if (IsRunFileWriteToReread(*this, code, argument))
        RereadSection(*this, false);
}

void CScrCollDataBlock::SetDefaults()
{
    m_buffer.clear();
    m_used = m_capacity = m_values = m_rowCount = 0;
    m_readable = false;
}

bool CScrCollDataBlock::AppendRecord(const std::uint8_t* row, std::uint16_t values)
{
    const std::uint32_t rowBytes = 4u * values + 4u;
    const std::uint32_t needed = m_used + rowBytes;
    if (needed > 0xFFFF)
        return false;
    if (m_capacity < needed) {
        // With 16-byte rows an empty buffer grows to 1,024 bytes at the first row and to 2,048 at
        // the 65th. At exactly 56,320 it may still take one step, to 57,344; after that a row that
        // does not fit is refused.
        if (m_capacity > kFullBytes)
            return false;
        // A long row may need several steps; the buffer stays within 16 bits.
        std::uint32_t capacity = m_capacity;
        while (capacity < needed)
            capacity += kGrowBytes;
        capacity = std::min<std::uint32_t>(capacity, 0xFFFF);
        m_buffer.resize(capacity);
        m_capacity = static_cast<std::uint16_t>(capacity);
    }
    // GetRow uses this one value for the whole block, so all its rows must come with the same
    // count.
    m_values = values;
    std::copy(row, row + rowBytes, m_buffer.begin() + m_used);
    m_used = static_cast<std::uint16_t>(needed);
    ++m_rowCount;
    m_readable = true;
    return true;
}

const std::uint8_t* CScrCollDataBlock::GetRow(std::uint32_t position) const
{
    if (position >= m_rowCount)
        return nullptr;
    // With 3 values a row takes 16 bytes, its time included, so row 5 starts at byte 80.
    return m_buffer.data() + static_cast<std::size_t>(position) * (m_values + 1u) * 4u;
}

std::uint16_t CScrCollDataBlock::ReadBody(std::istream& in)
{
    std::uint16_t rows = 0;
    std::uint16_t values = 0;
    if (!ReadLE(in, rows) || !ReadLE(in, values))
        return 0;
    // The product needs 64 bits: the largest counts give 65,535 x 65,536 x 4. With 3 values, 4,095
    // rows (65,520 bytes) pass and 4,096 do not.
    const std::uint64_t bytes = static_cast<std::uint64_t>(rows) * (values + 1u) * 4u;
    if (bytes > 0xFFFF) {
        in.setstate(std::ios::failbit);
        return 0;
    }
    // The rows go into a local buffer first, so a stream that ends early leaves the members as
    // they were.
    std::vector<std::uint8_t> buffer(bytes);
    for (std::size_t done = 0; done < bytes;) {
        const std::size_t piece = std::min<std::size_t>(kPieceBytes, bytes - done);
        if (!in.read(reinterpret_cast<char*>(buffer.data() + done), static_cast<std::streamsize>(piece)))
            return 0;
        done += piece;
    }
    m_buffer = std::move(buffer);
    m_used = m_capacity = static_cast<std::uint16_t>(bytes);
    m_rowCount = rows;
    m_values = values;
    m_readable = true;
    return StreamOk(in);
}

std::uint16_t CScrCollDataBlock::WriteBody(std::ostream& out) const
{
    WriteLE(out, m_rowCount);
    WriteLE(out, m_values);
    if (m_rowCount != 0) {
        for (std::size_t done = 0; done < m_used;) {
            const std::size_t piece = std::min<std::size_t>(kPieceBytes, m_used - done);
            out.write(reinterpret_cast<const char*>(m_buffer.data() + done), static_cast<std::streamsize>(piece));
            done += piece;
        }
    }
    return StreamOk(out);
}
