#pragma once
// CScrCollTableData: one recording table of a service-test run, its rows numbered from
// 0 in the order they arrived. The rows lie in blocks of the run's file; the table keeps
// the list of its blocks and at most one of them in memory, so a long run does not grow
// memory with its length.
//
// Body (version 1): u16 block count, block count x {u16 block id, u16 row count},
// u32 total rows, u16 values per record.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/data/DataContainer.h"

class CScrCollDataBlock;
class CScrCollectedData;
class CScrCollTableDataNotify;

class CScrCollTableData : public CDataContainer {
public:
    static constexpr std::size_t kObserverSlots = 10;

    struct SBlockEntry {
        std::uint16_t blockId = 0;
        std::uint16_t rowCount = 0;
    };

    explicit CScrCollTableData(CScrCollectedData* owner);
    ~CScrCollTableData() override;
    CScrCollTableData(const CScrCollTableData&) = delete;
    CScrCollTableData& operator=(const CScrCollTableData&) = delete;

    // Appends a row of that many values; dropped when no block id is left or the block
    // cannot take it.
    void AppendRecord(const std::uint8_t* row, std::uint16_t values);
    // Row n, valid until the table loads another block; null for a row that no readable
    // block holds.
    const std::uint8_t* GetRecord(std::uint32_t n);
    // The first row whose time is not below the time (linear from row 0); total rows
    // when there is none.
    std::uint32_t FindRecordAt(std::uint32_t timeMs);

    std::uint32_t GetTotalRows() const { return m_totalRows; }
    std::uint16_t GetValuesPerRecord() const { return m_values; }
    const std::vector<SBlockEntry>& GetBlocks() const { return m_blocks; }
    // The block in memory, or null.
    CScrCollDataBlock* GetLoadedBlock() const { return m_loaded.get(); }

    // Ignored when all slots are taken.
    void AddObserver(CScrCollTableDataNotify* observer);
    // The last registered observer moves into the freed slot.
    void RemoveObserver(CScrCollTableDataNotify* observer);
    std::uint32_t GetObserverCount() const { return m_observerCount; }
    CScrCollTableDataNotify* GetObserver(std::size_t slot) const { return m_observers[slot]; }
    void NotifyObservers() const;

    // Writes the block in memory, asking the file's other holders first; 1 without one.
    int WriteLoadedBlock(class CSubsetFile* file) const;

    void SetDefaults() override;
    std::size_t GetStoredSize() const override { return 9 + 4 * m_blocks.size(); }
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

private:
    // Loads the block at the index of the list, saving the document first when it
    // keeps its file shared; false when the block cannot be read.
    bool LoadBlock(std::size_t index);

    CScrCollectedData* m_owner;
    std::vector<SBlockEntry> m_blocks;
    std::uint32_t m_totalRows = 0;
    std::uint16_t m_values = 0;
    std::uint16_t m_loadedIndex = 0;
    std::unique_ptr<CScrCollDataBlock> m_loaded;
    std::array<CScrCollTableDataNotify*, kObserverSlots> m_observers{};
    std::uint32_t m_observerCount = 0;
};
