#include "isotherm/gas/CompressibilityData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/io/BinaryIO.h"
#include "isotherm/gas/CompressibilityDataContainer.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/SubsetErrors.h"
#include "storage/subset/SubsetFile.h"
#include "tests/isotherm/gas/GasTableFixtures.h"
#include "tests/isotherm/gas/StoredBytes.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace gas_test;

constexpr std::uint16_t OwnerId = 303;
constexpr std::uint16_t BlockB = 1600;
constexpr unsigned Columns = 2;

// A block written as the given bytes.
class CRawBlock : public CFileVXI {
public:
    CRawBlock(std::uint16_t id, std::string bytes) : CFileVXI(nullptr), m_id(id), m_bytes(std::move(bytes)) {}
    std::uint16_t GetBlockId() const override { return m_id; }
    std::uint16_t Write(std::ostream& out) const override
    {
        WriteBytes(out, m_bytes.data(), m_bytes.size());
        return StreamOk(out);
    }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return m_bytes.size(); }
    std::uint16_t ReadBody(std::istream&) override { return 0; }
    std::uint16_t WriteBody(std::ostream&) const override { return 0; }

private:
    std::uint16_t m_id;
    std::string m_bytes;
};

// The owning record: only its version byte matters here.
class COwnerSection : public CCoordSubset {
public:
    COwnerSection(CFileManager& manager, const CFileSpec& spec) : CCoordSubset(&manager, spec, 3, 1) { Open(); }
    // Without file, for reading records from memory.
    explicit COwnerSection(Hub* hub) : CCoordSubset(hub) {}
    std::uint16_t GetBlockId() const override { return OwnerId; }
    std::uint8_t GetVersion() const override { return 20; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
};

double Cell(unsigned row, unsigned column)
{
    return 0.9 + 0.001 * row + 0.0001 * column;
}

// Segment i holding rows first .. first + n - 1 of an R-row grid (R and C in segment 0).
std::string Segment(int index, unsigned rows, unsigned first, unsigned n, unsigned columns = Columns)
{
    CStoredBytes b;
    b.U8(1);
    if (index == 0)
        b.U16(static_cast<std::uint16_t>(rows)).U16(static_cast<std::uint16_t>(columns));
    b.U16(static_cast<std::uint16_t>(n)).U16(static_cast<std::uint16_t>(first));
    for (unsigned r = first; r < first + n; ++r) {
        b.U32(columns);
        for (unsigned c = 0; c < columns; ++c)
            b.F64(Cell(r, c));
    }
    return b.Str();
}

// The segments as the program split the rows: R / 9 in each of the first eight,
// the rest in the last.
std::map<std::uint16_t, std::string> Segments(unsigned rows)
{
    std::map<std::uint16_t, std::string> blocks;
    const unsigned each = rows / 9;
    for (int i = 0; i < 9; ++i) {
        const unsigned first = each * i;
        const unsigned n = i < 8 ? each : rows - 8 * each;
        blocks[static_cast<std::uint16_t>(BlockB + i + 1)] = Segment(i, rows, first, n);
    }
    return blocks;
}

CNumMatrix<double> Grid(unsigned rows)
{
    CNumMatrix<double> z(rows, Columns);
    for (unsigned r = 0; r < rows; ++r)
        for (unsigned c = 0; c < Columns; ++c)
            z.At(r, c) = Cell(r, c);
    return z;
}

// Block B of version 3 and later: text, axes, lines, and the switch as the version has it.
std::string BlockOf(std::uint8_t version, std::uint16_t flag = 0)
{
    CStoredBytes b;
    b.U8(version).Text("CO2").Vector({0, 50}).Vector({195, 273});
    b.Vector({760, 26000}).Vector({1e-4, 2e-5}).Vector({0, 48});
    if (version == 4)
        b.U8(static_cast<std::uint8_t>(flag));
    else if (version >= 5)
        b.U16(flag);
    return b.Str();
}

SGasPropertyData Expected(unsigned rows, bool withLines = true)
{
    SGasPropertyData d;
    d.pressures = Vector({0, 50});
    d.temperatures = Vector({195, 273});
    if (withLines) {
        d.psat = Vector({760, 26000});
        d.gamma = Vector({1e-4, 2e-5});
        d.vliquid = Vector({0, 48});
    }
    d.z = Grid(rows);
    return d;
}

class CompressibilityDataTest : public ::testing::Test {
protected:
    // Writes a file of the owner's record (its version byte) and the blocks.
    void WriteFile(std::uint8_t ownerVersion, const std::map<std::uint16_t, std::string>& blocks)
    {
        std::filesystem::remove(m_spec.GetFullPath().ToUtf8());  // an existing file would keep its blocks
        CSubsetFile file(nullptr, m_spec, SHubCode(), CSubsetFile::kModeCreate);
        CRawBlock owner(OwnerId, std::string(1, static_cast<char>(ownerVersion)));
        ASSERT_TRUE(file.WriteItem(owner));
        for (const auto& [id, bytes] : blocks) {
            CRawBlock block(id, bytes);
            ASSERT_TRUE(file.WriteItem(block));
        }
        ASSERT_TRUE(file.Commit());
    }

