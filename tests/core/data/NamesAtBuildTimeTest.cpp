// Member and class names are functions, called each time a value tree is built, so
// a tree names its members in the texts in force at that moment (the resource
// language), not in those of the start-up that registered them.
#include <gtest/gtest.h>

#include <string>

#include "core/data/MemberDescribers.h"
#include "core/data/TypeRegistry.h"

namespace VESTRA_TEST_FILE {

namespace {

struct SNamedLater {
    double value = 0.5;
};

std::string g_language = "first";

TEST(NamesAtBuildTimeTest, TreesTakeTheNamesInForceWhenTheyAreBuilt)
{
    const NMeta::NameFunction name = [] { return CStr::FromUtf8("value in " + g_language); };
    RegisterTypeDescription<SNamedLater>([] { return CStr::FromUtf8("class in " + g_language); },
                                         {NMeta::MemberReal(0, name)});
    const SNamedLater object;
    g_language = "second";
    NMeta::STypeValue tree = NMeta::DescribeValueTree(object);
    ASSERT_EQ(tree.members.size(), 1u);
    EXPECT_EQ(tree.members[0].label.ToUtf8(), "value in second");
    EXPECT_EQ(FindTypeDescription(typeid(SNamedLater)).name().ToUtf8(), "class in second");

    g_language = "third";
    tree = NMeta::DescribeValueTree(object);
    EXPECT_EQ(tree.members[0].label.ToUtf8(), "value in third");
    // The value is compared as its plain text; the display is what a person reads.
    EXPECT_EQ(tree.members[0].value.ToUtf8(), "0.5");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
