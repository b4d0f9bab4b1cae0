/*
 * Checks the rules for the entry table of a block in memory. The limits may rise strictly, fall
 * strictly, or rise to one peak and then fall, and the table holds one to ten entries. SetEntries,
 * SetEntry, InsertEntry and RemoveEntry return false for a change that would break these rules,
 * and the tests read the limits back to see that a refused change left the table alone.
 */
#include "conditions/equil/GasAdsAnalysisEquil.h"

#include <gtest/gtest.h>

#include <vector>

namespace VESTRA_TEST_FILE {

namespace {

using SEquil = NGasAdsAnalysisEquil::SEquil;

// Stops at the count in use, so leftovers in unused slots do not enter a comparison.
std::vector<double> Limits(const CGasAdsAnalysisEquil& block)
{
    std::vector<double> limits;
    for (unsigned short i = 0; i < block.GetEntryCount(); ++i)
        limits.push_back(block.GetEquilPressure(i));
    return limits;
}

// The intervals number the entries from 1, so limits 0.1 and 0.5 become {1, 0.1} and {2, 0.5}.
std::vector<SEquil> Entries(std::vector<double> limits)
{
    std::vector<SEquil> entries;
    for (double limit : limits)
        entries.push_back(SEquil{static_cast<std::uint16_t>(entries.size() + 1), limit});
    return entries;
}

TEST(EquilTableRulesTest, NewBlockHoldsTheDefaults)
{
    const CGasAdsAnalysisEquil block;
    EXPECT_EQ(block.GetEntryCount(), 1);
    EXPECT_EQ(block.GetEquilInterval(0), 5);
    EXPECT_EQ(block.GetEquilPressure(0), 1.0);
    EXPECT_EQ(block.GetHighPressureDelay(), 600);
    EXPECT_EQ(block.GetAnalysisMethod(), CGasAdsAnalysisEquil::EnumAnalysisMethod::Interval);
    EXPECT_EQ(block.GetMethodParameter(), 10);
}

TEST(EquilTableRulesTest, ResetRestoresTheDefaultsAndSingleIntervalKeepsTheRest)
{
    CGasAdsAnalysisEquil block;
    const auto entries = Entries({0.1, 0.5});
    ASSERT_TRUE(block.SetEntries(entries.data(), 2));
    block.SetHighPressureDelay(10);
    block.SetMethodParameter(3);
    // Replaces the whole table by one entry with limit 1.0. Delay and parameter keep their 10 and
    // 3 until Reset sets them back to 600 and 10.
    block.SetSingleInterval(30);
    EXPECT_EQ(block.GetEntryCount(), 1);
    EXPECT_EQ(block.GetEquilInterval(0), 30);
    EXPECT_EQ(block.GetEquilPressure(0), 1.0);
    EXPECT_EQ(block.GetHighPressureDelay(), 10);
    EXPECT_EQ(block.GetMethodParameter(), 3);
    block.Reset();
    EXPECT_EQ(block.GetEquilInterval(0), 5);
    EXPECT_EQ(block.GetHighPressureDelay(), 600);
    EXPECT_EQ(block.GetMethodParameter(), 10);
}

struct SOrderCase {
    std::vector<double> limits;
    bool valid;
};

TEST(EquilTableRulesTest, LimitsRiseStrictlyThenFallStrictly)
{
    // Rising again after a fall is refused, as in 0.5, 0.2, 0.6, and so are equal neighbours, even
    // at the peak. The last case is in valid order and fails only because it has eleven entries.
    const SOrderCase cases[] = {
        {{1.0}, true},
        {{0.1, 0.5, 0.99}, true},
        {{0.99, 0.5, 0.1}, true},
        {{0.1, 0.9, 0.5, 0.2}, true},
        {{0.1, 0.1}, false},
        {{0.1, 0.9, 0.9, 0.2}, false},
        {{0.1, 0.9, 0.5, 0.7}, false},
        {{0.5, 0.2, 0.6}, false},
        {{}, false},
        {{0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.1}, true},
        {{0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.1, 0.2}, false},
    };
    for (const SOrderCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.limits));
        const auto entries = Entries(c.limits);
        CGasAdsAnalysisEquil block;
        EXPECT_EQ(block.SetEntries(entries.data(), static_cast<std::uint16_t>(entries.size())), c.valid);
        // After a refusal the new block must still hold its single default limit.
        if (c.valid)
            EXPECT_EQ(Limits(block), c.limits);
        else
            EXPECT_EQ(Limits(block), std::vector<double>{1.0});
    }
}

TEST(EquilTableRulesTest, EditsThatBreakTheOrderAreRefused)
{
    CGasAdsAnalysisEquil block;
    const auto entries = Entries({0.2, 0.8, 0.4});
    ASSERT_TRUE(block.SetEntries(entries.data(), 3));

    EXPECT_FALSE(block.SetEntry(1, SEquil{9, 0.4}));   // equal neighbours
    // 0.1 would fit after 0.4, so only the index can cause this refusal.
    EXPECT_FALSE(block.SetEntry(3, SEquil{9, 0.1}));   // beyond the count
    EXPECT_TRUE(block.SetEntry(2, SEquil{9, 0.1}));
    EXPECT_EQ(Limits(block), (std::vector<double>{0.2, 0.8, 0.1}));

    // Would give 0.2, 0.1, 0.8, 0.1.
    EXPECT_FALSE(block.InsertEntry(1, SEquil{4, 0.1}));  // falls, then rises again
    EXPECT_TRUE(block.InsertEntry(2, SEquil{4, 0.9}));
    EXPECT_EQ(Limits(block), (std::vector<double>{0.2, 0.8, 0.9, 0.1}));
    EXPECT_FALSE(block.InsertEntry(5, SEquil{4, 0.05})); // beyond the end

    EXPECT_TRUE(block.RemoveEntry(2));
    EXPECT_EQ(Limits(block), (std::vector<double>{0.2, 0.8, 0.1}));
    // The interval 9 was set together with limit 0.1; the insert moved that entry to index 3 and
    // the removal brought it back, so both fields travel together.
    EXPECT_EQ(block.GetEquilInterval(2), 9);
}

TEST(EquilTableRulesTest, RemovingThatLeavesEqualNeighboursOrNoEntryIsRefused)
{
    CGasAdsAnalysisEquil block;
    const auto entries = Entries({0.3, 0.9, 0.3});
    ASSERT_TRUE(block.SetEntries(entries.data(), 3));
    // Without the peak of 0.9 the two limits of 0.3 would stand side by side.
    EXPECT_FALSE(block.RemoveEntry(1));
    EXPECT_EQ(Limits(block), (std::vector<double>{0.3, 0.9, 0.3}));

    CGasAdsAnalysisEquil single;
    EXPECT_FALSE(single.RemoveEntry(0));
    EXPECT_EQ(single.GetEntryCount(), 1);
}

TEST(EquilTableRulesTest, TheTableHoldsAtMostTenEntries)
{
    CGasAdsAnalysisEquil block;
    std::vector<double> limits;
    for (int i = 1; i <= 10; ++i)
        limits.push_back(i / 10.0);
    const auto entries = Entries(limits);
    ASSERT_TRUE(block.SetEntries(entries.data(), 10));
    // A limit of 0.05 after 1.0 would be a valid fall, so only the full table can cause the
    // refusal.
    EXPECT_FALSE(block.InsertEntry(10, SEquil{1, 0.05}));
    EXPECT_EQ(block.GetEntryCount(), 10);
    // An index beyond the slots reads the last slot rather than foreign memory.
    EXPECT_EQ(block.GetEquilPressure(200), 1.0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
