/*
 * Checks that a file is replaced as a whole or left as it was, whether its bytes come in one call,
 * through a temporary file that the caller fills, or through a stream. In each case new content
 * goes to a temporary file first and takes the target's place on commit. The tests work on real
 * files in a folder of their own, and compare its listing as well as the bytes, so that a
 * forgotten temporary file shows up.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/AtomicFile.h"
#include "platform/ReplacementFile.h"
#include "tests/platform/ProfileTestFiles.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace VESTRA_TEST_FILE {

namespace {

TEST(AtomicFile, WritesAndReplacesWholeFiles) {
    TempFolder folder;
    const auto file = folder / "data.bin";
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    // The line ending and the byte 0xFF must also come back unchanged.
    const std::string binary("a\0b\r\n\xFF", 6);
    ASSERT_TRUE(WriteFileAtomically(file, binary));
    EXPECT_EQ(ReadBytes(file), binary);
    ::chmod(file.c_str(), 0604);
    ASSERT_TRUE(WriteFileAtomically(file, "shorter"));
    EXPECT_EQ(ReadBytes(file), "shorter");
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // 0604 is a mode that new files don't normally get, so finding it shows that the replaced
    // file's permissions were carried over. The mask drops the file type bits.
    EXPECT_EQ(info.st_mode & 07777, 0604u);
    // Empty content leaves an empty file, not a missing one.
    ASSERT_TRUE(WriteFileAtomically(file, ""));
    EXPECT_EQ(ReadBytes(file), "");
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"data.bin"});
}

TEST(AtomicFile, FailureLeavesTheTargetAndNoTemporaryFile) {
    TempFolder folder;
    // Missing parent folders are not created; the write just fails.
    EXPECT_FALSE(WriteFileAtomically(folder / "missing" / "data.bin", "x"));
    // A folder in the way cannot be replaced by a file.
    std::filesystem::create_directories(folder / "busy" / "inside");
    EXPECT_FALSE(WriteFileAtomically(folder / "busy", "x"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "busy" / "inside"));
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"busy"});
}

TEST(AtomicFile, TemporaryFileIsCommittedOverTheTarget) {
    TempFolder folder;
    const auto log = folder / "vestra.LOG";
    WriteBytes(log, "old log");
    ::chmod(log.c_str(), 0644);

    // The temporary file is made in the target's folder, which keeps both on one file system, as
    // an atomic rename needs.
    const auto temp = MakeTempFile(folder.Path(), "vestra.LOG.trim-");
    ASSERT_FALSE(temp.empty());
    EXPECT_EQ(temp.parent_path(), folder.Path());
    // rfind from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(temp.filename().string().rfind("vestra.LOG.trim-", 0), 0u);
    EXPECT_NE(MakeTempFile(folder.Path(), "vestra.LOG.trim-"), temp);  // unique each time
    WriteBytes(temp, "trimmed log");
    ASSERT_TRUE(CommitTempFile(temp, log));
    EXPECT_EQ(ReadBytes(log), "trimmed log");
    EXPECT_FALSE(std::filesystem::exists(temp));
    struct stat info {};
    ASSERT_EQ(::stat(log.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);

    // Failure is reported as an empty path.
    EXPECT_TRUE(MakeTempFile(folder / "missing", "x").empty());
    const auto doomed = MakeTempFile(folder.Path(), "doomed-");
    std::filesystem::create_directories(folder / "busy" / "inside");
    EXPECT_FALSE(CommitTempFile(doomed, folder / "busy"));
    // A failed commit removes the temporary file too, so the caller has nothing to clean up.
    EXPECT_FALSE(std::filesystem::exists(doomed));
}

// A file written in pieces replaces its target only when committed; one not committed
// leaves the old file and no temporary. Through a symbolic link, the temporary is made
// beside the link's target, whose bytes are replaced, the link kept.
TEST(ReplacementFile, ReplacesItsTargetOnlyWhenCommitted) {
    TempFolder folder;
    const auto file = folder / "report.TXT";
    WriteBytes(file, "old file");
    {
        // The inner block ends the object's life without a commit, and its destructor has to
        // discard the temporary file.
        CReplacementFile dropped(file);
        ASSERT_TRUE(dropped.IsOpen());
        dropped.Stream() << "half of it";
    }
    EXPECT_EQ(ReadBytes(file), "old file");
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"report.TXT"});
    {
        CReplacementFile whole(file);
        whole.Stream() << "new " << "file";
        ASSERT_TRUE(whole.Commit());
    }
    EXPECT_EQ(ReadBytes(file), "new file");

    std::filesystem::create_directories(folder / "real");
    WriteBytes(folder / "real" / "kept.TXT", "old");
    std::filesystem::create_directories(folder / "links");
    std::filesystem::create_symlink(folder / "real" / "kept.TXT", folder / "links" / "kept.TXT");
    {
        CReplacementFile linked(folder / "links" / "kept.TXT");
        ASSERT_TRUE(linked.IsOpen());
        // Counted while the replacement is still open: the old file and the temporary one.
        EXPECT_EQ(FolderEntries(folder / "real").size(), 2u) << "the temporary beside the link's target";
        EXPECT_EQ(FolderEntries(folder / "links"), std::vector<std::string>{"kept.TXT"});
        linked.Stream() << "through the link";
        ASSERT_TRUE(linked.Commit());
    }
    // A rename onto the link's own path would have put a plain file in its place.
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "links" / "kept.TXT"));
    EXPECT_EQ(ReadBytes(folder / "real" / "kept.TXT"), "through the link");
    EXPECT_EQ(FolderEntries(folder / "real"), std::vector<std::string>{"kept.TXT"});

    // Construction does not throw when the folder is missing. IsOpen tells of the failure, and a
    // commit made regardless answers false.
    CReplacementFile nowhere(folder / "missing" / "x.TXT");
    EXPECT_FALSE(nowhere.IsOpen());
    EXPECT_FALSE(nowhere.Commit());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace platform
