// Choosing an adsorptive among the library's adsorptive files, and the conversions of
// the gas fields of older sample, method and high-pressure files.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <vector>

#include "conditions/adsorptive/AvailableAdsorptives.h"
#include "conditions/adsorptive/HighPressureGasSource.h"
#include "core/text/Format.h"
#include "tests/conditions/adsorptive/AdsorptiveTestSupport.h"

namespace adsorptive_test {
namespace VESTRA_TEST_FILE {

namespace {

// Writes two library folders of small adsorptive files and checks how a document's analysis
// section fills its record from them. Selection by name, the old sample and method gas indexes and
// the high-pressure import all end in that one section, and problems are gathered as text in the
// shared message string. The files include near misses, such as a wrong extension, a subfolder and
// an unreadable record, which the list must leave out. Some tests take the library away first to
// see what a failed lookup leaves behind.
class SelectionTest : public AdsorptiveTest {
protected:
    SelectionTest()
    {
        // N2 is in both folders with different descriptions, so the description tells which file
        // was used.
        WriteAdsorptiveFile("lib1/nitrogen.ADP", Named(u"N2", u"Nitrogen from lib1"));
        WriteAdsorptiveFile("lib1/argon.adp", Named(u"AR", u"Argon in capitals", 39.9));
        WriteAdsorptiveFile("lib2/nitrogen2.ADP", Named(u"N2", u"Nitrogen from lib2"));
        WriteAdsorptiveFile("lib2/krypton.ADP", Named(u"Kr", u"Krypton", 83.8));
        WriteAdsorptiveFile("lib2/other.ADP", Named(u"OTH", u"A gas called other"));
        // This file and the next hold good records for Xe, so a lookup of Xe fails only if the
        // extension and the folder level are respected.
        WriteAdsorptiveFile("lib2/notes.txt", Named(u"Xe", u"Not an adsorptive file"));
        WriteAdsorptiveFile("lib2/sub/xenon.ADP", Named(u"Xe", u"In a subfolder"));
        // A file with the extension but no readable record.
        WriteBlocks("lib1/broken.ADP", {{kAdsorptiveFileBlockId, std::string("\x01\xE0", 2)}});
    }

