/*
 * Checks the value trees that NMeta::DescribeValueTree builds for a model spec and a smoothing
 * setting, and the texts of their enumerations. The descriptions are registered once for the whole
 * suite, before the first test asks for a tree. Expected labels and texts are mostly CStr objects
 * made from a number, so the tests compare by number and not by wording.
 */
#include "calc/dft/DFTDescriptions.h"

#include <gtest/gtest.h>

#include "calc/dft/DFTModelSpec.h"
#include "calc/dft/DFTRegularization.h"
#include "core/data/TypeRegistry.h"

namespace VESTRA_TEST_FILE {

namespace {

class DFTDescriptionsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterDFTDescriptions(); }

    // Finds a member by its label, so a test need not know its position. A miss records a failure
    // but does not stop the test.
    static const NMeta::STypeValue& Member(const NMeta::STypeValue& root, unsigned int nameId)
    {
        for (const NMeta::STypeValue& member : root.members)
            if (member.label == CStr(nameId))
                return member;
        // Static because the function returns a reference, which has to outlive the call.
        static const NMeta::STypeValue none;
        ADD_FAILURE() << "no member " << nameId;
        return none;
    }
};

TEST_F(DFTDescriptionsTest, ModelSpecification)
{
    CDFTModelSpec spec;
    spec.Set(1, 0, 1, 77.35, u"N2", u"Oxide");
    NMeta::STypeValue tree = NMeta::DescribeValueTree(spec);
    ASSERT_EQ(tree.members.size(), 8u);
    EXPECT_EQ(Member(tree, 3617).display, CStr(3627u));
    EXPECT_EQ(tree.members[2].display, CStr(3624u));
    EXPECT_EQ(tree.members[4].value, CStr(u"Oxide"));
    EXPECT_EQ(tree.members[7].value, CStr(u"77.35"));
    EXPECT_EQ(tree.members[7].label, CStr(3619u) + CStr(u", ") + CStr(3509u));

    // Category 7 is unknown, so the member shows 3433, the text that geometry 2 and smoothing type
    // 15 also give.
    spec.Set(7, 0, 0, 0, u"", u"");
    tree = NMeta::DescribeValueTree(spec);
    EXPECT_EQ(Member(tree, 3617).display, CStr(3433u));
}

TEST_F(DFTDescriptionsTest, SmoothingSetting)
{
    // 0.05 equals no preset, so the setting takes type 14, the user value.
    CDFTRegularization setting(0.05);
    setting.SetWeighted(false);
    NMeta::STypeValue tree = NMeta::DescribeValueTree(setting);
    ASSERT_EQ(tree.members.size(), 3u);
    EXPECT_EQ(tree.members[0].display, DFTRegularizationTypeText(14));
    EXPECT_EQ(tree.members[1].members.size(), 15u);
    EXPECT_EQ(tree.members[2].display, CStr(1481u));

    setting.SetType(9);
    tree = NMeta::DescribeValueTree(setting);
    EXPECT_EQ(tree.members[0].display, CStr(u"9"));
}

TEST_F(DFTDescriptionsTest, EnumerationTexts)
{
    EXPECT_EQ(DFTCategoryText(0), CStr(3622u));
    EXPECT_EQ(DFTTypeText(1), CStr(3621u));
    EXPECT_EQ(DFTGeometryText(0), CStr(3623u));
    EXPECT_EQ(DFTGeometryText(2), CStr(3433u));
    EXPECT_EQ(DFTRegularizationTypeText(0), CStr(u"0"));
    EXPECT_EQ(DFTRegularizationTypeText(13), CStr(u"13"));
    EXPECT_EQ(DFTRegularizationTypeText(15), CStr(3433u));
    EXPECT_FALSE(DFTRegularizationTypeText(14).IsEmpty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
