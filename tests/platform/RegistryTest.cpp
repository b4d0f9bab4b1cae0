/*
 * Checks a registry kept in a file, and the application profile that can sit on top of it. The
 * fixture directs the registry to a temporary file; the tests then address values by root, key
 * path and value name. The profile functions store in that registry while a registry key is set
 * and in a settings file while it is empty, so SetRegistryKey and SetProfileName have to come
 * before the profile calls. The last test also watches which files are read, through a callback.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "platform/PrivateProfile.h"
#include "platform/ProgramFolder.h"
#include "platform/Registry.h"
#include "platform/SettingsReadSeam.h"
#include "tests/platform/ProfileTestFiles.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace VESTRA_TEST_FILE {

namespace {

constexpr auto kUser = RegistryRoot::CurrentUser;
constexpr auto kMachine = RegistryRoot::LocalMachine;

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { SetRegistryFile(file); }
    // Never fall back to the user's own registry file after a test.
    void TearDown() override {
        SetRegistryFile(ProgramFolder() / "registry.ini");
        // An empty key sends the profile functions back to a settings file, so a key set by one
        // test does not carry over into the next.
        SetRegistryKey(u"");
    }
    TempFolder folder;
    // The config folder does not exist yet, so the first write has to create it.
    std::filesystem::path file = folder / "config" / "registry.ini";
};

TEST_F(RegistryTest, ValuesRoundTripExactly) {
    // Reading before anything was written gives no value rather than an error.
    EXPECT_FALSE(ReadRegistryString(kMachine, u"SOFTWARE\\Tolvane\\Q38", u"Path"));
    // Outer blanks, quotes, ';' and '=' all have a meaning or get trimmed in a plain settings
    // line, so storing this text needs some form of protection.
    const std::u16string awkward = u"  \"quoted\" ; not a comment = still text  ";
    ASSERT_TRUE(WriteRegistryString(kMachine, u"SOFTWARE\\Tolvane\\Q38", u"Path", u"/opt/q38"));
    ASSERT_TRUE(WriteRegistryString(kMachine, u"SOFTWARE\\Tolvane\\Q38", u"Note", awkward));
    ASSERT_TRUE(WriteRegistryString(kMachine, u"SOFTWARE\\Tolvane\\Q38", u"Empty", u""));
    // An empty value name addresses the key's default value.
    ASSERT_TRUE(WriteRegistryString(RegistryRoot::ClassesRoot, u"Tolvane\\Vestra\\path", u"", u"/opt/vestra/vestra"));
    // Above 2147483647, so a detour through a signed 32-bit number would show.
    ASSERT_TRUE(WriteRegistryDword(kUser, u"Software\\Tolvane\\Vestra", u"Count", 4000000000u));

    EXPECT_EQ(ReadRegistryString(kMachine, u"software\\TOLVANE\\q38", u"path"), u"/opt/q38");
    // Leading, trailing and doubled backslashes in a key path make no difference.
    EXPECT_EQ(ReadRegistryString(kMachine, u"\\SOFTWARE\\\\Tolvane\\Q38\\", u"Note"), awkward);
    // A missing value would compare unequal to u"", so this tells the two apart.
    EXPECT_EQ(ReadRegistryString(kMachine, u"SOFTWARE\\Tolvane\\Q38", u"Empty"), u"");
    EXPECT_EQ(ReadRegistryString(RegistryRoot::ClassesRoot, u"Tolvane\\Vestra\\path", u""), u"/opt/vestra/vestra");
    EXPECT_EQ(ReadRegistryDword(kUser, u"Software\\Tolvane\\Vestra", u"Count"), 4000000000u);
    // Roots are apart, and a text is no number.
    EXPECT_FALSE(ReadRegistryString(kUser, u"SOFTWARE\\Tolvane\\Q38", u"Path"));
    EXPECT_FALSE(ReadRegistryDword(kMachine, u"SOFTWARE\\Tolvane\\Q38", u"Path"));

    ASSERT_TRUE(DeleteRegistryValue(kMachine, u"SOFTWARE\\Tolvane\\Q38", u"Path"));
    EXPECT_FALSE(ReadRegistryString(kMachine, u"SOFTWARE\\Tolvane\\Q38", u"Path"));
    // The value is already gone; deleting it again still counts as success.
    EXPECT_TRUE(DeleteRegistryValue(kMachine, u"SOFTWARE\\Tolvane\\Q38", u"Path"));

    // A line break would split the stored line, and '=' in a name would blur where the value
    // starts. Both are refused.
    EXPECT_FALSE(WriteRegistryString(kUser, u"Software", u"Bad", u"two\nlines"));
    EXPECT_FALSE(WriteRegistryString(kUser, u"Software", u"a=b", u"x"));
}

TEST_F(RegistryTest, KeysAndSubkeys) {
    ASSERT_TRUE(WriteRegistryString(kMachine, u"SOFTWARE\\Tolvane\\Q38", u"App", u"q38"));
    ASSERT_TRUE(WriteRegistryString(kMachine, u"SOFTWARE\\Tolvane\\Vestra\\Options", u"A", u"1"));
    // Same key as the Vestra above, in another spelling; it must not be listed twice.
    ASSERT_TRUE(WriteRegistryString(kMachine, u"SOFTWARE\\Tolvane\\vestra", u"App", u"vestra"));
    // Holds no values, yet has to exist and be listed.
    ASSERT_TRUE(CreateRegistryKey(kMachine, u"SOFTWARE\\Tolvane\\Empty"));
    // Shares the beginning of the name but is a neighbour of Tolvane, not a subkey. Matching must
    // therefore end at a backslash.
    ASSERT_TRUE(WriteRegistryString(kMachine, u"SOFTWARE\\TolvaneOther", u"X", u"1"));

    // Direct children, each listed once, in order of first appearance and with their first
    // spelling. Options is one level too deep to appear.
    EXPECT_EQ(RegistrySubkeys(kMachine, u"SOFTWARE\\Tolvane"),
              (std::vector<std::u16string>{u"Q38", u"Vestra", u"Empty"}));
    // No value was written to this key itself; its subkeys are enough to make it exist.
    EXPECT_TRUE(RegistryKeyExists(kMachine, u"software\\tolvane"));
    EXPECT_TRUE(RegistryKeyExists(kMachine, u"SOFTWARE\\Tolvane\\Empty"));
    EXPECT_FALSE(RegistryKeyExists(kMachine, u"SOFTWARE\\Tolvan"));
    EXPECT_FALSE(RegistryKeyExists(kUser, u"SOFTWARE\\Tolvane"));

    // Options has to go along with its parent, or Vestra would still be listed because of it.
    ASSERT_TRUE(DeleteRegistryKey(kMachine, u"SOFTWARE\\Tolvane\\Vestra"));
    EXPECT_EQ(RegistrySubkeys(kMachine, u"SOFTWARE\\Tolvane"), (std::vector<std::u16string>{u"Q38", u"Empty"}));
    EXPECT_TRUE(RegistryKeyExists(kMachine, u"SOFTWARE\\TolvaneOther"));
}

TEST_F(RegistryTest, DefaultFileLiesInTheUsersConfigurationFolder) {
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    // The text is copied before setenv can invalidate it; afterwards the pointer just tells
    // whether the variable was set.
    std::string previous = saved ? saved : "";
    ::setenv("XDG_CONFIG_HOME", (folder / "xdg").c_str(), 1);
    // An empty path asks for the default location, which depends on the variable set just above.
    SetRegistryFile({});
    EXPECT_EQ(RegistryFile(), folder / "xdg" / "Tolvane" / "registry.ini");
    EXPECT_TRUE(WriteRegistryDword(kUser, u"Software\\Tolvane", u"Runs", 1));
    EXPECT_TRUE(std::filesystem::exists(folder / "xdg" / "Tolvane" / "registry.ini"));
    if (saved) ::setenv("XDG_CONFIG_HOME", previous.c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
}

TEST_F(RegistryTest, ApplicationProfileLivesUnderTheRegistryKey) {
    SetRegistryKey(u"Tolvane");
    SetProfileName(u"/opt/vestra/vestra.INI");
    EXPECT_EQ(GetProfileInt(u"FileSelector", u"ColumnCount", -1), -1);
    EXPECT_EQ(GetProfileString(u"FileSelector", u"ColumnUID0", u"none"), u"none");
    ASSERT_TRUE(WriteProfileInt(u"FileSelector", u"ColumnCount", 3));
    // -7 in 32 bits is 4294967289 when taken as unsigned, so a number kept as a registry dword has
    // to be turned back into a signed one on reading.
    ASSERT_TRUE(WriteProfileInt(u"FileSelector", u"Negative", -7));
    ASSERT_TRUE(WriteProfileString(u"FileSelector", u"ColumnUID0", u" {1234} "));
    EXPECT_EQ(GetProfileInt(u"fileselector", u"columncount", -1), 3);
    EXPECT_EQ(GetProfileInt(u"FileSelector", u"Negative", 0), -7);
    EXPECT_EQ(GetProfileString(u"FileSelector", u"ColumnUID0", u""), u" {1234} ");
    // The key is made of "Software", the registry key, the profile name and the section. The name
    // stays a single part although it holds slashes, since backslashes are what separates keys.
    EXPECT_EQ(ReadRegistryDword(kUser, u"Software\\Tolvane\\/opt/vestra/vestra.INI\\FileSelector", u"ColumnCount"), 3u);
    ASSERT_TRUE(WriteProfileString(u"FileSelector", u"ColumnUID0", std::nullopt));
    EXPECT_EQ(GetProfileString(u"FileSelector", u"ColumnUID0", u"gone"), u"gone");
    // With a registry key set, no settings file may appear beside the program.
    EXPECT_FALSE(std::filesystem::exists(ProgramFolder() / "vestra.INI"));
}

TEST_F(RegistryTest, WithoutRegistryKeyTheProfileIsASettingsFile) {
    SetRegistryKey(u"");
    SetProfileName((folder / "profile.INI").u16string());
    ASSERT_TRUE(WriteProfileInt(u"FileSelector", u"ColumnCount", -2));
    EXPECT_EQ(GetProfileInt(u"FileSelector", u"ColumnCount", 0), -2);
    // The number is stored as readable text here, sign included, and the registry file is not even
    // created.
    EXPECT_EQ(ReadBytes(folder / "profile.INI"), "[FileSelector]\nColumnCount=-2\n");
    EXPECT_FALSE(std::filesystem::exists(file));
}

// The executable itself is never read or written as the profile: whether the profile has
// no name of its own or is named after the module, it is the program's settings file. The
// program here is a 100 MB file (sparse), as large as a real build: not one byte of it is
// read, and it stays as it was.
TEST_F(RegistryTest, TheProfileIsTheProgramsSettingsFileAndNeverTheExecutable) {
    SetRegistryKey(u"");
    const std::filesystem::path savedFolder = ProgramFolder();
    // Makes "vestra" in the temporary folder the running module, so that two of the names below
    // refer to it.
    SetProgramFolder(folder.Path(), "vestra");
    const std::filesystem::path program = folder / "vestra";
    constexpr std::uintmax_t kProgramSize = 100u * 1024 * 1024;
    {
        // The block closes the stream, so the text is on disk before the file is resized. It
        // contains a valid section with ColumnCount=9: reading the program as a profile would give
        // 9 instead of the default.
        std::ofstream out(program, std::ios::binary);
        // The literal is split because 'E' is a hex digit and would otherwise be taken into the
        // \x7f escape.
        out << "\x7f" "ELF\n[FileSelector]\nColumnCount=9\n";
    }
    std::filesystem::resize_file(program, kProgramSize);
    // Taken after the resize, which itself changes the time.
    const auto programTime = std::filesystem::last_write_time(program);

    std::map<std::filesystem::path, std::size_t> bytesRead;
    // Adds up the bytes reported for each path.
    SetSettingsReadSeam([&](const std::filesystem::path& file, std::size_t bytes) { bytesRead[file] += bytes; });
    // No name, the module's name and the module's full path.
    const std::u16string names[] = {u"", u"vestra", program.u16string()};
    for (const std::u16string& name : names) {
        SCOPED_TRACE(std::string(name.begin(), name.end()));
        // Each pass starts without a settings file, so the first read has to return the default
        // and not the 4 from the pass before.
        std::filesystem::remove(folder / "vestra.INI");
        bytesRead.clear();
        SetProfileName(name);
        EXPECT_EQ(GetProfileInt(u"FileSelector", u"ColumnCount", -1), -1);
        ASSERT_TRUE(WriteProfileInt(u"FileSelector", u"ColumnCount", 4));
        ASSERT_TRUE(WriteProfileString(u"FileSelector", u"ColumnUID0", u"{B725F130-47EF-101A-A5F1-02608C9EEBAC}"));
        EXPECT_EQ(GetProfileInt(u"FileSelector", u"ColumnCount", -1), 4);
        EXPECT_EQ(GetProfileString(u"FileSelector", u"ColumnUID0", u""), u"{B725F130-47EF-101A-A5F1-02608C9EEBAC}");
        ASSERT_TRUE(WriteProfileString(u"FileSelector", u"ColumnUID0", std::nullopt));

        EXPECT_EQ(ReadBytes(folder / "vestra.INI"), "[FileSelector]\nColumnCount=4\n");
        // count() is used because operator[] would add an entry for the program. On the next line
        // such an added entry is harmless: its 0 fails the check.
        EXPECT_EQ(bytesRead.count(program), 0u);
        EXPECT_GT(bytesRead[folder / "vestra.INI"], 0u);
        EXPECT_EQ(std::filesystem::file_size(program), kProgramSize);
        EXPECT_EQ(std::filesystem::last_write_time(program), programTime);
    }
    // The callback refers to the local bytesRead and has to be unset before that goes out of
    // scope.
    SetSettingsReadSeam({});
    SetProfileName(u"");
    SetProgramFolder(savedFolder, "vestra");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace platform
