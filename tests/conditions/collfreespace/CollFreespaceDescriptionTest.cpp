// The collected free-space block in a value tree: five of its seventeen members show,
// registered by the conditions library.
#include <gtest/gtest.h>

#include <typeindex>

#include "conditions/ConditionsLibrary.h"
#include "conditions/collfreespace/GasCollFreespace.h"
#include "core/data/TypeRegistry.h"
#include "core/text/Str.h"

namespace VESTRA_TEST_FILE {

namespace {

// Joins two numbered texts as "first (second)", the form of the labels expected below, so the
// expectations are built from the same numbers instead of from fixed wording.
CStr Note(unsigned int name, unsigned int note)
{
    return CStr(name) + u" (" + CStr(note) + u")";
}

TEST(CollFreespaceDescription, EnteredValuesFactorTypeAndSwitch)
{
    // Registration comes before the lookup, which has to find the block's type.
    RegisterConditionsLibrary();
    const NMeta::SMemberInfo& description = FindTypeDescription(std::type_index(typeid(CGasCollFreespace)));
    ASSERT_TRUE(description.describe);
    EXPECT_EQ(description.name(), CStr(8692u));

    CGasCollFreespace block;
    block.EnteredColdFreeSpace.SetRawValue(45.0);
    block.EnteredWarmFreeSpace.SetRawValue(16.0);
    block.FreeSpaceType = EnumFreeSpaceType::CalculatedFromBlank;
    block.NonidealitySwitch = 1;
    // 99.0 is set on a member outside the five, so it must turn up in none of the values below.
    block.MeasuredColdFreeSpace.SetRawValue(99.0);
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(block);
    // Stops the test on any other count, since the checks below index members 0 to 4.
    ASSERT_EQ(tree.members.size(), 5u);
    const CStr labels[] = {Note(8700, 3460), Note(8701, 3460), CStr(3484u), CStr(3465u), Note(3484, 3526)};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(tree.members[i].label, labels[i]) << i;
    EXPECT_EQ(tree.members[0].value.ToUtf8(), "45");
    EXPECT_EQ(tree.members[1].value.ToUtf8(), "16");
    // The factor was never set above, so this is its default.
    EXPECT_EQ(tree.members[2].value.ToUtf8(), "6.2e-05");
    // The value is the enumerator's number, while the display carries the text.
    EXPECT_EQ(tree.members[3].value.ToUtf8(), "5");
    EXPECT_EQ(tree.members[3].display, Note(3461, 8714));
    // The switch shows its number, not the boolean text.
    EXPECT_EQ(tree.members[4].value.ToUtf8(), "1");
    EXPECT_EQ(tree.members[4].display.ToUtf8(), "1");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
