// CSubsetFile: sequential segments.
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "storage/hub/Hub.h"
#include "storage/subset/SegmentHeader.h"
#include "storage/subset/SeqFileSegment.h"
#include "storage/subset/SubsetErrors.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subset/SubsetStream.h"

namespace {

// Gives callers a writer they can always dereference: it belongs to no file, and the reason for
// the refusal is the code it was closed with.
std::shared_ptr<CWriteSegment> ClosedWriter(CBaseVXI* owner, int code)
{
    auto writer = std::make_shared<CWriteSegment>(nullptr, owner, 0, false);
    writer->Close(code);
    return writer;
}

}  // namespace

// The list holds plain pointers and owns nothing, so a segment must be unlinked before it is
// destroyed. The newest goes first and is therefore refreshed first.
void CSubsetFile::Link(CSeqFileSegment* segment)
{
    m_segments.insert(m_segments.begin(), segment);
}

void CSubsetFile::Unlink(CSeqFileSegment* segment)
{
    std::erase(m_segments, segment);
}

void CSubsetFile::RefreshSegments(std::uint16_t id)
{
    for (CSeqFileSegment* segment : m_segments)
        segment->Refresh(id);
}

// A writer whose id is 0 does not count, so it neither blocks a new writer nor gets moved by
// MakeRoom.
CSeqFileSegment* CSubsetFile::FindWriter() const
{
    for (CSeqFileSegment* segment : m_segments) {
        if (segment->IsWriter() && segment->GetId() != 0)
            return segment;
    }
    return nullptr;
}

// With no stream this returns EBADF, and got is 0 rather than left unset.
int CSubsetFile::ReadData(std::uint64_t offset, void* buffer, std::size_t n, std::size_t& got)
{
    got = 0;
    return HasStream() ? m_stream->ReadAt(offset, buffer, n, got) : EBADF;
}

int CSubsetFile::WriteData(std::uint64_t offset, const void* buffer, std::size_t n)
{
    if (!HasStream())
        return EBADF;
    // Directory entries hold 32-bit offsets, so data may end at 0xFFFFFFFF at the furthest; one
    // byte more gives EFBIG.
    if (offset + n > 0xFFFFFFFFULL)
        return EFBIG;
    return m_stream->WriteAt(offset, buffer, n);
}

std::shared_ptr<CReadSegment> CSubsetFile::OpenReadSegment(CBaseVXI* owner, std::uint16_t id, bool checkOwner)
{
    return std::make_shared<CReadSegment>(this, owner, id, checkOwner);
}

// Allows one open writer per file. Every refusal comes back as a closed writer with its own code,
// never as null.
std::shared_ptr<CWriteSegment> CSubsetFile::OpenWriteSegment(CBaseVXI* owner, std::uint16_t start)
{
    if (m_readOnly || !m_directory)
        return ClosedWriter(owner, CSeqFileSegment::kReadOnly);
    if (FindWriter())
        return ClosedWriter(owner, CSeqFileSegment::kWriterOpen);
    // A file that cannot be made is told as kReadOnly; later failures in BeginSegment are told as
    // kStreamError.
    if (!HasStream() && !PrepareWrite())
        return ClosedWriter(owner, CSeqFileSegment::kReadOnly);
    // start counts from kFirstId: with 2 the search begins at kFirstId + 2 and takes the first
    // unused id from there, without trying lower ones.
    int id = CSeqFileSegment::kFirstId + start;
    while (id < CSeqFileSegment::kEndId && !m_directory->FindEntry(static_cast<std::uint16_t>(id)).IsEmpty())
        ++id;
    if (id >= CSeqFileSegment::kEndId)
        return ClosedWriter(owner, CSeqFileSegment::kNoFreeId);
    if (!BeginSegment(static_cast<std::uint16_t>(id)))
        return ClosedWriter(owner, CSeqFileSegment::kStreamError);
    auto writer = std::make_shared<CWriteSegment>(this, owner, static_cast<std::uint16_t>(id), true);
    if (writer->IsOpen()) {
        writer->m_writer = 1;
        writer->EnsureAtEnd();
    }
    return writer;
}

