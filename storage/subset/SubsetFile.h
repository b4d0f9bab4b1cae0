#pragma once
// CSubsetFile: one open subset file. Every document is stored in such a file: a
// 32-byte header, then blocks, each an 18-byte block header and a body holding an
// item's versioned record. The directory (block 101, placed by the header) maps
// block ids to blocks and carries the free list; the attribute subset (block 100)
// holds the file's attributes. Items are written whole: in place while their size
// stays, otherwise relocated into released space or at the end of the data.
// Sequential segments (ids from 2000) grow at the end of the file.
//
// The file manager keeps at most one object per file and counts its users.
//
// A save (BeginSave ... EndSave) never writes the file itself: its first write makes
// a copy of the file beside it (the same folder), every write of the save goes to the
// copy, and only when the whole save has succeeded is the copy flushed, read back
// through its directory and renamed over the file (the writers' lock goes with it).
// Until then the file on disk is the old one, byte for byte; a save that fails
// anywhere removes the copy and puts the in-memory header, directory and attributes
// back as they were. Commit outside a save is a save of its own.
//
// Outside a save (sequential segments, single items), what is on disk always stays
// readable as it was until a write has fully taken its place: a relocated block is written before the directory names it; space that the
// directory on disk still names (the old block, a removed block, the old directory)
// is not reused before a new directory no longer names it; a released-block header
// is written only then; and the header is rewritten last. A failed write is reported,
// puts the in-memory directory back as it was and leaves the old content readable.
//
// Other programs may read the file at any time. A program that writes takes the
// writers' lock on its first write and keeps it until the file is closed; another
// writer is refused with 1000 (the file is in use). On taking the lock the directory
// on disk is compared with the one read: when another program has written since,
// its directory is taken over (or, with changes of our own not yet written, the
// write is refused with 1000).
//
// Every result given as bool is a success flag. The last error holds the reason of
// the most recent failure (see SubsetErrors.h).

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/files/FileSpec.h"
#include "storage/hub/BaseVXI.h"
#include "storage/hub/HubCode.h"
#include "storage/subset/Directory.h"
#include "storage/subset/FileHeader.h"
#include "storage/subset/FreeList.h"
#include "storage/subset/SubsetFileErrorNotify.h"

class CFAttrGroup;
class CFAttrSubset;
class CFileVXI;
class CReadSegment;
class CSeqFileSegment;
class CSubsetStream;
class CWriteSegment;
struct SFileAttr;

class CSubsetFile : public CBaseVXI, public CSubsetFileErrorNotifyInterface {
public:
    // Open modes: 1 and 3 read only; 2 read-write, prepared in memory when the file
    // does not exist yet but its folder does; any other read-write.
    static constexpr int kModeReadWrite = 0;
    static constexpr int kModeRead = 1;
    static constexpr int kModeCreate = 2;
    static constexpr int kModeReadOnly = 3;

    // Opens the file (header, directory, attribute subset) or prepares a new one.
    // Usable when IsDirectoryRead(); otherwise GetLastError() tells why.
    CSubsetFile(Hub* hub, const CFileSpec& spec, const SHubCode& code, int openMode);
    ~CSubsetFile() override;

    // A participant without opinions.
    void OnItemChanged(const SHubCode& code, CBaseRequest* argument) override;
    int AnswerRequest(const SHubCode& code, CBaseRequest& request) override;
    // Stores code as the last error and reports it with the file's path.
    void OnFileError(int code) override;

