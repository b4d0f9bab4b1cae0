// The problem-diagnostic package read back with libzip: entries in order, names that
// cannot collide or leave their folder, the settings without secrets, the user information
// as UTF-16LE with line feeds, the entries that could not be added, nothing left behind;
// and the stored contact details (block 1617).

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "service/diagnostics/ProblemDiagnosticData.h"
#include "service/diagnostics/ProblemPackage.h"
#include "tests/service/diagnostics/DiagFixture.h"

namespace VESTRA_TEST_FILE {

using namespace diag_test;

namespace {

struct SEntry {
    std::string name;
    std::string bytes;
};

// Entries come back in archive index order, which the tests compare directly. An archive that
// cannot be opened gives an empty list, so callers check the size before indexing.
std::vector<SEntry> ReadArchive(const std::filesystem::path& path)
{
    std::vector<SEntry> entries;
    int error = 0;
    zip_t* archive = zip_open(path.string().c_str(), ZIP_RDONLY, &error);
    if (!archive) return entries;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
        // stat.size is the uncompressed size, so a single read can take the whole entry. If the
        // entry cannot be opened, the buffer stays zero-filled and the comparison of contents
        // fails.
        std::string bytes(stat.size, '\0');
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (file) {
            zip_fread(file, bytes.data(), bytes.size());
            zip_fclose(file);
        }
        // Checked for each entry read, so every test that opens a package also verifies its
        // compression.
        EXPECT_EQ(stat.comp_method, ZIP_CM_DEFLATE) << stat.name;
        entries.push_back({stat.name, bytes});
    }
    zip_close(archive);
    return entries;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the package code reads it.
    std::ofstream(path, std::ios::binary) << bytes;
}

CFileSpec Spec(const std::filesystem::path& path) { return CFileSpec(CStr::FromUtf8(path.string())); }

// Low byte first, without a byte-order mark: U+00E9 becomes E9 00. Callers put FF FE in front
// themselves.
std::string Utf16(const std::u16string& text)
{
    std::string out;
    for (char16_t unit : text) {
        out.push_back(static_cast<char>(unit & 0xFF));
        out.push_back(static_cast<char>(unit >> 8));
    }
    return out;
}

class ProblemPackageTest : public DiagTest {
protected:
    ProblemPackageTest()
    {
        // The keys probe both sides of the secret filter: Monkey is expected to lose its value
        // while Keyboard keeps it, and the comment line mentioning a password must survive.
        // XAPIToken has spaces around its equals sign to cover that spelling too.
        WriteFile(hardware / "vestra.INI",
                  "[Unit 1]\r\nSerial=17\r\nWEBPassword=hunter2\r\nXAPIToken = abc\r\n[private]\r\n"
                  "ServicePassword=x\r\nOptionPresentationPassword=y\r\nAccountFileKey=k\r\nMonkey=1\r\n"
                  "Keyboard=2\r\nMySecretThing=z\r\n; password=comment\r\n");
        WriteFile(hardware / "info17.dat", "info");
        WriteFile(hardware / "17.log", "log");
        WriteFile(hardware / "cal17.dat", "cal");
        WriteFile(program.Path() / "a" / "S1.SMP", "first");
        WriteFile(program.Path() / "b" / "S1.SMP", "second");
        // Carries the same name as the generated user information entry, so choosing it forces a
        // collision.
        WriteFile(program.Path() / "UserInformation.TXT", "chosen");
        package.hardwareFolder = Spec(hardware / "x");
        package.hardwareFolder.SetFileName(CStr());
        package.labels = {CStr(u"Name: "), CStr(u"Problem: "), CStr(u"Phone: "), CStr(u"Mail: "), CStr(u"Company: "),
                          CStr(u"Notes: ")};
        package.values = {CStr(u"Ann"), ToLineFeeds(CStr(u"a\r\nb")), CStr(), CStr(), CStr(), CStr(u"n")};
        package.settingsFile = Spec(hardware / "vestra.INI");
        package.infoFile = Spec(hardware / "info17.dat");
        package.logFile = Spec(hardware / "17.log");
        package.calibrationFile = Spec(hardware / "cal17.dat");
    }

