/*
 * Checks how CPressureRange describes itself to the type registry: its name, and its three members
 * in order with label, value and display text. The description has to be registered before it is
 * looked up, which the fixture does ahead of each test.
 */
#include "isotherm/range/PressureRange.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <typeinfo>

#include "core/data/TypeRegistry.h"
#include "core/text/Str.h"

namespace VESTRA_TEST_FILE {

namespace {

// The bounds carry a second text in brackets after their name; the flag's label has none.
CStr WithNote(unsigned int name, unsigned int note)
{
    return CStr(name) + u" (" + CStr(note) + u")";
}

class PressureRangeDescriptionTest : public ::testing::Test {
protected:
    // Runs once per test, so registration has to bear being repeated in one process.
    void SetUp() override { RegisterPressureRangeDescription(); }
};

TEST_F(PressureRangeDescriptionTest, TypeName)
{
    EXPECT_EQ(FindTypeDescription(std::type_index(typeid(CPressureRange))).name().ToUtf8(), "CPressureRange");
}

TEST_F(PressureRangeDescriptionTest, MembersInOrder)
{
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(CPressureRange(0.05, 0.35, 1));
    ASSERT_EQ(tree.members.size(), 3u);
    EXPECT_EQ(tree.members[0].label, WithNote(3541, 3514));
    EXPECT_EQ(tree.members[0].value.ToUtf8(), "0.05");
    EXPECT_EQ(tree.members[1].label, WithNote(3542, 3514));
    EXPECT_EQ(tree.members[1].value.ToUtf8(), "0.35");
    EXPECT_EQ(tree.members[2].label, CStr(3543u));
    EXPECT_EQ(tree.members[2].value.ToUtf8(), "1");
    // The flag's value stays the raw number while its display is a separate text, here the one for
    // 1.
    EXPECT_EQ(tree.members[2].display, CStr(1480u));
}

TEST_F(PressureRangeDescriptionTest, AbsoluteShowsNo)
{
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(CPressureRange(0.0, 760.0, 0));
    ASSERT_EQ(tree.members.size(), 3u);
    EXPECT_EQ(tree.members[2].value.ToUtf8(), "0");
    EXPECT_EQ(tree.members[2].display, CStr(1481u));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
