// The value tree of a degas table: its count, every one of the five slots under one
// node with the slot number before each member's name, and the kind's text.
#include "sample/degas/DegasTableTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>

#include "core/data/TypeRegistry.h"
#include "sample/degas/DegasTable.h"
#include "core/units/UnitTypes.h"
#include "tests/core/quantities/ActiveUnitsGuard.h"

namespace VESTRA_TEST_FILE {

namespace {

// SetUp runs the base class's set-up first and then registers the table types, so a test body can
// look up descriptions and build value trees straight away.
class DegasTableTypesTest : public ActiveUnitsTest {
protected:
    void SetUp() override
    {
        ActiveUnitsTest::SetUp();
        RegisterDegasTableTypes();
    }
};

// Puts the decimal slot number directly before the text of the id, with no separator. Callers pass
// a slot counted from 1, so Numbered(1, 8666) is "1" followed by the text of 8666.
CStr Numbered(int slot, unsigned int nameId)
{
    return CStr::FromUtf8(std::to_string(slot)) + CStr(nameId);
}

TEST_F(DegasTableTypesTest, ClassNames)
{
    EXPECT_EQ(FindTypeDescription(typeid(CDegasTable)).name(), CStr(8677u));
    // Keeps the comparison above from passing on two empty texts. The step type below is
    // registered with no name of its own.
    EXPECT_FALSE(CStr(8677u).IsEmpty());
    EXPECT_TRUE(FindTypeDescription(typeid(CDegasTableEntry)).name().IsEmpty());
}

TEST_F(DegasTableTypesTest, TableTreeCoversEverySlot)
{
    CDegasTable table(eDegasHeatingMantle);
    CDegasTableEntry step;
    step.SetSoakTemp(120.0);
    step.SetHeatingMantleRampRate(2.5);
    step.SetSoakTime(60);
    ASSERT_TRUE(table.Insert(step, 0));
    // The second step stays at its defaults, which is where the 30 expected at index 5 comes from.
    // Two inserts also make the count 2, although the tree goes on to describe all five slots.
    ASSERT_TRUE(table.Insert(CDegasTableEntry(), 1));
    table.GetEntry(4)->SetSoakTemp(400.0);  // a slot past the steps in use

    const NMeta::STypeValue tree = NMeta::DescribeValueTree(table);
    ASSERT_EQ(tree.members.size(), 3u);
    EXPECT_TRUE(tree.bases.empty());

    const NMeta::STypeValue& count = tree.members[0];
    EXPECT_EQ(count.label, CStr(3464u));
    EXPECT_EQ(count.value.ToUtf8(), "2");

    const NMeta::STypeValue& slots = tree.members[1];
    EXPECT_EQ(slots.label, CStr(3466u));
    EXPECT_TRUE(slots.value.IsEmpty());
    // The slots are flattened into one list: member m of slot s, both from 0, is at s * 5 + m.
    // Index 3 is thus the first slot's mantle rate, and index 20 the soak temperature of the fifth
    // slot.
    ASSERT_EQ(slots.members.size(), 25u);
    // The three ramp rates share the name 8665, so only their position tells them apart.
    const unsigned int names[] = {8666, 8665, 8665, 8665, 8673};
    for (int slot = 0; slot < 5; ++slot) {
        for (int member = 0; member < 5; ++member) {
            const NMeta::STypeValue& node = slots.members[slot * 5 + member];
            EXPECT_EQ(node.label, Numbered(slot + 1, names[member])) << slot << "/" << member;
            EXPECT_TRUE(node.members.empty());
        }
    }
    EXPECT_EQ(slots.members[0].value.ToUtf8(), "120");
    EXPECT_EQ(slots.members[3].value.ToUtf8(), "2.5");
    EXPECT_EQ(slots.members[4].value.ToUtf8(), "60");
    // The value is the plain number, while the display text carries the unit.
    EXPECT_EQ(slots.members[4].display, table.GetEntry(0)->GetSoakTime().FormatWithUnits());
    EXPECT_EQ(slots.members[5].value.ToUtf8(), "30");
    EXPECT_EQ(slots.members[20].value.ToUtf8(), "400");

    const NMeta::STypeValue& kind = tree.members[2];
    EXPECT_EQ(kind.label, CStr(3465u));
    EXPECT_EQ(kind.value.ToUtf8(), "3");
    EXPECT_EQ(kind.display, CStr(3533u));
}

TEST_F(DegasTableTypesTest, KindTexts)
{
    // Kinds 4 and 0xFFFF lie outside the named ones and share the text 3433, yet the value still
    // shows the raw number, 65535 for the last.
    const std::pair<std::uint16_t, unsigned int> texts[] = {{0, 8702}, {1, 8703}, {2, 8704}, {3, 3533}, {4, 3433},
                                                            {0xFFFF, 3433}};
    for (const auto& [kind, text] : texts) {
        const CDegasTable table(static_cast<EDegasType>(kind));
        const NMeta::STypeValue tree = NMeta::DescribeValueTree(table);
        ASSERT_EQ(tree.members.size(), 3u);
        EXPECT_EQ(tree.members[2].value.ToUtf8(), std::to_string(kind));
        EXPECT_EQ(tree.members[2].display, CStr(text)) << kind;
        EXPECT_FALSE(tree.members[2].display.IsEmpty()) << kind;
    }
}

TEST_F(DegasTableTypesTest, StepTreeOnItsOwn)
{
    const CDegasTableEntry step;
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(step);
    // The same five members as in a table, but their labels have no slot number in front.
    ASSERT_EQ(tree.members.size(), 5u);
    EXPECT_EQ(tree.members[0].label, CStr(8666u));
    EXPECT_EQ(tree.members[1].label, CStr(8665u));
    EXPECT_EQ(tree.members[4].label, CStr(8673u));
    EXPECT_EQ(tree.members[1].display, step.GetOBRampRate().FormatWithUnits());
}

TEST_F(DegasTableTypesTest, TreesCompareByValueNotByUnit)
{
    const CDegasTable table(eDegasPrepStation);
    // Only the active temperature unit changes between the two trees of one const table, so the
    // values must match and the display texts must differ.
    Use(AbsTempInternalC_T::Instance(), 53);
    const NMeta::STypeValue celsius = NMeta::DescribeValueTree(table);
    Use(AbsTempInternalC_T::Instance(), 54);
    const NMeta::STypeValue kelvin = NMeta::DescribeValueTree(table);
    ASSERT_EQ(celsius.members[1].members.size(), kelvin.members[1].members.size());
    EXPECT_EQ(celsius.members[1].members[0].value, kelvin.members[1].members[0].value);
    EXPECT_NE(celsius.members[1].members[0].display, kelvin.members[1].members[0].display);
}

TEST_F(DegasTableTypesTest, RegisteringAgainChangesNothing)
{
    // SetUp has already registered the types, so this is the second call. Members added twice
    // would raise the count above 3.
    RegisterDegasTableTypes();
    const CDegasTable table(eDegasPrepStation);
    EXPECT_EQ(NMeta::DescribeValueTree(table).members.size(), 3u);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
