// The recording store: block layout, rows per block, the ring of blocks and the copies.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "instrument/demo/ScrRecBlockSet.h"
#include "scripts/records/LittleEndianBytes.h"
#include "tests/instrument/link/LinkTestDoubles.h"

namespace VESTRA_TEST_FILE {

namespace {

// Fills recordings through the store's public calls and reads the copied blocks back byte by byte.
// The tests set the recording count, start a recording with its number of values per row, then
// fill each row through AppendRow's pointer before committing it. A copied block is a 12-byte
// header followed by rows of a four-byte time and one float per value. Time comes from the virtual
// clock, so stored times are exact.
class ScrRecBlockSetTest : public ::testing::Test {
protected:
    ScrRecBlockSetTest() { linktest::SetNow(5000); }
    // Appends rows whose first value is the row's running number.
    void Append(int recording, int rows)
    {
        // Numbering runs on across calls, so a second call continues where the first ended. A null
        // row makes the ASSERT leave this helper only, not the calling test.
        for (int i = 0; i < rows; ++i) {
            std::uint8_t* row = set.AppendRow(recording);
            ASSERT_NE(row, nullptr);
            StoreLE<float>(row + 4, static_cast<float>(appended++));
            set.CommitRow(recording);
        }
    }
    CScopedTickClock clock{&linktest::VirtualNow};
    CScrRecBlockSet set{256};
    int appended = 0;
};

TEST_F(ScrRecBlockSetTest, ABlockOfThreeValuesHoldsSixtyThreeRowsThenTheNextOpens)
{
    set.SetRecordingCount(2);
    set.Restart();
    set.StartRecording(0, 3);
    // The recording started at tick 5000, so rows appended now carry the time 250.
    linktest::SetNow(5250);
    Append(0, 63);
    const std::vector<std::uint8_t> full = set.CopyBlock(0, 0);
    // Three floats and the time make 16-byte rows: 12 + 63 x 16 = 1020, and a 64th row would pass
    // 1024.
    ASSERT_EQ(full.size(), 1020u);
    EXPECT_EQ(LoadLE<std::uint16_t>(full.data() + 2), 3);   // values per row
    EXPECT_EQ(LoadLE<std::uint16_t>(full.data() + 4), 1);   // full
    EXPECT_EQ(LoadLE<std::uint16_t>(full.data() + 8), 63);  // rows
    EXPECT_EQ(LoadLE<std::uint32_t>(ScrRecBlockRow(full.data(), 62)), 250u);
    EXPECT_EQ(LoadLE<float>(ScrRecBlockRow(full.data(), 62) + 4), 62.0f);
    EXPECT_EQ(ScrRecBlockRow(full.data(), 1) - full.data(), 28);

    Append(0, 7);
    const std::vector<std::uint8_t> next = set.CopyBlock(0, 1);
    ASSERT_EQ(next.size(), (7u * 4 + 3) * 4);
    EXPECT_EQ(LoadLE<std::uint16_t>(next.data() + 6), 1);   // sequence
    EXPECT_EQ(LoadLE<float>(ScrRecBlockRow(next.data(), 0) + 4), 63.0f);
    const CScrRecBlockSet::SStatus status = set.GetStatus(0);
    EXPECT_EQ(status.oldest, 0);
    EXPECT_EQ(status.current, 1);
    EXPECT_EQ(status.rows, 7);
}

TEST_F(ScrRecBlockSetTest, AFullRingPushesTheOldestBlockForward)
{
    set.SetRecordingCount(128);  // two blocks each
    set.Restart();
    set.StartRecording(5, 3);
    // Rows 1 to 126 fill blocks 0 and 1; row 127 reuses block 0 under sequence 2, leaving block 1
    // the oldest.
    Append(5, 63 * 2 + 1);
    const CScrRecBlockSet::SStatus status = set.GetStatus(5);
    EXPECT_EQ(status.current, 0);
    EXPECT_EQ(status.oldest, 1);
    EXPECT_EQ(LoadLE<std::uint16_t>(set.CopyBlock(5, 0).data() + 6), 2);
    // This is the ring's capacity, 2 x 63, not the 64 rows still held.
    EXPECT_EQ(set.GetRingRows(5), 126);
}

TEST_F(ScrRecBlockSetTest, CountsAndRecordingNumbersOutOfRangeStartNothing)
{
    set.SetRecordingCount(0);
    EXPECT_EQ(set.GetRecordingCount(), 0);
    set.Restart();
    set.StartRecording(0, 3);
    EXPECT_EQ(set.AppendRow(0), nullptr);
    EXPECT_EQ(set.CopyBlock(0, 0), std::vector<std::uint8_t>(12, 0));

    set.SetRecordingCount(500);
    EXPECT_EQ(set.GetRecordingCount(), 128);
    set.StartRecording(128, 3);
    EXPECT_EQ(set.AppendRow(128), nullptr);
    // One row of 253 values would need 12 + 254 x 4 = 1028 bytes, over the block's 1024.
    set.StartRecording(1, 253);
    EXPECT_EQ(set.AppendRow(1), nullptr);
    set.StartRecording(2, 252);
    ASSERT_NE(set.AppendRow(2), nullptr);
    set.CommitRow(2);
    EXPECT_EQ(set.CopyBlock(2, 0).size(), 1024u);  // one row of 252 values fills the block
}

TEST_F(ScrRecBlockSetTest, StoppingMarksTheCurrentBlocksFullAndEndsAppending)
{
    set.SetRecordingCount(1);
    set.Restart();
    set.StartRecording(0, 1);
    Append(0, 2);
    set.Stop();
    // At one value a row 126 rows would fit, so after two rows only the stop can have set this
    // flag.
    EXPECT_EQ(LoadLE<std::uint16_t>(set.CopyBlock(0, 0).data() + 4), 1);
    EXPECT_EQ(set.AppendRow(0), nullptr);
}

} // namespace

}  // namespace VESTRA_TEST_FILE
