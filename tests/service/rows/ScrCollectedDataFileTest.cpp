// Rows kept in the run's file: read back across blocks, one block in memory per table,
// saved before a block leaves memory, seen by a second document on the file, and
// stored blocks that do not match their table refused.
#include <gtest/gtest.h>

#include "service/rows/ScrCollDataBlock.h"
#include "service/rows/ScrCollTableData.h"
#include "service/rows/ScrRow.h"
#include "storage/hub/BaseRequest.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subset/SubsetSave.h"
#include "tests/service/rows/ScrRowsFixture.h"

namespace VESTRA_TEST_FILE {

using namespace scr_rows;

namespace {

// gtest builds a new fixture object for each test, so every test has its own folder and manager.
// Documents opened in a test body are destroyed before both.
class ScrCollectedDataFileTest : public ::testing::Test, protected SFileFixture {
protected:
    // Checks rows against the formula Item writes: with 3 values, row 7 has time 7000 and last
    // column 7.2. An empty table passes without a check, so callers that need rows must assert
    // their number themselves.
    static void ExpectRowsInOrder(CScrCollTableData& table, std::uint16_t values)
    {
        for (std::uint32_t n = 0; n < table.GetTotalRows(); ++n) {
            const std::uint8_t* row = table.GetRecord(n);
            ASSERT_NE(row, nullptr) << n;
            ASSERT_EQ(ScrRowTime(row), 1000 * n) << n;
            ASSERT_EQ(ScrRowValue(row, values, values - 1), static_cast<float>(n) + (values - 1) / 10.0f) << n;
        }
    }
};

}  // namespace

TEST_F(ScrCollectedDataFileTest, RowsComeBackInOrderAcrossBlocks)
{
    const auto data = Open("run.smp", 10);
    ASSERT_EQ(data->GetFileMode(), 10);
    // 7,052 rows of 3 values at 3,521 rows a block give blocks of 3,521, 3,521 and 10 rows.
    AddRows(*data, 0, 3, 2 * 3521 + 10);
    ASSERT_EQ(data->GetTable(0).GetBlocks().size(), 3u);
    ExpectRowsInOrder(data->GetTable(0), 3);
    ASSERT_TRUE(data->Save(CFileSpec()));

    const auto again = Open("run.smp", 10);
    ASSERT_EQ(again->GetTable(0).GetTotalRows(), 2u * 3521 + 10);
    // The row total comes from the table record alone. No block is in memory until a row is asked
    // for.
    EXPECT_EQ(again->GetTable(0).GetLoadedBlock(), nullptr);
    ExpectRowsInOrder(again->GetTable(0), 3);
}

TEST_F(ScrCollectedDataFileTest, AlternatingTwoTablesKeepsOneBlockEach)
{
    const auto data = Open("two.smp", 10);
    AddRows(*data, 0, 1, 7041 + 5);
    AddRows(*data, 1, 2, 4694 + 5);
    ASSERT_TRUE(data->Save(CFileSpec()));
    CScrCollTableData& a = data->GetTable(0);
    CScrCollTableData& b = data->GetTable(1);
    // Appending left the second block of each table in memory. Reading row 1 brings the first one
    // back, so the pointers are taken only after this.
    ASSERT_NE(a.GetRecord(1), nullptr);
    ASSERT_NE(b.GetRecord(1), nullptr);
    const CScrCollDataBlock* blockA = a.GetLoadedBlock();
    const CScrCollDataBlock* blockB = b.GetLoadedBlock();
    // Rows 0 to 99 lie in the first block of both tables, so switching between the tables must not
    // replace either block.
    for (std::uint32_t n = 0; n < 100; ++n) {
        ASSERT_EQ(ScrRowTime(a.GetRecord(n)), 1000 * n);
        ASSERT_EQ(ScrRowTime(b.GetRecord(n)), 1000 * n);
    }
    EXPECT_EQ(a.GetLoadedBlock(), blockA);
    EXPECT_EQ(b.GetLoadedBlock(), blockB);
}

TEST_F(ScrCollectedDataFileTest, RunningTestSavesABlockBeforeItLeavesMemory)
{
    const auto data = Open("live.smp", 5);
    ASSERT_EQ(data->GetFileMode(), 5);
    // Save is not called here, so the 7,041 rows of the first block can be read back only if
    // starting the second block stored them.
    AddRows(*data, 0, 1, 7041 + 3);
    // The first block went to the file when the second was started.
    ExpectRowsInOrder(data->GetTable(0), 1);
}

TEST_F(ScrCollectedDataFileTest, SecondDocumentSeesNewRowsAfterTheNotification)
{
    const auto running = Open("shared.smp", 5);
    AddRows(*running, 2, 2, 3);
    ASSERT_TRUE(running->WriteShared(running->GetFile()));
    const auto viewer = Open("shared.smp", 4);
    ASSERT_EQ(viewer->GetFileMode(), 4);
    ASSERT_EQ(viewer->GetTable(2).GetTotalRows(), 3u);

    // Numbering goes on at row 3, so the times run from 0 to 6000 without a break over both
    // batches.
    AddRows(*running, 2, 2, 4, 3);
    // Until the running document writes again, the viewer keeps the total it read on opening.
    EXPECT_EQ(viewer->GetTable(2).GetTotalRows(), 3u);
    {
        // End receives the result of WriteShared, and the viewer, which is not reopened, must show
        // 3 + 4 rows afterwards.
        CSubsetSave save(running->GetFile());
        ASSERT_TRUE(save.End(running->WriteShared(running->GetFile())));
    }
    EXPECT_EQ(viewer->GetTable(2).GetTotalRows(), 7u);
    ExpectRowsInOrder(viewer->GetTable(2), 2);
}

TEST_F(ScrCollectedDataFileTest, StoredBlockThatDisagreesWithItsTableIsNotRead)
{
    {
        const auto data = Open("bad.smp", 10);
        AddRows(*data, 0, 2, 4);
        ASSERT_TRUE(data->Save(CFileSpec()));
    }
    struct SCase {
        std::uint16_t rows, values;
    };
    // Block 2000 holds 4 rows of 2 values. The first case changes only the row count, the second
    // only the row size.
    for (const SCase c : {SCase{5, 2}, SCase{4, 3}}) {
        const auto data = Open("bad.smp", 10);
        // The table claims another row count or row size than block 2000 holds.
        std::vector<std::uint8_t> table{1};
        PutU16(table, 1);
        PutU16(table, 2000);
        PutU16(table, c.rows);
        PutU32(table, c.rows);
        PutU16(table, c.values);
        std::istringstream in(std::string(table.begin(), table.end()), std::ios::binary);
        // The record is consistent in itself, so reading it succeeds. The mismatch comes to light
        // only when a row needs the block.
        ASSERT_TRUE(data->GetTable(0).Read(in));
        for (std::uint32_t n = 0; n < c.rows; ++n)
            EXPECT_EQ(data->GetTable(0).GetRecord(n), nullptr) << c.rows << " " << n;
        // The row count as result means that no row was found. Time 0 would have matched row 0 if
        // the block had been accepted.
        EXPECT_EQ(data->GetTable(0).FindRecordAt(0), c.rows);
    }
}

}  // namespace VESTRA_TEST_FILE
