/*
 * Checks how the dosing options, their rows and the backfill block present themselves as a value
 * tree. The fixture registers the type descriptions, DescribeValueTree then walks a block, and the
 * tests compare labels, raw values and display texts by position. Expected labels are loaded by
 * text number instead of being spelled out.
 */
#include <gtest/gtest.h>

#include <typeindex>

#include "conditions/dosing/GasAdsAnalysisBackf.h"
#include "conditions/dosing/GasAdsDoseOpt.h"
#include "core/data/TypeRegistry.h"
#include "core/text/Str.h"

namespace VESTRA_TEST_FILE {

namespace {

class DosingDescriptionTest : public ::testing::Test {
protected:
    // Runs before each test in the same process, so both registrations must bear being repeated.
    void SetUp() override
    {
        RegisterDoseOptDescriptions();
        RegisterAnalysisBackfDescriptions();
    }
    // Builds a label of the form "name (note)", used where one name serves several members, such
    // as the lower and upper limit.
    static CStr Note(unsigned int name, unsigned int note) { return CStr(name) + u" (" + CStr(note) + u")"; }
};

TEST_F(DosingDescriptionTest, DoseOptMembersAndAllTenSlots)
{
    CGasAdsDoseOpt block(nullptr);
    auto* row = new CGasAdsDoseOptEntry;
    // Types 0 and 1 have names, 7 has none. The tree must still give the raw 7.
    row->DoseType = static_cast<CGasAdsDoseOptEntry::EnumDoseType>(7);
    block.InsertRow(row, 0);
    block.LowPressureDoseOn = 1;
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(block);
    EXPECT_EQ(FindTypeDescription(std::type_index(typeid(CGasAdsDoseOpt))).name(), CStr(8697u));
    // The six members follow the stored order: row count, slot table, then low-pressure switch,
    // amount, lower and upper limit.
    ASSERT_EQ(tree.members.size(), 6u);
    EXPECT_EQ(tree.members[0].label, CStr(3548u));
    EXPECT_EQ(tree.members[0].value.ToUtf8(), "1");
    EXPECT_EQ(tree.members[2].label, CStr(8735u));
    EXPECT_EQ(tree.members[3].label, CStr(8736u));
    EXPECT_EQ(tree.members[4].label, Note(8737, 3549));
    EXPECT_EQ(tree.members[5].label, Note(8737, 3550));
    EXPECT_EQ(tree.members[5].value.ToUtf8(), "999");

    // Every slot is listed, numbered from 1; the used one carries the row's members,
    // whose type 7 shows the placeholder text.
    const NMeta::STypeValue& rows = tree.members[1];
    ASSERT_EQ(rows.members.size(), 10u);
    EXPECT_EQ(rows.members[0].label.ToUtf8(), "1");
    EXPECT_EQ(rows.members[9].label.ToUtf8(), "10");
    ASSERT_EQ(rows.members[0].members.size(), 4u);
    EXPECT_EQ(rows.members[0].members[1].value.ToUtf8(), "7");
    EXPECT_EQ(rows.members[0].members[1].display, CStr(3433u));
    // An unused slot keeps its numbered line but has nothing beneath it.
    EXPECT_TRUE(rows.members[1].members.empty());
}

TEST_F(DosingDescriptionTest, RowNamesAndTypeTexts)
{
    const CGasAdsDoseOptEntry row;
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(row);
    ASSERT_EQ(tree.members.size(), 4u);
    EXPECT_EQ(tree.members[0].label, Note(3514, 3542));
    EXPECT_EQ(tree.members[1].label, Note(3471, 3465));
    // A default row has a fixed amount, and that type shares text 8707 with the label of the
    // amount member below.
    EXPECT_EQ(tree.members[1].display, CStr(8707u));
    EXPECT_EQ(tree.members[2].label, CStr(8707u));
    EXPECT_EQ(tree.members[3].label, CStr(8749u));
    EXPECT_EQ(EnumDisplayText(CGasAdsDoseOptEntry::Percentage), CStr(8749u));
    // 2 is the first value past the known types and gets the same placeholder as 7.
    EXPECT_EQ(EnumDisplayText(static_cast<CGasAdsDoseOptEntry::EnumDoseType>(2)), CStr(3433u));
}

TEST_F(DosingDescriptionTest, BackfillMembers)
{
    CGasAdsAnalysisBackf block(nullptr, nullptr);
    // Reset supplies the default gas N2 expected below. The switch is then turned off, so that its
    // value 0 differs from the default.
    block.Reset();
    block.BackfillOn = 0;
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(block);
    // Named as its report table and rows, not with the pressure range's "start" and
    // "end" or the equilibration method's text.
    EXPECT_EQ(FindTypeDescription(std::type_index(typeid(CGasAdsAnalysisBackf))).name(), CStr(6711u));
    ASSERT_EQ(tree.members.size(), 3u);
    EXPECT_EQ(tree.members[0].label, CStr(6712u));
    EXPECT_EQ(tree.members[0].value.ToUtf8(), "0");
    EXPECT_EQ(tree.members[1].label, CStr(6713u));
    EXPECT_EQ(tree.members[2].label, CStr(3469u));
    EXPECT_EQ(tree.members[2].value.ToUtf8(), "N2");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
