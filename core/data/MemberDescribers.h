#pragma once
// Makers of member descriptions, one per kind of value. Each takes the member's
// byte offset inside its object, its name function and, where the kind has one, a
// display function, and returns the NMeta::SMemberInfo that a class lists when it
// registers (RegisterTypeDescription). What a member contributes to the node of
// its object:
//
//   kind                     value text                    display text                  list
//   text                     the text                      display(text), else "text"    members
//   enumeration 16/32 bit    "%d" (16 bit: as unsigned)    text function, else 3433      members
//   integer or flag          decimal                       display(value), else value    members
//   unsigned 16-bit          decimal                       the value text                members
//   real                     14 significant digits         the value text                members
//   quantity                 6 significant digits          display(q), else with units   members
//   record, run-time class   empty (node filled by the description of the object's class)  members
//   record, fixed class      empty (node filled by the description of that class)          bases
//   pointer                  as the pointee; a null pointer gives the placeholder
//   table, fixed array       empty; the elements' nodes, labels prefixed by their number   members
//   skipped                  nothing
//
// Every kind gives the placeholder (AppendElementValue) for a null address.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/data/TypeRegistry.h"
#include "core/quantities/FormattedNumeric.h"

namespace NMeta {

struct IsIterable;  // core/data/DynamicTable.h

// From a table element's index to its label ("%u" of index + 1 by default).
using ElementLabelFunction = std::function<CStr(std::uint32_t)>;
// From an enumeration value to its display text.
using EnumTextFunction = std::function<CStr(int)>;

// The boolean display: string 1480 for nonzero, 1481 for zero.
CStr BooleanText(long long value);
// An enumeration's display texts: the text of the string id listed for a value,
// the placeholder text (string 3433) for any other value.
EnumTextFunction EnumTextTable(std::vector<std::pair<int, unsigned int>> table);

namespace detail {

STypeValue& AppendLeaf(STypeValue& node, CStr value, CStr display, const NameFunction& name);
CStr DecimalText(long long value);           // wide stream, classic locale
CStr DecimalText(unsigned long long value);  // wide stream, classic locale
CStr DefaultNumberText(double value);        // wide stream defaults: 6 significant digits
CStr QuantityText(const TFormattedNumeric<double>& quantity, unsigned int unitTextId);
CStr QuantityText(const TFormattedNumeric<short>& quantity, unsigned int unitTextId);
CStr QuantityText(const TFormattedNumeric<unsigned short>& quantity, unsigned int unitTextId);
// Makes the node named by the member, lets the description of `type` fill it (with
// the class's own name function) and appends it to `list`. Returns `node`.
STypeValue& AppendRecord(const void* address, std::type_index type, const NameFunction& name,
                         std::vector<STypeValue>& list, STypeValue& node);
// Describes one element into a scratch node and moves its member nodes into
// `table` with their labels prefixed by `label`.
void AppendElement(const SMemberInfo& element, const void* address, const CStr& label, STypeValue& table);
SMemberInfo Make(DescribeFunction describe, NameFunction name, std::uint32_t offset);

}  // namespace detail

// A CStr member; without a display function the display is the text in double quotes.
SMemberInfo MemberText(std::uint32_t offset, NameFunction name, std::function<CStr(const CStr&)> display = {});

// Enumerations stored as 16 bits (read as unsigned) and as signed 32 bits. Without
// a text function every value shows the placeholder text.
SMemberInfo MemberEnum16(std::uint32_t offset, NameFunction name, EnumTextFunction text);
SMemberInfo MemberEnum32(std::uint32_t offset, NameFunction name, EnumTextFunction text);

// An enumeration member of type E, 16 or 32 bits wide. Without a text function the
// enumeration's own texts are used when it declares `CStr EnumDisplayText(E)` beside
// its type (found by argument-dependent lookup).
template <class E>
    requires std::is_enum_v<E> && (sizeof(E) == 2 || sizeof(E) == 4)
SMemberInfo MemberEnum(std::uint32_t offset, NameFunction name, EnumTextFunction text = {})
{
    if constexpr (requires(E value) {
                      { EnumDisplayText(value) } -> std::convertible_to<CStr>;
                  }) {
        if (!text)
            text = [](int value) { return CStr(EnumDisplayText(static_cast<E>(value))); };
    }
    if constexpr (sizeof(E) == 2)
        return MemberEnum16(offset, std::move(name), std::move(text));
    else
        return MemberEnum32(offset, std::move(name), std::move(text));
}

// A 16- or 32-bit integer member, signed or unsigned as declared.
template <class I>
    requires std::integral<I> && (!std::same_as<I, bool>) && (sizeof(I) == 2 || sizeof(I) == 4)
SMemberInfo MemberInteger(std::uint32_t offset, NameFunction name, std::function<CStr(I)> display = {})
{
    auto describe = [display = std::move(display)](const SMemberDesc& desc, STypeValue& node) -> STypeValue& {
        if (desc.address == nullptr)
            return AppendElementValue(desc, node);
        const I value = *static_cast<const I*>(desc.address);
        CStr text;
        if constexpr (std::is_signed_v<I>)
            text = detail::DecimalText(static_cast<long long>(value));
        else
            text = detail::DecimalText(static_cast<unsigned long long>(value));
        CStr shown = display ? display(value) : text;
        return detail::AppendLeaf(node, std::move(text), std::move(shown), desc.name);
    };
    return detail::Make(std::move(describe), std::move(name), offset);
}

// A flag: an integer member shown by the boolean display.
template <class I = std::uint16_t>
SMemberInfo MemberFlag(std::uint32_t offset, NameFunction name)
{
    return MemberInteger<I>(offset, std::move(name), [](I value) { return BooleanText(value); });
}

// An unsigned 16-bit member: the unsigned decimal number, shown as it is.
SMemberInfo MemberUInt16(std::uint32_t offset, NameFunction name);

// A plain double: 14 significant digits, shown as they are.
SMemberInfo MemberReal(std::uint32_t offset, NameFunction name);

// A quantity member (a TFormattedNumeric or one of the D quantity types). The value
// text has six significant digits, so smaller changes are not recorded; without a
// display function the display is the report-format text with the unit label
// (FormatWithUnits(0)).
template <class Q>
    requires QuantityValue<Q>
SMemberInfo MemberQuantity(std::uint32_t offset, NameFunction name,
                           std::function<CStr(const TFormattedNumeric<typename Q::value_type>&)> display = {})
{
    auto describe = [display = std::move(display)](const SMemberDesc& desc, STypeValue& node) -> STypeValue& {
        if (desc.address == nullptr)
            return AppendElementValue(desc, node);
        const TFormattedNumeric<typename Q::value_type>& quantity = *static_cast<const Q*>(desc.address);
        CStr shown = display ? display(quantity) : detail::QuantityText(quantity, 0);
        return detail::AppendLeaf(node, detail::DefaultNumberText(static_cast<double>(quantity.GetValue())),
                                  std::move(shown), desc.name);
    };
    return detail::Make(std::move(describe), std::move(name), offset);
}

// A nested record of its run-time class (a data container member): one node in
// the member list, named by the member and filled by the description of the
// object's own class; it stays empty when that class is not registered.
template <class T>
SMemberInfo MemberRecord(std::uint32_t offset, NameFunction name)
{
    auto describe = [](const SMemberDesc& desc, STypeValue& node) -> STypeValue& {
        if (desc.address == nullptr)
            return AppendElementValue(desc, node);
        const auto [address, type] = CompleteObject(*static_cast<const T*>(desc.address));
        return detail::AppendRecord(address, type, desc.name, node.members, node);
    };
    return detail::Make(std::move(describe), std::move(name), offset);
}

// A nested record described as the fixed class T, whatever the object's run-time
// class: one node in the base list, filled by T's description.
template <class T>
SMemberInfo MemberFixedRecord(std::uint32_t offset, NameFunction name)
{
    auto describe = [](const SMemberDesc& desc, STypeValue& node) -> STypeValue& {
        if (desc.address == nullptr)
            return AppendElementValue(desc, node);
        return detail::AppendRecord(desc.address, std::type_index(typeid(T)), desc.name, node.bases, node);
    };
    return detail::Make(std::move(describe), std::move(name), offset);
}

// The Base part of an Owner object, described as class Base into the base list.
// The part's address is found by the language's conversion, so it is right also
// where the part does not lie at the start of the object.
template <class Owner, class Base>
    requires std::is_base_of_v<Base, Owner>
SMemberInfo MemberBasePart(NameFunction name)
{
    auto describe = [](const SMemberDesc& desc, STypeValue& node) -> STypeValue& {
        if (desc.address == nullptr)
            return AppendElementValue(desc, node);
        const Base* part = static_cast<const Owner*>(desc.address);
        return detail::AppendRecord(part, std::type_index(typeid(Base)), desc.name, node.bases, node);
    };
    return detail::Make(std::move(describe), std::move(name), 0);
}

// The members of class T described straight into the given node, without a node
// of their own (an array of such elements labels each member node with the slot's
// number). T's description is looked up when describing, so the order in which
// classes register does not matter.
template <class T>
SMemberInfo ClassMembersOf(std::uint32_t offset = 0)
{
    auto describe = [](const SMemberDesc& desc, STypeValue& node) -> STypeValue& {
        if (desc.address == nullptr)
            return AppendElementValue(desc, node);
        const SMemberInfo& description = FindTypeDescription(std::type_index(typeid(T)));
        return description.describe ? description.describe(desc, node) : node;
    };
    return detail::Make(std::move(describe), [] { return FindTypeDescription(std::type_index(typeid(T))).name(); },
                        offset);
}

// A pointer member (a plain or owning pointer): a null pointer gives the
// placeholder; otherwise the pointee is described by `pointee` (by default as a
// record of its run-time class) under the member's name.
template <class Pointer, class Pointee = std::remove_cvref_t<decltype(*std::declval<const Pointer&>())>>
SMemberInfo MemberPointer(std::uint32_t offset, NameFunction name, SMemberInfo pointee = MemberRecord<Pointee>(0, {}))
{
    auto describe = [pointee = std::move(pointee)](const SMemberDesc& desc, STypeValue& node) -> STypeValue& {
        const Pointee* target = nullptr;
        if (desc.address != nullptr) {
            const Pointer& pointer = *static_cast<const Pointer*>(desc.address);
            target = pointer ? std::to_address(pointer) : nullptr;
        }
        if (target == nullptr || !pointee.describe)
            return AppendElementValue(desc, node);
        return pointee.describe(SMemberDesc{target, desc.name}, node);
    };
    return detail::Make(std::move(describe), std::move(name), offset);
}

// A table member (a TDynamicTableBase): one table node named by the member whose
// children are the nodes of every element, each described by `element` and
// labelled label(index) followed by its own label.
template <class Table>
    requires std::is_base_of_v<IsIterable, Table>
SMemberInfo MemberTable(std::uint32_t offset, NameFunction name, SMemberInfo element,
                        ElementLabelFunction label = &IndexName)
{
    auto describe = [element = std::move(element), label = std::move(label)](const SMemberDesc& desc,
                                                                            STypeValue& node) -> STypeValue& {
        if (desc.address == nullptr)
            return AppendElementValue(desc, node);
        const Table& table = *static_cast<const Table*>(desc.address);
        STypeValue tableNode(CStr(), CStr(), desc.name);
        tableNode.members.reserve(table.GetCount());
        for (std::uint16_t index = 0; index < table.GetCount(); ++index)
            detail::AppendElement(element, &table.GetAt(index), label ? label(index) : CStr(), tableNode);
        node.members.push_back(std::move(tableNode));
        return node;
    };
    return detail::Make(std::move(describe), std::move(name), offset);
}

// A fixed-size array member (Element[Count] or std::array<Element, Count>): a table
// node over every slot, whatever number of slots is in use.
template <class Element, std::size_t Count>
SMemberInfo MemberArray(std::uint32_t offset, NameFunction name, SMemberInfo element,
                        ElementLabelFunction label = &IndexName)
{
    auto describe = [element = std::move(element), label = std::move(label)](const SMemberDesc& desc,
                                                                            STypeValue& node) -> STypeValue& {
        if (desc.address == nullptr)
            return AppendElementValue(desc, node);
        const auto* elements = static_cast<const Element*>(desc.address);
        STypeValue arrayNode(CStr(), CStr(), desc.name);
        arrayNode.members.reserve(Count);
        for (std::size_t index = 0; index < Count; ++index) {
            const auto number = static_cast<std::uint32_t>(index);
            detail::AppendElement(element, elements + index, label ? label(number) : CStr(), arrayNode);
        }
        node.members.push_back(std::move(arrayNode));
        return node;
    };
    return detail::Make(std::move(describe), std::move(name), offset);
}

// A member that is listed but contributes no node.
SMemberInfo MemberSkipped(std::uint32_t offset, NameFunction name);

}  // namespace NMeta
