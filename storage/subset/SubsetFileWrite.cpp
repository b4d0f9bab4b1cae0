// CSubsetFile: writing items and the directory, creating the file, placing blocks.
#include <algorithm>
#include <cerrno>
#include <sstream>
#include <unistd.h>

#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "storage/attributes/FAttrGroup.h"
#include "storage/cache/AttributeCache.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/FAttrSubset.h"
#include "storage/subset/ReadBlock.h"
#include "storage/subset/SegmentHeader.h"
#include "storage/subset/SeqFileSegment.h"
#include "storage/subset/SubsetErrors.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subset/SubsetFileSaveState.h"
#include "storage/subset/SubsetStream.h"

namespace {

constexpr unsigned int kSizeMismatchMessage = 1396;
constexpr unsigned int kNothingWrittenMessage = 1399;
constexpr std::uint64_t kAddressLimit = 0xFFFFFFFFULL;
constexpr int kPlacementAttempts = 8;

SFreeBlock Range(std::uint64_t offset, std::uint64_t size)
{
    if (offset >= kAddressLimit)
        return {static_cast<std::uint32_t>(kAddressLimit), 0};
    size = std::min(size, kAddressLimit - offset);
    return {static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(size)};
}

// True when [offset, offset + size) shares bytes with a range other than self (one
// range equal to self is the block itself; a second one is another entry naming
// the same bytes).
bool Overlaps(const std::vector<SFreeBlock>& ranges, std::uint64_t offset, std::uint64_t size, const SFreeBlock& self)
{
    bool skipped = self.size == 0;
    for (const SFreeBlock& range : ranges) {
        if (!skipped && range == self) {
            skipped = true;
            continue;
        }
        if (range.offset < offset + size && range.End() > offset)
            return true;
    }
    return false;
}

}  // namespace

CSubsetFile::SSnapshot CSubsetFile::Save() const
{
    return SSnapshot{m_header, m_directory->Data(), m_released.size()};
}

void CSubsetFile::Restore(const SSnapshot& snapshot)
{
    m_header = snapshot.header;
    m_directory->Data() = snapshot.directory;
    m_released.resize(std::min(m_released.size(), snapshot.released));
    for (CSeqFileSegment* segment : m_segments)
        segment->Refresh(segment->GetId());
}

void CSubsetFile::ReportWriteError(int systemError)
{
    OnFileError(NSubsetFile::RuntimeErrorNumber(systemError));
}

// ---- the writers' lock --------------------------------------------------------

bool CSubsetFile::PrepareWrite()
{
    if (m_readOnly || m_keptAsItIs) {
        m_lastError = NSubsetFile::kErrorAccess;
        return false;
    }
    if (!m_directory) {
        m_lastError = NSubsetFile::kErrorNoItem;
        return false;
    }
    if (m_saveDepth > 0) {
        if (m_saveFailed)
            return false;
        if (!m_copy && !StartCopy())
            return false;
        return EnsureWriteLock();
    }
    if (!HasStream())
        return OpenForWriting();
    return EnsureWriteLock();
}

bool CSubsetFile::LockForWriting(CSubsetStream& stream)
{
    const int error = stream.TryLockForWriting();
    if (error == EAGAIN)
        OnFileError(NSubsetFile::kErrorInUse);
    else if (error)
        ReportWriteError(error);
    return error == 0;
}

bool CSubsetFile::EnsureWriteLock()
{
    if (m_stream->HoldsWriteLock())
        return true;
    if (!LockForWriting(*m_stream))
        return false;
    if (FollowReplacedFile() && AdoptDirectoryOnDisk())
        return true;
    m_stream->Unlock();  // the next write checks again
    return false;
}

