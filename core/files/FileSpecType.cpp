/*
 * Shows a file specification to the reflection layer as a single node built from its full path,
 * whether it is a member of another object or a registered type of its own.
 */
#include "core/files/FileSpecType.h"

#include <utility>

#include "core/files/FileSpec.h"

namespace {

constexpr unsigned int kPathCaption = 3613;

}  // namespace

namespace NMeta {

SMemberInfo MemberFileSpec(std::uint32_t offset, NameFunction name)
{
    SMemberInfo member;
    member.describe = [](const SMemberDesc& desc, STypeValue& node) -> STypeValue& {
        // Without an object there is no path to read, so the general element helper supplies the
        // node.
        if (desc.address == nullptr)
            return AppendElementValue(desc, node);
        const CStr& path = static_cast<const CFileSpec*>(desc.address)->GetFullPath();
        node.members.emplace_back(path, CStr(u"\"") + path + CStr(u"\""), desc.name);
        return node;
    };
    // An empty name function is replaced, so the stored one can be called.
    member.name = name ? std::move(name) : NameFunction(&NoName);
    member.offset = offset;
    return member;
}

}  // namespace NMeta

void RegisterFileSpecType()
{
    // A file specification is its own one member, so the member lies at offset 0.
    RegisterTypeDescription<CFileSpec>(NMeta::NameFunction(&NMeta::NoName),
                                       {NMeta::MemberFileSpec(0, NMeta::TextOfId(kPathCaption))});
}
