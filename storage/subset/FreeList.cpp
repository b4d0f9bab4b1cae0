/*
 * Keeps the reusable gaps of a subset file as offset and size pairs and stores them in a record
 * padded to a fixed number of slots. Add sorts and merges, Take cuts space out of the first gap
 * that fits, and both leave the gaps in offset order. A step that lengthens the list also looks
 * after the capacity, because WriteBody needs a slot for each gap and for the two sentinels. Ends
 * are computed in 64 bits, since a gap may reach exactly to 4 GB.
 */
#include "storage/subset/FreeList.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "core/data/ReadWholeOrNothing.h"
#include "core/io/BinaryIO.h"
#include "storage/subset/FileHeader.h"

namespace {

constexpr std::uint32_t kFirstSentinel = 0xFFFFFFFF;
constexpr std::uint32_t kLastSentinel = 0x7FFFFFFF;
constexpr std::uint32_t kLargestRequest = 0x7FFFFFFF;
constexpr std::uint64_t kAddressSpaceEnd = 0x100000000ULL;

bool ByOffsetThenSize(const SFreeBlock& a, const SFreeBlock& b)
{
    return a.offset != b.offset ? a.offset < b.offset : a.size < b.size;
}

}  // namespace

CFreeList::CFreeList()
{
    SetDefaults();
}

CFreeList::~CFreeList() = default;

void CFreeList::SetDefaults()
{
    m_capacity = kCapacityStep;
    m_blocks.clear();
}

std::size_t CFreeList::GetStoredSize() const
{
    // Depends on the capacity, not on the gaps in use, so the stored size changes only when the
    // capacity steps up: 405 bytes at 50 slots.
    return 5 + 8 * static_cast<std::size_t>(m_capacity);
}

void CFreeList::GrowCapacity()
{
    // Rounds up to a multiple of 50 strictly above blocks + 2: 47 blocks need 49 slots and get 50,
    // while 48 need 50 and get 100.
    const std::size_t wanted = ((m_blocks.size() + 2) / kCapacityStep + 1) * kCapacityStep;
    if (wanted > m_capacity)
        m_capacity = static_cast<std::uint16_t>(std::min<std::size_t>(wanted, 0xFFFF));
}

void CFreeList::Add(std::uint32_t offset, std::uint32_t size)
{
    if (size == 0 || std::uint64_t{offset} + size > kAddressSpaceEnd)
        return;
    m_blocks.push_back({offset, size});
    std::sort(m_blocks.begin(), m_blocks.end(), ByOffsetThenSize);
    // One pass: a block that begins within kMergeGap bytes of the current one's end
    // is absorbed into it (its size becomes 0 and it is dropped below).
    std::size_t current = 0;
    for (std::size_t i = 1; i < m_blocks.size(); ++i) {
        SFreeBlock& c = m_blocks[current];
        SFreeBlock& b = m_blocks[i];
        // With a current block {100, 50} ending at 150, a block {168, 20} is absorbed and gives
        // {100, 88}; one that begins at 169 stays separate.
        if (std::uint64_t{b.offset} <= c.End() + kMergeGap) {
            // The larger end counts, because a duplicate or a block lying inside the current one
            // must not shorten it.
            const std::uint64_t end = std::max(c.End(), b.End());
            c.size = static_cast<std::uint32_t>(end - c.offset);
            b.size = 0;
        } else {
            current = i;
        }
    }
    std::erase_if(m_blocks, [](const SFreeBlock& block) { return block.size == 0; });
    GrowCapacity();
}

std::uint32_t CFreeList::Take(std::uint32_t size)
{
    return Take(size, {});
}

