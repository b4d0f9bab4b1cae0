// Row blocks of a run's file shared between the running test (mode 5) and a window
// (mode 4): the blocks' answer to request 7, the running test's block write that the
// window's block hears of, the window's block write that the running test refuses, and
// the window's views told of the rows the running test saved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

constexpr std::int32_t kWriteRequest = 7;

// Another reader of the run's file: it holds a block's code and asks its holders.
class CProbeReader : public CBaseVXI {
public:
    explicit CProbeReader(Hub* hub) : CBaseVXI(hub) {}
    void OnItemChanged(const SHubCode&, CBaseRequest* argument) override
    {
        if (argument && argument->GetKind() == kWriteRequest)
            ++told;
    }
    int AnswerRequest(const SHubCode&, CBaseRequest&) override { return kNoOpinion; }
    int told = 0;
};

class ScrCollDataBlockSharingTest : public ::testing::Test, protected SFileFixture {
protected:
    // A run's file whose table 0 holds rows 0-2 of two values in block 2000.
    void WriteThreeRows(const std::string& name)
    {
        const auto made = Open(name, 10);
        AddRows(*made, 0, 2, 3);
        ASSERT_TRUE(made->Save(CFileSpec()));
    }
    // The table's block in memory once row 0 was read.
    static CScrCollDataBlock* LoadFirstBlock(CScrCollectedData& data)
    {
        EXPECT_NE(data.GetTable(0).GetRecord(0), nullptr);
        return data.GetTable(0).GetLoadedBlock();
    }
    // Writes what the section holds as the running test saves it.
    static void SaveShared(CScrCollectedData& data)
    {
        CSubsetSave save(data.GetFile());
        ASSERT_TRUE(save.End(data.WriteShared(data.GetFile())));
    }
    static void ExpectRows(CScrCollTableData& table, std::uint32_t count)
    {
        ASSERT_EQ(table.GetTotalRows(), count);
        for (std::uint32_t n = 0; n < count; ++n) {
            const std::uint8_t* row = table.GetRecord(n);
            ASSERT_NE(row, nullptr) << n;
            EXPECT_EQ(ScrRowTime(row), 1000 * n) << n;
            EXPECT_EQ(ScrRowValue(row, 2, 1), static_cast<float>(n) + 0.1f) << n;
        }
    }
};

}  // namespace

TEST_F(ScrCollDataBlockSharingTest, BlockRefusesTheWriteRequestWhileItsDocumentKeepsTheFile)
{
    WriteThreeRows("modes.SVT");
    struct SCase {
        int mode;
        int answer;
    };
    for (const SCase c : {SCase{3, CBaseVXI::kAgree}, SCase{4, CBaseVXI::kRefuse}, SCase{5, CBaseVXI::kRefuse},
                          SCase{8, CBaseVXI::kRefuse}, SCase{9, CBaseVXI::kAgree}, SCase{10, CBaseVXI::kRefuse}}) {
        SCOPED_TRACE(c.mode);
        const auto data = Open("modes.SVT", c.mode);
        ASSERT_EQ(data->GetFileMode(), c.mode);
        CScrCollDataBlock* block = LoadFirstBlock(*data);
        ASSERT_NE(block, nullptr);
        ASSERT_EQ(block->GetCode(), SHubCode(2000, SpecOf("modes.SVT").GetFullPath()));

        // A second reader of the file asks the block's holders through the hub.
        CProbeReader reader(&manager);
        ASSERT_FALSE(manager.AcquireCode(&reader, 2000, block->GetCode().name, 1).IsNull());
        CBaseRequest write(kWriteRequest, 0, 0);
        EXPECT_EQ(manager.Request(&reader, block->GetCode(), write), c.answer);
        // Other kinds and other blocks' codes are the section's concern as ever.
        CBaseRequest other(6, 0, 0);
        EXPECT_EQ(block->AnswerRequest(block->GetCode(), other), CBaseVXI::kNoOpinion);
        EXPECT_EQ(block->AnswerRequest(SHubCode(2001, block->GetCode().name), write), CBaseVXI::kNoOpinion);
    }
}

