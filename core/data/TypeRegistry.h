#pragma once
// The reflection registry: stored classes describe their members once at start-up
// so that generic code can turn any object into a tree of named value texts
// (value displays, the change record of documents, scripting dictionaries).
//
// A description is looked up by the object's run-time type. Its describe function
// is handed the object's address (SMemberDesc) and a node, and appends what the
// object contributes to that node. Registration is an explicit call made by each
// library's registration function; the first description of a type stays.

#include <cstdint>
#include <functional>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/text/Str.h"

namespace NMeta {

// Names are functions rather than texts so that they follow the resource language.
using NameFunction = std::function<CStr()>;

// One node of a value tree.
struct STypeValue {
    STypeValue() = default;
    // An empty name function gives an empty name.
    STypeValue(CStr valueText, CStr displayText, const NameFunction& nameFunction);

    CStr value;    // plain form, what two trees are compared on
    CStr display;  // the form shown to a person
    CStr name;     // the member's (or type's) name
    std::vector<STypeValue> members;   // the object's members, in description order
    std::vector<STypeValue> elements;  // further child nodes (base parts, elements), in order
};

// What a describe function is given: the member's address (null when there is
// no object) and its name function.
struct SMemberDesc {
    const void* address = nullptr;
    NameFunction name;
};

// Appends what one member contributes to the node and returns that node.
using DescribeFunction = std::function<STypeValue&(const SMemberDesc&, STypeValue&)>;

// The description of one member: how it is described, its name and its byte
// offset inside the owning object.
struct SMemberInfo {
    DescribeFunction describe;
    NameFunction name;
    std::uint32_t offset = 0;
};

// The registered description of a type.
struct STypeDescription {
    NameFunction name;               // the type's caption
    std::uint32_t elementSize = 0;   // bytes of one element of the type (0 when not told)
    DescribeFunction describe;       // fills a node from an object of the type; may be empty
    std::vector<SMemberInfo> members;
};

// Name functions.
CStr NoName();
NameFunction TextOfId(unsigned int stringId);
// The default element name of arrays and tables: index + 1 as a decimal text.
CStr IndexName(std::uint32_t index);
// The placeholder text of a missing object (string 3433).
CStr LoadElementName();

// The class walk: a null address appends the placeholder (AppendElementValue);
// otherwise each member with a describe function describes the member at the
// object's address plus its offset, into the same node.
STypeValue& DescribeMembers(const std::vector<SMemberInfo>& members, const SMemberDesc& desc, STypeValue& node);

}  // namespace NMeta

using TypeRegistry = std::unordered_map<std::type_index, NMeta::STypeDescription>;

// The process-wide registry, made on first use.
TypeRegistry& GetTypeRegistry();

// The description registered for a type, or a shared empty one (no describe
// function, empty name) for a type that was never registered.
const NMeta::STypeDescription& FindTypeDescription(std::type_index type);

// Enters a description; false (and the registry unchanged) when the type has one.
bool RegisterTypeDescription(std::type_index type, NMeta::STypeDescription description);

// Appends to the node's member list a placeholder child: value and display text
// LoadElementName, name from the member description. Returns the node.
NMeta::STypeValue& AppendElementValue(const NMeta::SMemberDesc& desc, NMeta::STypeValue& node);

namespace NMeta {

// Registers T with its caption and member list; its describe function is the
// class walk over a copy of the list.
template <class T>
bool RegisterType(NameFunction name, std::vector<SMemberInfo> members, std::uint32_t elementSize = 0)
{
    STypeDescription description;
    description.name = name ? std::move(name) : NameFunction(&NoName);
    description.elementSize = elementSize;
    description.members = members;
    description.describe = [list = std::move(members)](const SMemberDesc& desc, STypeValue& node) -> STypeValue& {
        return DescribeMembers(list, desc, node);
    };
    return RegisterTypeDescription(std::type_index(typeid(T)), std::move(description));
}

}  // namespace NMeta
