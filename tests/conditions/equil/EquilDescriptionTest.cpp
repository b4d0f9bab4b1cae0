/*
 * Checks the value tree that NMeta::DescribeValueTree builds for an equilibration block: its
 * labels, the order of its members and the text of its values. Each test changes a block through
 * its setters, describes it and reads the tree by position, so members[1] is the entry table and
 * members[3] the analysis method.
 */
#include "conditions/equil/GasAdsAnalysisEquil.h"

#include <gtest/gtest.h>

#include "core/data/TypeRegistry.h"
#include "core/text/Str.h"

namespace VESTRA_TEST_FILE {

namespace {

class EquilDescriptionTest : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so the registration has to tolerate being repeated
    // within one process.
    void SetUp() override { RegisterEquilibrationDescriptions(); }
};

TEST_F(EquilDescriptionTest, MembersInOrderWithAllTenSlots)
{
    CGasAdsAnalysisEquil block;  // one entry in use
    block.SetHighPressureDelay(750);
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(block);
    ASSERT_EQ(tree.members.size(), 5u);
    EXPECT_EQ(tree.members[0].label, CStr(3536u));
    EXPECT_EQ(tree.members[0].value.ToUtf8(), "1");
    EXPECT_EQ(tree.members[1].label, CStr(6702u)) << "named as its report table, not as elapsed times";
    EXPECT_EQ(tree.members[2].label, CStr(3538u));
    EXPECT_EQ(tree.members[2].value.ToUtf8(), "750");
    EXPECT_EQ(tree.members[3].label, CStr(3539u));
    EXPECT_EQ(tree.members[4].label, CStr(3540u));
    EXPECT_EQ(tree.members[4].value.ToUtf8(), "10");

    const NMeta::STypeValue& table = tree.members[1];
    // The table lists unused slots too, and its labels count from 1 while the indices here count
    // from 0.
    ASSERT_EQ(table.members.size(), 10u);
    EXPECT_EQ(table.members[0].label.ToUtf8(), "1");
    EXPECT_EQ(table.members[9].label.ToUtf8(), "10");
    const NMeta::STypeValue& first = table.members[0];
    ASSERT_EQ(first.members.size(), 2u);
    EXPECT_EQ(first.members[0].label, CStr(3536u));
    EXPECT_EQ(first.members[0].value.ToUtf8(), "5");
    EXPECT_EQ(first.members[1].label, CStr(3514u) + u" (" + CStr(3543u) + u")");
    EXPECT_EQ(first.members[1].value.ToUtf8(), "1");
}

TEST_F(EquilDescriptionTest, EntryLimitsHaveFourteenDigits)
{
    CGasAdsAnalysisEquil block;
    // Fourteen digits end at 0.12345678901234; the 5 that follows rounds the last one up, giving
    // 0.12345678901235.
    const NGasAdsAnalysisEquil::SEquil entries[] = {{7, 0.12345678901234567}, {8, 0.05}};
    ASSERT_TRUE(block.SetEntries(entries, 2));
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(block);
    const NMeta::STypeValue& table = tree.members[1];
    EXPECT_EQ(table.members[0].members[1].value.ToUtf8(), "0.12345678901235");
    EXPECT_EQ(table.members[1].members[0].value.ToUtf8(), "8");
}

TEST_F(EquilDescriptionTest, MethodTexts)
{
    using Method = CGasAdsAnalysisEquil::EnumAnalysisMethod;
    // Methods 2 and 3 share text 3433, so only the number in value tells them apart.
    const std::pair<int, unsigned int> cases[] = {{0, 8693}, {1, 3535}, {2, 3433}, {3, 3433}};
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(value);
        CGasAdsAnalysisEquil block;
        block.SetAnalysisMethod(static_cast<Method>(value));
        const NMeta::STypeValue tree = NMeta::DescribeValueTree(block);
        EXPECT_EQ(tree.members[3].value.ToUtf8(), std::to_string(value));
        EXPECT_EQ(tree.members[3].display, CStr(text));
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