    std::filesystem::path hardware = program.Path() / "Hardware";
    // The "out" folder is not created here; a test that expects success makes it before writing.
    std::filesystem::path archive = program.Path() / "out" / "package.zip";
    SProblemPackage package;
};

}  // namespace

TEST_F(ProblemPackageTest, EntriesInOrderWithoutSecrets)
{
    package.files = {Spec(program.Path() / "a" / "S1.SMP").GetFullPath(), Spec(program.Path() / "b" / "S1.SMP").GetFullPath(),
                     Spec(program.Path() / "UserInformation.TXT").GetFullPath()};
    // Needed because the package is expected to fail when its target folder does not exist, as
    // ArchiveThatCannotBeWrittenFails shows.
    std::filesystem::create_directories(archive.parent_path());
    std::vector<CStr> missing;
    ASSERT_TRUE(WriteProblemPackage(package, Spec(archive), missing));
    EXPECT_TRUE(missing.empty());

    const std::vector<SEntry> entries = ReadArchive(archive);
    std::vector<std::string> names;
    for (const SEntry& entry : entries) names.push_back(entry.name);
    // The generated text comes first, then the chosen files in their given order, then settings,
    // info, log and calibration. The generated text takes its name first, so the chosen
    // UserInformation.TXT gets the suffix; likewise the second S1.SMP becomes "S1 (2).SMP".
    EXPECT_EQ(names, (std::vector<std::string>{"UserInformation.TXT", "S1.SMP", "S1 (2).SMP", "UserInformation (2).TXT",
                                               "vestra.INI", "info17.dat", "17.log", "cal17.dat"}));
    ASSERT_EQ(entries.size(), 8u);
    // Each label is joined to the value of the same index and ended by one line feed. An empty
    // value still leaves its label, and the CR LF inside the problem text has become a single LF
    // through ToLineFeeds.
    EXPECT_EQ(entries[0].bytes, "\xFF\xFE" + Utf16(u"Name: Ann\nProblem: a\nb\nPhone: \nMail: \nCompany: \nNotes: n\n"));
    EXPECT_EQ(entries[1].bytes, "first");
    EXPECT_EQ(entries[2].bytes, "second");
    EXPECT_EQ(entries[3].bytes, "chosen");
    // Only values go: keys, section lines, order and CR LF endings stay. For "XAPIToken = abc" the
    // blank after the equals sign goes as well, while the one before it stays.
    EXPECT_EQ(entries[4].bytes,
              "[Unit 1]\r\nSerial=17\r\nWEBPassword=\r\nXAPIToken =\r\n[private]\r\n"
              "ServicePassword=\r\nOptionPresentationPassword=\r\nAccountFileKey=\r\nMonkey=\r\n"
              "Keyboard=2\r\nMySecretThing=\r\n; password=comment\r\n");
    EXPECT_EQ(entries[5].bytes, "info");
    EXPECT_EQ(entries[6].bytes, "log");
    EXPECT_EQ(entries[7].bytes, "cal");

    // The settings file itself is untouched, and nothing of the package stays behind.
    std::ifstream settings(hardware / "vestra.INI", std::ios::binary);
    const std::string kept((std::istreambuf_iterator<char>(settings)), std::istreambuf_iterator<char>());
    EXPECT_NE(kept.find("WEBPassword=hunter2"), std::string::npos);
    std::vector<std::string> left;
    for (const auto& file : std::filesystem::directory_iterator(hardware)) left.push_back(file.path().filename().string());
    // directory_iterator promises no order, so the names are sorted before the comparison.
    std::sort(left.begin(), left.end());
    // Exactly the four files the fixture put there; a leftover working file would show up as a
    // fifth name.
    EXPECT_EQ(left, (std::vector<std::string>{"17.log", "cal17.dat", "info17.dat", "vestra.INI"}));
}

