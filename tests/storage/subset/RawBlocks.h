#pragma once
// Blocks of a subset file as bytes, for tests that build damaged, older or large files
// and read back exactly what a file stores.

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>

#include "storage/subset/FileVXI.h"
#include "storage/subset/SubsetFile.h"
#include "tests/support/LittleEndianBytes.h"

namespace test_support {

// One block of given bytes, as a damaged or older file holds it.
class CRawBlock : public CFileVXI {
public:
    CRawBlock(std::uint16_t blockId, std::string bytes) : CFileVXI(nullptr), m_id(blockId), m_bytes(std::move(bytes)) {}
    std::uint16_t GetBlockId() const override { return m_id; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return m_bytes.size(); }
    std::uint16_t Write(std::ostream& out) const override
    {
        out.write(m_bytes.data(), static_cast<std::streamsize>(m_bytes.size()));
        return StreamOk(out);
    }
    std::uint16_t ReadBody(std::istream&) override { return 0; }
    std::uint16_t WriteBody(std::ostream&) const override { return 0; }

private:
    std::uint16_t m_id;
    std::string m_bytes;
};

// Takes every byte of a block as it is stored.
class CCapturedBlock : public CFileVXI {
public:
    explicit CCapturedBlock(std::uint16_t blockId) : CFileVXI(nullptr), m_id(blockId) {}
    std::uint16_t GetBlockId() const override { return m_id; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return bytes.size(); }
    std::uint16_t Read(std::istream& in) override
    {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return 1;
    }
    std::uint16_t ReadBody(std::istream&) override { return 0; }
    std::uint16_t WriteBody(std::ostream&) const override { return 0; }
    std::string bytes;

private:
    std::uint16_t m_id;
};

// The bytes a file stores for the block (empty when it has none).
inline std::string StoredBlockBytes(const CFileSpec& file, std::uint16_t blockId)
{
    CSubsetFile subset(nullptr, file, SHubCode(), CSubsetFile::kModeReadOnly);
    CCapturedBlock block(blockId);
    subset.LoadItem(block);
    return block.bytes;
}

// Writes the block's bytes into a new file; false when the file could not be written.
inline bool WriteBlockBytes(const CFileSpec& file, std::uint16_t blockId, const std::string& bytes)
{
    CSubsetFile subset(nullptr, file, SHubCode(), CSubsetFile::kModeCreate);
    CRawBlock block(blockId, bytes);
    return subset.OpenForWriting() && subset.WriteItem(block) && subset.Commit();
}

// Moves a block's directory entry one byte on, as a damaged file holds it: its offset
// (place + 1) or its length (length + 1). The entry (id, offset and length, little-endian)
// must be the only run of those bytes in the file.
enum class EntryField { Offset, Length };
inline ::testing::AssertionResult MoveDirectoryEntry(std::string& file, std::uint16_t blockId, std::uint32_t place,
                                                     std::uint32_t length, EntryField field)
{
    const std::string entry = CLittleEndianBytes().U16(blockId).U32(place).U32(length).Str();
    const std::size_t at = file.find(entry);
    if (at == std::string::npos || file.find(entry, at + 1) != std::string::npos)
        return ::testing::AssertionFailure() << "block " << blockId << "'s entry is not in the file once";
    const bool offset = field == EntryField::Offset;
    file.replace(at + (offset ? 2 : 6), 4, CLittleEndianBytes().U32(offset ? place + 1 : length + 1).Str());
    return ::testing::AssertionSuccess();
}

}  // namespace test_support