// The file must still hold what this object read or wrote last; another program may
// have written it while we did not hold the lock.
bool CSubsetFile::AdoptDirectoryOnDisk()
{
    unsigned char bytes[SFileHeader::kSize];
    unsigned char known[SFileHeader::kSize];
    std::size_t got = 0;
    if (const int error = m_stream->ReadAt(0, bytes, sizeof bytes, got)) {
        ReportWriteError(error);
        return false;
    }
    const SFileHeader disk = SFileHeader::FromBytes(bytes);
    if (got != sizeof bytes || !CheckFileHeader(disk)) {
        OnFileError(NSubsetFile::kErrorNotSubsetFile);
        return false;
    }
    CDirectory fresh(nullptr, disk.IsVersion01());
    int error = 0;
    if (!ReadBlock(m_stream.get(), disk, nullptr, CDirectory::kBlockId, &fresh, error, nullptr)) {
        OnFileError(error);
        return false;
    }
    m_diskHeader.ToBytes(known);
    if (std::equal(bytes, bytes + sizeof bytes, known) && fresh.Data().SameContent(m_diskDirectory))
        return true;
    if (!m_directory->Data().SameContent(m_diskDirectory)) {
        // Our own changes are not on disk yet and would be lost either way.
        OnFileError(NSubsetFile::kErrorInUse);
        return false;
    }
    fresh.Data().legacyHeader = m_directory->Data().legacyHeader;
    m_directory->Data() = fresh.Data();
    m_header.created = disk.created;
    m_header.directoryOffset = disk.directoryOffset;
    m_header.directoryLength = disk.directoryLength;
    m_diskHeader = disk;
    m_released.clear();
    MarkDurable();
    for (CSeqFileSegment* segment : m_segments)
        segment->Refresh(segment->GetId());
    return true;
}

// ---- creating the file --------------------------------------------------------

bool CSubsetFile::OpenForWriting()
{
    if (HasStream())
        return true;
    if (m_readOnly) {
        m_lastError = NSubsetFile::kErrorAccess;
        return false;
    }
    if (!m_directory) {
        m_lastError = NSubsetFile::kErrorNoItem;
        return false;
    }
    auto stream = std::make_unique<CSubsetStream>();
    if (const int error = stream->Create(m_spec.GetFullPath().ToUtf8())) {
        ReportWriteError(error);
        return false;
    }
    if (stream->TryLockForWriting() == EAGAIN) {
        // Another program opened the file we just made: leave it to them.
        stream.reset();
        OnFileError(NSubsetFile::kErrorInUse);
        return false;
    }
    m_stream = std::move(stream);
    if (!InitialiseNewFile()) {
        AbandonNewFile();
        return false;
    }
    return true;
}

// A file whose first writes failed is removed again, so that no half-made file is
// left behind; the object keeps its content in memory and may try again.
void CSubsetFile::AbandonNewFile()
{
    m_stream.reset();
    ::unlink(m_spec.GetFullPath().ToUtf8().c_str());
    m_header.directoryOffset = SFileHeader::kNoDirectory;
    m_header.directoryLength = 0;
    m_diskHeader = SFileHeader();
    m_diskDirectory = CDirectoryData();
    m_diskRanges.clear();
    m_released.clear();
}

// ---- items --------------------------------------------------------------------

bool CSubsetFile::SerializeItem(const CFileVXI& item, std::string& body)
{
    std::ostringstream out(std::ios::binary);
    const bool written = item.Write(out) != 0;
    body = std::move(out).str();
    const std::size_t declared = item.GetStoredSize();
    if (!written || body.empty()) {
        m_lastError = NSubsetFile::kErrorSize;
        CLogMessage().Warning(CStr(LoadFormat(kNothingWrittenMessage) % m_spec.GetFullPath()));
        return false;
    }
    if (body.size() != declared) {
        // Stored at the size it really has, so that it neither overruns the block
        // behind it nor leaves stale bytes in its own; the mismatch is still told.
        m_lastError = NSubsetFile::kErrorSize;
        CLogMessage().Warning(CStr(LoadFormat(kSizeMismatchMessage) % m_spec.GetFullPath() % item.GetBlockId() %
                                   body.size() % declared));
    }
    return true;
}

