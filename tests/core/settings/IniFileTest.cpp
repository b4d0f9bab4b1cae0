/*
 * Checks reading and writing of a settings file of [section] and key=value lines through CIniFile.
 * The fixture writes a new file into a temporary folder before each of its tests, so a test may
 * change it without affecting the next. Reads take a section, a key and a default; after a write,
 * clear or swap the result is read back, in one case as raw bytes. The last tests cover the
 * settings file's folder and the program's own settings object.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/files/FileSpec.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "core/text/Str.h"
#include "platform/ProgramFolder.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace fs = std::filesystem;

namespace {

CFileSpec Spec(const fs::path& path)
{
    return CFileSpec(CStr::FromUtf8(path.string()));
}

// Opened as binary, so line ends come through unchanged and two results can be compared byte for
// byte. A file that cannot be opened gives an empty string.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class IniFileTest : public ::testing::Test {
protected:
    // Unit 1 holds the odd values for the number tests and has no BackColor; Unit 2 shares Serial
    // and Model with it but has no Ratio. The tests for defaults and swapping depend on these
    // differences.
    void SetUp() override
    {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a test opens it.
        std::ofstream(m_path, std::ios::binary) << "[public]\n"
                                                    "LogSize=400\n"
                                                    "ShowSplash=\n"
                                                    "[private]\n"
                                                    "PCIP=10.0.0.5\n"
                                                    "[Unit 1]\n"
                                                    "Serial=\n"
                                                    "Model=4850\n"
                                                    "Ratio=1.5e-3\n"
                                                    "Word=abc\n"
                                                    "Comma=2,5\n"
                                                    "Negative=-0.25\n"
                                                    "Hex=0x10\n"
                                                    "Infinite=inf\n"
                                                    "NotANumber=nan\n"
                                                    "Plus=+2.5\n"
                                                    "Point=.5\n"
                                                    "BareExponent=7e+\n"
                                                    "Quoted=\" 3.25 \"\n"
                                                    "Long=1" + std::string(70, '0') + "\n"
                                                    "[Unit 2]\n"
                                                    "Serial=222\n"
                                                    "Model=4851\n"
                                                    "BackColor=1 2 3\n";
    }

    // Declared before m_path, whose initialiser uses it; members are initialised in this order.
    TempFolder m_folder;
    fs::path m_path = m_folder / "vestra.INI";
};

}  // namespace

TEST_F(IniFileTest, ReadsStringsWithDefaults)
{
    const CIniFile ini(Spec(m_path));
    EXPECT_TRUE(ini.Existed());
    CStr out;
    ini.GetString(CStr(L"Unit 1"), CStr(L"Serial"), out, 80, CStr(L"default"));
    EXPECT_TRUE(out.IsEmpty());  // present but empty: not the default
    ini.GetString(CStr(L"Unit 1"), CStr(L"BackColor"), out, 80, CStr(L"255 255 255"));
    EXPECT_EQ(out, CStr(L"255 255 255"));
    ini.GetString(CStr(L"Unit 2"), CStr(L"BackColor"), out, 80, CStr(L"255 255 255"));
    EXPECT_EQ(out, CStr(L"1 2 3"));
    ini.GetString(CStr(L"unit 1"), CStr(L"MODEL"), out, 80);  // names ignore case
    EXPECT_EQ(out, CStr(L"4850"));
    ini.GetString(CStr(L"Unit 1"), CStr(L"Model"), out, 3);  // at most size - 1 characters
    EXPECT_EQ(out, CStr(L"48"));

    // PCIP stands in [private], so the same key gives its value by one index and the default by
    // the other; 7 names no section and also gives the default.
    ini.GetString(CIniFile::Private, CStr(L"PCIP"), out, 512);
    EXPECT_EQ(out, CStr(L"10.0.0.5"));
    ini.GetString(CIniFile::Public, CStr(L"PCIP"), out, 512, CStr(L"none"));
    EXPECT_EQ(out, CStr(L"none"));
    ini.GetString(7, CStr(L"PCIP"), out, 512, CStr(L"bad index"));
    EXPECT_EQ(out, CStr(L"bad index"));

    EXPECT_EQ(CIniFile::SectionName(0), CStr(L"public"));
    EXPECT_EQ(CIniFile::SectionName(1), CStr(L"private"));
}

TEST_F(IniFileTest, ReadsIntegers)
{
    const CIniFile ini(Spec(m_path));
    int value = -1;
    ini.GetInt(CIniFile::Public, CStr(L"LogSize"), value, 7);
    EXPECT_EQ(value, 400);
    ini.GetInt(CStr(L"public"), CStr(L"Missing"), value, 7);
    EXPECT_EQ(value, 7);
    ini.GetInt(CStr(L"Unit 2"), CStr(L"Serial"), value, 7);
    EXPECT_EQ(value, 222);
    // An empty value gives the default, as a missing key does; a word gives 0.
    ini.GetInt(CIniFile::Public, CStr(L"ShowSplash"), value, 1);
    EXPECT_EQ(value, 1);
    ini.GetInt(CStr(L"Unit 1"), CStr(L"Word"), value, 7);
    EXPECT_EQ(value, 0);
    ini.GetInt(CStr(L"Unit 1"), CStr(L"Negative"), value, 7);
    EXPECT_EQ(value, 0);  // "-0.25": the integer before the point
    ini.GetInt(CStr(L"Unit 1"), CStr(L"Plus"), value, 7);
    EXPECT_EQ(value, 2);
}

// Runs one table twice, first in the locale the test starts with and then in one with a decimal
// comma. A reader that followed the locale would stop at the point in 1.5e-3 and give 1, and would
// take 2,5 as 2.5 instead of 2.
TEST_F(IniFileTest, ReadsNumbersWithDecimalPointInAnyLocale)
{
    const CIniFile ini(Spec(m_path));
    const auto check = [&] {
        struct Case { const wchar_t* key; double expected; };
        // Long is 1 and 70 zeros; its first 63 characters are 1 and 62 zeros, hence 1e62.
        // BareExponent has no digits after 7e+, so the number ends at 7.
        const Case cases[] = {
            {L"Ratio", 0.0015}, {L"Word", 0.0}, {L"Comma", 2.0}, {L"Negative", -0.25},
            // Only a decimal number counts: hexadecimal, inf and nan read as no number.
            {L"Hex", 0.0}, {L"Infinite", 0.0}, {L"NotANumber", 0.0},
            {L"Plus", 2.5}, {L"Point", 0.5}, {L"BareExponent", 7.0}, {L"Quoted", 3.25},
            {L"Long", 1e62},  // at most 63 characters are read
            {L"Serial", 9.5},  // empty: the default
            {L"Missing", 9.5},
        };
        for (const Case& c : cases) {
            // Neither -1 nor the default 9.5 is a value under these keys, so an untouched
            // variable, a default and a read 0 can be told apart.
            double value = -1;
            ini.GetDouble(CStr(L"Unit 1"), CStr(c.key), value, 9.5);
            EXPECT_DOUBLE_EQ(value, c.expected) << CStr(c.key);
        }
    };
    check();

    // Copied at once, because a later setlocale call may overwrite the text that the pointer
    // refers to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    bool commaLocale = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
        if (std::setlocale(LC_ALL, name)) {
            commaLocale = true;
            break;
        }
    if (!commaLocale)
        GTEST_SKIP() << "no locale with a decimal comma here";
    check();
    // The locale belongs to the process, so later tests would otherwise run with a decimal comma.
    std::setlocale(LC_ALL, previous.c_str());
}

TEST_F(IniFileTest, WritesCreateWhatIsMissing)
{
    TempFolder folder;
    CIniFile ini(Spec(folder / "sub.INI"));
    EXPECT_FALSE(ini.Existed());
    CStr out;
    ini.GetString(CIniFile::Public, CStr(L"Key"), out, 80, CStr(L"dflt"));
    EXPECT_EQ(out, CStr(L"dflt"));

    EXPECT_TRUE(ini.WriteString(CStr(L"Unit 3"), CStr(L"Serial"), CStr(L" spaced \u00e9 ")));
    ini.WriteInt(CIniFile::Private, CStr(L"CommTimeout"), -42);
    ini.WriteString(CIniFile::Public, CStr(L"Colour"), CStr(L"red"));
    ini.WriteInt(CStr(L"Unit 3"), CStr(L"Count"), 12);

    // A second object, so the values have to come from the file and not from anything the writer
    // holds.
    const CIniFile again(Spec(folder / "sub.INI"));
    EXPECT_TRUE(again.Existed());
    int value = 0;
    again.GetInt(CIniFile::Private, CStr(L"CommTimeout"), value, 0);
    EXPECT_EQ(value, -42);
    again.GetInt(CStr(L"Unit 3"), CStr(L"Count"), value, 0);
    EXPECT_EQ(value, 12);
    again.GetString(CIniFile::Public, CStr(L"Colour"), out, 80);
    EXPECT_EQ(out, CStr(L"red"));
    again.GetString(CStr(L"Unit 3"), CStr(L"Serial"), out, 80);
    EXPECT_EQ(out, CStr(L"spaced \u00e9"));  // values read trimmed

    // The folder is missing too, and the write reports the failure through its result.
    CIniFile nowhere(Spec(folder / "missing" / "x.INI"));
    EXPECT_FALSE(nowhere.WriteString(CStr(L"s"), CStr(L"k"), CStr(L"v")));
}

// ini is made before the change and still returns it; contents kept from its construction would
// give 4850.
TEST_F(IniFileTest, EveryReadSeesTheFile)
{
    const CIniFile ini(Spec(m_path));
    CIniFile other(Spec(m_path));
    other.WriteString(CStr(L"Unit 1"), CStr(L"Model"), CStr(L"changed"));
    CStr out;
    ini.GetString(CStr(L"Unit 1"), CStr(L"Model"), out, 80);
    EXPECT_EQ(out, CStr(L"changed"));
}

TEST_F(IniFileTest, ClearSectionRemovesItsKeysOnly)
{
    CIniFile ini(Spec(m_path));
    ini.ClearSection(CStr(L"Unit 1"));
    CStr out;
    ini.GetString(CStr(L"Unit 1"), CStr(L"Model"), out, 80, CStr(L"gone"));
    EXPECT_EQ(out, CStr(L"gone"));
    ini.GetString(CStr(L"Unit 2"), CStr(L"Model"), out, 80);
    EXPECT_EQ(out, CStr(L"4851"));
    ini.GetString(CIniFile::Private, CStr(L"PCIP"), out, 80);
    EXPECT_EQ(out, CStr(L"10.0.0.5"));
}

// The keys change places, so Ratio is found under Unit 2 and no longer under Unit 1; a second swap
// has to bring back the file byte for byte, order of sections and keys included.
TEST_F(IniFileTest, SwapSectionsExchangesAndTwiceRestores)
{
    const std::string before = ReadAll(m_path);
    CIniFile ini(Spec(m_path));
    ini.SwapSections(CStr(L"Unit 1"), CStr(L"Unit 2"));
    CStr out;
    ini.GetString(CStr(L"Unit 1"), CStr(L"Serial"), out, 80);
    EXPECT_EQ(out, CStr(L"222"));
    ini.GetString(CStr(L"Unit 2"), CStr(L"Ratio"), out, 80);
    EXPECT_EQ(out, CStr(L"1.5e-3"));
    ini.GetString(CStr(L"Unit 1"), CStr(L"Ratio"), out, 80, CStr(L"none"));
    EXPECT_EQ(out, CStr(L"none"));

    ini.SwapSections(CStr(L"Unit 1"), CStr(L"Unit 2"));
    EXPECT_EQ(ReadAll(m_path), before);
}

// Unit 9 does not exist, so the swap works as a move and leaves Unit 2 without its keys. The way
// back is checked by keys, not by bytes.
TEST_F(IniFileTest, SwapWithAMissingSectionMovesTheKeysOverAndBack)
{
    CIniFile ini(Spec(m_path));
    ini.SwapSections(CStr(L"Unit 2"), CStr(L"Unit 9"));
    CStr out;
    ini.GetString(CStr(L"Unit 9"), CStr(L"Model"), out, 80);
    EXPECT_EQ(out, CStr(L"4851"));
    ini.GetString(CStr(L"Unit 2"), CStr(L"Model"), out, 80, CStr(L"none"));
    EXPECT_EQ(out, CStr(L"none"));

    ini.SwapSections(CStr(L"Unit 2"), CStr(L"Unit 9"));
    ini.GetString(CStr(L"Unit 2"), CStr(L"BackColor"), out, 80);
    EXPECT_EQ(out, CStr(L"1 2 3"));
    ini.GetString(CStr(L"Unit 9"), CStr(L"Model"), out, 80, CStr(L"none"));
    EXPECT_EQ(out, CStr(L"none"));
}

// The result ends in a slash, so a file name can be appended directly.
TEST(IniFileDirectoryTest, DirectoryOfTheSettingsFile)
{
    const CIniFile ini(CFileSpec(L"/opt/vestra/vestra.INI"));
    EXPECT_EQ(ini.GetDirectory(), CStr(L"/opt/vestra/"));
    EXPECT_EQ(ini.GetDirectory() + CStr(L"FieldSizes.txt"), CStr(L"/opt/vestra/FieldSizes.txt"));
}

TEST(ProgramSettingsTest, SettingsFileLiesBesideTheProgram)
{
    const CFileSpec expected(CStr::FromUtf8((platform::ProgramFolder() / "vestra.INI").string()));
    EXPECT_EQ(GetProgramSettingsFile().GetFullPath(), expected.GetFullPath());
    EXPECT_EQ(GetProgramSettings().GetFileSpec().GetFullPath(), expected.GetFullPath());
    // The addresses are equal: repeated calls return one shared object.
    EXPECT_EQ(&GetProgramSettings(), &GetProgramSettings());
}

}  // namespace VESTRA_TEST_FILE
