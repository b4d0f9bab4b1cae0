/*
 * Checks how a class is registered under its type_info, found again, and used to turn an object
 * into a tree of STypeValue nodes. A registered entry carries a name function and a describe
 * function. The latter walks the member list, adds each member's offset to the object's address
 * and lets that member's own describe function append a node. The registry lives as long as the
 * process and nothing here removes an entry, so the tests register different classes and do not
 * depend on their order. Later tests cover lookups that find nothing, a null object, a polymorphic
 * object and the node type itself.
 */
#include "core/data/TypeRegistry.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace VESTRA_TEST_FILE {

namespace {

using NMeta::SMemberDesc;
using NMeta::SMemberInfo;
using NMeta::STypeValue;

// The two values differ, so a wrong offset or a swapped order shows up in the described text.
struct SSample {
    double first = 1.5;
    double second = -2;
};

// Must stay unregistered: a test below expects the registry to hold no entry for it.
struct SUnregistered {};

// Describes a double member as its decimal text (enough for these tests).
STypeValue& DescribeDouble(const SMemberDesc& desc, STypeValue& node)
{
    // With no object there is nothing to read, so a placeholder node is added instead of
    // dereferencing null.
    if (desc.address == nullptr)
        return AppendElementValue(desc, node);
    // The address is that of the member itself, with the offset already added. The cast holds only
    // for members that really are doubles.
    const double value = *static_cast<const double*>(desc.address);
    // std::to_string prints six decimals, so 1.5 becomes "1.500000" and -2 becomes "-2.000000".
    const CStr text = CStr::FromUtf8(std::to_string(value));
    // The same text serves as value and display; the node takes its label from the name function.
    node.members.emplace_back(text, text, desc.name);
    return node;
}

// The lambda keeps the pointer, not the characters, so the text must outlive the function. String
// literals do.
NMeta::NameFunction Fixed(const char* text)
{
    return [text] { return CStr::FromUtf8(text); };
}

// The middle entry has no describe function, so a walk over these three entries yields two nodes.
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
    // Compares addresses, so a second map with equal contents would fail.
    EXPECT_EQ(&GetTypeRegistry(), &GetTypeRegistry());
}

TEST(TypeRegistryTest, RegisteredClassDescribesItsMembersInOrder)
{
    RegisterTypeDescription<SSample>(Fixed("sample"), SampleMembers());
    const SMemberInfo& description = FindTypeDescription(typeid(SSample));
    EXPECT_EQ(description.name().ToUtf8(), "sample");
    // The entry stands for the whole object, which begins at its own address, hence offset 0.
    EXPECT_EQ(description.offset, 0u);
    // Stops the test here if there is no function, since the call below needs one.
    ASSERT_TRUE(description.describe);

    const SSample sample;
    STypeValue root;
    STypeValue& result = description.describe(SMemberDesc{&sample, {}}, root);
    // The describe function fills the node it is given and returns that same node, not a new one.
    EXPECT_EQ(&result, &root);
    ASSERT_EQ(root.members.size(), 2u);  // the member without a describe function is skipped
    EXPECT_EQ(root.members[0].label.ToUtf8(), "first");
    EXPECT_EQ(root.members[0].value.ToUtf8(), "1.500000");
    EXPECT_EQ(root.members[1].label.ToUtf8(), "second");
    // Value is checked on one member and display on the other; DescribeDouble gives both the same
    // text.
    EXPECT_EQ(root.members[1].display.ToUtf8(), "-2.000000");
    EXPECT_TRUE(root.bases.empty());

    // The entry that describes a whole object gives the same tree.
    const STypeValue described = NMeta::DescribeValueTree(sample);
    ASSERT_EQ(described.members.size(), 2u);
    EXPECT_TRUE(described.label.IsEmpty());
    EXPECT_EQ(described.members[1].value.ToUtf8(), "-2.000000");
}

TEST(TypeRegistryTest, FirstRegistrationStays)
{
    struct SOnce {
        double value = 3;
    };
    EXPECT_TRUE(RegisterTypeDescription<SOnce>(Fixed("first"), {SMemberInfo{&DescribeDouble, Fixed("v"), 0}}));
    // Differs from the first registration in name and in member count, so the two lookups below
    // would reveal a replacement: "second" instead of "first", and no member instead of one.
    EXPECT_FALSE(RegisterTypeDescription<SOnce>(Fixed("second"), {}));
    // The overload that takes a finished entry follows the same rule.
    EXPECT_FALSE(RegisterTypeDescription(typeid(SOnce), SMemberInfo{}));
    EXPECT_EQ(FindTypeDescription(typeid(SOnce)).name().ToUtf8(), "first");
    EXPECT_EQ(NMeta::DescribeValueTree(SOnce{}).members.size(), 1u);
}

TEST(TypeRegistryTest, ClassWithoutNameFunctionIsNamedWithTheEmptyText)
{
    struct SNameless {};
    RegisterTypeDescription<SNameless>({}, {});
    const SMemberInfo& description = FindTypeDescription(typeid(SNameless));
    // A name function is present although none was given, so callers can call name() without
    // testing it first.
    ASSERT_TRUE(description.name);
    EXPECT_TRUE(description.name().IsEmpty());
}

