// Long random sequences of writes, growths, removals, segments and reopenings:
// after every step a fresh reader sees exactly what was written, no two blocks
// share bytes and no free block covers a live one.
#include "storage/subset/SubsetFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "storage/hub/Hub.h"
#include "storage/subset/SeqFileSegment.h"
#include "tests/storage/subset/SubsetTestSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

using namespace subset_test;

namespace {

// A small generator of our own, so the sequences are the same everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}
    std::uint32_t Below(std::uint32_t n)
    {
        // Unsigned arithmetic wraps modulo 2^64, which this recurrence relies on, so one seed
        // gives one sequence on every platform.
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The low bits of such a generator repeat after short periods, so only the top 31 bits are
        // used. n must not be 0; the removal step below checks that items isn't empty before it
        // passes its size.
        return static_cast<std::uint32_t>(m_state >> 33) % n;
    }

private:
    std::uint64_t m_state;
};

// Half open: end is the first byte after the range, so blocks that merely touch, such as 0 to 32
// and 32 to 68, don't overlap.
struct Range {
    std::uint64_t begin;
    std::uint64_t end;
    std::string what;
};

// The blocks the directory names, and the free blocks: no overlaps among them, and
// every block header agrees with its entry.
std::string CheckLayout(const CSubsetFile& file, const std::string& bytes)
{
    // The result is empty for a sound layout, otherwise it describes the first problem found. The
    // file header and the directory join the list so that a block written over either is caught
    // too.
    std::vector<Range> live{{0, 32, "header"}};
    const SFileHeader& header = file.GetHeader();
    live.push_back({header.directoryOffset, header.directoryOffset + 18ull + header.directoryLength, "directory"});
    const CDirectoryData& data = file.GetDirectory()->Data();
    for (std::uint16_t i = 0; i < data.count; ++i) {
        const SDirEntry& entry = data.entries[i];
        // Ids from 2000 up are segments, whose entry length covers the whole block. An item's
        // entry counts only the payload, so its 18-byte block header is added: an item at offset
        // 100 with length 5 ends at 123, while a segment at 100 with length 218 ends at 318.
        const bool segment = entry.BlockId() >= 2000;
        const std::uint64_t end = entry.offset + std::uint64_t{entry.length} + (segment ? 0 : 18);
        live.push_back({entry.offset, end, "block " + std::to_string(entry.BlockId())});
        // Must come before the comparison below, because compare throws when the offset lies past
        // the end of the string.
        if (end > bytes.size())
            return "block " + std::to_string(entry.BlockId()) + " runs past the end";
        // A segment's block header is expected to hold length 0, whatever length its directory
        // entry gives.
        const std::string expected = BlockHeader(entry.BlockId(), segment ? 0 : entry.length);
        if (bytes.compare(entry.offset, 18, expected) != 0)
            return "block " + std::to_string(entry.BlockId()) + " has a wrong header";
    }
    std::vector<Range> all = live;
    for (const SFreeBlock& block : file.GetDirectory()->GetFreeList().GetBlocks())
        all.push_back({block.offset, block.End(), "free block at " + std::to_string(block.offset)});
    // Once sorted by start, comparing neighbours is enough: if no range begins before the previous
    // one ends, no two ranges overlap anywhere.
    std::sort(all.begin(), all.end(), [](const Range& a, const Range& b) { return a.begin < b.begin; });
    for (std::size_t i = 1; i < all.size(); ++i) {
        if (all[i].begin < all[i - 1].end)
            return all[i - 1].what + " overlaps " + all[i].what;
    }
    return "";
}

// The parameter is the seed of the random sequence, so a failing run can be repeated exactly.
class SubsetFileRoundTripTest : public ::testing::TestWithParam<std::uint64_t> {
protected:
    FixedClock clock;
    MessageCapture messages;
    TempFolder folder;
};

