// Rows wrapped into side-by-side blocks, and the exponent of a number cell, worked by hand.
#include <gtest/gtest.h>

#include "reports/output/tables/CellExponent.h"
#include "reports/output/tables/TableBlocks.h"

namespace VESTRA_TEST_FILE {

namespace {

TEST(TableBlocks, RowsShareTheBlocksTheItemHolds)
{
    const struct {
        std::int32_t item, columns, rows;
        bool wrap;
        STableBlocks expected;
    } cases[] = {
        // Room for 4 blocks of 100: 10 rows give 3 rows per block and 4 blocks; gap 5/3.
        {405, 100, 10, true, {4, 1, 3, 1}},
        // Room for 6: 2 rows per block and 5 blocks; gap 0; (600 - 500) / 2 = 50.
        {600, 100, 10, true, {5, 0, 2, 50}},
        // Without the option: one block, centred.
        {600, 100, 10, false, {1, 0, 10, 250}},
        // Less room than one block's width.
        {150, 100, 10, true, {1, 0, 10, 25}},
        // No rows: one block.
        {600, 100, 0, true, {1, 0, 0, 250}},
        // No shown columns.
        {600, 0, 3, true, {1, 0, 3, 300}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComputeTableBlocks(c.item, c.columns, c.rows, c.wrap), c.expected) << c.item << ' ' << c.rows;
}

TEST(CellExponent, SplitsAtTheFirstEAndTidiesThePower)
{
    const struct {
        const char16_t* text;
        const char16_t* mantissa;
        const char16_t* exponent;
        bool found;
    } cases[] = {
        {u"1.5e-10", u"1.5", u"-10", true},  {u"2e+100", u"2", u"100", true}, {u"3e+000", u"3", u"0", true},
        {u"4.25E-005", u"4.25", u"-5", true}, {u"12.5", u"12.5", u"", false},
    };
    for (const auto& c : cases) {
        const SCellExponent split = SplitCellExponent(CStr(c.text));
        EXPECT_EQ(split.mantissa, CStr(c.mantissa)) << CStr(c.text);
        EXPECT_EQ(split.exponent, CStr(c.exponent)) << CStr(c.text);
        EXPECT_EQ(split.found, c.found) << CStr(c.text);
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
