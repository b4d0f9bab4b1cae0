// Writes that fail (a full disk, a read-only file, a folder that went away, another
// writer) are reported and leave what the file held readable as it was.
#include "storage/subset/SubsetFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "storage/hub/Hub.h"
#include "storage/subset/SeqFileSegment.h"
#include "storage/subset/SubsetErrors.h"
#include "tests/storage/subset/SubsetTestSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

using namespace subset_test;

namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary folder, clock and message capture. The tests share one pattern:
// MakeFile puts a known file on disk, a write is made to fail, and CheckFile reads everything back
// through a fresh object.
class SubsetFileWriteFailureTest : public ::testing::Test {
protected:
    // Uses no hub and an empty code. The object comes back even when opening failed, so callers
    // look at IsDirectoryRead or GetLastError.
    std::unique_ptr<CSubsetFile> Open(int mode = CSubsetFile::kModeReadWrite)
    {
        return std::make_unique<CSubsetFile>(nullptr, Spec(path), SHubCode(), mode);
    }
    // A file of items 300..399, each "item<n>", with 47 released blocks (every other
    // item of the first 94 grown once): one more released block grows the directory.
    void MakeFile()
    {
        // The object is local, so the file is closed, and its writers' lock released, before the
        // test opens it again. A failed ASSERT leaves only this helper, not the test that called
        // it.
        auto file = Open(CSubsetFile::kModeCreate);
        for (std::uint16_t i = 0; i < 100; ++i) {
            CTestItem item(nullptr, 300 + i, "item" + std::to_string(i));
            ASSERT_TRUE(file->WriteItem(item));
        }
        // Each grown text is six characters longer than the old one, so the item no longer fits
        // its block and moves. The released blocks hold records of 8 or 9 bytes, too small for the
        // 14 or 15 bytes of a grown one, so none is used again. Growing only even numbers keeps
        // live odd items between them.
        for (std::uint16_t i = 0; i < 94; i += 2) {
            CTestItem item(nullptr, 300 + i, Payload(i));
            ASSERT_TRUE(file->WriteItem(item));
        }
        ASSERT_EQ(file->GetDirectory()->GetFreeList().GetBlocks().size(), 47u);
    }
    std::string Payload(std::uint16_t i) const
    {
        // Must stay in step with the loops of MakeFile: 92 gives "item92-grown", while 93 and 94
        // give "item93" and "item94".
        const bool grown = i < 94 && i % 2 == 0;
        return "item" + std::to_string(i) + (grown ? "-grown" : "");
    }
    // Every item of MakeFile reads back as it was written.
    std::string CheckFile() const
    {
        // A separate object opened for reading sees what is on the disk, not what a writer still
        // holds in memory.
        CSubsetFile file(nullptr, Spec(path), SHubCode(), CSubsetFile::kModeRead);
        if (!file.IsDirectoryRead())
            return "the directory cannot be read";
        // Stops at the first item that differs and names it; an empty string means that all
        // hundred match.
        for (std::uint16_t i = 0; i < 100; ++i) {
            CTestItem item(nullptr, 300 + i);
            if (!file.LoadItem(item) || item.payload != Payload(i))
                return "item " + std::to_string(300 + i) + " reads \"" + item.payload + "\"";
        }
        return "";
    }

    FixedClock clock;
    MessageCapture messages;
    TempFolder folder;
    // Built from folder, so it must stay declared after it.
    fs::path path = folder / "run.smp";
};

