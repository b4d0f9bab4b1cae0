/*
 * Checks that a section is described as a tree of its registered members, and that its change
 * record carries the same tree. RegisterTube registers the members of STubeRecord and CTubeSection
 * by their byte offsets, and the tests then describe a section through DescribeSection or
 * DescribeObject. Plain values become members of the root, while a nested record becomes a branch
 * of its own: a base in the first tree, a group in the second. Registrations outlast a test, so
 * each test calls RegisterTube first and can run alone or in any order.
 */
#include "sample/meta/DescribeSection.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "storage/reportservices/ObjectDescription.h"
#include "storage/sections/CoordSubset.h"

namespace VESTRA_TEST_FILE {

namespace {

NMeta::NameFunction Named(const char* text)
{
    return NMeta::FixedName(CStr::FromUtf8(text));
}

struct STubeRecord {
    CStr name = CStr::FromUtf8("tube");
    // A flag kept as a number: 1 is displayed as text 1480 and 0 as text 1481.
    std::uint16_t sealed = 1;
};

// A section without a file, described by the members below.
class CTubeSection : public CCoordSubset {
public:
    CTubeSection() : CCoordSubset(static_cast<Hub*>(nullptr)) {}
    std::uint16_t GetBlockId() const override { return 4712; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }

    std::int16_t count = 3;
    STubeRecord tube;
};

// Adds nothing and is never registered itself, although its base class is.
class CUnregisteredSection : public CTubeSection {};

template <class Owner, class Member>
std::uint32_t OffsetOf(const Owner& owner, const Member& member)
{
    // Measured on a live object, because CTubeSection has virtual functions and offsetof is not
    // guaranteed for such a type. The member must lie inside the owner, or the difference means
    // nothing.
    return static_cast<std::uint32_t>(reinterpret_cast<const char*>(&member) - reinterpret_cast<const char*>(&owner));
}

void RegisterTube()
{
    // The initialiser of a local static runs once, so the types are registered a single time
    // however many tests call this.
    static const bool done = [] {
        const STubeRecord record;
        RegisterTypeDescription<STubeRecord>(Named("tube record"),
                                             {NMeta::MemberText(OffsetOf(record, record.name), Named("name")),
                                              NMeta::MemberFlag(OffsetOf(record, record.sealed), Named("sealed"))});
        const CTubeSection section;
        RegisterTypeDescription<CTubeSection>(
            Named("tube section"),
            {NMeta::MemberInteger<std::int16_t>(OffsetOf(section, section.count), Named("count")),
             NMeta::MemberFixedRecord<STubeRecord>(OffsetOf(section, section.tube), Named("tube"))});
        RegisterSectionChangeRecord<CTubeSection>();
        return true;
    }();
    (void)done;
}

TEST(DescribeSectionTest, SectionTreeByItsRunTimeClass)
{
    RegisterTube();
    CTubeSection section;
    // Passed as the base type, so the members can only be found through the object's run-time
    // class.
    const CCoordSubset& asSection = section;
    const NMeta::STypeValue tree = DescribeSection(asSection);
    EXPECT_TRUE(tree.label.IsEmpty());
    ASSERT_EQ(tree.members.size(), 1u);
    EXPECT_EQ(tree.members[0].label.ToUtf8(), "count");
    EXPECT_EQ(tree.members[0].value.ToUtf8(), "3");
    // Two members were registered, but the nested record is listed here and not among the members,
    // which is why only count was found above.
    ASSERT_EQ(tree.bases.size(), 1u);
    const NMeta::STypeValue& tube = tree.bases[0];
    EXPECT_EQ(tube.label.ToUtf8(), "tube");
    ASSERT_EQ(tube.members.size(), 2u);
    EXPECT_EQ(tube.members[0].display.ToUtf8(), "\"tube\"");
    EXPECT_EQ(tube.members[1].display, CStr(1480u));
}

TEST(DescribeSectionTest, UnregisteredSectionGivesAnEmptyRoot)
{
    RegisterTube();
    const CUnregisteredSection section;
    const NMeta::STypeValue tree = DescribeSection(section);
    EXPECT_TRUE(tree.members.empty());
    // The registration of CTubeSection does not carry over to a class derived from it.
    EXPECT_TRUE(tree.bases.empty());
    EXPECT_TRUE(tree.value.IsEmpty());
    EXPECT_FALSE(HasObjectDescriber(section));
}

TEST(DescribeSectionTest, ChangeRecordTakesTheSameTree)
{
    RegisterTube();
    CTubeSection section;
    // Differs from the default of 1, so the 0 and text 1481 expected below must come from this
    // object and not from the one used for registering.
    section.tube.sealed = 0;
    ASSERT_TRUE(HasObjectDescriber(section));
    const SDescriptionNode node = DescribeObject(section);
    ASSERT_EQ(node.items.size(), 1u);
    EXPECT_EQ(node.items[0].value.ToUtf8(), "3");
    EXPECT_EQ(node.items[0].label.ToUtf8(), "count");
    ASSERT_EQ(node.groups.size(), 1u);
    EXPECT_EQ(node.groups[0].label.ToUtf8(), "tube");
    ASSERT_EQ(node.groups[0].items.size(), 2u);
    EXPECT_EQ(node.groups[0].items[1].value.ToUtf8(), "0");
    EXPECT_EQ(node.groups[0].items[1].shownValue, CStr(1481u));
    EXPECT_TRUE(node.groups[0].items[1].IsLeaf());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