    // Items.
    // Reads the item's block from this file, else, only when this file's directory has
    // no entry for it, from the file manager's fallback file (not for blocks 101 and
    // 102). A block the file holds but cannot read fails the load.
    bool LoadItem(CFileVXI& item);
    // As LoadItem, but when other users share the file, first lets another holder of
    // the item's code supply its unsaved data (refusal: error 1004).
    bool ReadItem(CFileVXI& item, bool askHub);
    // Writes the item's block, in place or relocated (see above). An item whose id the
    // file cannot hold as a block (CanHoldItem), or an item of id 101 other than the
    // file's directory, is refused: false, last error 1001, and nothing is written.
    bool WriteItem(CFileVXI& item);
    // Whether an item may be stored under the id: not 0 (an empty directory entry) and
    // below the first sequential id. Ids from there on name sequential segments, whose
    // entries count their block header and which the placement of other blocks treats
    // so: an item block there would lose the end of its body to the next block placed
    // behind it.
    bool CanHoldItem(std::uint16_t id) const;
    // Removes the item's entry; its space is released, the directory is written by a
    // later write.
    void RemoveItem(std::uint16_t id);
    // RemoveItem for every id from 100 upward.
    void RemoveAllItems();
    std::uint32_t GetBlockLength(std::uint16_t id) const;
    // The item blocks (not the directory, not sequential segments) whose directory entry
    // does not match the block found at its place: the place lies beyond the file, the
    // block header there names another id or length, or the body runs past the file's
    // end. Each is a block that cannot be read. In the order the directory lists them.
    std::vector<std::uint16_t> GetMismatchedBlocks() const;
    // Removes the blocks' entries without releasing the bytes they name (those may belong
    // to other blocks) and writes the directory, as one save; the blocks are then absent,
    // and their records are stored anew by their next write. False when the directory
    // could not be written (the file is then as it was).
    bool DropBlocks(const std::vector<std::uint16_t>& ids);
    // The user chose to keep the file as it is after being told that the blocks cannot be
    // read: for as long as this object lives nothing is written (every write is refused
    // without a word, as to a read-only file) and a failed read of one of those blocks
    // says nothing more.
    void KeepAsItIs(const std::set<std::uint16_t>& said);
    // Writes as any file again (the user was asked anew).
    void EndKeepingAsItIs();
    bool IsKeptAsItIs() const { return m_keptAsItIs; }
    std::set<std::uint16_t> GetBlockIds() const;
    void SetFirstSequentialId(std::uint16_t id);

    // The file on disk.
    // Creates the file of a new object (never replacing a file that appeared
    // meanwhile); true at once when it has its stream.
    bool OpenForWriting();
    // Writes the attribute subset; once the save it belongs to has replaced the file
    // (at once, outside a save), the file's attributes go into the folder's attribute
    // cache. False when nothing could be written (no stream, read-only, or the write
    // or the save failed).
    bool Commit();

    // Saving (see above). Saves nest; the outermost EndSave completes the save when ok
    // and nothing in it failed, and answers whether it did; otherwise it abandons the
    // copy.
    void BeginSave();
    bool EndSave(bool ok);
    // Runs action once the save in progress has replaced the file (never after a failed
    // one); at once outside a save. What tells others of a save waits for it here.
    void WhenSaved(std::function<void()> action);
    // Keeps the open file (reads and writes are unbuffered); false without one.
    bool Reopen();
    // False without a stream; there is nothing to flush otherwise.
    bool FlushAndRewind();

    // Attributes (block 100).
    CFAttrGroup& GetAttributes();
    const CFAttrGroup& GetAttributes() const;
    CStr GetAttribute(std::uint16_t id) const;
    // False when the file holds an attribute block that could not be read (a file cut short
    // or damaged there): its attributes are then unknown, not empty.
    bool AttributesRead() const;
    bool SetAttribute(std::uint16_t id, const CStr& text);
    // Attribute 3 (the status) as unsigned decimal text.
    void SetAttributeNumber(std::uint16_t n);
    bool HasAttribute(const SFileAttr& attribute) const;
    bool AttributeMatches(const SFileAttr& attribute);

    // Users (counted by the file manager).
    void AddUser() { ++m_users; }
    // Closes the segments whose owners no longer hold the file's code, then lowers
    // the user count and returns it.
    std::int16_t DropUser();
    std::int16_t GetUserCount() const { return m_users; }

    // Sequential segments.
    std::shared_ptr<CReadSegment> OpenReadSegment(CBaseVXI* owner, std::uint16_t id, bool checkOwner);
    // A writer on the first free id from 2000 + start (start below 1410). Always an
    // object; a closed one tells why (2 writer open, 5 write failed, 6 no free id,
    // 9 read-only or cannot be created).
    std::shared_ptr<CWriteSegment> OpenWriteSegment(CBaseVXI* owner, std::uint16_t start);
    // Places a new, empty segment at the end of the data.
    bool BeginSegment(std::uint16_t id);
    // Place for a new block of needed bytes when the free list has none: the end of
    // the data, or, while the segment open for writing is the last block, that
    // segment's place (the segment moves further into the file). 0 on failure.
    std::uint32_t MakeRoom(std::uint32_t needed);
    // Records the segment's new end; its data length, 0 without entry.
    std::uint32_t UpdateSegmentLength(std::uint16_t id, std::uint64_t end);
    // Copies every segment of this file into target (each lands on target's first
    // free id); false and last error 1009 on failure.
    bool CopySegmentsTo(CBaseVXI* owner, CSubsetFile* target);

