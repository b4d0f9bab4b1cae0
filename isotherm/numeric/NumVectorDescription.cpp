/*
 * Describes a number vector as a member: the lambda reads the vector at the member's address and
 * appends one node holding a child for each value.
 */
#include "isotherm/numeric/NumVectorDescription.h"

#include <utility>

#include "core/data/MemberDescribers.h"
#include "isotherm/numeric/NumVector.h"

namespace NMeta {

SMemberInfo MemberNumVector(std::uint32_t offset, NameFunction name)
{
    // The element describer is made once and kept in the closure, which outlives this call.
    auto describe = [number = MemberReal(0, {})](const SMemberDesc& desc, STypeValue& node) -> STypeValue& {
        // Without an address there is no vector to dereference.
        if (desc.address == nullptr)
            return AppendElementValue(desc, node);
        const auto& values = *static_cast<const CNumVector<double>*>(desc.address);
        STypeValue arrayNode(CStr(), CStr(), desc.name);
        arrayNode.members.reserve(values.GetCount());
        for (unsigned index = 0; index < values.GetCount(); ++index)
            detail::AppendElement(number, &values[index], IndexName(index), arrayNode);
        node.members.push_back(std::move(arrayNode));
        return node;
    };
    return detail::Make(std::move(describe), std::move(name), offset);
}

}  // namespace NMeta
