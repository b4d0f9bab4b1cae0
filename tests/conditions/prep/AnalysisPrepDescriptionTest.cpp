/*
 * Checks the description tree built from a preparation block: the labels, value texts and display
 * texts of its members, the texts of the elevator enumeration, and the nesting of the heating
 * table. The fixture registers the degas table types and then the block's descriptions before each
 * test. Labels are compared with texts looked up by id, so the order of the ids is the expected
 * order of the members.
 */
#include "conditions/prep/GasAdsAnalysisPrep.h"

#include <gtest/gtest.h>

#include <typeindex>

#include "core/data/TypeRegistry.h"
#include "core/text/Str.h"
#include "sample/degas/DegasTableTypes.h"

namespace VESTRA_TEST_FILE {

namespace {

class AnalysisPrepDescriptionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SetUp runs before each test, so both registrations must bear being repeated when the
        // tests share a process.
        RegisterDegasTableTypes();
        RegisterAnalysisPrepDescriptions();
    }
};

TEST_F(AnalysisPrepDescriptionTest, MembersInOrderWithTheirNamesAndValues)
{
    CGasAdsAnalysisPrep block(nullptr, nullptr);
    block.EvacRateOff = 1;
    block.EvacRate = 7.123456789012345;
    block.TimedStepTime = 65535;
    block.VacuumSetpoint.SetRawValue(123.0);
    block.ElevatorOperation = CGasAdsAnalysisPrep::eElevatorOperation2;
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(block);
    const NMeta::SMemberInfo& description = FindTypeDescription(std::type_index(typeid(CGasAdsAnalysisPrep)));
    ASSERT_TRUE(description.name);
    EXPECT_EQ(description.name(), CStr(6665u));

    // The ids stand in member order. The 0 at index 9 marks a label composed of two texts, which
    // is checked apart after the loop.
    const unsigned int names[] = {8669, 8667, 8668, 8672, 8686, 8687, 8708, 8671, 8670,
                                  0,    8689, 8690, 8666, 8665, 8674, 8677, 3534};
    ASSERT_EQ(tree.members.size(), std::size(names));
    for (std::size_t index = 0; index < std::size(names); ++index) {
        if (names[index] != 0) {
            EXPECT_EQ(tree.members[index].label, CStr(names[index])) << index;
        }
    }
    EXPECT_EQ(tree.members[9].label, CStr(8667u) + u" (" + CStr(8719u) + u")");

    EXPECT_EQ(tree.members[0].value.ToUtf8(), "1");
    EXPECT_EQ(tree.members[0].display, CStr(1480u));
    // The value text carries 14 significant digits: 7.123456789012345 loses its last two.
    EXPECT_EQ(tree.members[1].value.ToUtf8(), "7.1234567890123");
    // The largest 16-bit value would come out as -1 if the member were read as signed.
    EXPECT_EQ(tree.members[5].value.ToUtf8(), "65535");
    EXPECT_EQ(tree.members[6].display, CStr(1481u));
    EXPECT_EQ(tree.members[7].value.ToUtf8(), "123");
    EXPECT_EQ(tree.members[16].value.ToUtf8(), "2");
    EXPECT_EQ(tree.members[16].display, CStr(3457u));
}

TEST_F(AnalysisPrepDescriptionTest, ElevatorTexts)
{
    using E = CGasAdsAnalysisPrep::EElevatorOperation;
    EXPECT_EQ(EnumDisplayText(E(0)), CStr(3454u));
    EXPECT_EQ(EnumDisplayText(E(1)), CStr(3456u));
    EXPECT_EQ(EnumDisplayText(E(2)), CStr(3457u));
    // Values outside 0 to 2 share one fallback text, above the range as well as below it.
    EXPECT_EQ(EnumDisplayText(E(3)), CStr(3433u));
    EXPECT_EQ(EnumDisplayText(E(-1)), CStr(3433u));
}

TEST_F(AnalysisPrepDescriptionTest, HeatingTableIsANestedRecord)
{
    const CGasAdsAnalysisPrep block(nullptr, nullptr);
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(block);
    ASSERT_EQ(tree.members.size(), 17u);
    EXPECT_FALSE(tree.members[15].members.empty() && tree.members[15].bases.empty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
