/*
 * Saves and loads a gas table through real files in a temporary folder, and calls the formatter
 * and parser directly where no file is needed. NitrogenFile is the reference text: Save must
 * produce it byte for byte, and NitrogenWith derives variants from it by replacing or dropping one
 * line. LoadText writes such a text and returns the status of Load, after which the table is
 * compared with the Nitrogen fixture. A refused load must change the status but not the contents.
 * The last test replaces the global C++ locale, which has to be put back for the tests after it.
 */
#include "isotherm/gas/GasCompressibilityTable.h"
#include "isotherm/gas/GasPropertyFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <locale>
#include <optional>
#include <string>

#include "tests/core/quantities/ThreadLocale.h"
#include "tests/isotherm/gas/GasTableFixtures.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace gas_test;
namespace S = NGasFileStatus;
namespace fs = std::filesystem;

CStr PathText(const fs::path& path) { return CStr::FromUtf8(path.string()); }

void WriteText(const fs::path& path, const std::string& text)
{
    // Binary mode keeps the line ends as given on each platform. The stream closes on return, so
    // the contents are complete before a table opens the file.
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string ReadText(const fs::path& path)
{
    // Also binary, so that a comparison with NitrogenFile sees the carriage returns.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The nitrogen table as Save writes it.
const std::string NitrogenFile =
    "FPIv7\r\n"
    "number_of_atoms\t2\r\n"
    "MW\t28.0134\r\n"
    "MFC\t1\r\n"
    "Kalrez\t1\r\n"
    "HSD\t3.64\r\n"
    "TC\t0.0258\r\n"
    "specific_heat_capacity\t1.04\r\n"
    "Tcrit\t126.192\r\n"
    "Pcrit\t25527.6\r\n"
    "Ttrip\t63.151\r\n"
    "Ptrip\t93.954\r\n"
    "temperature\t77\t87\r\n"
    "psat\t700\t1400\r\n"
    "psub\t0\t0\r\n"
    "gamma\t6.2e-05\t5.1e-05\r\n"
    "vliquid\t34.7\t35.5\r\n"
    "100\t0.99\t0.995\r\n"
    "200\t0.98\t0.99\r\n";

int LoadText(CGasCompressibilityTable& table, const TempFolder& folder, const std::string& text)
{
    // The name is the same on each call, so a later text in the same folder replaces the earlier
    // one.
    const fs::path path = folder / "gas.fpi";
    WriteText(path, text);
    return table.Load(PathText(path));
}

// The nitrogen file with one line replaced (by its start) or, with an empty
// replacement, removed.
std::string NitrogenWith(const std::string& lineStart, const std::string& replacement)
{
    std::string text = NitrogenFile;
    // Finds the first match anywhere in the text, not only at the start of a line, so the key must
    // not occur earlier. The tab in "100\t" and "200\t" keeps them to the grid lines.
    const std::size_t at = text.find(lineStart);
    EXPECT_NE(at, std::string::npos) << lineStart;
    // The range includes the line end, which is added again only for a replacement. An empty
    // replacement therefore leaves no blank line behind.
    const std::size_t end = text.find("\r\n", at) + 2;
    text.replace(at, end - at, replacement.empty() ? std::string() : replacement + "\r\n");
    return text;
}

TEST(GasPropertyFileTest, SaveWritesTheTableAsTabSeparatedText)
{
    TempFolder folder;
    CGasCompressibilityTable table = TableOf(Nitrogen());
    const fs::path path = folder / "N2.FPI";
    EXPECT_EQ(table.Save(PathText(path)), S::Ok);
    EXPECT_EQ(table.GetStatus(), S::Ok);
    EXPECT_EQ(table.GetFilePath(), PathText(path));
    EXPECT_EQ(ReadText(path), NitrogenFile);
}

TEST(GasPropertyFileTest, SavedTablesReadBackWithFifteenSignificantDigits)
{
    TempFolder folder;
    SGasPropertyData data = Nitrogen();
    data.molecularWeight = 1.0 / 3;
    data.criticalPressure = 123456789012345678.0;
    data.hardSphereDiameter = 1.5e-7;
    data.z.At(1, 1) = -1;  // a point without value stays one
    CGasCompressibilityTable table = TableOf(data);
    const fs::path path = folder / "gas.fpi";
    ASSERT_EQ(table.Save(PathText(path)), S::Ok);
    EXPECT_NE(ReadText(path).find("MW\t0.333333333333333\r\n"), std::string::npos);
    EXPECT_NE(ReadText(path).find("Pcrit\t1.23456789012346e+17\r\n"), std::string::npos);

    CGasCompressibilityTable back;
    ASSERT_EQ(back.Load(PathText(path)), S::Ok);
    const SGasPropertyData& read = back.GetData();
    // Fifteen digits turn 1/3 into 0.333333333333333, about 3.3e-16 away. The critical pressure is
    // off by about 2.6e-15 of its size, within the 1e-14 allowed.
    EXPECT_NEAR(read.molecularWeight, 1.0 / 3, 1e-15);
    EXPECT_NEAR(read.criticalPressure, 123456789012345678.0, 1e-14 * 123456789012345678.0);
    // These two constants were rounded by the file and are checked above. Taking over the values
    // read lets the comparison below cover the rest of the data.
    data.molecularWeight = read.molecularWeight;
    data.criticalPressure = read.criticalPressure;
    ExpectSameData(read, data);
}

TEST(GasPropertyFileTest, ReadsLineFeedsCommentsBlankLinesAndKeysInAnyCase)
{
    TempFolder folder;
    CGasCompressibilityTable table;
    // Words after a constant's value, such as "atoms" or "g/mol", are ignored. Spaces serve as
    // well as tabs, a plus sign is accepted, and the last line needs no line end.
    const std::string good =
        "FPIv7\n# nitrogen, from the handbook\n#second remark\n"
        "NUMBER_OF_ATOMS 2 atoms\nmw\t28.0134 g/mol\nMFC 1.0\nkalrez 1\nHSD 3.64\nTC 0.0258\n"
        "specific_heat_capacity 1.04\nTcrit +126.192\nPcrit 25527.6\nTtrip 63.151\nPtrip 93.954\n"
        "Temperature 77 87\n\npsat 700 1400\npsub 0 0\ngamma 6.2e-05 5.1e-05\nvliquid 34.7 35.5\n"
        "100 0.99 0.995\n\n200 0.98 0.99";
    ASSERT_EQ(LoadText(table, folder, good), S::Ok);
    ExpectSameData(table.GetData(), Nitrogen());
}

TEST(GasPropertyFileTest, AFileWithoutHeaderIsVersionOne)
{
    const std::string text =
        "Temperatures\t77\t87\r\n"
        "psat\t700\t1400\r\n"
        "gamma\t6.2e-05\t5.1e-05\r\n"
        "vliquid\t34.7\t35.5\r\n"
        "100\t0.99\t0.995\r\n";
    TempFolder folder;
    CGasCompressibilityTable table;
    // This form has no block of constants and no psub row, and its temperature key may read
    // "Temperatures", which a version 7 file is refused for. It is readable, but the status tells
    // the caller that the format is old.
    ASSERT_EQ(LoadText(table, folder, text), S::OldVersion);
    const SGasPropertyData& d = table.GetData();
    EXPECT_EQ(d.numberOfAtoms, 1);
    EXPECT_EQ(d.molecularWeight, 0);
    // The file names only the pressure 100. The reader puts a pressure of 0 in front with 1.0 as
    // its grid values, so the first grid line of the file becomes row 1.
    ExpectSameVector(d.pressures, Vector({0, 100}), "pressures");
    ExpectSameVector(d.temperatures, Vector({77, 87}), "temperatures");
    // The missing psub row is filled with zeros to the length of the temperature axis.
    ExpectSameVector(d.psub, Vector({0, 0}), "psub");
    ExpectSameVector(d.vliquid, Vector({34.7, 35.5}), "vliquid");
    EXPECT_EQ(d.z.At(0, 1), 1.0);
    EXPECT_EQ(d.z.At(1, 1), 0.995);
}

TEST(GasPropertyFileTest, OlderVersionsLackTheLaterConstants)
{
    // Version 6: no number of atoms, no specific heat capacity.
    std::string text = NitrogenWith("number_of_atoms", "");
    // Changes only the version digit, as both headers are five characters long. The version
    // decides which constants the reader looks for, so the lines removed here must match it.
    text.replace(0, 5, "FPIv6");
    text.erase(text.find("specific_heat_capacity"), std::string("specific_heat_capacity\t1.04\r\n").size());
    TempFolder folder;
    CGasCompressibilityTable table;
    ASSERT_EQ(LoadText(table, folder, text), S::OldVersion);
    EXPECT_EQ(table.GetData().numberOfAtoms, 1);
    EXPECT_EQ(table.GetData().specificHeatCapacity, 1.0);
    EXPECT_EQ(table.GetData().thermalConductivity, 0.0258);

    // Version 3: no thermal conductivity either.
    text.replace(0, 5, "FPIv3");
    // Goes on from the version 6 text, so this one lacks three constants. The absent thermal
    // conductivity becomes 0, while the absent specific heat capacity became 1.
    text.erase(text.find("TC\t"), std::string("TC\t0.0258\r\n").size());
    ASSERT_EQ(LoadText(table, folder, text), S::OldVersion);
    EXPECT_EQ(table.GetData().thermalConductivity, 0);
    EXPECT_EQ(table.GetData().criticalTemperature, 126.192);
}

TEST(GasPropertyFileTest, ShortAndLongGridLinesAreRemarked)
{
    TempFolder folder;
    CGasCompressibilityTable table;
    ASSERT_EQ(LoadText(table, folder, NitrogenWith("100\t", "100\t0.99")), S::MissingGridValues);
    // The line for pressure 100 has a value for 77 only. The gap at 87 is stored as -1, the mark
    // for a point without value, and the next line is unaffected.
    EXPECT_EQ(table.GetData().z.At(1, 1), -1.0);
    EXPECT_EQ(table.GetData().z.At(2, 1), 0.99);

    ASSERT_EQ(LoadText(table, folder, NitrogenWith("200\t", "200\t0.98\t0.99\t0.97")), S::MissingGridValues);
    // The third value has no temperature to belong to and is dropped, so the grid stays two
    // columns wide. The status is the same as for a short line.
    EXPECT_EQ(table.GetData().z.At(2, 1), 0.99);
    EXPECT_EQ(table.GetData().z.GetColumns(), 2u);
}

struct SBadFile {
    const char* what;
    std::string text;
    int status;
};

TEST(GasPropertyFileTest, BadFilesAreRefusedAndTheTableKeepsItsContents)
{
    const std::string header = "FPIv7\r\n";
    // The psat, gamma and vliquid rows hold one value each and would be refused as BadLayout.
    // Expecting TooLarge shows that the size is checked before the row lengths.
    std::string tooWide = "FPIv1\r\ntemperature";
    for (int i = 0; i < 15'997; ++i)  // 4 lines + 15,997 temperatures
        tooWide += "\t1";
    tooWide += "\r\npsat 1\r\ngamma 1\r\nvliquid 1\r\n";
    // The status depends on where the fault lies. Among the constants, a wrong name or a missing
    // value is BadLayout and an unreadable number ReadFailed. In the temperature and keyed rows an
    // unreadable number is BadLayout too, but in the grid it is ReadFailed. A first pressure of 0
    // counts as not increasing because the reader has already put a 0 in front. A remark after the
    // grid is taken for a grid line.
    const SBadFile cases[] = {
        {"empty file", "", S::BadLayout},
        {"header only", header, S::ReadFailed},
        {"unreadable version", "FPIvX\r\n" + NitrogenFile.substr(header.size()), S::ReadFailed},
        {"misnamed constant", NitrogenWith("MW\t", "MX\t28.0134"), S::BadLayout},
        {"constants out of order", NitrogenWith("MFC\t", "HSD\t3.64"), S::BadLayout},
        {"constant without value", NitrogenWith("MW\t", "MW"), S::BadLayout},
        {"unreadable constant", NitrogenWith("MW\t", "MW\tabc"), S::ReadFailed},
        {"comma as decimal point", NitrogenWith("MW\t", "MW\t28,0134"), S::ReadFailed},
        {"constant out of range", NitrogenWith("MW\t", "MW\t1e999"), S::ReadFailed},
        {"not a number", NitrogenWith("MW\t", "MW\tnan"), S::ReadFailed},
        {"truncated in the constants", NitrogenFile.substr(0, NitrogenFile.find("Tcrit")), S::ReadFailed},
        {"truncated after the constants", NitrogenFile.substr(0, NitrogenFile.find("temperature")), S::BadLayout},
        {"truncated in the keyed rows", NitrogenFile.substr(0, NitrogenFile.find("gamma")), S::BadLayout},
        {"temperature row misnamed", NitrogenWith("temperature", "temperatures\t77\t87"), S::BadLayout},
        {"temperature unreadable", NitrogenWith("temperature", "temperature\t77\tx"), S::BadLayout},
        {"temperatures not increasing", NitrogenWith("temperature", "temperature\t87\t87"), S::TemperaturesNotIncreasing},
        {"no temperatures", NitrogenWith("temperature", "temperature"), S::ReadFailed},
        {"psat row short", NitrogenWith("psat", "psat\t700"), S::BadLayout},
        {"psat row long", NitrogenWith("psat", "psat\t700\t1400\t2000"), S::BadLayout},
        {"psub row missing", NitrogenWith("psub", ""), S::BadLayout},
        {"psat value infinite", NitrogenWith("psat", "psat\t700\tinf"), S::BadLayout},
        {"pressures not increasing", NitrogenWith("200\t", "100\t0.98\t0.99"), S::PressuresNotIncreasing},
        {"first pressure zero", NitrogenWith("100\t", "0\t0.99\t0.995"), S::PressuresNotIncreasing},
        {"unreadable pressure", NitrogenWith("200\t", "two\t0.98\t0.99"), S::ReadFailed},
        {"unreadable grid value", NitrogenWith("200\t", "200\t0.98\t?"), S::ReadFailed},
        {"trailing remark line", NitrogenFile + "# end\r\n", S::ReadFailed},
        {"grid too wide", tooWide, S::TooLarge},
    };
    TempFolder folder;
    for (const SBadFile& c : cases) {
        // A new table for each case, so that contents or a status left by one file cannot hide a
        // fault in the next.
        CGasCompressibilityTable table = TableOf(Nitrogen());
        EXPECT_EQ(LoadText(table, folder, c.text), c.status) << c.what;
        EXPECT_EQ(table.GetStatus(), c.status) << c.what;
        SCOPED_TRACE(c.what);
        ExpectSameData(table.GetData(), Nitrogen());
    }
}

TEST(GasPropertyFileTest, TooManyValuesAreRefused)
{
    // 10 temperatures on 14,405 lines (four keyed, 14,401 grid lines): 144,050 values.
    std::string text = "FPIv1\nT 1 2 3 4 5 6 7 8 9 10\npsat 1 1 1 1 1 1 1 1 1 1\n"
                       "gamma 1 1 1 1 1 1 1 1 1 1\nvliquid 1 1 1 1 1 1 1 1 1 1\n";
    // The pressures rise from 1 to 14,401, so their order gives no reason to refuse. The lines
    // hold no grid values, yet they count at full width: 14,405 lines of 10 make 144,050.
    for (int r = 1; r <= 14'401; ++r)
        text += std::to_string(r) + "\n";
    TempFolder folder;
    CGasCompressibilityTable table = TableOf(Nitrogen());
    EXPECT_EQ(LoadText(table, folder, text), S::TooLarge);
    ExpectSameData(table.GetData(), Nitrogen());
}

TEST(GasPropertyFileTest, MissingFilesAndUnwritablePlacesGiveTheirStatus)
{
    TempFolder folder;
    CGasCompressibilityTable table = TableOf(Nitrogen());
    EXPECT_EQ(table.Load(PathText(folder / "absent.fpi")), S::CannotOpen);
    // The path is taken over even when the file cannot be opened, while the data stay as they
    // were.
    EXPECT_EQ(table.GetFilePath(), PathText(folder / "absent.fpi"));
    // The folder itself serves as a path that exists but cannot be opened as a file. The same
    // trick is used for saving below.
    EXPECT_EQ(table.Load(PathText(folder.Path())), S::CannotOpen);
    ExpectSameData(table.GetData(), Nitrogen());

    EXPECT_EQ(table.Save(PathText(folder / "no-such-folder" / "gas.fpi")), S::CannotCreate);
    EXPECT_EQ(table.Save(PathText(folder.Path())), S::CannotCreate);
    EXPECT_EQ(table.GetStatus(), S::CannotCreate);
}

TEST(GasPropertyFileTest, SavingReplacesTheFileWholeAndLeavesNothingBeside)
{
    TempFolder folder;
    const fs::path path = folder / "gas.fpi";
    WriteText(path, "old contents");
    CGasCompressibilityTable table = TableOf(Nitrogen());
    ASSERT_EQ(table.Save(PathText(path)), S::Ok);
    EXPECT_EQ(ReadText(path), NitrogenFile);
    // Exactly one entry may remain in the folder, so a helper file left over from saving would
    // fail the test.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);

    // A value that could not be read back is not written: the old file stays.
    SGasPropertyData broken = Nitrogen();
    broken.psat[1] = std::nan("");
    CGasCompressibilityTable bad = TableOf(broken);
    // The refusal must come before the existing file is touched, which the comparison with the old
    // text confirms.
    EXPECT_EQ(bad.Save(PathText(path)), S::WriteFailed);
    EXPECT_EQ(ReadText(path), NitrogenFile);
}

TEST(GasPropertyFileTest, InconsistentTablesAreWrittenSoThatTheyReadBack)
{
    SGasPropertyData data = Nitrogen();
    data.psub = CNumVector<double>();          // shorter than the temperature axis
    // Three pressures (0, 100 and 200) but only two grid rows. The row for pressure 0 is not
    // written, as the reader supplies it; the missing one for 200 is written as -1 in each column.
    data.z = Matrix({{1, 1}, {0.99, 0.995}});  // a row short
    const std::optional<std::string> text = NGasPropertyFile::Format(data);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("psub\t0\t0\r\n"), std::string::npos);
    EXPECT_NE(text->find("200\t-1\t-1\r\n"), std::string::npos);
    SGasPropertyData back;
    // The result is Ok and not MissingGridValues, because the filled row has its full number of
    // columns.
    EXPECT_EQ(NGasPropertyFile::Parse(*text, back), S::Ok);
}

TEST(GasPropertyFileTest, TablesWhoseTextCouldNotBeReadBackAreNotWritten)
{
    struct SCase {
        const char* what;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*spoil)(SGasPropertyData&);
    };
    // The check has to look at the numbers as they will be printed. The next double after 77
    // prints as 77 again, which would give two equal temperatures. The largest double,
    // 1.7976931348623157e308, rounds up to 1.79769313486232e308, which no longer fits a double.
    // Index 1 is the first pressure that gets written, because index 0 holds the implied 0.
    const SCase cases[] = {
        {"temperatures equal at 15 digits",
         [](SGasPropertyData& d) { d.temperatures[1] = std::nextafter(d.temperatures[0], 100.0); }},
        {"pressures equal at 15 digits",
         [](SGasPropertyData& d) { d.pressures[2] = std::nextafter(d.pressures[1], 1000.0); }},
        {"first pressure not above 0", [](SGasPropertyData& d) { d.pressures[1] = 0; }},
        {"temperatures falling", [](SGasPropertyData& d) { d.temperatures[1] = 70; }},
        {"a constant that rounds past the largest number",
         [](SGasPropertyData& d) { d.criticalPressure = std::numeric_limits<double>::max(); }},
    };
    for (const SCase& c : cases) {
        SGasPropertyData data = Nitrogen();
        c.spoil(data);
        EXPECT_FALSE(NGasPropertyFile::Format(data)) << c.what;
    }
    // What is written reads back without remark.
    SGasPropertyData data = Nitrogen();
    // The largest 15-digit number that still fits a double, one step in the last digit below the
    // refused one. It shows that the limit does not turn away values that can be read back.
    data.criticalPressure = 1.79769313486231e308;
    const std::optional<std::string> text = NGasPropertyFile::Format(data);
    ASSERT_TRUE(text);
    SGasPropertyData back;
    EXPECT_EQ(NGasPropertyFile::Parse(*text, back), S::Ok);
}

// Restores the global C++ locale that a test replaced.
class CGlobalLocale {
public:
    // std::locale::global installs the new locale and returns the old one, so the swap and the
    // saving happen in one step.
    explicit CGlobalLocale(const std::locale& locale) : m_previous(std::locale::global(locale)) {}
    // Runs on early exits too, so a failed ASSERT cannot leave the German locale set for later
    // tests.
    ~CGlobalLocale() { std::locale::global(m_previous); }

private:
    std::locale m_previous;
};

TEST(GasPropertyFileTest, TheUsersNumberFormatDoesNotReachTheFile)
{
    USE_THREAD_LOCALE(german, "de_DE.UTF-8");
    std::locale germanStreams;
    try {
        // The constructor throws std::runtime_error if the system lacks this locale. The test is
        // then skipped, since nothing could be shown without it.
        germanStreams = std::locale("de_DE.UTF-8");
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "no German C++ locale";
    }
    // A stream takes the global locale when it is created, so this must stand before the table,
    // the files and any string streams used in saving or loading.
    CGlobalLocale streams(germanStreams);

    TempFolder folder;
    SGasPropertyData data = Nitrogen();
    data.criticalPressure = 1234567.25;  // would be grouped and get a decimal comma in German
    CGasCompressibilityTable table = TableOf(data);
    const fs::path path = folder / "gas.fpi";
    ASSERT_EQ(table.Save(PathText(path)), S::Ok);
    EXPECT_NE(ReadText(path).find("Pcrit\t1234567.25\r\n"), std::string::npos);
    EXPECT_NE(ReadText(path).find("MW\t28.0134\r\n"), std::string::npos);

    CGasCompressibilityTable back;
    ASSERT_EQ(back.Load(PathText(path)), S::Ok);
    ExpectSameData(back.GetData(), data);
    // A file with decimal points must also load while the German locale is active, where a point
    // would otherwise separate groups of digits.
    ASSERT_EQ(LoadText(back, folder, NitrogenFile), S::Ok);
    ExpectSameData(back.GetData(), Nitrogen());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
