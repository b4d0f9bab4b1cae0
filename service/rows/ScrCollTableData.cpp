/*
 * Numbers the rows of one recording table across a list of stored blocks while holding a single
 * block in memory. AppendRecord works on the last block and opens a new one when that is full;
 * GetRecord turns a row number into a block and a position and loads the block if needed. Both
 * switch blocks through LoadBlock, which lets the owner save first. That save can read this table
 * again, so the list may differ once LoadBlock returns.
 */
#include "service/rows/ScrCollTableData.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "service/rows/ScrCollDataBlock.h"
#include "service/rows/ScrCollNotify.h"
#include "service/rows/ScrCollectedData.h"
#include "service/rows/ScrRow.h"

CScrCollTableData::CScrCollTableData(CScrCollectedData* owner) : m_owner(owner) {}

CScrCollTableData::~CScrCollTableData() = default;

void CScrCollTableData::SetDefaults()
{
    m_blocks.clear();
    m_loaded.reset();
    m_loadedIndex = 0;
    m_totalRows = 0;
    m_values = 0;
}

void CScrCollTableData::AppendRecord(const std::uint8_t* row, std::uint16_t values)
{
    m_values = values;
    // With 16-byte rows, 3,520 rows make 56,320 bytes, which is not above the limit, so row 3,521
    // still goes in and the one after it starts a new block.
    const std::uint32_t rowBytes = (values + 1u) * 4u;
    // In 32 bits: a long row must not wrap the block's size back below the limit.
    if (m_blocks.empty() || rowBytes * m_blocks.back().rowCount > CScrCollDataBlock::kFullBytes) {
        const std::uint16_t id = m_owner ? m_owner->NextFreeBlockId() : 0;
        if (id == 0)
            return;
        // A count of 0 makes LoadBlock start an empty block instead of reading one from the file.
        m_blocks.push_back({id, 0});
    }
    const std::size_t last = m_blocks.size() - 1;
    if (!m_loaded || m_loadedIndex != last) {
        if (!LoadBlock(last))
            return;
    }
    if (!m_loaded->AppendRecord(row, values))
        return;
    // Counted only after the block took the row: the list's count must match the block's own, or
    // the block is refused when it is loaded again.
    ++m_blocks.back().rowCount;
    ++m_totalRows;
}

bool CScrCollTableData::LoadBlock(std::size_t index)
{
    // The save must come before the reset, because the block in memory may hold rows that the file
    // does not have yet.
    if (m_loaded && m_owner)
        m_owner->SaveBeforeBlockSwitch();
    m_loaded.reset();
    // The save may have read the table again from the file.
    if (index >= m_blocks.size())
        return false;
    const SBlockEntry entry = m_blocks[index];
    auto block = std::make_unique<CScrCollDataBlock>(entry.blockId, entry.rowCount, m_owner);
    // A stored block must be the one the table lists: its rows and their size.
    if (!block->IsReadable() || (entry.rowCount != 0 && block->GetValuesPerRecord() != m_values))
        return false;
    m_loaded = std::move(block);
    m_loadedIndex = static_cast<std::uint16_t>(index);
    return true;
}

const std::uint8_t* CScrCollTableData::GetRecord(std::uint32_t n)
{
    std::size_t index = 0;
    // With blocks of 100, 100 and 50 rows, n = 230 drops to 130 and then 30, which is row 30 of
    // the third block.
    for (; index < m_blocks.size() && m_blocks[index].rowCount <= n; ++index)
        n -= m_blocks[index].rowCount;
    if (index >= m_blocks.size())
        return nullptr;
    if (!m_loaded || m_loadedIndex != index) {
        // The save inside LoadBlock can replace the list, so the id is compared again; otherwise
        // the row could come from a different block.
        const std::uint16_t wantedId = m_blocks[index].blockId;
        if (!LoadBlock(index) || m_blocks[index].blockId != wantedId)
            return nullptr;
    }
    return m_loaded->GetRow(n);
}

std::uint32_t CScrCollTableData::FindRecordAt(std::uint32_t timeMs)
{
    // Taken once, since loading blocks on the way can read the table again and change m_totalRows.
    const std::uint32_t total = m_totalRows;
    for (std::uint32_t n = 0; n < total; ++n) {
        const std::uint8_t* row = GetRecord(n);
        // Rows that cannot be read are passed over. For times 0, 500 and 1000, a search for 600
        // answers 2.
        if (row && ScrRowTime(row) >= timeMs)
            return n;
    }
    return total;
}

void CScrCollTableData::AddObserver(CScrCollTableDataNotify* observer)
{
    if (m_observerCount >= kObserverSlots)
        return;
    m_observers[m_observerCount++] = observer;
}

void CScrCollTableData::RemoveObserver(CScrCollTableDataNotify* observer)
{
    for (std::uint32_t slot = 0; slot < m_observerCount; ++slot) {
        if (m_observers[slot] != observer)
            continue;
        // Filling the gap from the end keeps the used slots together but changes the order:
        // removing A from A, B, C leaves C, B.
        --m_observerCount;
        m_observers[slot] = m_observers[m_observerCount];
        m_observers[m_observerCount] = nullptr;
        return;
    }
}

void CScrCollTableData::NotifyObservers() const
{
    // A copy: an observer may detach itself while it is told.
    const auto observers = m_observers;
    const std::uint32_t count = m_observerCount;
    for (std::uint32_t slot = 0; slot < count; ++slot)
        if (observers[slot])
            observers[slot]->OnDataChanged();
}

int CScrCollTableData::WriteLoadedBlock(CSubsetFile* file) const
{
    // Having no block in memory counts as success, so the owner goes on to its other tables.
    return m_loaded ? m_loaded->WriteToFile(file) : 1;
}

std::uint16_t CScrCollTableData::ReadBody(std::istream& in)
{
    // The whole record is read into locals first, so a short stream changes neither the list nor
    // the loaded block.
    std::uint16_t count = 0;
    if (!ReadLE(in, count))
        return 0;
    std::vector<SBlockEntry> blocks(count);
    for (SBlockEntry& entry : blocks)
        if (!ReadLE(in, entry.blockId) || !ReadLE(in, entry.rowCount))
            return 0;
    std::uint32_t total = 0;
    std::uint16_t values = 0;
    if (!ReadLE(in, total) || !ReadLE(in, values))
        return 0;
    // The block in memory stays only while the file still lists it unchanged.
    if (m_loaded && !(m_loadedIndex < blocks.size() && blocks[m_loadedIndex].blockId == m_loaded->GetBlockId() &&
                      blocks[m_loadedIndex].rowCount == m_loaded->GetRowCount() && values == m_values))
        m_loaded.reset();
    // The members change only after the check above, which compares the stored value count with
    // the old m_values.
    m_blocks = std::move(blocks);
    m_totalRows = total;
    m_values = values;
    return StreamOk(in);
}

std::uint16_t CScrCollTableData::WriteBody(std::ostream& out) const
{
    WriteLE(out, static_cast<std::uint16_t>(m_blocks.size()));
    for (const SBlockEntry& entry : m_blocks) {
        WriteLE(out, entry.blockId);
        WriteLE(out, entry.rowCount);
    }
    WriteLE(out, m_totalRows);
    WriteLE(out, m_values);
    return StreamOk(out);
}
