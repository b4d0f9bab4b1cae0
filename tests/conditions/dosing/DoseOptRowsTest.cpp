/*
 * Exercises the row list of a CGasAdsDoseOpt in memory: filling, inserting, removing, clearing,
 * copying, resetting and restoring it, and the texts and checks worked out from its rows. Row
 * makes a heap entry, Fill hands such entries to a block, and Pressures reads the block back as a
 * vector, so a test compares number and order of rows in one step. The pressures serve as the
 * rows' identities. Tests build their own blocks and share no state.
 */
#include "conditions/dosing/GasAdsDoseOpt.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "core/text/Str.h"

namespace VESTRA_TEST_FILE {

namespace {

// The tests never delete this entry: once it is passed to InsertRow, it belongs to the block.
CGasAdsDoseOptEntry* Row(double pressure)
{
    auto* row = new CGasAdsDoseOptEntry;
    row->Pressure.SetRawValue(pressure);
    return row;
}

// Clears first, so one block can serve several cases in turn. Inserting at GetRowCount() appends,
// which keeps the list's order.
void Fill(CGasAdsDoseOpt& block, std::initializer_list<double> pressures)
{
    block.ClearRows();
    for (double pressure : pressures)
        block.InsertRow(Row(pressure), block.GetRowCount());
}

std::vector<double> Pressures(const CGasAdsDoseOpt& block)
{
    std::vector<double> result;
    for (std::uint16_t index = 0; index < block.GetRowCount(); ++index)
        result.push_back(block.GetRow(index)->Pressure.GetValue());
    return result;
}

TEST(DoseOptRows, Defaults)
{
    const CGasAdsDoseOpt block(nullptr);
    EXPECT_EQ(block.GetRowCount(), 0);
    // Unused slots are null; the packing test below relies on the same rule after a removal.
    for (const auto& slot : block.Rows)
        EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(block.LowPressureDoseOn, 0);
    EXPECT_DOUBLE_EQ(block.LowPressureDoseAmount, 0.01);
    EXPECT_DOUBLE_EQ(block.LowPressureDoseUpperLimit, 999.0);
    EXPECT_DOUBLE_EQ(block.SimpleLayoutValue2, 25.0);
    EXPECT_EQ(block.GetVersionMember(), 0);

    const CGasAdsDoseOptEntry row;
    EXPECT_DOUBLE_EQ(row.Pressure.GetValue(), 0.1);
    // Compared with a default-constructed quantity instead of a number, so the expectation follows
    // that type's own default.
    EXPECT_DOUBLE_EQ(row.DoseAmount.GetValue(), DDoseIncrement().GetValue());
    EXPECT_DOUBLE_EQ(row.DosePercent, 10.0);
    EXPECT_EQ(row.DoseType, CGasAdsDoseOptEntry::FixedAmount);
}

TEST(DoseOptRows, InsertRemoveAndClearKeepSlotsPacked)
{
    CGasAdsDoseOpt block(nullptr);
    Fill(block, {0.1, 0.5});
    // Inserting at 1 pushes 0.5 from slot 1 to slot 2; removing slot 0 then moves 0.3 and 0.5 down
    // again. Slot 2 must become null, or it would still point to the row now held in slot 1.
    block.InsertRow(Row(0.3), 1);
    EXPECT_EQ(Pressures(block), (std::vector<double>{0.1, 0.3, 0.5}));
    block.RemoveRow(0);
    EXPECT_EQ(Pressures(block), (std::vector<double>{0.3, 0.5}));
    EXPECT_EQ(block.Rows[2], nullptr);
    block.RemoveRow(5);  // out of range: nothing happens
    EXPECT_EQ(block.GetRowCount(), 2);
    block.ClearRows();
    EXPECT_EQ(block.GetRowCount(), 0);
    EXPECT_EQ(block.Rows[0], nullptr);
}

TEST(DoseOptRows, NoEleventhRow)
{
    CGasAdsDoseOpt block(nullptr);
    // The first ten inserts use indexes 0 to 9. The eleventh asks for index 10, past the last
    // slot, and the count stays at 10.
    for (int index = 0; index < 11; ++index)
        block.InsertRow(Row(0.01 * (index + 1)), block.GetRowCount());
    EXPECT_EQ(block.GetRowCount(), 10);
}

TEST(DoseOptRows, RisingRowCount)
{
    struct SCase {
        // The list does not own its numbers. The arrays behind it live as long as the cases array,
        // so a case must not outlive this test.
        std::initializer_list<double> pressures;
        std::uint16_t rising;
    };
    // The count is the length of the leading run in which no pressure is lower than the one
    // before. 0.1, 0.3, 0.5, 0.3, 0.1 gives 3, because the fall to 0.3 ends the run; 0.2, 0.2, 0.1
    // gives 2, because an equal pressure does not end it.
    const SCase cases[] = {
        {{}, 0}, {{0.4}, 1}, {{0.1, 0.3, 0.5, 0.3, 0.1}, 3}, {{0.5, 0.3}, 1}, {{0.1, 0.2, 0.3}, 3}, {{0.2, 0.2, 0.1}, 2},
    };
    CGasAdsDoseOpt block(nullptr);
    for (const SCase& c : cases) {
        Fill(block, c.pressures);
        EXPECT_EQ(block.GetRisingRowCount(), c.rising) << c.pressures.size();
    }
}

TEST(DoseOptRows, ResetDropsRowsAndRestoresDefaults)
{
    CGasAdsDoseOpt block(nullptr);
    Fill(block, {0.1, 0.2});
    // Both switches are moved off their defaults, so the checks after Reset cannot pass by chance.
    block.LowPressureDoseOn = 1;
    block.SimpleLayoutSwitch1 = 1;
    EXPECT_EQ(block.Reset(), 0);
    EXPECT_EQ(block.GetRowCount(), 0);
    EXPECT_EQ(block.LowPressureDoseOn, 0);
    EXPECT_EQ(block.SimpleLayoutSwitch1, 0);
}

TEST(DoseOptRows, CopiesOwnTheirRows)
{
    CGasAdsDoseOpt block(nullptr);
    Fill(block, {0.1, 0.2});
    CGasAdsDoseOpt copy(block);
    // Editing the source after copying shows that the copy has its own row: with a shared pointer
    // it would read 0.9, not 0.1.
    block.GetRow(0)->Pressure.SetRawValue(0.9);
    EXPECT_DOUBLE_EQ(copy.GetRow(0)->Pressure.GetValue(), 0.1);
    CGasAdsDoseOpt assigned(nullptr);
    assigned = copy;
    // The assigned block is read only after its source has been cleared, so rows shared by the
    // assignment would be gone here.
    copy.ClearRows();
    EXPECT_EQ(Pressures(assigned), (std::vector<double>{0.1, 0.2}));
}

TEST(DoseOptRows, SnapshotRestoresRowsAfterAnEdit)
{
    CGasAdsDoseOpt block(nullptr);
    Fill(block, {0.1, 0.2});
    ASSERT_TRUE(block.PushSnapshot());
    // After the removal, row 0 is the former 0.2 row, and that one is set to 0.7. Both the count
    // and a surviving row have changed, so the snapshot must hold row contents, not just pointers.
    block.RemoveRow(0);
    block.GetRow(0)->Pressure.SetRawValue(0.7);
    ASSERT_TRUE(block.RestoreSnapshot());
    EXPECT_EQ(Pressures(block), (std::vector<double>{0.1, 0.2}));
}

TEST(DoseOptRows, ListTextShowsPressureAndDose)
{
    CGasAdsDoseOptEntry row;
    row.Pressure.SetRawValue(0.25);
    row.DoseType = CGasAdsDoseOptEntry::Percentage;
    row.DosePercent = 12.5;
    EXPECT_NE(row.GetListText(false).ToUtf8().find("12.50 %"), std::string::npos);
    // With true the pressure is listed as absolute: the row's 0.25 is expected as 250. The rfind
    // from position 0 matches only at the start, so the pressure must come first in the text.
    DPressureAbs absolute;
    absolute.SetRawValue(250.0);
    EXPECT_EQ(row.GetListText(true).ToUtf8().rfind(absolute.FormatWithUnits().ToUtf8(), 0), 0u);
    row.DoseType = CGasAdsDoseOptEntry::FixedAmount;
    EXPECT_NE(row.GetListText(false).ToUtf8().find(row.DoseAmount.FormatWithUnits().ToUtf8()), std::string::npos);
}

TEST(DoseOptRows, RowsBelowTheMinimumDose)
{
    CGasAdsDoseOpt block(nullptr);
    const double amounts[] = {0.1, 0.2, 0.5};
    for (double amount : amounts) {
        auto* row = new CGasAdsDoseOptEntry;
        row->DoseAmount.SetRawValue(amount);
        block.InsertRow(row, block.GetRowCount());
    }
    // A dose amount of 0 would be below any positive minimum, but this row doses by percentage, so
    // its number 4 must not be reported.
    auto* percent = new CGasAdsDoseOptEntry;
    percent->DoseType = CGasAdsDoseOptEntry::Percentage;
    percent->DoseAmount.SetRawValue(0.0);
    block.InsertRow(percent, block.GetRowCount());
    // The single-precision 0.2 lies just above the double 0.2, so a dose of exactly
    // 0.2 counts as below it.
    EXPECT_EQ(block.RowsBelowMinimumDose(1.0), (std::vector<std::uint16_t>{1, 2}));
    // The results are row numbers counted from 1: amounts 0.1 and 0.2 sit in slots 0 and 1 and are
    // reported as 1 and 2. At 3.0 the minimum has dropped so far that even 0.1 is no longer below
    // it.
    EXPECT_EQ(block.RowsBelowMinimumDose(0.5), (std::vector<std::uint16_t>{1, 2}));
    EXPECT_EQ(block.RowsBelowMinimumDose(3.0), (std::vector<std::uint16_t>{}));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
