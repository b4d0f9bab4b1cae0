/*
 * Keeps one description per class in a process-wide map, for use in filling value trees.
 * Registration stores a description under its type, and a lookup returns a reference to it, whose
 * describe function adds to the node it is given. A lookup finds only what was registered before
 * it.
 */
#include "core/data/TypeRegistry.h"

#include <string>
#include <utility>

namespace NMeta {

STypeValue::STypeValue(CStr valueText, CStr displayText, const NameFunction& nameFunction)
    : value(std::move(valueText)), display(std::move(displayText)), label(nameFunction ? nameFunction() : CStr())
{
}

CStr NoName()
{
    return CStr();
}

NameFunction TextOfId(unsigned int stringId)
{
    // Loaded each time it is asked, so a change of resource language shows.
    return [stringId] { return CStr(stringId); };
}

CStr IndexName(std::uint32_t index)
{
    // Widened before adding, so index 4294967295 gives "4294967296" instead of wrapping to "0".
    return CStr::FromUtf8(std::to_string(std::uint64_t{index} + 1));
}

CStr LoadElementName()
{
    return CStr(3433u);
}

STypeValue& DescribeMembers(const std::vector<SMemberInfo>& members, const SMemberDesc& desc, STypeValue& node)
{
    if (desc.address == nullptr)
        return AppendElementValue(desc, node);
    const auto* object = static_cast<const unsigned char*>(desc.address);
    for (const SMemberInfo& member : members) {
        if (member.describe)
            member.describe(SMemberDesc{object + member.offset, member.name}, node);
    }
    return node;
}

}  // namespace NMeta

TypeRegistry& GetTypeRegistry()
{
    // Built on the first call, so registrations run by static initialisers in other source files
    // find a constructed map.
    static TypeRegistry registry;
    return registry;
}

const NMeta::SMemberInfo& FindTypeDescription(std::type_index type)
{
    // Made once, on the first lookup, under the language's one-time initialisation.
    static const NMeta::SMemberInfo empty{{}, &NMeta::NoName, 0};
    const TypeRegistry& registry = GetTypeRegistry();
    const auto found = registry.find(type);
    // The reference stays good when later registrations rehash the map, since unordered_map does
    // not move its elements.
    return found != registry.end() ? found->second : empty;
}

bool RegisterTypeDescription(std::type_index type, NMeta::SMemberInfo description)
{
    if (!description.name)
        description.name = &NMeta::NoName;
    return GetTypeRegistry().emplace(type, std::move(description)).second;
}

NMeta::STypeValue& AppendElementValue(const NMeta::SMemberDesc& desc, NMeta::STypeValue& node)
{
    const CStr placeholder = NMeta::LoadElementName();
    node.members.emplace_back(placeholder, placeholder, desc.name);
    return node;
}
