/*
 * Checks how the gas-data files that accompany older sample files are read, and the two gas tables
 * whose user-defined row such a read fills. The file tests write a record into a temporary folder,
 * pass the reader the path of a sample file one folder below, and then look at the returned bytes,
 * the table row or both. That row is index 1 in the sample table and index 0 in the method table.
 * Both rows outlive a read, so the fixture sets them to known names before each test. A missing or
 * short file gives false and default names.
 */
#include "isotherm/legacy/LegacyGasData.h"
#include "isotherm/legacy/LegacyGasTables.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/files/FileSpec.h"
#include "core/text/Str.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

namespace fs = std::filesystem;
using NLegacyGas::OldMethodGas;
using NLegacyGas::OldSampleGas;

// A gas-data record: name at byte 0, symbol at byte 32, UTF-16LE, the rest filler.
std::string Record(std::size_t size, std::u16string_view name, std::u16string_view symbol)
{
    // The filler is neither zero nor part of a name, so bytes copied from the file can be told
    // from cleared ones.
    std::string bytes(size, '\x5A');
    // Writes exactly room units, low byte first, so U+03A9 becomes A9 03. Shorter text is padded
    // with zeros; text that fills the room gets no terminator.
    auto put = [&](std::size_t offset, std::u16string_view text, std::size_t room) {
        for (std::size_t i = 0; i < room; ++i) {
            const char16_t unit = i < text.size() ? text[i] : 0;
            bytes[offset + 2 * i] = static_cast<char>(unit & 0xFF);
            bytes[offset + 2 * i + 1] = static_cast<char>(unit >> 8);
        }
    };
    // 16 units of two bytes take up bytes 0 to 31, so the symbol at byte 32 follows directly.
    put(0, name, 16);
    put(32, symbol, 4);
    return bytes;
}

void Write(const fs::path& path, const std::string& bytes)
{
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // reader opens it. Binary mode keeps the bytes unchanged on every platform.
    std::ofstream(path, std::ios::binary) << bytes;
}

// An older sample file in <folder>/data/, whose gas-data file sits in <folder>.
class LegacyGasDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(m_folder / "data");
        // Left empty, since these tests use only its path.
        Write(m_folder / "data" / "OLD.SMP", "");
        // The user-defined rows keep what the last read gave them: start from a known one.
        NLegacyGas::SetOldSampleOtherGas(u"Before", u"BF");
        NLegacyGas::SetOldMethodOtherGas(u"Before", u"BF");
    }

    CFileSpec Imported() const { return CFileSpec(CStr::FromUtf8((m_folder / "data" / "OLD.SMP").string())); }
    fs::path Beside(const char* name) const { return m_folder / name; }

    TempFolder m_folder;
};

// Sample index 1 and method index 0 are left out, because their names depend on what was read or
// set before. Indexes outside a table give an empty row.
TEST(LegacyGasTablesTest, RowsOfBothTablesAndIndexesWithoutARow)
{
    struct SCase {
        bool method;
        int index;
        std::u16string symbol;
        std::u16string name;
    };
    const SCase cases[] = {
        {false, 0, u"N2", u"Nitrogen"}, {false, 2, u"Ar", u"Argon"},  {false, 3, u"O2", u"Oxygen"},
        {false, 4, u"Kr", u"Krypton"},  {false, 5, u"", u""},         {false, -1, u"", u""},
        {true, 1, u"Ar", u"Argon"},     {true, 2, u"CO2", u"Carbon Dioxide"},
        {true, 3, u"N2", u"Nitrogen"},  {true, 4, u"", u""},
    };
    for (const SCase& c : cases) {
        const NLegacyGas::SGasRow row = c.method ? OldMethodGas(c.index) : OldSampleGas(c.index);
        // The row's name field holds the symbol, and its description holds the full gas name.
        EXPECT_EQ(row.name, c.symbol) << c.method << " " << c.index;
        EXPECT_EQ(row.description, c.name) << c.method << " " << c.index;
    }
}

