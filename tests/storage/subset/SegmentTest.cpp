// Sequential segments: opening, growing at the end, staying the last block while
// open, and reading back through segments and stream buffers.
#include "storage/subset/SeqFileSegment.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "storage/hub/Hub.h"
#include "storage/subset/SeqSegmentStreambuff.h"
#include "storage/subset/SubsetErrors.h"
#include "storage/subset/SubsetFile.h"
#include "tests/storage/subset/SubsetTestSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

using namespace subset_test;

namespace {

// The first byte behind the directory, 14558, where the first block of a new file goes.
constexpr std::uint32_t kDirectoryEnd = 32 + 18 + 14508;

// A newly created file whose code the owner has acquired from the hub. Segments open only for an
// owner that holds the file, so the code is acquired before the file is made.
class SegmentTest : public ::testing::Test {
protected:
    SegmentTest()
    {
        code = hub.AcquireCode(&owner, 0, Spec(path).GetFullPath(), 4);
        file = Open(CSubsetFile::kModeCreate);
    }
    std::unique_ptr<CSubsetFile> Open(int mode)
    {
        return std::make_unique<CSubsetFile>(&hub, Spec(path), code, mode);
    }
    // Asks for exactly the stored length, so the read is not short and the segment must still be
    // open afterwards.
    std::string ReadSegment(CSubsetFile& from, std::uint16_t id)
    {
        auto reader = from.OpenReadSegment(&owner, id, true);
        std::string data(reader->GetDataLength(), '\0');
        reader->Read(data.data(), static_cast<std::uint32_t>(data.size()));
        EXPECT_TRUE(reader->IsOpen());
        return data;
    }