TEST_P(SubsetFileRoundTripTest, WhatWasWrittenReadsBack)
{
    const std::filesystem::path path = folder / "random.smp";
    const CFileSpec spec = Spec(path);
    Hub hub;
    CTestOwner owner(&hub);
    const SHubCode code = hub.AcquireCode(&owner, 0, spec.GetFullPath(), 4);
    Random random(GetParam());

    std::map<std::uint16_t, std::string> items;     // as the file on disk holds them
    std::map<std::uint16_t, std::string> segments;
    std::vector<std::uint16_t> pendingRemovals;      // written with the next write
    auto file = std::make_unique<CSubsetFile>(&hub, spec, code, CSubsetFile::kModeCreate);
    std::shared_ptr<CWriteSegment> writer;
    // A reader opens the file after every step and some steps write nothing, so one item is
    // written before the loop. Its id lies outside the 300 to 339 used below: it can be removed
    // but is never rewritten.
    CTestItem first(nullptr, 399, "made by the first write");
    ASSERT_TRUE(file->WriteItem(first));
    items[399] = first.payload;

    for (int step = 0; step < 300; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        // One roll picks the step: 55 in 100 write an item, 10 remove one, 15 append to a segment,
        // 8 close it, 6 commit an attribute and 6 reopen the file. With no items left, a removal
        // roll falls through to the segment branch.
        const std::uint32_t what = random.Below(100);
        bool wrote = false;
        if (what < 55) {
            // Only 40 ids for 300 steps, so blocks are often rewritten at another size. One write
            // in eight may reach 19999 bytes, the rest stay below 300, and 0 is possible.
            const std::uint16_t id = static_cast<std::uint16_t>(300 + random.Below(40));
            const std::uint32_t size = random.Below(8) == 0 ? random.Below(20000) : random.Below(300);
            CTestItem item(nullptr, id, std::string(size, static_cast<char>('a' + step % 26)));
            ASSERT_TRUE(file->WriteItem(item));
            items[id] = item.payload;
            // Writing an id again cancels its pending removal; otherwise the model would drop an
            // item that is on disk.
            std::erase(pendingRemovals, id);
            wrote = true;
        } else if (what < 65 && !items.empty()) {
            auto victim = items.begin();
            std::advance(victim, random.Below(static_cast<std::uint32_t>(items.size())));
            file->RemoveItem(victim->first);
            // The item stays in the model, since the file still holds it until the next write. The
            // same victim can be picked twice, which is harmless because erasing a missing key
            // does nothing.
            pendingRemovals.push_back(victim->first);
        } else if (what < 80) {
            if (!writer || !writer->IsOpen()) {
                writer = file->OpenWriteSegment(&owner, 0);
                ASSERT_TRUE(writer->IsOpen());
                // The subscript creates an empty entry, so the segment is checked from now on even
                // if the first chunk has no bytes.
                segments[writer->GetId()];
                wrote = true;
            }
            const std::string chunk(random.Below(5000), static_cast<char>('A' + step % 26));
            ASSERT_TRUE(writer->Write(chunk.data(), static_cast<std::uint32_t>(chunk.size())).IsOpen());
            segments[writer->GetId()] += chunk;
            wrote = true;
        } else if (what < 88) {
            if (writer)
                writer->Close(CSeqFileSegment::kClosedNormally);
        } else if (what < 94) {
            file->SetAttribute(4, CStr::FromUtf8("step " + std::to_string(step)));
            const bool created = file->HasStream();  // a file not made yet has nothing to commit
            ASSERT_EQ(file->Commit(), created) << "error " << file->GetLastError();
            wrote = created;
        } else {
            // The writer came from the old file object, so it is let go first. Its segment stays
            // in the model and must still read back after the reopening.
            writer.reset();
            file = std::make_unique<CSubsetFile>(&hub, spec, code, CSubsetFile::kModeReadWrite);
            ASSERT_TRUE(file->IsDirectoryRead());
            for (std::uint16_t id : pendingRemovals)
                file->RemoveItem(id);  // what was removed but not yet written, again
        }
        if (wrote) {
            for (std::uint16_t id : pendingRemovals)
                items.erase(id);
            pendingRemovals.clear();
        }

        // Built anew in each step and given no hub, so what it knows comes from the file and not
        // from the writing object.
        CSubsetFile reader(nullptr, spec, SHubCode(), CSubsetFile::kModeRead);
        ASSERT_TRUE(reader.IsDirectoryRead());
        ASSERT_EQ(CheckLayout(reader, ReadFile(path)), "");
        for (const auto& [id, payload] : items) {
            CTestItem read(nullptr, id);
            ASSERT_TRUE(reader.LoadItem(read)) << id;
            ASSERT_EQ(read.payload, payload) << id;
        }
        for (const auto& [id, data] : segments) {
            auto segment = reader.OpenReadSegment(nullptr, id, false);
            // The writer may still be open here, so the length on disk has to be right after each
            // append, not just after a close.
            ASSERT_EQ(segment->GetDataLength(), data.size()) << id;
            std::string read(data.size(), '\0');
            segment->Read(read.data(), static_cast<std::uint32_t>(read.size()));
            ASSERT_EQ(read, data) << id;
        }
    }
    EXPECT_TRUE(messages.Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, SubsetFileRoundTripTest, ::testing::Values(1u, 2u, 3u, 4u, 5u));

}  // namespace

}  // namespace VESTRA_TEST_FILE
