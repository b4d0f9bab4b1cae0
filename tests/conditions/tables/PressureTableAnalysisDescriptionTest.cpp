#include "conditions/tables/PressureTable.h"

#include <gtest/gtest.h>

#include <typeindex>

#include "conditions/ConditionsLibrary.h"
#include "core/data/TypeRegistry.h"
#include "core/text/Str.h"

namespace VESTRA_TEST_FILE {

namespace {

// The base's part is a fixed-class record without a name (a base node holding
// the rows' empty node and the pressure mode); the absolute-only flag follows
// as a yes/no member.
TEST(PressureTableAnalysisDescriptionTest, BasePartThenTheAbsoluteOnlyFlag)
{
    RegisterConditionsLibrary();
    RegisterConditionsLibrary();
    EXPECT_EQ(FindTypeDescription(std::type_index(typeid(CPressureTable))).name(), CStr(8695u));
    EXPECT_EQ((CStr(8681u) + u" (" + CStr(3438u) + u")").ToUtf8(), "Absolute pressures (only)");

    CPressureTable table{CTableReportList()};
    table.SetSize(2);
    table.SetPressureModeDirect(0);
    for (const bool absoluteOnly : {true, false}) {
        table.SetAbsoluteOnly(absoluteOnly);
        const NMeta::STypeValue tree = NMeta::DescribeValueTree(table);
        ASSERT_EQ(tree.bases.size(), 1u);
        const NMeta::STypeValue& base = tree.bases[0];
        EXPECT_TRUE(base.label.IsEmpty());
        ASSERT_EQ(base.bases.size(), 1u);
        EXPECT_TRUE(base.bases[0].members.empty());
        ASSERT_EQ(base.members.size(), 1u);
        EXPECT_EQ(base.members[0].label, CStr(8681u) + u" (" + CStr(3466u) + u")");
        EXPECT_EQ(base.members[0].value.ToUtf8(), "0");

        ASSERT_EQ(tree.members.size(), 1u);
        const NMeta::STypeValue& flag = tree.members[0];
        EXPECT_EQ(flag.label, CStr(8681u) + u" (" + CStr(3438u) + u")");
        EXPECT_EQ(flag.value.ToUtf8(), absoluteOnly ? "1" : "0");
        EXPECT_EQ(flag.display, CStr(absoluteOnly ? 1480u : 1481u));
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
