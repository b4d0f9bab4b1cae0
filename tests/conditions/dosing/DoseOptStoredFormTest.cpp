/*
 * Checks the stored records of the dosing block and of a single row against bytes that
 * DoseOptBytes and RowBytes assemble independently, so an error made alike in Read and Write
 * cannot cancel itself out. ReadFrom feeds bytes to a record and Written turns a record back into
 * bytes; most tests go from bytes to block to bytes. Records of the older version and damaged ones
 * follow the same path, with defaults as the expected result where data is lacking or refused.
 */
#include "conditions/dosing/GasAdsDoseOpt.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "DosingBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

using dosing_test::DoseOptBytes;
using dosing_test::SLowPressure;
using dosing_test::SRow;

// Also checks on each call that GetStoredSize agrees with the bytes really written. EXPECT is used
// because ASSERT cannot stand in a function that returns a value.
std::string Written(const CDataContainer& record)
{
    std::ostringstream out;
    EXPECT_TRUE(record.Write(out));
    EXPECT_EQ(out.str().size(), record.GetStoredSize());
    return out.str();
}

bool ReadFrom(CDataContainer& record, const std::string& bytes)
{
    std::istringstream in(bytes);
    return record.Read(in) != 0;
}

// Neighbouring rows differ in each field, so rows or fields read in the wrong order show up. The
// pressures rise and fall again, and the last row has the unknown type 7, so reading must neither
// sort nor correct them.
const std::vector<SRow> kFiveRows = {
    {0.1, 0, 0.5, 10.0}, {0.3, 1, 0.75, 20.0}, {0.5, 0, 1.25, 30.0}, {0.3, 1, 2.0, 40.0}, {0.1, 7, 3.0, 50.0}};

TEST(DoseOptStoredForm, FreshBlockWritesItsDefaults)
{
    const CGasAdsDoseOpt block(nullptr);
    // 29 bytes are 1 for the version, 2 for the row count and 26 for the low-pressure part: a
    // 2-byte switch and three 8-byte numbers.
    EXPECT_EQ(block.GetStoredSize(), 29u);
    EXPECT_EQ(Written(block), DoseOptBytes(2, {}, SLowPressure{0, 0.01, 0.0, 999.0}));
}

TEST(DoseOptStoredForm, VersionTwoReadsAndWritesBackByteForByte)
{
    const std::string bytes = DoseOptBytes(2, kFiveRows);
    CGasAdsDoseOpt block(nullptr);
    ASSERT_TRUE(ReadFrom(block, bytes));
    ASSERT_EQ(block.GetRowCount(), 5);
    EXPECT_DOUBLE_EQ(block.GetRow(2)->Pressure.GetValue(), 0.5);
    EXPECT_EQ(block.GetRow(1)->DoseType, CGasAdsDoseOptEntry::Percentage);
    EXPECT_DOUBLE_EQ(block.GetRow(3)->DosePercent, 40.0);
    EXPECT_EQ(block.LowPressureDoseOn, 1);
    EXPECT_DOUBLE_EQ(block.LowPressureDoseUpperLimit, 600.0);
    // A row takes 27 bytes: version 1, pressure 8, type 2, amount 8, percentage 8. Five rows
    // therefore give 29 + 135 = 164.
    EXPECT_EQ(block.GetStoredSize(), 29u + 27u * 5u);
    EXPECT_EQ(Written(block), bytes);
}

// The editor's simple-layout values are not stored, so reading a record leaves them.
TEST(DoseOptStoredForm, ReadingLeavesTheSimpleLayoutValues)
{
    CGasAdsDoseOpt block(nullptr);
    block.SimpleLayoutSwitch1 = 1;
    block.SimpleLayoutSwitch2 = 1;
    block.SimpleLayoutValue4 = 7.5;
    ASSERT_TRUE(ReadFrom(block, DoseOptBytes(2, kFiveRows)));
    EXPECT_EQ(block.SimpleLayoutSwitch1, 1);
    EXPECT_EQ(block.SimpleLayoutSwitch2, 1);
    EXPECT_DOUBLE_EQ(block.SimpleLayoutValue4, 7.5);
}

TEST(DoseOptStoredForm, TenRowsRoundTrip)
{
    std::vector<SRow> rows;
    // Ten rows is the most a block holds, so this is the largest record that must be accepted.
    for (int index = 0; index < 10; ++index)
        rows.push_back({0.05 * (index + 1), static_cast<std::uint16_t>(index % 2), 0.1 * index, 5.0 + index});
    const std::string bytes = DoseOptBytes(2, rows);
    CGasAdsDoseOpt block(nullptr);
    ASSERT_TRUE(ReadFrom(block, bytes));
    EXPECT_EQ(block.GetRowCount(), 10);
    EXPECT_EQ(Written(block), bytes);
}

