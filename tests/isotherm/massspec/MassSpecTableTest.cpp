/*
 * Opens the gas table on a library file, MS-GAS.DAT, in a temporary folder and checks where its
 * gases come from. A library that reads is used as it is; a missing or unreadable one is filled
 * from MS-GAS.DEF beside it and written, with an unreadable file kept as MS-GAS.BAK. Several tests
 * open the table more than once on the same folder, which stands for successive program starts,
 * and change or empty the definition in between to tell the two sources apart.
 */
#include "isotherm/massspec/MassSpecTable.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "storage/manager/FileManager.h"
#include "storage/subset/SubsetFile.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

// Replaces any earlier content. The stream is closed on return, so the text is in the file before
// a table is opened on it.
void WriteText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

const std::string kDefinition =
    "# gas\tmasses\n"
    "N2\t28\t14\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "90\t10\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "Ar\t40\t20\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "95\t5\t0\t0\t0\t0\t0\t0\t0\t0\n";

class MassSpecTableTest : public ::testing::Test {
protected:
    // Every call opens the same path anew, and the table is closed when the returned pointer goes.
    std::unique_ptr<CMassSpecTable> OpenTable()
    {
        return CMassSpecTable::OpenIn(&manager, CFileSpec(CStr::FromUtf8((folder / "MS-GAS.DAT").string())));
    }

    // Declared before the manager and so destroyed after it: the folder still exists while the
    // manager is torn down.
    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
};

TEST_F(MassSpecTableTest, AMissingLibraryIsFilledFromTheDefinitionAndWritten)
{
    WriteText(folder / "MS-GAS.DEF", kDefinition);
    {
        // The inner block closes this table before the library is looked at and opened again.
        const std::unique_ptr<CMassSpecTable> table = OpenTable();
        ASSERT_EQ(table->GetCount(), 2);
        EXPECT_EQ(table->IndexOf(CStr(u"N2")), 1);
        // 95 / (95 + 5).
        EXPECT_DOUBLE_EQ(table->Find(CStr(u"Ar")).RelativeIntensity(40), 0.95);
        EXPECT_EQ(&table->Find(CStr(u"He")), &SMassSpecTableEntry::Empty());
    }
    ASSERT_TRUE(std::filesystem::exists(folder / "MS-GAS.DAT"));

    // The next start reads the library itself, whatever the definition says now.
    WriteText(folder / "MS-GAS.DEF", "");
    const std::unique_ptr<CMassSpecTable> table = OpenTable();
    // The definition is empty by now, so two gases can have come only from the library.
    ASSERT_EQ(table->GetCount(), 2);
    EXPECT_EQ(table->GetAt(0).name.Text(), u"Ar");
}

TEST_F(MassSpecTableTest, WithoutADefinitionTheTableIsEmpty)
{
    const std::unique_ptr<CMassSpecTable> table = OpenTable();
    EXPECT_EQ(table->GetCount(), 0);
    EXPECT_EQ(table->GetDefinitionResult().status, EMassSpecDefinitionStatus::Missing);
}

TEST_F(MassSpecTableTest, AnUnreadableLibraryIsResetFromTheDefinition)
{
    {
        // A library block of a layout newer than this program knows.
        CSubsetFile file(nullptr, CFileSpec(CStr::FromUtf8((folder / "MS-GAS.DAT").string())), SHubCode(),
                         CSubsetFile::kModeCreate);
        // Carries the table's own block id, so the table finds the block and has to cope with its
        // body, instead of finding no block at all.
        class CNewerBlock : public CFileVXI {
        public:
            CNewerBlock() : CFileVXI(nullptr) {}
            std::uint16_t GetBlockId() const override { return CMassSpecTable::BlockId; }
            void SetDefaults() override {}
            std::size_t GetStoredSize() const override { return 4; }
            std::uint16_t ReadBody(std::istream&) override { return 0; }
            std::uint16_t WriteBody(std::ostream& out) const override
            {
                out.put(9).put(1).put(0);
                return 1;
            }
        } block;
        ASSERT_TRUE(file.WriteItem(block));
        ASSERT_TRUE(file.Commit());
    }
    WriteText(folder / "MS-GAS.DEF", kDefinition);
    const std::unique_ptr<CMassSpecTable> table = OpenTable();
    EXPECT_EQ(table->GetCount(), 2);
}

