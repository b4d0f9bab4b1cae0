/*
 * Checks which folder the program takes for its files, depending on where the executable lies and
 * whether that folder can be written. The fixture lays out an installation in a temporary folder
 * and points XDG_DATA_HOME at a neighbouring one. The tests call InitProgramFolder, sometimes with
 * the writability check replaced first, and then query the resulting paths and copied files. These
 * settings outlive a test, so the fixture saves and restores them.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ProgramFolder.h"
#include "tests/platform/ProfileTestFiles.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace VESTRA_TEST_FILE {

namespace {

// Replaces the real check, so a read-only installation can be tested without changing permissions,
// which root would bypass anyway.
bool NothingWritable(const std::filesystem::path&) { return false; }

class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied because setenv may invalidate the pointer. An unset variable leaves the optional
        // empty, so TearDown can tell it from one set to "".
        if (const char* value = std::getenv("XDG_DATA_HOME")) savedDataHome = value;
        ::setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
        std::filesystem::create_directories(installed);
        WriteBytes(installed / "vestra", "#!/bin/false\n");
    }
    // The rest of the tests run in the test executable's own program folder again.
    void TearDown() override {
        // The replaced check would otherwise stay in force for the following tests.
        SetFolderWritableTest(nullptr);
        SetProgramFolder(savedFolder, "vestra");
        if (savedDataHome) ::setenv("XDG_DATA_HOME", savedDataHome->c_str(), 1);
        else ::unsetenv("XDG_DATA_HOME");
    }
    // Initialised when the fixture is constructed, before a test body can change the folder, so it
    // holds the value to go back to.
    std::filesystem::path savedFolder = ProgramFolder();
    std::optional<std::string> savedDataHome;
    TempFolder folder;
    std::filesystem::path installed = folder / "opt" / "vestra";
};

TEST_F(ProgramFolderTest, WritableExecutableFolderIsTheProgramFolder) {
    InitProgramFolder(installed / "vestra");
    EXPECT_EQ(ProgramFolder(), installed);
    EXPECT_EQ(ExecutableFolder(), installed);
    EXPECT_EQ(ModulePath(), installed / "vestra");
    // With a writable installation the user's data folder must not even be created.
    EXPECT_FALSE(std::filesystem::exists(folder / "data"));
}

TEST_F(ProgramFolderTest, LinkedExecutableCountsFromItsRealFolder) {
    std::filesystem::create_directories(folder / "bin");
    // The link has a different name from its target, so ModulePath below shows that the file name
    // is resolved as well as the folder.
    std::filesystem::create_symlink(installed / "vestra", folder / "bin" / "analyser");
    InitProgramFolder(folder / "bin" / "analyser");
    EXPECT_EQ(ProgramFolder(), installed);
    EXPECT_EQ(ModulePath(), installed / "vestra");
}

TEST_F(ProgramFolderTest, ReadOnlyInstallationMovesToTheUsersDataFolder) {
    WriteBytes(installed / "vestra.INI", "[public]\nShowSplash=1\n");
    // Has to come before InitProgramFolder, which makes the choice.
    SetFolderWritableTest(&NothingWritable);
    InitProgramFolder(installed / "vestra");
    const auto own = folder / "data" / "vestra";
    EXPECT_EQ(ProgramFolder(), own);
    EXPECT_EQ(ExecutableFolder(), installed);
    // ModulePath follows the program folder, not the executable: no file of that name is put
    // there, as the listing at the end shows.
    EXPECT_EQ(ModulePath(), own / "vestra");
    EXPECT_EQ(ReadBytes(own / "vestra.INI"), "[public]\nShowSplash=1\n");

    // Later starts keep the user's own settings.
    WriteBytes(own / "vestra.INI", "[public]\nShowSplash=0\n");
    // The shipped file still says ShowSplash=1, so copying it again would undo the user's 0.
    InitProgramFolder(installed / "vestra");
    EXPECT_EQ(ReadBytes(own / "vestra.INI"), "[public]\nShowSplash=0\n");
    EXPECT_EQ(FolderEntries(own), std::vector<std::string>{"vestra.INI"});
}

TEST_F(ProgramFolderTest, ReadOnlyInstallationGivesTheUserTheShippedGasDataKeepingTheUsersOwn) {
    WriteBytes(installed / "MS-GAS.DEF", "# gases\n");
    std::filesystem::create_directories(installed / "param");
    WriteBytes(installed / "param" / "N2.ADP", "shipped N2");
    WriteBytes(installed / "param" / "Ar.FPI", "shipped Ar");
    const auto own = folder / "data" / "vestra";
    // The user's param folder exists before the first start, so files have to be merged one by
    // one: N2.ADP stays and Ar.FPI is added beside it. Skipping an existing folder as a unit would
    // lose Ar.FPI.
    std::filesystem::create_directories(own / "param");
    WriteBytes(own / "param" / "N2.ADP", "user's N2");
    SetFolderWritableTest(&NothingWritable);
    InitProgramFolder(installed / "vestra");
    EXPECT_EQ(ReadBytes(own / "MS-GAS.DEF"), "# gases\n");
    EXPECT_EQ(ReadBytes(own / "param" / "Ar.FPI"), "shipped Ar");
    EXPECT_EQ(ReadBytes(own / "param" / "N2.ADP"), "user's N2");
}

TEST_F(ProgramFolderTest, ReadOnlyInstallationWithoutSettingsStartsEmpty) {
    SetFolderWritableTest(&NothingWritable);
    InitProgramFolder(installed / "vestra");
    EXPECT_EQ(ProgramFolder(), folder / "data" / "vestra");
    // Listing a missing folder throws, so this also shows that the folder was created.
    EXPECT_TRUE(FolderEntries(ProgramFolder()).empty());
}

TEST_F(ProgramFolderTest, SetProgramFolderSetsBoth) {
    SetProgramFolder(folder.Path(), "tool");
    EXPECT_EQ(ProgramFolder(), folder.Path());
    EXPECT_EQ(ExecutableFolder(), folder.Path());
    // The path is put together from folder and name; no file "tool" exists.
    EXPECT_EQ(ModulePath(), folder / "tool");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace platform
