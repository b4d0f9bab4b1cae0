/*
 * Checks the selector records that the subsystem builds, one for each directory category, and the
 * lookups that lead to them by category, file type or library category. Records exist only after
 * BuildDirectoryInfoTable, which finds each category's folder under the program folder and reads
 * what was saved in the settings. Lookups return references, so the tests compare addresses: a
 * match means the very same record and not an equal copy. A lookup that finds nothing gives one
 * shared empty record.
 */
#include <gtest/gtest.h>

#include "core/text/Format.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/selection/Libraries.h"
#include "storage/subsystem/DirectoryCategories.h"
#include "tests/platform/ProfileTestFiles.h"
#include "tests/storage/subsystem/FileSubsystemTestSupport.h"

namespace subsystem_test {
namespace VESTRA_TEST_FILE {

namespace {

TEST_F(FileSubsystemTest, RecordsResolveUnderTheProgramFolder)
{
    // With all default folders present no category has to fall back, which is why no message may
    // be shown at the end.
    MakeDefaultFolders();
    auto subsystem = MakeSubsystem();
    EXPECT_FALSE(subsystem->IsInitialised());
    EXPECT_EQ(&subsystem->GetSelectorInfo(1), &GetEmptySelectorInfo());  // nothing built yet

    ASSERT_TRUE(subsystem->BuildDirectoryInfoTable());
    for (const SDirectoryCategory& category : GetDirectoryCategoryTable()) {
        SCOPED_TRACE(category.id);
        const CFileSelectorInfo& record = subsystem->GetSelectorInfo(category.id);
        ASSERT_NE(&record, &GetEmptySelectorInfo());
        EXPECT_EQ(record.GetSection().Text(), category.section.Text());
        EXPECT_EQ(record.GetMessage(), category.message);
        EXPECT_EQ(record.GetLocation().Text(), Folder(category.subDirectory.ToUtf8()).Text());
        // The record keeps the search pattern in the file name part of its location.
        EXPECT_EQ(record.GetLocationSpec().GetFileName().Text(), category.pattern.Text());
    }
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(FileSubsystemTest, MissingDefaultFolderFallsBackWithItsMessage)
{
    // Only "data" exists, so Sample finds its folder while UserPythonScript, whose default is
    // "scripts", falls back to the program folder itself.
    MakeFolder("data");
    auto subsystem = MakeSubsystem();
    ASSERT_TRUE(subsystem->BuildDirectoryInfoTable());
    EXPECT_EQ(subsystem->GetSelectorInfo(DirectoryCategory::Sample).GetLocation().Text(), Folder("data").Text());
    EXPECT_EQ(subsystem->GetSelectorInfo(DirectoryCategory::UserPythonScript).GetLocation().Text(), Folder("").Text());
    // 1941 is the message number in the table row of category 16. Building the text from it keeps
    // the test independent of the wording.
    const std::string warning = CStr(LoadFormat(1941) % Folder("scripts")).ToUtf8();
    const std::vector<std::string> shown = messages.Shown();
    // Searched for among all messages, since other categories miss their folders too and may add
    // their own.
    EXPECT_NE(std::find(shown.begin(), shown.end(), warning), shown.end());
}

TEST_F(FileSubsystemTest, LookupsWithoutRecordGiveTheSharedEmptyRecord)
{
    MakeDefaultFolders();
    auto subsystem = MakeSubsystem();
    subsystem->BuildDirectoryInfoTable();
    CFileSelectorInfo& empty = GetEmptySelectorInfo();
    // None of these types belongs to a category, so the lookup ends at the shared record.
    for (int type : {19, 33, 0, 3, 58, -1})
        EXPECT_EQ(&subsystem->GetSelectorInfoForType(type), &empty) << type;
    // Just outside the valid ids 1 to 20 on both sides, and a negative one.
    for (int category : {0, 21, -4})
        EXPECT_EQ(&subsystem->GetSelectorInfo(category), &empty) << category;
    EXPECT_EQ(empty.GetLocationSpec().GetFileName().Text(), u"*.*");
    EXPECT_EQ(empty.GetMessage(), 1944);

    // Type 12 belongs to category 7 and type 1 to category 1, so both ways of asking must reach
    // the same record.
    EXPECT_EQ(&subsystem->GetSelectorInfoForType(12), &subsystem->GetSelectorInfo(DirectoryCategory::Param));
    EXPECT_EQ(&subsystem->GetSelectorInfoForType(1), &subsystem->GetSelectorInfo(DirectoryCategory::Sample));
}

TEST_F(FileSubsystemTest, LibraryCategoriesUseTheirLibraryOrTheirTypesRecord)
{
    MakeDefaultFolders();
    auto subsystem = MakeSubsystem();
    subsystem->BuildDirectoryInfoTable();
    // Without libraries: every library category but 3 and 5 lives in category 7.
    EXPECT_EQ(&subsystem->GetCategorySelectorInfo(0), &subsystem->GetSelectorInfo(DirectoryCategory::Param));
    EXPECT_EQ(&subsystem->GetCategorySelectorInfo(8), &subsystem->GetSelectorInfo(DirectoryCategory::Param));
    EXPECT_EQ(&subsystem->GetCategorySelectorInfo(3), &subsystem->GetSelectorInfo(DirectoryCategory::Method));
    EXPECT_EQ(&subsystem->GetCategorySelectorInfo(5), &subsystem->GetSelectorInfo(DirectoryCategory::Sample));
    // 9 is past the last library category and gets the shared empty record.
    EXPECT_EQ(&subsystem->GetCategorySelectorInfo(9), &GetEmptySelectorInfo());
    EXPECT_EQ(subsystem->GetCategoryDirectory(0).Text(), Folder("param").Text());

    const std::filesystem::path libraryFile = program.Path() / "Methods.library-ms";
    WriteBytes(libraryFile, "library");  // the category's library counts while its file exists
    CFileSelectorInfo library(CStr(u"LibraryDirectoryInfo"), CStr(), CStr(u"*.*"), 0, 1943);
    library.SetLibraryPath(CStr::FromUtf8(libraryFile.string()));
    // The libraries are kept outside the subsystem, so the list is emptied before use and again at
    // the end to keep other tests unaffected.
    NLibraries::ClearLibraries();
    ASSERT_TRUE(NLibraries::AddLibraryRecord(3, NLibraries::SLibraryEntry{library, 1}));
    // With a library present, category 3 switches from the Method record to the library's own, and
    // its directory becomes the path of the library file.
    EXPECT_EQ(&subsystem->GetCategorySelectorInfo(3), &NLibraries::GetLibrarySelectorInfo(3));
    EXPECT_EQ(subsystem->GetCategoryDirectory(3).ToUtf8(), libraryFile.string());
    // Category 5 has no library and keeps its type's record.
    EXPECT_EQ(&subsystem->GetCategorySelectorInfo(5), &subsystem->GetSelectorInfo(DirectoryCategory::Sample));
    NLibraries::ClearLibraries();
}

TEST_F(FileSubsystemTest, RecordsAreSavedAndReloaded)
{
    MakeDefaultFolders();
    // The folder really exists, so the reloaded record has no reason to fall back to its default.
    const std::filesystem::path moved = MakeFolder("moved");
    {
        // The first subsystem is gone before the settings are read and a second one is built, so
        // the values checked below can only come from what was saved.
        auto subsystem = MakeSubsystem();
        subsystem->BuildDirectoryInfoTable();
        CFileSelectorInfo& samples = subsystem->GetSelectorInfo(DirectoryCategory::Sample);
        samples.StoreDirectory(selection_test::FolderText(moved));
        // A negative column must survive being stored as well.
        samples.SetSortColumn(-2);
        samples.SetStatusFilter(8);
        subsystem->GetSelectorInfo(DirectoryCategory::Param).SetSortAscending(1);
    }
    CStr stored;
    settings.GetString(CStr(u"SampleDirectoryInfo"), CStr(u"Directory"), stored, 1000);
    EXPECT_EQ(stored.Text(), selection_test::FolderText(moved).Text());

    auto again = MakeSubsystem();
    again->BuildDirectoryInfoTable();
    const CFileSelectorInfo& samples = again->GetSelectorInfo(DirectoryCategory::Sample);
    EXPECT_EQ(samples.GetLocation().Text(), selection_test::FolderText(moved).Text());
    EXPECT_EQ(samples.GetSortColumn(), -2);
    EXPECT_EQ(samples.GetStatusFilter(), 8u);
    EXPECT_EQ(again->GetSelectorInfo(DirectoryCategory::Param).GetSortAscending(), 1);
    // Method was not changed and still has its default. It shares the folder "param" with the
    // changed Param record but has a section of its own.
    EXPECT_EQ(again->GetSelectorInfo(DirectoryCategory::Method).GetLocation().Text(), Folder("param").Text());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace subsystem_test