TEST_F(ProblemPackageTest, PackageWithoutChosenFilesNamesWhatIsMissing)
{
    std::filesystem::remove(hardware / "17.log");
    std::filesystem::remove(hardware / "cal17.dat");
    std::filesystem::create_directories(archive.parent_path());
    std::vector<CStr> missing;
    // Absent files do not fail the package: the call still returns true and reports their full
    // paths in the order the entries would have had.
    ASSERT_TRUE(WriteProblemPackage(package, Spec(archive), missing));
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing[0].ToUtf8(), (hardware / "17.log").string());
    EXPECT_EQ(missing[1].ToUtf8(), (hardware / "cal17.dat").string());
    std::vector<std::string> names;
    for (const SEntry& entry : ReadArchive(archive)) names.push_back(entry.name);
    EXPECT_EQ(names, (std::vector<std::string>{"UserInformation.TXT", "vestra.INI", "info17.dat"}));
}

// A Linux file named "..\..\evil.SMP" in the chosen folder is that file, never
// <folder>/../../evil.SMP, which exists here too; a chosen name never leaves its folder.
TEST_F(ProblemPackageTest, AChosenNameWithBackslashesIsOneFileInItsFolder)
{
    const std::filesystem::path folder = program.Path() / "one" / "two" / "data";
    // On Linux a backslash is an ordinary character in a file name, so this creates one file
    // directly in the data folder.
    WriteFile(folder / "..\\..\\evil.SMP", "inside");
    WriteFile(program.Path() / "one" / "evil.SMP", "outside");
    // Guards the test itself: one/two/data/../../evil.SMP must really reach one/evil.SMP, or the
    // checks for "outside" would pass without proving anything.
    ASSERT_TRUE(std::filesystem::exists(folder / ".." / ".." / "evil.SMP"));
    const CStr chosen = CStr::FromUtf8((folder / "..\\..\\evil.SMP").string());
    package.files = {chosen, CStr::FromUtf8((folder / "..").string()), CStr::FromUtf8(folder.string() + "/")};
    std::filesystem::create_directories(archive.parent_path());
    std::vector<CStr> missing;
    ASSERT_TRUE(WriteProblemPackage(package, Spec(archive), missing));
    // A folder and an empty name are no files of the folder.
    ASSERT_EQ(missing.size(), 2u);
    // The path ending in ".." names a folder and the one ending in a slash has no file name; both
    // are reported exactly as they were given.
    EXPECT_EQ(missing[0], package.files[1]);
    EXPECT_EQ(missing[1], package.files[2]);
    const std::vector<SEntry> entries = ReadArchive(archive);
    // Stops here if the chosen file was left out, since index 1 is read next; index 0 is the user
    // information.
    ASSERT_GE(entries.size(), 2u);
    // Each backslash turns into an underscore, so an unpacker that treats backslashes as
    // separators finds no path in the name.
    EXPECT_EQ(entries[1].name, ".._.._evil.SMP");
    EXPECT_EQ(entries[1].bytes, "inside");
    for (const SEntry& entry : entries) EXPECT_NE(entry.bytes, "outside") << entry.name;

    // Without the file of that name, the one two folders up is still not taken.
    std::filesystem::remove(folder / "..\\..\\evil.SMP");
    package.files = {chosen};
    // The vector is reused, so it is emptied to make the count below belong to the second call
    // alone.
    missing.clear();
    ASSERT_TRUE(WriteProblemPackage(package, Spec(archive), missing));
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0], chosen);
    for (const SEntry& entry : ReadArchive(archive)) EXPECT_NE(entry.bytes, "outside") << entry.name;
}

TEST_F(ProblemPackageTest, ArchiveThatCannotBeWrittenFails)
{
    std::vector<CStr> missing;
    // Neither "no" nor "such" is created, so the archive has nowhere to go. The next check makes
    // sure the failing path leaves no user information file in the hardware folder either.
    EXPECT_FALSE(WriteProblemPackage(package, Spec(program.Path() / "no" / "such" / "p.zip"), missing));
    EXPECT_FALSE(std::filesystem::exists(hardware / "UserInformation.TXT"));
}