TEST_F(ScrCollDataBlockSharingTest, WindowsBlockReadsTheRowsTheRunningTestWroteIntoIt)
{
    WriteThreeRows("live.SVT");
    const auto running = Open("live.SVT", 5);
    ASSERT_EQ(running->GetFileMode(), 5);
    ASSERT_NE(LoadFirstBlock(*running), nullptr);
    const auto window = Open("live.SVT", 4);
    ASSERT_EQ(window->GetFileMode(), 4);
    const CScrCollDataBlock* shown = LoadFirstBlock(*window);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->GetRowCount(), 3);

    // Four more rows go into block 2000 of the running test.
    AddRows(*running, 0, 2, 4, 3);
    ASSERT_EQ(running->GetTable(0).GetTotalRows(), 7u);
    {
        CSubsetFile* file = running->GetFile();
        CSubsetSave save(file);
        ASSERT_TRUE(save.End(running->GetTable(0).WriteLoadedBlock(file)));
    }
    // The window's block was refused nothing: it was told and read the block again.
    EXPECT_EQ(window->GetTable(0).GetLoadedBlock(), shown);
    ASSERT_EQ(shown->GetRowCount(), 7);
    EXPECT_EQ(ScrRowTime(shown->GetRow(6)), 6000u);

    // With the section's record the window's table reaches the new rows.
    SaveShared(*running);
    EXPECT_EQ(window->GetTable(0).GetLoadedBlock(), shown);
    ExpectRows(window->GetTable(0), 7);
}

TEST_F(ScrCollDataBlockSharingTest, RunningTestsBlockWritesStraightWhenNoWindowHoldsIt)
{
    WriteThreeRows("alone.SVT");
    const auto running = Open("alone.SVT", 5);
    ASSERT_NE(LoadFirstBlock(*running), nullptr);
    CProbeReader reader(&manager);
    // A holder of another block hears nothing of block 2000.
    ASSERT_FALSE(manager.AcquireCode(&reader, 2001, SpecOf("alone.SVT").GetFullPath(), 1).IsNull());
    AddRows(*running, 0, 2, 2, 3);
    SaveShared(*running);
    EXPECT_EQ(reader.told, 0);

    const auto again = Open("alone.SVT", 3);
    ExpectRows(again->GetTable(0), 5);
}

TEST_F(ScrCollDataBlockSharingTest, WindowNeverWritesItsCopyOfABlockOverTheRunningTests)
{
    WriteThreeRows("guarded.SVT");
    const auto running = Open("guarded.SVT", 5);
    ASSERT_NE(LoadFirstBlock(*running), nullptr);
    const auto window = Open("guarded.SVT", 4);
    CScrCollDataBlock* shown = LoadFirstBlock(*window);
    ASSERT_NE(shown, nullptr);

    // The window's block differs from the file (a row of its own); its write is refused
    // by the running test's block, so the file's rows come back and are written.
    const auto stray = Item(0, 2, 0, 0, 1, 99);
    ASSERT_TRUE(shown->AppendRecord(stray.data() + CScrCollectedData::kItemHeaderBytes, 2));
    ASSERT_EQ(shown->GetRowCount(), 4);
    {
        CSubsetFile* file = window->GetFile();
        CSubsetSave save(file);
        ASSERT_TRUE(save.End(window->GetTable(0).WriteLoadedBlock(file)));
    }
    EXPECT_EQ(shown->GetRowCount(), 3);
    const auto again = Open("guarded.SVT", 3);
    ExpectRows(again->GetTable(0), 3);
    CScrCollDataBlock* stored = LoadFirstBlock(*again);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetRowCount(), 3);
}

TEST_F(ScrCollDataBlockSharingTest, WindowsViewsHearOfTheRowsTheRunningTestSaved)
{
    WriteThreeRows("views.SVT");
    const auto running = Open("views.SVT", 5);
    const auto window = Open("views.SVT", 4);
    std::vector<std::string> told;
    CTableObserver tableView(told, "table 0");
    CTableObserver otherView(told, "table 1");
    CDataObserver summary(told, "summary");
    window->GetTable(0).AddObserver(&tableView);
    window->GetTable(1).AddObserver(&otherView);
    window->AddObserver(&summary);

    AddRows(*running, 0, 2, 3, 3);
    EXPECT_TRUE(told.empty());
    SaveShared(*running);
    // Every table's views, in table order, then the views of the whole data.
    EXPECT_EQ(told, (std::vector<std::string>{"table 0", "table 1", "summary"}));
    ExpectRows(window->GetTable(0), 6);

    // A window that only reads the file for use (mode 3) is not told.
    const auto reader = Open("views.SVT", 3);
    std::vector<std::string> readerTold;
    CTableObserver readerView(readerTold, "reader");
    reader->GetTable(0).AddObserver(&readerView);
    AddRows(*running, 0, 2, 2, 6);
    SaveShared(*running);
    EXPECT_TRUE(readerTold.empty());
    EXPECT_EQ(reader->GetTable(0).GetTotalRows(), 6u);
}

}  // namespace VESTRA_TEST_FILE
