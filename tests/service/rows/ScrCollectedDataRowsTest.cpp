// Rows of a run: data items appended by segment, blocks and their ids, observers, rows
// read back across blocks and files, and the unsafe inputs that are refused.
#include <gtest/gtest.h>

#include <sstream>

#include "service/rows/ScrCollDataBlock.h"
#include "service/rows/ScrCollTableData.h"
#include "service/rows/ScrRow.h"
#include "storage/subset/SubsetFile.h"
#include "tests/service/rows/ScrRowsFixture.h"

namespace VESTRA_TEST_FILE {

using namespace scr_rows;

namespace {

// A section without a file. The cast gives make_unique a typed null pointer, which selects the
// constructor taking a CCoordSubset.
std::unique_ptr<CScrCollectedData> Section()
{
    return std::make_unique<CScrCollectedData>(static_cast<CCoordSubset*>(nullptr));
}

}  // namespace

TEST(ScrCollectedDataRows, DataItemsAppendOnlyRowsNotTaken)
{
    struct SCase {
        std::uint16_t table, segment, rows, last;
        std::uint32_t appended;
        std::uint16_t expectedSegment;
    };
    // An item repeats its segment from the first row, so only rows beyond those already taken are
    // new: 4 rows, the same 4 again, then 7 and 9 append 4, 0, 3 and 2. The fourth item is marked
    // as the last of segment 0, so segment 1 is expected next. The fifth brings segment 0 again,
    // and the expected segment goes back to 0.
    const SCase cases[] = {
        {0, 0, 4, 0, 4, 0}, {0, 0, 4, 0, 0, 0}, {0, 0, 7, 0, 3, 0}, {0, 0, 9, 1, 2, 1},
        {0, 0, 2, 0, 2, 0},  // another segment than the one expected: all its rows
        {0, 1, 3, 0, 3, 1},  {200, 0, 5, 0, 0, 1},
    };
    const auto data = Section();
    std::uint32_t total = 0;
    for (const SCase& c : cases) {
        Add(*data, Item(c.table, 2, c.last, c.segment, c.rows));
        // Table 0 is examined in every case, so the last one also shows that an item for table 200
        // leaves table 0 and its segment alone.
        const std::uint32_t now = data->GetTable(0).GetTotalRows();
        EXPECT_EQ(now - total, c.appended) << c.segment << " " << c.rows;
        EXPECT_EQ(data->GetLastSegment(0), c.expectedSegment);
        total = now;
    }
    EXPECT_EQ(data->GetValuesPerRecord(0), 2);
    // Table 200 went nowhere, and index 128 or more reads table 0.
    EXPECT_EQ(&data->GetTable(200), &data->GetTable(0));
    for (std::uint16_t t = 1; t < 128; ++t)
        ASSERT_EQ(data->GetTable(t).GetTotalRows(), 0u);
}

TEST(ScrCollectedDataRows, RowsPerBlockByRowSize)
{
    struct SCase {
        std::uint16_t values;
        std::uint32_t rowsPerBlock;
    };
    // A row takes 4 bytes for the time and 4 for each value: 8, 12, 16 and 184 bytes here. In all
    // four cases the last row is the one that carries the block past 56,320 bytes, for example
    // 7,040 x 8 = 56,320 and one row more.
    for (const SCase c : {SCase{1, 7041}, SCase{2, 4694}, SCase{3, 3521}, SCase{45, 307}}) {
        const auto data = Section();
        AddRows(*data, 0, c.values, c.rowsPerBlock);
        const CScrCollTableData& table = data->GetTable(0);
        ASSERT_EQ(table.GetBlocks().size(), 1u) << c.values;
        if (c.values == 3) {
            // 3,521 rows of 16 bytes are 56,336 bytes used. The capacity is the next multiple of
            // 1,024.
            EXPECT_EQ(table.GetLoadedBlock()->GetUsed(), 56336);
            EXPECT_EQ(table.GetLoadedBlock()->GetCapacity(), 57344);
        }
        // One row more must open a second block and leave the row count of the first as it was.
        AddRows(*data, 0, c.values, 1, c.rowsPerBlock);
        EXPECT_EQ(table.GetBlocks().size(), 2u) << c.values;
        EXPECT_EQ(table.GetBlocks()[0].rowCount, c.rowsPerBlock);
        EXPECT_EQ(table.GetTotalRows(), c.rowsPerBlock + 1);
    }
}

TEST(ScrCollectedDataRows, BlockIdsFollowTheHighestLastBlock)
{
    const auto data = Section();
    AddRows(*data, 0, 1, 3);
    AddRows(*data, 1, 1, 1);
    // Table 0 already holds 3 rows, so its first block takes 7,038 of these and the other 3 start
    // a new block. Its id follows 2001, the last block of table 1, not table 0's own 2000.
    AddRows(*data, 0, 1, 7041, 3);
    EXPECT_EQ(data->GetTable(0).GetBlocks()[0].blockId, 2000);
    EXPECT_EQ(data->GetTable(1).GetBlocks()[0].blockId, 2001);
    EXPECT_EQ(data->GetTable(0).GetBlocks()[1].blockId, 2002);
    EXPECT_EQ(data->NextFreeBlockId(), 2003);
}

TEST(ScrCollectedDataRows, NoBlockIdLeftDropsTheRowButCountersAdvance)
{
    const auto data = Section();
    // A file whose table 5 ends with block 2999.
    std::vector<std::uint8_t> table{1};
    PutU16(table, 1);
    PutU16(table, 2999);
    PutU16(table, 1);
    PutU32(table, 1);
    PutU16(table, 1);
    std::istringstream in(std::string(table.begin(), table.end()), std::ios::binary);
    ASSERT_TRUE(data->GetTable(5).Read(in));
    // Zero means that no id is left: 2999 is the highest one given out.
    EXPECT_EQ(data->NextFreeBlockId(), 0);
    // Table 0 has no block yet, so its first row already needs an id.
    Add(*data, Item(0, 1, 0, 0, 3));
    EXPECT_EQ(data->GetTable(0).GetTotalRows(), 0u);
    // The rows count as taken although none was stored, so the same three rows sent again would
    // not be new.
    EXPECT_EQ(data->GetTaken(0), 3);
}

TEST(ScrCollectedDataRows, ObserversOfTheTableHearFirst)
{
    const auto data = Section();
    std::vector<std::string> log;
    CTableObserver t1(log, "t1"), t2(log, "t2");
    CDataObserver d1(log, "d1");
    // The section's observer is registered before those of the table, so the expected log reflects
    // the rank of the two lists and not the order of registration.
    data->AddObserver(&d1);
    data->GetTable(4).AddObserver(&t1);
    data->GetTable(4).AddObserver(&t2);
    Add(*data, Item(4, 1, 0, 0, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"t1", "t2", "d1"}));
    log.clear();
    // Nobody observes table 5 itself, but the section's observers hear of rows in any table.
    Add(*data, Item(5, 1, 0, 0, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"d1"}));
}

