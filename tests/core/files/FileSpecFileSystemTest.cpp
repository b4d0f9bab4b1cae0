/*
 * Checks the parts of CFileSpec that touch the disk: existence, deletion, folder creation, times,
 * write access and temporary files. The tests set up real files in a temporary folder, ask through
 * a spec, and compare with what std::filesystem reports. Several queries act only on a fully named
 * file, one with an absolute folder, a name and an extension and without a wildcard, so a file
 * that exists can still be answered with false. Failures come back as false or 0, and system
 * errors go to the log rather than out as exceptions.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/files/FileSpec.h"
#include "core/log/Logger.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace fs = std::filesystem;

namespace {

CStr Text(const fs::path& path)
{
    return CStr::FromUtf8(path.string());
}

CFileSpec Spec(const fs::path& path)
{
    return CFileSpec(Text(path));
}

// Creates the file with one byte if it is missing, then sets its time. An existing folder can be
// stamped as well.
void Touch(const fs::path& path, std::int64_t secondsSince1970)
{
    // Existing entries skip the write, so a folder is not opened as a file and a file keeps its
    // contents.
    if (!fs::exists(path))
        std::ofstream(path) << "x";
    // The file clock may count from another starting point than the system clock, so the time is
    // converted before it is set. Negative seconds lie before 1970.
    const std::chrono::sys_seconds time{std::chrono::seconds(secondsSince1970)};
    fs::last_write_time(path, std::chrono::file_clock::from_sys(time));
}

}  // namespace

TEST(FileSpecFileSystemTest, ExistenceQueries)
{
    TempFolder folder;
    std::ofstream(folder / "a.smp") << "x";
    std::ofstream(folder / "noext") << "x";
    fs::create_directory(folder / "sub.d");

    struct Case { fs::path path; bool exists; };
    const Case cases[] = {
        {folder / "a.smp", true},
        {folder / "A.SMP", false},  // names are case-sensitive here
        {folder / "noext", false},  // not a fully named file
        {folder / "*.smp", false},
        {folder / "sub.d", true},   // a directory with an extension counts
        {folder / "missing.smp", false},
        {folder / "a.smp" / "under.file", false},  // not a directory on the way
        {folder / "x" / "y.z", false},
    };
    // Streams the path after the check, so a failure names the case it came from.
    for (const Case& c : cases)
        EXPECT_EQ(Spec(c.path).Exists(), c.exists) << c.path;

    EXPECT_TRUE(Spec(folder / "a.smp").DirectoryExists());
    // Only the folder part is looked at; the file itself need not exist.
    EXPECT_TRUE(Spec(folder / "whatever.x").DirectoryExists());
    // Appending an empty part gives the path a trailing slash, so the whole of it is read as a
    // folder.
    EXPECT_TRUE(Spec(folder.Path() / "").DirectoryExists());
    EXPECT_FALSE(Spec(folder / "missing" / "a.smp").DirectoryExists());
    EXPECT_FALSE(Spec(folder / "a.smp" / "b.c").DirectoryExists());  // a file is no directory
    // A relative path is refused without regard to the current folder.
    EXPECT_FALSE(CFileSpec(L"rel/a.smp").DirectoryExists());

    // An absolute path is enough, even when the folder in it is missing.
    EXPECT_TRUE(Spec(folder / "missing" / "a.smp").DriveExists());
    EXPECT_FALSE(CFileSpec(L"rel/a.smp").DriveExists());
    EXPECT_FALSE(CFileSpec().DriveExists());

    EXPECT_TRUE(PathExists(Text(folder / "a.smp")));
    // Takes any path as it stands, so the file without an extension is found here although
    // Exists() says no above.
    EXPECT_TRUE(PathExists(Text(folder / "noext")));
    EXPECT_FALSE(PathExists(Text(folder / "missing.smp")));
}

TEST(FileSpecFileSystemTest, ErrorsAreLoggedAndGiveFalse)
{
    TempFolder logFolder;
    // The fresh logger collects the messages of this test alone; the former one is put back at the
    // end.
    const std::shared_ptr<CLogger> saved = CLogger::Replace();
    auto record = std::make_shared<LogUIRecord>();
    ASSERT_TRUE(CLogger::Get()->AttachUI(
        std::make_unique<FakeLogUI>(logFolder / "vestra.LOG", kDefaultLogLimit, record)));

    // A folder name longer than the system allows: every query fails, nothing escapes.
    const std::string tooLongFolder = (fs::temp_directory_path() / std::string(5000, 'n')).string();
    // With 5000 characters the name goes well beyond the 255 that common Linux file systems allow
    // for one part.
    const CFileSpec tooLong(CStr::FromUtf8(tooLongFolder + "/x.smp"));
    EXPECT_NO_THROW({
        EXPECT_FALSE(tooLong.Exists());
        EXPECT_FALSE(tooLong.Delete());
        EXPECT_EQ(tooLong.GetLastWriteTime(), 0);
        EXPECT_EQ(tooLong.GetDirectoryTime(), 0);
        EXPECT_FALSE(tooLong.DirectoryExists());
        EXPECT_FALSE(tooLong.MakeDirectory());
        EXPECT_FALSE(tooLong.IsWritable(true));
    });
    // Without this the loop below would pass on an empty list.
    ASSERT_FALSE(record->shown.empty());
    // Builds the expected text in the way the log does: the format with number 2719, filled with
    // the quoted path.
    const auto messageAbout = [](const CStr& path) {
        return CStr(LoadFormat(2719) % QuotedText(path)).ToUtf8();
    };
    for (const ShownMessage& message : record->shown) {
        EXPECT_EQ(message.kind, 0);  // the log only, nothing shown
        // Some queries concern the whole path and others only its folder, so either may be named.
        // A failure prints just the first 60 characters, as the path is over 5000 long.
        EXPECT_TRUE(message.text == messageAbout(tooLong.GetFullPath()) ||
                    message.text == messageAbout(tooLong.GetLocation()))
            << message.text.substr(0, 60);
    }

    // A missing file is no error.
    const std::size_t count = record->shown.size();
    EXPECT_FALSE(Spec(logFolder / "missing.smp").Exists());
    EXPECT_EQ(Spec(logFolder / "missing" / "x.smp").GetLastWriteTime(), 0);
    // The count is unchanged, so neither a missing file nor a missing folder was logged.
    EXPECT_EQ(record->shown.size(), count);

    CLogger::Replace(saved);
}

TEST(FileSpecFileSystemTest, MakeDirectoryMakesOneLevel)
{
    TempFolder folder;
    // The file name plays no part: the folder to be made is "new".
    const CFileSpec one(Text(folder / "new" / "f.txt"));
    EXPECT_TRUE(one.MakeDirectory());
    EXPECT_TRUE(fs::is_directory(folder / "new"));
    EXPECT_TRUE(one.MakeDirectory());  // already there

    const CFileSpec two(Text(folder / "p" / "q" / "f.txt"));
    // "q" cannot be made because "p" is missing, and "p" must not be made on the way.
    EXPECT_FALSE(two.MakeDirectory());
    EXPECT_FALSE(fs::exists(folder / "p"));

    std::ofstream(folder / "file") << "x";
    // An ordinary file stands where the folder would have to be.
    EXPECT_FALSE(Spec(folder / "file" / "f.txt").MakeDirectory());
    EXPECT_FALSE(CFileSpec(L"relative/f.txt").MakeDirectory());
}

TEST(FileSpecFileSystemTest, Delete)
{
    TempFolder folder;
    std::ofstream(folder / "a.smp") << "x";
    std::ofstream(folder / "noext") << "x";
    EXPECT_TRUE(Spec(folder / "a.smp").Delete());
    EXPECT_FALSE(fs::exists(folder / "a.smp"));
    // The file is already gone, so a second deletion reports false.
    EXPECT_FALSE(Spec(folder / "a.smp").Delete());
    // A name without an extension is not fully named, so the file is refused and stays.
    EXPECT_FALSE(Spec(folder / "noext").Delete());
    EXPECT_TRUE(fs::exists(folder / "noext"));
    // A pattern deletes nothing, not even the files it would match.
    EXPECT_FALSE(Spec(folder / "*.*").Delete());
    EXPECT_TRUE(fs::exists(folder / "noext"));
}

TEST(FileSpecFileSystemTest, LastWriteTimes)
{
    TempFolder folder;
    // The times rise from entry to entry, so each counting mistake gives its own wrong maximum:
    // 1200000000 if names without extension counted, 1300000000 for the subfolder, 1400000000 for
    // the file inside it.
    Touch(folder / "a.smp", 1000000000);
    Touch(folder / "b.txt", 1100000000);
    Touch(folder / "noext", 1200000000);  // no extension: not counted
    fs::create_directory(folder / "inner");
    Touch(folder / "inner" / "deep.smp", 1400000000);  // one level only
    // Must come after the file inside is made, because adding an entry changes the folder's own
    // time.
    Touch(folder / "inner", 1300000000);
    fs::create_directory(folder / "empty");
    Touch(folder / "empty", 900000000);

    EXPECT_EQ(Spec(folder / "a.smp").GetLastWriteTime(), 1000000000);
    // The pattern does not filter: b.txt is newer than a.smp and supplies the result although it
    // is no .smp file.
    EXPECT_EQ(Spec(folder / "*.smp").GetLastWriteTime(), 1100000000);  // every counted entry
    EXPECT_EQ(Spec(folder.Path() / "").GetLastWriteTime(), 1100000000);
    // When the named file is missing, the answer is the newest counted entry of its folder.
    EXPECT_EQ(Spec(folder / "missing.smp").GetLastWriteTime(), 1100000000);  // its folder exists
    // An empty folder gives 0, not the folder's own time of 900000000.
    EXPECT_EQ(Spec(folder / "empty" / "x.smp").GetLastWriteTime(), 0);
    EXPECT_EQ(Spec(folder / "gone" / "x.smp").GetLastWriteTime(), 0);

    // This is the time of the folder itself, not the 1400000000 of the file inside it.
    EXPECT_EQ(Spec(folder / "inner" / "x.y").GetDirectoryTime(), 1300000000);
    EXPECT_EQ(Spec(folder / "empty" / "").GetDirectoryTime(), 900000000);
    EXPECT_EQ(Spec(folder / "gone" / "x.y").GetDirectoryTime(), 0);
    EXPECT_EQ(CFileSpec(L"rel/x.y").GetDirectoryTime(), 0);

    Touch(folder / "old.smp", -86400);  // before 1970: negative seconds
    // A negative result is a valid time; it is 0 that stands for no time found.
    EXPECT_EQ(Spec(folder / "old.smp").GetLastWriteTime(), -86400);
}

TEST(FileSpecFileSystemTest, IsWritable)
{
    TempFolder folder;
    std::ofstream(folder / "a.smp") << "x";
    EXPECT_TRUE(Spec(folder / "a.smp").IsWritable(false));
    EXPECT_TRUE(Spec(folder / "a.smp").IsWritable(true));
    // A file that does not exist yet counts as writable when its folder is there.
    EXPECT_TRUE(Spec(folder / "new.smp").IsWritable(true));
    EXPECT_FALSE(Spec(folder / "missing" / "new.smp").IsWritable(false));
    EXPECT_EQ(fs::file_size(folder / "a.smp"), 1u);  // trying to open changes nothing

    // A read-only file, as an ordinary user meets it (root may write anything).
    fs::permissions(folder / "a.smp", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Lets other users reach the folder, so that the refusals below come from the file's own
    // permissions.
    fs::permissions(folder.Path(), fs::perms(0755));
    // Declared after the folder and therefore destroyed before it, so the folder is removed once
    // this scope has ended.
    const OrdinaryUserScope user;
    ASSERT_TRUE(user.Entered());
    EXPECT_FALSE(Spec(folder / "a.smp").IsWritable(false));
    EXPECT_FALSE(Spec(folder / "a.smp").IsWritable(true));
}

TEST(FileSpecFileSystemTest, MakeTempFile)
{
    CFileSpec spec;
    // Without arguments the file goes to the system's temporary folder, with "orx" in front and
    // ".TMP" as its extension.
    ASSERT_TRUE(spec.MakeTempFile());
    EXPECT_TRUE(spec.Exists());
    // The file is really created, with no bytes in it, not just named.
    EXPECT_EQ(fs::file_size(fs::path(spec.GetFullPath().ToUtf8())), 0u);
    EXPECT_EQ(spec.GetName().Left(3), CStr(L"orx"));
    EXPECT_EQ(spec.GetExtension(), CStr(L".TMP"));
    const fs::path temp = fs::temp_directory_path();
    EXPECT_EQ(fs::path(spec.GetFullPath().ToUtf8()).parent_path(), temp);
    // This file lies outside any TempFolder, so the test has to delete it itself.
    EXPECT_TRUE(spec.Delete());

    TempFolder folder;
    CFileSpec first;
    CFileSpec second;
    ASSERT_TRUE(first.MakeTempFile(Text(folder.Path()), CStr(L"log")));
    // Same folder and same prefix while the first file still exists: the second call must find
    // another name.
    ASSERT_TRUE(second.MakeTempFile(Text(folder.Path()), CStr(L"log")));
    EXPECT_NE(first.GetFullPath(), second.GetFullPath());
    // A location ends with a slash, hence the empty part appended to the expected path.
    EXPECT_EQ(first.GetLocation(), Text(folder.Path() / ""));
    EXPECT_EQ(first.GetName().Left(3), CStr(L"log"));

    CFileSpec unchanged(L"/keep/me.x");
    // The folder is missing, so the call fails and must leave the earlier path in the spec.
    EXPECT_FALSE(unchanged.MakeTempFile(Text(folder / "missing")));
    EXPECT_EQ(unchanged.GetFullPath(), CStr(L"/keep/me.x"));
}

}  // namespace VESTRA_TEST_FILE