    // Reads the legacy section of the file into a container that held Nitrogen().
    bool ReadLegacy()
    {
        container.SetTable(TableOf(Nitrogen()));
        container.useFSCorrection = 5;
        COwnerSection owner(manager, m_spec);
        EXPECT_TRUE(owner.IsOpen());
        CCompressibilityData section(&owner, container, BlockB);
        return section.ReadFromFile(owner.GetFile()) != 0;
    }

    std::map<std::uint16_t, std::string> WithBlock(std::string blockB, unsigned rows)
    {
        std::map<std::uint16_t, std::string> blocks = Segments(rows);
        blocks[BlockB] = std::move(blockB);
        return blocks;
    }

    void ExpectDefaults()
    {
        ExpectSameData(container.table.GetData(), SGasPropertyData());
        EXPECT_EQ(container.useFSCorrection, 0);
    }

    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    CFileSpec m_spec{CStr::FromUtf8((folder / "legacy.smp").string())};
    CCompressibilityDataContainer container;
};

TEST_F(CompressibilityDataTest, ReadsTheNewestLayoutWithTheRowsOfEverySegment)
{
    WriteFile(6, WithBlock(BlockOf(6, 0x0101), 20));
    ASSERT_TRUE(ReadLegacy());
    ExpectSameData(container.table.GetData(), Expected(20));
    EXPECT_EQ(container.useFSCorrection, 0x0101);
}

TEST_F(CompressibilityDataTest, ReadsTheRowSplitsOfTheProgramsFiles)
{
    // 20 rows: 2 in each of the first eight segments, 4 in the last; 5 rows: all in the last.
    for (unsigned rows : {20u, 5u, 9u, 0u}) {
        SCOPED_TRACE(rows);
        WriteFile(7, WithBlock(BlockOf(5, 1), rows));
        ASSERT_TRUE(ReadLegacy());
        ExpectSameData(container.table.GetData(), Expected(rows));
        EXPECT_EQ(container.useFSCorrection, 1);
    }
}

TEST_F(CompressibilityDataTest, EveryOlderLayoutOfTheFirstBlockIsRead)
{
    struct SCase {
        const char* name;
        std::string bytes;
        bool lines;
        std::uint16_t flag;
    };
    const std::string axes = CStoredBytes().Vector({0, 50}).Vector({195, 273}).Str();
    const std::string lines = CStoredBytes().Vector({760, 26000}).Vector({1e-4, 2e-5}).Vector({0, 48}).Str();
    const SCase cases[] = {
        {"version 0", CStoredBytes().U8(0).Bytes(axes).Str(), false, 0},
        {"version 1", CStoredBytes().U8(1).Bytes(axes).Str(), false, 0},
        {"version 2 with its text", CStoredBytes().U8(2).Text("CO2").Bytes(axes).Str(), false, 0},
        {"version 2 without text reads as version 3", CStoredBytes().U8(2).Bytes(axes).Bytes(lines).Str(), true, 0},
        {"version 3", BlockOf(3), true, 0},
        {"version 4, switch byte 7", BlockOf(4, 7), true, 1},
        {"version 4, switch byte 0", BlockOf(4, 0), true, 0},
        {"version 5", BlockOf(5, 2), true, 2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(6, WithBlock(c.bytes, 3));
        ASSERT_TRUE(ReadLegacy());
        ExpectSameData(container.table.GetData(), Expected(3, c.lines));
        EXPECT_EQ(container.useFSCorrection, c.flag);
    }
}

TEST_F(CompressibilityDataTest, ANewerOrMissingFirstBlockFailsTheReadAndResetsTheContainer)
{
    WriteFile(6, WithBlock(BlockOf(7, 1), 3));
    EXPECT_FALSE(ReadLegacy());
    ExpectDefaults();
    WriteFile(6, Segments(3));
    EXPECT_FALSE(ReadLegacy());
    ExpectDefaults();
}

TEST_F(CompressibilityDataTest, ATruncatedFirstBlockIsRefused)
{
    COwnerSection owner(&manager);
    CCompressibilityData section(&owner, container, BlockB);
    for (std::uint8_t version : {0, 1, 3, 4, 6}) {
        const std::string whole = version < 3 ? CStoredBytes().U8(version).Vector({0, 50}).Vector({195, 273}).Str()
                                              : BlockOf(version, 1);
        for (std::size_t length = 0; length < whole.size(); ++length) {
            SCOPED_TRACE(testing::Message() << "version " << int{version} << ", " << length << " bytes");
            container.SetTable(TableOf(Nitrogen()));
            container.useFSCorrection = 1;
            std::istringstream in(whole.substr(0, length));
            EXPECT_EQ(section.Read(in), 0);
            ExpectDefaults();
        }
        std::istringstream in(whole);
        EXPECT_EQ(section.Read(in), 1);
    }
}

// A segment over a grid of the test's own, read from memory.
class CompressibilitySegmentTest : public CompressibilityDataTest {
protected:
    CompressibilitySegmentTest() { z = Grid(18); }

    COwnerSection owner{&manager};
    CCompressibilityData section{&owner, container, BlockB};
    CNumMatrix<double> z;
};

TEST_F(CompressibilitySegmentTest, RowsOutsideTheGridOrTruncatedAreRefusedWithTheGridUnchanged)
{
    CCompressibilitySegment segment(&section, 2, BlockB + 3, z);
    const std::string cases[] = {
        Segment(2, 18, 17, 2),     // rows past the grid
        Segment(2, 18, 4, 2, 3),   // rows of another width
        "\x02" + Segment(2, 18, 4, 2).substr(1),  // a newer version
    };
    for (const std::string& bytes : cases) {
        std::istringstream in(bytes);
        EXPECT_EQ(segment.Read(in), 0);
        SGasPropertyData read;
        read.z = z;
        SGasPropertyData expected;
        expected.z = Grid(18);
        ExpectSameData(read, expected);
    }
    const std::string whole = CStoredBytes().U8(1).U16(2).U16(4).Vector({1, 2}).Vector({3, 4}).Str();
    for (std::size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        std::istringstream in(whole.substr(0, length));
        EXPECT_EQ(segment.Read(in), 0);
        EXPECT_EQ(z.At(4, 0), Cell(4, 0));
        EXPECT_EQ(z.At(5, 1), Cell(5, 1));
    }
    std::istringstream in(whole);
    ASSERT_EQ(segment.Read(in), 1);
    EXPECT_EQ(z.At(4, 0), 1.0);
    EXPECT_EQ(z.At(5, 1), 4.0);
    EXPECT_EQ(z.At(6, 0), Cell(6, 0));
}

TEST_F(CompressibilitySegmentTest, SegmentZeroSizesTheGrid)
{
    CCompressibilitySegment segment(&section, 0, BlockB + 1, z);
    // A 3 x 1 grid (24 bytes of values) from a record of 32 bytes after its version:
    // rows 1 and 2 given, row 0 left without a value.
    const std::string record = CStoredBytes().U8(1).U16(3).U16(1).U16(2).U16(1).Vector({5}).Vector({7}).Str();
    ASSERT_EQ(record.size(), 33u);
    std::istringstream in(record);
    ASSERT_EQ(segment.Read(in), 1);
    ASSERT_EQ(z.GetRows(), 3u);
    ASSERT_EQ(z.GetColumns(), 1u);
    EXPECT_EQ(z.At(0, 0), 0.0);
    EXPECT_EQ(z.At(1, 0), 5.0);
    EXPECT_EQ(z.At(2, 0), 7.0);
}

// Read from a stream rather than a file, segment 0 is all that backs the grid: a grid
// whose values would take more bytes than the stream holds is refused before it is
// allocated, and the grid stays as it was.
TEST_F(CompressibilitySegmentTest, FromAStreamAGridLargerThanTheStreamIsRefused)
{
    CCompressibilitySegment segment(&section, 0, BlockB + 1, z);
    // Version 1, a 3 x 1 grid, row 2 given: 20 bytes after the version byte.
    const std::string shortRecord = CStoredBytes().U8(1).U16(3).U16(1).U16(1).U16(2).Vector({7}).Str();
    ASSERT_EQ(shortRecord.size(), 21u);
    struct SCase {
        const char* name;
        std::string bytes;
    };
    const SCase cases[] = {
        // Version 1, 65535 x 65535 (34 GB of values), no rows from row 0: 9 bytes.
        {"65535 x 65535 in 9 bytes", std::string("\x01\xFF\xFF\xFF\xFF\x00\x00\x00\x00", 9)},
        {"65535 rows without columns", std::string("\x01\xFF\xFF\x00\x00\x00\x00\x00\x00", 9)},
        // 3 x 1 needs 24 bytes; the record holds 23 after its version byte.
        {"one byte short of the grid", shortRecord + std::string(3, '\0')},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.bytes);
        EXPECT_EQ(segment.Read(in), 0);
        SGasPropertyData read;
        read.z = z;
        SGasPropertyData expected;
        expected.z = Grid(18);
        ExpectSameData(read, expected);
    }
    // With the 24th byte the grid is backed.
    std::istringstream in(shortRecord + std::string(4, '\0'));
    ASSERT_EQ(segment.Read(in), 1);
    ASSERT_EQ(z.GetRows(), 3u);
    EXPECT_EQ(z.At(2, 0), 7.0);
}

TEST_F(CompressibilityDataTest, SegmentsFourToEightMayBeMissing)
{
    std::map<std::uint16_t, std::string> blocks = WithBlock(BlockOf(6), 18);
    for (int i = 4; i < 9; ++i)
        blocks.erase(static_cast<std::uint16_t>(BlockB + i + 1));
    WriteFile(7, blocks);
    ASSERT_TRUE(ReadLegacy());
    // The rows of the missing segments keep no value.
    SGasPropertyData expected = Expected(18);
    for (unsigned r = 8; r < 18; ++r)
        for (unsigned c = 0; c < Columns; ++c)
            expected.z.At(r, c) = 0.0;
    ExpectSameData(container.table.GetData(), expected);
}

TEST_F(CompressibilityDataTest, AnUnreadableSegmentFailsOnlyUnderAnOwnerOfVersionSevenOrNewer)
{
    struct SCase {
        const char* name;
        std::uint16_t id;
        std::string bytes;  // empty: the block is missing
    };
    const std::string segmentTwo = Segment(2, 18, 4, 2);
    const SCase cases[] = {
        {"segment 2 missing", BlockB + 3, ""},
        {"segment 2 of version 2", BlockB + 3, "\x02" + segmentTwo.substr(1)},
        {"rows past the grid", BlockB + 3, Segment(2, 18, 17, 2)},
        {"rows of another width", BlockB + 3, Segment(2, 18, 4, 2, 3)},
        {"segment 0 missing", BlockB + 1, ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<std::uint16_t, std::string> blocks = WithBlock(BlockOf(6), 18);
        if (c.bytes.empty())
            blocks.erase(c.id);
        else
            blocks[c.id] = c.bytes;

        WriteFile(7, blocks);
        EXPECT_FALSE(ReadLegacy());
        ExpectDefaults();

        WriteFile(6, blocks);
        ASSERT_TRUE(ReadLegacy());
        const CNumMatrix<double>& z = container.table.GetData().z;
        if (c.id == BlockB + 1) {
            // Without segment 0 the grid has no size, and no rows fit.
            EXPECT_EQ(z.GetRows(), 0u);
            continue;
        }
        ASSERT_EQ(z.GetRows(), 18u);
        EXPECT_EQ(z.At(3, 1), Cell(3, 1));
        EXPECT_EQ(z.At(4, 0), 0.0);  // the refused rows stay as they were
        EXPECT_EQ(z.At(5, 1), 0.0);
        EXPECT_EQ(z.At(6, 0), Cell(6, 0));
    }
}

TEST_F(CompressibilityDataTest, AGridLargerThanTheFileIsRefusedBeforeItIsAllocated)
{
    // A damaged segment 0 of 9 bytes (version, R, C, no rows from row 0): 65535 x 65535
    // would ask for 34 GB; a row count without columns must not allocate rows either.
    const std::pair<std::uint16_t, std::uint16_t> sizes[] = {{65535, 65535}, {65535, 0}, {1, 65535}};
    for (const auto& [rows, columns] : sizes) {
        SCOPED_TRACE(testing::Message() << rows << " x " << columns);
        std::map<std::uint16_t, std::string> blocks = WithBlock(BlockOf(6), 18);
        blocks[BlockB + 1] = CStoredBytes().U8(1).U16(rows).U16(columns).U16(0).U16(0).Str();
        ASSERT_EQ(blocks[BlockB + 1].size(), 9u);
        WriteFile(7, blocks);
        {
            COwnerSection owner(manager, m_spec);
            CCompressibilityData section(&owner, container, BlockB);
            CNumMatrix<double> z = Grid(18);
            CCompressibilitySegment segment(&section, 0, BlockB + 1, z);
            EXPECT_EQ(segment.ReadFromFile(owner.GetFile()), 0);
            EXPECT_EQ(owner.GetFile()->GetLastError(), NSubsetFile::kErrorBlockMismatch);
            SGasPropertyData read;
            read.z = z;
            SGasPropertyData expected;
            expected.z = Grid(18);
            ExpectSameData(read, expected);
        }
        // The whole section fails and leaves no half-read table.
        EXPECT_FALSE(ReadLegacy());
        ExpectDefaults();
    }
}

TEST_F(CompressibilityDataTest, TheSectionIsNeverWritten)
{
    WriteFile(6, WithBlock(BlockOf(6), 9));
    COwnerSection owner(manager, m_spec);
    CCompressibilityData section(&owner, container, BlockB);
    ASSERT_TRUE(section.IsOpen());
    const std::set<std::uint16_t> before = owner.GetFile()->GetBlockIds();
    EXPECT_EQ(section.WriteToFile(owner.GetFile()), 0);
    for (CCoordSubset* segment : section.GetChildren())
        EXPECT_EQ(segment->WriteToFile(owner.GetFile()), 0);
    EXPECT_EQ(owner.GetFile()->GetBlockIds(), before);
    EXPECT_EQ(section.GetChildren().size(), 9u);
    EXPECT_EQ(section.GetChildren()[8]->GetBlockId(), BlockB + 9);
}

TEST_F(CompressibilityDataTest, ResettingTheSectionResetsTheContainer)
{
    WriteFile(6, {});
    COwnerSection owner(manager, m_spec);
    container.SetTable(TableOf(Nitrogen()));
    container.useFSCorrection = 1;
    CCompressibilityData section(&owner, container, 1090);
    ExpectSameData(container.table.GetData(), Nitrogen());  // making it reads nothing
    section.SetDefaults();
    ExpectDefaults();
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
