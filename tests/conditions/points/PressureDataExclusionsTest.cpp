/*
 * Checks how a pressure point keeps its exclusions in two forms: a mask with one bit per position
 * in a report list, and a stored list of report numbers that does not depend on positions.
 * StoreExclusions carries the mask into the numbers and RebuildExclusionMask derives the mask from
 * them. Both need the report list that gives the bits their meaning, so a mask set under one order
 * must be stored before it is rebuilt for another. Only positions 0 to 30 take part.
 */
#include "conditions/points/PressureData.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "conditions/points/ReportNumberList.h"

namespace VESTRA_TEST_FILE {

namespace {

// A report list with fixed numbers in a chosen order, so that a test decides which report each
// mask bit stands for. The index is not checked: callers keep it from 0 to GetCount() - 1.
class CNumbers : public CReportNumberList {
public:
    explicit CNumbers(std::vector<ReportID> numbers) : m_numbers(std::move(numbers)) {}
    int GetCount() const override { return static_cast<int>(m_numbers.size()); }
    ReportID GetReportNumber(int index) const override { return m_numbers[static_cast<std::size_t>(index)]; }

private:
    std::vector<ReportID> m_numbers;
};

std::vector<ReportID> Listed(const CPressureData& point)
{
    std::vector<ReportID> numbers;
    for (int position = 0; position < point.GetReportCount(); ++position)
        numbers.push_back(point.GetReportNumber(position));
    return numbers;
}

TEST(PressureDataExclusionsTest, MaskAndReportNumbersFollowTheReportList)
{
    CPressureData point;
    point.SetExcluded(1, true);
    point.SetExcluded(2, true);
    // Bits 1 and 2 are set, so the numbers at positions 1 and 2 of this list, 103 and 105, are
    // stored; 100 at position 0 is not.
    point.StoreExclusions(CNumbers({100, 103, 105}));
    EXPECT_EQ(Listed(point), (std::vector<ReportID>{103, 105}));

    const CNumbers reordered({105, 100});
    // The same numbers now meet another order: 105 is at position 0 and gives bit 0, while 100 is
    // not listed and leaves bit 1 clear.
    point.RebuildExclusionMask(reordered);
    EXPECT_EQ(point.GetExclusionMask(), 0x1u);
    EXPECT_TRUE(point.IsExcluded(0));
    EXPECT_FALSE(point.IsExcluded(1));

    // 103 is not in the list, so storing leaves it as it is.
    point.StoreExclusions(reordered);
    EXPECT_EQ(Listed(point), (std::vector<ReportID>{103, 105}));
}

TEST(PressureDataExclusionsTest, StoringRemovesReportsNoLongerExcluded)
{
    CPressureData point;
    point.SetReportListed(100, true);
    point.SetReportListed(103, true);
    point.SetReportListed(105, true);
    // 0x4 is bit 2 alone, the position of 105, so storing has to drop 100 and 103.
    point.SetExclusionMask(0x4u);
    point.StoreExclusions(CNumbers({100, 103, 105}));
    EXPECT_EQ(Listed(point), (std::vector<ReportID>{105}));
}

TEST(PressureDataExclusionsTest, OnlyTheFirstThirtyOneReportsOfTheListCount)
{
    // 33 numbers, 2000 to 2032, put two reports past the last usable position, 30.
    std::vector<ReportID> numbers;
    for (ReportID number = 0; number < 33; ++number)
        numbers.push_back(static_cast<ReportID>(2000 + number));
    const CNumbers list(numbers);

    CPressureData point;
    point.SetReportListed(2031, true);  // index 31
    point.SetReportListed(2030, true);  // index 30
    point.RebuildExclusionMask(list);
    EXPECT_EQ(point.GetExclusionMask(), 1u << 30);

    // Storing removes what the mask no longer holds, index 31 included.
    point.SetExcludedFromAll(false);
    point.SetExcluded(0, true);
    point.StoreExclusions(list);
    EXPECT_EQ(Listed(point), (std::vector<ReportID>{2000}));

    // Bit 31 is never taken: with every bit set, the report at index 31 is not stored.
    CPressureData all;
    all.SetExcludedFromAll(true);
    all.StoreExclusions(list);
    std::vector<ReportID> expected;
    for (ReportID number = 2000; number <= 2030; ++number)
        expected.push_back(number);
    EXPECT_EQ(Listed(all), expected);
}

TEST(PressureDataExclusionsTest, BitsAboveThirtyAreIgnored)
{
    CPressureData point;
    point.SetExcluded(31, true);
    point.SetExcluded(40, true);
    EXPECT_EQ(point.GetExclusionMask(), 0u);

    point.SetExcludedFromAll(true);
    EXPECT_EQ(point.GetExclusionMask(), 0xFFFFFFFFu);
    EXPECT_TRUE(point.IsExcluded(0));
    EXPECT_TRUE(point.IsExcluded(30));
    EXPECT_FALSE(point.IsExcluded(31));
    EXPECT_FALSE(point.IsExcluded(65535));

    point.SetExcluded(31, false);
    EXPECT_EQ(point.GetExclusionMask(), 0xFFFFFFFFu);
    // Clearing one report after all were excluded works bit by bit; position 7 is below 31 and so,
    // unlike 31, does change the mask.
    point.SetExcluded(7, false);
    EXPECT_FALSE(point.IsExcluded(7));
    point.SetExcludedFromAll(false);
    EXPECT_EQ(point.GetExclusionMask(), 0u);
}

TEST(PressureDataExclusionsTest, ReportNumbersKeepTheirOrder)
{
    CPressureData point;
    for (const ReportID number : {ReportID{110}, ReportID{103}, ReportID{2005}, ReportID{104}})
        point.SetReportListed(number, true);
    point.SetReportListed(103, true);  // already listed
    EXPECT_EQ(Listed(point), (std::vector<ReportID>{110, 103, 2005, 104}));
    // Removing from the middle closes the gap and keeps the order of the rest; the removals below
    // take the last and the first entry.
    point.SetReportListed(103, false);
    EXPECT_EQ(Listed(point), (std::vector<ReportID>{110, 2005, 104}));
    point.SetReportListed(999, false);  // not listed
    EXPECT_EQ(Listed(point), (std::vector<ReportID>{110, 2005, 104}));
    point.SetReportListed(104, false);
    point.SetReportListed(110, false);
    EXPECT_EQ(Listed(point), (std::vector<ReportID>{2005}));
}

TEST(PressureDataExclusionsTest, AThirtySecondReportIsNotAdded)
{
    CPressureData point;
    for (ReportID number = 1; number <= 31; ++number)
        point.SetReportListed(number, true);
    point.SetReportListed(32, true);
    EXPECT_EQ(point.GetReportCount(), 31);
    EXPECT_EQ(point.GetReportNumber(30), 31);
    // 66 bytes without reports plus 31 numbers of two bytes each; a 32nd number would have made it
    // 130.
    EXPECT_EQ(point.GetStoredSize(), 66u + 62u);
}

TEST(PressureDataExclusionsTest, IndexOfIdFindsTheFirstMatch)
{
    const CNumbers list({100, 103, 100});
    EXPECT_EQ(list.IndexOfId(100), 0);
    EXPECT_EQ(list.IndexOfId(103), 1);
    EXPECT_EQ(list.IndexOfId(104), -1);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