// A file that cannot be opened gives an empty string, which does not match the non-empty bytes the
// tests compare with.
std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(MassSpecTableTest, FirstStartPutsTheDefinedGasesInReverseAndRefusesZeroMassesWithIntensity)
{
    // Z has intensity 5 at mass 0 and is refused, although its second slot is sound. A, B and C
    // are each put in front of the one before, which gives C, B, A.
    WriteText(folder / "MS-GAS.DEF",
              "A\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\n1\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
              "Z\t0\t2\t0\t0\t0\t0\t0\t0\t0\t0\n5\t1\t0\t0\t0\t0\t0\t0\t0\t0\n"
              "B\t2\t0\t0\t0\t0\t0\t0\t0\t0\t0\n1\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
              "C\t3\t0\t0\t0\t0\t0\t0\t0\t0\t0\n1\t0\t0\t0\t0\t0\t0\t0\t0\t0\n");
    const std::unique_ptr<CMassSpecTable> table = OpenTable();
    ASSERT_EQ(table->GetCount(), 3);
    EXPECT_EQ(table->GetAt(0).name.Text(), u"C");
    EXPECT_EQ(table->GetAt(1).name.Text(), u"B");
    EXPECT_EQ(table->GetAt(2).name.Text(), u"A");
    // There was no library to begin with, so nothing is backed up.
    EXPECT_FALSE(std::filesystem::exists(folder / "MS-GAS.BAK"));
}

TEST_F(MassSpecTableTest, ALibraryThatReadsIsNotWrittenAgain)
{
    WriteText(folder / "MS-GAS.DEF", kDefinition);
    { OpenTable(); }
    const std::filesystem::path library = folder / "MS-GAS.DAT";
    const std::string written = ReadBytes(library);
    // Moved back an hour, so that a new write would show even if it came within the clock's
    // resolution of the first.
    const auto time = std::filesystem::last_write_time(library) - std::chrono::hours(1);
    std::filesystem::last_write_time(library, time);
    // The temporary table is destroyed at the end of this statement, so a write on closing would
    // also be caught below.
    EXPECT_EQ(OpenTable()->GetCount(), 2);
    EXPECT_EQ(ReadBytes(library), written);
    EXPECT_EQ(std::filesystem::last_write_time(library), time) << "the library is not written again";
}

TEST_F(MassSpecTableTest, AnUnreadableLibraryIsKeptAsBackupAndWrittenAnew)
{
    WriteText(folder / "MS-GAS.DEF", kDefinition);
    { OpenTable(); }
    const std::string good = ReadBytes(folder / "MS-GAS.DAT");
    // One file that was never a library, and one that begins like a good one but stops halfway.
    const std::string damaged[] = {"not a library at all", good.substr(0, good.size() / 2)};
    for (const std::string& bytes : damaged) {
        WriteText(folder / "MS-GAS.DAT", bytes);
        {
            const std::unique_ptr<CMassSpecTable> table = OpenTable();
            EXPECT_EQ(table->GetCount(), 2);
        }
        // In the second round a backup from the first already exists and must be replaced by the
        // newly damaged bytes.
        EXPECT_EQ(ReadBytes(folder / "MS-GAS.BAK"), bytes);
        // What was written anew reads without the definition.
        WriteText(folder / "MS-GAS.DEF", "");
        EXPECT_EQ(OpenTable()->GetCount(), 2);
        // Needed by the next round, which has to fill the table from the definition again.
        WriteText(folder / "MS-GAS.DEF", kDefinition);
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