int CSubsetFile::WriteBlockAt(std::uint64_t place, std::uint16_t id, std::uint32_t lengthField,
                              const std::string& body)
{
    if (place + SegmentHeader::kSize + body.size() > kAddressLimit)
        return EFBIG;
    SegmentHeader header;
    header.Set(id, lengthField);
    std::string block(SegmentHeader::kSize, '\0');
    header.ToBytes(reinterpret_cast<unsigned char(&)[SegmentHeader::kSize]>(block[0]));
    block += body;
    return m_stream->WriteAt(place, block.data(), block.size());
}

bool CSubsetFile::WriteHeader()
{
    unsigned char bytes[SFileHeader::kSize];
    m_header.ToBytes(bytes);
    if (const int error = m_stream->WriteAt(0, bytes, sizeof bytes)) {
        ReportWriteError(error);
        return false;
    }
    m_diskHeader = m_header;
    return true;
}

void CSubsetFile::MarkDurable()
{
    m_diskDirectory = m_directory->Data();
    m_diskRanges = LiveRanges();
}

void CSubsetFile::WriteReleasedHeaders()
{
    // In a damaged file a released block may share bytes with a live one; its
    // header would then overwrite live data, so it is left out.
    const std::vector<SFreeBlock> live = LiveRanges();
    for (const SReleased& released : m_released) {
        if (Overlaps(live, released.offset, SegmentHeader::kSize, SFreeBlock{}))
            continue;
        const int error = WriteBlockAt(released.offset, SegmentHeader::kReleasedId, released.lengthField, std::string());
        if (error && m_saveDepth > 0 && !m_saveFailed) {
            // Harmless in itself, but a save that met a failing disk is not trusted.
            ReportWriteError(error);
            m_saveFailed = true;
        }
    }
    m_released.clear();
}

bool CSubsetFile::CanHoldItem(std::uint16_t id) const
{
    if (id == 0)
        return false;
    const std::uint16_t firstSequential =
        m_directory ? m_directory->GetFirstSequentialId() : CDirectory::kDefaultFirstSequentialId;
    return id < firstSequential;
}

bool CSubsetFile::WriteItemNow(CFileVXI& item)
{
    const std::uint16_t id = item.GetBlockId();
    // The file header places block 101, and only the file's own directory goes there:
    // another item of that id would be answered with the directory written instead.
    const bool directory = id == CDirectory::kBlockId;
    if (!CanHoldItem(id) || (directory && &item != m_directory.get())) {
        // Refused before anything reaches the disk (a new file is not even made).
        m_lastError = NSubsetFile::kErrorNoItem;
        return false;
    }
    if (!PrepareWrite())
        return false;
    if (directory)
        return WriteDirectoryBlock();

    std::string body;
    if (!SerializeItem(item, body))
        return false;
    const std::uint32_t size = static_cast<std::uint32_t>(std::min<std::size_t>(body.size(), kAddressLimit));
    const SDirEntry old = m_directory->FindEntry(id);
    m_header.modified = NSubsetFile::HeaderTime(NSubsetFile::Now());

    // In place while the size stays, unless (in a damaged file) the block shares
    // bytes with another: it is then moved, so that the other stays intact.
    const std::uint64_t whole = std::uint64_t{SegmentHeader::kSize} + size;
    if (!old.IsEmpty() && old.length == size && !Overlaps(LiveRanges(), old.offset, whole, Range(old.offset, whole))) {
        if (const int error = WriteBlockAt(old.offset, id, size, body)) {
            ReportWriteError(error);
            return false;
        }
        return FlushAndRewind();
    }

    // Relocation: the new block is written first, then the directory names it; the
    // old block stays as it was until that directory is on disk.
    SSnapshot before = Save();
    std::uint64_t place = TakeFree(SegmentHeader::kSize + size);
    if (place == 0) {
        place = MakeRoom(SegmentHeader::kSize + size);
        if (place == 0) {
            Restore(before);
            return false;
        }
        before = Save();  // a moved segment is already recorded on disk
    }
    if (const int error = WriteBlockAt(place, id, size, body)) {
        Restore(before);
        ReportWriteError(error);
        return false;
    }
    if (!old.IsEmpty() && old.length > 0) {
        const std::uint64_t oldWhole = std::uint64_t{old.length} + SegmentHeader::kSize;
        if (old.offset + oldWhole <= kAddressLimit)
            m_directory->GetFreeList().Add(old.offset, static_cast<std::uint32_t>(oldWhole));
        m_released.push_back({old.offset, old.length});
    }
    if (m_directory->SetEntry(id, static_cast<std::uint32_t>(place), size).IsEmpty()) {
        Restore(before);
        OnFileError(NSubsetFile::kErrorDirectoryFull);
        return false;
    }
    RefreshSegments(id);
    if (const int error = m_stream->Sync()) {
        Restore(before);
        ReportWriteError(error);
        return false;
    }
    if (!m_directory->Write(*this)) {
        Restore(before);
        return false;
    }
    return FlushAndRewind();
}