TEST_F(LegacyGasDataTest, TheRecordBesideTheImportedFilesFolderNamesTheOtherGas)
{
    // 15 characters fit whole; units above 0xFF are read as 16-bit little-endian units.
    Write(Beside("GASDAT.DAT"), Record(532, u"Stickstoff-\u00FC\u03A9ab", u"Sx\u03A9"));
    std::array<std::uint8_t, 532> record{};
    EXPECT_TRUE(ReadLegacyGasData(Imported(), record));
    EXPECT_EQ(OldSampleGas(1).description, u"Stickstoff-\u00FC\u03A9ab");
    EXPECT_EQ(OldSampleGas(1).name, u"Sx\u03A9");
    EXPECT_EQ(record[100], 0x5A);  // the rest of the record as the file holds it
    EXPECT_EQ(OldSampleGas(0).description, u"Nitrogen");
}

TEST_F(LegacyGasDataTest, NamesWithoutTerminatorAreCutToTheirFields)
{
    // The record's fields hold 16 and 4 units; the file's name is found in any case.
    Write(Beside("gasdat.dat"), Record(600, u"ABCDEFGHIJKLMNOP", u"WXYZ"));
    // The file has 600 bytes and the buffer 532: a longer file is accepted. All 16 and 4 units are
    // in use, so the reader has to stop at the field's end without finding a zero.
    std::array<std::uint8_t, 532> record{};
    EXPECT_TRUE(ReadLegacyGasData(Imported(), record));
    EXPECT_EQ(OldSampleGas(1).description, u"ABCDEFGHIJKLMNOP");
    EXPECT_EQ(OldSampleGas(1).name, u"WXYZ");
}

TEST_F(LegacyGasDataTest, MissingOrShortFilesGiveTheDefaults)
{
    // The default record is zero except for the two names. The explicit lengths 10 and 6 are
    // needed because the literals contain zero bytes, at which a plain C string would end.
    std::string expected(532, '\0');
    expected.replace(0, 10, std::string("O\0T\0H\0E\0R\0", 10));
    expected.replace(32, 6, std::string("O\0T\0H\0", 6));

    // The missing file has to come first, because the one written in the second pass stays. At 531
    // bytes it is a single byte short, and none of its names may be used.
    for (const bool present : {false, true}) {
        if (present)
            Write(Beside("GASDAT.DAT"), Record(531, u"Short", u"SH"));
        std::array<std::uint8_t, 532> record{};
        // Filled with another value to show that a failed read overwrites the whole buffer.
        record.fill(0x77);
        EXPECT_FALSE(ReadLegacyGasData(Imported(), record)) << present;
        EXPECT_EQ(std::string(record.begin(), record.end()), expected) << present;
        EXPECT_EQ(OldSampleGas(1).description, u"OTHER") << present;
        EXPECT_EQ(OldSampleGas(1).name, u"OTH") << present;
    }
}

TEST_F(LegacyGasDataTest, TheMethodRecordNamesTheMethodTablesOtherGas)
{
    Write(Beside("GASDATM.DAT"), Record(496, u"Neon", u"Ne"));
    std::array<std::uint8_t, 496> record{};
    EXPECT_TRUE(ReadLegacyMethodGasData(Imported(), record));
    EXPECT_EQ(OldMethodGas(0).description, u"Neon");
    EXPECT_EQ(OldMethodGas(0).name, u"Ne");
    EXPECT_EQ(OldSampleGas(1).description, u"Before");  // the sample table's row is its own

    // Replaces the file with one a byte short of 496. The failed read also resets the row, so Neon
    // from the read before does not linger.
    Write(Beside("GASDATM.DAT"), Record(495, u"Neon", u"Ne"));
    EXPECT_FALSE(ReadLegacyMethodGasData(Imported(), record));
    EXPECT_EQ(OldMethodGas(0).description, u"OTHER");
    EXPECT_EQ(OldMethodGas(0).name, u"OTH");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
