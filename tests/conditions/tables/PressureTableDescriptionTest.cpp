/*
 * Checks how a pressure table is described as a generic value tree: once registered, the type is
 * found by its type index, and describing a table gives one unnamed, empty base node and a single
 * member, the pressure mode.
 */
#include "conditions/tables/PressureTableBase.h"

#include <gtest/gtest.h>

#include <typeindex>

#include "core/data/TypeRegistry.h"
#include "core/text/Str.h"

namespace VESTRA_TEST_FILE {

namespace {

TEST(PressureTableDescriptionTest, RowsGiveAnEmptyNodeAndTheModeIsAFlag)
{
    RegisterPressureTableDescriptions();
    // A second registration must leave the lookup below as it was.
    RegisterPressureTableDescriptions();
    EXPECT_EQ(CStr(8695u).ToUtf8(), "Pressure Table");
    EXPECT_EQ(FindTypeDescription(std::type_index(typeid(CPressureTableBase))).name(), CStr(8695u));

    // The table has two rows, yet the tree may have just one member: rows do not appear in it.
    CPressureTableBase table{CTableReportList()};
    table.SetSize(2);
    for (const std::uint16_t mode : {std::uint16_t{1}, std::uint16_t{0}}) {
        table.SetPressureModeDirect(mode);
        const NMeta::STypeValue tree = NMeta::DescribeValueTree(table);
        ASSERT_EQ(tree.bases.size(), 1u);
        EXPECT_TRUE(tree.bases[0].label.IsEmpty());
        EXPECT_TRUE(tree.bases[0].members.empty());
        EXPECT_TRUE(tree.bases[0].bases.empty());
        ASSERT_EQ(tree.members.size(), 1u);
        const NMeta::STypeValue& node = tree.members[0];
        EXPECT_EQ(node.label, CStr(8681u) + u" (" + CStr(3466u) + u")");
        EXPECT_EQ(node.value.ToUtf8(), mode == 1 ? "1" : "0");
        EXPECT_EQ(node.display, CStr(mode == 1 ? 1480u : 1481u));
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
