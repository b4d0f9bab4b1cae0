#pragma once
// CFreeList: the released space of a subset file, kept sorted by offset and reused
// first fit. Stored inside the directory block as a versioned record (version 1):
//   u16 capacity, u16 n (slots in use, the two sentinels included), the sentinel
//   {0xFFFFFFFF, 0}, n - 2 blocks {u32 offset, u32 whole size}, the sentinel
//   {0x7FFFFFFF, 0}, and zero bytes up to capacity slots.
// The capacity grows in steps of 50 so that it always exceeds the blocks + 2, and
// never shrinks; the stored record takes 5 + 8 x capacity bytes.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "core/data/DataContainer.h"

struct SFreeBlock {
    std::uint32_t offset = 0;
    std::uint32_t size = 0;  // the whole block, header included

    std::uint64_t End() const { return std::uint64_t{offset} + size; }
    bool operator==(const SFreeBlock&) const = default;
};

class CFreeList : public CDataContainer {
public:
    static constexpr std::uint16_t kCapacityStep = 50;
    // Free blocks closer than this merge: no block fits in such a gap.
    static constexpr std::uint32_t kMergeGap = 18;

    CFreeList();
    ~CFreeList() override;

    // Records a released block and merges it with its neighbours; nothing for size 0.
    void Add(std::uint32_t offset, std::uint32_t size);
    // First fit: the offset of the first block that holds size bytes (the block keeps
    // its remainder); 0 when none does, for size 0 and for sizes from 0x7FFFFFFF up.
    std::uint32_t Take(std::uint32_t size);
    // The same, but never handing out bytes inside one of the ranges in avoid
    // (sorted by offset): space that live blocks or the directory on disk still
    // use. A block may then be split around such a range.
    std::uint32_t Take(std::uint32_t size, const std::vector<SFreeBlock>& avoid);
    // Forgets every block that begins at or beyond offset.
    void TrimFrom(std::uint32_t offset);

    std::uint16_t GetCapacity() const { return m_capacity; }
    const std::vector<SFreeBlock>& GetBlocks() const { return m_blocks; }

    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return 1; }
    std::size_t GetStoredSize() const override;
    // Refuses a record whose slots in use are fewer than the two sentinels or more
    // than its capacity. Blocks that cannot be space of the file (inside the file
    // header, empty, or ending past 4 GB) are dropped; the rest are sorted.
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

private:
    void GrowCapacity();

    std::uint16_t m_capacity = kCapacityStep;
    std::vector<SFreeBlock> m_blocks;
};