    // Members are built in this order and before the constructor body runs: the section reference
    // needs the document, and the document exists before the files above are written.
    CGasDocument document{manager, SpecOf("s.SMP"), 4};
    CGasAdsAdsorptiveData& section = *document.analysis;
    CStr messages;
};

// Builds the expected message from the program's own string 6600, so the tests do not depend on
// its wording.
std::string NotFound(const char16_t* name)
{
    return CStr(LoadFormat(6600) % CStr(name).ToWide()).ToUtf8();
}

TEST_F(SelectionTest, AvailableListHoldsTheReadableAdsorptiveFilesOfEachFolderInOrder)
{
    std::vector<std::string> lib1;
    std::vector<std::string> lib2;
    const auto list = GetAvailableAdsorptives(&manager, kAdsorptiveListMode);
    for (const auto& entry : list) {
        const std::string folderName = entry->GetFileSpec().GetDirectory().ToUtf8();
        (folderName.ends_with("lib1/") ? lib1 : lib2).push_back(entry->GetAdsorptiveName().ToUtf8());
        EXPECT_EQ(entry->GetBlockId(), kAdsorptiveFileBlockId);
    }
    // Directory order within a folder is the file system's; folders keep the library's.
    std::sort(lib1.begin(), lib1.end());
    std::sort(lib2.begin(), lib2.end());
    EXPECT_EQ(lib1, (std::vector<std::string>{"AR", "N2"}));
    EXPECT_EQ(lib2, (std::vector<std::string>{"Kr", "N2", "OTH"}));
    // Eight files were written; the broken one, the text file and the one in the subfolder drop
    // out. N2 counts twice, as the list does not merge equal names.
    ASSERT_EQ(list.size(), 5u);
    // The sorted copies say nothing about the order of the folders, so the ends of the list itself
    // are checked.
    EXPECT_TRUE(list[0]->GetFileSpec().GetDirectory().ToUtf8().ends_with("lib1/"));
    EXPECT_TRUE(list[4]->GetFileSpec().GetDirectory().ToUtf8().ends_with("lib2/"));
}

TEST_F(SelectionTest, WithoutTheAdsorptiveLibraryNothingIsAvailable)
{
    // The library lookup itself: no file subsystem, hence no library location.
    SetAdsorptiveFolderSource({});
    EXPECT_FALSE(GetAdsorptiveFolders().has_value());
    EXPECT_TRUE(GetAvailableAdsorptives(&manager, kAdsorptiveListMode).empty());
    section.SelectByName(messages, CStr(u"N2"));
    // A failed lookup does not leave the name empty or as it was: it becomes two question marks.
    EXPECT_EQ(section.GetAdsorptiveName(), CStr(u"??"));
    EXPECT_EQ(messages.ToUtf8(), NotFound(u"N2"));
}

TEST_F(SelectionTest, SelectByNameIgnoresCaseAndTheFirstFolderWins)
{
    section.SelectByName(messages, CStr(u"n2"));
    EXPECT_EQ(FieldsOf(section), Named(u"N2", u"Nitrogen from lib1"));
    section.SelectByName(messages, CStr(u"ar"));
    EXPECT_EQ(FieldsOf(section).description, CStr(u"Argon in capitals"));
    EXPECT_TRUE(messages.IsEmpty());
}

TEST_F(SelectionTest, UnknownNameGivesMessage6600AndAnUnknownRecord)
{
    // The weight is set beforehand to show that a failed selection resets the whole record and not
    // just the name.
    section.SetMolecularWeight(99);
    section.SelectByName(messages, CStr(u"Xe"));
    SRecordFields expected;
    expected.name = CStr(u"??");
    expected.description = CStr(8235u);
    EXPECT_EQ(FieldsOf(section), expected);
    EXPECT_EQ(messages.ToUtf8(), NotFound(u"Xe"));
    EXPECT_NE(messages.ToUtf8().find("Xe"), std::string::npos);

    // Without the library every name is unknown; the messages add up line by line.
    DropLibrary();
    section.SelectByName(messages, CStr(u"N2"));
    EXPECT_EQ(FieldsOf(section), expected);
    // The second failure is appended after a line break, so callers can collect several problems
    // in one string.
    EXPECT_EQ(messages.ToUtf8(), NotFound(u"Xe") + "\n" + NotFound(u"N2"));
}


struct SOldGasCase {
    bool method;
    int index;
    const char16_t* expectName;
    // Null stands for the description an unknown gas gets, string 8235.
    const char16_t* expectDescription;
    const char16_t* missingName;  // null: no message 6600
    bool otherMessage;            // string 6597
};

class OldGasTest : public SelectionTest, public ::testing::WithParamInterface<SOldGasCase> {};

// Runs one row of the table through the method or the sample conversion and checks name,
// description, message and hard-sphere value.
TEST_P(OldGasTest, ConvertsTheGasIndex)
{
    const SOldGasCase& c = GetParam();
    if (c.method)
        section.ImportOldMethodGas(messages, c.index, 3.54);
    else
        section.ImportOldSampleGas(messages, c.index);
    EXPECT_EQ(section.GetAdsorptiveName(), CStr(c.expectName));
    EXPECT_EQ(section.GetName(), c.expectDescription ? CStr(c.expectDescription) : CStr(8235u));
    std::string expected;
    if (c.otherMessage)
        expected = CStr(6597u).ToUtf8();
    // No row sets both kinds of message, so this assignment never replaces the one above.
    if (c.missingName)
        expected = NotFound(c.missingName);
    EXPECT_EQ(messages.ToUtf8(), expected);
    // The method conversion stores the 3.54 it is given even when the gas is not found; the sample
    // conversion is given no such value, and its rows expect 3.86.
    EXPECT_EQ(FieldsOf(section).hardSphere, c.method ? 3.54 : 3.86);
}

// The same index means different gases in the two tables: nitrogen is 0 for samples and 3 for
// methods. Sample index 2 looks for Ar and misses the file's AR, which selection by name would
// have accepted, while method index 1 finds AR. Sample index 1 gives message 6597 and an unknown
// gas; method index 0 gives the same message but still loads OTH.
INSTANTIATE_TEST_SUITE_P(
    Tables, OldGasTest,
    ::testing::Values(
        // Sample table: index 0 is nitrogen; names match with case respected.
        SOldGasCase{false, 0, u"N2", u"Nitrogen from lib1", nullptr, false},
        SOldGasCase{false, 1, u"??", nullptr, nullptr, true},
        SOldGasCase{false, 2, u"??", nullptr, u"Ar", false},
        SOldGasCase{false, 4, u"Kr", u"Krypton", nullptr, false},
        SOldGasCase{false, 7, u"??", nullptr, u"", false},
        // Method table: index 0 is the other gas, still looked up by its table name.
        SOldGasCase{true, 0, u"OTH", u"A gas called other", nullptr, true},
        SOldGasCase{true, 1, u"AR", u"Argon in capitals", nullptr, false},
        SOldGasCase{true, 2, u"??", nullptr, u"CO2", false},
        SOldGasCase{true, 3, u"N2", u"Nitrogen from lib1", nullptr, false},
        SOldGasCase{true, 4, u"??", nullptr, u"", false}));

TEST_F(SelectionTest, MethodOtherGasWithoutAFileStaysUnknownWithOneMessage)
{
    DropLibrary();
    section.ImportOldMethodGas(messages, 0, 3.0);
    EXPECT_EQ(section.GetAdsorptiveName(), CStr(u"??"));
    EXPECT_EQ(section.GetName(), CStr(8235u));
    // The lookup of the other gas fails here too, but message 6600 must not be added to 6597.
    EXPECT_EQ(messages, CStr(6597u));
    EXPECT_EQ(FieldsOf(section).hardSphere, 3.0);
}

// Stores a float with its lowest byte first, whatever the byte order of the machine: 5.0 has the
// bits 40A00000 and is written as 00 00 A0 40. The four bytes must lie inside the vector.
void PutF32(std::vector<std::uint8_t>& bytes, std::size_t offset, float value)
{
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
    for (int index = 0; index < 4; ++index)
        bytes[offset + static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(bits >> (8 * index));
}

TEST_F(SelectionTest, OldSamplePropertiesComeFromTheLegacyRecord)
{
    // The filler is not zero, so a read at a wrong offset gives a wrong number instead of a
    // harmless 0.
    std::vector<std::uint8_t> legacy(8400, 0xAB);
    PutF32(legacy, 8336, 0.162f);
    PutF32(legacy, 8340, 0.0015468f);
    PutF32(legacy, 8344, 5.0f);
    section.SetMolecularWeight(12);
    ASSERT_TRUE(section.ImportOldSampleProperties(legacy.data(), legacy.size()));
    SRecordFields expected;
    // The expected values are widened from float, because 0.162f as a double is not equal to 0.162
    // and the comparison is exact.
    expected.csArea = static_cast<double>(0.162f);
    expected.density = static_cast<double>(0.0015468f);
    // The stored 5 comes out divided by 76000, about 0.0000658.
    expected.nonideality = 5.0 / 76000.0;
    EXPECT_EQ(FieldsOf(section), expected);

    // A record too short for the three values is refused and changes nothing.
    const SRecordFields before = FieldsOf(section);
    // The last value takes bytes 8344 to 8347, so the record needs at least 8348 bytes and 8347 is
    // one too few.
    EXPECT_FALSE(section.ImportOldSampleProperties(legacy.data(), 8347));
    EXPECT_FALSE(section.ImportOldSampleProperties(nullptr, 9000));
    EXPECT_EQ(FieldsOf(section), before);
}

// A gas source whose name and real-gas flag the test chooses, with a fixed weight of 16.04.
class CImporter : public CHighPressureGasSource {
public:
    CImporter(const char16_t* name, int flag) : m_name(name), m_flag(flag) {}
    CStr GetAdsorptiveName() const override { return m_name; }
    double GetMolecularWeight() const override { return 16.04; }
    int GetRealGasFlag() const override { return m_flag; }

private:
    CStr m_name;
    int m_flag;
};

TEST_F(SelectionTest, HighPressureGasWithoutALibraryFileTakesTheImportersData)
{
    // Flag 0 must give an ideal gas and flag 3 a real one. Both passes use the same section, so
    // the second must overwrite what the first left.
    for (const int flag : {0, 3}) {
        section.ImportHIshGas(messages, CImporter(u"CH4", flag));
        SRecordFields own;
        own.name = CStr(u"CH4");
        own.description = CStr(u"CH4");
        own.molWeight = 16.04;
        own.idealGas = flag == 0 ? 1 : 0;
        own.propertySource = 0;
        own.compressMode = 1;
        EXPECT_EQ(FieldsOf(section), own) << flag;
        EXPECT_TRUE(section.GetGasTable().IsEmpty());
    }
    // Unlike selection by name, this import does not report a gas without a library file, since
    // the importer's own data fills the record.
    EXPECT_TRUE(messages.IsEmpty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace adsorptive_test
