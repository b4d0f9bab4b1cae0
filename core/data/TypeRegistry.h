#pragma once
// The reflection registry: stored classes describe their members once at start-up
// so that generic code can turn any object into a tree of named value texts (the
// change record of documents compares two such trees).
//
// A class description is an SMemberInfo like that of a member: a describe function,
// the class's name function and offset 0. Its describe function is handed the
// object's address (SMemberDesc) and a node, and appends what the object contributes
// to that node. Registration is made once per class at start-up, before any object
// is described; the first description of a class stays. The makers of member
// descriptions of each kind of value are in core/data/MemberDescribers.h.

#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/text/Str.h"

namespace NMeta {

// Names are functions rather than texts so that they follow the resource language.
using NameFunction = std::function<CStr()>;

// One node of a value tree. A plain value: copies copy both lists, a move takes
// them over.
struct STypeValue {
    STypeValue() = default;
    // An empty name function gives an empty label.
    STypeValue(CStr valueText, CStr displayText, const NameFunction& nameFunction);

    CStr value;    // plain form, what two trees are compared on
    CStr display;  // the form shown to a person (quoted text, enumeration text, value with unit)
    CStr label;    // the member's (or class's) name
    std::vector<STypeValue> members;  // the object's members, tables and records of run-time class, in order
    std::vector<STypeValue> bases;    // nested records of a fixed class (base-class parts), in order
};

// What a describe function is given: the member's address (null when there is
// no object) and its name function (may be empty).
struct SMemberDesc {
    const void* address = nullptr;
    NameFunction name;
};

// Appends what one member contributes to the node and returns that node.
using DescribeFunction = std::function<STypeValue&(const SMemberDesc&, STypeValue&)>;

// The description of one member, or of a whole class (offset 0): how it is
// described (empty: the member is skipped), its name and its byte offset inside
// the owning object.
struct SMemberInfo {
    DescribeFunction describe;
    NameFunction name;
    std::uint32_t offset = 0;
};

// Name functions.
CStr NoName();
NameFunction TextOfId(unsigned int stringId);
// The default element label of arrays and tables: index + 1 as a decimal text.
CStr IndexName(std::uint32_t index);
// The placeholder text of a missing object and of an unknown enumeration value (string 3433).
CStr LoadElementName();

// The class walk: a null address appends the placeholder (AppendElementValue);
// otherwise each member with a describe function describes the member at the
// object's address plus its offset, into the same node.
STypeValue& DescribeMembers(const std::vector<SMemberInfo>& members, const SMemberDesc& desc, STypeValue& node);

// The address and run-time class of the complete object that `object` is part of:
// descriptions and their offsets are those of the most derived class.
template <class T>
std::pair<const void*, std::type_index> CompleteObject(const T& object)
{
    if constexpr (std::is_polymorphic_v<T>)
        return {dynamic_cast<const void*>(&object), std::type_index(typeid(object))};
    else
        return {static_cast<const void*>(&object), std::type_index(typeid(T))};
}

}  // namespace NMeta

using TypeRegistry = std::unordered_map<std::type_index, NMeta::SMemberInfo>;

// The process-wide registry, made on first use.
TypeRegistry& GetTypeRegistry();

// The description registered for a class, or a shared empty one (no describe
// function, empty name, offset 0) for a class that was never registered.
const NMeta::SMemberInfo& FindTypeDescription(std::type_index type);

// Enters a class description as it is; false (and the registry unchanged) when
// the class has one. Classes that need a describe function of their own use it.
bool RegisterTypeDescription(std::type_index type, NMeta::SMemberInfo description);

// Registers T with its name function and its members in order: the describe
// function is the class walk over a copy of the list; an empty name function
// names the class with the empty text. The first registration of T stays.
template <class T>
bool RegisterTypeDescription(NMeta::NameFunction name, std::vector<NMeta::SMemberInfo> members)
{
    NMeta::SMemberInfo description;
    description.name = name ? std::move(name) : NMeta::NameFunction(&NMeta::NoName);
    description.describe = [list = std::move(members)](const NMeta::SMemberDesc& desc,
                                                       NMeta::STypeValue& node) -> NMeta::STypeValue& {
        return NMeta::DescribeMembers(list, desc, node);
    };
    return RegisterTypeDescription(std::type_index(typeid(T)), std::move(description));
}

// Appends to the node's member list a placeholder child: value and display text
// LoadElementName, label from the member description. Returns the node.
NMeta::STypeValue& AppendElementValue(const NMeta::SMemberDesc& desc, NMeta::STypeValue& node);

namespace NMeta {

// The value tree of an object: the description of its run-time class fills a
// fresh root with empty texts (an unregistered class gives an empty root).
template <class T>
STypeValue DescribeValueTree(const T& object)
{
    STypeValue root;
    const auto [address, type] = CompleteObject(object);
    const SMemberInfo& description = FindTypeDescription(type);
    if (description.describe)
        description.describe(SMemberDesc{address, {}}, root);
    return root;
}

}  // namespace NMeta
