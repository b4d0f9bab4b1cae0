// The library service over a real file subsystem: the start-up check and its notice,
// repairing libraries whose folders vanished, and the file selection's questions.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/text/Format.h"
#include "platform/ShellLibrary.h"
#include "storage/selection/Libraries.h"
#include "storage/subsystem/DirectoryCategories.h"
#include "tests/platform/ProfileTestFiles.h"
#include "tests/storage/subsystem/FileSubsystemTestSupport.h"

namespace fs = std::filesystem;

namespace subsystem_test {
namespace VESTRA_TEST_FILE {

namespace {

// Passed with the flag true, these are the categories examined and so the only ones a notice can
// name. 6 and 7 are left out.
const std::vector<std::int32_t> kStartupCategories = {0, 1, 2, 3, 4, 5, 8};

// The libraries and the current file subsystem are process-wide, so the fixture resets both before
// and after each test. WriteLibrary must run before CheckLibraries, because the check takes in
// what it finds on disk at that moment.
class LibrariesTest : public FileSubsystemTest {
protected:
    LibrariesTest()
    {
        // Clearing also lets the check run again; otherwise the check of an earlier test in the
        // same process would be the only one.
        NLibraries::ClearLibraries();
        MakeDefaultFolders();
        subsystem = MakeSubsystem();
        subsystem->BuildDirectoryInfoTable();
        SetFileSubsystem(subsystem.get());
        // Comes last, so that a message shown during the setup cannot count as one of the test's
        // own.
        messages.Clear();
    }
    ~LibrariesTest() override
    {
        NLibraries::ClearLibraries();
        // The destructor's body runs before the members are destroyed, so the global pointer is
        // reset while the subsystem still exists.
        SetFileSubsystem(nullptr);
    }

    fs::path LibraryFile(std::int32_t category) const
    {
        return program / "Libraries" / (NLibraries::GetLibraryName(category).ToUtf8() + ".library-ms");
    }
    // A library of the category over folders below the program folder (made when asked).
    void WriteLibrary(std::int32_t category, const std::vector<std::string>& folders = {"data"},
                      std::size_t defaultIndex = 0, bool makeFolders = true)
    {
        platform::ShellLibrary library;
        for (const std::string& folder : folders) {
            if (makeFolders)
                MakeFolder(folder);
            // A failed ASSERT leaves only this helper. The calling test goes on, with the failure
            // recorded.
            ASSERT_TRUE(library.AddFolder(program / folder));
        }
        // Without folders there is no index that could be marked.
        if (!folders.empty())
            library.SetDefaultSaveFolderAt(defaultIndex);
        ASSERT_EQ(library.Save(LibraryFile(category)), platform::ShellLibraryStatus::Ok);
    }
    // Lists the folders as the file on disk holds them, in their order and relative to the program
    // folder. The default save folder gets a star in front, as in "*data/a".
    std::vector<std::string> StoredFolders(std::int32_t category) const
    {
        platform::ShellLibrary library;
        EXPECT_EQ(library.Load(LibraryFile(category)), platform::ShellLibraryStatus::Ok);
        std::vector<std::string> folders;
        for (const platform::ShellLibraryFolder& folder : library.GetFolders())
            folders.push_back((folder.isDefaultSave ? "*" : "") + fs::relative(folder.path, program.Path()).string());
        return folders;
    }
    // Names must be given as one text, in the order and with the commas the notice uses.
    std::string NoticeFor(const char16_t* names) const
    {
        return (CStr(NLibraries::kMissingLibrariesNotice) + CStr(u" ") + CStr(names)).ToUtf8();
    }