std::uint32_t CFreeList::Take(std::uint32_t size, const std::vector<SFreeBlock>& avoid)
{
    if (size == 0 || size >= kLargestRequest)
        return 0;
    for (std::size_t i = 0; i < m_blocks.size(); ++i) {
        // A copy, because the original end is still needed below after the entry itself has been
        // shortened.
        const SFreeBlock block = m_blocks[i];
        // Candidate places: the block's start, then the end of each avoided range
        // that lies inside it; the first that clears every avoided range wins.
        std::uint64_t place = block.offset;
        bool found = false;
        // Each clash moves the place forward to the end of a range that ends beyond it, so the
        // loop must finish. For block {100, 200}, size 50 and an avoided range {120, 30}, 100
        // clashes, the place becomes 150, and 150 to 200 is clear.
        for (;;) {
            if (place + size > block.End())
                break;
            const auto clash = std::find_if(avoid.begin(), avoid.end(), [&](const SFreeBlock& range) {
                return range.offset < place + size && range.End() > place;
            });
            if (clash == avoid.end()) {
                found = true;
                break;
            }
            place = clash->End();
        }
        if (!found)
            continue;
        const std::uint64_t takenEnd = place + size;
        if (place == block.offset) {
            // An exact fit removes the entry, so that no gap of size 0 stays in the list.
            if (block.size == size) {
                m_blocks.erase(m_blocks.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                m_blocks[i].offset = static_cast<std::uint32_t>(takenEnd);
                m_blocks[i].size = block.size - size;
            }
        } else {
            // The front part keeps its entry and the tail goes right behind it, which preserves
            // the order. In the example above, {100, 200} becomes {100, 50} and {200, 100}, and
            // 150 is returned.
            m_blocks[i].size = static_cast<std::uint32_t>(place - block.offset);
            if (takenEnd < block.End()) {
                const SFreeBlock rest{static_cast<std::uint32_t>(takenEnd),
                                      static_cast<std::uint32_t>(block.End() - takenEnd)};
                m_blocks.insert(m_blocks.begin() + static_cast<std::ptrdiff_t>(i) + 1, rest);
                // The stored record must keep a slot for every block.
                if (m_blocks.size() + 2 > m_capacity)
                    GrowCapacity();
            }
        }
        return static_cast<std::uint32_t>(place);
    }
    return 0;
}

void CFreeList::TrimFrom(std::uint32_t offset)
{
    // A block that begins before offset stays whole, even if it reaches beyond it.
    std::erase_if(m_blocks, [offset](const SFreeBlock& block) { return block.offset >= offset; });
}

std::uint16_t CFreeList::ReadBody(std::istream& in)
{
    return ReadWholeOrNothing(*this, in, [](CFreeList& read, std::istream& s) {
        std::uint16_t used = 0;
        // At least 2 keeps used - 2 below from wrapping around; at most the capacity is what
        // WriteBody's padding relies on.
        if (!ReadLE(s, read.m_capacity) || !ReadLE(s, used) || used < 2 || used > read.m_capacity)
            return false;
        read.m_blocks.clear();
        read.m_blocks.reserve(used - 2u);
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
        // Reads the unused slots too, so that the stream ends up behind the whole record, ready
        // for whatever follows it.
        for (std::uint32_t slot = 0; slot < read.m_capacity; ++slot) {
            if (!ReadLE(s, offset) || !ReadLE(s, size))
                return false;
            // With 5 slots in use, slots 1 to 3 are blocks; slot 0 and slot 4 are the sentinels,
            // skipped by position without a look at their values.
            if (slot == 0 || slot + 1 >= used)
                continue;  // the sentinels and the unused slots
            if (size == 0 || offset < SFileHeader::kSize || std::uint64_t{offset} + size > kAddressSpaceEnd)
                continue;
            read.m_blocks.push_back({offset, size});
        }
        // Only sorted here; neighbours close enough to merge are joined by the next Add.
        std::sort(read.m_blocks.begin(), read.m_blocks.end(), ByOffsetThenSize);
        return true;
    });
}

std::uint16_t CFreeList::WriteBody(std::ostream& out) const
{
    WriteLE(out, m_capacity);
    WriteLE(out, static_cast<std::uint16_t>(m_blocks.size() + 2));
    WriteLE(out, kFirstSentinel);
    WriteLE(out, std::uint32_t{0});
    for (const SFreeBlock& block : m_blocks) {
        WriteLE(out, block.offset);
        WriteLE(out, block.size);
    }
    WriteLE(out, kLastSentinel);
    WriteLE(out, std::uint32_t{0});
    // With capacity 50 and 3 blocks, 45 slots remain: 360 zero bytes, written as five pieces of 64
    // and one of 40.
    const std::size_t rest = m_capacity - (m_blocks.size() + 2);
    static const char zeros[64] = {};
    for (std::size_t n = rest * 8; n > 0;) {
        const std::size_t piece = std::min(n, sizeof zeros);
        WriteBytes(out, zeros, piece);
        n -= piece;
    }
    return StreamOk(out);
}