bool CSubsetFile::WriteDirectoryBlock()
{
    std::string body;
    const std::size_t stored = m_directory->GetStoredSize();
    const std::uint64_t whole = std::uint64_t{SegmentHeader::kSize} + m_header.directoryLength;
    if (m_header.directoryOffset != SFileHeader::kNoDirectory && m_header.directoryLength != 0 &&
        m_header.directoryLength == stored &&
        !Overlaps(LiveRanges(), m_header.directoryOffset, whole, Range(m_header.directoryOffset, whole))) {
        if (!SerializeItem(*m_directory, body))
            return false;
        if (const int error = WriteBlockAt(m_header.directoryOffset, CDirectory::kBlockId,
                                           m_header.directoryLength, body)) {
            ReportWriteError(error);
            return false;
        }
        MarkDurable();
        WriteReleasedHeaders();
        return true;
    }

    const SSnapshot before = Save();
    if (m_header.directoryOffset != SFileHeader::kNoDirectory && m_header.directoryLength > 0) {
        if (std::uint64_t{m_header.directoryOffset} + whole <= kAddressLimit)
            m_directory->GetFreeList().Add(m_header.directoryOffset, static_cast<std::uint32_t>(whole));
        m_released.push_back({m_header.directoryOffset, m_header.directoryLength});
    }
    m_header.directoryOffset = 0;
    m_header.directoryLength = 0;

    // Taking space may split a free block and so grow the free list, which is part
    // of the directory: place again until the record fits the place it was given.
    std::uint64_t place = 0;
    std::size_t size = 0;
    for (int attempt = 0; attempt < kPlacementAttempts && place == 0; ++attempt) {
        size = m_directory->GetStoredSize();
        bool fromFreeList = true;
        place = TakeFree(static_cast<std::uint32_t>(SegmentHeader::kSize + size));
        if (place == 0) {
            place = EndPlacement();
            fromFreeList = false;
        }
        if (m_directory->GetStoredSize() != size) {
            if (fromFreeList)
                m_directory->GetFreeList().Add(static_cast<std::uint32_t>(place),
                                               static_cast<std::uint32_t>(SegmentHeader::kSize + size));
            place = 0;
        }
    }
    if (place == 0 || !SerializeItem(*m_directory, body) || body.size() != size) {
        Restore(before);
        if (m_lastError != NSubsetFile::kErrorSize)
            OnFileError(NSubsetFile::kErrorSize);
        return false;
    }
    m_header.modified = NSubsetFile::HeaderTime(NSubsetFile::Now());
    int error = WriteBlockAt(place, CDirectory::kBlockId, static_cast<std::uint32_t>(size), body);
    if (!error)
        error = m_stream->Sync();
    if (error) {
        Restore(before);
        ReportWriteError(error);
        return false;
    }
    m_header.directoryOffset = static_cast<std::uint32_t>(place);
    m_header.directoryLength = static_cast<std::uint32_t>(size);
    if (!WriteHeader()) {
        Restore(before);
        return false;
    }
    MarkDurable();
    WriteReleasedHeaders();
    return true;
}

