#pragma once
// CScrCollDataBlock: one block of a recording table's rows, a child section of the
// collected data stored under its own block id (2000 to 2999). A block holds rows of
// one size back to back and stays below 64 KB; the table starts a new block once one
// passes 56,320 bytes.
//
// Body (version 1): u16 row count, u16 values per row, then row count x (values + 1) x 4
// bytes of rows, read and written in pieces of at most 4,096 bytes.

#include <cstdint>
#include <vector>

#include "storage/sections/CoordSubset.h"

class CScrCollectedData;

class CScrCollDataBlock : public CCoordSubset {
public:
    static constexpr std::uint16_t kFirstId = 2000;
    static constexpr std::uint16_t kEndId = 3000;
    // A buffer above this size no longer grows.
    static constexpr std::uint32_t kFullBytes = 56320;
    static constexpr std::uint32_t kGrowBytes = 1024;
    static constexpr std::uint32_t kPieceBytes = 4096;

    // A block with rows is read from the section's file; an empty one starts empty.
    CScrCollDataBlock(std::uint16_t blockId, std::uint16_t rowCount, CScrCollectedData* owner);
    ~CScrCollDataBlock() override;

    std::uint16_t GetBlockId() const override { return m_blockId; }

    // Appends a row (time and values); a row that would take the block past 16-bit
    // size, or that a full buffer cannot take, is dropped (false).
    bool AppendRecord(const std::uint8_t* row, std::uint16_t values);

    // The row at the position; null at or beyond the row count.
    const std::uint8_t* GetRow(std::uint32_t position) const;
    std::uint16_t GetRowCount() const { return m_rowCount; }
    std::uint16_t GetValuesPerRecord() const { return m_values; }
    std::uint16_t GetUsed() const { return m_used; }
    std::uint16_t GetCapacity() const { return m_capacity; }
    // False when a stored block could not be read: it then holds no rows.
    bool IsReadable() const { return m_readable; }

    // ---- Sharing the run's file -----------------------------------------------------
    // Takes the block's code for the file and asks its other holders first (request 7):
    // when one refuses, the block goes through its shared write (the running test
    // writes and tells them, a window takes the file's copy). Nothing is written
    // without the code.
    int WriteToFile(CSubsetFile* file) override;
    // Request 7 for the block's own code: refused while the document keeps the file
    // for a run or a window (modes 4, 5, 8 and 10), supplied otherwise.
    int AnswerRequest(const SHubCode& code, CBaseRequest& request) override;
    // Notification 7 for the block's own code in a window (modes 4 and 8): the running
    // test wrote more rows into the block, which is read again.
    void OnItemChanged(const SHubCode& code, CBaseRequest* argument) override;

    void SetDefaults() override;
    std::size_t GetStoredSize() const override { return m_used + 5u; }
    // Fails when the rows would exceed 65,535 bytes or what the stream holds.
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

private:
    std::vector<std::uint8_t> m_buffer;  // capacity bytes
    std::uint16_t m_used = 0;
    std::uint16_t m_capacity = 0;
    std::uint16_t m_values = 0;
    std::uint16_t m_rowCount = 0;
    std::uint16_t m_blockId;
    bool m_readable = true;
};
