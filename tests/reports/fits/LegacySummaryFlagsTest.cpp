// The two program-wide tables of nine flags that carry a version-1 report list into the
// summary: the entry of each report type, each table and entry on its own, whole 16-bit
// values, and shown only where both flags are set.
#include "reports/fits/LegacySummaryFlags.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace VESTRA_TEST_FILE {

namespace {

struct SEntry {
    ELegacySummaryType type;
    int index;
};
// The order the summary's conversion indexes the tables in.
constexpr SEntry kEntries[] = {
    {ELegacySummaryType::BET, 0},          {ELegacySummaryType::Langmuir, 1},
    {ELegacySummaryType::TPlot, 2},        {ELegacySummaryType::BJHAdsorption, 3},
    {ELegacySummaryType::BJHDesorption, 4}, {ELegacySummaryType::HK, 5},
    {ELegacySummaryType::Dubinin1, 6},     {ELegacySummaryType::Dubinin2, 7},
    {ELegacySummaryType::MP, 8},
};

std::vector<std::uint16_t> LastReadTable()
{
    std::vector<std::uint16_t> flags;
    for (int i = 0; i < kLegacySummaryTypeCount; ++i)
        flags.push_back(GetLastReadSummaryFlag(static_cast<ELegacySummaryType>(i)));
    return flags;
}

std::vector<std::uint16_t> LegacySelectedTable()
{
    std::vector<std::uint16_t> flags;
    for (int i = 0; i < kLegacySummaryTypeCount; ++i)
        flags.push_back(GetLegacySelectedFlag(static_cast<ELegacySummaryType>(i)));
    return flags;
}

}  // namespace

TEST(LegacySummaryFlags, NineEntriesInTheSummarysOrderStartingAtZero)
{
    ASSERT_EQ(kLegacySummaryTypeCount, 9);
    for (const SEntry& entry : kEntries)
        EXPECT_EQ(static_cast<int>(entry.type), entry.index);
    EXPECT_EQ(LastReadTable(), std::vector<std::uint16_t>(9, 0));
    EXPECT_EQ(LegacySelectedTable(), std::vector<std::uint16_t>(9, 0));
}

TEST(LegacySummaryFlags, EachSetterChangesItsOwnTableAndEntryOnly)
{
    for (const SEntry& entry : kEntries) {
        // A flag set only in its high byte is still set: the tables hold 16 bits.
        SetLastReadSummaryFlag(entry.type, 0x0100);
        std::vector<std::uint16_t> expected(9, 0);
        expected[static_cast<std::size_t>(entry.index)] = 0x0100;
        EXPECT_EQ(LastReadTable(), expected) << entry.index;
        EXPECT_EQ(LegacySelectedTable(), std::vector<std::uint16_t>(9, 0)) << entry.index;
        EXPECT_FALSE(IsLegacySummaryShown(entry.type)) << "not selected by a legacy list: " << entry.index;

        SetLegacySelectedFlag(entry.type, 1);
        expected.assign(9, 0);
        expected[static_cast<std::size_t>(entry.index)] = 1;
        EXPECT_EQ(LegacySelectedTable(), expected) << entry.index;
        for (const SEntry& other : kEntries)
            EXPECT_EQ(IsLegacySummaryShown(other.type), other.index == entry.index) << entry.index << " " << other.index;

        SetLastReadSummaryFlag(entry.type, 0);
        EXPECT_FALSE(IsLegacySummaryShown(entry.type)) << "the record read last hides it: " << entry.index;
        SetLegacySelectedFlag(entry.type, 0);
    }
}

TEST(LegacySummaryFlags, AnEntryOutsideTheTablesIsIgnoredAndReadsZero)
{
    for (int index : {-1, 9}) {
        const auto type = static_cast<ELegacySummaryType>(index);
        SetLastReadSummaryFlag(type, 1);
        SetLegacySelectedFlag(type, 1);
        EXPECT_EQ(GetLastReadSummaryFlag(type), 0) << index;
        EXPECT_EQ(GetLegacySelectedFlag(type), 0) << index;
        EXPECT_FALSE(IsLegacySummaryShown(type)) << index;
    }
    EXPECT_EQ(LastReadTable(), std::vector<std::uint16_t>(9, 0));
    EXPECT_EQ(LegacySelectedTable(), std::vector<std::uint16_t>(9, 0));
}

}  // namespace VESTRA_TEST_FILE
