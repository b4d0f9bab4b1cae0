/*
 * Checks a pressure point in memory: which constructor argument lands in which column, access by
 * column index, and what Reset, copying and assignment carry over. The current report index and
 * the assignment flag are treated apart from the measured values. Reset and assignment leave them
 * as they are in the target, while a copy-constructed point starts with 0 and 1. SourcePoint and
 * ExpectSameValues serve both copy tests, and the last test ties the current report index to the
 * exclusion mask.
 */
#include "conditions/points/PressureData.h"

#include <gtest/gtest.h>

namespace VESTRA_TEST_FILE {

namespace {

// The third and fourth arguments are easy to swap, as both are plain doubles: 25.5 goes to column
// 4 and 3.25 to column 2. The first argument fills both column 0 and column 3.
TEST(PressureDataTest, ConstructorTakesVolumeAdsorbedBeforeQuantityDosed)
{
    const double shares[5] = {40.0, 30.0, 20.0, 7.5, 2.5};
    const CPressureData point(101.3, 0.133, 25.5, 3.25, 42, shares);
    EXPECT_EQ(*point.GetColumn(0), 101.3);
    EXPECT_EQ(*point.GetColumn(1), 0.133);
    EXPECT_EQ(*point.GetColumn(2), 3.25);
    EXPECT_EQ(*point.GetColumn(3), 101.3);
    EXPECT_EQ(*point.GetColumn(4), 25.5);
    // The five extra values fill columns 5 to 9 in order, so the array passed in must hold five
    // doubles.
    for (std::uint16_t column = 5; column <= 9; ++column)
        EXPECT_EQ(*point.GetColumn(column), shares[column - 5]);
    EXPECT_EQ(*point.GetColumn(10), 0.0);
    EXPECT_EQ(point.GetElapsedTime(), 42);
    EXPECT_EQ(point.GetStartPressure(), 0.0);
    EXPECT_EQ(point.GetPressureIncrement().GetValue(), 0.0);
    EXPECT_EQ(point.GetDoseIncrement().GetValue(), 0.0);
    EXPECT_EQ(point.GetEquilibrationInterval().GetValue(), 5);
    EXPECT_EQ(point.GetReportCount(), 0);
    EXPECT_EQ(point.GetExclusionMask(), 0u);
    EXPECT_FALSE(point.HasExcludedFlag());
    EXPECT_EQ(point.GetCurrentReportIndex(), 0);
    EXPECT_EQ(point.GetAssignmentFlag(), 1);
}

TEST(PressureDataTest, WithoutExtraColumnsTheSharesAreZero)
{
    // Five different arguments, so a value that strayed into columns 5 to 10 would show.
    const CPressureData point(1, 2, 3, 4, 5);
    for (std::uint16_t column = 5; column <= 10; ++column)
        EXPECT_EQ(*point.GetColumn(column), 0.0);
}

TEST(PressureDataTest, ColumnsByIndex)
{
    CPressureData point;
    // All columns are written before any is read back, so two indices sharing one storage place
    // would fail, as the later write would overwrite the earlier value.
    for (std::uint16_t column = 0; column <= 10; ++column)
        *point.GetColumn(column) = 100.0 + column;
    for (std::uint16_t column = 0; column <= 10; ++column)
        EXPECT_EQ(*point.GetColumn(column), 100.0 + column);
    // Indices past the last column address the fit misfit.
    const CPressureData& constant = point;
    for (const std::uint16_t index : {std::uint16_t{10}, std::uint16_t{11}, std::uint16_t{65535}}) {
        // Addresses are compared, not values: an index past 10 has to give the very same column,
        // through the const overload as well.
        EXPECT_EQ(point.GetColumn(index), point.GetColumn(10)) << index;
        EXPECT_EQ(constant.GetColumn(index), point.GetColumn(10)) << index;
    }
    // Guards the lower border: column 9 must not already fall into the shared last column.
    EXPECT_NE(point.GetColumn(9), point.GetColumn(10));
}

TEST(PressureDataTest, ResetKeepsTheAssignmentBytes)
{
    // Every field gets a value other than its default first, so that each check after Reset can
    // fail.
    CPressureData point(1, 0.5, 2, 3, 60);
    point.SetReportListed(103, true);
    point.SetExcludedFlag(true);
    point.SetExclusionMask(3);
    point.SetStartPressure(0.2);
    point.GetPressureIncrement().SetRawValue(0.05);
    point.GetDoseIncrement().SetRawValue(1.5);
    point.GetEquilibrationInterval().SetRawValue(30);
    point.SetCurrentReportIndex(7);
    point.SetAssignmentFlag(0);
    point.Reset();
    for (std::uint16_t column = 0; column <= 10; ++column)
        EXPECT_EQ(*point.GetColumn(column), 0.0);
    EXPECT_EQ(point.GetElapsedTime(), 0);
    EXPECT_EQ(point.GetReportCount(), 0);
    EXPECT_EQ(point.GetExclusionMask(), 0u);
    EXPECT_FALSE(point.HasExcludedFlag());
    EXPECT_EQ(point.GetStartPressure(), 0.0);
    EXPECT_EQ(point.GetPressureIncrement().GetValue(), 0.0);
    // Compared by address: after Reset the value must still use the shared formatter of its type,
    // not merely one that prints alike.
    EXPECT_EQ(&point.GetPressureIncrement().GetFormatter(), &DPressureRel::StaticFormatter());
    EXPECT_EQ(point.GetDoseIncrement().GetValue(), 0.0);
    EXPECT_EQ(&point.GetDoseIncrement().GetFormatter(), &DDoseIncrement::StaticFormatter());
    // The interval goes back to 5, not to zero as the other values do.
    EXPECT_EQ(point.GetEquilibrationInterval().GetValue(), 5);
    EXPECT_EQ(point.GetCurrentReportIndex(), 7);
    EXPECT_EQ(point.GetAssignmentFlag(), 0);
}

// A point with every field away from its default, so that a field forgotten in a copy is noticed.
// Its index 3 and flag 0 differ from the defaults 0 and 1 for the same reason.
CPressureData SourcePoint()
{
    const double shares[5] = {1, 2, 3, 4, 90};
    CPressureData point(5.5, 0.3, 12.0, 2.0, 17, shares);
    *point.GetColumn(10) = 0.125;
    point.SetReportListed(104, true);
    point.SetReportListed(2007, true);
    point.SetExcludedFlag(true);
    // Bits 0 and 30, the lowest and the highest that stand for a report.
    point.SetExclusionMask(0x40000001u);
    point.SetStartPressure(0.01);
    point.GetPressureIncrement().SetRawValue(0.02);
    point.GetDoseIncrement().SetRawValue(3.0);
    point.GetEquilibrationInterval().SetRawValue(45);
    point.SetCurrentReportIndex(3);
    point.SetAssignmentFlag(0);
    return point;
}

// Compares everything that a copy and an assignment both take over. The current report index and
// the assignment flag are left out on purpose, as the two operations treat them differently; each
// test checks them itself. A new value field belongs here as well.
void ExpectSameValues(const CPressureData& copy, const CPressureData& source)
{
    for (std::uint16_t column = 0; column <= 10; ++column)
        EXPECT_EQ(*copy.GetColumn(column), *source.GetColumn(column)) << column;
    EXPECT_EQ(copy.GetElapsedTime(), source.GetElapsedTime());
    ASSERT_EQ(copy.GetReportCount(), source.GetReportCount());
    for (int position = 0; position < source.GetReportCount(); ++position)
        EXPECT_EQ(copy.GetReportNumber(position), source.GetReportNumber(position));
    EXPECT_EQ(copy.HasExcludedFlag(), source.HasExcludedFlag());
    EXPECT_EQ(copy.GetExclusionMask(), source.GetExclusionMask());
    EXPECT_EQ(copy.GetStartPressure(), source.GetStartPressure());
    EXPECT_EQ(copy.GetPressureIncrement().GetValue(), source.GetPressureIncrement().GetValue());
    EXPECT_EQ(copy.GetDoseIncrement().GetValue(), source.GetDoseIncrement().GetValue());
    EXPECT_EQ(copy.GetEquilibrationInterval().GetValue(), source.GetEquilibrationInterval().GetValue());
}

TEST(PressureDataTest, CopyTakesTheValuesAndStartsWithDefaultAssignmentBytes)
{
    const CPressureData source = SourcePoint();
    const CPressureData copy(source);
    ExpectSameValues(copy, source);
    EXPECT_EQ(copy.GetCurrentReportIndex(), 0);
    EXPECT_EQ(copy.GetAssignmentFlag(), 1);
}

// A point copied into a row of another table stays assigned as that table says.
TEST(PressureDataTest, AssignmentKeepsTheTargetRowsAssignmentBytes)
{
    const CPressureData source = SourcePoint();
    CPressureData row;
    // Neither 9 nor 2 occurs in the source or in the defaults, so the checks below can tell a kept
    // value from a copied or a reset one.
    row.SetCurrentReportIndex(9);
    row.SetAssignmentFlag(2);
    row = source;
    ExpectSameValues(row, source);
    EXPECT_EQ(row.GetCurrentReportIndex(), 9);
    EXPECT_EQ(row.GetAssignmentFlag(), 2);
}

TEST(PressureDataTest, AssignedWhenTheCurrentReportsBitIsSet)
{
    CPressureData point;
    // Only bit 4 is set, so the answer depends on the current index alone: 4 is assigned, 3 is
    // not.
    point.SetExcluded(4, true);
    point.SetCurrentReportIndex(4);
    EXPECT_TRUE(point.IsAssigned());
    point.SetCurrentReportIndex(3);
    EXPECT_FALSE(point.IsAssigned());
    point.SetExcludedFromAll(true);
    point.SetCurrentReportIndex(30);
    EXPECT_TRUE(point.IsAssigned());
    // The mask has all 32 bits set here, so false for 31 shows that the top bit is not consulted,
    // and 32 and 255 show that larger indices do not wrap round to a lower bit.
    for (const std::uint8_t index : {std::uint8_t{31}, std::uint8_t{32}, std::uint8_t{255}}) {
        point.SetCurrentReportIndex(index);
        // The cast makes the message show a number; a std::uint8_t would be streamed as a
        // character.
        EXPECT_FALSE(point.IsAssigned()) << int(index);
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
