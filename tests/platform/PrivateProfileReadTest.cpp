/*
 * Checks how the private profile functions read an INI file: finding sections and keys, trimming
 * and unquoting values, cutting to a size, turning text into numbers and decoding bytes. Each test
 * writes exact bytes with WriteBytes into a temporary folder and reads them back through the
 * public functions. Keys that cannot be found are recognised by the default passed in, which
 * differs from what the file holds.
 */
#include <gtest/gtest.h>

#include "platform/PrivateProfile.h"
#include "tests/platform/ProfileTestFiles.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace VESTRA_TEST_FILE {

namespace {

class ProfileFile : public ::testing::Test {
protected:
    TempFolder folder;
    // Built from folder, so it must be declared after it.
    std::filesystem::path file = folder / "vestra.INI";
};

TEST_F(ProfileFile, MissingFileReadsDefaultsAndIsNotCreated) {
    EXPECT_EQ(GetPrivateProfileString(u"public", u"LogSize", u"100", 80, file), u"100");
    EXPECT_EQ(GetPrivateProfileInt(u"public", u"LogSize", 7, file), 7);
    // This form takes no default, so a missing key shows as a result that tests false.
    EXPECT_FALSE(ReadPrivateProfileValue(u"public", u"LogSize", file));
    EXPECT_TRUE(GetPrivateProfileSection(u"public", file).empty());
    EXPECT_TRUE(GetPrivateProfileSectionNames(file).empty());
    EXPECT_FALSE(std::filesystem::exists(file));
}

struct ReadCase {
    const char16_t* section;
    const char16_t* key;
    const char16_t* expected;
};

TEST_F(ProfileFile, ReadsValuesWithTheWindowsRules) {
    WriteBytes(file,
               "Orphan=before any section\n"
               "; comment\n"
               "[Public]\n"
               "  Name  =  Value with spaces  \t\n"
               "Empty=\n"
               "Quoted=\"  padded  \"\n"
               "Half=\"open\n"
               "Bare\n"
               "Dup=first\n"
               "Dup=second\n"
               ";Hidden=1\n"
               "Equals=a=b\n"
               "\n"
               "[ Unit 1 ]\n"
               "Serial=ABC123\n"
               "[public]\n"
               "Name=second occurrence\n"
               "Later=only in the second occurrence\n");
    // <default> marks what must not be found: Hidden is commented out, and Orphan stands before
    // the first header. Bare, without an equals sign, counts as present and empty. Quoted loses
    // its pair of quotes but keeps the spaces inside, while Half has no closing quote and keeps
    // the one it has.
    const ReadCase cases[] = {
        {u"public", u"name", u"Value with spaces"},
        {u"PUBLIC", u"EMPTY", u""},  // present but empty: not the default
        {u"public", u"Quoted", u"  padded  "},
        {u"public", u"Half", u"\"open"},
        {u"public", u"Bare", u""},
        {u"public", u"Dup", u"first"},
        {u"public", u"Hidden", u"<default>"},
        {u"public", u"Equals", u"a=b"},
        {u"public", u"Later", u"<default>"},  // reads use the first section of the name
        {u"unit 1", u"serial", u"ABC123"},
        {u"Unit 1", u"Missing", u"<default>"},
        {u"Missing", u"Serial", u"<default>"},
        {u"", u"Orphan", u"<default>"},
    };
    // Names are narrowed to char for the failure message only, which works because they are plain
    // ASCII.
    for (const auto& c : cases)
        EXPECT_EQ(GetPrivateProfileString(c.section, c.key, u"<default>", 512, file), c.expected)
            << std::string(c.section, c.section + std::char_traits<char16_t>::length(c.section)) << "/"
            << std::string(c.key, c.key + std::char_traits<char16_t>::length(c.key));

    // The lines come back as written, with quotes and the spaces around the equals sign, but
    // without outer blanks, comments and empty lines. Both Dup lines remain, although a lookup
    // sees only the first.
    EXPECT_EQ(GetPrivateProfileSection(u"PUBLIC", file),
              (std::vector<std::u16string>{u"Name  =  Value with spaces", u"Empty=", u"Quoted=\"  padded  \"",
                                           u"Half=\"open", u"Bare", u"Dup=first", u"Dup=second", u"Equals=a=b"}));
    // A repeated section is listed once, in its first spelling, and blanks just inside the
    // brackets are dropped.
    EXPECT_EQ(GetPrivateProfileSectionNames(file), (std::vector<std::u16string>{u"Public", u"Unit 1"}));
}

TEST_F(ProfileFile, StringIsTruncatedToSizeLessOne) {
    WriteBytes(file, "[S]\nK=Value\nPair=ab\xF0\x9F\x98\x80\n");
    // The size counts a closing zero, so 4 leaves three characters and 6 is just enough for Value.
    EXPECT_EQ(GetPrivateProfileString(u"S", u"K", u"", 4, file), u"Val");
    EXPECT_EQ(GetPrivateProfileString(u"S", u"K", u"", 6, file), u"Value");
    EXPECT_EQ(GetPrivateProfileString(u"S", u"K", u"", 64, file), u"Value");
    EXPECT_EQ(GetPrivateProfileString(u"S", u"K", u"", 1, file), u"");
    // Zero and negative sizes leave no room at all and must give an empty text.
    EXPECT_EQ(GetPrivateProfileString(u"S", u"K", u"", 0, file), u"");
    EXPECT_EQ(GetPrivateProfileString(u"S", u"K", u"", -3, file), u"");
    // The default is cut by the same rule as a value from the file.
    EXPECT_EQ(GetPrivateProfileString(u"S", u"None", u"default", 4, file), u"def");
    // Four units allowed: the surrogate pair does not fit whole and is left out entirely.
    EXPECT_EQ(GetPrivateProfileString(u"S", u"Pair", u"", 4, file), u"ab");
    // Size 5 leaves four units: a, b and both halves of the pair.
    EXPECT_EQ(GetPrivateProfileString(u"S", u"Pair", u"", 5, file), u"ab\U0001F600");
}

TEST_F(ProfileFile, IntReadsLeadingSignedDecimal) {
    WriteBytes(file,
               "[S]\nA=12abc\nB=-5\nC=abc\nD=\nE=\"42\"\nF=+7\nG=4294967295\nH= 0012 \nI=-\nJ=1 2\n");
    // G is 2^32 - 1, which wraps to -1 in 32 bits. A key that is present but has no leading number
    // gives 0; only a missing key gives the default 99. The quotes around E are removed first, and
    // the zeros in H do not make it octal, which would give 10.
    const std::pair<const char16_t*, int> cases[] = {
        {u"A", 12}, {u"B", -5}, {u"C", 0}, {u"D", 0},  {u"E", 42}, {u"F", 7},
        {u"G", -1}, {u"H", 12}, {u"I", 0}, {u"J", 1}, {u"Missing", 99},
    };
    for (const auto& [key, expected] : cases) EXPECT_EQ(GetPrivateProfileInt(u"s", key, 99, file), expected);
}

TEST_F(ProfileFile, NamesMatchWithoutRegardToCaseBeyondAscii) {
    // The literal is split after \x9C because the following b and e are hexadecimal digits and
    // would be taken into the escape.
    WriteBytes(file, "[\xC3\x9C" "bersicht]\n\xC3\x84nderung=ja\n");  // [Übersicht] Änderung=ja
    EXPECT_EQ(GetPrivateProfileString(u"\u00FCBERSICHT", u"\u00E4NDERUNG", u"nein", 80, file), u"ja");
}

TEST_F(ProfileFile, ReadsEveryEncodingItAccepts) {
    // EF BB BF is the UTF-8 byte order mark; left in place, it would hide the first header.
    WriteBytes(file, "\xEF\xBB\xBF[S]\r\nK=Gr\xC3\xBC\xC3\x9F" "e\r\n");
    EXPECT_EQ(GetPrivateProfileString(u"S", u"K", u"", 80, file), u"Gr\u00FC\u00DFe");

    // FF FE marks UTF-16 with the low byte first.
    WriteBytes(file, "\xFF\xFE" + Utf16Le(u"[S]\r\nK=Gr\u00FC\u00DFe\r\n"));
    EXPECT_EQ(GetPrivateProfileString(u"S", u"K", u"", 80, file), u"Gr\u00FC\u00DFe");
    EXPECT_EQ(GetPrivateProfileSectionNames(file), std::vector<std::u16string>{u"S"});

    // A line written by a legacy Windows editor (Windows-1252) amid UTF-8 lines.
    WriteBytes(file, "[S]\nLegacy=caf\xE9\nModern=caf\xC3\xA9\n");
    // E9 followed by a line end is not valid UTF-8, so this line is read as Windows-1252. The
    // choice is made for each line, as C3 A9 in the next one is still UTF-8.
    EXPECT_EQ(GetPrivateProfileString(u"S", u"Legacy", u"", 80, file), u"caf\u00E9");
    EXPECT_EQ(GetPrivateProfileString(u"S", u"Modern", u"", 80, file), u"caf\u00E9");
}

TEST_F(ProfileFile, CorruptFilesReadWithoutFailing) {
    // The explicit lengths keep the zero bytes inside the strings, where a plain literal would end
    // at the first one.
    for (std::string bytes : {std::string("\xFF\xFE[\0S", 5), std::string("[S\nK=1\n\0\0\0", 10),
                              std::string("\xFE\xFF", 2), std::string("[[[]]]\n=\n==\n[]\nK=1")}) {
        WriteBytes(file, bytes);
        // In none of the four does K belong to a section S: the header is cut off, not closed or
        // missing, or K follows an empty one. The two calls below need only return.
        EXPECT_EQ(GetPrivateProfileString(u"S", u"K", u"d", 80, file), u"d");
        (void)GetPrivateProfileSectionNames(file);
        (void)GetPrivateProfileSection(u"", file);
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace platform
