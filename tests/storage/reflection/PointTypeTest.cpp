/*
 * Checks how a CVXPoint is turned into a tree of named nodes by the description registered for its
 * type. A test fetches that description from the registry and calls its describe function with an
 * address and an optional name, and the result is added to the node passed in. The coordinates are
 * described through whatever the registry holds for double, so one test registers its own and must
 * remove it again.
 */
#include <gtest/gtest.h>

#include <typeindex>

#include "storage/reflection/PointType.h"
#include "storage/reflection/VXPoint.h"
#include "storage/StorageLibrary.h"

namespace VESTRA_TEST_FILE {

namespace {

using NMeta::SMemberDesc;
using NMeta::STypeValue;

CStr Named(const char* text)
{
    return CStr::FromUtf8(text);
}

// Registering on each call lets any test run alone or in any order, and it relies on repeated
// registration being harmless.
const NMeta::SMemberInfo& PointDescription()
{
    RegisterStorageLibrary();
    return FindTypeDescription(std::type_index(typeid(CVXPoint)));
}

TEST(PointTypeTest, Registration)
{
    const NMeta::SMemberInfo& description = PointDescription();
    ASSERT_TRUE(description.name);
    EXPECT_FALSE(description.name().IsEmpty());
    EXPECT_EQ(description.name().Text(), CStr(3565u).Text());
    EXPECT_EQ(description.offset, 0u);
    ASSERT_TRUE(description.describe);
    RegisterPointType();  // a second registration changes nothing
    // The addresses are compared, so the entry must be the very same one, not an equal copy put in
    // its place.
    EXPECT_EQ(&FindTypeDescription(std::type_index(typeid(CVXPoint))), &description);
}

TEST(PointTypeTest, NoPointGivesThePlaceholder)
{
    STypeValue node;
    // A null address means there is no point: one leaf is added, labelled by the name function and
    // holding the placeholder text, with no coordinates below it.
    STypeValue& result = PointDescription().describe(SMemberDesc{nullptr, [] { return Named("where"); }}, node);
    EXPECT_EQ(&result, &node);
    ASSERT_EQ(node.members.size(), 1u);
    EXPECT_EQ(node.members[0].label.ToUtf8(), "where");
    EXPECT_EQ(node.members[0].value.Text(), NMeta::LoadElementName().Text());
    EXPECT_TRUE(node.members[0].members.empty());
}

TEST(PointTypeTest, PointBecomesANodeWithItsCoordinates)
{
    // Until a description of double is registered the coordinates show with 14
    // significant digits; afterwards the registered one describes them.
    const CVXPoint point(1.0 / 3.0, -2.5e-20);
    if (!FindTypeDescription(std::type_index(typeid(double))).describe) {
        STypeValue node;
        // A member already in the node has to stay, so the point is expected after it at index 1.
        node.members.emplace_back(Named("before"), Named("before"), nullptr);
        STypeValue& result = PointDescription().describe(SMemberDesc{&point, {}}, node);
        EXPECT_EQ(&result, &node);
        ASSERT_EQ(node.members.size(), 2u);
        const STypeValue& pointNode = node.members[1];
        EXPECT_EQ(pointNode.label.Text(), CStr(3565u).Text());
        EXPECT_TRUE(pointNode.value.IsEmpty());
        EXPECT_TRUE(pointNode.bases.empty());
        ASSERT_EQ(pointNode.members.size(), 2u);
        EXPECT_EQ(pointNode.members[0].label.ToUtf8(), "1");
        EXPECT_EQ(pointNode.members[0].value.ToUtf8(), "0.33333333333333");
        EXPECT_EQ(pointNode.members[0].display.ToUtf8(), "0.33333333333333");
        EXPECT_EQ(pointNode.members[1].label.ToUtf8(), "2");
        EXPECT_EQ(pointNode.members[1].value.ToUtf8(), "-2.5e-20");
    }

    // A double described as two nodes: each takes its coordinate's element name. The
    // description is taken out again so that other tests see the registry as it was.
    const bool registered = RegisterTypeDescription(
        std::type_index(typeid(double)),
        NMeta::SMemberInfo{[](const SMemberDesc& desc, STypeValue& node) -> STypeValue& {
                               const double value = *static_cast<const double*>(desc.address);
                               const CStr text = Named(value > 0 ? "plus" : "minus");
                               // The description passes desc.name on as the label, which is how
                               // the coordinate names "1" and "2" reach the nodes.
                               node.members.emplace_back(text, text, desc.name);
                               node.members.emplace_back(Named("unit"), Named("unit"), desc.name);
                               node.bases.emplace_back(text, text, desc.name);
                               return node;
                           },
                           {}, 0});
    // A description of double that was already there is not this test's to remove, so the test
    // ends here.
    if (!registered)
        return;
    STypeValue node;
    PointDescription().describe(SMemberDesc{&point, {}}, node);
    // Erased before the checks, since a failing ASSERT leaves the function at once and would keep
    // the entry for later tests.
    GetTypeRegistry().erase(std::type_index(typeid(double)));
    ASSERT_EQ(node.members.size(), 1u);
    const STypeValue& pointNode = node.members[0];
    // Two coordinates with two nodes each make four, in order: 1/3 is positive and gives "plus",
    // -2.5e-20 gives "minus", each followed by "unit".
    ASSERT_EQ(pointNode.members.size(), 4u);
    const char* expected[][2] = {{"1", "plus"}, {"1", "unit"}, {"2", "minus"}, {"2", "unit"}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(pointNode.members[i].label.ToUtf8(), expected[i][0]) << i;
        EXPECT_EQ(pointNode.members[i].value.ToUtf8(), expected[i][1]) << i;
    }
    // The description of double also adds a base each time; those must not end up among the bases
    // of the point.
    EXPECT_TRUE(pointNode.bases.empty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