bool CSubsetFile::Commit()
{
    if ((!HasStream() && m_saveDepth == 0) || m_readOnly || m_keptAsItIs || !m_attributes)
        return false;
    BeginSave();
    const bool ok = WriteItem(*m_attributes);
    m_attributes->SetReadSucceeded(ok);
    if (ok)
        m_cacheWhenSaved = true;
    return EndSave(ok) && ok;
}

void CSubsetFile::RecordInAttributeCache()
{
    if (auto* manager = dynamic_cast<CFileManager*>(GetHub())) {
        if (CAttributeCache* cache = manager->OpenAttributeCache(m_spec))
            cache->SetEntry(m_spec, GetAttributes(), m_spec.GetLastWriteTime());
    }
}

// ---- space --------------------------------------------------------------------

std::vector<SFreeBlock> CSubsetFile::LiveRanges() const
{
    std::vector<SFreeBlock> ranges;
    ranges.push_back({0, static_cast<std::uint32_t>(SFileHeader::kSize)});
    if (m_header.directoryOffset != SFileHeader::kNoDirectory && m_header.directoryLength != 0)
        ranges.push_back(Range(m_header.directoryOffset, std::uint64_t{SegmentHeader::kSize} + m_header.directoryLength));
    const CDirectoryData& data = m_directory->Data();
    for (std::uint16_t i = 0; i < data.count; ++i) {
        const SDirEntry& entry = data.entries[i];
        if (entry.IsEmpty())
            continue;
        const std::uint64_t whole = m_directory->IsSequentialId(entry.BlockId())
                                        ? std::uint64_t{entry.length}
                                        : std::uint64_t{entry.length} + SegmentHeader::kSize;
        ranges.push_back(Range(entry.offset, std::max<std::uint64_t>(whole, SegmentHeader::kSize)));
    }
    return ranges;
}

std::vector<SFreeBlock> CSubsetFile::AvoidedRanges() const
{
    std::vector<SFreeBlock> ranges = LiveRanges();
    ranges.insert(ranges.end(), m_diskRanges.begin(), m_diskRanges.end());
    std::sort(ranges.begin(), ranges.end(),
              [](const SFreeBlock& a, const SFreeBlock& b) { return a.offset < b.offset; });
    return ranges;
}

std::uint64_t CSubsetFile::DirectoryEnd() const
{
    if (m_header.directoryLength == 0 || m_header.directoryOffset == SFileHeader::kNoDirectory)
        return SFileHeader::kSize;
    return std::uint64_t{m_header.directoryOffset} + SegmentHeader::kSize + m_header.directoryLength;
}

// The end of what the file holds: of every block that the directory in memory or on
// disk names, but only as far as the file really goes. An entry of a damaged file
// that points past the end names nothing there, and must not make new blocks go
// gigabytes further (a file system without holes would have to fill them).
std::uint64_t CSubsetFile::EndOfBlocks(std::uint32_t except) const
{
    const std::uint64_t size = HasStream() ? m_stream->Size() : 0;
    std::uint64_t end = SFileHeader::kSize;
    for (const SFreeBlock& range : AvoidedRanges()) {
        if (range.offset == except || range.offset >= size)
            continue;
        end = std::max(end, std::min(range.End(), size));
    }
    return end;
}

std::uint64_t CSubsetFile::EndPlacement()
{
    const std::uint64_t end = std::max(DirectoryEnd(), EndOfBlocks(0));
    m_directory->GetFreeList().TrimFrom(static_cast<std::uint32_t>(std::min(end, kAddressLimit)));
    return end;
}

std::uint32_t CSubsetFile::TakeFree(std::uint32_t size)
{
    return m_directory->GetFreeList().Take(size, AvoidedRanges());
}