TEST(ScrCollectedDataRows, TableObserverSlots)
{
    CScrCollTableData table(nullptr);
    std::vector<std::string> log;
    // The table is handed plain pointers, so this vector owns the observers and keeps them alive
    // while they are notified.
    std::vector<std::unique_ptr<CTableObserver>> observers;
    for (int i = 1; i <= 11; ++i) {
        observers.push_back(std::make_unique<CTableObserver>(log, std::to_string(i)));
        table.AddObserver(observers.back().get());
    }
    // There are ten slots. The eleventh observer is left out without an error, and the first ten
    // stay.
    EXPECT_EQ(table.GetObserverCount(), 10u);
    table.NotifyObservers();
    EXPECT_EQ(log.size(), 10u);
    EXPECT_EQ(log.back(), "10");

    CScrCollTableData four(nullptr);
    for (int i = 0; i < 4; ++i)
        four.AddObserver(observers[i].get());
    four.RemoveObserver(observers[1].get());
    four.RemoveObserver(observers[9].get());  // not registered: nothing changes
    log.clear();
    four.NotifyObservers();
    // Removing the second of four moves the last into its slot, so 1, 2, 3, 4 becomes 1, 4, 3 and
    // slot 3 is empty.
    EXPECT_EQ(log, (std::vector<std::string>{"1", "4", "3"}));
    EXPECT_EQ(four.GetObserver(3), nullptr);
}

TEST(ScrCollectedDataRows, DataObserverRemovalKeepsOrder)
{
    const auto data = Section();
    std::vector<std::string> log;
    CDataObserver a(log, "a"), b(log, "b"), c(log, "c");
    for (CDataObserver* o : {&a, &b, &c, &b})
        data->AddObserver(o);
    // An observer can be registered twice, and one removal takes out only its first entry. The
    // rest close up in order: a, b, c, b becomes a, c, b, unlike the slots of a table, where the
    // last entry fills the gap.
    data->RemoveObserver(&b);
    Add(*data, Item(0, 1, 0, 0, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "b"}));
}

TEST(ScrCollectedDataRows, FindRecordAt)
{
    const auto data = Section();
    AddRows(*data, 0, 1, 5);  // times 0, 1000, ... 4000
    CScrCollTableData& table = data->GetTable(0);
    EXPECT_EQ(table.FindRecordAt(0), 0u);
    // The result is the first row at or after the time: 1500 lies between rows 1 and 2 and gives
    // 2. Past the last row, at 4001, it is the row count.
    EXPECT_EQ(table.FindRecordAt(1500), 2u);
    EXPECT_EQ(table.FindRecordAt(4000), 4u);
    EXPECT_EQ(table.FindRecordAt(4001), 5u);
}

// ---- Mends: unsafe input ----------------------------------------------------------

