/*
 * Describes the pressure and temperature pairs for the value tree. The registration ties the two
 * fields of a pair to their offsets and name ids, while MemberPsatTable returns a member whose
 * describer walks the table when it is called, so the number of child nodes follows the pairs held
 * at that moment.
 */
#include "isotherm/psat/PsatVsTDescription.h"

#include <cstddef>
#include <utility>

#include "core/data/MemberDescribers.h"
#include "isotherm/numeric/PsatVsT.h"
#include "isotherm/psat/PsatVsTDC.h"

void RegisterPsatVsTDescriptions()
{
    using NPsatVsT::SElement;
    RegisterTypeDescription<SElement>(
        &NMeta::NoName, {NMeta::MemberReal(offsetof(SElement, psat), NMeta::TextOfId(3479)),
                         NMeta::MemberReal(offsetof(SElement, temperature), NMeta::TextOfId(3509))});
}

namespace NMeta {

SMemberInfo MemberPsatTable(std::uint32_t offset, NameFunction name)
{
    auto describe = [element = ClassMembersOf<NPsatVsT::SElement>()](const SMemberDesc& desc,
                                                                      STypeValue& node) -> STypeValue& {
        // Without an object there is no table to walk, so the node is left to the general helper.
        if (desc.address == nullptr)
            return AppendElementValue(desc, node);
        // The cast is unchecked: the offset given to MemberPsatTable must be that of a CPsatVsTDC.
        const CPsatVsTDC& table = *static_cast<const CPsatVsTDC*>(desc.address);
        STypeValue tableNode(CStr(), CStr(), desc.name);
        for (int index = 0; index < table.GetCount(); ++index) {
            // The list keeps its entries to itself; a copy describes the same values.
            const NPsatVsT::SElement pair{table.GetPsat(index), table.GetTemperature(index)};
            detail::AppendElement(element, &pair, IndexName(static_cast<std::uint32_t>(index)), tableNode);
        }
        node.members.push_back(std::move(tableNode));
        return node;
    };
    return detail::Make(std::move(describe), std::move(name), offset);
}

}  // namespace NMeta