    std::unique_ptr<CFileSubsystem> subsystem;
};

TEST_F(LibrariesTest, MissingExaminedLibrariesAreNamedInOneNotice)
{
    // Of the examined categories only 2 and 3 get no file, so the single notice names these two.
    for (std::int32_t category : {0, 1, 4, 5, 6, 7, 8})
        WriteLibrary(category);
    NLibraries::CheckLibraries(kStartupCategories, true);

    // Categories 6 and 7 are not examined: never named, but present with exists flag 0.
    EXPECT_EQ(messages.Shown(), std::vector<std::string>{NoticeFor(u"Degas Conditions, Methods")});
    for (std::int32_t category : {6, 7}) {
        SCOPED_TRACE(category);
        // The record of an unexamined category is a library record all the same; it is the exists
        // flag that makes the two questions below answer no.
        EXPECT_TRUE(NLibraries::GetLibrarySelectorInfo(category).IsLibrary());
        EXPECT_FALSE(NLibraries::HasLibrary(category));
        EXPECT_FALSE(NLibraries::IsLibraryCategory(category));
    }
    for (std::int32_t category : {0, 1, 4, 5, 8}) {
        SCOPED_TRACE(category);
        EXPECT_TRUE(NLibraries::HasLibrary(category));
        EXPECT_TRUE(NLibraries::IsLibraryCategory(category));
        const CFileSelectorInfo& record = NLibraries::GetLibrarySelectorInfo(category);
        EXPECT_EQ(record.GetLocation().ToUtf8(), LibraryFile(category).string());
        EXPECT_EQ(record.GetSection().Text(), u"LibraryDirectoryInfo");
        EXPECT_EQ(NLibraries::GetLibraryPathOfCategory(category).ToUtf8(), LibraryFile(category).string());
    }
    // A missing library has no entry: the default record stands in, emptied at every call.
    for (std::int32_t category : {2, 3, 9}) {
        SCOPED_TRACE(category);
        EXPECT_FALSE(NLibraries::HasLibrary(category));
        CFileSelectorInfo& fallback = NLibraries::GetLibrarySelectorInfo(category);
        EXPECT_TRUE(fallback.GetLocation().IsEmpty());
        // A value set through the returned reference is lost: the next call hands out the record
        // with filter 0 again. Nothing may be kept in it.
        fallback.SetStatusFilter(4);
        EXPECT_EQ(NLibraries::GetLibrarySelectorInfo(category).GetStatusFilter(), 0u);
        EXPECT_TRUE(NLibraries::GetLibraryPathOfCategory(category).IsEmpty());
    }
    EXPECT_TRUE(NLibraries::AnyLibraryExists());
}

TEST_F(LibrariesTest, MethodsAloneMissingGivesItsName)
{
    for (std::int32_t category : kStartupCategories)
        if (category != 3)
            WriteLibrary(category);
    NLibraries::CheckLibraries(kStartupCategories, true);
    EXPECT_EQ(messages.Shown(), std::vector<std::string>{NoticeFor(u"Methods")});
}

TEST_F(LibrariesTest, CheckRunsOncePerProcess)
{
    NLibraries::CheckLibraries(kStartupCategories, true);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_FALSE(NLibraries::AnyLibraryExists());
    // The library appears after the first check. The second call neither examines the folder again
    // nor shows a notice, so category 3 stays without a library.
    WriteLibrary(3);
    messages.Clear();
    NLibraries::CheckLibraries(kStartupCategories, true);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_FALSE(NLibraries::HasLibrary(3));
}

TEST_F(LibrariesTest, InListFlagZeroExaminesTheOtherCategories)
{
    WriteLibrary(6);
    // With the flag false the list names the categories to skip, which leaves 6 and 7. Library 6
    // exists, so only the name of 7 is in the notice.
    NLibraries::CheckLibraries({0, 1, 2, 3, 4, 5, 8}, false);
    EXPECT_EQ(messages.Shown(), std::vector<std::string>{NoticeFor(u"Material Properties")});
    EXPECT_TRUE(NLibraries::HasLibrary(6));
}

TEST_F(LibrariesTest, VanishedFolderIsDroppedAtTheCheckAndTheFileRewritten)
{
    // Index 1 marks data/b as the default save folder. When that folder vanishes, the mark passes
    // to data/a, the first one left.
    WriteLibrary(5, {"data/a", "data/b", "data/c"}, 1);
    // This call removes a directory only when it is empty, which the newly made folder is.
    fs::remove(program / "data" / "b");
    NLibraries::CheckLibraries(kStartupCategories, true);
    EXPECT_EQ(StoredFolders(5), (std::vector<std::string>{"*data/a", "data/c"}));

    std::vector<CFileSpec> folders;
    EXPECT_EQ(NLibraries::EnumLibraryFolders(CFileSpec(CStr::FromUtf8(LibraryFile(5).string())), folders),
              NLibraries::kOk);
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[0].GetLocation().Text(), Folder("data/a").Text());
    EXPECT_EQ(folders[1].GetLocation().Text(), Folder("data/c").Text());
}

TEST_F(LibrariesTest, LibraryIsRewrittenOnlyWhenAFolderVanished)
{
    // Locations of another system and folders that still exist are left as they are.
    const std::string text =
        "<libraryDescription xmlns=\"http://schemas.microsoft.com/windows/2009/library\">"
        "<searchConnectorDescriptionList>"
        "<searchConnectorDescription><simpleLocation><url>knownfolder:{FDD39AD0}</url></simpleLocation>"
        "</searchConnectorDescription>"
        "<searchConnectorDescription><simpleLocation><url>" +
        (program / "data").string() +
        "</url></simpleLocation></searchConnectorDescription>"
        "</searchConnectorDescriptionList></libraryDescription>";
    WriteBytes(LibraryFile(3), text);
    const CFileSpec library(CStr::FromUtf8(LibraryFile(3).string()));
    std::vector<CFileSpec> folders;
    EXPECT_EQ(NLibraries::EnumLibraryFolders(library, folders), NLibraries::kOk);
    // The known folder location cannot be turned into a folder here, so it is not listed, yet it
    // must stay in the file.
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(folders[0].GetLocation().Text(), Folder("data").Text());
    // Compared byte by byte, so that even a save with the same content in another layout would be
    // noticed.
    EXPECT_EQ(ReadBytes(LibraryFile(3)), text);

    fs::remove(program / "data");
    // Now one folder is really gone, so the file is saved again. Only that folder is dropped; the
    // location that cannot be resolved is not taken for a vanished one.
    EXPECT_EQ(NLibraries::RefreshLibrary(library), NLibraries::kOk);
    platform::ShellLibrary reread;
    ASSERT_EQ(reread.Load(LibraryFile(3)), platform::ShellLibraryStatus::Ok);
    ASSERT_EQ(reread.GetFolders().size(), 1u);
    EXPECT_EQ(reread.GetFolders()[0].location, "knownfolder:{FDD39AD0}");
}

TEST_F(LibrariesTest, DamagedLibraryIsLeftAloneAndNotUsed)
{
    // The first text never closes its elements and counts as malformed. The second is complete XML
    // with a different root element and counts as foreign.
    const std::string damaged = "<libraryDescription><searchConnectorDescriptionList>";
    const std::string foreign = "<searchConnectorDescription/>";
    WriteBytes(LibraryFile(3), damaged);
    WriteBytes(LibraryFile(5), foreign);
    NLibraries::CheckLibraries(kStartupCategories, true);

    // They exist, so they are not "missing"; but the selector keeps to plain folders, and
    // the reasons go to the message log.
    const CFileSpec methods(CStr::FromUtf8(LibraryFile(3).string()));
    const CFileSpec samples(CStr::FromUtf8(LibraryFile(5).string()));
    // The two failures come first, in category order, followed by one notice for the five examined
    // categories that have no file.
    EXPECT_EQ(messages.Shown(),
              (std::vector<std::string>{
                  NLibraries::DescribeFailure(NLibraries::kMalformed, methods).ToUtf8(),
                  NLibraries::DescribeFailure(NLibraries::kForeign, samples).ToUtf8(),
                  NoticeFor(u"Adsorptive Properties, Analysis Conditions, Degas Conditions, Report Options, Sample Tube"),
              }));
    EXPECT_FALSE(NLibraries::IsLibraryCategory(3));
    EXPECT_FALSE(NLibraries::IsLibraryCategory(5));
    // A file that cannot be understood must not be rewritten, as that would destroy what it holds.
    EXPECT_EQ(ReadBytes(LibraryFile(3)), damaged);
    EXPECT_EQ(ReadBytes(LibraryFile(5)), foreign);

    std::vector<CFileSpec> folders;
    EXPECT_EQ(NLibraries::EnumLibraryFolders(methods, folders), NLibraries::kMalformed);
    EXPECT_EQ(NLibraries::EnumLibraryFolders(samples, folders), NLibraries::kForeign);
    // Neither failed call may leave entries in the caller's list.
    EXPECT_TRUE(folders.empty());
    EXPECT_EQ(NLibraries::DescribeFailure(NLibraries::kMalformed, methods).ToUtf8(),
              CStr(LoadFormat(4314) % methods.GetFullPath().ToWide()).ToUtf8());
}

TEST_F(LibrariesTest, CategoryByLibraryName)
{
    NLibraries::CheckLibraries(kStartupCategories, true);
    // 9 is the answer when no library has the name; here none exists at all.
    EXPECT_EQ(NLibraries::GetLibraryCategoryByName(CStr(u"Sample Tube")), 9);

    // Without this the second check would return at once and the new libraries would stay unknown.
    NLibraries::ClearLibraries();
    WriteLibrary(8);
    WriteLibrary(6);
    NLibraries::CheckLibraries(kStartupCategories, true);
    EXPECT_EQ(NLibraries::GetLibraryCategoryByName(CStr(u"Sample Tube")), 8);
    // Upper and lower case do not matter, but the whole name must match: "Sample" alone finds
    // nothing below. Category 6 is found although the check did not examine it.
    EXPECT_EQ(NLibraries::GetLibraryCategoryByName(CStr(u"sample tube")), 8);
    EXPECT_EQ(NLibraries::GetLibraryCategoryByName(CStr(u"Penetrometer")), 6);
    EXPECT_EQ(NLibraries::GetLibraryCategoryByName(CStr(u"Methods")), 9);
    EXPECT_EQ(NLibraries::GetLibraryCategoryByName(CStr(u"Sample")), 9);
}

TEST_F(LibrariesTest, DefaultSaveFolderIsTheMarkedOneWhileItExists)
{
    WriteLibrary(1, {"data/x", "data/y"}, 1);
    NLibraries::CheckLibraries(kStartupCategories, true);
    EXPECT_EQ(NLibraries::GetLibraryDefaultSaveFolder(1).GetLocation().Text(), Folder("data/y").Text());
    // The mark in the file is not enough, since the folder must exist at the time of the call.
    // Without data/y the answer falls back to data/x, and without both it is empty.
    fs::remove(program / "data" / "y");
    EXPECT_EQ(NLibraries::GetLibraryDefaultSaveFolder(1).GetLocation().Text(), Folder("data/x").Text());
    fs::remove(program / "data" / "x");
    EXPECT_TRUE(NLibraries::GetLibraryDefaultSaveFolder(1).IsEmpty());
    EXPECT_TRUE(NLibraries::GetLibraryDefaultSaveFolder(2).IsEmpty());  // no library
    EXPECT_TRUE(NLibraries::GetLibraryDefaultSaveFolder(9).IsEmpty());
}

TEST_F(LibrariesTest, TheFileSubsystemUsesTheCheckedLibraries)
{
    // Addresses are compared, not contents: the subsystem must hand out the very record in use.
    // Before the check that is its own directory record, afterwards the library's.
    EXPECT_EQ(&subsystem->GetCategorySelectorInfo(5), &subsystem->GetSelectorInfo(DirectoryCategory::Sample));
    WriteLibrary(5);
    NLibraries::CheckLibraries(kStartupCategories, true);
    EXPECT_EQ(&subsystem->GetCategorySelectorInfo(5), &NLibraries::GetLibrarySelectorInfo(5));
    EXPECT_EQ(subsystem->GetCategoryDirectory(5).ToUtf8(), LibraryFile(5).string());
    EXPECT_EQ(&subsystem->GetCategorySelectorInfo(3), &subsystem->GetSelectorInfo(DirectoryCategory::Method));

    // A library file deleted while the program runs no longer counts.
    fs::remove(LibraryFile(5));
    // No new check ran, so this answer comes from looking at the file again and not from the
    // exists flag alone.
    EXPECT_FALSE(NLibraries::IsLibraryCategory(5));
    EXPECT_EQ(&subsystem->GetCategorySelectorInfo(5), &subsystem->GetSelectorInfo(DirectoryCategory::Sample));
}

TEST_F(LibrariesTest, SpecificationsThatAreNoLibrary)
{
    std::vector<CFileSpec> folders;
    const CFileSpec text(CStr::FromUtf8((program / "x.txt").string()));
    WriteBytes(program / "x.txt", "x");
    EXPECT_EQ(NLibraries::EnumLibraryFolders(text, folders), NLibraries::kNotALibrary);
    // A library file that is missing gives the same code as a file of another kind, not
    // kMalformed.
    EXPECT_EQ(NLibraries::EnumLibraryFolders(CFileSpec(CStr::FromUtf8(LibraryFile(3).string())), folders),
              NLibraries::kNotALibrary);  // missing
    platform::ShellLibrary library;
    EXPECT_EQ(NLibraries::LoadShellLibrary(text, library), NLibraries::kNotALibrary);

    NLibraries::SLibraryEntry entry;
    // A fresh entry has neither a path nor the exists flag and is refused. Once both are set it is
    // accepted, but only once: a category that already has a record takes no second one.
    EXPECT_FALSE(NLibraries::AddLibraryRecord(3, entry));
    WriteLibrary(3);
    entry.record.SetLibraryPath(CStr::FromUtf8(LibraryFile(3).string()));
    entry.exists = 1;
    EXPECT_TRUE(NLibraries::AddLibraryRecord(3, entry));
    EXPECT_FALSE(NLibraries::AddLibraryRecord(3, entry));
    EXPECT_TRUE(NLibraries::IsLibraryCategory(3));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace subsystem_test