    FixedClock clock;
    MessageCapture messages;
    TempFolder folder;
    std::filesystem::path path = folder / "test.svt";
    Hub hub;
    CTestOwner owner{&hub};
    SHubCode code;
    // Declared last and so destroyed first, while the hub, the owner and the folder it uses still
    // exist.
    std::unique_ptr<CSubsetFile> file;
};

TEST_F(SegmentTest, NewSegmentLiesRightBehindTheDirectory)
{
    auto writer = file->OpenWriteSegment(&owner, 0);
    ASSERT_TRUE(writer->IsOpen());
    EXPECT_EQ(writer->GetId(), 2000);
    EXPECT_TRUE(writer->IsWriter());
    const SDirEntry entry = file->GetDirectory()->FindEntry(2000);
    EXPECT_EQ(entry.offset, kDirectoryEnd);
    // A segment's length in the directory includes its 18-byte block header, so an empty one has
    // 18 and not 0.
    EXPECT_EQ(entry.length, 18u);
    EXPECT_EQ(ReadFile(path).substr(kDirectoryEnd), BlockHeader(2000, 0));
}

TEST_F(SegmentTest, OnlyOneWriterAtATime)
{
    auto first = file->OpenWriteSegment(&owner, 0);
    // A refused segment is still an object, not null; the reason is in its status.
    auto second = file->OpenWriteSegment(&owner, 0);
    EXPECT_FALSE(second->IsOpen());
    EXPECT_EQ(second->GetStatus().GetCode(), CSeqFileSegment::kWriterOpen);
    first->Close(CSeqFileSegment::kClosedNormally);
    auto third = file->OpenWriteSegment(&owner, 0);
    EXPECT_TRUE(third->IsOpen());
    // The first segment holds no data, but its entry keeps 2000 in use.
    EXPECT_EQ(third->GetId(), 2001);
}

TEST_F(SegmentTest, WriterTakesTheFirstFreeIdFromItsStart)
{
    for (int i = 0; i < 2; ++i)
        file->OpenWriteSegment(&owner, 0)->Close(0);
    // This writer is destroyed at the end of the statement, which makes room for the next one.
    EXPECT_EQ(file->OpenWriteSegment(&owner, 0)->GetId(), 2002);
    auto service = file->OpenWriteSegment(&owner, 1100);
    // The search begins at 2000 plus the given start, here 2000 + 1100.
    EXPECT_EQ(service->GetId(), 3100);
    service->Close(0);
    // Gives every id from 2000 to 3409 an entry, so that a search from 2000 finds none free.
    for (std::uint16_t id = 2000; id < 3410; ++id)
        file->GetDirectory()->SetEntry(id, kDirectoryEnd, 18);
    auto none = file->OpenWriteSegment(&owner, 0);
    EXPECT_EQ(none->GetStatus().GetCode(), CSeqFileSegment::kNoFreeId);
}

TEST_F(SegmentTest, WritersNeedAWritableFileAndAnOwnerHoldingIt)
{
    file->OpenWriteSegment(&owner, 0)->Close(0);
    auto readOnly = Open(CSubsetFile::kModeRead);
    EXPECT_EQ(readOnly->OpenWriteSegment(&owner, 0)->GetStatus().GetCode(), CSeqFileSegment::kReadOnly);
    // The stranger never acquired the file's code, so both directions are refused although the
    // file is open and segment 2000 exists.
    CTestOwner stranger(&hub);
    EXPECT_EQ(file->OpenWriteSegment(&stranger, 0)->GetStatus().GetCode(), CSeqFileSegment::kOwnerLetGo);
    EXPECT_EQ(file->OpenReadSegment(&stranger, 2000, true)->GetStatus().GetCode(), CSeqFileSegment::kOwnerLetGo);
}

TEST_F(SegmentTest, DataGrowsAtTheEndAndReadsBack)
{
    auto writer = file->OpenWriteSegment(&owner, 0);
    ASSERT_TRUE(writer->Write("hello, ", 7).IsOpen());
    ASSERT_TRUE(writer->Write("segment", 7).IsOpen());
    EXPECT_EQ(writer->GetDataLength(), 14u);
    // The directory entry follows each write and does not wait for the writer to close.
    EXPECT_EQ(file->GetDirectory()->FindEntry(2000).length, 18u + 14u);
    writer.reset();
    auto reopened = Open(CSubsetFile::kModeRead);
    EXPECT_EQ(ReadSegment(*reopened, 2000), "hello, segment");
}

TEST_F(SegmentTest, ShortReadsEndTheSegmentUnlessACountIsAsked)
{
    auto writer = file->OpenWriteSegment(&owner, 0);
    writer->Write("0123456789", 10);
    writer.reset();
    char buffer[1024];
    auto counted = file->OpenReadSegment(&owner, 2000, true);
    std::uint32_t count = 0;
    // A caller that asks for the count can see that it got 10 of 1024 bytes, so the segment stays
    // open. The next read finds nothing more and ends it.
    EXPECT_TRUE(counted->Read(buffer, sizeof buffer, &count).IsOpen());
    EXPECT_EQ(count, 10u);
    EXPECT_FALSE(counted->Read(buffer, sizeof buffer, &count).IsOpen());
    EXPECT_EQ(counted->GetStatus().GetCode(), CSeqFileSegment::kShortRead);

    auto uncounted = file->OpenReadSegment(&owner, 2000, true);
    // Without a count the caller could not notice the missing bytes, so the first short read ends
    // the segment. The 10 bytes read can still be asked for.
    EXPECT_FALSE(uncounted->Read(buffer, sizeof buffer).IsOpen());
    EXPECT_EQ(uncounted->GetStatus().GetCode(), CSeqFileSegment::kShortRead);
    EXPECT_EQ(uncounted->GetLastCount(), 10u);

    auto missing = file->OpenReadSegment(&owner, 2999, true);
    // Opening an id that has no segment succeeds; the first read is what fails.
    EXPECT_TRUE(missing->IsOpen());
    EXPECT_FALSE(missing->Read(buffer, 1).IsOpen());
    EXPECT_EQ(missing->GetStatus().GetCode(), CSeqFileSegment::kShortRead);
}

TEST_F(SegmentTest, AnItemWrittenWhileAWriterIsOpenTakesTheWritersPlace)
{
    auto writer = file->OpenWriteSegment(&owner, 0);
    ASSERT_TRUE(writer->Write("data", 4).IsOpen());
    // The payload is 79 bytes long. With 3 bytes of the record and the 18-byte header that makes
    // 100.
    CTestItem item(nullptr, 300, std::string(82 - 3 - 18 + 18, 'i'));  // a block of 100 bytes
    ASSERT_EQ(18 + item.GetStoredSize(), 100u);
    ASSERT_TRUE(file->WriteItem(item));

    EXPECT_EQ(file->GetDirectory()->FindEntry(300).offset, kDirectoryEnd);
    // The writer must remain the last block to be able to grow, so it moves 0x20000 bytes on and
    // the item gets its old place. The data already written moves along, and the open writer
    // carries on from there.
    EXPECT_EQ(file->GetDirectory()->FindEntry(2000).offset, kDirectoryEnd + 0x20000);
    EXPECT_EQ(writer->GetDataStart(), kDirectoryEnd + 0x20000 + 18);
    ASSERT_FALSE(file->GetDirectory()->GetFreeList().GetBlocks().empty());
    // Of the 131072 bytes given up the item uses 100; the other 130972 become one free block,
    // which is also marked as released in the file itself.
    EXPECT_EQ(file->GetDirectory()->GetFreeList().GetBlocks().front(), (SFreeBlock{kDirectoryEnd + 100, 0x20000 - 100}));
    EXPECT_EQ(ReadFile(path).substr(kDirectoryEnd + 100, 18), ReleasedHeader(0x20000 - 100));

    ASSERT_TRUE(writer->Write(" more", 5).IsOpen());
    writer.reset();
    auto reopened = Open(CSubsetFile::kModeRead);
    EXPECT_EQ(ReadSegment(*reopened, 2000), "data more");
    CTestItem read(nullptr, 300);
    ASSERT_TRUE(reopened->LoadItem(read));
    EXPECT_EQ(read.payload, item.payload);
}

// Normally nothing is placed behind an open writer; a block that is there all the
// same (written by a program that ignored the lock) must not be grown over.
TEST_F(SegmentTest, WriterThatIsNoLongerLastMovesBeforeItGrows)
{
    auto writer = file->OpenWriteSegment(&owner, 0);
    ASSERT_TRUE(writer->Write("first", 5).IsOpen());
    // The first byte behind the writer's data, which is also the end of the file, so the block
    // appended below begins exactly here.
    const std::uint32_t behind = writer->GetDataStart() + writer->GetDataLength();
    const std::string block = BlockHeader(999, 6) + ItemRecord("foe");
    {
        std::ofstream out(path, std::ios::binary | std::ios::app);
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
    // The bytes went into the file without the open directory's knowledge; this entry tells it
    // that something now lies behind the writer.
    file->GetDirectory()->SetEntry(999, behind, 6);

    ASSERT_TRUE(writer->Write(" second", 7).IsOpen());
    EXPECT_GE(writer->GetDataStart(), behind + block.size());
    // The writer moved past the block, and not one byte of the block was overwritten.
    EXPECT_EQ(ReadFile(path).substr(behind, block.size()), block);
    writer.reset();
    auto reopened = Open(CSubsetFile::kModeRead);
    EXPECT_EQ(ReadSegment(*reopened, 2000), "first second");
    CTestItem foe(nullptr, 999);
    ASSERT_TRUE(reopened->LoadItem(foe));
    EXPECT_EQ(foe.payload, "foe");
}

TEST_F(SegmentTest, GrowingPastTheLimitKeepsTheBytesAndCloses)
{
    auto writer = file->OpenWriteSegment(&owner, 0);
    const std::string chunk(1 << 20, 'x');
    std::uint32_t written = 0;
    // The second condition ends the loop even if the writer should never close by itself.
    while (writer->IsOpen() && written <= CSeqFileSegment::kMaxDataLength) {
        writer->Write(chunk.data(), static_cast<std::uint32_t>(chunk.size()));
        written += static_cast<std::uint32_t>(chunk.size());
    }
    EXPECT_EQ(writer->GetStatus().GetCode(), CSeqFileSegment::kTooLong);
    // The write that crosses the limit is still stored whole and counted in the entry; only then
    // does the segment close.
    EXPECT_EQ(file->GetDirectory()->FindEntry(2000).length, 18 + written);
    EXPECT_GT(written, CSeqFileSegment::kMaxDataLength);
}

TEST_F(SegmentTest, LettingGoOfTheFileClosesTheOwnersSegments)
{
    auto writer = file->OpenWriteSegment(&owner, 0);
    file->AddUser();
    file->AddUser();
    // One user remains, so the owner's segments stay open.
    EXPECT_EQ(file->DropUser(), 1);
    EXPECT_TRUE(writer->IsOpen());
    // The owner gives the file back before the last user is dropped. The writer then closes with
    // kOwnerLetGo, and not as closed normally.
    hub.Release(&owner, code);
    EXPECT_EQ(file->DropUser(), 0);
    EXPECT_FALSE(writer->IsOpen());
    EXPECT_EQ(writer->GetStatus().GetCode(), CSeqFileSegment::kOwnerLetGo);
    EXPECT_FALSE(writer->IsWriter());
}

TEST_F(SegmentTest, DestroyingTheFileClosesItsSegments)
{
    auto writer = file->OpenWriteSegment(&owner, 0);
    writer->Write("x", 1);
    // The writer outlives its file, so it must keep its id and length itself and must not reach
    // for the file again.
    file.reset();
    EXPECT_FALSE(writer->IsOpen());
    EXPECT_EQ(writer->GetStatus().GetCode(), CSeqFileSegment::kClosedNormally);
    EXPECT_EQ(writer->GetId(), 2000);
    EXPECT_EQ(writer->GetDataLength(), 1u);
    char c;
    EXPECT_FALSE(writer->Read(&c, 1).IsOpen());  // returns its status unchanged
}

TEST_F(SegmentTest, StreamBufferCarriesARecordIntoASegmentAndBack)
{
    CTestItem record(nullptr, 0, std::string(3000, 'r'));
    {
        // The inner scope destroys the stream buffer, and its writer with it, before the segment
        // is opened for reading.
        CSeqSegmentStreambuff buffer(file->OpenWriteSegment(&owner, 0), record.GetStoredSize());
        std::ostream out(&buffer);
        ASSERT_TRUE(record.Write(out));
        EXPECT_EQ(out.tellp(), static_cast<std::streamoff>(record.GetStoredSize()));
        out.flush();
    }
    CTestItem read(nullptr, 0);
    CSeqSegmentStreambuff buffer(file->OpenReadSegment(&owner, 2000, true), record.GetStoredSize());
    std::istream in(&buffer);
    ASSERT_TRUE(read.Read(in));
    EXPECT_EQ(read.payload, record.payload);
    EXPECT_EQ(in.tellg(), static_cast<std::streamoff>(record.GetStoredSize()));
    in.seekg(0);
    EXPECT_EQ(in.tellg(), static_cast<std::streamoff>(record.GetStoredSize()));  // seeking moves nothing
}

TEST_F(SegmentTest, SegmentsCopyIntoAnotherFile)
{
    for (const char* data : {"alpha", "beta"}) {
        auto writer = file->OpenWriteSegment(&owner, 0);
        // The writer closes at the end of each round; otherwise the second one would be refused.
        writer->Write(data, static_cast<std::uint32_t>(std::strlen(data)));
    }
    const std::filesystem::path targetPath = folder / "copy.svt";
    const SHubCode targetCode = hub.AcquireCode(&owner, 0, Spec(targetPath).GetFullPath(), 4);
    CSubsetFile target(&hub, Spec(targetPath), targetCode, CSubsetFile::kModeCreate);
    ASSERT_TRUE(file->CopySegmentsTo(&owner, &target));
    EXPECT_EQ(ReadSegment(target, 2000), "alpha");
    EXPECT_EQ(ReadSegment(target, 2001), "beta");

    // A copy whose id would change fails with 1009.
    CSubsetFile other(&hub, Spec(targetPath), targetCode, CSubsetFile::kModeReadWrite);
    // Only 2001 is left to copy, but the target already holds 2000 and 2001, so the copy could not
    // keep its id.
    file->GetDirectory()->RemoveEntry(2000);
    EXPECT_FALSE(file->CopySegmentsTo(&owner, &other));
    EXPECT_EQ(file->GetLastError(), NSubsetFile::kErrorCopySegments);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
