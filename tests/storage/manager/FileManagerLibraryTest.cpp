// A shell library stands for the folders it joins wherever the file manager lists files:
// a file selection opened on a library lists the files of each of its folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ShellLibrary.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/SubsetFile.h"
#include "tests/storage/subset/SubsetTestSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

using namespace subset_test;

namespace {

namespace fs = std::filesystem;

// The last name of a folder text, with or without its closing separator.
std::string LastName(std::string path)
{
    // Each trailing separator has to go first, because filename() of "a/first/" is empty.
    // "a/first//" becomes "first", and a text of separators alone becomes empty.
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    return fs::path(path).filename().string();
}

class FileManagerLibraryTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so folder and library are ready
    // before this body uses them.
    FileManagerLibraryTest()
    {
        platform::ShellLibrary shellLibrary;
        // The folder "gone" joins the library but is not created below, which lets a test tell a
        // joined folder from an existing one.
        for (const char* name : {"first", "second", "gone"})
            EXPECT_TRUE(shellLibrary.AddFolder(folder / name));
        EXPECT_EQ(shellLibrary.Save(library), platform::ShellLibraryStatus::Ok);
        fs::create_directories(folder / "first");
        fs::create_directories(folder / "second");
        MakeFile(folder / "first" / "one.smp");
        MakeFile(folder / "second" / "two.smp");
    }

    // ASSERT macros return only from this function: a failure here is recorded, yet the
    // constructor goes on with its next step.
    static void MakeFile(const fs::path& where)
    {
        CSubsetFile file(nullptr, Spec(where), SHubCode(), CSubsetFile::kModeCreate);
        CTestItem item(nullptr, 300, "stored");
        ASSERT_TRUE(file.WriteItem(item));
        file.SetAttribute(4, CStr(u"a description"));
        ASSERT_TRUE(file.Commit());
    }

    FixedClock clock;
    MessageCapture messages;
    TempFolder folder;
    fs::path library = folder / "Samples.library-ms";
};

TEST_F(FileManagerLibraryTest, ALibraryListsTheFoldersItJoinsThatExist)
{
    std::vector<CFileSpec> folders;
    ASSERT_TRUE(CFileManager::ListLibraryFolders(Spec(library), folders));
    std::vector<std::string> paths;
    for (const CFileSpec& found : folders)
        paths.push_back(LastName(found.GetLocation().ToUtf8()));
    // The vector is compared unsorted, so the folders must come in the order they were added, with
    // "gone" left out.
    EXPECT_EQ(paths, (std::vector<std::string>{"first", "second"}));

    std::vector<CFileSpec> none;
    // A plain sample file is no library: the answer is false and the vector stays empty.
    EXPECT_FALSE(CFileManager::ListLibraryFolders(Spec(folder / "first" / "one.smp"), none));
    EXPECT_TRUE(none.empty());
}

TEST_F(FileManagerLibraryTest, ListingALibraryListsTheFilesOfEachFolder)
{
    CFileManager manager(CStr(u"Vestra"), false);
    manager.SetAttributeList({SFileAttr(4, CStr())});
    FileListing listing;
    EXPECT_EQ(manager.ListFolderAttributes(Spec(library), listing, {SFileAttr(4, CStr())}, {}), 0);
    std::vector<std::string> names;
    for (const SFileListingRecord& record : listing)
        names.push_back(LastName(record.folder.ToUtf8()) + "/" + record.fileName.ToUtf8());
    // Sorting keeps the check independent of the order in which folders and files are listed; only
    // the set of folder and file pairs counts.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"first/one.smp", "second/two.smp"}));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