TEST(DoseOptStoredForm, VersionOneTakesLowPressureDefaultsAndWritesVersionTwo)
{
    // The last value of each row is its own version, 1. Rows have the same fields in both
    // versions, so the expected output below only changes that number to 2.
    const std::vector<SRow> rows = {{0.2, 0, 0.5, 10.0, 1}, {0.4, 1, 0.5, 15.0, 1}};
    CGasAdsDoseOpt block(nullptr);
    // A version 1 record ends after its rows. These values must give way to the defaults, not
    // survive from before the read.
    block.LowPressureDoseOn = 1;
    block.LowPressureDoseAmount = 5;
    ASSERT_TRUE(ReadFrom(block, DoseOptBytes(1, rows)));
    EXPECT_EQ(block.LowPressureDoseOn, 0);
    EXPECT_DOUBLE_EQ(block.LowPressureDoseAmount, 0.01);
    EXPECT_DOUBLE_EQ(block.LowPressureDoseLowerLimit, 0.0);
    EXPECT_DOUBLE_EQ(block.LowPressureDoseUpperLimit, 999.0);
    std::vector<SRow> written = rows;
    for (SRow& row : written)
        row.version = 2;
    const std::string again = Written(block);
    // The 26 added bytes are the low-pressure part: 3 + 2 * 27 = 57 bytes are read and 83 are
    // written.
    EXPECT_EQ(again.size(), DoseOptBytes(1, rows).size() + 26);
    EXPECT_EQ(again, DoseOptBytes(2, written, SLowPressure{0, 0.01, 0.0, 999.0}));
}

TEST(DoseOptStoredForm, RowOfUnknownTypeStaysAsRead)
{
    const std::string bytes = DoseOptBytes(2, {{0.3, 7, 0.5, 12.5}});
    CGasAdsDoseOpt block(nullptr);
    ASSERT_TRUE(ReadFrom(block, bytes));
    EXPECT_EQ(static_cast<int>(block.GetRow(0)->DoseType), 7);
    EXPECT_FALSE(block.GetRow(0)->IsFixedAmount());
    // Any type other than the fixed amount hands out the percentage, so type 7 gives 12.5 and not
    // the amount 0.5.
    EXPECT_DOUBLE_EQ(block.GetRow(0)->GetHandedDose(), 12.5);
    EXPECT_EQ(Written(block), bytes);
}

// Damaged records are refused and the block keeps what it held.
struct SDamaged {
    const char* what;
    std::string bytes;
};

class DoseOptDamagedTest : public ::testing::TestWithParam<SDamaged> {};

// A record that cannot be read leaves the block at its defaults with no rows, never half read.
TEST_P(DoseOptDamagedTest, RefusedAndBlockReset)
{
    // A fresh block's bytes are the yardstick: after a refused record the block must write exactly
    // these.
    const std::string reset = Written(CGasAdsDoseOpt(nullptr));
    CGasAdsDoseOpt block(nullptr);
    // Filled with five rows first, so that leftovers of the old content would be noticed.
    ASSERT_TRUE(ReadFrom(block, DoseOptBytes(2, kFiveRows)));
    // The stream is kept here instead of using ReadFrom, because its state after the refusal is
    // checked too. It must have failed even where no bytes are missing, as with a wrong version.
    std::istringstream in(GetParam().bytes);
    EXPECT_EQ(block.Read(in), 0) << GetParam().what;
    EXPECT_TRUE(in.fail()) << GetParam().what << ": the block list stops here";
    EXPECT_EQ(Written(block), reset) << GetParam().what;
}

std::vector<SDamaged> DamagedRecords()
{
    std::vector<SDamaged> cases;
    // Each of the eleven default rows is valid in itself, so only the count is wrong.
    std::vector<SRow> eleven(11);
    cases.push_back({"eleven rows", DoseOptBytes(2, eleven)});
    cases.push_back({"row version 0", DoseOptBytes(2, {{0.1, 0, 0.5, 10.0, 0}})});
    cases.push_back({"row version 3", DoseOptBytes(2, {{0.1, 0, 0.5, 10.0, 3}})});
    cases.push_back({"block version 3", DoseOptBytes(3, {})});
    cases.push_back({"block version 0", DoseOptBytes(0, {})});
    cases.push_back({"empty", std::string()});
    const std::string whole = DoseOptBytes(2, kFiveRows);
    // The cuts fall after the version (1), inside the count (2), after the count (3), inside the
    // second row (40, as that row starts at 30), after the last row (138), after the low-pressure
    // switch (140) and one byte before the end (163). The cast gives all list elements one type,
    // which the loop's braced list needs.
    for (std::size_t cut : {1u, 2u, 3u, 40u, 3u + 27u * 5u, 3u + 27u * 5u + 2u, static_cast<unsigned>(whole.size() - 1)})
        cases.push_back({"cut short", whole.substr(0, cut)});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Records, DoseOptDamagedTest, ::testing::ValuesIn(DamagedRecords()));

// A row is a record of its own, with its own version byte, and can be read and written without a
// block.
TEST(DoseOptStoredForm, RowRecordAlone)
{
    CGasAdsDoseOptEntry row;
    EXPECT_EQ(row.GetStoredSize(), 27u);
    const std::string bytes = dosing_test::RowBytes({0.45, 1, 0.3, 33.0});
    ASSERT_TRUE(ReadFrom(row, bytes));
    EXPECT_EQ(Written(row), bytes);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
