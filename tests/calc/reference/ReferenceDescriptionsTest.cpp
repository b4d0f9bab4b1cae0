/*
 * Checks the value trees that reflection builds for AdsParameters and the fixed pore-size table.
 * Each tree has one member, a list, whose own members carry labels numbered from one. Both tests
 * register the descriptions themselves, so neither depends on the other having run first.
 */
#include "calc/reference/ReferenceDescriptions.h"

#include <gtest/gtest.h>

#include "calc/reference/AdsParameters.h"
#include "calc/reference/FixedPoreTable.h"
#include "core/data/TypeRegistry.h"

namespace VESTRA_TEST_FILE {

namespace {

std::u16string Text(unsigned int id) { return CStr(id).Text(); }

TEST(ReferenceDescriptionsTest, AdsParametersListEveryEntrysMembersNumberedFromOne)
{
    RegisterReferenceDescriptions();
    RegisterReferenceDescriptions();  // a repeated call changes nothing
    AdsParameters table;
    // Entry 0 is the one labelled 1 in the tree.
    table.SetEntry(CStr(u"N2"), 9.53, 0);
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(table);
    ASSERT_EQ(tree.members.size(), 1u);
    const NMeta::STypeValue& entries = tree.members[0];
    EXPECT_EQ(entries.label.Text(), Text(8785));
    ASSERT_EQ(entries.members.size(), 24u);  // 8 entries of three members
    EXPECT_EQ(entries.members[0].label.Text(), u"1" + Text(8784));
    EXPECT_EQ(entries.members[0].value.Text(), u"N2");
    EXPECT_EQ(entries.members[1].label.Text(), u"1" + Text(8781));
    EXPECT_EQ(entries.members[1].value.Text(), u"9.53");
    // The third member of an entry is labelled with the number alone. Index 23 is the third member
    // of entry 8: 7 * 3 + 2.
    EXPECT_EQ(entries.members[2].label.Text(), u"1");
    EXPECT_EQ(entries.members[23].label.Text(), u"8");
}

TEST(ReferenceDescriptionsTest, FixedPoreTableListsItsSizes)
{
    RegisterReferenceDescriptions();
    CFixedPoreTable table;
    table.Reset();
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(table);
    ASSERT_EQ(tree.members.size(), 1u);
    // A size is a single value, so there is one member for each size and no group of three as
    // above.
    ASSERT_EQ(tree.members[0].members.size(), 2u);
    EXPECT_EQ(tree.members[0].members[0].label.Text(), u"1" + Text(3451));
    EXPECT_EQ(tree.members[0].members[0].value.Text(), u"10");
    EXPECT_EQ(tree.members[0].members[1].value.Text(), u"5");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