// The new block does not fit on the disk.
TEST_F(SubsetFileWriteFailureTest, FullDiskWhileRelocatingAnItem)
{
    MakeFile();
    const std::string before = ReadFile(path);
    // The size limit applies to the child process only. Messages captured there stay in the
    // child's memory, so the body checks them itself and returns a text, which is empty on
    // success. A gtest failure raised inside the child would not reach the parent's results.
    const std::string failure = RunInChild(
        [&] {
            auto file = Open();
            // The record takes 3 + 5000 bytes, far more than the 100 bytes the limit leaves beyond
            // the present end of the file.
            CTestItem item(nullptr, 399, std::string(5000, 'x'));
            if (file->WriteItem(item))
                return std::string("the write succeeded");
            // 27 is EFBIG on Linux, the error of a write past the process's file-size limit. It
            // must be both kept as the last error and shown to the user.
            if (file->GetLastError() != 27 || !messages.ShowedFileError(27))
                return "error " + std::to_string(file->GetLastError()) + " was not reported as 27";
            // The entry must still give the old length, 3 + 6 = 9 bytes for "item99".
            if (file->GetDirectory()->FindEntry(399).length != 3 + Payload(99).size())
                return std::string("the directory in memory kept the failed place");
            // The object goes on working: a write that fits succeeds.
            CTestItem small(nullptr, 399, "item99");
            return file->WriteItem(small) ? std::string() : std::string("a fitting write failed afterwards");
        },
        false, before.size() + 100);
    EXPECT_EQ(failure, "");
    EXPECT_EQ(CheckFile(), "");
}

// The item's block fits, but the directory that must grow to record its old place
// does not: neither may be taken half.
TEST_F(SubsetFileWriteFailureTest, FullDiskWhileRelocatingTheDirectory)
{
    MakeFile();
    // The temporary object is gone at the end of this statement, so it does not stay open beside
    // the child's writer.
    const std::uint32_t directoryBefore = Open()->GetHeader().directoryOffset;
    const std::string failure = RunInChild(
        [&] {
            auto file = Open();
            // Item 394 is the first even one that MakeFile did not grow. Moving it releases block
            // number 48, which is what makes the directory grow.
            CTestItem item(nullptr, 394, Payload(94) + "-grown");
            if (file->WriteItem(item))
                return std::string("the write succeeded");
            if (file->GetLastError() != 27)
                return "error " + std::to_string(file->GetLastError());
            // The 200 spare bytes hold the new item block, 18 + 15 = 33 bytes, but not a second
            // directory, whose 1410 entries of 10 bytes alone take 14100.
            return std::string();
        },
        false, fs::file_size(path) + 200);
    EXPECT_EQ(failure, "");
    EXPECT_EQ(CheckFile(), "");
    // The header must go on pointing at the old directory, the only complete one.
    EXPECT_EQ(Open()->GetHeader().directoryOffset, directoryBefore);
}

TEST_F(SubsetFileWriteFailureTest, FullDiskWhileASegmentGrows)
{
    MakeFile();
    {
        // The inner scope closes the writer, the file and the hub before the child opens the same
        // file.
        Hub hub;
        CTestOwner owner(&hub);
        const SHubCode code = hub.AcquireCode(&owner, 0, Spec(path).GetFullPath(), 4);
        CSubsetFile file(&hub, Spec(path), code, CSubsetFile::kModeReadWrite);
        ASSERT_TRUE(file.OpenWriteSegment(&owner, 0)->Write("kept", 4).IsOpen());
    }
    const std::string failure = RunInChild(
        [&] {
            // The child builds its own hub, owner and file instead of using objects made before
            // the fork.
            Hub hub;
            CTestOwner owner(&hub);
            const SHubCode code = hub.AcquireCode(&owner, 0, Spec(path).GetFullPath(), 4);
            CSubsetFile file(&hub, Spec(path), code, CSubsetFile::kModeReadWrite);
            auto writer = file.OpenWriteSegment(&owner, 0);
            if (!writer->IsOpen())
                return std::string("the writer did not open");
            // 5000 bytes cannot fit in the 1000 the limit leaves, but beginning the segment can,
            // so the failure falls on the data and not on the opening.
            const std::string data(5000, 'd');
            writer->Write(data.data(), static_cast<std::uint32_t>(data.size()));
            // The failure shows in the writer's state: it closes itself and keeps the stream error
            // as its status.
            if (writer->IsOpen() || writer->GetStatus().GetCode() != CSeqFileSegment::kStreamError)
                return std::string("the writer did not close with code 5");
            return messages.ShowedFileError(27) ? std::string() : std::string("the full disk was not reported");
        },
        false, fs::file_size(path) + 1000);
    EXPECT_EQ(failure, "");
    EXPECT_EQ(CheckFile(), "");
    CSubsetFile file(nullptr, Spec(path), SHubCode(), CSubsetFile::kModeRead);
    // Block 2000 is the segment written before the failure; the child's attempt is block 2001.
    auto reader = file.OpenReadSegment(nullptr, 2000, false);
    char kept[4];
    ASSERT_TRUE(reader->Read(kept, 4).IsOpen());
    EXPECT_EQ(std::string(kept, 4), "kept");
    EXPECT_EQ(file.GetDirectory()->FindEntry(2001).length, 18u);  // begun, but nothing recorded past it
}

