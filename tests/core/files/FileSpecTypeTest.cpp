/*
 * Checks how a CFileSpec is turned into a tree of NMeta values, once through the description
 * registered for its type and once as a member found at an offset inside another record. Either
 * way the result is a single child node that carries the path as its value.
 */
#include <gtest/gtest.h>

#include <typeindex>

#include "core/files/FileSpec.h"
#include "core/files/FileSpecType.h"
#include "core/text/Str.h"

namespace VESTRA_TEST_FILE {

TEST(FileSpecTypeTest, DescribesThePath)
{
    RegisterFileSpecType();
    RegisterFileSpecType();  // a second call changes nothing
    const NMeta::SMemberInfo& description = FindTypeDescription(std::type_index(typeid(CFileSpec)));
    ASSERT_TRUE(description.describe);

    const CFileSpec spec(L"/data/run.smp");
    NMeta::STypeValue root;
    description.describe(NMeta::SMemberDesc{&spec, {}}, root);
    ASSERT_EQ(root.members.size(), 1u);
    EXPECT_EQ(root.members[0].value, CStr(L"/data/run.smp"));
    EXPECT_EQ(root.members[0].display, CStr(L"\"/data/run.smp\""));
    EXPECT_EQ(root.members[0].label, CStr(3613u));

    // A null object still yields one child, whose value is the load-element name in place of a
    // path.
    NMeta::STypeValue missing;
    description.describe(NMeta::SMemberDesc{nullptr, {}}, missing);
    ASSERT_EQ(missing.members.size(), 1u);
    EXPECT_EQ(missing.members[0].value, NMeta::LoadElementName());
}

TEST(FileSpecTypeTest, MemberOfAnotherRecord)
{
    struct Holder {
        int number = 7;
        CFileSpec file{L"/d/x.iso"};
    };
    const Holder holder;
    // The member is found by its byte distance from the start of the record, so the descriptor
    // gets the address of the holder, not of the file.
    const auto offset = static_cast<std::uint32_t>(reinterpret_cast<const char*>(&holder.file) -
                                                   reinterpret_cast<const char*>(&holder));
    const NMeta::SMemberInfo member = NMeta::MemberFileSpec(offset, NMeta::TextOfId(3613));
    NMeta::STypeValue node;
    NMeta::DescribeMembers({member}, NMeta::SMemberDesc{&holder, {}}, node);
    ASSERT_EQ(node.members.size(), 1u);
    EXPECT_EQ(node.members[0].value, CStr(L"/d/x.iso"));
}

}  // namespace VESTRA_TEST_FILE
