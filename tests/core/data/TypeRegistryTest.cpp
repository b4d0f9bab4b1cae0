#include "core/data/TypeRegistry.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

using NMeta::SMemberDesc;
using NMeta::SMemberInfo;
using NMeta::STypeValue;

struct SSample {
    double first = 1.5;
    double second = -2;
};

struct SUnregistered {};

// Describes a double member as its decimal text (enough for these tests).
STypeValue& DescribeDouble(const SMemberDesc& desc, STypeValue& node)
{
    if (desc.address == nullptr)
        return AppendElementValue(desc, node);
    const double value = *static_cast<const double*>(desc.address);
    const CStr text = CStr::FromUtf8(std::to_string(value));
    node.members.emplace_back(text, text, desc.name);
    return node;
}

NMeta::NameFunction Fixed(const char* text)
{
    return [text] { return CStr::FromUtf8(text); };
}

std::vector<SMemberInfo> SampleMembers()
{
    return {
        SMemberInfo{&DescribeDouble, Fixed("first"), offsetof(SSample, first)},
        SMemberInfo{{}, Fixed("skipped"), 0},
        SMemberInfo{&DescribeDouble, Fixed("second"), offsetof(SSample, second)},
    };
}

TEST(TypeRegistryTest, RegistryIsOneMapMadeOnFirstUse)
{
    EXPECT_EQ(&GetTypeRegistry(), &GetTypeRegistry());
}

TEST(TypeRegistryTest, RegisteredTypeDescribesItsMembersInOrder)
{
    NMeta::RegisterType<SSample>(Fixed("sample"), SampleMembers(), 16);
    const NMeta::STypeDescription& description = FindTypeDescription(typeid(SSample));
    EXPECT_EQ(description.name().ToUtf8(), "sample");
    EXPECT_EQ(description.elementSize, 16u);
    EXPECT_EQ(description.members.size(), 3u);
    ASSERT_TRUE(description.describe);

    const SSample sample;
    STypeValue root;
    STypeValue& result = description.describe(SMemberDesc{&sample, {}}, root);
    EXPECT_EQ(&result, &root);
    ASSERT_EQ(root.members.size(), 2u);
    EXPECT_EQ(root.members[0].name.ToUtf8(), "first");
    EXPECT_EQ(root.members[0].value.ToUtf8(), "1.500000");
    EXPECT_EQ(root.members[1].name.ToUtf8(), "second");
    EXPECT_EQ(root.members[1].display.ToUtf8(), "-2.000000");
    EXPECT_TRUE(root.elements.empty());
}

TEST(TypeRegistryTest, FirstRegistrationStays)
{
    struct SOnce {};
    EXPECT_TRUE(NMeta::RegisterType<SOnce>(Fixed("first"), {}));
    EXPECT_FALSE(NMeta::RegisterType<SOnce>(Fixed("second"), {}));
    EXPECT_EQ(FindTypeDescription(typeid(SOnce)).name().ToUtf8(), "first");
}

TEST(TypeRegistryTest, UnregisteredTypeGetsTheEmptyDescription)
{
    const NMeta::STypeDescription& description = FindTypeDescription(typeid(SUnregistered));
    EXPECT_FALSE(description.describe);
    EXPECT_TRUE(description.name().IsEmpty());
    EXPECT_TRUE(description.members.empty());
    EXPECT_EQ(GetTypeRegistry().count(typeid(SUnregistered)), 0u);
}

TEST(TypeRegistryTest, MissingObjectGivesOnePlaceholder)
{
    STypeValue node;
    const SMemberDesc missing{nullptr, Fixed("member")};
    STypeValue& result = AppendElementValue(missing, node);
    EXPECT_EQ(&result, &node);
    ASSERT_EQ(node.members.size(), 1u);
    EXPECT_EQ(node.members[0].name.ToUtf8(), "member");
    EXPECT_EQ(node.members[0].value, NMeta::LoadElementName());
    EXPECT_EQ(node.members[0].display, NMeta::LoadElementName());

    // The class walk over no object adds the same placeholder and nothing else.
    STypeValue walked;
    NMeta::DescribeMembers(SampleMembers(), missing, walked);
    ASSERT_EQ(walked.members.size(), 1u);
    EXPECT_EQ(walked.members[0].name.ToUtf8(), "member");
}

TEST(TypeRegistryTest, NodesAndNames)
{
    const STypeValue unnamed(CStr::FromUtf8("v"), CStr::FromUtf8("d"), {});
    EXPECT_TRUE(unnamed.name.IsEmpty());
    EXPECT_EQ(unnamed.value.ToUtf8(), "v");

    STypeValue parent(CStr(), CStr(), Fixed("parent"));
    parent.members.push_back(unnamed);
    parent.elements.push_back(unnamed);
    const STypeValue copy = parent;  // nodes are values: the lists are copied
    parent.members.clear();
    EXPECT_EQ(copy.members.size(), 1u);
    EXPECT_EQ(copy.elements.size(), 1u);

    EXPECT_EQ(NMeta::IndexName(0).ToUtf8(), "1");
    EXPECT_EQ(NMeta::IndexName(41).ToUtf8(), "42");
    EXPECT_TRUE(NMeta::NoName().IsEmpty());
}

}  // namespace
