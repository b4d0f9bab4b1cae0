/*
 * Checks the records that keep a folder, a file pattern, a status filter and a sort order for one
 * section of the settings. A record starts with a default sub-directory and pattern; Load resolves
 * the folder and takes over stored values, and Save writes them back. When a folder is missing or
 * outside the account's area, Load falls back to another and shows a warning naming the refused
 * one. The later tests cover an alternate settings file, the shared empty record, libraries and
 * the limits of restricted accounts.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/text/Format.h"
#include "storage/selection/FileSelectorInfo.h"
#include "tests/storage/selection/ProgramFolderFixture.h"

namespace selection_test {
namespace VESTRA_TEST_FILE {

namespace {

class FileSelectorInfoTest : public ProgramFolderTest {
protected:
    // A new record on each call, so a second one knows nothing of the first except what went
    // through the settings. 1944 is the id of the message it warns with.
    CFileSelectorInfo SampleRecord() const
    {
        return CFileSelectorInfo(CStr(u"SampleDirectoryInfo"), CStr(u"data"), CStr(u"*.SMP"), 0, 1944);
    }
    bool Warned(unsigned int id, const CStr& directory) const
    {
        // Compares the filled-in text, so a test can tell which folder the warning was about and
        // not only that one was shown.
        const std::string text = CStr(LoadFormat(id) % directory).ToUtf8();
        for (const std::string& shown : messages.Shown())
            if (shown == text)
                return true;
        return false;
    }
};

TEST_F(FileSelectorInfoTest, NewRecordKeepsSubDirectoryAndPattern)
{
    const CFileSelectorInfo record = SampleRecord();
    // Until Load runs, the location is just the sub-directory and pattern joined, not yet placed
    // under any root.
    EXPECT_EQ(record.GetLocationSpec().GetFullPath().Text(), u"data/*.SMP");
    EXPECT_EQ(record.GetLocation().Text(), u"data/");
    EXPECT_EQ(record.GetSortColumn(), 0);
    EXPECT_EQ(record.GetSortAscending(), 0);
    EXPECT_EQ(CFileSelectorInfo().GetMessage(), CFileSelectorInfo::kDefaultMessage);

    const CFileSelectorInfo& empty = GetEmptySelectorInfo();
    EXPECT_EQ(empty.GetLocationSpec().GetFileName().Text(), u"*.*");
    EXPECT_EQ(empty.GetMessage(), 1944);
    EXPECT_TRUE(empty.GetSection().IsEmpty());
}

// Without keys: the data root and the sub-directory, or the fallbacks when missing.
TEST_F(FileSelectorInfoTest, LoadWithoutKeysResolvesUnderTheProgramFolder)
{
    // The folder must exist before Load, or the record would fall back and warn as the second one
    // below does.
    MakeFolder("data");
    CFileSelectorInfo present = SampleRecord();
    present.Load(settings);
    EXPECT_EQ(present.GetLocation().Text(), Folder("data").Text());
    EXPECT_EQ(present.GetLocationSpec().GetFileName().Text(), u"*.SMP");
    EXPECT_EQ(present.GetStatusFilter(), 0u);
    EXPECT_EQ(present.GetSortColumn(), 0);
    EXPECT_EQ(present.GetSortAscending(), 0);
    EXPECT_TRUE(messages.Shown().empty());

    // This sub-directory is never created, so the location becomes the program folder itself and
    // the warning names the folder that was tried.
    CFileSelectorInfo missing(CStr(u"ScriptUserDiagDirectoryInfo"), CStr(u"service/userdiag"), CStr(u"*.SVT"), 0, 2063);
    missing.Load(settings);
    EXPECT_EQ(missing.GetLocation().Text(), Folder("").Text());
    EXPECT_TRUE(Warned(2063, Folder("service/userdiag")));
}

TEST_F(FileSelectorInfoTest, StoredDirectoryMissingFallsBack)
{
    MakeFolder("data");
    // The stored folder is tried first. As it doesn't exist, the default "data" takes its place,
    // and the warning names the stored folder.
    settings.WriteString(CStr(u"SampleDirectoryInfo"), CStr(u"Directory"), Folder("gone"));
    CFileSelectorInfo record = SampleRecord();
    record.Load(settings);
    EXPECT_EQ(record.GetLocation().Text(), Folder("data").Text());
    EXPECT_TRUE(Warned(1944, Folder("gone")));

    // A record without its own message warns with 1566.
    messages.Clear();
    // Here neither the stored folder nor the default exists, so the program folder is left. The
    // final 0 is the missing message id.
    CFileSelectorInfo plain(CStr(u"SampleDirectoryInfo"), CStr(u"nowhere"), CStr(u"*.SMP"), 0, 0);
    plain.Load(settings);
    EXPECT_EQ(plain.GetLocation().Text(), Folder("").Text());
    EXPECT_TRUE(Warned(1566, Folder("gone")));
}

TEST_F(FileSelectorInfoTest, SaveAndLoadRoundTrip)
{
    MakeFolder("data");
    const std::filesystem::path elsewhere = MakeFolder("elsewhere/deep");
    CFileSelectorInfo record = SampleRecord();
    record.Load(settings);
    // The top bit is set to show that the filter survives the round trip as a full unsigned 32-bit
    // value.
    record.SetStatusFilter(0x80000008u);
    record.SetSortColumn(-3);
    record.SetSortAscending(1);
    record.StoreDirectory(FolderText(elsewhere));
    ASSERT_TRUE(record.Save(settings));

    CStr text;
    settings.GetString(CStr(u"SampleDirectoryInfo"), CStr(u"SortColumn"), text, 100);
    // -3 is stored as 2^32 - 3 = 4294967293, and Load must turn that back into -3.
    EXPECT_EQ(text.Text(), u"4294967293");  // unsigned decimal

    // Starts from the defaults, so the values below can come only from the settings.
    CFileSelectorInfo again = SampleRecord();
    again.Load(settings);
    EXPECT_EQ(again.GetStatusFilter(), 0x80000008u);
    EXPECT_EQ(again.GetSortColumn(), -3);
    EXPECT_EQ(again.GetSortAscending(), 1);
    EXPECT_EQ(again.GetLocation().Text(), FolderText(elsewhere).Text());
    EXPECT_TRUE(messages.Shown().empty());

    // A record without a section writes nothing.
    EXPECT_FALSE(CFileSelectorInfo().Save(settings));
}

TEST_F(FileSelectorInfoTest, AlternateFileGivesStatusAndDirectory)
{
    // The default folder exists too, so ending up in "other" shows that the alternate's folder was
    // preferred and not merely the one left.
    MakeFolder("param");
    const std::filesystem::path other = MakeFolder("other");
    CIniFile alternate(CFileSpec(Text(program / "installed.INI")));
    const CStr section(u"ParamDirectoryInfo");
    alternate.WriteString(section, CStr(u"Status"), CStr(u"4"));
    alternate.WriteString(section, CStr(u"Directory"), FolderText(other));
    // Status and SortColumn stand in both files with different values, to show which one is used:
    // the status 4 comes from the alternate, the sort column 2 from the settings and not the 5
    // written here.
    alternate.WriteString(section, CStr(u"SortColumn"), CStr(u"5"));
    settings.WriteString(section, CStr(u"Status"), CStr(u"1"));
    settings.WriteString(section, CStr(u"SortColumn"), CStr(u"2"));

    CFileSelectorInfo record(section, CStr(u"param"), CStr(u"*.*"), 0, 1945);
    record.LoadFromAlternate(alternate, settings);
    EXPECT_EQ(record.GetStatusFilter(), 4u);
    EXPECT_EQ(record.GetSortColumn(), 2);
    EXPECT_EQ(record.GetLocation().Text(), FolderText(other).Text());
}

TEST_F(FileSelectorInfoTest, EmptyRecordAndLibraryKeepTheirLocation)
{
    // A reference to the one shared record: a folder stored in it would show up for every later
    // user, so StoreDirectory must leave it alone.
    CFileSelectorInfo& empty = GetEmptySelectorInfo();
    const CStr before = empty.GetLocation();
    empty.StoreDirectory(Folder(""));
    EXPECT_EQ(empty.GetLocation().Text(), before.Text());

    // A copy equal to the shared empty record is treated as it.
    CFileSelectorInfo copy = empty;
    copy.StoreDirectory(Folder(""));
    EXPECT_EQ(copy.GetLocation().Text(), before.Text());

    MakeFolder("Libraries");
    const std::filesystem::path library = program / "Libraries" / "Methods.Library-MS";
    CFileSelectorInfo record(CStr(u"LibraryDirectoryInfo"), CStr(u"Libraries"), CStr(u"*.*"), 0, 1943);
    record.SetLibraryPath(Text(library));  // no such file yet: not a library
    EXPECT_FALSE(record.IsLibrary());
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the path is set again. Only an existing file makes the record a library.
    std::ofstream(library) << "<libraryDescription/>";
    record.SetLibraryPath(Text(library));
    ASSERT_TRUE(record.IsLibrary());
    EXPECT_EQ(record.GetLocation().Text(), Text(library).Text());
    // A library keeps its own path as its location, and a folder stored afterwards is ignored.
    record.StoreDirectory(Folder("data"));
    EXPECT_EQ(record.GetLocation().Text(), Text(library).Text());
}

TEST_F(FileSelectorInfoTest, RestrictedAccountsConfineTheArea)
{
    TempFolder restricted;
    std::filesystem::create_directories(restricted / "data");
    // The account has a restricted root from here on, but it has no effect until the user accounts
    // option is set: up to then the outside folder is allowed and the data root is the program
    // folder.
    SetSignedInAccount({kAnalystUser, CStr(u"ann"), Text(restricted.Path())});
    // With a "data" folder under both roots, the location after Load tells which root was used.
    MakeFolder("data");
    TempFolder outside;

    EXPECT_TRUE(IsInAllowedArea(CFileSpec(FolderText(outside.Path()))));
    EXPECT_EQ(GetDataRoot().Text(), Folder("").Text());

    SetOption(kUserAccountsOption);
    EXPECT_EQ(GetDataRoot().Text(), FolderText(restricted.Path()).Text());
    // Two areas are allowed once the option is set: the account's restricted root and the program
    // folder.
    EXPECT_TRUE(IsInAllowedArea(CFileSpec(FolderText(restricted / "data"))));
    EXPECT_TRUE(IsInAllowedArea(CFileSpec(Folder("data"))));
    EXPECT_FALSE(IsInAllowedArea(CFileSpec(FolderText(outside.Path()))));

    // The default lies below the restricted root; a stored folder outside falls back.
    CFileSelectorInfo record = SampleRecord();
    record.Load(settings);
    EXPECT_EQ(record.GetLocation().Text(), FolderText(restricted / "data").Text());
    // The outside folder does exist, so it is refused for its place and not for being missing.
    settings.WriteString(CStr(u"SampleDirectoryInfo"), CStr(u"Directory"), FolderText(outside.Path()));
    record.Load(settings);
    // The fallback is the "data" of the program folder, unlike the load without a stored folder,
    // which took the one below the restricted root.
    EXPECT_EQ(record.GetLocation().Text(), Folder("data").Text());
    EXPECT_TRUE(Warned(1944, FolderText(outside.Path())));

    // No restricted root set: only the program folder is allowed.
    SetSignedInAccount({});
    EXPECT_FALSE(IsInAllowedArea(CFileSpec(FolderText(outside.Path()))));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace selection_test
