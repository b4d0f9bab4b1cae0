// What the change record of a sample lists for the collected data's identity part and
// points.
#include <gtest/gtest.h>

#include <typeindex>

#include "core/data/TypeRegistry.h"
#include "isotherm/collected/CollectedDataLibrary.h"
#include "isotherm/collected/GasCollPressTable.h"
#include "tests/conditions/tables/TableFixtures.h"
#include "tests/isotherm/collected/TestCollectedSection.h"

namespace VESTRA_TEST_FILE {

namespace {

class CollectedDescriptionTest : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so the registration is repeated within one process and
    // has to bear that.
    void SetUp() override { RegisterCollectedDataLibrary(); }
};

}  // namespace

TEST_F(CollectedDescriptionTest, PointsAreListedOneNodeEachBeforeTheCounts)
{
    SSampleReports reports;
    CGasCollPressTable table(reports.List());
    // Rows 0 and 1 are marked as adsorption and row 2 as desorption, which gives the count of 2
    // expected below.
    for (std::uint16_t row = 0; row < 3; ++row)
        ASSERT_TRUE(table.SetPoint(row, 10.0 * (row + 1), 1.0, 0, row < 2 ? 1 : 0));
    table.SetEnteredType(2);

    const NMeta::STypeValue tree = NMeta::DescribeValueTree(table);
    // Three members in a fixed order: the points as one node, the adsorption count, the entered
    // type. The asserted sizes guard the indexing that follows.
    ASSERT_EQ(tree.members.size(), 3u);
    const NMeta::STypeValue& points = tree.members[0];
    ASSERT_EQ(points.members.size(), 3u);
    // Labels count from 1, so row 0 is listed as "1".
    EXPECT_EQ(points.members[0].label.ToUtf8(), "1");
    EXPECT_EQ(points.members[2].label.ToUtf8(), "3");
    EXPECT_FALSE(points.members[0].members.empty());
    EXPECT_EQ(tree.members[1].label.ToUtf8(), "Points (adsorption)");
    EXPECT_EQ(tree.members[1].value.ToUtf8(), "2");
    EXPECT_EQ(tree.members[2].label.ToUtf8(), "Type");
    // An entered type of 2 has no name of its own and is displayed as "(none)".
    EXPECT_EQ(tree.members[2].display.ToUtf8(), "(none)");

    table.SetEnteredType(NGasCollPressTable::kAbsoluteEntered);
    EXPECT_EQ(NMeta::DescribeValueTree(table).members[2].display.ToUtf8(), "absolute");
}

TEST_F(CollectedDescriptionTest, IdentityPartListsItsElevenStoredMembers)
{
    CTestCollectedData data;
    data.SetInstrumentTypeCode(9);
    data.SetUnitNumber(4);
    data.SetSerialNumber(CStr(u"S1"));
    data.SetBaseFlag(1);
    data.SetWebIdentity(-3, CTimeStamp());

    // Looked up under CollectedDataBase, not the type of the whole object, so only the identity
    // part is described.
    const NMeta::SMemberInfo& description = FindTypeDescription(std::type_index(typeid(CollectedDataBase)));
    ASSERT_TRUE(description.describe);
    NMeta::STypeValue node;
    // The pointer is first converted to CollectedDataBase, the type whose description was found,
    // since a base part need not begin where the whole object does.
    description.describe(NMeta::SMemberDesc{static_cast<const CollectedDataBase*>(&data), {}}, node);
    ASSERT_EQ(node.members.size(), 11u);
    EXPECT_EQ(node.members[0].value.ToUtf8(), "9");
    EXPECT_EQ(node.members[1].value.ToUtf8(), "4");
    EXPECT_EQ(node.members[5].value.ToUtf8(), "S1");
    EXPECT_EQ(node.members[6].value.ToUtf8(), "1");
    // The member keeps the plain number as its value and a text as its display.
    EXPECT_EQ(node.members[6].display, CStr(1480u));
    EXPECT_TRUE(node.members[7].value.IsEmpty());  // a cleared start time
    // The number is signed: -3 is listed as it was set.
    EXPECT_EQ(node.members[9].value.ToUtf8(), "-3");
    EXPECT_FALSE(node.members[10].value.IsEmpty());
}

}  // namespace VESTRA_TEST_FILE
