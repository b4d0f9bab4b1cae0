#pragma once
// The directory of a subset file (block 101): which block id lies where, and the
// free list. Its record (version 2 written, 1 read):
//   version byte, u16 count, 1410 entries (60 in version 1) of
//   {i16 id, u32 offset, u32 length} with the entries in use packed at the front,
//   then the free list (always written; read only when the file header says "02").
// An item's entry holds the offset of its block header and its body length; a
// sequential segment's entry (ids from the first sequential id) holds 18 + its
// data length. The directory block itself is placed by the file header.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "storage/subset/FileVXI.h"
#include "storage/subset/FreeList.h"

class CSubsetFile;

struct SDirEntry {
    std::int16_t id = 0;  // 0: empty
    std::uint32_t offset = 0;
    std::uint32_t length = 0;

    bool IsEmpty() const { return id == 0; }
    std::uint16_t BlockId() const { return static_cast<std::uint16_t>(id); }
    bool operator==(const SDirEntry&) const = default;
};

// The directory's content, read and written by CDirectory and by the stream
// reader of ReadDirectoryAndAttributes.
class CDirectoryData {
public:
    static constexpr std::uint16_t kEntries = 1410;
    static constexpr std::uint16_t kLegacyEntries = 60;
    static constexpr std::size_t kEntrySize = 10;

    void Clear();
    // The first entry in use with the id, else the empty entry.
    SDirEntry Find(std::uint16_t id) const;
    // The body after the version byte; version 1 has 60 entries. A count above the
    // entries of the record is refused.
    std::uint16_t ReadBody(std::istream& in, std::uint8_t version);
    std::uint16_t WriteBody(std::ostream& out) const;
    // Same entries in use, free blocks and capacity.
    bool SameContent(const CDirectoryData& other) const;
    // Version byte included: 14,108 + 8 x the free list's capacity.
    std::size_t GetStoredSize() const;

    bool legacyHeader = false;  // the file header says "01": the free list is not read
    std::uint16_t count = 0;
    std::array<SDirEntry, kEntries> entries{};
    CFreeList freeList;
};

class CDirectory : public CFileVXI {
public:
    static constexpr std::uint16_t kBlockId = 101;
    static constexpr std::uint16_t kDefaultFirstSequentialId = 2000;

    explicit CDirectory(Hub* hub, bool legacyHeader = false);
    ~CDirectory() override;

    std::uint16_t GetBlockId() const override { return kBlockId; }

    // The first entry in use with the id, else the empty entry.
    SDirEntry FindEntry(std::uint16_t id) const;
    // Updates the id's entry or appends one; the empty entry (nothing recorded) when
    // all 1410 are in use or id is 0.
    SDirEntry SetEntry(std::uint16_t id, std::uint32_t offset, std::uint32_t length);
    // Releases the id's block to the free list and removes its entry.
    void RemoveEntry(std::uint16_t id);
    // Removes the id's entry without releasing anything: an entry that does not match the
    // block at its place (a damaged directory) may name bytes of other blocks, which must
    // never be handed out as free.
    void DropEntry(std::uint16_t id);
    // The end of the data: the largest of start and every entry's end (an item's end
    // counts itemHeader bytes more, its entry holding the body length only).
    std::uint64_t EndOfData(std::uint64_t start, std::uint32_t itemHeader = 18) const;
    // Writes this directory into file (CSubsetFile::WriteItem); the result also
    // becomes the read-succeeded flag.
    bool Write(CSubsetFile& file);
    using CDataContainer::Write;  // the record's own versioned write

    void SetFirstSequentialId(std::uint16_t id) { m_firstSequentialId = id; }
    std::uint16_t GetFirstSequentialId() const { return m_firstSequentialId; }
    bool IsSequentialId(std::uint16_t id) const { return id >= m_firstSequentialId; }
    bool ReadSucceeded() const { return m_readOk != 0; }
    void SetReadSucceeded(bool ok) { m_readOk = ok ? 1 : 0; }

    CDirectoryData& Data() { return m_data; }
    const CDirectoryData& Data() const { return m_data; }
    CFreeList& GetFreeList() { return m_data.freeList; }
    const CFreeList& GetFreeList() const { return m_data.freeList; }

    // Clears entries, count and free list, and sets the read-succeeded flag.
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return 2; }
    std::size_t GetStoredSize() const override { return m_data.GetStoredSize(); }
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

private:
    std::uint16_t m_readOk = 1;
    std::uint16_t m_firstSequentialId = kDefaultFirstSequentialId;
    CDirectoryData m_data;
};