bool CSubsetFile::IsLastBlock(std::uint32_t offset) const
{
    return EndOfBlocks(offset) <= offset;
}

bool CSubsetFile::CopyData(std::uint64_t from, std::uint64_t to, std::uint64_t length)
{
    constexpr std::size_t kChunk = 1 << 20;
    std::string buffer(static_cast<std::size_t>(std::min<std::uint64_t>(length, kChunk)), '\0');
    for (std::uint64_t done = 0; done < length;) {
        const std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(length - done, kChunk));
        std::size_t got = 0;
        if (const int error = m_stream->ReadAt(from + done, buffer.data(), piece, got)) {
            ReportWriteError(error);
            return false;
        }
        if (got != piece) {
            OnFileError(NSubsetFile::kErrorBlockMismatch);  // the block runs past the end of the file
            return false;
        }
        if (const int error = m_stream->WriteAt(to + done, buffer.data(), piece)) {
            ReportWriteError(error);
            return false;
        }
        done += piece;
    }
    return true;
}

std::uint32_t CSubsetFile::MakeRoom(std::uint32_t needed)
{
    if (CSeqFileSegment* writer = FindWriter()) {
        const std::uint16_t id = writer->GetId();
        const SDirEntry entry = m_directory->FindEntry(id);
        if (!entry.IsEmpty() && IsLastBlock(entry.offset)) {
            // The new block takes the writer's place; the writer moves on by at least
            // 128 KB (never onto its own old bytes) and the gap is released.
            const std::uint64_t step = (std::uint64_t{needed} & ~std::uint64_t{0xFFFF}) + 0x20000;
            const std::uint64_t target = entry.offset + std::max<std::uint64_t>(step, entry.length);
            if (target + entry.length > kAddressLimit) {
                OnFileError(NSubsetFile::kErrorFileTooLarge);
                return 0;
            }
            if (!CopyData(entry.offset, target, entry.length))
                return 0;
            if (const int error = m_stream->Sync()) {
                ReportWriteError(error);
                return 0;
            }
            const SSnapshot before = Save();
            m_directory->SetEntry(id, static_cast<std::uint32_t>(target), entry.length);
            const std::uint64_t gapStart = std::uint64_t{entry.offset} + needed;
            const std::uint32_t gap = static_cast<std::uint32_t>(target - gapStart);
            m_directory->GetFreeList().Add(static_cast<std::uint32_t>(gapStart), gap);
            m_released.push_back({static_cast<std::uint32_t>(gapStart), gap});
            RefreshSegments(id);
            if (!m_directory->Write(*this)) {
                Restore(before);
                return 0;
            }
            return entry.offset;
        }
    }
    const std::uint64_t end = EndPlacement();
    if (end + needed > kAddressLimit) {
        OnFileError(NSubsetFile::kErrorFileTooLarge);
        return 0;
    }
    return static_cast<std::uint32_t>(end);
}

bool CSubsetFile::MoveSegmentToEnd(std::uint16_t id)
{
    const SDirEntry entry = m_directory->FindEntry(id);
    if (entry.IsEmpty())
        return false;
    const std::uint64_t target = std::max(std::uint64_t{entry.offset} + entry.length, EndOfBlocks(entry.offset));
    if (target + entry.length > kAddressLimit) {
        OnFileError(NSubsetFile::kErrorFileTooLarge);
        return false;
    }
    if (!CopyData(entry.offset, target, entry.length))
        return false;
    if (const int error = m_stream->Sync()) {
        ReportWriteError(error);
        return false;
    }
    const SSnapshot before = Save();
    m_directory->SetEntry(id, static_cast<std::uint32_t>(target), entry.length);
    m_directory->GetFreeList().Add(entry.offset, entry.length);
    m_released.push_back({entry.offset, entry.length});
    RefreshSegments(id);
    if (!m_directory->Write(*this)) {
        Restore(before);
        return false;
    }
    return true;
}