    // State.
    bool IsDirectoryRead() const { return m_directoryRead; }
    bool IsReadOnly() const { return m_readOnly; }
    bool HasStream() const;
    int GetLastError() const { return m_lastError; }
    void SetLastError(int error) { m_lastError = error; }
    const CFileSpec& GetFileSpec() const { return m_spec; }
    const SHubCode& GetCode() const { return m_code; }
    const SFileHeader& GetHeader() const { return m_header; }
    CDirectory* GetDirectory() { return m_directory.get(); }
    const CDirectory* GetDirectory() const { return m_directory.get(); }
    const std::vector<CSeqFileSegment*>& GetOpenSegments() const { return m_segments; }

private:
    friend class CSeqFileSegment;
    friend class CWriteSegment;

    struct SSnapshot {
        SFileHeader header;
        CDirectoryData directory;
        std::size_t released = 0;
    };
    struct SReleased {
        std::uint32_t offset;
        std::uint32_t lengthField;
    };

    SSnapshot Save() const;
    void Restore(const SSnapshot& snapshot);

    // Saving into a copy.
    struct SSaveCopy;
    struct SSaveStart;
    SSaveStart SaveStart() const;
    bool StartCopy();
    bool InitialiseNewFile();
    bool FinishCopy();
    void AbandonCopy();
    bool ReadBackCopy();
    // Whether the directory's entry and the block header found at it in the copy are the
    // ones the file held before this save began.
    bool CarriedOverAsItWas(const SDirEntry& entry, const unsigned char (&raw)[18]) const;
    bool FollowReplacedFile();
    bool WriteItemNow(CFileVXI& item);
    void RecordInAttributeCache();

    // Writing.
    bool PrepareWrite();
    // Takes stream's writers' lock; another writer holding it is reported as 1000.
    bool LockForWriting(CSubsetStream& stream);
    bool EnsureWriteLock();
    bool AdoptDirectoryOnDisk();
    bool WriteDirectoryBlock();
    bool SerializeItem(const CFileVXI& item, std::string& body);
    void AbandonNewFile();
    int WriteBlockAt(std::uint64_t place, std::uint16_t id, std::uint32_t lengthField, const std::string& body);
    bool WriteHeader();
    void MarkDurable();
    void WriteReleasedHeaders();
    void ReportWriteError(int systemError);

    // Space.
    std::vector<SFreeBlock> LiveRanges() const;
    std::vector<SFreeBlock> AvoidedRanges() const;
    std::uint64_t DirectoryEnd() const;
    std::uint64_t EndOfBlocks(std::uint32_t except) const;
    std::uint64_t EndPlacement();
    std::uint32_t TakeFree(std::uint32_t size);
    bool CopyData(std::uint64_t from, std::uint64_t to, std::uint64_t length);
    bool IsLastBlock(std::uint32_t offset) const;
    bool MoveSegmentToEnd(std::uint16_t id);

    // Segments.
    void Link(CSeqFileSegment* segment);
    void Unlink(CSeqFileSegment* segment);
    void RefreshSegments(std::uint16_t id);
    CSeqFileSegment* FindWriter() const;
    bool RecordSegmentLength(std::uint16_t id, std::uint64_t end, std::uint32_t& dataLength);
    int ReadData(std::uint64_t offset, void* buffer, std::size_t n, std::size_t& got);
    int WriteData(std::uint64_t offset, const void* buffer, std::size_t n);

    bool m_readOnly = false;
    bool m_keptAsItIs = false;
    std::set<std::uint16_t> m_saidUnreadable;  // blocks whose failed read goes unsaid
    std::int16_t m_users = 0;
    CFileSpec m_spec;
    SHubCode m_code;
    std::unique_ptr<CSubsetStream> m_stream;
    bool m_directoryRead = false;
    int m_lastError = 0;
    SFileHeader m_header;
    std::unique_ptr<CFAttrSubset> m_attributes;
    std::unique_ptr<CDirectory> m_directory;
    std::vector<CSeqFileSegment*> m_segments;  // newest first

    // What the file on disk holds: its header and directory as last read or written.
    SFileHeader m_diskHeader;
    CDirectoryData m_diskDirectory;
    std::vector<SFreeBlock> m_diskRanges;  // the blocks they name
    std::vector<SReleased> m_released;     // released-block headers to write once durable

    // The save in progress.
    int m_saveDepth = 0;
    bool m_saveFailed = false;
    std::unique_ptr<SSaveStart> m_saveStart;  // the state to put back when it fails
    std::unique_ptr<SSaveCopy> m_copy;        // the copy its writes go to
    bool m_cacheWhenSaved = false;            // a commit's attributes go to the cache
    std::vector<std::function<void()>> m_whenSaved;
};
