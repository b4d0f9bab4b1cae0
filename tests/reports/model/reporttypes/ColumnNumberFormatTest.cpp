// A quantity's number format given to a table column.
#include <gtest/gtest.h>

#include "core/quantities/NumberFormat.h"
#include "reports/model/reporttypes/ColumnNumberFormat.h"
#include "reports/model/tables/TableColumnInfo.h"

namespace VESTRA_TEST_FILE {

// The quantity's format and the column each have their own kind constants, so the mode has to be
// translated and cannot simply be copied.
TEST(ColumnNumberFormat, MapsEachKindOntoTheColumnKinds)
{
    struct Case {
        int mode;
        int expectedKind;
    };
    const Case cases[] = {
        {number_format_mode::Fixed, kNumberFixed},
        {number_format_mode::Scientific, kNumberExponential},
        {number_format_mode::Significant, kNumberGeneral},
    };
    for (const Case& c : cases) {
        STableColumnInfo column;
        // A new column already has kind kNumberFixed. The odd value 99 makes sure that the Fixed
        // case passes only if the kind is really set.
        column.numberKind = 99;
        // The fields are width 9, decimals 3, the mode, the upper and lower thresholds, and the
        // exponent decimals. The thresholds are given here although these modes must leave the
        // column's at 0.
        SetColumnNumberFormat(column, SNumberFormat{9, 3, c.mode, 1e4, 1e-3, 2});
        EXPECT_EQ(column.numberKind, c.expectedKind) << c.mode;
        EXPECT_EQ(column.decimals, 3) << c.mode;
        EXPECT_EQ(column.fieldWidth, 9) << c.mode;
        EXPECT_EQ(column.upperThreshold, 0.0) << c.mode;  // thresholds only for automatic
    }
}

TEST(ColumnNumberFormat, AutomaticTakesTheThresholdsAndExponentDecimals)
{
    STableColumnInfo column;
    // Each field has a different value, so two swapped assignments cannot go unnoticed.
    SetColumnNumberFormat(column, SNumberFormat{12, 4, number_format_mode::Automatic, 1e5, 1e-2, 3});
    EXPECT_EQ(column.numberKind, kNumberAutomatic);
    EXPECT_EQ(column.fieldWidth, 12);
    EXPECT_EQ(column.decimals, 4);
    EXPECT_EQ(column.upperThreshold, 1e5);
    EXPECT_EQ(column.lowerThreshold, 1e-2);
    EXPECT_EQ(column.exponentDecimals, 3);
}

// Mode 5 matches no known kind. The width 7 is taken, but the 6 decimals are not: kind and
// decimals keep the column's own defaults, fixed with 2.
TEST(ColumnNumberFormat, AnUnknownKindSetsOnlyTheWidth)
{
    STableColumnInfo column;
    SetColumnNumberFormat(column, SNumberFormat{7, 6, 5, 0.0, 0.0, 0});
    EXPECT_EQ(column.fieldWidth, 7);
    EXPECT_EQ(column.numberKind, kNumberFixed);
    EXPECT_EQ(column.decimals, 2);
}

}  // namespace VESTRA_TEST_FILE