TEST(TypeRegistryTest, UnregisteredClassGetsTheSharedEmptyDescription)
{
    struct SOther {};
    const SMemberInfo& description = FindTypeDescription(typeid(SUnregistered));
    // Two different unregistered classes give the same address, so the empty description is one
    // shared object.
    EXPECT_EQ(&description, &FindTypeDescription(typeid(SOther)));
    EXPECT_FALSE(description.describe);
    ASSERT_TRUE(description.name);
    EXPECT_TRUE(description.name().IsEmpty());
    EXPECT_EQ(description.offset, 0u);
    // The lookup must not insert an entry, as operator[] on a map would.
    EXPECT_EQ(GetTypeRegistry().count(typeid(SUnregistered)), 0u);

    const STypeValue root = NMeta::DescribeValueTree(SUnregistered{});
    EXPECT_TRUE(root.value.IsEmpty());
    EXPECT_TRUE(root.display.IsEmpty());
    EXPECT_TRUE(root.label.IsEmpty());
    EXPECT_TRUE(root.members.empty());
    EXPECT_TRUE(root.bases.empty());
}

TEST(TypeRegistryTest, MissingObjectGivesOnePlaceholder)
{
    STypeValue node;
    const SMemberDesc missing{nullptr, Fixed("member")};
    STypeValue& result = AppendElementValue(missing, node);
    EXPECT_EQ(&result, &node);
    ASSERT_EQ(node.members.size(), 1u);
    EXPECT_EQ(node.members[0].label.ToUtf8(), "member");
    // Value and display both hold the placeholder text. The check that this text is not empty
    // keeps the two comparisons from passing on blanks.
    EXPECT_EQ(node.members[0].value, NMeta::LoadElementName());
    EXPECT_EQ(node.members[0].display, NMeta::LoadElementName());
    EXPECT_FALSE(NMeta::LoadElementName().IsEmpty());

    // The class walk over no object adds the same placeholder and nothing else.
    STypeValue walked;
    NMeta::DescribeMembers(SampleMembers(), missing, walked);
    // The list has three entries, yet one node appears, labelled "member" from the descriptor and
    // not "first". The walk therefore ends before it reaches the entries.
    ASSERT_EQ(walked.members.size(), 1u);
    EXPECT_EQ(walked.members[0].label.ToUtf8(), "member");
    EXPECT_TRUE(walked.bases.empty());
}

// The virtual destructor makes the class polymorphic, which typeid needs to report the run-time
// class through a reference.
struct SBase {
    virtual ~SBase() = default;
    double base = 4;
};
struct SPadding {
    virtual ~SPadding() = default;
    double padding = 9;
};
// The registered part is not the first base, so its address differs from the object's.
struct SDerived : SPadding, SBase {
    double own = 5;
};

TEST(TypeRegistryTest, ObjectIsDescribedAsItsRunTimeClassFromItsStart)
{
    const SDerived derived;
    // Measured on a live object, because offsetof is only conditionally supported for a class with
    // virtual functions and several bases.
    const auto offset = static_cast<std::uint32_t>(reinterpret_cast<const char*>(&derived.padding) -
                                                   reinterpret_cast<const char*>(&derived));
    // The offset counts from the start of SDerived. Added to the address of the SBase part it
    // would not lead to the padding member.
    RegisterTypeDescription<SDerived>(Fixed("derived"), {SMemberInfo{&DescribeDouble, Fixed("padding"), offset}});
    const SBase& part = derived;
    // A precondition of the test: if both addresses were equal, a missing adjustment would go
    // unnoticed.
    ASSERT_NE(static_cast<const void*>(&part), static_cast<const void*>(&derived));
    // SBase itself is not registered here, so a lookup by the static type would give a tree
    // without members.
    const STypeValue root = NMeta::DescribeValueTree(part);
    ASSERT_EQ(root.members.size(), 1u);
    EXPECT_EQ(root.members[0].value.ToUtf8(), "9.000000");
}

TEST(TypeRegistryTest, NodesAreValues)
{
    const STypeValue unnamed(CStr::FromUtf8("v"), CStr::FromUtf8("d"), {});
    EXPECT_TRUE(unnamed.label.IsEmpty());
    EXPECT_EQ(unnamed.value.ToUtf8(), "v");
    EXPECT_EQ(unnamed.display.ToUtf8(), "d");

    STypeValue parent(CStr(), CStr(), Fixed("parent"));
    EXPECT_EQ(parent.label.ToUtf8(), "parent");
    parent.members.push_back(unnamed);
    parent.bases.push_back(unnamed);
    const STypeValue copy = parent;  // the lists are copied
    // Clearing the original shows that the copy shares no list with it.
    parent.members.clear();
    EXPECT_EQ(copy.members.size(), 1u);
    EXPECT_EQ(copy.bases.size(), 1u);

    // Not const, since std::move on a const object would fall back to a copy.
    STypeValue source = copy;
    const STypeValue moved = std::move(source);  // the lists are taken over
    EXPECT_EQ(moved.members.size(), 1u);
    EXPECT_EQ(moved.bases.size(), 1u);
    EXPECT_EQ(moved.label.ToUtf8(), "parent");

    // Takes an index counted from zero and gives the text counted from one: 0 becomes "1" and 41
    // becomes "42".
    EXPECT_EQ(NMeta::IndexName(0).ToUtf8(), "1");
    EXPECT_EQ(NMeta::IndexName(41).ToUtf8(), "42");
    EXPECT_TRUE(NMeta::NoName().IsEmpty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