TEST(ProblemPackageNames, NamesCannotCollideOrLeaveTheirFolder)
{
    // One set serves the whole table, so the cases depend on their order. "s1.smp" collides with
    // "S1.SMP" although the case differs and gets (2); the next "S1.SMP" finds both taken and gets
    // (3). The number goes before the extension, or at the end when there is none.
    std::set<std::string> used;
    const struct {
        const char16_t* source;
        const char* entry;
    } cases[] = {
        {u"S1.SMP", "S1.SMP"},        {u"s1.smp", "s1 (2).smp"},   {u"S1.SMP", "S1 (3).SMP"},
        {u"a:b\\c.SMP", "a_b_c.SMP"}, {u"..", "_.."},             {u".", "_."},
        {u"noext", "noext"},          {u"noext", "noext (2)"},    {u"../up.txt", ".._up.txt"},
    };
    for (const auto& c : cases) EXPECT_EQ(PackageEntryName(CStr(c.source), used).ToUtf8(), c.entry) << c.entry;
}

TEST(ProblemPackageNames, SecretsOfUtf16Settings)
{
    // The accented letter stands in a value that is removed and in one that is kept, so the filter
    // must handle two-byte characters and write the survivor back unchanged behind the byte-order
    // mark.
    const std::string bytes = "\xFF\xFE" + Utf16(u"[A]\r\nWEBPassword=p\u00e9\r\nName=\u00e9\r\n");
    EXPECT_EQ(SettingsWithoutSecrets(bytes), "\xFF\xFE" + Utf16(u"[A]\r\nWEBPassword=\r\nName=\u00e9\r\n"));
}

TEST(ProblemPackageNames, GuidInRegistryForm)
{
    const std::string guid = MakeGuidText().ToUtf8();
    // 32 hexadecimal digits, 4 hyphens and 2 braces make 38. The first hyphen sits at index 9,
    // after the opening brace and eight digits.
    ASSERT_EQ(guid.size(), 38u);
    EXPECT_EQ(guid.front(), '{');
    EXPECT_EQ(guid[9], '-');
    EXPECT_EQ(guid.back(), '}');
    // A second call must give a different text.
    EXPECT_NE(guid, MakeGuidText().ToUtf8());
}

TEST_F(DiagTest, ContactDetailsAreBlock1617)
{
    const CFileSpec file(CStr::FromUtf8((program.Path() / "probdiag17.dat").string()));
    {
        // The inner scope destroys this object before the stored file is read and opened again
        // below, so what follows comes from disk and not from its memory.
        CProblemDiagnosticData data(GetHub(), file);
        ASSERT_TRUE(data.IsOpen());
        data.GetUserFields()[0] = CStr(u"Ann");
        data.GetUserFields()[1] = CStr(u"a\nb");
        ASSERT_NE(data.Save(CFileSpec()), 0);
        // One leading byte, 15 for each of the two three-character texts and 7 for each of the
        // three empty fields: 52, the same size the stored block must have.
        EXPECT_EQ(data.GetStoredSize(), 1u + 15 + 15 + 7 + 7 + 7);
    }
    const std::string stored = test_support::StoredBlockBytes(file, 1617);
    ASSERT_EQ(stored.size(), 52u);
    EXPECT_EQ(stored[0], '\x01');
    // A fresh object on the same file must load the fields by itself; the line feed inside the
    // second one has to survive the round trip, and the untouched last field comes back empty.
    CProblemDiagnosticData again(GetHub(), file);
    EXPECT_EQ(again.GetUserFields()[0].ToUtf8(), "Ann");
    EXPECT_EQ(again.GetUserFields()[1].ToUtf8(), "a\nb");
    EXPECT_TRUE(again.GetUserFields()[4].IsEmpty());
}

TEST_F(DiagTest, ContactDetailsThatCannotBeOpenedAreNoticed)
{
    // The "missing" folder is never created, so the file cannot be opened or made.
    const CFileSpec file(CStr::FromUtf8((program.Path() / "missing" / "probdiag17.dat").string()));
    CProblemDiagnosticData data(GetHub(), file);
    EXPECT_FALSE(data.IsOpen());
    // The notice is looked for in the record handed to the fixture's FakeLogUI, so it has to
    // travel through the replaced logger.
    ASSERT_FALSE(shown->shown.empty());
}

}  // namespace VESTRA_TEST_FILE