TEST(ScrCollectedDataRows, ShortItemsAreIgnoredAndOnlyWholeRowsTaken)
{
    const auto data = Section();
    std::vector<std::uint8_t> item = Item(0, 2, 0, 0, 4);
    // The head of an item is six 16-bit fields, 12 bytes, so 11 bytes cannot even name the table.
    data->AddDataItem(item.data(), 11);
    EXPECT_EQ(data->GetTable(0).GetTotalRows(), 0u);
    // Two and a half rows arrived of the four announced.
    data->AddDataItem(item.data(), 12 + 12 * 2 + 6);
    EXPECT_EQ(data->GetTable(0).GetTotalRows(), 2u);
    // The count follows the rows that arrived, not the four announced. Otherwise the repeated item
    // would bring nothing new and rows 2 and 3 would be lost.
    EXPECT_EQ(data->GetTaken(0), 2);
    // The next reply repeats the segment whole: the missing rows follow in order.
    Add(*data, item);
    ASSERT_EQ(data->GetTable(0).GetTotalRows(), 4u);
    // Time 3000 in the last row shows that the repeat added rows 2 and 3 and not rows 0 and 1 once
    // more.
    EXPECT_EQ(ScrRowTime(data->GetTable(0).GetRecord(3)), 3000u);
}

TEST(ScrCollectedDataRows, RowsOfAnotherSizeAreNotAppended)
{
    const auto data = Section();
    Add(*data, Item(0, 3, 0, 0, 2));
    // The first item fixed the row size at 3 values. Of these five rows two count as taken
    // already, and the other three are not stored because they have 2 values, yet the count still
    // moves on to 5.
    Add(*data, Item(0, 2, 0, 0, 5));
    EXPECT_EQ(data->GetTable(0).GetTotalRows(), 2u);
    EXPECT_EQ(data->GetTaken(0), 5);
    EXPECT_EQ(data->GetTable(0).GetValuesPerRecord(), 3);
    EXPECT_EQ(data->GetValuesPerRecord(0), 3);
}

TEST(ScrCollectedDataRows, LongRowsGrowTheBufferUntilTheyFit)
{
    const auto data = Section();
    // 600 values: 2,404 bytes a row, three growth steps for the first.
    Add(*data, Item(0, 600, 0, 0, 3));
    const CScrCollTableData& table = data->GetTable(0);
    ASSERT_EQ(table.GetTotalRows(), 3u);
    // Three rows of 2,404 bytes need 7,212 bytes, and the buffer grows in steps of 1,024 until
    // they fit, which gives 8,192.
    EXPECT_EQ(table.GetLoadedBlock()->GetCapacity(), 8192);
    EXPECT_EQ(ScrRowValue(data->GetTable(0).GetRecord(2), 600, 599), 2.0f + 59.9f);
    // 16,000 values: 64,004 bytes, one row a block; the second row needs a new block.
    const auto huge = Section();
    Add(*huge, Item(1, 16000, 0, 0, 2));
    EXPECT_EQ(huge->GetTable(1).GetTotalRows(), 2u);
    EXPECT_EQ(huge->GetTable(1).GetBlocks().size(), 2u);
    // 16,400 values would pass 65,535 bytes in any block: dropped.
    const auto over = Section();
    // 4 + 16,400 x 4 = 65,604 bytes for a single row.
    Add(*over, Item(2, 16400, 0, 0, 1));
    EXPECT_EQ(over->GetTable(2).GetTotalRows(), 0u);
}

TEST(ScrCollectedDataRows, ColumnsBeyondTheRowAreAbsent)
{
    const auto data = Section();
    Add(*data, Item(0, 2, 0, 0, 1));
    const std::uint8_t* row = data->GetTable(0).GetRecord(0);
    // The bytes of a row do not tell how many values it has, so the caller passes the number, and
    // columns run from 0 to one below it.
    EXPECT_EQ(ScrRowValue(row, 2, 1), 0.1f);
    EXPECT_FALSE(ScrRowValue(row, 2, 2).has_value());
    // A null row gives no value, so the result of GetRecord can be passed on unchecked.
    EXPECT_FALSE(ScrRowValue(nullptr, 2, 0).has_value());
    EXPECT_EQ(data->GetTable(0).GetRecord(1), nullptr);
}

TEST(ScrCollectedDataRows, BlockBodyBeyondSixteenBitsOrStreamFails)
{
    struct SCase {
        std::uint16_t rows, values;
        std::size_t bytesPresent;
    };
    // The first body is complete, but 1,000 rows of 84 bytes pass 65,535. The second needs 36
    // bytes and has 35. The third announces over 17 billion bytes, a product whose low 16 bits are
    // all zero, so a size cut to 16 bits would look empty.
    for (const SCase c : {SCase{1000, 20, 84000}, SCase{3, 2, 35}, SCase{0xFFFF, 0xFFFF, 16}}) {
        std::vector<std::uint8_t> body{1};
        PutU16(body, c.rows);
        PutU16(body, c.values);
        // The 5 bytes are the version, the row count and the value count. The rows themselves are
        // zeros.
        body.resize(5 + c.bytesPresent);
        CScrCollDataBlock block(2000, 0, nullptr);
        std::istringstream in(std::string(body.begin(), body.end()), std::ios::binary);
        EXPECT_FALSE(block.Read(in)) << c.rows;
        // A refused block must not keep the row count it read from the head.
        EXPECT_EQ(block.GetRowCount(), 0) << c.rows;
    }
}

}  // namespace VESTRA_TEST_FILE
