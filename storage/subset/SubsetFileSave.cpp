// CSubsetFile: saves written into a copy beside the file and renamed over it whole.
#include <algorithm>
#include <cerrno>

#include "storage/attributes/FAttrGroup.h"
#include "storage/subset/FAttrSubset.h"
#include "storage/subset/ReadBlock.h"
#include "storage/subset/SegmentHeader.h"
#include "storage/subset/SeqFileSegment.h"
#include "storage/subset/SubsetErrors.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subset/SubsetFileSaveState.h"
#include "storage/subset/SubsetStream.h"

CSubsetFile::SSaveStart CSubsetFile::SaveStart() const
{
    SSaveStart start{m_header, m_directory ? m_directory->Data() : CDirectoryData(), m_diskHeader, m_diskDirectory,
                     m_diskRanges, m_released, nullptr};
    if (m_attributes)
        start.attributes = std::make_unique<CFAttrGroup>(m_attributes->GetGroup());
    return start;
}

void CSubsetFile::BeginSave()
{
    if (m_saveDepth++ > 0)
        return;
    m_saveFailed = false;
    // The file must be ours to write, with the directory that is on disk, before the
    // state to return to is taken.
    if (HasStream() && !m_readOnly && !m_keptAsItIs && m_directory && !EnsureWriteLock())
        m_saveFailed = true;
    m_saveStart = std::make_unique<SSaveStart>(SaveStart());
}

bool CSubsetFile::EndSave(bool ok)
{
    if (m_saveDepth == 0)
        return ok;
    if (!ok)
        m_saveFailed = true;
    if (--m_saveDepth > 0)
        return !m_saveFailed;
    bool saved = !m_saveFailed;
    if (saved && m_copy)
        saved = FinishCopy();
    else if (!saved)
        AbandonCopy();
    m_saveFailed = false;
    m_saveStart.reset();
    std::vector<std::function<void()>> actions;
    actions.swap(m_whenSaved);
    const bool cache = m_cacheWhenSaved;
    m_cacheWhenSaved = false;
    if (saved) {
        if (cache)
            RecordInAttributeCache();
        for (const auto& action : actions)
            action();
    }
    return saved;
}

void CSubsetFile::WhenSaved(std::function<void()> action)
{
    if (m_saveDepth > 0)
        m_whenSaved.push_back(std::move(action));
    else
        action();
}

bool CSubsetFile::WriteItem(CFileVXI& item)
{
    if (m_saveDepth > 0 && m_saveFailed)
        return false;  // the save is lost already; its other blocks need not be written
    const bool written = WriteItemNow(item);
    if (!written && m_saveDepth > 0)
        m_saveFailed = true;
    return written;
}

// ---- the copy -----------------------------------------------------------------------

bool CSubsetFile::StartCopy()
{
    const std::string target = m_spec.GetFullPath().ToUtf8();
    auto copy = std::make_unique<SSaveCopy>();
    auto stream = std::make_unique<CSubsetStream>();
    if (const int error = stream->CreateBeside(target, copy->path)) {
        ReportWriteError(error);
        return false;
    }
    // Nobody else knows the copy yet; the lock keeps other writers off once it is the file.
    stream->TryLockForWriting();
    int error = 0;
    if (HasStream()) {
        error = stream->CopyFrom(*m_stream);
        if (!error)
            error = stream->TakeModeOf(*m_stream);
    }
    if (error) {
        stream.reset();
        ::unlink(copy->path.c_str());
        ReportWriteError(error);
        return false;
    }
    copy->original = std::move(m_stream);
    m_stream = std::move(stream);
    const bool newFile = !copy->original;
    m_copy = std::move(copy);
    if (newFile && !InitialiseNewFile()) {
        AbandonCopy();
        return false;
    }
    return true;
}

// A new file (or the copy of a file not made yet) starts with its header and an empty
// directory.
bool CSubsetFile::InitialiseNewFile()
{
    m_header.created = NSubsetFile::HeaderTime(NSubsetFile::Now());
    m_header.directoryOffset = SFileHeader::kNoDirectory;
    m_header.directoryLength = 0;
    if (!WriteHeader())
        return false;
    MarkDurable();
    return m_directory->Write(*this);
}