TEST_F(SubsetFileWriteFailureTest, FullDiskWhileCreatingLeavesNoHalfFile)
{
    // A new file needs a directory of more than 14000 bytes, so a limit of 4096 stops the creation
    // partway.
    const std::string failure = RunInChild(
        [&] {
            auto file = Open(CSubsetFile::kModeCreate);
            CTestItem item(nullptr, 300, "abc");
            if (file->WriteItem(item))
                return std::string("the write succeeded");
            if (fs::exists(path))
                return std::string("a half-made file was left");
            return file->GetLastError() == 27 ? std::string() : "error " + std::to_string(file->GetLastError());
        },
        false, 4096);
    EXPECT_EQ(failure, "");
    // Asked again once the child has ended, so that destroying its object must not have left a
    // file either.
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(SubsetFileWriteFailureTest, ReadOnlyFileOpensOnlyForReading)
{
    MakeFile();
    // The child runs as another user, who needs access to the folder to reach the file at all.
    fs::permissions(folder.Path(), fs::perms::all);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Run as an unprivileged user because root is not held back by permission bits, and the test
    // may be running as root.
    const std::string failure = RunInChild(
        [&] {
            auto writable = Open(CSubsetFile::kModeReadWrite);
            if (writable->IsDirectoryRead())
                return std::string("a read-only file opened for writing");
            // 13 is EACCES. Opening for writing already fails, before any item is written.
            if (writable->GetLastError() != 13 || !messages.ShowedFileError(13))
                return "error " + std::to_string(writable->GetLastError()) + " instead of a reported 13";
            auto readable = Open(CSubsetFile::kModeRead);
            CTestItem item(nullptr, 300, "changed");
            // Opening for reading works on the same file, but WriteItem on that object must
            // refuse.
            if (!readable->IsDirectoryRead() || readable->WriteItem(item))
                return std::string("the file does not read, or was written");
            return CheckFile();
        },
        true);
    EXPECT_EQ(failure, "");
    EXPECT_EQ(CheckFile(), "");
}

TEST_F(SubsetFileWriteFailureTest, FolderThatWentAwayIsReportedAndTheWriteMayBeRepeated)
{
    const fs::path sub = folder / "sub";
    fs::create_directory(sub);
    // Open reads the path member, so from here on it works on the file in the subfolder.
    path = sub / "new.smp";
    auto file = Open(CSubsetFile::kModeCreate);
    ASSERT_TRUE(file->IsDirectoryRead());
    // fs::remove deletes a directory only when it is empty, which works here because creating has
    // put nothing on disk yet.
    fs::remove(sub);
    CTestItem item(nullptr, 300, "abc");
    EXPECT_FALSE(file->WriteItem(item));
    EXPECT_EQ(file->GetLastError(), NSubsetFile::kErrorNoSuchFile);
    EXPECT_TRUE(messages.ShowedFileError(2));
    fs::create_directory(sub);
    // The same object is used again: the failed attempt must leave its prepared state fit for a
    // second one.
    ASSERT_TRUE(file->WriteItem(item));
    auto reopened = Open(CSubsetFile::kModeRead);
    CTestItem read(nullptr, 300);
    ASSERT_TRUE(reopened->LoadItem(read));
    EXPECT_EQ(read.payload, "abc");
}

TEST_F(SubsetFileWriteFailureTest, FileThatAppearedMeanwhileIsNotReplaced)
{
    auto file = Open(CSubsetFile::kModeCreate);  // prepared in memory: no file yet
    WriteFile(path, "made by someone else");
    CTestItem item(nullptr, 300, "abc");
    EXPECT_FALSE(file->WriteItem(item));
    // 17 is EEXIST: the name was free when the object was prepared but is taken when the file is
    // to be made.
    EXPECT_EQ(file->GetLastError(), 17);
    EXPECT_TRUE(messages.ShowedFileError(17));
    EXPECT_EQ(ReadFile(path), "made by someone else");
}

TEST_F(SubsetFileWriteFailureTest, AnotherProgramWritingIsRefusedAsInUse)
{
    MakeFile();
    auto writer = Open();
    CTestItem mine(nullptr, 500, "mine");
    ASSERT_TRUE(writer->WriteItem(mine));  // takes the writers' lock
    // The parent's writer stays alive while the child runs, so the lock is held by another process
    // during the attempt.
    const std::string failure = RunInChild([&] {
        auto other = Open();
        CTestItem theirs(nullptr, 501, "theirs");
        if (other->WriteItem(theirs))
            return std::string("a second writer was let in");
        // The code must be returned and also shown, where it appears as number 1000.
        return other->GetLastError() == NSubsetFile::kErrorInUse && messages.ShowedFileError(1000)
                   ? std::string()
                   : "error " + std::to_string(other->GetLastError());
    });
    EXPECT_EQ(failure, "");
    EXPECT_EQ(CheckFile(), "");
}

TEST_F(SubsetFileWriteFailureTest, WriterAfterAnotherTakesOverTheirDirectory)
{
    MakeFile();
    auto first = Open();
    auto second = Open();  // read the file before the first one wrote
    CTestItem a(nullptr, 500, "written first");
    ASSERT_TRUE(first->WriteItem(a));
    CTestItem b(nullptr, 501, "written second");
    // Refused because the first object still holds the lock, which it keeps after its write until
    // it is destroyed.
    EXPECT_FALSE(second->WriteItem(b));
    EXPECT_EQ(second->GetLastError(), NSubsetFile::kErrorInUse);
    first.reset();  // lets go of the lock
    // The second object's directory dates from before item 500. It must take over the newer one
    // first, or its own write would drop that item; reading both back proves it did.
    ASSERT_TRUE(second->WriteItem(b));

    auto reopened = Open(CSubsetFile::kModeRead);
    CTestItem readA(nullptr, 500), readB(nullptr, 501);
    ASSERT_TRUE(reopened->LoadItem(readA));
    ASSERT_TRUE(reopened->LoadItem(readB));
    EXPECT_EQ(readA.payload, "written first");
    EXPECT_EQ(readB.payload, "written second");
    EXPECT_EQ(CheckFile(), "");
}

TEST_F(SubsetFileWriteFailureTest, StaleChangesOfOurOwnAreNotForcedOntoANewerFile)
{
    MakeFile();
    auto first = Open();
    auto second = Open();
    second->RemoveItem(300);  // a change of the second one, not yet written
    CTestItem a(nullptr, 500, "written first");
    ASSERT_TRUE(first->WriteItem(a));
    // With the lock released, the refusal below can only come from the file having changed since
    // the second object read it.
    first.reset();
    CTestItem b(nullptr, 501, "stale");
    // Unlike the test before, this object has a change of its own pending, so it cannot take over
    // the newer directory without losing the removal. The write is refused with the same code.
    EXPECT_FALSE(second->WriteItem(b));
    EXPECT_EQ(second->GetLastError(), NSubsetFile::kErrorInUse);
    // Item 300 is still there: the removal never reached the file.
    EXPECT_EQ(CheckFile(), "");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
