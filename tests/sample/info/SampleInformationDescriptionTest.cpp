/*
 * Checks the tree of labels, values and display texts that NMeta::DescribeValueTree builds from a
 * sample information section. Each test registers the type descriptions, describes a section made
 * with a null Hub and compares the nodes by position, so the order of the described members is
 * part of the check. What the base class contributes is found under tree.bases[0], what
 * CGasAdsSmpInfo adds under tree.members.
 */
#include "sample/info/GasAdsSmpInfo.h"

#include <gtest/gtest.h>

#include "core/data/TypeRegistry.h"
#include "sample/info/SampleInformationTypes.h"

namespace VESTRA_TEST_FILE {

namespace {
std::u16string Text(unsigned int id)
{
    return CStr(id).Text();
}
}  // namespace

TEST(SampleInformationDescriptionTest, TreeListsTheMembersInOrder)
{
    RegisterSampleInformationTypes();
    CGasAdsSmpInfo info(static_cast<Hub*>(nullptr));
    info.m_collectedDataType = 1;
    info.m_lineMode[2] = 0;
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(info);
    EXPECT_EQ(FindTypeDescription(std::type_index(typeid(CGasAdsSmpInfo))).name().Text(), Text(3435));
    ASSERT_EQ(tree.bases.size(), 1u);
    const NMeta::STypeValue& base = tree.bases[0];
    // type, 4 descriptions, 3 line modes, 4 prompts, comment, mass, flag word, method
    ASSERT_EQ(base.members.size(), 16u);
    // The indices below follow from that order: the type is 0, descriptions are 1 to 4, line modes
    // 5 to 7, prompts 8 to 11, the comment 12 and the mass 13.
    EXPECT_EQ(base.members[0].label.Text(), Text(3441));
    EXPECT_EQ(base.members[0].display.Text(), u"Measured data");
    EXPECT_EQ(base.members[1].value.Text(), u"$");
    EXPECT_EQ(base.members[7].display.Text(), Text(1481));  // line 4 in use: flag clear
    EXPECT_EQ(base.members[13].label.Text(), Text(3440));
    ASSERT_EQ(base.members[13].members.size(), 5u);
    // The mass label is its own text, not the conditions' "Entered" that once shared its id.
    EXPECT_EQ(base.members[13].members[1].label.ToUtf8(), "Sample mass");
    EXPECT_EQ(base.members[14].label.Text(), Text(3444));
    EXPECT_EQ(base.members[15].label.Text(), Text(3445));
    ASSERT_EQ(tree.members.size(), 1u);
    EXPECT_EQ(tree.members[0].label.Text(), Text(8652));
}

// Each user parameter is described by its name, value and switched-off flag.
TEST(SampleInformationDescriptionTest, UserParametersAreDescribedByTheirThreeFields)
{
    RegisterSampleInformationTypes();
    CGasAdsSmpInfo info(static_cast<Hub*>(nullptr));
    info.GetUserParameters()[1].name = CStr(u"Density");
    info.GetUserParameters()[1].value = 2.25;
    // 0 means switched on, so the display text expected below is the same 1481 that a line in use
    // shows.
    info.GetUserParameters()[1].hidden = 0;
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(info);
    EXPECT_EQ(FindTypeDescription(std::type_index(typeid(CUserParameter))).name().Text(), Text(34200));
    ASSERT_EQ(tree.members.size(), 1u);
    const NMeta::STypeValue& list = tree.members[0];
    ASSERT_GE(list.members.size(), 2u);
    const NMeta::STypeValue& second = list.members[1];
    ASSERT_EQ(second.members.size(), 3u);
    EXPECT_EQ(second.members[0].label.Text(), Text(3450));
    EXPECT_EQ(second.members[0].value.Text(), u"Density");
    EXPECT_EQ(second.members[1].label.Text(), Text(34201));
    EXPECT_EQ(second.members[1].value.Text(), u"2.25");
    EXPECT_EQ(second.members[2].label.Text(), Text(3452));
    EXPECT_EQ(second.members[2].display.Text(), Text(1481));
}

}  // namespace VESTRA_TEST_FILE
