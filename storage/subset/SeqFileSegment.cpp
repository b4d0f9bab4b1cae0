/*
 * Reads and appends the data of a segment piece by piece at a running position. Opening looks up
 * the segment in the file's directory and links it to the file; Close unlinks it and records why.
 * Once closed, a segment has no file, and reads and writes just return the closed status.
 * Positions count from the start of the data, so when the block moves only the start and length
 * need a Refresh.
 */
#include "storage/subset/SeqFileSegment.h"

#include <algorithm>

#include "storage/hub/Hub.h"
#include "storage/subset/SegmentHeader.h"
#include "storage/subset/SubsetFile.h"

CSeqFileSegment::CSeqFileSegment(CSubsetFile* file, CBaseVXI* owner, std::uint16_t id, bool checkOwner)
    : m_owner(owner), m_file(file), m_id(id)
{
    // Set before Refresh is called, which does nothing on a segment that is not open.
    m_status.Set(SIoStatus::kOpen, 0);
    if (!file) {
        m_status.Set(SIoStatus::kClosed, kNoFile);
        return;
    }
    if (checkOwner) {
        Hub* hub = file->GetHub();
        // An owner the hub no longer holds under this file's code, or a file without a hub, gives
        // a closed segment that was never linked.
        if (!hub || !hub->IsHeld(owner, file->GetCode())) {
            m_file = nullptr;
            m_owner = nullptr;
            m_status.Set(SIoStatus::kClosed, kOwnerLetGo);
            return;
        }
    }
    Refresh(id);
    // Starts at the end, ready to append; CReadSegment sets it back to 0.
    m_position = m_dataLength;
    file->Link(this);
}

CSeqFileSegment::~CSeqFileSegment()
{
    if (IsOpen())
        Close(kClosedNormally);
}

SIoStatus CSeqFileSegment::Close(int code)
{
    // Must come before m_file is cleared, or the file would keep a pointer to a closed segment.
    if (m_file)
        m_file->Unlink(this);
    m_file = nullptr;
    m_owner = nullptr;
    m_writer = 0;
    m_status.Set(SIoStatus::kClosed, code);
    return m_status;
}

void CSeqFileSegment::Refresh(std::uint16_t id)
{
    if (!IsOpen() || !m_file || id != m_id)
        return;
    const CDirectory* directory = m_file->GetDirectory();
    const SDirEntry entry = directory ? directory->FindEntry(id) : SDirEntry{};
    const std::uint64_t start = std::uint64_t{entry.offset} + SegmentHeader::kSize;
    if (start > 0xFFFFFFFFULL) {
        m_dataStart = 0xFFFFFFFF;
        m_dataLength = 0;
        return;
    }
    m_dataStart = static_cast<std::uint32_t>(start);
    // A segment's directory length includes its 18-byte header: an entry at offset 1000 with
    // length 118 gives data start 1018 and data length 100.
    m_dataLength = entry.length >= SegmentHeader::kSize ? entry.length - SegmentHeader::kSize : 0;
}

SIoStatus CSeqFileSegment::Read(void* buffer, std::uint32_t n, std::uint32_t* count)
{
    m_lastCount = 0;
    if (count)
        *count = 0;
    if (!IsOpen() || !m_file)
        return m_status;
    // A refresh can leave the position beyond the data, which would otherwise wrap around.
    const std::uint32_t left = m_dataLength > m_position ? m_dataLength - m_position : 0;
    const std::uint32_t wanted = std::min(n, left);
    std::size_t got = 0;
    const int error = wanted > 0 ? m_file->ReadData(std::uint64_t{m_dataStart} + m_position, buffer, wanted, got) : 0;
    m_position += static_cast<std::uint32_t>(got);
    m_lastCount = static_cast<std::uint32_t>(got);
    if (count)
        *count = m_lastCount;
    // A segment whose bytes end before its recorded length is damaged: that is a
    // stream error, as is a failed read.
    const bool streamBad = error != 0 || got < wanted;
    // With 30 bytes left and n = 50, a caller passing count gets 30 and the segment stays open;
    // the next read gets nothing and closes it. Without count the first read already closes it, as
    // only a full read would do.
    if (got == n || (count && got > 0)) {
        if (streamBad)
            return Close(kStreamError);
        return m_status;
    }
    return Close(kShortRead);
}

CReadSegment::CReadSegment(CSubsetFile* file, CBaseVXI* owner, std::uint16_t id, bool checkOwner)
    : CSeqFileSegment(file, owner, id, checkOwner)
{
    m_position = 0;
}

CReadSegment::~CReadSegment() = default;

CWriteSegment::CWriteSegment(CSubsetFile* file, CBaseVXI* owner, std::uint16_t id, bool checkOwner)
    : CSeqFileSegment(file, owner, id, checkOwner)
{
}

CWriteSegment::~CWriteSegment() = default;

SIoStatus CWriteSegment::Write(const void* buffer, std::uint32_t n)
{
    m_lastCount = 0;
    if (!IsOpen() || !m_file)
        return m_status;
    // Close clears m_writer; without one, writing is refused.
    if (!m_writer)
        return Close(kStreamError);
    if (!m_file->PrepareWrite())
        return Close(kStreamError);
    // Growing in place would overwrite a block placed behind the segment.
    if (!m_file->IsLastBlock(m_dataStart - static_cast<std::uint32_t>(SegmentHeader::kSize)) &&
        !m_file->MoveSegmentToEnd(m_id))
        return Close(kStreamError);
    // Computed after the possible move, which has to have refreshed m_dataStart by now.
    const std::uint64_t at = std::uint64_t{m_dataStart} + m_position;
    if (const int error = m_file->WriteData(at, buffer, n)) {
        m_file->ReportWriteError(error);
        return Close(kStreamError);
    }
    std::uint32_t length = 0;
    // Recorded after the bytes are written, so a failed write is never counted in the length. With
    // data start 1018, position 100 and n = 50, the end passed is 1168.
    if (!m_file->RecordSegmentLength(m_id, at + n, length))
        return Close(kStreamError);
    m_dataLength = length;
    m_position += n;
    m_lastCount = n;
    // Checked last: the piece that crosses the limit is already written and counted when the
    // segment closes.
    if (m_position > kMaxDataLength)
        return Close(kTooLong);
    return m_status;
}

void CWriteSegment::EnsureAtEnd()
{
    if (!IsOpen() || !m_file)
        return;
    // The same move Write makes before its data; a block that is already last stays where it is.
    if (!m_file->IsLastBlock(m_dataStart - static_cast<std::uint32_t>(SegmentHeader::kSize)) &&
        !m_file->MoveSegmentToEnd(m_id))
        Close(kStreamError);
}