bool CSubsetFile::BeginSegment(std::uint16_t id)
{
    if (!PrepareWrite() || !m_directory->Write(*this))
        return false;
    // A segment grows as it is written, so it starts behind all other blocks instead of in a free
    // gap.
    const std::uint64_t end = EndPlacement();
    if (end + SegmentHeader::kSize > 0xFFFFFFFFULL) {
        OnFileError(NSubsetFile::kErrorFileTooLarge);
        return false;
    }
    // Taken only after PrepareWrite, which may adopt a newer directory from disk; an earlier
    // snapshot would bring the old one back on Restore.
    const SSnapshot before = Save();
    // A sequential entry's length includes the block header, unlike an item's, so an empty segment
    // has length kSize and not 0.
    if (m_directory->SetEntry(id, static_cast<std::uint32_t>(end), SegmentHeader::kSize).IsEmpty()) {
        OnFileError(NSubsetFile::kErrorDirectoryFull);
        return false;
    }
    if (const int error = WriteBlockAt(end, id, 0, std::string())) {
        Restore(before);
        ReportWriteError(error);
        return false;
    }
    if (!m_directory->Write(*this)) {
        Restore(before);
        return false;
    }
    return true;
}

// end is the file offset just past the segment's last byte. With the entry at 1000 and end at
// 1500, the entry's length becomes 500 and dataLength 500 less the header.
bool CSubsetFile::RecordSegmentLength(std::uint16_t id, std::uint64_t end, std::uint32_t& dataLength)
{
    dataLength = 0;
    const SDirEntry entry = m_directory ? m_directory->FindEntry(id) : SDirEntry{};
    if (entry.IsEmpty() || end < std::uint64_t{entry.offset} + SegmentHeader::kSize ||
        end - entry.offset > 0xFFFFFFFFULL)
        return false;
    m_header.modified = NSubsetFile::HeaderTime(NSubsetFile::Now());
    const SSnapshot before = Save();
    const std::uint32_t length = static_cast<std::uint32_t>(end - entry.offset);
    m_directory->SetEntry(id, entry.offset, length);
    // Open segments see the new length before it is on disk; if the write fails, Restore refreshes
    // them again with the old one.
    RefreshSegments(id);
    if (!m_directory->Write(*this)) {
        Restore(before);
        // The caller gets the length the directory still records, not the one that failed.
        dataLength = entry.length >= SegmentHeader::kSize ? entry.length - SegmentHeader::kSize : 0;
        return false;
    }
    dataLength = length - static_cast<std::uint32_t>(SegmentHeader::kSize);
    return true;
}

// Drops the success flag: after a failed directory write the result is the old data length, and 0
// if the id has no entry or end is out of range.
std::uint32_t CSubsetFile::UpdateSegmentLength(std::uint16_t id, std::uint64_t end)
{
    std::uint32_t dataLength = 0;
    RecordSegmentLength(id, end, dataLength);
    return dataLength;
}

// Stops at the first segment that fails and leaves those already copied in the target. The error
// is set on this file, not on the target.
bool CSubsetFile::CopySegmentsTo(CBaseVXI* owner, CSubsetFile* target)
{
    if (!target || !m_directory || !target->GetDirectory())
        return false;
    for (int id = CSeqFileSegment::kFirstId; id < CSeqFileSegment::kEndId; ++id) {
        const std::uint16_t segmentId = static_cast<std::uint16_t>(id);
        if (m_directory->FindEntry(segmentId).IsEmpty())
            continue;
        std::shared_ptr<CReadSegment> reader = OpenReadSegment(owner, segmentId, true);
        bool ok = reader->IsOpen();
        if (ok) {
            // OpenWriteSegment picks the target's lowest free id, so the copy goes ahead only if
            // that is the source's id. If the target's is kFirstId + 1 and the source's kFirstId +
            // 2, the copy fails rather than renumber the segment.
            int free = CSeqFileSegment::kFirstId;
            while (free < CSeqFileSegment::kEndId &&
                   !target->GetDirectory()->FindEntry(static_cast<std::uint16_t>(free)).IsEmpty())
                ++free;
            std::shared_ptr<CWriteSegment> writer =
                free == id ? target->OpenWriteSegment(owner, 0) : ClosedWriter(owner, CSeqFileSegment::kNoFreeId);
            ok = writer->IsOpen();
            char chunk[4096];
            while (ok && reader->IsOpen() && writer->IsOpen()) {
                std::memset(chunk, 0, sizeof chunk);
                std::uint32_t count = 0;
                reader->Read(chunk, sizeof chunk, &count);
                // The last read usually comes up short but may still carry bytes, so count
                // decides, not the reader's state.
                if (count > 0)
                    writer->Write(chunk, count);
            }
            // The copy is whole when the reader reached its end and the writer took
            // everything it was given.
            ok = ok && writer->IsOpen() && reader->GetStatus().GetCode() == CSeqFileSegment::kShortRead;
        }
        if (!ok) {
            m_lastError = NSubsetFile::kErrorCopySegments;
            return false;
        }
    }
    return true;
}
