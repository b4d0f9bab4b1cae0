/*
 * Keeps the table of block ids and places together with the free list, and converts both to and
 * from their stored form. CDirectoryData holds the content and its format, while CDirectory adds
 * the block identity, the read flag and the changes to entries. Entries in use stay packed in the
 * first count slots: searches stop at count, appending fills the next slot and removal closes the
 * gap.
 */
#include "storage/subset/Directory.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "core/data/ReadWholeOrNothing.h"
#include "core/io/BinaryIO.h"
#include "storage/subset/SegmentHeader.h"
#include "storage/subset/SubsetFile.h"

// legacyHeader keeps its value, since it describes the file's header and still decides how the
// next read treats the free list.
void CDirectoryData::Clear()
{
    count = 0;
    entries.fill(SDirEntry{});
    freeList.SetDefaults();
}

bool CDirectoryData::SameContent(const CDirectoryData& other) const
{
    // Compares the whole array, unused slots included; this works because removal and reading
    // leave those slots empty.
    return count == other.count && entries == other.entries &&
           freeList.GetCapacity() == other.freeList.GetCapacity() &&
           freeList.GetBlocks() == other.freeList.GetBlocks();
}

std::size_t CDirectoryData::GetStoredSize() const
{
    // The version byte, the count and 1410 entries of 10 bytes make 14,103 bytes; the free list
    // adds its own size.
    return 1 + 2 + kEntries * kEntrySize + freeList.GetStoredSize();
}

std::uint16_t CDirectoryData::ReadBody(std::istream& in, std::uint8_t version)
{
    const std::uint16_t slots = version == 1 ? kLegacyEntries : kEntries;
    return ReadWholeOrNothing(*this, in, [slots](CDirectoryData& read, std::istream& s) {
        // The count is checked before it bounds any access to the entries.
        if (!ReadLE(s, read.count) || read.count > slots)
            return false;
        read.entries.fill(SDirEntry{});
        // Every stored slot is read, even past count, because the free list begins after the full
        // table. A version 1 record with count 3 consumes 60 entries and keeps 3.
        for (std::uint16_t i = 0; i < slots; ++i) {
            SDirEntry entry;
            if (!ReadLE(s, entry.id) || !ReadLE(s, entry.offset) || !ReadLE(s, entry.length))
                return false;
            if (i < read.count)
                read.entries[i] = entry;
        }
        // A file whose header says "01" keeps no free list: a fresh one.
        if (read.legacyHeader) {
            read.freeList.SetDefaults();
            return true;
        }
        return read.freeList.Read(s) != 0;
    });
}

std::uint16_t CDirectoryData::WriteBody(std::ostream& out) const
{
    WriteLE(out, count);
    for (const SDirEntry& entry : entries) {
        WriteLE(out, entry.id);
        WriteLE(out, entry.offset);
        WriteLE(out, entry.length);
    }
    if (!freeList.Write(out))
        return 0;
    // The single writes are not checked; a failure stays set in the stream and is caught here.
    return out.fail() ? 0 : 1;
}

CDirectory::CDirectory(Hub* hub, bool legacyHeader) : CFileVXI(hub)
{
    m_data.legacyHeader = legacyHeader;
}

CDirectory::~CDirectory() = default;

void CDirectory::SetDefaults()
{
    m_data.Clear();
    m_readOk = 1;
}

std::uint16_t CDirectory::ReadBody(std::istream& in)
{
    return m_data.ReadBody(in, GetVersionMember());
}

std::uint16_t CDirectory::WriteBody(std::ostream& out) const
{
    return m_data.WriteBody(out);
}

SDirEntry CDirectoryData::Find(std::uint16_t id) const
{
    for (std::uint16_t i = 0; i < count; ++i) {
        // Id 0 marks an empty slot, so it never counts as a match.
        if (entries[i].BlockId() == id && id != 0)
            return entries[i];
    }
    return SDirEntry{};
}

SDirEntry CDirectory::FindEntry(std::uint16_t id) const
{
    return m_data.Find(id);
}

SDirEntry CDirectory::SetEntry(std::uint16_t id, std::uint32_t offset, std::uint32_t length)
{
    if (id == 0)
        return SDirEntry{};
    for (std::uint16_t i = 0; i < m_data.count; ++i) {
        SDirEntry& entry = m_data.entries[i];
        if (entry.BlockId() == id) {
            // Only the entry changes: the block's former place is not given to the free list here.
            entry.offset = offset;
            entry.length = length;
            return entry;
        }
    }
    if (m_data.count >= CDirectoryData::kEntries)
        return SDirEntry{};
    SDirEntry& entry = m_data.entries[m_data.count++];
    // Ids above 32767 are stored as negative numbers, and BlockId turns them back.
    entry = SDirEntry{static_cast<std::int16_t>(id), offset, length};
    return entry;
}

void CDirectory::RemoveEntry(std::uint16_t id)
{
    if (id == 0)
        return;
    for (std::uint16_t i = 0; i < m_data.count; ++i) {
        SDirEntry& entry = m_data.entries[i];
        if (entry.BlockId() != id)
            continue;
        // A segment's length already counts its block header.
        const std::uint64_t whole = IsSequentialId(id) ? std::uint64_t{entry.length}
                                                       : std::uint64_t{entry.length} + SegmentHeader::kSize;
        // The sum is formed in 64 bits because a length near the 32-bit limit would wrap and
        // release a wrong, small size. A total beyond 32 bits is not released.
        if (whole <= 0xFFFFFFFFULL)
            m_data.freeList.Add(entry.offset, static_cast<std::uint32_t>(whole));
        // The last entry moves into the gap, so the order changes: removing A from A, B, C leaves
        // C, B. If the entry is itself the last, it is simply cleared.
        const std::uint16_t last = m_data.count - 1;
        entry = m_data.entries[last];
        m_data.entries[last] = SDirEntry{};
        m_data.count = last;
        return;
    }
}

void CDirectory::DropEntry(std::uint16_t id)
{
    if (id == 0)
        return;
    for (std::uint16_t i = 0; i < m_data.count; ++i) {
        if (m_data.entries[i].BlockId() != id)
            continue;
        const std::uint16_t last = m_data.count - 1;
        m_data.entries[i] = m_data.entries[last];
        m_data.entries[last] = SDirEntry{};
        m_data.count = last;
        return;
    }
}

// With the default header of 18, an item at 1000 with length 200 ends at 1218, a sequential
// segment with the same entry at 1200. The sums are 64-bit, so ends past 4 GB do not wrap.
std::uint64_t CDirectory::EndOfData(std::uint64_t start, std::uint32_t itemHeader) const
{
    std::uint64_t end = start;
    for (std::uint16_t i = 0; i < m_data.count; ++i) {
        const SDirEntry& entry = m_data.entries[i];
        if (entry.IsEmpty())
            continue;
        std::uint64_t entryEnd = std::uint64_t{entry.offset} + entry.length;
        if (!IsSequentialId(entry.BlockId()))
            entryEnd += itemHeader;
        end = std::max(end, entryEnd);
    }
    return end;
}

bool CDirectory::Write(CSubsetFile& file)
{
    const bool ok = file.WriteItem(*this);
    m_readOk = ok ? 1 : 0;
    return ok;
}
