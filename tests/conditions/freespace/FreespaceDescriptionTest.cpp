// The free-space conditions in a value tree: member names, enumeration and flag texts.
#include <gtest/gtest.h>

#include <typeindex>

#include "conditions/freespace/GasAdsFreespace.h"
#include "core/data/TypeRegistry.h"
#include "core/text/Str.h"

namespace VESTRA_TEST_FILE {

namespace {

// Joins two string-table texts as "name (note)". The preset warm and cold members share the names
// 8701 and 8700 with the entered ones, so the note is all that tells their labels apart.
CStr Note(unsigned int name, unsigned int note)
{
    return CStr(name) + u" (" + CStr(note) + u")";
}

TEST(FreespaceDescription, TenMembersInStoredOrder)
{
    RegisterFreeSpaceConditionsType();
    CGasAdsFreespace block;
    block.FreeSpaceType = EnumFreeSpaceType::CalculatedFromBlank;
    block.OutgasSwitch = 1;
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(block);
    EXPECT_EQ(FindTypeDescription(std::type_index(typeid(CGasAdsFreespace))).name(), CStr(8692u));
    // The loop below indexes ten members, so a different count has to stop the test here.
    ASSERT_EQ(tree.members.size(), 10u);
    const CStr labels[] = {CStr(3465u), CStr(8715u), CStr(8672u), CStr(8716u), CStr(8717u),
                           CStr(8701u), CStr(8700u), CStr(8718u), Note(8701, 3462), Note(8700, 3462)};
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(tree.members[i].label, labels[i]) << i;
    // The value is the stored number and the display is its text: CalculatedFromBlank is 5. Member
    // 1 shows 1480 because the measure switch defaults to 1, member 3 because the outgas switch
    // was set above.
    EXPECT_EQ(tree.members[0].value.ToUtf8(), "5");
    EXPECT_EQ(tree.members[0].display, Note(3461, 8714));
    EXPECT_EQ(tree.members[1].display, CStr(1480u));
    EXPECT_EQ(tree.members[3].display, CStr(1480u));
    EXPECT_EQ(tree.members[6].value.ToUtf8(), "45");
}

TEST(FreespaceDescription, TypeTexts)
{
    // The index is the type number. Type 8 has no text of its own and shares 3433 with type 7.
    const CStr texts[] = {CStr(8710u), CStr(8711u), CStr(3460u), CStr(8712u), CStr(3461u),
                          Note(3461, 8714), CStr(8713u), CStr(3433u), CStr(3433u)};
    for (std::uint16_t type = 0; type <= 8; ++type)
        EXPECT_EQ(FreeSpaceTypeText(type), texts[type]) << type;
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