// The header, the directory and every block header the directory names, read back
// from the copy: what replaces the file is what was meant to be written.
bool CSubsetFile::ReadBackCopy()
{
    unsigned char bytes[SFileHeader::kSize];
    unsigned char meant[SFileHeader::kSize];
    std::size_t got = 0;
    if (const int error = m_stream->ReadAt(0, bytes, sizeof bytes, got)) {
        ReportWriteError(error);
        return false;
    }
    // What was last written: changes still only in memory (a removed item) wait for a
    // later write, as they do outside a save.
    m_diskHeader.ToBytes(meant);
    CDirectory directory(nullptr, m_diskHeader.IsVersion01());
    int error = 0;
    if (got != sizeof bytes || !std::equal(bytes, bytes + sizeof bytes, meant) ||
        !ReadBlock(m_stream.get(), m_diskHeader, nullptr, CDirectory::kBlockId, &directory, error, nullptr) ||
        !directory.Data().SameContent(m_diskDirectory)) {
        OnFileError(NSubsetFile::kErrorBlockMismatch);
        return false;
    }
    const CDirectoryData& data = m_diskDirectory;
    for (std::uint16_t i = 0; i < data.count; ++i) {
        const SDirEntry& entry = data.entries[i];
        if (entry.IsEmpty() || m_directory->IsSequentialId(entry.BlockId()))
            continue;
        unsigned char raw[SegmentHeader::kSize];
        if (m_stream->ReadAt(entry.offset, raw, sizeof raw, got) != 0 || got != sizeof raw) {
            OnFileError(NSubsetFile::kErrorPosition);
            return false;
        }
        const SegmentHeader header = SegmentHeader::FromBytes(raw);
        if ((header.id != entry.BlockId() || header.length != entry.length ||
             std::uint64_t{entry.offset} + SegmentHeader::kSize + entry.length > m_stream->Size()) &&
            !CarriedOverAsItWas(entry, raw)) {
            OnFileError(NSubsetFile::kErrorBlockMismatch);
            return false;
        }
    }
    return true;
}

// A block that was damaged before the save, and that the save left where and as it was,
// is no fault of this save: it stays for its own section to read, and to replace once
// its user agrees, while the file's other sections go on saving.
bool CSubsetFile::CarriedOverAsItWas(const SDirEntry& entry, const unsigned char (&raw)[SegmentHeader::kSize]) const
{
    if (!m_copy || !m_copy->original || !m_saveStart || !(m_saveStart->diskDirectory.Find(entry.BlockId()) == entry))
        return false;
    unsigned char before[SegmentHeader::kSize];
    std::size_t got = 0;
    return m_copy->original->ReadAt(entry.offset, before, sizeof before, got) == 0 && got == sizeof before &&
           std::equal(raw, raw + sizeof before, before);
}

bool CSubsetFile::FinishCopy()
{
    if (m_saveFailed) {
        AbandonCopy();
        return false;
    }
    if (const int error = m_stream->Sync()) {
        ReportWriteError(error);
        AbandonCopy();
        return false;
    }
    if (!ReadBackCopy()) {
        AbandonCopy();
        return false;
    }
    const bool replace = m_copy->original != nullptr;
    if (const int error = CSubsetStream::Rename(m_copy->path, m_spec.GetFullPath().ToUtf8(), replace)) {
        // A file that appeared meanwhile under the new name is another program's.
        ReportWriteError(error);
        if (error == EEXIST)
            m_lastError = NSubsetFile::kErrorInUse;
        AbandonCopy();
        return false;
    }
    m_copy.reset();  // closes the old file, and with it the lock on it
    return true;
}

// Removes the copy (when one was made) and puts back what the object held when the
// save began.
void CSubsetFile::AbandonCopy()
{
    if (m_copy) {
        m_stream.reset();
        ::unlink(m_copy->path.c_str());
        m_stream = std::move(m_copy->original);
        m_copy.reset();
    }
    if (m_saveStart) {
        SSaveStart& start = *m_saveStart;
        m_header = start.header;
        if (m_directory)
            m_directory->Data() = start.directory;
        m_diskHeader = start.diskHeader;
        m_diskDirectory = start.diskDirectory;
        m_diskRanges = start.diskRanges;
        m_released = start.released;
        if (m_attributes && start.attributes)
            m_attributes->GetGroup() = *start.attributes;
    }
    for (CSeqFileSegment* segment : m_segments)
        segment->Refresh(segment->GetId());
}

// Another program may have saved the file since we read it, putting a new file in its
// place; writing on would go to a file nobody sees again.
bool CSubsetFile::FollowReplacedFile()
{
    const std::string path = m_spec.GetFullPath().ToUtf8();
    if (m_stream->IsFileAt(path))
        return true;
    auto stream = std::make_unique<CSubsetStream>();
    if (const int error = stream->Open(path, CSubsetStream::Access::ReadWrite)) {
        ReportWriteError(error);
        return false;
    }
    if (!LockForWriting(*stream))
        return false;
    m_stream = std::move(stream);
    return true;
}
